<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>HttpFetcher</name>
    <message>
        <location filename="../src/updater/httpfetcher.cpp" line="+79"/>
        <source>Failed : the file could not be written (%1)</source>
        <translation>Échec&#xa0;: le fichier n&apos;a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed : %1 %2</source>
        <translation>Échec&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed : the server sent nothing for %1 seconds</source>
        <translation>Échec&#xa0;: le serveur n&apos;a rien envoyé pendant %1 secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed : %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed : aborted</source>
        <translation>Échec&#xa0;: interrompu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed : the download was stopped</source>
        <translation>Échec&#xa0;: le téléchargement a été arrêté</translation>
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
        <translation>Cet assistant vous permet de rechercher des mises à jour du logiciel, puis de télécharger et d&apos;installer une version plus récente s&apos;il en trouve une.<byte value="xd"/>
<byte value="xd"/>
Pour commencer, établissez une connexion à Internet, puis cliquez sur le bouton Suivant.<byte value="xd"/>
<byte value="xd"/>
Note&#xa0;: après un clic sur Suivant, cet assistant se connectera au serveur pour rechercher des mises à jour. Aucune information sur votre système ou vos logiciels ne sera envoyée au serveur.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>An error has occurred! (maybe)<byte value="xd"/>
<byte value="xd"/>
Below is information that wil help you and the software vender diagnose the problem.</source>
        <translation>Une erreur s&apos;est (peut-être) produite&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Vous trouverez ci-dessous des informations qui vous aideront, vous et l&apos;éditeur du logiciel, à diagnostiquer le problème.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You have version %1. The current version is %2. There is an update available.
<byte value="xd"/>
<byte value="xd"/>Whats New?
<byte value="xd"/>%3
<byte value="xd"/>
<byte value="xd"/>To begin the download press the next button.</source>
        <translation>Vous avez la version %1. La version actuelle est la %2. Une mise à jour est disponible.
<byte value="xd"/>
<byte value="xd"/>Nouveautés&#xa0;:
<byte value="xd"/>%3
<byte value="xd"/>
<byte value="xd"/>Pour commencer le téléchargement, cliquez sur le bouton Suivant.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You have version %1. The current version is %2. There is no update available.
<byte value="xd"/>
<byte value="xd"/>Press the exit button to quit the renovane.</source>
        <translation>Vous avez la version %1. La version actuelle est la %2. Aucune mise à jour n&apos;est disponible.
<byte value="xd"/>
<byte value="xd"/>Cliquez sur le bouton Quitter pour fermer Renovane.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The program has finished downloading. Would you like to launch the setup program? Please be sure all instances of %1 are closed if you choose to launch the setup program.</source>
        <translation>Le téléchargement est terminé. Voulez-vous lancer le programme d&apos;installation&#xa0;? Si c&apos;est le cas, veillez à ce que toutes les fenêtres de %1 soient fermées.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>If you ever need to reinstall %1 you may run the following file:
<byte value="xd"/>
<byte value="xd"/>%2</source>
        <translation>Si vous devez un jour réinstaller %1, vous pourrez exécuter le fichier suivant&#xa0;:
<byte value="xd"/>
<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To install later please run the following file:
<byte value="xd"/>
<byte value="xd"/>%1</source>
        <translation>Pour installer plus tard, exécutez le fichier suivant&#xa0;:
<byte value="xd"/>
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update could not be verified: the installer was changed after it was checked. It was deleted and not started.</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée&#xa0;: le programme d&apos;installation a été modifié après sa vérification. Il a été supprimé sans être lancé.</translation>
    </message>
