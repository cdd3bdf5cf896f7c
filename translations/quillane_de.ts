<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AttendanceModel</name>
    <message>
        <location filename="../src/roster/attendancemodel.cpp" line="+77"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>no reason</source>
        <translation>kein Grund</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total unexcused absences</source>
        <translation>Summe der unentschuldigten Fehltage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total excused absences</source>
        <translation>Summe der entschuldigten Fehltage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total late minutes</source>
        <translation>Summe der Verspätungen (Minuten)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TU</source>
        <translation>ΣU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TE</source>
        <translation>ΣE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TL</source>
        <translation>ΣV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unexcused Absent</source>
        <translation>Unentschuldigt gefehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excused Absent</source>
        <translation>Entschuldigt gefehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Late Minutes</source>
        <translation>Verspätung (Min.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Attendance</source>
        <translation>Anwesenheit</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/shell/caboutdlg.cpp" line="+20"/>
        <source>About Quillane</source>
        <translation>Über Quillane</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillane</source>
        <translation>Quillane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quillane Version %1</source>
        <translation>Quillane, Version %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Credits</source>
        <translation>&amp;Mitwirkende</translation>
    </message>
</context>
<context>
    <name>CAssignmentPropertiesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="+242"/>
        <source>Assignment Properties</source>
        <translation>Eigenschaften der Leistung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Name</source>
        <translation>&amp;Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max. &amp;Points</source>
        <translation>Max. &amp;Punkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cap Grade</source>
        <translation>&amp;Obergrenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;in Grade</source>
        <translation>&amp;Untergrenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Weight</source>
        <translation>&amp;Gewichtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cap Grade will ensure no grade will go over x points (not percent, points).
Min Grade will ensure that no grade will be under x points.</source>
        <translation>Die Obergrenze sorgt dafür, dass keine Note über x Punkten liegt (Punkte, nicht Prozent).
Die Untergrenze sorgt dafür, dass keine Note unter x Punkten liegt.</translation>
    </message>
</context>
<context>
    <name>CAttendanceDlg</name>
    <message>
        <location filename="../src/roster/cattendancedlg.cpp" line="+43"/>
        <source>%1 of %2 on %3</source>
        <comment>a column, a student, a date</comment>
        <translation>%1 von %2 am %3</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Attendance</source>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Note: Place a A when a student has been absent and a P when they are present.</source>
        <translation>Hinweis: Tragen Sie A (abwesend) ein, wenn ein Schüler gefehlt hat, und P (präsent), wenn er anwesend war.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&quot;%1&quot; is no number of minutes. Please type a whole number from 0 to 32767.</source>
        <translation>„%1“ ist keine Minutenzahl. Bitte geben Sie eine ganze Zahl von 0 bis 32767 ein.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Attendance date</source>
        <translation>Datum der Anwesenheit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Attendance of the chosen date</source>
        <translation>Anwesenheit am gewählten Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type A for absent or P for present in a student&apos;s row</source>
        <translation>Geben Sie in der Zeile eines Schülers A für abwesend oder P für präsent ein</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Attendance taken</source>
        <translation>Anwesenheit erfasst</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, attendance taken</source>
        <translation>%1, Anwesenheit erfasst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, no attendance taken yet</source>
        <translation>%1, noch keine Anwesenheit erfasst</translation>
    </message>
</context>
<context>
    <name>CChartView</name>
    <message>
        <location filename="../src/graphs/cchartview.cpp" line="+47"/>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <location filename="../src/shell/cchildframe.cpp" line="+27"/>
        <source>Gradebook</source>
        <translation>Notenbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>CClassPropertiesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-57"/>
        <source>Class Properties</source>
        <translation>Eigenschaften der Klasse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Class &amp;Name</source>
        <translation>&amp;Klassenname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course &amp;ID</source>
        <translation>Kurs-&amp;Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Teacher</source>
        <translation>&amp;Lehrkraft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;redits</source>
        <translation>Leistungs&amp;punkte</translation>
    </message>
</context>
<context>
    <name>CCreditsDlg</name>
    <message>
        <location filename="../src/shell/ccreditsdlg.cpp" line="+36"/>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written by %1</source>
        <translation>Geschrieben von %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All Glory be to God <byte value="xc"/></source>
        <translation>Gott allein die Ehre <byte value="xc"/></translation>
    </message>
</context>
<context>
    <name>CEmailSettingsDlg</name>
    <message>
        <location filename="../src/reports/cemailsettingsdlg.cpp" line="+24"/>
        <source>  Email address set in student properties</source>
        <translation>  E-Mail-Adresse aus den Schülereigenschaften</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>E-Mail Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Send to:</source>
        <translation>Senden an:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>Send a carbon copy</source>
        <translation>Kopie (CC) senden</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+7"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Send to this address</source>
        <translation>An diese Adresse senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address to send to</source>
        <translation>Empfängeradresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carbon copy address</source>
        <translation>Adresse für die Kopie (CC)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mail server</source>
        <translation>Mailserver</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>STARTTLS</source>
        <translation>Verschlüsselt (STARTTLS)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TLS</source>
        <translation>Verschlüsselt (SSL/TLS)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Server:</source>
        <translation>&amp;Servername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;ort:</source>
        <translation>&amp;Portnummer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Se&amp;curity:</source>
        <translation>S&amp;icherheit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From:</source>
        <translation>&amp;Absender:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty: no login</source>
        <translation>leer: ohne Anmeldung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your address, as parents see it</source>
        <translation>Ihre Adresse, wie die Eltern sie sehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is asked for when mail is sent and kept
in the desktop&apos;s keyring, never in a file.</source>
        <translation>Das Kennwort wird beim Senden abgefragt und im Schlüsselbund
des Desktops gespeichert, nie in einer Datei.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Notes:
E-mailed reports show as tables in mail programs that display HTML
mail, web mail for one; others show the plain text sent with them.
</source>
        <translation>Hinweise:
Per E-Mail gesendete Berichte erscheinen als Tabellen in Mailprogrammen, die HTML-Mails
anzeigen, etwa Webmail; andere zeigen den mitgesendeten reinen Text.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: By using a new &quot;send to&quot; address, you can send your reports
straight to your school.</source>
        <translation>Hinweis: Mit einer eigenen „Senden an“-Adresse können Sie Ihre Berichte
direkt an Ihre Schule senden.</translation>
    </message>
</context>
<context>
    <name>CExportDlg</name>
    <message>
        <location filename="../src/reports/cexportdlg.cpp" line="+31"/>
        <location line="+15"/>
        <location line="+88"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Export Format</source>
        <translation>Exportformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in spreadsheet program</source>
        <translation>In Tabellenkalkulation öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel workbook (.xlsx)</source>
        <translation>Excel-Arbeitsmappe (.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV (Comma Delimited)</source>
        <translation>CSV (kommagetrennt)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Excel Workbook (*.xlsx);;All Files (*)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Comma Delimited (*.csv);;All Files (*)</source>
        <translation>Kommagetrennt (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CFeedbackDlg</name>
    <message>
        <location filename="../src/reports/cfeedbackdlg.cpp" line="+15"/>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please send us your problem reports, ideas and advice. We read every message.</source>
        <translation>Bitte senden Sie uns Ihre Fehlerberichte, Ideen und Ratschläge. Wir lesen jede Nachricht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your message goes to %1 through your mail program.</source>
        <translation>Ihre Nachricht geht über Ihr Mailprogramm an %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your message</source>
        <translation>Ihre Nachricht</translation>
    </message>
</context>
<context>
    <name>CFileWizard</name>
    <message>
        <location filename="../src/documentflows/cfilewizard.cpp" line="+51"/>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This wizard will guide you through the steps to easily create a new gradebook.</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt zu einem neuen Notenbuch.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please sit back and answer all the questions required.</source>
        <translation>Beantworten Sie dazu bitte die folgenden Fragen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Course Information</source>
        <translation>Angaben zum Kurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter your name:</source>
        <translation>Bitte geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the course name:</source>
        <translation>Bitte geben Sie den Namen des Kurses ein:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the credit value:</source>
        <translation>Bitte geben Sie die Leistungspunkte ein:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Specifics</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Term</source>
        <comment>proposed term word of a new gradebook</comment>
        <translation>Halbjahr</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Amount of terms in this course:</source>
        <translation>Anzahl der Zeiträume in diesem Kurs:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What do you wish to call the terms:</source>
        <translation>Wie sollen die Zeiträume heißen:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please enter a number of terms from 0 to 1000.</source>
        <translation>Bitte geben Sie eine Anzahl von Zeiträumen von 0 bis 1000 ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Categories</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Every term gets these categories. A category&apos;s weight says how much it counts in the term&apos;s average.</source>
        <translation>Jeder Zeitraum bekommt diese Bereiche. Die Gewichtung eines Bereichs sagt, wie viel er im Durchschnitt des Zeitraums zählt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Category</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight (%)</source>
        <translation>Gewichtung (%)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Add Category</source>
        <translation>Bereich &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove Category</source>
        <translation>Bereich &amp;entfernen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Please enter a name for the category in row %1.</source>
        <translation>Bitte geben Sie dem Bereich in Zeile %1 einen Namen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The weight of &quot;%1&quot; must be a whole number.</source>
        <translation>Die Gewichtung von „%1“ muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Finish</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have all the information needed to create your new gradebook!</source>
        <translation>Damit sind alle Angaben beisammen, um Ihr neues Notenbuch anzulegen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please use the manual (Help &gt; Help Topics, or F1) to learn this program; the panel beside the grid says what each part is for.  Please enjoy this program.</source>
        <translation>Das Handbuch (Hilfe &gt; Hilfethemen oder F1) führt in das Programm ein; die Leiste neben der Notentabelle erklärt, wozu jeder Teil dient.  Viel Freude mit Quillane!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New Gradebook</source>
        <translation>Neues Notenbuch</translation>
    </message>
</context>
<context>
    <name>CGradingScaleDlg</name>
    <message>
        <location filename="../src/editor/cgradingscaledlg.cpp" line="+34"/>
        <source>A scale of grades has 2 to 30 grades.</source>
        <translation>Eine Skala benannter Noten hat 2 bis 30 Noten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the grade has no name.</source>
        <translation>Zeile %1: Die Note hat keinen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the name is longer than %2 characters.</source>
        <translation>Zeile %1: Der Name ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1: another grade has the same name.</source>
        <translation>Zeile %1: Eine andere Note hat denselben Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the lower bound must be between 0 and 100.</source>
        <translation>Zeile %1: Die Untergrenze muss zwischen 0 und 100 liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the lower bounds must rise or fall from row to row, none twice.</source>
        <translation>Zeile %1: Die Untergrenzen müssen von Zeile zu Zeile steigen oder fallen, keine doppelt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The best and the worst points must differ.</source>
        <translation>Beste und schlechteste Punktzahl müssen sich unterscheiden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Grading Scale</source>
        <translation>Notenskala</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a preset...</source>
        <translation>Voreinstellung wählen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letters F to A+</source>
        <translation>Buchstaben F bis A+</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Named grades</source>
        <translation>Benannte Noten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The letters F to A+, with the thresholds of the settings.</source>
        <translation>Die Buchstaben F bis A+ mit den Schwellen der Einstellungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Letter Thresholds...</source>
        <translation>&amp;Buchstabenschwellen...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From (%)</source>
        <translation>Ab (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grades and their lower bounds</source>
        <translation>Noten und ihre Untergrenzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Grade</source>
        <translation>Note &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove Grade</source>
        <translation>Note &amp;entfernen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Show the &amp;best points after a slash (14.5/20)</source>
        <translation>Beste &amp;Punktzahl nach einem Schrägstrich zeigen (14,5/20)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points at &amp;100 %:</source>
        <translation>Punkte bei &amp;100 %:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points at &amp;0 %:</source>
        <translation>Punkte bei &amp;0 %:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decimals:</source>
        <translation>&amp;Nachkommastellen:</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Preset:</source>
        <translation>&amp;Voreinstellung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Save Grading Scale</source>
        <translation>Notenskala speichern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name of the scale:</source>
        <translation>&amp;Name der Skala:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1 %: %2</source>
        <translation>%1 %: %2</translation>
    </message>
</context>
<context>
    <name>CGraphSetupDlg</name>
    <message>
        <location filename="../src/graphs/cgraphsetupdlg.cpp" line="+18"/>
        <source>Graph Setup</source>
        <translation>Diagramm einrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select students</source>
        <translation>Bitte wählen Sie Schüler aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: The gradebook graphs the year overview, current term or current category. Please select the year overview, term, or category before starting graphing.</source>
        <translation>Hinweis: Das Notenbuch stellt die Jahresübersicht, den aktuellen Zeitraum oder den aktuellen Bereich als Diagramm dar. Bitte wählen Sie die Jahresübersicht, einen Zeitraum oder einen Bereich aus, bevor Sie das Diagramm erstellen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please select terms.</source>
        <translation>Bitte wählen Sie Zeiträume aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select groups.</source>
        <translation>Bitte wählen Sie Bereiche aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select assignments.</source>
        <translation>Bitte wählen Sie Leistungen aus.</translation>
    </message>
</context>
<context>
    <name>CGraphValuesDlg</name>
    <message>
        <location filename="../src/graphs/cgraphvaluesdlg.cpp" line="+15"/>
        <source>Values of the Graph</source>
        <translation>Werte des Diagramms</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Values of the graph</source>
        <translation>Werte des Diagramms</translation>
    </message>
</context>
<context>
    <name>CGroupSetupDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-44"/>
        <source>Category Setup</source>
        <translation>Bereich einrichten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Name</source>
        <translation>&amp;Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Weight</source>
        <translation>&amp;Gewichtung</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <location filename="../src/shell/chyperlink.cpp" line="+62"/>
        <source>Link to %1; Enter opens it</source>
        <translation>Link zu %1; die Eingabetaste öffnet ihn</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Unable to open hyperlink:

</source>
        <translation>Der Link konnte nicht geöffnet werden:

</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No program on this desktop opens %1.</source>
        <translation>Kein Programm auf diesem Desktop öffnet %1.</translation>
    </message>
</context>
<context>
    <name>CImportColumnsDlg</name>
    <message>
        <location filename="../src/roster/cimportcolumnsdlg.cpp" line="+29"/>
        <source>No file chosen yet.</source>
        <translation>Noch keine Datei gewählt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Student Import (CSV format)</source>
        <translation>Schülerimport (CSV-Format)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Column</source>
        <translation>CSV-Spalte</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Student ID</source>
        <translation>Schüler-Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Name(s)</source>
        <translation>Name(n) der Eltern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent E-Mail</source>
        <translation>E-Mail der Eltern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (Home)</source>
        <translation>Telefon der Eltern (privat)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (Work)</source>
        <translation>Telefon der Eltern (dienstlich)</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>First lines of the file</source>
        <translation>Erste Zeilen der Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each column is captioned with the student fields it goes to.</source>
        <translation>Jede Spalte ist mit den Schülerfeldern überschrieben, in die sie übernommen wird.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>First &amp;row of CSV commented.</source>
        <translation>Erste &amp;Zeile der CSV-Datei ist eine Überschrift.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Student &amp;ID</source>
        <translation>&amp;Schüler-Nr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Parent Name(s)</source>
        <translation>Name(n) der &amp;Eltern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent &amp;E-Mail</source>
        <translation>E-&amp;Mail der Eltern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent Phone (&amp;Home)</source>
        <translation>Telefon der Eltern (&amp;privat)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (&amp;Work)</source>
        <translation>Telefon der Eltern (&amp;dienstlich)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Student &amp;First Name *</source>
        <translation>&amp;Vorname des Schülers *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Student &amp;Last Name *</source>
        <translation>&amp;Nachname des Schülers *</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ope&amp;n File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Separator</source>
        <translation>&amp;Trennzeichen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Note:  The required fields are marked with a *</source>
        <translation>Hinweis:  Pflichtfelder sind mit * gekennzeichnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place 0 in any fields that you don&apos;t have or need.</source>
        <translation>Tragen Sie 0 in alle Felder ein, die Sie nicht haben oder nicht brauchen.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comma Delimited (*.csv);;All Files (*)</source>
        <translation>Kommagetrennt (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Column %1
(not imported)</source>
        <translation>Spalte %1
(nicht importiert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column %1
%2</source>
        <translation>Spalte %1
%2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The heading: not imported</source>
        <translation>Die Überschrift: nicht importiert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
</context>
<context>
    <name>CInternetDlg</name>
    <message>
        <location filename="../src/shell/cinternetdlg.cpp" line="+14"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Internet</source>
        <translation>Quillane im Internet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit the Quillane homepage</source>
        <translation>Die Quillane-Homepage besuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look for an update!</source>
        <translation>Nach einem Update suchen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send me some feedback!</source>
        <translation>Senden Sie mir eine Rückmeldung!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thank You for using Quillane</source>
        <translation>Danke, dass Sie Quillane verwenden</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/shell/cmainframe.cpp" line="+79"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gradebooks (*.ql2 *.qlb *.QL2 *.QLB);;All Files (*)</source>
        <translation>Notenbücher (*.ql2 *.qlb *.QL2 *.QLB);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../src/shell/commandtable.cpp" line="+63"/>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Rückgängig: Eingabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C&amp;hange Password</source>
        <translation>&amp;Kennwort ändern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import into the current term.</source>
        <translation>In den aktuellen Zeitraum importieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the current term.</source>
        <translation>Den aktuellen Zeitraum exportieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print &amp;Directly</source>
        <translation>Direkt d&amp;rucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker einric&amp;hten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sen&amp;d Current Gradebook...</source>
        <translation>Aktuelles Notenbuch &amp;versenden...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send the active document through electronic mail</source>
        <translation>Das aktive Dokument per E-Mail senden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send E-&amp;Mail Reports...</source>
        <translation>Notenberichte per E-&amp;Mail senden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send student reports through electronic mail</source>
        <translation>Notenberichte der Schüler per E-Mail senden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Append</source>
        <translation>&amp;Anfügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;lear Fields</source>
        <translation>&amp;Felder leeren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;opy Student Information</source>
        <translation>Schülerdaten k&amp;opieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Move Up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy Cate&amp;gories to Other Terms</source>
        <translation>Bereiche in andere &amp;Zeiträume kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give every other term the categories of the term shown.</source>
        <translation>Gibt jedem anderen Zeitraum die Bereiche des gezeigten Zeitraums.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update &amp;Now</source>
        <translation>&amp;Jetzt aktualisieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Class Information...</source>
        <translation>&amp;Klasseninformationen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;roperties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;No Sort</source>
        <translation>&amp;Keine Sortierung</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <source>&amp;Descending</source>
        <translation>A&amp;bsteigend</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>&amp;Percent</source>
        <translation>&amp;Prozent</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit ABCDF Scale...</source>
        <translation>ABCDF-Skala &amp;bearbeiten...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Grading Scale...</source>
        <translation>&amp;Notenskala...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Student Properties...</source>
        <translation>&amp;Schülereigenschaften...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Attendance...</source>
        <translation>&amp;Anwesenheit...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drop Student &amp;Lowest</source>
        <translation>&amp;Niedrigste Note streichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drop Student &amp;Highest</source>
        <translation>&amp;Höchste Note streichen</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>G&amp;raph Mode</source>
        <translation>&amp;Diagrammmodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toggles between graph and gradebook.</source>
        <translation>Wechselt zwischen Diagramm und Notenbuch.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;etup Graph...</source>
        <translation>Diagramm &amp;einrichten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup Graph.</source>
        <translation>Diagramm einrichten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lege&amp;nd</source>
        <translation>Lege&amp;nde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save Graph As...</source>
        <translation>Diagramm speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Graph</source>
        <translation>&amp;Liniendiagramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Vertical Bar Graph</source>
        <translation>&amp;Säulendiagramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Horizontal Bar Graph</source>
        <translation>&amp;Balkendiagramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;3D Vertical Bar Graph</source>
        <translation>&amp;3D-Säulendiagramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3&amp;D Horizontal Bar Graph</source>
        <translation>3D-B&amp;alkendiagramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical &amp;Gantt Graph</source>
        <translation>Senkrechtes &amp;Gantt-Diagramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Horizontal G&amp;antt Graph</source>
        <translation>&amp;Waagerechtes Gantt-Diagramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Calculator...</source>
        <translation>&amp;Rechner...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Look for &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the renovane.</source>
        <translation>Renovane starten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>View &amp;Addresses...</source>
        <translation>&amp;Adressen anzeigen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send &amp;Feedback...</source>
        <translation>&amp;Rückmeldung senden...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help Topics...</source>
        <translation>&amp;Hilfethemen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Context Help</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Pane</source>
        <translation>Nächster Fensterteil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous Pane</source>
        <translation>Vorheriger Fensterteil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Quillane...</source>
        <translation>Ü&amp;ber Quillane...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ti&amp;p of the Day...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays a Tip of the Day.</source>
        <translation>Zeigt einen Tipp des Tages an.</translation>
    </message>
    <message>
        <location filename="../src/shell/menulayout.cpp" line="+26"/>
        <location line="+12"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+18"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+40"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Student</source>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ort</source>
        <translation>So&amp;rtieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort by &amp;ID</source>
        <translation>Nach N&amp;r. sortieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort by &amp;First Name</source>
        <translation>Nach &amp;Vorname sortieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort by &amp;Last Name</source>
        <translation>Nach &amp;Nachname sortieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort by &amp;Grade</source>
        <translation>Nach N&amp;ote sortieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Graph</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Internet</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
</context>
<context>
    <name>CMarkCommentDlg</name>
    <message>
        <location filename="../src/editor/cmarkcommentdlg.cpp" line="+49"/>
        <source>%1 of %2 characters</source>
        <translation>%1 von %2 Zeichen</translation>
    </message>
</context>
<context>
    <name>CNewGradebookDlg</name>
    <message>
        <location filename="../src/documentflows/cnewgradebookdlg.cpp" line="+19"/>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank Gradebook</source>
        <translation>Leeres Notenbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a Gradebook</source>
        <translation>Notenbuch öffnen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Create a new gradebook using:</source>
        <translation>Neues Notenbuch anlegen mit:</translation>
    </message>
</context>
<context>
    <name>CNotesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-107"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Notes of %1</source>
        <translation>Notizen zu %1</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <location filename="../src/editor/coptionsdlg.cpp" line="+22"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note:  Setting auto-save to 0 will disable it.</source>
        <translation>Hinweis:  Mit 0 ist das automatische Speichern ausgeschaltet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The language changes when Quillane starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Quillane.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>&amp;Auto-Save Document</source>
        <translation>&amp;Automatisches Speichern</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto-save every (minutes)</source>
        <translation>Intervall für automatisches Speichern (Minuten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 turns auto-save off</source>
        <translation>Mit 0 ist das automatische Speichern ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <location filename="../src/documentflows/cpassworddlg.cpp" line="+23"/>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The gradebook file is encrypted with the password: without it, nobody can read it, and it cannot be recovered if you forget it. Exports, printouts and e-mailed reports are not protected.</source>
        <translation>Die Notenbuchdatei wird mit dem Kennwort verschlüsselt: Ohne es kann niemand sie lesen, und ein vergessenes Kennwort lässt sich nicht wiederherstellen. Exporte, Ausdrucke und per E-Mail versandte Berichte sind nicht geschützt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This password does not open the gradebook: the password is wrong, or the file is damaged.</source>
        <translation>Dieses Kennwort öffnet das Notenbuch nicht: Das Kennwort ist falsch oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This gradebook is password protected.  Please enter your password to continue.</source>
        <translation>Dieses Notenbuch ist kennwortgeschützt.  Bitte geben Sie Ihr Kennwort ein, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter the new password for this gradebook, or leave the field empty to remove the password.</source>
        <translation>Bitte geben Sie das neue Kennwort für dieses Notenbuch ein, oder lassen Sie das Feld leer, um das Kennwort zu entfernen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This gradebook has no password yet. Please enter the password that will protect it.</source>
        <translation>Dieses Notenbuch hat noch kein Kennwort. Bitte geben Sie das Kennwort ein, das es schützen soll.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please confirm your password by reentering it here.</source>
        <translation>Bitte bestätigen Sie Ihr Kennwort, indem Sie es hier erneut eingeben.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/documentflows/documentflows.cpp" line="+24"/>
        <source>Invalid password.</source>
        <translation>Ungültiges Kennwort.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove the password? The gradebook will be saved without encryption: anyone who has the file can read it.</source>
        <translation>Das Kennwort entfernen? Das Notenbuch wird dann unverschlüsselt gespeichert: Jeder, der die Datei hat, kann sie lesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you would like to create a new password?</source>
        <translation>Möchten Sie wirklich ein neues Kennwort festlegen?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is not enough memory to protect the gradebook with a password. Close other programs and try again.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um das Notenbuch mit einem Kennwort zu schützen. Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The passwords you typed did not match.</source>
        <translation>Die eingegebenen Kennwörter stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>CPrintSelectDlg</name>
    <message>
        <location filename="../src/reports/cprintselectdlg.cpp" line="+20"/>
        <source>C&amp;lass Summary</source>
        <translation>&amp;Notenliste der Klasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Student Summary</source>
        <translation>Noten&amp;blatt je Schüler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select students</source>
        <translation>Bitte wählen Sie Schüler aus</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Report</source>
        <translation>Notenbericht</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please select students.</source>
        <translation>Bitte wählen Sie Schüler aus.</translation>
    </message>
</context>
<context>
    <name>CQuillaneApp</name>
    <message>
        <location filename="../src/shell/cquillaneapp.cpp" line="+66"/>
        <source>Quillane has determined that there may be an update available.
Would you like to check now?</source>
        <translation>Quillane hat festgestellt, dass möglicherweise ein Update verfügbar ist.
Möchten Sie jetzt danach suchen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This Quillane was installed from a package, so your system&apos;s package manager brings its updates.</source>
        <translation>Dieses Quillane wurde aus einem Paket installiert, daher liefert die Paketverwaltung Ihres Systems seine Updates.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update program could not be started: &quot;%1&quot; is missing or cannot be run.</source>
        <translation>Das Update-Programm konnte nicht gestartet werden: „%1“ fehlt oder kann nicht ausgeführt werden.</translation>
    </message>
</context>
<context>
    <name>CQuillaneDoc</name>
    <message>
        <location filename="../src/document/cquillanedoc.cpp" line="+22"/>
        <source>Gradebook (*.QL2)</source>
        <translation>Notenbuch (*.QL2)</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>You are using an older file format. Your file will be updated on your next save.
Please note: The new file format is not compatible with older versions of Quillane.</source>
        <translation>Sie verwenden ein älteres Dateiformat. Ihre Datei wird beim nächsten Speichern aktualisiert.
Bitte beachten Sie: Das neue Dateiformat ist nicht mit älteren Versionen von Quillane kompatibel.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Could not open &quot;%1&quot;.
%2.</source>
        <translation>„%1“ konnte nicht geöffnet werden.
%2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>The password of &quot;%1&quot; has so far only kept Quillane from opening it: the file itself is not encrypted. From your next save on, it is saved encrypted with the password.</source>
        <translation>Das Kennwort von „%1“ hat bisher nur verhindert, dass Quillane die Datei öffnet: Die Datei selbst ist nicht verschlüsselt. Ab dem nächsten Speichern wird sie mit dem Kennwort verschlüsselt gespeichert.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>&quot;%1&quot; was damaged: some students lacked marks or attendance entries of the class. They were added as not entered. Save the gradebook to keep the repair.</source>
        <translation>„%1“ war beschädigt: Bei einigen Schülern fehlten Noten oder Anwesenheitseinträge der Klasse. Sie wurden als nicht eingetragen ergänzt. Speichern Sie das Notenbuch, um die Reparatur zu behalten.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not save &quot;%1&quot;: %2.
The file on disk has not been changed.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.
Die Datei auf dem Datenträger wurde nicht verändert.</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The change could not be %1; the gradebook is as it was.</source>
        <translation>Die Änderung konnte nicht %1 werden; das Notenbuch ist unverändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>undone</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>redone</source>
        <translation>wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>CQuillaneView</name>
    <message>
        <location filename="../src/editor/bulkcommands.cpp" line="+102"/>
        <location line="+41"/>
        <source>Student ID</source>
        <translation>Schüler-Nr.</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+41"/>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+41"/>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Paste Students</source>
        <translation>Schüler einfügen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clear Fields</source>
        <translation>Felder leeren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Drop Student Lowest</source>
        <translation>Niedrigste Note streichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drop Student Highest</source>
        <translation>Höchste Note streichen</translation>
    </message>
    <message>
        <location filename="../src/editor/cquillaneview.cpp" line="+121"/>
        <source>Grades</source>
        <translation>Noten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row per student and a last line for a new one. Tab moves along a row, Enter stores the row and goes down, F6 moves to the lists.</source>
        <translation>Eine Zeile je Schüler und eine letzte Zeile für einen neuen. Tab geht in der Zeile weiter, die Eingabetaste speichert die Zeile und geht nach unten, F6 wechselt zu den Listen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Guide: what the current column holds</source>
        <translation>Hilfeleiste: was die aktuelle Spalte enthält</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../src/editor/structurecommands.cpp" line="+43"/>
        <source>Copy Categories to Other Terms</source>
        <translation>Bereiche in andere Zeiträume kopieren</translation>
    </message>
    <message>
        <location line="+180"/>
        <location filename="../src/editor/cquillaneviewgrid.cpp" line="+185"/>
        <source>Assignments</source>
        <translation>Leistungen</translation>
    </message>
    <message>
        <location filename="../src/editor/cquillaneviewcommands.cpp" line="+90"/>
        <source>Delete Student</source>
        <translation>Schüler löschen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit Class Properties</source>
        <translation>Klasseneigenschaften bearbeiten</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Grading Scale</source>
        <translation>Notenskala</translation>
    </message>
    <message>
        <location filename="../src/editor/structurecommands.cpp" line="-13"/>
        <source>Add Category</source>
        <translation>Bereich hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Category</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Category</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Category Up</source>
        <translation>Bereich nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Category Down</source>
        <translation>Bereich nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Assignment</source>
        <translation>Leistung hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Assignment</source>
        <translation>Leistung löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Assignment</source>
        <translation>Leistung bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Assignment Up</source>
        <translation>Leistung nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Assignment Down</source>
        <translation>Leistung nach unten</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Please select the term whose categories the other terms get.</source>
        <translation>Bitte wählen Sie den Zeitraum, dessen Bereiche die anderen Zeiträume bekommen sollen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; has no categories to copy.</source>
        <translation>„%1“ hat keine Bereiche, die sich kopieren ließen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no other term to copy the categories to.</source>
        <translation>Es gibt keinen anderen Zeitraum, in den die Bereiche kopiert werden könnten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other terms already have categories. A category of the same name takes the weight it has in &quot;%1&quot;, a missing one is added, and nothing is deleted: their categories, assignments and marks stay.

Copy the categories of &quot;%1&quot; to the other terms?</source>
        <translation>Andere Zeiträume haben schon Bereiche. Ein Bereich gleichen Namens übernimmt die Gewichtung, die er in „%1“ hat, ein fehlender wird angefügt, und nichts wird gelöscht: ihre Bereiche, Leistungen und Noten bleiben.

Die Bereiche von „%1“ in die anderen Zeiträume kopieren?</translation>
    </message>
    <message>
        <location filename="../src/editor/marknotecommands.cpp" line="+29"/>
        <source>&amp;Excused</source>
        <translation>&amp;Entschuldigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Missing</source>
        <translation>&amp;Nicht abgegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Late</source>
        <translation>&amp;Verspätet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No Status</source>
        <translation>&amp;Kein Status</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Add Comment...</source>
        <translation>Bemerkung &amp;hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit &amp;Comment...</source>
        <translation>Bemerkung &amp;bearbeiten...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mark Status</source>
        <translation>Status der Note</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>Comment</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Comment on %1:</source>
        <translation>Bemerkung zu %1:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 for %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>CReportPage</name>
    <message>
        <location filename="../src/reports/creportpage.cpp" line="+173"/>
        <source>Col %1</source>
        <translation>Sp. %1</translation>
    </message>
</context>
<context>
    <name>CReportPreviewDlg</name>
    <message>
        <location filename="../src/reports/creportpreviewdlg.cpp" line="+14"/>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report of %1 as its recipients will receive it. Send 1 report?</source>
        <translation>Der Bericht für %1, wie die Empfänger ihn erhalten. 1 Bericht senden?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The report of %1 as its recipients will receive it. Send %n reports?</source>
        <translation>
            <numerusform>Der Bericht für %1, wie die Empfänger ihn erhalten. %n Bericht senden?</numerusform>
            <numerusform>Der Bericht für %1, wie die Empfänger ihn erhalten. %n Berichte senden?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report of %1</source>
        <translation>Bericht für %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
</context>
<context>
    <name>CScaleDlg</name>
    <message>
        <location filename="../src/editor/cscaledlg.cpp" line="+17"/>
        <source>Change ABCDF Scale</source>
        <translation>ABCDF-Skala ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please edit the scale in the boxes provided.</source>
        <translation>Bitte bearbeiten Sie die Skala in den vorgesehenen Feldern.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 below (percent)</source>
        <translation>%1 unter (Prozent)</translation>
    </message>
</context>
<context>
    <name>CSetupDlgBase</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-22"/>
        <source>Weight (percent)</source>
        <translation>Gewichtung (Prozent)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class Avg:</source>
        <translation>Klassendurchschnitt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum:</source>
        <translation>Tiefstwert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum:</source>
        <translation>Höchstwert:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>CStartPage</name>
    <message>
        <location filename="../src/shell/cstartpage.cpp" line="+35"/>
        <source>Start page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Quillane</source>
        <translation>Willkommen bei Quillane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New from a &amp;Template...</source>
        <translation>Neu aus einer &amp;Vorlage...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New gradebook from a template</source>
        <translation>Neues Notenbuch aus einer Vorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New with the &amp;Wizard...</source>
        <translation>Neu mit dem Ass&amp;istenten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New gradebook with the wizard</source>
        <translation>Neues Notenbuch mit dem Assistenten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Blank Gradebook</source>
        <translation>&amp;Leeres Notenbuch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New blank gradebook</source>
        <translation>Neues leeres Notenbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open a Gradebook...</source>
        <translation>&amp;Notenbuch öffnen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a gradebook</source>
        <translation>Notenbuch öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;ptions...</source>
        <translation>O&amp;ptionen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Recent gradebooks</source>
        <translation>Zuletzt verwendete Notenbücher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None yet: the gradebooks you open or save will be listed here.</source>
        <translation>Noch keine: Die Notenbücher, die Sie öffnen oder speichern, stehen dann hier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New gradebook</source>
        <translation>Neues Notenbuch</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your work is not saved automatically; turn it on in Options.</source>
        <translation>Ihre Arbeit wird nicht automatisch gespeichert; schalten Sie das unter Optionen ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your work is saved automatically every minute; change it in Options.</source>
        <translation>Ihre Arbeit wird jede Minute automatisch gespeichert; ändern Sie das unter Optionen.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Your work is saved automatically every %n minutes; change it in Options.</source>
        <translation>
            <numerusform>Ihre Arbeit wird jede Minute automatisch gespeichert; ändern Sie das unter Optionen.</numerusform>
            <numerusform>Ihre Arbeit wird alle %n Minuten automatisch gespeichert; ändern Sie das unter Optionen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CStudentPropertiesDlg</name>
    <message>
        <location filename="../src/roster/cstudentpropertiesdlg.cpp" line="+41"/>
        <source>Student Properties</source>
        <translation>Schülereigenschaften</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Student ID</source>
        <translation>&amp;Schüler-Nr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pa&amp;rent Name(s)</source>
        <translation>Name(n) &amp;der Eltern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent E-&amp;Mail</source>
        <translation>&amp;E-Mail der Eltern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent Phone (&amp;Home)</source>
        <translation>Telefon der Eltern (&amp;privat)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (&amp;Work)</source>
        <translation>Telefon der Eltern (dienstli&amp;ch)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Student &amp;First Name *</source>
        <translation>&amp;Vorname des Schülers *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Student &amp;Last Name *</source>
        <translation>Nachna&amp;me des Schülers *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Please choose a student</source>
        <translation>&amp;Bitte wählen Sie einen Schüler</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear Text</source>
        <translation>&amp;Felder leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ne&amp;xt (Import)</source>
        <translation>&amp;Weiter (Import)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Add all remaining</source>
        <translation>Alle übrigen hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Done</source>
        <translation>Fer&amp;tig</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Note:  The required fields are marked with a *</source>
        <translation>Hinweis:  Pflichtfelder sind mit * gekennzeichnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Clear Text before adding students.</source>
        <translation>Klicken Sie auf „Felder leeren“, bevor Sie Schüler hinzufügen.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Would you like to save changes to the selected student first?</source>
        <translation>Möchten Sie zuerst die Änderungen am ausgewählten Schüler speichern?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update Student</source>
        <translation>Schüler aktualisieren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please fill out all required fields.</source>
        <translation>Bitte füllen Sie alle Pflichtfelder aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Student</source>
        <translation>Schüler hinzufügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure you wish to delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Student</source>
        <translation>Schüler löschen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Student Notes</source>
        <translation>Notizen zum Schüler</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Import Students</source>
        <translation>Schüler importieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These lines have no first or last name and were not added: %1.</source>
        <translation>Diese Zeilen haben keinen Vor- oder Nachnamen und wurden nicht hinzugefügt: %1.</translation>
    </message>
</context>
<context>
    <name>CTemplateDlg</name>
    <message>
        <location filename="../src/documentflows/ctemplatedlg.cpp" line="+22"/>
        <source>New Gradebook using a Template</source>
        <translation>Neues Notenbuch aus einer Vorlage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template file name</source>
        <translation>Dateiname der Vorlage</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <location filename="../src/shell/ctipdlg.cpp" line="+42"/>
        <source>&amp;Show tips on startup</source>
        <translation>&amp;Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Did you know...</source>
        <translation>Wussten Sie schon...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Light bulb</source>
        <translation>Glühbirne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Next tip</source>
        <translation>&amp;Nächster Tipp</translation>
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
        <translation>Die Tippdatei konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>DetailsPanel</name>
    <message numerus="yes">
        <location filename="../src/editor/detailspanel.cpp" line="+41"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Above the maximum of %1 points:
%2</source>
        <translation>Über dem Maximum von %1 Punkten:
%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+31"/>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avg:</source>
        <translation>Ø:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are editing:</source>
        <translation>Sie bearbeiten:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The lowest, highest and average mark of the grid&apos;s current column.</source>
        <translation>Die niedrigste und die höchste Note sowie der Durchschnitt der aktuellen Spalte der Notentabelle.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lowest mark: %1</source>
        <translation>Niedrigste Note: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest mark: %1</source>
        <translation>Höchste Note: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average: %1</source>
        <translation>Durchschnitt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The student you are editing</source>
        <translation>Der Schüler, den Sie bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <location filename="../src/editor/editortexts.h" line="+11"/>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Year Overview</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 which is taught by %2 (%3 credits).</source>
        <translation>%1, unterrichtet von %2 (%3 Leistungspunkte).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Student</source>
        <translation>Neuer Schüler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you wish to delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a mark. Please type the points as a number, such as 7.5 or 7,5, or * for no mark.</source>
        <translation>„%1“ ist keine Note. Bitte geben Sie die Punkte als Zahl ein, etwa 7,5 oder 7.5, oder * für keine Note.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This cell is computed from the marks and cannot be typed into. Marks are typed in the columns of a category&apos;s assignments.</source>
        <translation>Diese Zelle wird aus den Noten berechnet und nimmt keine Eingabe an. Noten werden in den Spalten der Leistungen eines Bereichs eingegeben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to get Clipboard data!</source>
        <translation>Die Daten der Zwischenablage konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select a category before pasting an assignment.</source>
        <translation>Sie müssen einen Bereich auswählen, bevor Sie eine Leistung einfügen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You must paste into the same database it was copied from. Paste has failed %1,%2</source>
        <translation>Sie müssen in dieselbe Datenbank einfügen, aus der kopiert wurde. Einfügen fehlgeschlagen %1,%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1 of the %1 students in this class is not the one the marks were copied for (the ID or name differs). Marks are pasted by each student&apos;s place in the class list, so they would go to another student.

Paste anyway?</source>
        <translation>1 der %1 Schüler dieser Klasse ist nicht der, für den die Noten kopiert wurden (Nummer oder Name weicht ab). Noten werden nach dem Platz jedes Schülers in der Klassenliste eingefügt und gingen so an einen anderen Schüler.

Trotzdem einfügen?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n of the %1 students in this class are not those the marks were copied for (their IDs or names differ). Marks are pasted by each student&apos;s place in the class list, so they would go to other students.

Paste anyway?</source>
        <translation>
            <numerusform>%n der %1 Schüler dieser Klasse ist nicht der, für den die Noten kopiert wurden (Nummer oder Name weicht ab). Noten werden nach dem Platz jedes Schülers in der Klassenliste eingefügt und gingen so an einen anderen Schüler.

Trotzdem einfügen?</numerusform>
            <numerusform>%n der %1 Schüler dieser Klasse sind nicht die, für die die Noten kopiert wurden (ihre Nummern oder Namen weichen ab). Noten werden nach dem Platz jedes Schülers in der Klassenliste eingefügt und gingen so an andere Schüler.

Trotzdem einfügen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please select a category before attempting to drop the lowest grade</source>
        <translation>Bitte wählen Sie einen Bereich aus, bevor Sie die niedrigste Note streichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No calculator program was found on this desktop. Install one, for example galculator or gnome-calculator.</source>
        <translation>Auf diesem Desktop wurde kein Rechnerprogramm gefunden. Installieren Sie eines, zum Beispiel galculator oder gnome-calculator.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>What you typed was not stored: the student it was typed for has been deleted.</source>
        <translation>Ihre Eingabe wurde nicht gespeichert: Der Schüler, für den sie bestimmt war, wurde gelöscht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Would you like to save changes to the selected student first?</source>
        <translation>Möchten Sie zuerst die Änderungen am ausgewählten Schüler speichern?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot delete the year overview.</source>
        <translation>Die Jahresübersicht kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Year overview does not have anything to edit.</source>
        <translation>In der Jahresübersicht gibt es nichts zu bearbeiten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot delete the overview.</source>
        <translation>Die Übersicht kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Category Overview does not have anything to edit.</source>
        <translation>In der Bereichsübersicht gibt es nichts zu bearbeiten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select a category before adding assignments.</source>
        <translation>Bitte wählen Sie einen Bereich aus, bevor Sie Leistungen hinzufügen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select an assignment to view it&apos;s properties.</source>
        <translation>Sie müssen eine Leistung auswählen, um ihre Eigenschaften anzuzeigen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot move this item any further up.</source>
        <translation>Dieses Element kann nicht weiter nach oben verschoben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot move this item any further down.</source>
        <translation>Dieses Element kann nicht weiter nach unten verschoben werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The threshold of %1 is below the threshold of %2. Each letter needs a threshold at least as high as the letter below it.</source>
        <translation>Die Schwelle von %1 liegt unter der Schwelle von %2. Jeder Buchstabe braucht eine Schwelle, die mindestens so hoch ist wie die des Buchstabens darunter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter an integer between 0 and 120.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen 0 und 120 ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Welcome to Quillane!   I look forward to helping you make the grade.  Data Entry is accomplished by using the ARROW keys.   Please begin by clicking the first cell and following the directions that follow. </source>
        <translation>Willkommen bei Quillane!   Ich helfe Ihnen gern, den Überblick über die Noten zu behalten.  Die Eingabe erfolgt mit den PFEILTASTEN.   Bitte klicken Sie zuerst auf die erste Zelle und folgen Sie den anschließenden Anweisungen. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Instructions:
1) Add button will add a new term.

2) Delete button will delete the selected term

3) Edit button will display the setup box for the selected term.

4) Up/Down buttons (toolbar) will move the selected term.</source>
        <translation>Anleitung:
1) Hinzufügen fügt einen neuen Zeitraum hinzu.

2) Löschen löscht den ausgewählten Zeitraum

3) Bearbeiten zeigt die Einstellungen des ausgewählten Zeitraums an.

