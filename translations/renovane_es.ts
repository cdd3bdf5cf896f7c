<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>HttpFetcher</name>
    <message>
        <location filename="../src/updater/httpfetcher.cpp" line="+79"/>
        <source>Failed : the file could not be written (%1)</source>
        <translation>Error: no se pudo escribir el archivo (%1)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed : %1 %2</source>
        <translation>Error: %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed : the server sent nothing for %1 seconds</source>
        <translation>Error: el servidor no envió nada durante %1 segundos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed : %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed : aborted</source>
        <translation>Error: cancelado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed : the download was stopped</source>
        <translation>Error: la descarga se detuvo</translation>
    </message>
</context>
<context>
    <name>RenovaneTexts</name>
    <message>
        <location filename="../src/updater/renovanetexts.cpp" line="+10"/>
        <source>This wizard will allow you to check for software updates and download and install a newer version is found.<byte value="xd"/>
<byte value="xd"/>
To get started click the next button after establishing an internet connection.<byte value="xd"/>
<byte value="xd"/>
Note: After clicking next this wizard will attempt to connect to the server and check for updates. No information will be sent to the server about your system or software.</source>
        <translation>Este asistente le permite buscar actualizaciones del programa y, si hay una versión más reciente, descargarla e instalarla.<byte value="xd"/>
<byte value="xd"/>
Para empezar, conéctese a Internet y haga clic en el botón Siguiente.<byte value="xd"/>
<byte value="xd"/>
Nota: Al hacer clic en Siguiente, este asistente se conectará al servidor para buscar actualizaciones. No se enviará al servidor ninguna información sobre su sistema ni sobre sus programas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>An error has occurred! (maybe)<byte value="xd"/>
<byte value="xd"/>
Below is information that wil help you and the software vender diagnose the problem.</source>
        <translation>¡Se ha producido un error! (quizá)<byte value="xd"/>
<byte value="xd"/>
A continuación encontrará información que les ayudará, a usted y al proveedor del programa, a diagnosticar el problema.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You have version %1. The current version is %2. There is an update available.
<byte value="xd"/>
<byte value="xd"/>Whats New?
<byte value="xd"/>%3
<byte value="xd"/>
<byte value="xd"/>To begin the download press the next button.</source>
        <translation>Tiene la versión %1. La versión actual es la %2. Hay una actualización disponible.
<byte value="xd"/>
<byte value="xd"/>¿Qué hay de nuevo?
<byte value="xd"/>%3
<byte value="xd"/>
<byte value="xd"/>Para empezar la descarga, haga clic en el botón Siguiente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You have version %1. The current version is %2. There is no update available.
<byte value="xd"/>
<byte value="xd"/>Press the exit button to quit the renovane.</source>
        <translation>Tiene la versión %1. La versión actual es la %2. No hay ninguna actualización disponible.
<byte value="xd"/>
<byte value="xd"/>Haga clic en el botón Salir para cerrar Renovane.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The program has finished downloading. Would you like to launch the setup program? Please be sure all instances of %1 are closed if you choose to launch the setup program.</source>
        <translation>El programa ha terminado la descarga. ¿Desea iniciar el programa de instalación? Si decide iniciarlo, asegúrese antes de cerrar %1 por completo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>If you ever need to reinstall %1 you may run the following file:
<byte value="xd"/>
<byte value="xd"/>%2</source>
        <translation>Si alguna vez necesita reinstalar %1, puede ejecutar el siguiente archivo:
<byte value="xd"/>
<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To install later please run the following file:
<byte value="xd"/>
<byte value="xd"/>%1</source>
        <translation>Para instalar más tarde, ejecute el siguiente archivo:
<byte value="xd"/>
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update could not be verified: the installer was changed after it was checked. It was deleted and not started.</source>
        <translation>No se pudo verificar la actualización: el instalador se modificó después de comprobarlo. Se ha eliminado y no se ha iniciado.</translation>
    </message>
