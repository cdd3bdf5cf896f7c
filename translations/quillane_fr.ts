<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AttendanceModel</name>
    <message>
        <location filename="../src/roster/attendancemodel.cpp" line="+77"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no reason</source>
        <translation>aucun motif</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total unexcused absences</source>
        <translation>Total des absences non justifiées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total excused absences</source>
        <translation>Total des absences justifiées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total late minutes</source>
        <translation>Total des minutes de retard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TU</source>
        <translation>TNJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TE</source>
        <translation>TJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TL</source>
        <translation>TR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unexcused Absent</source>
        <translation>Absences non justifiées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excused Absent</source>
        <translation>Absences justifiées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Late Minutes</source>
        <translation>Minutes de retard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Attendance</source>
        <translation>Assiduité</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/shell/caboutdlg.cpp" line="+20"/>
        <source>About Quillane</source>
        <translation>À propos de Quillane</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillane</source>
        <translation>Quillane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quillane Version %1</source>
        <translation>Quillane version %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation>Licence GPLv3+&#xa0;: GNU GPL version 3 ou ultérieure</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email: %1</source>
        <translation>Courriel&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Credits</source>
        <translation>&amp;Crédits</translation>
    </message>
</context>
<context>
    <name>CAssignmentPropertiesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="+242"/>
        <source>Assignment Properties</source>
        <translation>Propriétés du devoir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max. &amp;Points</source>
        <translation>&amp;Points max.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cap Grade</source>
        <translation>Note p&amp;lafond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;in Grade</source>
        <translation>Note pl&amp;ancher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Weight</source>
        <translation>&amp;Coefficient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cap Grade will ensure no grade will go over x points (not percent, points).
Min Grade will ensure that no grade will be under x points.</source>
        <translation>La note plafond garantit qu&apos;aucune note ne dépasse x points (des points, pas un pourcentage).
La note plancher garantit qu&apos;aucune note ne descend sous x points.</translation>
    </message>
</context>
<context>
    <name>CAttendanceDlg</name>
    <message>
        <location filename="../src/roster/cattendancedlg.cpp" line="+43"/>
        <source>%1 of %2 on %3</source>
        <comment>a column, a student, a date</comment>
        <translation>%1 de %2 le %3</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Attendance</source>
        <translation>Assiduité</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Note: Place a A when a student has been absent and a P when they are present.</source>
        <translation>Remarque&#xa0;: saisissez A quand un élève a été absent et P quand il est présent.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&quot;%1&quot; is no number of minutes. Please type a whole number from 0 to 32767.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de minutes. Veuillez saisir un nombre entier de 0 à 32767.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Attendance date</source>
        <translation>Date de l&apos;assiduité</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days of the month</source>
        <translation>Jours du mois</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Attendance of the chosen date</source>
        <translation>Assiduité à la date choisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type A for absent or P for present in a student&apos;s row</source>
        <translation>Saisissez A pour absent ou P pour présent dans la ligne d&apos;un élève</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Attendance taken</source>
        <translation>Assiduité relevée</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, attendance taken</source>
        <translation>%1, assiduité relevée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, no attendance taken yet</source>
        <translation>%1, assiduité pas encore relevée</translation>
    </message>
</context>
<context>
    <name>CChartView</name>
    <message>
        <location filename="../src/graphs/cchartview.cpp" line="+47"/>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <location filename="../src/shell/cchildframe.cpp" line="+27"/>
        <source>Gradebook</source>
        <translation>Carnet de notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CClassPropertiesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-57"/>
        <source>Class Properties</source>
        <translation>Propriétés de la classe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Class &amp;Name</source>
        <translation>&amp;Nom de la classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course &amp;ID</source>
        <translation>&amp;Code du cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Teacher</source>
        <translation>&amp;Enseignant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;redits</source>
        <translation>C&amp;rédits</translation>
    </message>
</context>
<context>
    <name>CCreditsDlg</name>
    <message>
        <location filename="../src/shell/ccreditsdlg.cpp" line="+36"/>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written by %1</source>
        <translation>Écrit par %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All Glory be to God <byte value="xc"/></source>
        <translation>Toute la gloire à Dieu <byte value="xc"/></translation>
    </message>
</context>
<context>
    <name>CEmailSettingsDlg</name>
    <message>
        <location filename="../src/reports/cemailsettingsdlg.cpp" line="+24"/>
        <source>  Email address set in student properties</source>
        <translation>  Adresse indiquée dans les propriétés de l&apos;élève</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>E-Mail Settings</source>
        <translation>Paramètres de messagerie</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Send to:</source>
        <translation>Envoyer à&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>Send a carbon copy</source>
        <translation>Envoyer une copie</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+7"/>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Send to this address</source>
        <translation>Envoyer à cette adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address to send to</source>
        <translation>Adresse du destinataire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carbon copy address</source>
        <translation>Adresse de la copie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mail server</source>
        <translation>Serveur de messagerie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;ort:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Se&amp;curity:</source>
        <translation>Sé&amp;curité&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;User name:</source>
        <translation>&amp;Identifiant&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From:</source>
        <translation>&amp;De&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty: no login</source>
        <translation>vide&#xa0;: sans identification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your address, as parents see it</source>
        <translation>votre adresse, telle que les parents la voient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is asked for when mail is sent and kept
in the desktop&apos;s keyring, never in a file.</source>
        <translation>Le mot de passe est demandé à l&apos;envoi du courrier et conservé
dans le trousseau du bureau, jamais dans un fichier.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Notes:
E-mailed reports show as tables in mail programs that display HTML
mail, web mail for one; others show the plain text sent with them.
</source>
        <translation>Remarques&#xa0;:
Les relevés de notes envoyés par courriel s&apos;affichent sous forme de tableaux dans les logiciels de messagerie
qui affichent le courrier HTML, comme les webmails&#xa0;; les autres affichent le texte brut envoyé avec.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: By using a new &quot;send to&quot; address, you can send your reports
straight to your school.</source>
        <translation>Remarque&#xa0;: en indiquant une autre adresse «&#xa0;Envoyer à&#xa0;», vous pouvez envoyer vos relevés de notes
directement à votre établissement.</translation>
    </message>