4) Nach oben/Nach unten (Symbolleiste) verschieben den ausgewählten Zeitraum.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new category in overview.

2) Delete button will delete the selected category

3) Edit button will display the setup box for the selected category.

4)Up/Down buttons (toolbar) will move the selected category.</source>
        <translation>Anleitung:
1) Hinzufügen fügt einen neuen Bereich in der Übersicht hinzu.

2) Löschen löscht den ausgewählten Bereich

3) Bearbeiten zeigt die Einstellungen des ausgewählten Bereichs an.

4)Nach oben/Nach unten (Symbolleiste) verschieben den ausgewählten Bereich.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new category in overview.

2) Delete button will delete the selected category

3) Edit button will display the setup box for the selected category.

4)Up/Down(toolbar) buttons will move the selected category.</source>
        <translation>Anleitung:
1) Hinzufügen fügt einen neuen Bereich in der Übersicht hinzu.

2) Löschen löscht den ausgewählten Bereich

3) Bearbeiten zeigt die Einstellungen des ausgewählten Bereichs an.

4)Nach oben/Nach unten (Symbolleiste) verschieben den ausgewählten Bereich.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new assignment.

2) Delete button will delete the selected assignment

3) Edit button will display the setup box for the selected assignment.

4)Up/Down buttons (toolbar) will move the selected assignment.</source>
        <translation>Anleitung:
