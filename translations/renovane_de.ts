<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HttpFetcher</name>
    <message>
        <location filename="../src/updater/httpfetcher.cpp" line="+79"/>
        <source>Failed : the file could not be written (%1)</source>
        <translation>Fehlgeschlagen: Die Datei konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed : %1 %2</source>
        <translation>Fehlgeschlagen: %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed : the server sent nothing for %1 seconds</source>
        <translation>Fehlgeschlagen: Der Server hat %1 Sekunden lang nichts gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed : %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed : aborted</source>
        <translation>Fehlgeschlagen: abgebrochen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed : the download was stopped</source>
        <translation>Fehlgeschlagen: Der Download wurde gestoppt</translation>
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
        <translation>Dieser Assistent sucht nach Software-Updates und lädt eine neuere Version herunter und installiert sie, falls eine gefunden wird.<byte value="xd"/>
<byte value="xd"/>
Stellen Sie zunächst eine Internetverbindung her und klicken Sie dann auf „Weiter“.<byte value="xd"/>
<byte value="xd"/>
Hinweis: Nach dem Klick auf „Weiter“ verbindet sich dieser Assistent mit dem Server und sucht nach Updates. Dabei werden keine Informationen über Ihr System oder Ihre Software an den Server gesendet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>An error has occurred! (maybe)<byte value="xd"/>
<byte value="xd"/>
Below is information that wil help you and the software vender diagnose the problem.</source>
        <translation>Ein Fehler ist aufgetreten! (vielleicht)<byte value="xd"/>
<byte value="xd"/>
Die folgenden Angaben helfen Ihnen und dem Softwarehersteller, das Problem einzugrenzen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You have version %1. The current version is %2. There is an update available.
<byte value="xd"/>
<byte value="xd"/>Whats New?
<byte value="xd"/>%3
<byte value="xd"/>
<byte value="xd"/>To begin the download press the next button.</source>
        <translation>Sie haben Version %1. Die aktuelle Version ist %2. Ein Update ist verfügbar.
<byte value="xd"/>
<byte value="xd"/>Was ist neu?
<byte value="xd"/>%3
<byte value="xd"/>
<byte value="xd"/>Klicken Sie auf „Weiter“, um den Download zu starten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You have version %1. The current version is %2. There is no update available.
<byte value="xd"/>
<byte value="xd"/>Press the exit button to quit the renovane.</source>
        <translation>Sie haben Version %1. Die aktuelle Version ist %2. Es ist kein Update verfügbar.
<byte value="xd"/>
<byte value="xd"/>Klicken Sie auf „Beenden“, um Renovane zu schließen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The program has finished downloading. Would you like to launch the setup program? Please be sure all instances of %1 are closed if you choose to launch the setup program.</source>
        <translation>Der Download ist abgeschlossen. Möchten Sie das Installationsprogramm starten? Bitte schließen Sie alle Fenster von %1, wenn Sie das Installationsprogramm starten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>If you ever need to reinstall %1 you may run the following file:
<byte value="xd"/>
<byte value="xd"/>%2</source>
        <translation>Wenn Sie %1 jemals neu installieren müssen, können Sie folgende Datei ausführen:
<byte value="xd"/>
<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To install later please run the following file:
<byte value="xd"/>
<byte value="xd"/>%1</source>
        <translation>Um später zu installieren, führen Sie bitte folgende Datei aus:
<byte value="xd"/>
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update could not be verified: the installer was changed after it was checked. It was deleted and not started.</source>
        <translation>Das Update konnte nicht überprüft werden: Das Installationsprogramm wurde nach der Prüfung verändert. Es wurde gelöscht und nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>ServerFile</name>
    <message>
        <location filename="../src/updater/serverfile.cpp" line="+24"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Program_Name is not a plain name of at most %1 characters</source>
        <translation>Program_Name ist kein einfacher Name mit höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <location filename="../src/updater/signaturecheck.cpp" line="+28"/>
        <source>the signature library could not be started</source>
        <translation>die Signaturbibliothek konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no public key is installed (Options/Public_Key in renovane.ini)</source>
        <translation>es ist kein öffentlicher Schlüssel installiert (Options/Public_Key in renovane.ini)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the installed public key is not a valid Ed25519 key</source>
        <translation>der installierte öffentliche Schlüssel ist kein gültiger Ed25519-Schlüssel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the signature is missing or malformed</source>
        <translation>die Signatur fehlt oder ist fehlerhaft</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the signature does not match the installed public key</source>
        <translation>die Signatur passt nicht zum installierten öffentlichen Schlüssel</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/updater/tfrmabout.cpp" line="+13"/>
        <source>About Renovane</source>
        <translation>Über Renovane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Version %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Version %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Renovane looks for a newer version of its product, downloads it, and installs it only when its signature and checksum prove that it comes from the product&apos;s makers.</source>
        <translation>Renovane sucht nach einer neueren Version seines Produkts, lädt sie herunter und installiert sie nur, wenn Signatur und Prüfsumme belegen, dass sie von den Herstellern des Produkts stammt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/updater/tfrmmain.cpp" line="+38"/>
        <source> Pleaase contact the software vender.</source>
        <translation> Bitte wenden Sie sich an den Softwarehersteller.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Renovane, the Quillane updater</source>
        <translation>Renovane, das Update-Programm von Quillane</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Renovane...</source>
        <translation>Über Renovane...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Renovane</source>
        <translation>Über Renovane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+269"/>
        <location line="+91"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="-340"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Proxy-
Port:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy server&apos;s host name; empty for none</source>
        <translation>Hostname des Proxyservers; leer für keinen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+6"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Looking for an update</source>
        <translation>Suche nach einem Update</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Server/Error Response:</source>
        <translation>Server-/Fehlerantwort:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Status on any available updates:</source>
        <translation>Stand der verfügbaren Updates:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please wait while renovane downloads:</source>
        <translation>Bitte warten Sie, während Renovane herunterlädt:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download progress</source>
        <translation>Fortschritt des Downloads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download Size:</source>
        <translation>Downloadgröße:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Received:</source>
        <translation>Empfangen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Invalid Program Name.</source>
        <translation>Ungültiger Programmname.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Program Version.</source>
        <translation>Ungültige Programmversion.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Program Version &quot;%1&quot;.</source>
        <translation>Ungültige Programmversion „%1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Server File.</source>
        <translation>Ungültige Serverdatei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to the %1 renovane.</source>
        <translation>Willkommen bei Renovane für %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Renovane</source>
        <translation>%1 Renovane</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Abort &amp;&amp; Exit</source>
        <translation>&amp;Abbrechen &amp;&amp; beenden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Abort &amp;&amp; Exit</source>
        <translation>Abbrechen &amp;&amp; beenden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Nothing</source>
        <translation>Nichts</translation>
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
        <translation>Fehlgeschlagen: %1: %2</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Failed : the update information is larger than %1 bytes</source>
        <translation>Fehlgeschlagen: Die Update-Informationen sind größer als %1 Bytes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Received %1 bytes</source>
        <translation>%1 Bytes empfangen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its signature could not be downloaded (%1)</source>
        <translation>ihre Signatur konnte nicht heruntergeladen werden (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update information could not be verified: %1. Nothing was installed.</source>
        <translation>Die Update-Informationen konnten nicht überprüft werden: %1. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The update could not be verified: the server file does not name the installer&apos;s size and SHA-256. Nothing was downloaded.</source>
        <translation>Das Update konnte nicht überprüft werden: Die Serverdatei nennt weder Größe noch SHA-256 des Installationsprogramms. Es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update could not be verified: the installer is larger than the %1 bytes announced. It was deleted.</source>
        <translation>Das Update konnte nicht überprüft werden: Das Installationsprogramm ist größer als die angekündigten %1 Bytes. Es wurde gelöscht.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update could not be verified: the installer has %1 bytes, not the %2 announced. It was deleted.</source>
        <translation>Das Update konnte nicht überprüft werden: Das Installationsprogramm hat %1 Bytes statt der angekündigten %2. Es wurde gelöscht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update could not be verified: its SHA-256 does not match the signed server file. It was deleted.</source>
        <translation>Das Update konnte nicht überprüft werden: Seine SHA-256-Prüfsumme passt nicht zur signierten Serverdatei. Es wurde gelöscht.</translation>
    </message>
</context>
</TS>