</context>
<context>
    <name>CExportDlg</name>
    <message>
        <location filename="../src/reports/cexportdlg.cpp" line="+31"/>
        <location line="+15"/>
        <location line="+88"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Export Format</source>
        <translation>Format d&apos;exportation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in spreadsheet program</source>
        <translation>Ouvrir dans le tableur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel workbook (.xlsx)</source>
        <translation>Classeur Excel (.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV (Comma Delimited)</source>
        <translation>CSV (séparateur&#xa0;: virgule)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Excel Workbook (*.xlsx);;All Files (*)</source>
        <translation>Classeur Excel (*.xlsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Comma Delimited (*.csv);;All Files (*)</source>
        <translation>Séparateur virgule (*.csv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>CFeedbackDlg</name>
    <message>
        <location filename="../src/reports/cfeedbackdlg.cpp" line="+15"/>
        <source>Feedback</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please send us your problem reports, ideas and advice. We read every message.</source>
        <translation>Envoyez-nous vos signalements de problèmes, vos idées et vos conseils. Nous lisons chaque message.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your message goes to %1 through your mail program.</source>
        <translation>Votre message est envoyé à %1 par votre logiciel de messagerie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your message</source>
        <translation>Votre message</translation>
    </message>
</context>
<context>
    <name>CFileWizard</name>
    <message>
        <location filename="../src/documentflows/cfilewizard.cpp" line="+51"/>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This wizard will guide you through the steps to easily create a new gradebook.</source>
        <translation>Cet assistant vous guide pas à pas pour créer facilement un nouveau carnet de notes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please sit back and answer all the questions required.</source>
        <translation>Installez-vous confortablement et répondez à toutes les questions.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Course Information</source>
        <translation>Informations sur le cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter your name:</source>
        <translation>Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the course name:</source>
        <translation>Veuillez saisir le nom du cours&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the credit value:</source>
        <translation>Veuillez saisir le nombre de crédits&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Specifics</source>
        <translation>Précisions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Term</source>
        <comment>proposed term word of a new gradebook</comment>
        <translation>Trimestre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Amount of terms in this course:</source>
        <translation>Nombre de périodes dans ce cours&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What do you wish to call the terms:</source>
        <translation>Comment souhaitez-vous appeler les périodes&#xa0;:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please enter a number of terms from 0 to 1000.</source>
        <translation>Veuillez saisir un nombre de périodes de 0 à 1000.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Every term gets these categories. A category&apos;s weight says how much it counts in the term&apos;s average.</source>
        <translation>Chaque période reçoit ces catégories. Le coefficient d&apos;une catégorie indique combien elle compte dans la moyenne de la période.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight (%)</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Add Category</source>
        <translation>&amp;Ajouter une catégorie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove Category</source>
        <translation>&amp;Retirer la catégorie</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Please enter a name for the category in row %1.</source>
        <translation>Veuillez donner un nom à la catégorie de la ligne %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The weight of &quot;%1&quot; must be a whole number.</source>
        <translation>Le coefficient de «&#xa0;%1&#xa0;» doit être un nombre entier.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have all the information needed to create your new gradebook!</source>
        <translation>J&apos;ai toutes les informations nécessaires pour créer votre nouveau carnet de notes&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please use the manual (Help &gt; Help Topics, or F1) to learn this program; the panel beside the grid says what each part is for.  Please enjoy this program.</source>
        <translation>Consultez le manuel (Aide &gt; Rubriques d&apos;aide, ou F1) pour apprendre à utiliser ce programme&#xa0;; le panneau à côté de la grille indique à quoi sert chaque partie.  Bonne utilisation&#xa0;!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New Gradebook</source>
        <translation>Nouveau carnet de notes</translation>
    </message>
</context>
<context>
    <name>CGradingScaleDlg</name>
    <message>
        <location filename="../src/editor/cgradingscaledlg.cpp" line="+34"/>
        <source>A scale of grades has 2 to 30 grades.</source>
        <translation>Un barème de notes nommées a de 2 à 30 notes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the grade has no name.</source>
        <translation>Ligne %1 : la note n&apos;a pas de nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the name is longer than %2 characters.</source>
        <translation>Ligne %1 : le nom dépasse %2 caractères.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1: another grade has the same name.</source>
        <translation>Ligne %1 : une autre note porte le même nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the lower bound must be between 0 and 100.</source>
        <translation>Ligne %1 : la borne inférieure doit être entre 0 et 100.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the lower bounds must rise or fall from row to row, none twice.</source>
        <translation>Ligne %1 : les bornes inférieures doivent monter ou descendre d&apos;une ligne à l&apos;autre, aucune deux fois.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The best and the worst points must differ.</source>
        <translation>Les meilleurs et les pires points doivent différer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Grading Scale</source>
        <translation>Barème de notation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a preset...</source>
        <translation>Choisir un préréglage...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letters F to A+</source>
        <translation>Lettres F à A+</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Named grades</source>
        <translation>Notes nommées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The letters F to A+, with the thresholds of the settings.</source>
        <translation>Les lettres F à A+, avec les seuils des paramètres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Letter Thresholds...</source>
        <translation>Seuils des &amp;lettres...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From (%)</source>
        <translation>À partir de (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grades and their lower bounds</source>
        <translation>Notes et leurs bornes inférieures</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Grade</source>
        <translation>&amp;Ajouter une note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove Grade</source>
        <translation>&amp;Retirer la note</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Show the &amp;best points after a slash (14.5/20)</source>
        <translation>Afficher les &amp;meilleurs points après une barre oblique (14,5/20)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points at &amp;100 %:</source>
        <translation>Points à &amp;100 % :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points at &amp;0 %:</source>
        <translation>Points à &amp;0 % :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decimals:</source>
        <translation>&amp;Décimales :</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Sorte :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save as...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Save Grading Scale</source>
        <translation>Enregistrer le barème de notation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name of the scale:</source>
        <translation>&amp;Nom du barème :</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1 %: %2</source>
        <translation>%1 % : %2</translation>
    </message>
</context>
<context>
    <name>CGraphSetupDlg</name>
    <message>
        <location filename="../src/graphs/cgraphsetupdlg.cpp" line="+18"/>
        <source>Graph Setup</source>
        <translation>Configuration du graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select students</source>
        <translation>Veuillez sélectionner des élèves</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: The gradebook graphs the year overview, current term or current category. Please select the year overview, term, or category before starting graphing.</source>
        <translation>Remarque&#xa0;: le carnet de notes représente le bilan de l&apos;année, la période en cours ou la catégorie en cours. Veuillez sélectionner le bilan de l&apos;année, une période ou une catégorie avant de créer le graphique.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please select terms.</source>
        <translation>Veuillez sélectionner des périodes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select groups.</source>
        <translation>Veuillez sélectionner des catégories.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select assignments.</source>
        <translation>Veuillez sélectionner des devoirs.</translation>
    </message>
</context>
<context>
    <name>CGraphValuesDlg</name>
    <message>
        <location filename="../src/graphs/cgraphvaluesdlg.cpp" line="+15"/>
        <source>Values of the Graph</source>
        <translation>Valeurs du graphique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Values of the graph</source>
        <translation>Valeurs du graphique</translation>
    </message>
</context>
<context>
    <name>CGroupSetupDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-44"/>
        <source>Category Setup</source>
        <translation>Configuration de la catégorie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Weight</source>
        <translation>&amp;Coefficient</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <location filename="../src/shell/chyperlink.cpp" line="+62"/>
        <source>Link to %1; Enter opens it</source>
        <translation>Lien vers %1&#xa0;; Entrée l&apos;ouvre</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossible d&apos;ouvrir le lien&#xa0;:

</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No program on this desktop opens %1.</source>
        <translation>Aucun programme de ce bureau n&apos;ouvre %1.</translation>
    </message>
</context>
<context>
    <name>CImportColumnsDlg</name>
    <message>
        <location filename="../src/roster/cimportcolumnsdlg.cpp" line="+29"/>
        <source>No file chosen yet.</source>
        <translation>Aucun fichier choisi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Student Import (CSV format)</source>
        <translation>Importation d&apos;élèves (format CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Column</source>
        <translation>Colonne CSV</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Student ID</source>
        <translation>N° d&apos;élève</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Name(s)</source>
        <translation>Nom(s) des parents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent E-Mail</source>
        <translation>Courriel des parents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (Home)</source>
        <translation>Tél. des parents (domicile)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (Work)</source>
        <translation>Tél. des parents (travail)</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>First lines of the file</source>
        <translation>Premières lignes du fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each column is captioned with the student fields it goes to.</source>
        <translation>Chaque colonne porte le nom des champs de l&apos;élève qu&apos;elle remplit.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>First &amp;row of CSV commented.</source>
        <translation>La première &amp;ligne du CSV est un en-tête.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Student &amp;ID</source>
        <translation>&amp;N° d&apos;élève</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Parent Name(s)</source>
        <translation>Nom(s) des p&amp;arents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent &amp;E-Mail</source>
        <translation>&amp;Courriel des parents</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent Phone (&amp;Home)</source>
        <translation>Tél. des parents (&amp;domicile)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (&amp;Work)</source>
        <translation>Tél. des parents (&amp;travail)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Student &amp;First Name *</source>
        <translation>&amp;Prénom de l&apos;élève *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Student &amp;Last Name *</source>
        <translation>No&amp;m de l&apos;élève *</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ope&amp;n File</source>
        <translation>Ouvrir un &amp;fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Separator</source>
        <translation>&amp;Séparateur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Note:  The required fields are marked with a *</source>
        <translation>Remarque&#xa0;: les champs obligatoires sont marqués d&apos;un *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place 0 in any fields that you don&apos;t have or need.</source>
        <translation>Mettez 0 dans les champs que vous n&apos;avez pas ou dont vous n&apos;avez pas besoin.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comma Delimited (*.csv);;All Files (*)</source>
        <translation>Séparateur virgule (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Column %1
(not imported)</source>
        <translation>Colonne %1
(non importée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column %1
%2</source>
        <translation>Colonne %1
%2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The heading: not imported</source>
        <translation>En-tête&#xa0;: non importé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
</context>
<context>
    <name>CInternetDlg</name>
    <message>
        <location filename="../src/shell/cinternetdlg.cpp" line="+14"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit the Quillane homepage</source>
        <translation>Visiter le site de Quillane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look for an update!</source>
        <translation>Rechercher une mise à jour&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send me some feedback!</source>
        <translation>Envoyez-moi votre avis&#xa0;!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thank You for using Quillane</source>
        <translation>Merci d&apos;utiliser Quillane</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/shell/cmainframe.cpp" line="+79"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;ét&amp;at</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gradebooks (*.ql2 *.qlb *.QL2 *.QLB);;All Files (*)</source>
        <translation>Carnets de notes (*.ql2 *.qlb *.QL2 *.QLB);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../src/shell/commandtable.cpp" line="+63"/>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Annuler la saisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C&amp;hange Password</source>
        <translation>&amp;Changer le mot de passe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import into the current term.</source>
        <translation>Importer dans la période en cours.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the current term.</source>
        <translation>Exporter la période en cours.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display full pages</source>
        <translation>Afficher des pages entières</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print &amp;Directly</source>
        <translation>Imprimer &amp;directement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;rint Setup...</source>
        <translation>Confi&amp;guration de l&apos;impression...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer and printing options</source>
        <translation>Modifier l&apos;imprimante et les options d&apos;impression</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sen&amp;d Current Gradebook...</source>
        <translation>En&amp;voyer ce carnet de notes...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send the active document through electronic mail</source>
        <translation>Envoyer le document actif par courriel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send E-&amp;Mail Reports...</source>
        <translation>Envoyer les &amp;relevés de notes par courriel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send student reports through electronic mail</source>
        <translation>Envoyer les relevés de notes des élèves par courriel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Append</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;lear Fields</source>
        <translation>&amp;Effacer les champs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;opy Student Information</source>
        <translation>Copier les &amp;informations de l&apos;élève</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Move Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy Cate&amp;gories to Other Terms</source>
        <translation>Copier les catégories dans les autres &amp;périodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give every other term the categories of the term shown.</source>
        <translation>Donne à chaque autre période les catégories de la période affichée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update &amp;Now</source>
        <translation>Mettre à jour mai&amp;ntenant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Class Information...</source>
        <translation>Informations sur la &amp;classe...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;roperties...</source>
        <translation>P&amp;ropriétés...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;No Sort</source>
        <translation>&amp;Aucun tri</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <source>&amp;Ascending</source>
        <translation>&amp;Croissant</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <source>&amp;Descending</source>
        <translation>&amp;Décroissant</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>&amp;Percent</source>
        <translation>&amp;Pourcentage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit ABCDF Scale...</source>
        <translation>Modifier le &amp;barème ABCDF...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Grading Scale...</source>
        <translation>Barème de &amp;notation...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Student Properties...</source>
        <translation>&amp;Propriétés de l&apos;élève...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Attendance...</source>
        <translation>&amp;Assiduité...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drop Student &amp;Lowest</source>
        <translation>Retirer la note la plus &amp;basse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drop Student &amp;Highest</source>
        <translation>Retirer la note la plus &amp;haute</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>G&amp;raph Mode</source>
        <translation>&amp;Mode graphique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toggles between graph and gradebook.</source>
        <translation>Bascule entre le graphique et le carnet de notes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;etup Graph...</source>
        <translation>Con&amp;figurer le graphique...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup Graph.</source>
        <translation>Configurer le graphique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lege&amp;nd</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save Graph As...</source>
        <translation>&amp;Enregistrer le graphique sous...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Graph</source>
        <translation>&amp;Courbe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Vertical Bar Graph</source>
        <translation>&amp;Barres verticales</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Horizontal Bar Graph</source>
        <translation>Barres &amp;horizontales</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;3D Vertical Bar Graph</source>
        <translation>Barres verticales &amp;3D</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3&amp;D Horizontal Bar Graph</source>
        <translation>Barres horizontales 3&amp;D</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical &amp;Gantt Graph</source>
        <translation>&amp;Gantt vertical</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Horizontal G&amp;antt Graph</source>
        <translation>Gantt horizont&amp;al</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Calculator...</source>
        <translation>&amp;Calculatrice...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Look for &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the renovane.</source>
        <translation>Lancer Renovane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>View &amp;Addresses...</source>
        <translation>Voir les &amp;adresses...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send &amp;Feedback...</source>
        <translation>&amp;Donner votre avis...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help Topics...</source>
        <translation>&amp;Rubriques d&apos;aide...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Context Help</source>
        <translation>Aide contextuelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Quillane...</source>
        <translation>À &amp;propos de Quillane...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ti&amp;p of the Day...</source>
        <translation>&amp;Astuce du jour...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays a Tip of the Day.</source>
        <translation>Affiche une astuce du jour.</translation>
    </message>
    <message>
        <location filename="../src/shell/menulayout.cpp" line="+26"/>
        <location line="+12"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+18"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+40"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Student</source>
        <translation>É&amp;lève</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ort</source>
        <translation>&amp;Tri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort by &amp;ID</source>
        <translation>Trier par &amp;numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort by &amp;First Name</source>
        <translation>Trier par &amp;prénom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort by &amp;Last Name</source>
        <translation>Trier par no&amp;m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort by &amp;Grade</source>
        <translation>Trier par no&amp;te</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
</context>
<context>
    <name>CMarkCommentDlg</name>
    <message>
        <location filename="../src/editor/cmarkcommentdlg.cpp" line="+49"/>
        <source>%1 of %2 characters</source>
        <translation>%1 caractères sur %2</translation>
    </message>
</context>
<context>
    <name>CNewGradebookDlg</name>
    <message>
        <location filename="../src/documentflows/cnewgradebookdlg.cpp" line="+19"/>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank Gradebook</source>
        <translation>Carnet de notes vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a Gradebook</source>
        <translation>Ouvrir un carnet de notes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Create a new gradebook using:</source>
        <translation>Créer un nouveau carnet de notes à partir de&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CNotesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-107"/>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Notes of %1</source>
        <translation>Remarques sur %1</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <location filename="../src/editor/coptionsdlg.cpp" line="+22"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note:  Setting auto-save to 0 will disable it.</source>
        <translation>Remarque&#xa0;: mettre l&apos;enregistrement automatique à 0 le désactive.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The language changes when Quillane starts again.</source>
        <translation>La langue change au prochain démarrage de Quillane.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>&amp;Auto-Save Document</source>
        <translation>&amp;Enregistrement automatique</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto-save every (minutes)</source>
        <translation>Intervalle d&apos;enregistrement automatique (minutes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 turns auto-save off</source>
        <translation>0 désactive l&apos;enregistrement automatique</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <location filename="../src/documentflows/cpassworddlg.cpp" line="+23"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The gradebook file is encrypted with the password: without it, nobody can read it, and it cannot be recovered if you forget it. Exports, printouts and e-mailed reports are not protected.</source>
        <translation>Le fichier du carnet de notes est chiffré avec le mot de passe&#xa0;: sans lui, personne ne peut le lire, et un mot de passe oublié ne peut pas être retrouvé. Les exportations, les impressions et les relevés de notes envoyés par courriel ne sont pas protégés.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This password does not open the gradebook: the password is wrong, or the file is damaged.</source>
        <translation>Ce mot de passe n&apos;ouvre pas le carnet de notes&#xa0;: le mot de passe est faux ou le fichier est endommagé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This gradebook is password protected.  Please enter your password to continue.</source>
        <translation>Ce carnet de notes est protégé par un mot de passe.  Veuillez saisir votre mot de passe pour continuer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter the new password for this gradebook, or leave the field empty to remove the password.</source>
        <translation>Veuillez saisir le nouveau mot de passe de ce carnet de notes, ou laissez le champ vide pour supprimer le mot de passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This gradebook has no password yet. Please enter the password that will protect it.</source>
        <translation>Ce carnet de notes n&apos;a pas encore de mot de passe. Veuillez saisir le mot de passe qui le protégera.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please confirm your password by reentering it here.</source>
        <translation>Veuillez confirmer votre mot de passe en le saisissant à nouveau ici.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/documentflows/documentflows.cpp" line="+24"/>
        <source>Invalid password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove the password? The gradebook will be saved without encryption: anyone who has the file can read it.</source>
        <translation>Supprimer le mot de passe&#xa0;? Le carnet de notes sera enregistré sans chiffrement&#xa0;: toute personne qui a le fichier pourra le lire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you would like to create a new password?</source>
        <translation>Voulez-vous vraiment créer un nouveau mot de passe&#xa0;?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is not enough memory to protect the gradebook with a password. Close other programs and try again.</source>
        <translation>La mémoire est insuffisante pour protéger le carnet de notes par un mot de passe. Fermez d&apos;autres programmes et réessayez.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The passwords you typed did not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>CPrintSelectDlg</name>
    <message>
        <location filename="../src/reports/cprintselectdlg.cpp" line="+20"/>
        <source>C&amp;lass Summary</source>
        <translation>Synthèse de la c&amp;lasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Student Summary</source>
        <translation>Synthèse par élè&amp;ve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print range</source>
        <translation>Étendue de l&apos;impression</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select students</source>
        <translation>Veuillez sélectionner des élèves</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Report</source>
        <translation>Relevé de notes</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please select students.</source>
        <translation>Veuillez sélectionner des élèves.</translation>
    </message>
</context>
<context>
    <name>CQuillaneApp</name>
    <message>
        <location filename="../src/shell/cquillaneapp.cpp" line="+66"/>
        <source>Quillane has determined that there may be an update available.
Would you like to check now?</source>
        <translation>Quillane a déterminé qu&apos;une mise à jour est peut-être disponible.
Voulez-vous vérifier maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This Quillane was installed from a package, so your system&apos;s package manager brings its updates.</source>
        <translation>Ce Quillane a été installé depuis un paquet&#xa0;: le gestionnaire de paquets de votre système apporte donc ses mises à jour.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update program could not be started: &quot;%1&quot; is missing or cannot be run.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu être lancé&#xa0;: «&#xa0;%1&#xa0;» est absent ou ne peut pas être exécuté.</translation>
    </message>
</context>
<context>
    <name>CQuillaneDoc</name>
    <message>
        <location filename="../src/document/cquillanedoc.cpp" line="+22"/>
        <source>Gradebook (*.QL2)</source>
        <translation>Carnet de notes (*.QL2)</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>You are using an older file format. Your file will be updated on your next save.
Please note: The new file format is not compatible with older versions of Quillane.</source>
        <translation>Vous utilisez un ancien format de fichier. Votre fichier sera mis à jour au prochain enregistrement.
Attention&#xa0;: le nouveau format de fichier n&apos;est pas compatible avec les anciennes versions de Quillane.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Could not open &quot;%1&quot;.
%2.</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;».
%2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>The password of &quot;%1&quot; has so far only kept Quillane from opening it: the file itself is not encrypted. From your next save on, it is saved encrypted with the password.</source>
        <translation>Le mot de passe de «&#xa0;%1&#xa0;» empêchait seulement Quillane de l&apos;ouvrir&#xa0;: le fichier lui-même n&apos;est pas chiffré. À partir du prochain enregistrement, il est enregistré chiffré avec le mot de passe.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>&quot;%1&quot; was damaged: some students lacked marks or attendance entries of the class. They were added as not entered. Save the gradebook to keep the repair.</source>
        <translation>«&#xa0;%1&#xa0;» était endommagé&#xa0;: des notes ou des entrées d&apos;assiduité de la classe manquaient à certains élèves. Elles ont été ajoutées comme non saisies. Enregistrez le carnet de notes pour conserver la réparation.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not save &quot;%1&quot;: %2.
The file on disk has not been changed.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.
Le fichier sur le disque n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The change could not be %1; the gradebook is as it was.</source>
        <translation>La modification n&apos;a pas pu être %1&#xa0;; le carnet de notes est resté tel quel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>undone</source>
        <translation>annulée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>redone</source>
        <translation>rétablie</translation>
    </message>
</context>
<context>
    <name>CQuillaneView</name>
    <message>
        <location filename="../src/editor/bulkcommands.cpp" line="+102"/>
        <location line="+41"/>
        <source>Student ID</source>
        <translation>N° d&apos;élève</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+41"/>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+41"/>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Paste Students</source>
        <translation>Coller des élèves</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clear Fields</source>
        <translation>Effacer les champs</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Drop Student Lowest</source>
        <translation>Retirer la note la plus basse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drop Student Highest</source>
        <translation>Retirer la note la plus haute</translation>
    </message>
    <message>
        <location filename="../src/editor/cquillaneview.cpp" line="+121"/>
        <source>Grades</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row per student and a last line for a new one. Tab moves along a row, Enter stores the row and goes down, F6 moves to the lists.</source>
        <translation>Une ligne par élève, et une dernière ligne pour en ajouter un. Tab avance dans la ligne, Entrée enregistre la ligne et descend, F6 passe aux listes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Guide: what the current column holds</source>
        <translation>Guide&#xa0;: ce que contient la colonne actuelle</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../src/editor/structurecommands.cpp" line="+43"/>
        <source>Copy Categories to Other Terms</source>
        <translation>Copier les catégories dans les autres périodes</translation>
    </message>
    <message>
        <location line="+180"/>
        <location filename="../src/editor/cquillaneviewgrid.cpp" line="+185"/>
        <source>Assignments</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <location filename="../src/editor/cquillaneviewcommands.cpp" line="+90"/>
        <source>Delete Student</source>
        <translation>Supprimer l&apos;élève</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit Class Properties</source>
        <translation>Modifier les propriétés de la classe</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Grading Scale</source>
        <translation>Barème de notation</translation>
    </message>
    <message>
        <location filename="../src/editor/structurecommands.cpp" line="-13"/>
        <source>Add Category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Category</source>
        <translation>Supprimer la catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Category</source>
        <translation>Modifier la catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Category Up</source>
        <translation>Monter la catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Category Down</source>
        <translation>Descendre la catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Assignment</source>
        <translation>Ajouter un devoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Assignment</source>
        <translation>Supprimer le devoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Assignment</source>
        <translation>Modifier le devoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Assignment Up</source>
        <translation>Monter le devoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Assignment Down</source>
        <translation>Descendre le devoir</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Please select the term whose categories the other terms get.</source>
        <translation>Veuillez choisir la période dont les catégories doivent être données aux autres périodes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; has no categories to copy.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a aucune catégorie à copier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no other term to copy the categories to.</source>
        <translation>Il n&apos;y a aucune autre période où copier les catégories.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other terms already have categories. A category of the same name takes the weight it has in &quot;%1&quot;, a missing one is added, and nothing is deleted: their categories, assignments and marks stay.

Copy the categories of &quot;%1&quot; to the other terms?</source>
        <translation>D&apos;autres périodes ont déjà des catégories. Une catégorie du même nom prend le coefficient qu&apos;elle a dans «&#xa0;%1&#xa0;», une catégorie manquante est ajoutée, et rien n&apos;est supprimé&#xa0;: leurs catégories, devoirs et notes restent.

Copier les catégories de «&#xa0;%1&#xa0;» dans les autres périodes&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/editor/marknotecommands.cpp" line="+29"/>
        <source>&amp;Excused</source>
        <translation>&amp;Dispensé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Missing</source>
        <translation>&amp;Non rendu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Late</source>
        <translation>En &amp;retard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No Status</source>
        <translation>&amp;Aucun statut</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Add Comment...</source>
        <translation>Ajouter un &amp;commentaire...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit &amp;Comment...</source>
        <translation>Modifier le &amp;commentaire...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mark Status</source>
        <translation>Statut de la note</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Comment on %1:</source>
        <translation>Commentaire sur %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 for %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CReportPage</name>
    <message>
        <location filename="../src/reports/creportpage.cpp" line="+173"/>
        <source>Col %1</source>
        <translation>Col. %1</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <location filename="../src/reports/creportpreviewdlg.cpp" line="+14"/>
        <source>Report Preview</source>
        <translation>Aperçu du relevé de notes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report of %1 as its recipients will receive it. Send 1 report?</source>
        <translation>Voici le relevé de notes de %1 tel que ses destinataires le recevront. Envoyer 1 relevé de notes&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The report of %1 as its recipients will receive it. Send %n reports?</source>
        <translation>
            <numerusform>Voici le relevé de notes de %1 tel que ses destinataires le recevront. Envoyer %n relevé de notes&#xa0;?</numerusform>
            <numerusform>Voici le relevé de notes de %1 tel que ses destinataires le recevront. Envoyer %n relevés de notes&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report of %1</source>
        <translation>Relevé de notes de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
</context>
<context>
    <name>CScaleDlg</name>
    <message>
        <location filename="../src/editor/cscaledlg.cpp" line="+17"/>
        <source>Change ABCDF Scale</source>
        <translation>Modifier le barème ABCDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please edit the scale in the boxes provided.</source>
        <translation>Veuillez modifier le barème dans les cases prévues.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 below (percent)</source>
        <translation>%1 en dessous de (pour cent)</translation>
    </message>
</context>
<context>
    <name>CSetupDlgBase</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-22"/>
        <source>Weight (percent)</source>
        <translation>Coefficient (en pourcentage)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class Avg:</source>
        <translation>Moy. classe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum:</source>
        <translation>Minimum&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum:</source>
        <translation>Maximum&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
</context>
<context>
    <name>CStartPage</name>
    <message>
        <location filename="../src/shell/cstartpage.cpp" line="+35"/>
        <source>Start page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Quillane</source>
        <translation>Bienvenue dans Quillane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New from a &amp;Template...</source>
        <translation>Nouveau à partir d&apos;un &amp;modèle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New gradebook from a template</source>
        <translation>Nouveau carnet de notes à partir d&apos;un modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New with the &amp;Wizard...</source>
        <translation>Nouveau avec l&apos;a&amp;ssistant...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New gradebook with the wizard</source>
        <translation>Nouveau carnet de notes avec l&apos;assistant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Blank Gradebook</source>
        <translation>Carnet de notes &amp;vide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New blank gradebook</source>
        <translation>Nouveau carnet de notes vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open a Gradebook...</source>
        <translation>&amp;Ouvrir un carnet de notes...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a gradebook</source>
        <translation>Ouvrir un carnet de notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;ptions...</source>
        <translation>O&amp;ptions...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Recent gradebooks</source>
        <translation>Carnets de notes récents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None yet: the gradebooks you open or save will be listed here.</source>
        <translation>Aucun pour l&apos;instant&#xa0;: les carnets de notes que vous ouvrez ou enregistrez s&apos;afficheront ici.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New gradebook</source>
        <translation>Nouveau carnet de notes</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your work is not saved automatically; turn it on in Options.</source>
        <translation>Votre travail n&apos;est pas enregistré automatiquement&#xa0;; activez-le dans Options.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your work is saved automatically every minute; change it in Options.</source>
        <translation>Votre travail est enregistré automatiquement chaque minute&#xa0;; modifiez-le dans Options.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Your work is saved automatically every %n minutes; change it in Options.</source>
        <translation>
            <numerusform>Votre travail est enregistré automatiquement toutes les %n minutes&#xa0;; modifiez-le dans Options.</numerusform>
            <numerusform>Votre travail est enregistré automatiquement toutes les %n minutes&#xa0;; modifiez-le dans Options.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CStudentPropertiesDlg</name>
    <message>
        <location filename="../src/roster/cstudentpropertiesdlg.cpp" line="+41"/>
        <source>Student Properties</source>
        <translation>Propriétés de l&apos;élève</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Student ID</source>
        <translation>N° &amp;d&apos;élève</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pa&amp;rent Name(s)</source>
        <translation>Nom(s) des &amp;parents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent E-&amp;Mail</source>
        <translation>Co&amp;urriel des parents</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent Phone (&amp;Home)</source>
        <translation>Tél. des parents (domi&amp;cile)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (&amp;Work)</source>
        <translation>Té&amp;l. des parents (travail)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Student &amp;First Name *</source>
        <translation>Prén&amp;om de l&apos;élève *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Student &amp;Last Name *</source>
        <translation>Nom de l&apos;élè&amp;ve *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Please choose a student</source>
        <translation>Veuille&amp;z choisir un élève</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;elete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear Text</source>
        <translation>&amp;Effacer le texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Notes</source>
        <translation>&amp;Remarques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ne&amp;xt (Import)</source>
        <translation>Suiva&amp;nt (importation)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Add all remaining</source>
        <translation>Ajouter tous les autres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Note:  The required fields are marked with a *</source>
        <translation>Remarque&#xa0;: les champs obligatoires sont marqués d&apos;un *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Clear Text before adding students.</source>
        <translation>Cliquez sur Effacer le texte avant d&apos;ajouter des élèves.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Would you like to save changes to the selected student first?</source>
        <translation>Voulez-vous d&apos;abord enregistrer les modifications de l&apos;élève sélectionné&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update Student</source>
        <translation>Mettre à jour l&apos;élève</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please fill out all required fields.</source>
        <translation>Veuillez remplir tous les champs obligatoires.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Student</source>
        <translation>Ajouter un élève</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure you wish to delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Student</source>
        <translation>Supprimer l&apos;élève</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Student Notes</source>
        <translation>Remarques sur l&apos;élève</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Import Students</source>
        <translation>Importer des élèves</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These lines have no first or last name and were not added: %1.</source>
        <translation>Ces lignes n&apos;ont ni prénom ni nom et n&apos;ont pas été ajoutées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CTemplateDlg</name>
    <message>
        <location filename="../src/documentflows/ctemplatedlg.cpp" line="+22"/>
        <source>New Gradebook using a Template</source>
        <translation>Nouveau carnet de notes à partir d&apos;un modèle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template file name</source>
        <translation>Nom du fichier modèle</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <location filename="../src/shell/ctipdlg.cpp" line="+42"/>
        <source>&amp;Show tips on startup</source>
        <translation>&amp;Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Did you know...</source>
        <translation>Le saviez-vous&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Light bulb</source>
        <translation>Ampoule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Next tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Trouble reading the tips file</source>
        <translation>Problème de lecture du fichier des astuces</translation>
    </message>
</context>
<context>
    <name>DetailsPanel</name>
    <message numerus="yes">
        <location filename="../src/editor/detailspanel.cpp" line="+41"/>
        <source>and %n more</source>
        <translation>
            <numerusform>et %n de plus</numerusform>
            <numerusform>et %n de plus</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Above the maximum of %1 points:
%2</source>
        <translation>Au-dessus du maximum de %1 points&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+31"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Min:</source>
        <translation>Min&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max:</source>
        <translation>Max&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avg:</source>
        <translation>Moy.&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are editing:</source>
        <translation>Vous modifiez&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The lowest, highest and average mark of the grid&apos;s current column.</source>
        <translation>La note la plus basse, la note la plus haute et la moyenne de la colonne actuelle de la grille.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lowest mark: %1</source>
        <translation>Note la plus basse&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest mark: %1</source>
        <translation>Note la plus haute&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average: %1</source>
        <translation>Moyenne&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The student you are editing</source>
        <translation>L&apos;élève que vous modifiez</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <location filename="../src/editor/editortexts.h" line="+11"/>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Year Overview</source>
        <translation>Bilan de l&apos;année</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 which is taught by %2 (%3 credits).</source>
        <translation>%1, cours donné par %2 (%3 crédits).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Student</source>
        <translation>Nouvel élève</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you wish to delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a mark. Please type the points as a number, such as 7.5 or 7,5, or * for no mark.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une note. Veuillez saisir les points sous forme de nombre, par exemple 7.5 ou 7,5, ou * pour aucune note.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This cell is computed from the marks and cannot be typed into. Marks are typed in the columns of a category&apos;s assignments.</source>
        <translation>Cette cellule est calculée à partir des notes et ne peut pas être saisie. Les notes se saisissent dans les colonnes des devoirs d&apos;une catégorie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to get Clipboard data!</source>
        <translation>Impossible de lire le contenu du presse-papiers&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select a category before pasting an assignment.</source>
        <translation>Vous devez sélectionner une catégorie avant de coller un devoir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You must paste into the same database it was copied from. Paste has failed %1,%2</source>
        <translation>Vous devez coller dans la base de données d&apos;où les données ont été copiées. Le collage a échoué %1,%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1 of the %1 students in this class is not the one the marks were copied for (the ID or name differs). Marks are pasted by each student&apos;s place in the class list, so they would go to another student.

Paste anyway?</source>
        <translation>1 des %1 élèves de cette classe n&apos;est pas celui pour lequel les notes ont été copiées (son numéro ou son nom diffère). Les notes sont collées selon la place de chaque élève dans la liste de la classe&#xa0;: elles iraient donc à un autre élève.

Coller quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n of the %1 students in this class are not those the marks were copied for (their IDs or names differ). Marks are pasted by each student&apos;s place in the class list, so they would go to other students.

Paste anyway?</source>
        <translation>
            <numerusform>%n des %1 élèves de cette classe n&apos;est pas celui pour lequel les notes ont été copiées (son numéro ou son nom diffère). Les notes sont collées selon la place de chaque élève dans la liste de la classe&#xa0;: elles iraient donc à un autre élève.

Coller quand même&#xa0;?</numerusform>
            <numerusform>%n des %1 élèves de cette classe ne sont pas ceux pour lesquels les notes ont été copiées (leurs numéros ou leurs noms diffèrent). Les notes sont collées selon la place de chaque élève dans la liste de la classe&#xa0;: elles iraient donc à d&apos;autres élèves.

Coller quand même&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please select a category before attempting to drop the lowest grade</source>
        <translation>Veuillez sélectionner une catégorie avant de retirer la note la plus basse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No calculator program was found on this desktop. Install one, for example galculator or gnome-calculator.</source>
        <translation>Aucune calculatrice n&apos;a été trouvée sur ce bureau. Installez-en une, par exemple galculator ou gnome-calculator.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>What you typed was not stored: the student it was typed for has been deleted.</source>
        <translation>Votre saisie n&apos;a pas été enregistrée&#xa0;: l&apos;élève pour lequel vous l&apos;avez faite a été supprimé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Would you like to save changes to the selected student first?</source>
        <translation>Voulez-vous d&apos;abord enregistrer les modifications de l&apos;élève sélectionné&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot delete the year overview.</source>
        <translation>Vous ne pouvez pas supprimer le bilan de l&apos;année.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Year overview does not have anything to edit.</source>
        <translation>Le bilan de l&apos;année n&apos;a rien à modifier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot delete the overview.</source>
        <translation>Vous ne pouvez pas supprimer la vue d&apos;ensemble.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Category Overview does not have anything to edit.</source>
        <translation>La vue d&apos;ensemble de la catégorie n&apos;a rien à modifier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select a category before adding assignments.</source>
        <translation>Veuillez sélectionner une catégorie avant d&apos;ajouter des devoirs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select an assignment to view it&apos;s properties.</source>
        <translation>Vous devez sélectionner un devoir pour afficher ses propriétés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot move this item any further up.</source>
        <translation>Vous ne pouvez pas monter cet élément davantage.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot move this item any further down.</source>
        <translation>Vous ne pouvez pas descendre cet élément davantage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The threshold of %1 is below the threshold of %2. Each letter needs a threshold at least as high as the letter below it.</source>
        <translation>Le seuil de %1 est inférieur au seuil de %2. Chaque lettre doit avoir un seuil au moins aussi élevé que celui de la lettre inférieure.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter an integer between 0 and 120.</source>
        <translation>Veuillez saisir un nombre entier entre 0 et 120.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Welcome to Quillane!   I look forward to helping you make the grade.  Data Entry is accomplished by using the ARROW keys.   Please begin by clicking the first cell and following the directions that follow. </source>
        <translation>Bienvenue dans Quillane&#xa0;!   Je serai ravi de vous aider à noter vos élèves.  La saisie se fait avec les touches FLÉCHÉES.   Commencez par cliquer sur la première cellule, puis suivez les instructions qui s&apos;affichent. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Instructions:
1) Add button will add a new term.

2) Delete button will delete the selected term

3) Edit button will display the setup box for the selected term.

4) Up/Down buttons (toolbar) will move the selected term.</source>
        <translation>Instructions&#xa0;:
1) Le bouton Ajouter ajoute une nouvelle période.

2) Le bouton Supprimer supprime la période sélectionnée

3) Le bouton Modifier affiche la fenêtre de configuration de la période sélectionnée.

4) Les boutons Monter/Descendre (barre d&apos;outils) déplacent la période sélectionnée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new category in overview.

2) Delete button will delete the selected category