1) Hinzufügen fügt eine neue Leistung hinzu.

2) Löschen löscht die ausgewählte Leistung

3) Bearbeiten zeigt die Einstellungen der ausgewählten Leistung an.

4)Nach oben/Nach unten (Symbolleiste) verschieben die ausgewählte Leistung.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the student ID here.</source>
        <translation>Bitte geben Sie hier die Schüler-Nr. ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter the student&apos;s first name here.</source>
        <translation>Bitte geben Sie hier den Vornamen des Schülers ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the student&apos;s last name here</source>
        <translation>Bitte geben Sie hier den Nachnamen des Schülers ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is the student&apos;s current average.   A * means that there is no grade entered or the weighting is at 0.</source>
        <translation>Dies ist der aktuelle Durchschnitt des Schülers.   Ein * bedeutet, dass keine Note eingetragen oder die Gewichtung 0 ist.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is the student&apos;s current average for %1.   A * means that there is no grade entered or the weighting is at 0. Please double-click the column header to edit properties.</source>
        <translation>Dies ist der aktuelle Durchschnitt des Schülers in %1.   Ein * bedeutet, dass keine Note eingetragen oder die Gewichtung 0 ist. Doppelklicken Sie auf den Spaltenkopf, um die Eigenschaften zu bearbeiten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter the student&apos;s grade for %1 here.  You may enter a * for an absent grade. Please double-click the column header to edit properties.</source>
        <translation>Bitte geben Sie hier die Note des Schülers für %1 ein.  Geben Sie * ein, wenn es noch keine Note gibt. Doppelklicken Sie auf den Spaltenkopf, um die Eigenschaften zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>GradeGridModel</name>
    <message>
        <location filename="../src/editor/gradegridmodel.cpp" line="+165"/>
        <source>%1 is above the maximum of %2 points (extra credit).</source>
        <translation>%1 liegt über dem Maximum von %2 Punkten (Zusatzpunkte).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excused: this mark counts nowhere.</source>
        <translation>Entschuldigt: Diese Note zählt nirgends.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing: counts as 0 until a mark is typed.</source>
        <translation>Nicht abgegeben: Zählt als 0, bis eine Note eingetragen wird.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Handed in late.</source>
        <translation>Verspätet abgegeben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comment: %1</source>
        <translation>Bemerkung: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student ID</source>
        <translation>Schüler-Nr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1