</context>
<context>
    <name>ServerFile</name>
    <message>
        <location filename="../src/updater/serverfile.cpp" line="+24"/>
        <source>%1 is not an http or https address</source>
        <translation>%1 n&apos;est pas une adresse http ou https</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Program_Name is not a plain name of at most %1 characters</source>
        <translation>Program_Name n&apos;est pas un simple nom d&apos;au plus %1 caractères</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <location filename="../src/updater/signaturecheck.cpp" line="+28"/>
        <source>the signature library could not be started</source>
        <translation>la bibliothèque de signature n&apos;a pas pu être lancée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no public key is installed (Options/Public_Key in renovane.ini)</source>
        <translation>aucune clé publique n&apos;est installée (Options/Public_Key dans renovane.ini)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the installed public key is not a valid Ed25519 key</source>
        <translation>la clé publique installée n&apos;est pas une clé Ed25519 valide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the signature is missing or malformed</source>
        <translation>la signature est absente ou mal formée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the signature does not match the installed public key</source>
        <translation>la signature ne correspond pas à la clé publique installée</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../src/updater/tfrmabout.cpp" line="+13"/>
        <source>About Renovane</source>
        <translation>À propos de Renovane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Version %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Version %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Renovane looks for a newer version of its product, downloads it, and installs it only when its signature and checksum prove that it comes from the product&apos;s makers.</source>
        <translation>Renovane recherche une version plus récente de son produit, la télécharge et ne l&apos;installe que si sa signature et sa somme de contrôle prouvent qu&apos;elle provient des auteurs du produit.</translation>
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
        <translation> Veuillez contacter l&apos;éditeur du logiciel.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Renovane, the Quillane updater</source>
        <translation>Renovane, l&apos;outil de mise à jour de Quillane</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Renovane...</source>
        <translation>À propos de Renovane...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Renovane</source>
        <translation>À propos de Renovane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+269"/>
        <location line="+91"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="-340"/>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy:</source>
        <translation>Proxy&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Proxy
Port:</source>
        <translation>Port du
proxy&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The proxy server&apos;s host name; empty for none</source>
        <translation>Nom d&apos;hôte du serveur proxy&#xa0;; vide s&apos;il n&apos;y en a pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+6"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Looking for an update</source>
        <translation>Recherche d&apos;une mise à jour</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Server/Error Response:</source>
        <translation>Réponse du serveur / erreur&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Status on any available updates:</source>
        <translation>État des mises à jour disponibles&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please wait while renovane downloads:</source>
        <translation>Veuillez patienter pendant le téléchargement par Renovane&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download Size:</source>
        <translation>Taille du téléchargement&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Received:</source>
        <translation>Reçu&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Invalid Program Name.</source>
        <translation>Nom de programme non valide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Program Version.</source>
        <translation>Version de programme non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Program Version &quot;%1&quot;.</source>
        <translation>Version de programme «&#xa0;%1&#xa0;» non valide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Server File.</source>
        <translation>Fichier serveur non valide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to the %1 renovane.</source>
        <translation>Bienvenue dans Renovane, l&apos;outil de mise à jour de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Renovane</source>
        <translation>%1 Renovane</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Abort &amp;&amp; Exit</source>
        <translation>&amp;Interrompre &amp;&amp; quitter</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Abort &amp;&amp; Exit</source>
        <translation>Interrompre &amp;&amp; quitter</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Nothing</source>
        <translation>Rien</translation>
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
        <translation>Échec&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Failed : the update information is larger than %1 bytes</source>
        <translation>Échec&#xa0;: les informations de mise à jour dépassent %1 octets</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Received %1 bytes</source>
        <translation>%1 octets reçus</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its signature could not be downloaded (%1)</source>
        <translation>leur signature n&apos;a pas pu être téléchargée (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update information could not be verified: %1. Nothing was installed.</source>
        <translation>Les informations de mise à jour n&apos;ont pas pu être vérifiées&#xa0;: %1. Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The update could not be verified: the server file does not name the installer&apos;s size and SHA-256. Nothing was downloaded.</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée&#xa0;: le fichier serveur n&apos;indique ni la taille ni le SHA-256 du programme d&apos;installation. Rien n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The update could not be verified: the installer is larger than the %1 bytes announced. It was deleted.</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée&#xa0;: le programme d&apos;installation dépasse les %1 octets annoncés. Il a été supprimé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update could not be verified: the installer has %1 bytes, not the %2 announced. It was deleted.</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée&#xa0;: le programme d&apos;installation fait %1 octets, et non les %2 annoncés. Il a été supprimé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update could not be verified: its SHA-256 does not match the signed server file. It was deleted.</source>
        <translation>La mise à jour n&apos;a pas pu être vérifiée&#xa0;: le SHA-256 du programme d&apos;installation ne correspond pas au fichier serveur signé. Il a été supprimé.</translation>
    </message>
</context>
</TS>