</context>
<context>
    <name>ServerFile</name>
    <message>
        <location filename="../src/updater/serverfile.cpp" line="+24"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 no es una dirección http o https</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Program_Name is not a plain name of at most %1 characters</source>
        <translation>Program_Name no es un nombre simple de %1 caracteres como máximo</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <location filename="../src/updater/signaturecheck.cpp" line="+28"/>
        <source>the signature library could not be started</source>
        <translation>no se pudo iniciar la biblioteca de firmas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no public key is installed (Options/Public_Key in renovane.ini)</source>
        <translation>no hay ninguna clave pública instalada (Options/Public_Key en renovane.ini)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the installed public key is not a valid Ed25519 key</source>
        <translation>la clave pública instalada no es una clave Ed25519 válida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the signature is missing or malformed</source>
        <translation>falta la firma o está mal formada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the signature does not match the installed public key</source>
        <translation>la firma no coincide con la clave pública instalada</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/updater/tfrmabout.cpp" line="+13"/>
        <source>About Renovane</source>
        <translation>Acerca de Renovane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Version %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versión %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Renovane looks for a newer version of its product, downloads it, and installs it only when its signature and checksum prove that it comes from the product&apos;s makers.</source>
        <translation>Renovane busca una versión más reciente de su producto, la descarga y solo la instala cuando su firma y su suma de comprobación demuestran que procede de los creadores del producto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/updater/tfrmmain.cpp" line="+38"/>
        <source> Pleaase contact the software vender.</source>
        <translation> Póngase en contacto con el proveedor del programa.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Renovane, the Quillane updater</source>
        <translation>Renovane, el programa de actualización de Quillane</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Renovane...</source>
        <translation>Acerca de Renovane...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Renovane</source>
        <translation>Acerca de Renovane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+269"/>
        <location line="+91"/>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <location line="-340"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Proxy
Port:</source>
        <translation>Puerto
del proxy:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy server&apos;s host name; empty for none</source>
        <translation>Nombre del equipo del servidor proxy; vacío si no se usa ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy port</source>
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+6"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Looking for an update</source>
        <translation>Buscando una actualización</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Server/Error Response:</source>
        <translation>Respuesta del servidor o error:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Status on any available updates:</source>
        <translation>Estado de las actualizaciones disponibles:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please wait while renovane downloads:</source>
        <translation>Espere mientras Renovane descarga:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download Size:</source>
        <translation>Tamaño de la descarga:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Received:</source>
        <translation>Recibido:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Invalid Program Name.</source>
        <translation>Nombre de programa no válido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Program Version.</source>
        <translation>Versión de programa no válida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Program Version &quot;%1&quot;.</source>
        <translation>Versión de programa no válida: «%1».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Server File.</source>
        <translation>Archivo del servidor no válido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to the %1 renovane.</source>
        <translation>Le damos la bienvenida a Renovane de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Renovane</source>
        <translation>%1 Renovane</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Abort &amp;&amp; Exit</source>
        <translation>&amp;Cancelar y salir</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Abort &amp;&amp; Exit</source>
        <translation>Cancelar y salir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
</context>
<context>
    <name>UpdateDownloads</name>
    <message>
        <location filename="../src/updater/updatedownloads.cpp" line="+31"/>
        <location line="+6"/>
        <location line="+80"/>
        <location line="+50"/>
        <source>Failed : %1: %2</source>
        <translation>Error: %1: %2</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Failed : the update information is larger than %1 bytes</source>
        <translation>Error: la información de actualización ocupa más de %1 bytes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Received %1 bytes</source>
        <translation>Recibidos %1 bytes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its signature could not be downloaded (%1)</source>
        <translation>no se pudo descargar su firma (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update information could not be verified: %1. Nothing was installed.</source>
        <translation>No se pudo verificar la información de actualización: %1. No se ha instalado nada.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The update could not be verified: the server file does not name the installer&apos;s size and SHA-256. Nothing was downloaded.</source>
        <translation>No se pudo verificar la actualización: el archivo del servidor no indica el tamaño ni el SHA-256 del instalador. No se ha descargado nada.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update could not be verified: the installer is larger than the %1 bytes announced. It was deleted.</source>
        <translation>No se pudo verificar la actualización: el instalador ocupa más de los %1 bytes anunciados. Se ha eliminado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update could not be verified: the installer has %1 bytes, not the %2 announced. It was deleted.</source>
        <translation>No se pudo verificar la actualización: el instalador tiene %1 bytes, no los %2 anunciados. Se ha eliminado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update could not be verified: its SHA-256 does not match the signed server file. It was deleted.</source>
        <translation>No se pudo verificar la actualización: su SHA-256 no coincide con el archivo del servidor firmado. Se ha eliminado.</translation>
    </message>
</context>
</TS>