%2%</source>
        <comment>a term&apos;s column heading: its name and weight</comment>
        <translation>%1
%2 %</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1
%2%</source>
        <comment>a category&apos;s column heading: its name and weight</comment>
        <translation>%1
%2 %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 (%2%)
%3
Max: %4</source>
        <comment>an assignment&apos;s column heading: name (weight), date, maximum points</comment>
        <translation>%1 (%2 %)
%3
Max.: %4</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Typing in %1</source>
        <translation>Eingabe in %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Add Student</source>
        <translation>Schüler hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/editor/gradegridaccessible.cpp" line="+22"/>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New student line: typing here adds a student</source>
        <translation>Zeile für einen neuen Schüler: Eine Eingabe hier fügt einen Schüler hinzu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>computed, cannot be typed into</source>
        <translation>berechnet, keine Eingabe möglich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>computed from the marks below it, cannot be typed into</source>
        <translation>aus den untergeordneten Noten berechnet, keine Eingabe möglich</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+23"/>
        <source>typed, not yet stored</source>
        <translation>eingegeben, noch nicht gespeichert</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The weighted average of each student&apos;s marks at the level shown</source>
        <translation>Der gewichtete Durchschnitt der Noten jedes Schülers auf der angezeigten Ebene</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New student</source>
        <translation>Neuer Schüler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Student %1</source>
        <translation>Schüler %1</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <location filename="../src/graphs/graphdescription.cpp" line="+13"/>
        <source>Line graph</source>
        <translation>Liniendiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical bar graph</source>
        <translation>Säulendiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal bar graph</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D vertical bar graph</source>
        <translation>3D-Säulendiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D horizontal bar graph</source>
        <translation>3D-Balkendiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Gantt graph</source>
        <translation>Senkrechtes Gantt-Diagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal Gantt graph</source>
        <translation>Waagerechtes Gantt-Diagramm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No graph: no students or items are chosen. Graph Setup chooses them.</source>
        <translation>Kein Diagramm: Es sind keine Schüler oder Einträge gewählt. Unter „Diagramm einrichten“ können Sie sie wählen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 student</source>
        <translation>1 Schüler</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n students</source>
        <translation>
            <numerusform>%n Schüler</numerusform>
            <numerusform>%n Schüler</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 and %3 (%4), values from 0 to %5. Press Enter for a table of the values.</source>
        <translation>%1 für %2 und %3 (%4), Werte von 0 bis %5. Drücken Sie die Eingabetaste für eine Tabelle der Werte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no mark</source>
        <translation>keine Note</translation>
    </message>