3) Edit button will display the setup box for the selected category.

4)Up/Down buttons (toolbar) will move the selected category.</source>
        <translation>Instructions&#xa0;:
1) Le bouton Ajouter ajoute une nouvelle catégorie dans la vue d&apos;ensemble.

2) Le bouton Supprimer supprime la catégorie sélectionnée

3) Le bouton Modifier affiche la fenêtre de configuration de la catégorie sélectionnée.

4) Les boutons Monter/Descendre (barre d&apos;outils) déplacent la catégorie sélectionnée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new category in overview.

2) Delete button will delete the selected category

3) Edit button will display the setup box for the selected category.

4)Up/Down(toolbar) buttons will move the selected category.</source>
        <translation>Instructions&#xa0;:
1) Le bouton Ajouter ajoute une nouvelle catégorie dans la vue d&apos;ensemble.

2) Le bouton Supprimer supprime la catégorie sélectionnée

3) Le bouton Modifier affiche la fenêtre de configuration de la catégorie sélectionnée.

4) Les boutons Monter/Descendre (barre d&apos;outils) déplacent la catégorie sélectionnée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new assignment.

2) Delete button will delete the selected assignment

3) Edit button will display the setup box for the selected assignment.

4)Up/Down buttons (toolbar) will move the selected assignment.</source>
        <translation>Instructions&#xa0;:
1) Le bouton Ajouter ajoute un nouveau devoir.

2) Le bouton Supprimer supprime le devoir sélectionné

3) Le bouton Modifier affiche la fenêtre de configuration du devoir sélectionné.

4) Les boutons Monter/Descendre (barre d&apos;outils) déplacent le devoir sélectionné.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the student ID here.</source>
        <translation>Veuillez saisir ici le numéro d&apos;élève.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter the student&apos;s first name here.</source>
        <translation>Veuillez saisir ici le prénom de l&apos;élève.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the student&apos;s last name here</source>
        <translation>Veuillez saisir ici le nom de l&apos;élève</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is the student&apos;s current average.   A * means that there is no grade entered or the weighting is at 0.</source>
        <translation>Voici la moyenne actuelle de l&apos;élève.   Un * signifie qu&apos;aucune note n&apos;a été saisie ou que le coefficient est à 0.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is the student&apos;s current average for %1.   A * means that there is no grade entered or the weighting is at 0. Please double-click the column header to edit properties.</source>
        <translation>Voici la moyenne actuelle de l&apos;élève pour %1.   Un * signifie qu&apos;aucune note n&apos;a été saisie ou que le coefficient est à 0. Double-cliquez sur l&apos;en-tête de colonne pour modifier les propriétés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter the student&apos;s grade for %1 here.  You may enter a * for an absent grade. Please double-click the column header to edit properties.</source>
        <translation>Veuillez saisir ici la note de l&apos;élève pour %1.  Saisissez * s&apos;il n&apos;y a encore aucune note. Double-cliquez sur l&apos;en-tête de colonne pour modifier les propriétés.</translation>
    </message>