</context>
<context>
    <name>GraphLegend</name>
    <message numerus="yes">
        <location filename="../src/graphs/graphlegend.cpp" line="+94"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphPainter</name>
    <message>
        <location filename="../src/graphs/graphpainter.cpp" line="+98"/>
        <source>Gaps are missing marks (*).</source>
        <translation>Lücken sind fehlende Noten (*).</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Graph &gt; Setup Graph to pick students and items</source>
        <translation>Wählen Sie Diagramm &gt; Diagramm einrichten, um Schüler und Einträge auszuwählen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/document/help.cpp" line="+62"/>
        <source>Quillane Help</source>
        <translation>Quillane-Hilfe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No program on this desktop opens web addresses, so &quot;%1&quot; could not be opened.</source>
        <translation>Kein Programm auf diesem Desktop öffnet Webadressen, daher konnte „%1“ nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The help page &quot;%1&quot; is missing.</source>
        <translation>Die Hilfeseite „%1“ fehlt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The Quillane manual is missing: &quot;%1&quot; does not exist.</source>
        <translation>Das Quillane-Handbuch fehlt: „%1“ ist nicht vorhanden.</translation>
    </message>
</context>
<context>
    <name>LevelLists</name>
    <message>
        <location filename="../src/editor/levellists.cpp" line="+40"/>
        <source>Category</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+72"/>
        <source>Assignments</source>
        <translation>Leistungen</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Categories</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The terms of the year; the grid shows the one chosen. Insert adds a term.</source>
        <translation>Die Zeiträume des Schuljahres; die Notentabelle zeigt den gewählten. Einfg fügt einen Zeitraum hinzu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The categories of the chosen term; the grid shows the one chosen. Insert adds a category.</source>
        <translation>Die Bereiche des gewählten Zeitraums; die Notentabelle zeigt den gewählten. Einfg fügt einen Bereich hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignments of the chosen category. Insert adds an assignment.</source>
        <translation>Die Leistungen des gewählten Bereichs. Einfg fügt eine Leistung hinzu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add category</source>
        <translation>Bereich hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add assignment</source>
        <translation>Leistung hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete category</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete assignment</source>
        <translation>Leistung löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit category</source>
        <translation>Bereich bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit assignment</source>
        <translation>Leistung bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move category up</source>
        <translation>Bereich nach oben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move assignment up</source>
        <translation>Leistung nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move category down</source>
        <translation>Bereich nach unten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move assignment down</source>
        <translation>Leistung nach unten</translation>
    </message>
</context>
<context>
    <name>MailFlow</name>
    <message>
        <location filename="../src/reports/mailflow.cpp" line="+72"/>
        <source>xdg-email ended with code %1.
%2</source>
        <translation>xdg-email wurde mit Code %1 beendet.
%2</translation>
    </message>
</context>
<context>
    <name>MarkCellDelegate</name>
    <message>
        <location filename="../src/editor/markcelldelegate.cpp" line="+34"/>
        <source>Mark of %1 for %2</source>
        <translation>Note von %1 für %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2</source>
        <comment>a name or ID of a student</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>L</source>
        <comment>the flag of a mark handed in late</comment>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>ModelErrors</name>
    <message>
        <location filename="../src/document/modelerrors.cpp" line="+20"/>
        <source>the file ends too early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a text runs past the end of the file</source>
        <translation>ein Text reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a negative count</source>
        <translation>eine negative Anzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a count larger than the rest of the file</source>
        <translation>eine Anzahl, die größer ist als der Rest der Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file goes on after its last field</source>
        <translation>die Datei geht nach ihrem letzten Feld weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block is cut short</source>
        <translation>der Block der Notizen ist abgeschnitten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block&apos;s version or length is wrong</source>
        <translation>Version oder Länge des Blocks der Notizen ist falsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block goes on after its last record</source>
        <translation>der Block der Notizen geht nach seinem letzten Eintrag weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the marks&apos; notes are out of order</source>
        <translation>die Notizen zu den Noten stehen nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a note names a mark the class does not have</source>
        <translation>eine Notiz nennt eine Note, die die Klasse nicht hat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the absence reasons are out of order</source>
        <translation>die Gründe der Fehlzeiten stehen nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a reason names an attendance entry the class does not have</source>
        <translation>ein Grund nennt einen Anwesenheitseintrag, den die Klasse nicht hat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an absence reason is empty</source>
        <translation>ein Grund für eine Fehlzeit ist leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a mark&apos;s note is empty</source>
        <translation>eine Notiz zu einer Note ist leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an excused mark is entered</source>
        <translation>eine entschuldigte Note ist eingetragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a missing mark is not an entered 0</source>
        <translation>eine als „nicht abgegeben“ markierte Note ist keine eingetragene 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is larger than 1 GiB, far more than any gradebook</source>
        <translation>die Datei ist größer als 1 GiB, weit mehr als jedes Notenbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no temporary file could be made</source>
        <translation>es konnte keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the workbook could not be started</source>
        <translation>die Arbeitsmappe konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sheet could not be added to the workbook</source>
        <translation>das Tabellenblatt konnte der Arbeitsmappe nicht hinzugefügt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is damaged, or this is not its password</source>
        <translation>die Datei ist beschädigt, oder dies ist nicht ihr Kennwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is encrypted in a way this version of Quillane does not know</source>
        <translation>die Datei ist auf eine Weise verschlüsselt, die diese Version von Quillane nicht kennt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file&apos;s key settings are out of range</source>
        <translation>die Schlüsseleinstellungen der Datei liegen außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>could not keep a backup: %1</source>
        <translation>es konnte keine Sicherungskopie behalten werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the students do not match the class: %1</source>
        <translation>die Schüler passen nicht zur Klasse: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the notes block is damaged: %1</source>
        <translation>der Block der Notizen ist beschädigt: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>student %1 has more attendance entries than the class defines</source>
        <translation>Schüler %1 hat mehr Anwesenheitseinträge, als die Klasse festlegt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>student %1 has more terms than the class defines</source>
        <translation>Schüler %1 hat mehr Zeiträume, als die Klasse festlegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>student %1 has more categories than the class defines</source>
        <translation>Schüler %1 hat mehr Bereiche, als die Klasse festlegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>student %1 has more marks than the class defines</source>
        <translation>Schüler %1 hat mehr Noten, als die Klasse festlegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comment or reason is longer than %1 bytes</source>
        <translation>eine Bemerkung oder ein Grund ist länger als %1 Bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a mark has an unknown status %1</source>
        <translation>eine Note hat einen unbekannten Status %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is larger than %1 MiB, far more than any class list</source>
        <translation>die Datei ist größer als %1 MiB, weit mehr als jede Klassenliste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Ist kein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (at byte %2)</source>
        <translation>%1 (bei Byte %2)</translation>
    </message>