</context>
<context>
    <name>GradeGridModel</name>
    <message>
        <location filename="../src/editor/gradegridmodel.cpp" line="+165"/>
        <source>%1 is above the maximum of %2 points (extra credit).</source>
        <translation>%1 dépasse le maximum de %2 points (points bonus).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excused: this mark counts nowhere.</source>
        <translation>Dispensé&#xa0;: cette note ne compte nulle part.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing: counts as 0 until a mark is typed.</source>
        <translation>Non rendu&#xa0;: compte pour 0 tant qu&apos;aucune note n&apos;est saisie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Handed in late.</source>
        <translation>Rendu en retard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comment: %1</source>
        <translation>Commentaire&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student ID</source>
        <translation>N° d&apos;élève</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1
%2%</source>
        <comment>a term&apos;s column heading: its name and weight</comment>
        <translation>%1
%2&#xa0;%</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1
%2%</source>
        <comment>a category&apos;s column heading: its name and weight</comment>
        <translation>%1
%2&#xa0;%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 (%2%)
%3
Max: %4</source>
        <comment>an assignment&apos;s column heading: name (weight), date, maximum points</comment>
        <translation>%1 (%2&#xa0;%)
%3
Max.&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Typing in %1</source>
        <translation>Saisie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Add Student</source>
        <translation>Ajouter un élève</translation>
    </message>
    <message>
        <location filename="../src/editor/gradegridaccessible.cpp" line="+22"/>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New student line: typing here adds a student</source>
        <translation>Ligne du nouvel élève&#xa0;: une saisie ici ajoute un élève</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>computed, cannot be typed into</source>
        <translation>valeur calculée, saisie impossible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>computed from the marks below it, cannot be typed into</source>
        <translation>valeur calculée à partir des notes du niveau inférieur, saisie impossible</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+23"/>
        <source>typed, not yet stored</source>
        <translation>saisie pas encore enregistrée</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The weighted average of each student&apos;s marks at the level shown</source>
        <translation>La moyenne pondérée des notes de chaque élève au niveau affiché</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New student</source>
        <translation>Nouvel élève</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Student %1</source>
        <translation>Élève %1</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <location filename="../src/graphs/graphdescription.cpp" line="+13"/>
        <source>Line graph</source>
        <translation>Graphique en courbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical bar graph</source>
        <translation>Graphique en barres verticales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal bar graph</source>
        <translation>Graphique en barres horizontales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D vertical bar graph</source>
        <translation>Graphique en barres verticales 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D horizontal bar graph</source>
        <translation>Graphique en barres horizontales 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Gantt graph</source>
        <translation>Graphique de Gantt vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal Gantt graph</source>
        <translation>Graphique de Gantt horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No graph: no students or items are chosen. Graph Setup chooses them.</source>
        <translation>Aucun graphique&#xa0;: aucun élève ni élément n&apos;est choisi. La configuration du graphique permet de les choisir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 student</source>
        <translation>1 élève</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n students</source>
        <translation>
            <numerusform>%n élève</numerusform>
            <numerusform>%n élèves</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 and %3 (%4), values from 0 to %5. Press Enter for a table of the values.</source>
        <translation>%1 de %2 et %3 (%4), valeurs de 0 à %5. Appuyez sur Entrée pour afficher le tableau des valeurs.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no mark</source>
        <translation>aucune note</translation>
    </message>
</context>
<context>
    <name>GraphLegend</name>
    <message numerus="yes">
        <location filename="../src/graphs/graphlegend.cpp" line="+94"/>
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphPainter</name>
    <message>
        <location filename="../src/graphs/graphpainter.cpp" line="+98"/>
        <source>Gaps are missing marks (*).</source>
        <translation>Les trous sont des cellules sans note (*).</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Graph &gt; Setup Graph to pick students and items</source>
        <translation>Choisissez Graphique &gt; Configurer le graphique pour choisir les élèves et les éléments</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/document/help.cpp" line="+62"/>
        <source>Quillane Help</source>
        <translation>Aide de Quillane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No program on this desktop opens web addresses, so &quot;%1&quot; could not be opened.</source>
        <translation>Aucun programme de ce bureau n&apos;ouvre les adresses web&#xa0;: «&#xa0;%1&#xa0;» n&apos;a donc pas pu être ouvert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The help page &quot;%1&quot; is missing.</source>
        <translation>La page d&apos;aide «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The Quillane manual is missing: &quot;%1&quot; does not exist.</source>
        <translation>Le manuel de Quillane est introuvable&#xa0;: «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>LevelLists</name>
    <message>
        <location filename="../src/editor/levellists.cpp" line="+40"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+72"/>
        <source>Assignments</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The terms of the year; the grid shows the one chosen. Insert adds a term.</source>
        <translation>Les périodes de l&apos;année&#xa0;; la grille affiche celle qui est choisie. La touche Inser ajoute une période.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The categories of the chosen term; the grid shows the one chosen. Insert adds a category.</source>
        <translation>Les catégories de la période choisie&#xa0;; la grille affiche celle qui est choisie. La touche Inser ajoute une catégorie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignments of the chosen category. Insert adds an assignment.</source>
        <translation>Les devoirs de la catégorie choisie. La touche Inser ajoute un devoir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add assignment</source>
        <translation>Ajouter un devoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete category</source>
        <translation>Supprimer la catégorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete assignment</source>
        <translation>Supprimer le devoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit category</source>
        <translation>Modifier la catégorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit assignment</source>
        <translation>Modifier le devoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move category up</source>
        <translation>Monter la catégorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move assignment up</source>
        <translation>Monter le devoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move category down</source>
        <translation>Descendre la catégorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move assignment down</source>
        <translation>Descendre le devoir</translation>
    </message>
</context>
<context>
    <name>MailFlow</name>
    <message>
        <location filename="../src/reports/mailflow.cpp" line="+72"/>
        <source>xdg-email ended with code %1.
%2</source>
        <translation>xdg-email s&apos;est terminé avec le code %1.
%2</translation>
    </message>
</context>
<context>
    <name>MarkCellDelegate</name>
    <message>
        <location filename="../src/editor/markcelldelegate.cpp" line="+34"/>
        <source>Mark of %1 for %2</source>
        <translation>Note de %1 pour %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2</source>
        <comment>a name or ID of a student</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>L</source>
        <comment>the flag of a mark handed in late</comment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>ModelErrors</name>
    <message>
        <location filename="../src/document/modelerrors.cpp" line="+20"/>
        <source>the file ends too early</source>
        <translation>le fichier s&apos;arrête trop tôt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a text runs past the end of the file</source>
        <translation>un texte dépasse la fin du fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a negative count</source>
        <translation>un nombre négatif d&apos;éléments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a count larger than the rest of the file</source>
        <translation>un nombre d&apos;éléments plus grand que le reste du fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file goes on after its last field</source>
        <translation>le fichier continue après son dernier champ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block is cut short</source>
        <translation>le bloc des remarques est tronqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block&apos;s version or length is wrong</source>
        <translation>la version ou la longueur du bloc des remarques est fausse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block goes on after its last record</source>
        <translation>le bloc des remarques continue après sa dernière entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the marks&apos; notes are out of order</source>
        <translation>les remarques des notes ne sont pas dans l&apos;ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a note names a mark the class does not have</source>
        <translation>une remarque désigne une note que la classe n&apos;a pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the absence reasons are out of order</source>
        <translation>les motifs d&apos;absence ne sont pas dans l&apos;ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a reason names an attendance entry the class does not have</source>
        <translation>un motif désigne une entrée d&apos;assiduité que la classe n&apos;a pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an absence reason is empty</source>
        <translation>un motif d&apos;absence est vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a mark&apos;s note is empty</source>
        <translation>la remarque d&apos;une note est vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an excused mark is entered</source>
        <translation>une note «&#xa0;Dispensé&#xa0;» contient une valeur saisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a missing mark is not an entered 0</source>
        <translation>une note «&#xa0;Non rendu&#xa0;» n&apos;est pas un 0 saisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is larger than 1 GiB, far more than any gradebook</source>
        <translation>le fichier dépasse 1 Gio, bien plus que tout carnet de notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no temporary file could be made</source>
        <translation>aucun fichier temporaire n&apos;a pu être créé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the workbook could not be started</source>
        <translation>le classeur n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sheet could not be added to the workbook</source>
        <translation>la feuille n&apos;a pas pu être ajoutée au classeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is damaged, or this is not its password</source>
        <translation>le fichier est endommagé, ou ce n&apos;est pas son mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is encrypted in a way this version of Quillane does not know</source>
        <translation>le fichier est chiffré d&apos;une manière que cette version de Quillane ne connaît pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file&apos;s key settings are out of range</source>
        <translation>les paramètres de clé du fichier sont hors limites</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>could not keep a backup: %1</source>
        <translation>impossible de garder une copie de sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the students do not match the class: %1</source>
        <translation>les élèves ne correspondent pas à la classe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the notes block is damaged: %1</source>
        <translation>le bloc des remarques est endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>student %1 has more attendance entries than the class defines</source>
        <translation>l&apos;élève %1 a plus d&apos;entrées d&apos;assiduité que la classe n&apos;en définit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>student %1 has more terms than the class defines</source>
        <translation>l&apos;élève %1 a plus de périodes que la classe n&apos;en définit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>student %1 has more categories than the class defines</source>
        <translation>l&apos;élève %1 a plus de catégories que la classe n&apos;en définit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>student %1 has more marks than the class defines</source>
        <translation>l&apos;élève %1 a plus de notes que la classe n&apos;en définit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comment or reason is longer than %1 bytes</source>
        <translation>un commentaire ou un motif dépasse %1 octets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a mark has an unknown status %1</source>
        <translation>une note a un statut inconnu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is larger than %1 MiB, far more than any class list</source>
        <translation>le fichier dépasse %1 Mio, bien plus que ce que contient une liste de la classe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>Plus de place sur le disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée-sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (at byte %2)</source>
        <translation>%1 (à l&apos;octet %2)</translation>
    </message>
</context>
<context>
    <name>NewGradebookTexts</name>
    <message>
        <location filename="../src/document/newgradebooktexts.cpp" line="+24"/>
        <source>Four Quarters</source>
        <translation>Quatre périodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three Trimesters</source>
        <translation>Trois trimestres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Semesters</source>
        <translation>Deux semestres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homework</source>
        <translation>Devoirs maison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quizzes</source>
        <translation>Interrogations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tests</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quarter %1</source>
        <translation>Période %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimester %1</source>
        <translation>Trimestre %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semester %1</source>
        <translation>Semestre %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Homework</source>
        <comment>proposed category of a new gradebook</comment>
        <translation>Devoirs maison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class Work</source>
        <comment>proposed category of a new gradebook</comment>
        <translation>Oral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tests</source>
        <comment>proposed category of a new gradebook</comment>
        <translation>Écrit</translation>
    </message>
</context>
<context>
    <name>PrintoutJob</name>
    <message>
        <location filename="../src/reports/printoutjob.cpp" line="+29"/>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>PrintoutPages</name>
    <message>
        <location filename="../src/reports/printoutpages.cpp" line="+20"/>
        <source>Quillane Student Printout</source>
        <translation>Quillane – Impression de l&apos;élève</translation>
    </message>
</context>
<context>
    <name>PrintoutTexts</name>
    <message>
        <location filename="../src/model/printouttexts.h" line="+20"/>
        <source>%1 which is taught by %2 (%3 credits).</source>
        <translation>%1, cours donné par %2 (%3 crédits).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year Overview</source>
        <translation>Bilan de l&apos;année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student ID</source>
        <translation>N° d&apos;élève</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class Avg</source>
        <translation>Moy. classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Unexcused
Absents</source>
        <translation>Total
absences non
justifiées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Excused
Absents</source>
        <translation>Total
absences
justifiées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Late
Minutes</source>
        <translation>Total
minutes de
retard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avg: %1</source>
        <translation>Moy.&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Intitulé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excused</source>
        <translation>Dispensé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing (counts as 0)</source>
        <translation>Non rendu (compte pour 0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Handed in late</source>
        <translation>Rendu en retard</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/graphs/graphoutput.cpp" line="+18"/>
        <source>Unable to write &quot;%1&quot;. Check that the folder exists and that you may write there.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;». Vérifiez que le dossier existe et que vous avez le droit d&apos;y écrire.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/graphs/graphfile.cpp" line="+101"/>
        <source>The graph of %n students needs a picture of %1 × %2 pixels, more than the %3 pixels a side that a picture may have. Choose fewer students, or save the graph as PDF, which continues it on further pages.</source>
        <translation>
            <numerusform>Le graphique de %n élève demande une image de %1 × %2 pixels, plus que les %3 pixels de côté qu&apos;une image peut avoir. Choisissez moins d&apos;élèves, ou enregistrez le graphique en PDF, qui le poursuit sur d&apos;autres pages.</numerusform>
            <numerusform>Le graphique de %n élèves demande une image de %1 × %2 pixels, plus que les %3 pixels de côté qu&apos;une image peut avoir. Choisissez moins d&apos;élèves, ou enregistrez le graphique en PDF, qui le poursuit sur d&apos;autres pages.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+78"/>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>The graph could not be drawn.</source>
        <translation>Le graphique n&apos;a pas pu être dessiné.</translation>
    </message>
    <message>
        <location filename="../src/graphs/graphoutput.cpp" line="+46"/>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être lancée&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save Graph As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG Image (*.png);;SVG Drawing (*.svg);;PDF Document (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../src/reports/mailflow.cpp" line="+71"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/widgets/selectionlist.cpp" line="+17"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear All</source>
        <translation>Tout désélectionner</translation>
    </message>
</context>
<context>
    <name>QuillaneSettings</name>
    <message>
        <location filename="../src/document/quillanesettings.cpp" line="+281"/>
        <source>The Quillane developers</source>
        <translation>Les développeurs de Quillane</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../src/reports/reporttexts.h" line="+14"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send E-Mail Report</source>
        <translation>Envoyer le relevé de notes par courriel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No category is chosen: the reports would show only the average, with an empty table. Send them anyway?</source>
        <translation>Aucune catégorie n&apos;est choisie&#xa0;: les relevés de notes ne montreraient que la moyenne, avec un tableau vide. Les envoyer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select terms.</source>
        <translation>Veuillez sélectionner des périodes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select groups.</source>
        <translation>Veuillez sélectionner des catégories.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select assignments.</source>
        <translation>Veuillez sélectionner des devoirs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This gradebook is encrypted with its password, but what you export, print or send from it is not: anyone who gets the output can read it.</source>
        <translation>Ce carnet de notes est chiffré avec son mot de passe, mais ce que vous en exportez, imprimez ou envoyez ne l&apos;est pas&#xa0;: toute personne qui le reçoit peut le lire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Note: The gradebook prints the year overview, current term or current category. Please select the year overview, term, or category before starting print.</source>
        <translation>Remarque&#xa0;: le carnet de notes imprime le bilan de l&apos;année, la période en cours ou la catégorie en cours. Veuillez sélectionner le bilan de l&apos;année, une période ou une catégorie avant de lancer l&apos;impression.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Note: At the year overview a report shows every term; at a term, the categories chosen with their assignments. Please select the year overview or a term before sending the reports.</source>
        <translation>Remarque&#xa0;: au bilan de l&apos;année, un relevé de notes montre chaque période&#xa0;; dans une période, les catégories choisies avec leurs devoirs. Veuillez sélectionner le bilan de l&apos;année ou une période avant d&apos;envoyer les relevés de notes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You may not print more than 35 students at one time.  Please try again.</source>
        <translation>Vous ne pouvez pas imprimer plus de 35 élèves à la fois.  Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have selected too many groups per student.  Not all of the groups and their assignments will print.</source>
        <translation>Vous avez sélectionné trop de catégories par élève.  Les catégories et leurs devoirs ne seront pas tous imprimés.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être lancée&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to write the printout to &quot;%1&quot;. Check that the folder exists and that you may write there.</source>
        <translation>Impossible d&apos;écrire l&apos;impression dans «&#xa0;%1&#xa0;». Vérifiez que le dossier existe et que vous avez le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This command will export the current term only.</source>
        <translation>Cette commande exporte uniquement la période en cours.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note: &quot;Open in spreadsheet program&quot; shows the term in the desktop&apos;s program for CSV files. The workbook and the CSV file are saved where you choose. Files are written in UTF-8.</source>
        <translation>Remarque&#xa0;: «&#xa0;Ouvrir dans le tableur&#xa0;» affiche la période dans le programme du bureau associé aux fichiers CSV. Le classeur et le fichier CSV sont enregistrés à l&apos;endroit choisi. Les fichiers sont écrits en UTF-8.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to open the spreadsheet program! Export will terminate.</source>
        <translation>Impossible d&apos;ouvrir le tableur&#xa0;! L&apos;exportation va s&apos;arrêter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to write &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The workbook was saved as &quot;%1&quot;.
Would you like to open it now?</source>
        <translation>Le classeur a été enregistré sous «&#xa0;%1&#xa0;».
Voulez-vous l&apos;ouvrir maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse électronique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter the name of the mail server that sends your mail (your school or mail provider gives it, for example smtp.example.org).</source>
        <translation>Veuillez saisir le nom du serveur qui envoie votre courrier (votre établissement ou votre fournisseur de messagerie vous l&apos;indique, par exemple smtp.example.org).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mail without encryption may only go to a server on this computer (localhost). Please choose STARTTLS or TLS.</source>
        <translation>Le courrier sans chiffrement ne peut aller qu&apos;à un serveur situé sur cet ordinateur (localhost). Veuillez choisir STARTTLS ou TLS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password of %1 on %2:</source>
        <translation>Mot de passe de %1 sur %2&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending reports...</source>
        <translation>Envoi des relevés de notes...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending the report of %1 (%2 of %3)...</source>
        <translation>Envoi du relevé de notes de %1 (%2 sur %3)...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not sent to &quot;%1&quot;, which is not an e-mail address</source>
        <translation>non envoyé à «&#xa0;%1&#xa0;», qui n&apos;est pas une adresse électronique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sending was cancelled</source>
        <translation>L&apos;envoi a été annulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mail server refused the login</source>
        <translation>Le serveur de messagerie a refusé l&apos;identification</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The mail server did not answer for 1 second</source>
        <translation>Le serveur de messagerie n&apos;a pas répondu pendant 1 seconde</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The mail server did not answer for %n seconds</source>
        <translation>
            <numerusform>Le serveur de messagerie n&apos;a pas répondu pendant %n seconde</numerusform>
            <numerusform>Le serveur de messagerie n&apos;a pas répondu pendant %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The mail server closed the connection</source>
        <translation>Le serveur de messagerie a fermé la connexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mail server could not be reached</source>
        <translation>Le serveur de messagerie est injoignable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the mail server failed</source>
        <translation>La connexion sécurisée au serveur de messagerie a échoué</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mail server refused the message</source>
        <translation>Le serveur de messagerie a refusé le message</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The message could not be sent</source>
        <translation>Le message n&apos;a pas pu être envoyé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The mail server refused the address &quot;%1&quot;</source>
        <translation>Le serveur de messagerie a refusé l&apos;adresse «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1.
    Details: %2</source>
        <translation>%1.
    Détails&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>may have been delivered: the whole report had reached the mail server when this happened: %1. Please check with the recipient before sending it again</source>
        <translation>a peut-être été remis&#xa0;: le relevé de notes complet avait atteint le serveur de messagerie quand ceci s&apos;est produit&#xa0;: %1. Vérifiez auprès du destinataire avant de le renvoyer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no parent e-mail address</source>
        <translation>aucune adresse électronique des parents</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cancelled before it was sent</source>
        <translation>annulé avant l&apos;envoi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the mail server refused the login</source>
        <translation>le serveur de messagerie a refusé l&apos;identification</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 report was sent.</source>
        <translation>1 relevé de notes a été envoyé.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n reports were sent.</source>
        <translation>
            <numerusform>%n relevé de notes a été envoyé.</numerusform>
            <numerusform>%n relevés de notes ont été envoyés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Not sent:
</source>
        <translation>

Non envoyés&#xa0;:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quillane could not find xdg-email, which hands messages to the desktop&apos;s mail program. Please install the xdg-utils package.</source>
        <translation>Quillane n&apos;a pas trouvé xdg-email, qui transmet les messages au logiciel de messagerie du bureau. Veuillez installer le paquet xdg-utils.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s mail program could not be opened.</source>
        <translation>Le logiciel de messagerie du bureau n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No mail program is set up on this desktop. Please choose one in the desktop&apos;s settings (Default Applications, E-mail) and try again.</source>
        <translation>Aucun logiciel de messagerie n&apos;est configuré sur ce bureau. Veuillez en choisir un dans les paramètres du bureau (Applications par défaut, Courriel) et réessayer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your mail program has opened a new message with the gradebook &quot;%1&quot; attached. Add the recipients and send it from there.</source>
        <translation>Votre logiciel de messagerie a ouvert un nouveau message avec le carnet de notes «&#xa0;%1&#xa0;» en pièce jointe. Ajoutez les destinataires et envoyez-le depuis ce logiciel.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your mail program has opened your feedback as a new message. Please send it from there.</source>
        <translation>Votre logiciel de messagerie a ouvert votre avis dans un nouveau message. Veuillez l&apos;envoyer depuis ce logiciel.</translation>
    </message>
</context>
<context>
    <name>RosterTexts</name>
    <message numerus="yes">
        <location filename="../src/roster/rostertexts.h" line="+28"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lines %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There was an error using the import file. Please make sure no other applications are using it and try again.</source>
        <translation>Une erreur s&apos;est produite avec le fichier d&apos;importation. Vérifiez qu&apos;aucune autre application ne l&apos;utilise et réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This file cannot be imported: %1.</source>
        <translation>Ce fichier ne peut pas être importé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A quotation mark is never closed on %1: that line was read up to its end, and the lines after it as lines of their own. Please check those students before you add them.</source>
        <translation>Un guillemet n&apos;est jamais fermé (%1)&#xa0;: cette ligne a été lue jusqu&apos;à la fin, et les lignes suivantes comme des lignes distinctes. Veuillez vérifier ces élèves avant de les ajouter.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Entries longer than %2 characters were shortened to %2 (%1).</source>
        <translation>Les entrées de plus de %2 caractères ont été raccourcies à %2 (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One student of the file is in the class already (%1). Skip this student?

Yes skips the student; No adds the student again.</source>
        <translation>Un élève du fichier est déjà dans la classe (%1). Ignorer cet élève&#xa0;?

Oui ignore l&apos;élève&#xa0;; Non l&apos;ajoute une deuxième fois.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n students of the file are in the class already (%1). Skip them?

Yes skips them; No adds them again.</source>
        <translation>
            <numerusform>%n élève du fichier est déjà dans la classe (%1). L&apos;ignorer&#xa0;?

Oui l&apos;ignore&#xa0;; Non l&apos;ajoute une deuxième fois.</numerusform>
            <numerusform>%n élèves du fichier sont déjà dans la classe (%1). Les ignorer&#xa0;?

Oui les ignore&#xa0;; Non les ajoute une deuxième fois.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Students already in the class were not added again: %1.</source>
        <translation>Les élèves déjà présents dans la classe n&apos;ont pas été ajoutés à nouveau&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file has no student lines below its heading.</source>
        <translation>Le fichier n&apos;a aucune ligne d&apos;élève sous son en-tête.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no student lines.</source>
        <translation>Le fichier n&apos;a aucune ligne d&apos;élève.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every line is one field: is the list separated by something other than a semicolon?</source>
        <translation>Chaque ligne n&apos;est qu&apos;un seul champ&#xa0;: la liste est-elle séparée par autre chose qu&apos;un point-virgule&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every line is one field: is the list separated by something other than a tab?</source>
        <translation>Chaque ligne n&apos;est qu&apos;un seul champ&#xa0;: la liste est-elle séparée par autre chose qu&apos;une tabulation&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every line is one field: is the list separated by something other than a comma?</source>
        <translation>Chaque ligne n&apos;est qu&apos;un seul champ&#xa0;: la liste est-elle séparée par autre chose qu&apos;une virgule&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No column is chosen for the first name and the last name.</source>
        <translation>Aucune colonne n&apos;est choisie pour le prénom et le nom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No column is chosen for the first name.</source>
        <translation>Aucune colonne n&apos;est choisie pour le prénom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No column is chosen for the last name.</source>
        <translation>Aucune colonne n&apos;est choisie pour le nom.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>semicolons</source>
        <translation>des points-virgules</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tabs</source>
        <translation>des tabulations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>commas</source>
        <translation>des virgules</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No line has both a first name in column %1 and a last name in column %2: the lines, separated by %3, have only one column.</source>
        <translation>Aucune ligne n&apos;a à la fois un prénom dans la colonne %1 et un nom dans la colonne %2&#xa0;: les lignes, séparées par %3, n&apos;ont qu&apos;une seule colonne.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>No line has both a first name in column %1 and a last name in column %2: the lines, separated by %3, have at most %n columns.</source>
        <translation>
            <numerusform>Aucune ligne n&apos;a à la fois un prénom dans la colonne %1 et un nom dans la colonne %2&#xa0;: les lignes, séparées par %3, ont au plus %n colonne.</numerusform>
            <numerusform>Aucune ligne n&apos;a à la fois un prénom dans la colonne %1 et un nom dans la colonne %2&#xa0;: les lignes, séparées par %3, ont au plus %n colonnes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No line has both a first name in column %1 and a last name in column %2.</source>
        <translation>Aucune ligne n&apos;a à la fois un prénom dans la colonne %1 et un nom dans la colonne %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please click Import before clicking Next.</source>
        <translation>Veuillez cliquer sur Importer avant de cliquer sur Suivant.</translation>
    </message>
</context>
<context>
    <name>TermWords</name>
    <message>
        <location filename="../src/editor/termwords.cpp" line="+21"/>
        <source>Term</source>
        <translation>Période</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semester</source>
        <translation>Semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimester</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quarter</source>
        <translation>Période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terms</source>
        <translation>Périodes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semesters</source>
        <translation>Semestres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimesters</source>
        <translation>Trimestres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quarters</source>
        <translation>Périodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Term</source>
        <translation>Ajouter une période</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Semester</source>
        <translation>Ajouter un semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Trimester</source>
        <translation>Ajouter un trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Quarter</source>
        <translation>Ajouter une période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Term</source>
        <translation>Supprimer la période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Semester</source>
        <translation>Supprimer le semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Trimester</source>
        <translation>Supprimer le trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Quarter</source>
        <translation>Supprimer la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Term</source>
        <translation>Modifier la période</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Semester</source>
        <translation>Modifier le semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Trimester</source>
        <translation>Modifier le trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Quarter</source>
        <translation>Modifier la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Term Up</source>
        <translation>Monter la période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Semester Up</source>
        <translation>Monter le semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Trimester Up</source>
        <translation>Monter le trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Quarter Up</source>
        <translation>Monter la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Term Down</source>
        <translation>Descendre la période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Semester Down</source>
        <translation>Descendre le semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Trimester Down</source>
        <translation>Descendre le trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Quarter Down</source>
        <translation>Descendre la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add term</source>
        <translation>Ajouter une période</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add semester</source>
        <translation>Ajouter un semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add trimester</source>
        <translation>Ajouter un trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add quarter</source>
        <translation>Ajouter une période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete term</source>
        <translation>Supprimer la période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete semester</source>
        <translation>Supprimer le semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete trimester</source>
        <translation>Supprimer le trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete quarter</source>
        <translation>Supprimer la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit term</source>
        <translation>Modifier la période</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit semester</source>
        <translation>Modifier le semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit trimester</source>
        <translation>Modifier le trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit quarter</source>
        <translation>Modifier la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move term up</source>
        <translation>Monter la période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move semester up</source>
        <translation>Monter le semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move trimester up</source>
        <translation>Monter le trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move quarter up</source>
        <translation>Monter la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move term down</source>
        <translation>Descendre la période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move semester down</source>
        <translation>Descendre le semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move trimester down</source>
        <translation>Descendre le trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move quarter down</source>
        <translation>Descendre la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Term</source>
        <translation>Nouvelle période</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Semester</source>
        <translation>Nouveau semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Trimester</source>
        <translation>Nouveau trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Quarter</source>
        <translation>Nouvelle période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Term Setup</source>
        <translation>Configuration de la période</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semester Setup</source>
        <translation>Configuration du semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimester Setup</source>
        <translation>Configuration du trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarter Setup</source>
        <translation>Configuration de la période</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select a term before adding a category.</source>
        <translation>Veuillez sélectionner une période avant d&apos;ajouter une catégorie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a semester before adding a category.</source>
        <translation>Veuillez sélectionner un semestre avant d&apos;ajouter une catégorie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a trimester before adding a category.</source>
        <translation>Veuillez sélectionner un trimestre avant d&apos;ajouter une catégorie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a quarter before adding a category.</source>
        <translation>Veuillez sélectionner une période avant d&apos;ajouter une catégorie.</translation>
    </message>
</context>
</TS>