</context>
<context>
    <name>NewGradebookTexts</name>
    <message>
        <location filename="../src/document/newgradebooktexts.cpp" line="+24"/>
        <source>Four Quarters</source>
        <translation>Vier Quartale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three Trimesters</source>
        <translation>Drei Trimester</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Semesters</source>
        <translation>Zwei Halbjahre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homework</source>
        <translation>Hausaufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quizzes</source>
        <translation>Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tests</source>
        <translation>Klassenarbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quarter %1</source>
        <translation>Quartal %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimester %1</source>
        <translation>Trimester %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semester %1</source>
        <translation>Halbjahr %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Homework</source>
        <comment>proposed category of a new gradebook</comment>
        <translation>Hausaufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class Work</source>
        <comment>proposed category of a new gradebook</comment>
        <translation>Mündlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tests</source>
        <comment>proposed category of a new gradebook</comment>
        <translation>Schriftlich</translation>
    </message>
</context>
<context>
    <name>PrintoutJob</name>
    <message>
        <location filename="../src/reports/printoutjob.cpp" line="+29"/>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PrintoutPages</name>
    <message>
        <location filename="../src/reports/printoutpages.cpp" line="+20"/>
        <source>Quillane Student Printout</source>
        <translation>Quillane – Schülerausdruck</translation>
    </message>
</context>
<context>
    <name>PrintoutTexts</name>
    <message>
        <location filename="../src/model/printouttexts.h" line="+20"/>
        <source>%1 which is taught by %2 (%3 credits).</source>
        <translation>%1, unterrichtet von %2 (%3 Leistungspunkte).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year Overview</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student ID</source>
        <translation>Schüler-Nr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class Avg</source>
        <translation>Klassen-Ø</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum</source>
        <translation>Tiefstwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Unexcused
Absents</source>
        <translation>Summe
unentschuldigte
Fehltage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Excused
Absents</source>
        <translation>Summe
entschuldigte
Fehltage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Late
Minutes</source>
        <translation>Summe
Verspätungen
(Minuten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avg: %1</source>
        <translation>Ø: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excused</source>
        <translation>Entschuldigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing (counts as 0)</source>
        <translation>Nicht abgegeben (zählt als 0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Handed in late</source>
        <translation>Verspätet abgegeben</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/graphs/graphoutput.cpp" line="+18"/>
        <source>Unable to write &quot;%1&quot;. Check that the folder exists and that you may write there.</source>
        <translation>„%1“ konnte nicht geschrieben werden. Prüfen Sie, ob der Ordner existiert und Sie dort schreiben dürfen.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/graphs/graphfile.cpp" line="+101"/>
        <source>The graph of %n students needs a picture of %1 × %2 pixels, more than the %3 pixels a side that a picture may have. Choose fewer students, or save the graph as PDF, which continues it on further pages.</source>
        <translation>
            <numerusform>Das Diagramm von %n Schüler braucht ein Bild von %1 × %2 Pixeln, mehr als die %3 Pixel je Seite, die ein Bild haben darf. Wählen Sie weniger Schüler oder speichern Sie das Diagramm als PDF, das es auf weiteren Seiten fortsetzt.</numerusform>
            <numerusform>Das Diagramm von %n Schülern braucht ein Bild von %1 × %2 Pixeln, mehr als die %3 Pixel je Seite, die ein Bild haben darf. Wählen Sie weniger Schüler oder speichern Sie das Diagramm als PDF, das es auf weiteren Seiten fortsetzt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+78"/>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>The graph could not be drawn.</source>
        <translation>Das Diagramm konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <location filename="../src/graphs/graphoutput.cpp" line="+46"/>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>Der Drucker konnte nicht gestartet werden, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save Graph As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG Image (*.png);;SVG Drawing (*.svg);;PDF Document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location filename="../src/reports/mailflow.cpp" line="+71"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/widgets/selectionlist.cpp" line="+17"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear All</source>
        <translation>Auswahl aufheben</translation>
    </message>
</context>
<context>
    <name>QuillaneSettings</name>
    <message>
        <location filename="../src/document/quillanesettings.cpp" line="+281"/>
        <source>The Quillane developers</source>
        <translation>Die Entwickler von Quillane</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../src/reports/reporttexts.h" line="+14"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send E-Mail Report</source>
        <translation>Notenbericht per E-Mail senden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No category is chosen: the reports would show only the average, with an empty table. Send them anyway?</source>
        <translation>Es ist kein Bereich gewählt: Die Berichte würden nur den Durchschnitt zeigen, mit einer leeren Tabelle. Trotzdem senden?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select terms.</source>
        <translation>Bitte wählen Sie Zeiträume aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select groups.</source>
        <translation>Bitte wählen Sie Bereiche aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select assignments.</source>
        <translation>Bitte wählen Sie Leistungen aus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This gradebook is encrypted with its password, but what you export, print or send from it is not: anyone who gets the output can read it.</source>
        <translation>Dieses Notenbuch ist mit seinem Kennwort verschlüsselt, aber was Sie daraus exportieren, drucken oder versenden, ist es nicht: Jeder, der es erhält, kann es lesen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Note: The gradebook prints the year overview, current term or current category. Please select the year overview, term, or category before starting print.</source>
        <translation>Hinweis: Das Notenbuch druckt die Jahresübersicht, den aktuellen Zeitraum oder den aktuellen Bereich. Bitte wählen Sie die Jahresübersicht, einen Zeitraum oder einen Bereich aus, bevor Sie drucken.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Note: At the year overview a report shows every term; at a term, the categories chosen with their assignments. Please select the year overview or a term before sending the reports.</source>
        <translation>Hinweis: In der Jahresübersicht zeigt ein Notenbericht jeden Zeitraum, in einem Zeitraum die gewählten Bereiche mit ihren Leistungen. Bitte wählen Sie die Jahresübersicht oder einen Zeitraum aus, bevor Sie die Notenberichte senden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You may not print more than 35 students at one time.  Please try again.</source>
        <translation>Sie können nicht mehr als 35 Schüler auf einmal drucken.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have selected too many groups per student.  Not all of the groups and their assignments will print.</source>
        <translation>Sie haben zu viele Bereiche je Schüler gewählt.  Nicht alle Bereiche und ihre Leistungen werden gedruckt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>Der Drucker konnte nicht gestartet werden, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to write the printout to &quot;%1&quot;. Check that the folder exists and that you may write there.</source>
        <translation>Der Ausdruck konnte nicht nach „%1“ geschrieben werden. Prüfen Sie, ob der Ordner existiert und Sie dort schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This command will export the current term only.</source>
        <translation>Dieser Befehl exportiert nur den aktuellen Zeitraum.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note: &quot;Open in spreadsheet program&quot; shows the term in the desktop&apos;s program for CSV files. The workbook and the CSV file are saved where you choose. Files are written in UTF-8.</source>
        <translation>Hinweis: „In Tabellenkalkulation öffnen“ zeigt den Zeitraum im Programm des Desktops für CSV-Dateien. Die Arbeitsmappe und die CSV-Datei werden dort gespeichert, wo Sie es wählen. Dateien werden in UTF-8 geschrieben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to open the spreadsheet program! Export will terminate.</source>
        <translation>Die Tabellenkalkulation konnte nicht geöffnet werden! Der Export wird abgebrochen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to write &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The workbook was saved as &quot;%1&quot;.
Would you like to open it now?</source>
        <translation>Die Arbeitsmappe wurde als „%1“ gespeichert.
Möchten Sie sie jetzt öffnen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>„%1“ ist keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter the name of the mail server that sends your mail (your school or mail provider gives it, for example smtp.example.org).</source>
        <translation>Bitte geben Sie den Namen des Mailservers ein, der Ihre E-Mails versendet (Sie erhalten ihn von Ihrer Schule oder Ihrem E-Mail-Anbieter, zum Beispiel smtp.example.org).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mail without encryption may only go to a server on this computer (localhost). Please choose STARTTLS or TLS.</source>
        <translation>E-Mails ohne Verschlüsselung dürfen nur an einen Server auf diesem Computer (localhost) gehen. Bitte wählen Sie STARTTLS oder SSL/TLS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password of %1 on %2:</source>
        <translation>Kennwort von %1 auf %2:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending reports...</source>
        <translation>Berichte werden gesendet...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending the report of %1 (%2 of %3)...</source>
        <translation>Der Bericht für %1 wird gesendet (%2 von %3)...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not sent to &quot;%1&quot;, which is not an e-mail address</source>
        <translation>nicht an „%1“ gesendet, denn das ist keine E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sending was cancelled</source>
        <translation>Das Senden wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mail server refused the login</source>
        <translation>Der Mailserver hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The mail server did not answer for 1 second</source>
        <translation>Der Mailserver hat 1 Sekunde lang nicht geantwortet</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The mail server did not answer for %n seconds</source>
        <translation>
            <numerusform>Der Mailserver hat %n Sekunde lang nicht geantwortet</numerusform>
            <numerusform>Der Mailserver hat %n Sekunden lang nicht geantwortet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The mail server closed the connection</source>
        <translation>Der Mailserver hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mail server could not be reached</source>
        <translation>Der Mailserver war nicht erreichbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the mail server failed</source>
        <translation>Die sichere Verbindung zum Mailserver ist fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mail server refused the message</source>
        <translation>Der Mailserver hat die Nachricht abgelehnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The message could not be sent</source>
        <translation>Die Nachricht konnte nicht gesendet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The mail server refused the address &quot;%1&quot;</source>
        <translation>Der Mailserver hat die Adresse „%1“ abgelehnt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1.
    Details: %2</source>
        <translation>%1.
    Details: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>may have been delivered: the whole report had reached the mail server when this happened: %1. Please check with the recipient before sending it again</source>
        <translation>wurde vielleicht zugestellt: Der ganze Bericht war beim Mailserver angekommen, als dies geschah: %1. Bitte fragen Sie beim Empfänger nach, bevor Sie ihn erneut senden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no parent e-mail address</source>
        <translation>keine E-Mail-Adresse der Eltern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cancelled before it was sent</source>
        <translation>vor dem Senden abgebrochen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the mail server refused the login</source>
        <translation>der Mailserver hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 report was sent.</source>
        <translation>1 Bericht wurde gesendet.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n reports were sent.</source>
        <translation>
            <numerusform>%n Bericht wurde gesendet.</numerusform>
            <numerusform>%n Berichte wurden gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Not sent:
</source>
        <translation>

Nicht gesendet:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quillane could not find xdg-email, which hands messages to the desktop&apos;s mail program. Please install the xdg-utils package.</source>
        <translation>Quillane hat xdg-email nicht gefunden, das Nachrichten an das Mailprogramm des Desktops übergibt. Bitte installieren Sie das Paket xdg-utils.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s mail program could not be opened.</source>
        <translation>Das Mailprogramm des Desktops konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No mail program is set up on this desktop. Please choose one in the desktop&apos;s settings (Default Applications, E-mail) and try again.</source>
        <translation>Auf diesem Desktop ist kein Mailprogramm eingerichtet. Bitte wählen Sie eines in den Einstellungen des Desktops (Standardanwendungen, E-Mail) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your mail program has opened a new message with the gradebook &quot;%1&quot; attached. Add the recipients and send it from there.</source>
        <translation>Ihr Mailprogramm hat eine neue Nachricht mit dem Notenbuch „%1“ als Anhang geöffnet. Fügen Sie die Empfänger hinzu und senden Sie sie von dort.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your mail program has opened your feedback as a new message. Please send it from there.</source>
        <translation>Ihr Mailprogramm hat Ihre Rückmeldung als neue Nachricht geöffnet. Bitte senden Sie sie von dort.</translation>
    </message>
</context>
<context>
    <name>RosterTexts</name>
    <message numerus="yes">
        <location filename="../src/roster/rostertexts.h" line="+28"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lines %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There was an error using the import file. Please make sure no other applications are using it and try again.</source>
        <translation>Beim Verwenden der Importdatei ist ein Fehler aufgetreten. Bitte stellen Sie sicher, dass keine andere Anwendung sie verwendet, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This file cannot be imported: %1.</source>
        <translation>Diese Datei kann nicht importiert werden: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A quotation mark is never closed on %1: that line was read up to its end, and the lines after it as lines of their own. Please check those students before you add them.</source>
        <translation>Ein Anführungszeichen wird in %1 nie geschlossen: Diese Zeile wurde bis zu ihrem Ende gelesen und die folgenden Zeilen als eigene Zeilen. Bitte prüfen Sie diese Schüler, bevor Sie sie hinzufügen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Entries longer than %2 characters were shortened to %2 (%1).</source>
        <translation>Einträge mit mehr als %2 Zeichen wurden auf %2 gekürzt (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One student of the file is in the class already (%1). Skip this student?

Yes skips the student; No adds the student again.</source>
        <translation>Ein Schüler aus der Datei ist bereits in der Klasse (%1). Diesen Schüler überspringen?

Ja überspringt den Schüler; Nein fügt ihn noch einmal hinzu.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n students of the file are in the class already (%1). Skip them?

Yes skips them; No adds them again.</source>
        <translation>
            <numerusform>%n Schüler aus der Datei ist bereits in der Klasse (%1). Überspringen?

Ja überspringt ihn; Nein fügt ihn noch einmal hinzu.</numerusform>
            <numerusform>%n Schüler aus der Datei sind bereits in der Klasse (%1). Überspringen?

Ja überspringt sie; Nein fügt sie noch einmal hinzu.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Students already in the class were not added again: %1.</source>
        <translation>Schüler, die schon in der Klasse waren, wurden nicht erneut hinzugefügt: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file has no student lines below its heading.</source>
        <translation>Die Datei hat unter ihrer Überschrift keine Schülerzeilen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no student lines.</source>
        <translation>Die Datei hat keine Schülerzeilen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every line is one field: is the list separated by something other than a semicolon?</source>
        <translation>Jede Zeile ist nur ein Feld: Ist die Liste durch etwas anderes als Semikolons getrennt?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every line is one field: is the list separated by something other than a tab?</source>
        <translation>Jede Zeile ist nur ein Feld: Ist die Liste durch etwas anderes als Tabulatoren getrennt?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every line is one field: is the list separated by something other than a comma?</source>
        <translation>Jede Zeile ist nur ein Feld: Ist die Liste durch etwas anderes als Kommas getrennt?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No column is chosen for the first name and the last name.</source>
        <translation>Für den Vornamen und den Nachnamen ist keine Spalte gewählt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No column is chosen for the first name.</source>
        <translation>Für den Vornamen ist keine Spalte gewählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No column is chosen for the last name.</source>
        <translation>Für den Nachnamen ist keine Spalte gewählt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No line has both a first name in column %1 and a last name in column %2: the lines, separated by %3, have only one column.</source>
        <translation>Keine Zeile hat sowohl einen Vornamen in Spalte %1 als auch einen Nachnamen in Spalte %2: Die Zeilen, durch %3 getrennt, haben nur eine Spalte.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>No line has both a first name in column %1 and a last name in column %2: the lines, separated by %3, have at most %n columns.</source>
        <translation>
            <numerusform>Keine Zeile hat sowohl einen Vornamen in Spalte %1 als auch einen Nachnamen in Spalte %2: Die Zeilen, durch %3 getrennt, haben höchstens %n Spalte.</numerusform>
            <numerusform>Keine Zeile hat sowohl einen Vornamen in Spalte %1 als auch einen Nachnamen in Spalte %2: Die Zeilen, durch %3 getrennt, haben höchstens %n Spalten.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No line has both a first name in column %1 and a last name in column %2.</source>
        <translation>Keine Zeile hat sowohl einen Vornamen in Spalte %1 als auch einen Nachnamen in Spalte %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please click Import before clicking Next.</source>
        <translation>Bitte klicken Sie auf „Importieren“, bevor Sie auf „Weiter“ klicken.</translation>
    </message>
</context>
<context>
    <name>TermWords</name>
    <message>
        <location filename="../src/editor/termwords.cpp" line="+21"/>
        <source>Term</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semester</source>
        <translation>Halbjahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimester</source>
        <translation>Trimester</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terms</source>
        <translation>Zeiträume</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semesters</source>
        <translation>Halbjahre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimesters</source>
        <translation>Trimester</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quarters</source>
        <translation>Quartale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Term</source>
        <translation>Zeitraum hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Semester</source>
        <translation>Halbjahr hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Trimester</source>
        <translation>Trimester hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Quarter</source>
        <translation>Quartal hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Term</source>
        <translation>Zeitraum löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Semester</source>
        <translation>Halbjahr löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Trimester</source>
        <translation>Trimester löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Quarter</source>
        <translation>Quartal löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Term</source>
        <translation>Zeitraum bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Semester</source>
        <translation>Halbjahr bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Trimester</source>
        <translation>Trimester bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Quarter</source>
        <translation>Quartal bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Term Up</source>
        <translation>Zeitraum nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Semester Up</source>
        <translation>Halbjahr nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Trimester Up</source>
        <translation>Trimester nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Quarter Up</source>
        <translation>Quartal nach oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Term Down</source>
        <translation>Zeitraum nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Semester Down</source>
        <translation>Halbjahr nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Trimester Down</source>
        <translation>Trimester nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Quarter Down</source>
        <translation>Quartal nach unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add term</source>
        <translation>Zeitraum hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add semester</source>
        <translation>Halbjahr hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add trimester</source>
        <translation>Trimester hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add quarter</source>
        <translation>Quartal hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete term</source>
        <translation>Zeitraum löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete semester</source>
        <translation>Halbjahr löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete trimester</source>
        <translation>Trimester löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete quarter</source>
        <translation>Quartal löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit term</source>
        <translation>Zeitraum bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit semester</source>
        <translation>Halbjahr bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit trimester</source>
        <translation>Trimester bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit quarter</source>
        <translation>Quartal bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move term up</source>
        <translation>Zeitraum nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move semester up</source>
        <translation>Halbjahr nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move trimester up</source>
        <translation>Trimester nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move quarter up</source>
        <translation>Quartal nach oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move term down</source>
        <translation>Zeitraum nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move semester down</source>
        <translation>Halbjahr nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move trimester down</source>
        <translation>Trimester nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move quarter down</source>
        <translation>Quartal nach unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Term</source>
        <translation>Neuer Zeitraum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Semester</source>
        <translation>Neues Halbjahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Trimester</source>
        <translation>Neues Trimester</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Quarter</source>
        <translation>Neues Quartal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Term Setup</source>
        <translation>Zeitraum einrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semester Setup</source>
        <translation>Halbjahr einrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimester Setup</source>
        <translation>Trimester einrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarter Setup</source>
        <translation>Quartal einrichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select a term before adding a category.</source>
        <translation>Bitte wählen Sie einen Zeitraum aus, bevor Sie einen Bereich hinzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a semester before adding a category.</source>
        <translation>Bitte wählen Sie ein Halbjahr aus, bevor Sie einen Bereich hinzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a trimester before adding a category.</source>
        <translation>Bitte wählen Sie ein Trimester aus, bevor Sie einen Bereich hinzufügen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a quarter before adding a category.</source>
        <translation>Bitte wählen Sie ein Quartal aus, bevor Sie einen Bereich hinzufügen.</translation>
    </message>
</context>
</TS>
