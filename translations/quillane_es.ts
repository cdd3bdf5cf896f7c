<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>sin motivo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total unexcused absences</source>
        <translation>Total de faltas injustificadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total excused absences</source>
        <translation>Total de faltas justificadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total late minutes</source>
        <translation>Total de minutos de retraso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TU</source>
        <translation>TI</translation>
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
        <translation>Falta injustificada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excused Absent</source>
        <translation>Falta justificada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Late Minutes</source>
        <translation>Minutos de retraso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Attendance</source>
        <translation>Asistencia</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../src/shell/caboutdlg.cpp" line="+20"/>
        <source>About Quillane</source>
        <translation>Acerca de Quillane</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quillane</source>
        <translation>Quillane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quillane Version %1</source>
        <translation>Quillane versión %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>License GPLv3+: GNU GPL version 3 or later</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email: %1</source>
        <translation>Correo electrónico: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Credits</source>
        <translation>&amp;Créditos</translation>
    </message>
</context>
<context>
    <name>CAssignmentPropertiesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="+242"/>
        <source>Assignment Properties</source>
        <translation>Propiedades de la tarea</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max. &amp;Points</source>
        <translation>&amp;Puntos máx.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cap Grade</source>
        <translation>Nota &amp;tope</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M&amp;in Grade</source>
        <translation>Nota &amp;mínima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Weight</source>
        <translation>P&amp;onderación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cap Grade will ensure no grade will go over x points (not percent, points).
Min Grade will ensure that no grade will be under x points.</source>
        <translation>Nota tope garantiza que ninguna nota pase de x puntos (no porcentaje, puntos).
Nota mínima garantiza que ninguna nota quede por debajo de x puntos.</translation>
    </message>
</context>
<context>
    <name>CAttendanceDlg</name>
    <message>
        <location filename="../src/roster/cattendancedlg.cpp" line="+43"/>
        <source>%1 of %2 on %3</source>
        <comment>a column, a student, a date</comment>
        <translation>%1 de %2 el %3</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Attendance</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Note: Place a A when a student has been absent and a P when they are present.</source>
        <translation>Observación: Escriba una A cuando un alumno esté ausente y una P cuando esté presente.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&quot;%1&quot; is no number of minutes. Please type a whole number from 0 to 32767.</source>
        <translation>«%1» no es un número de minutos. Escriba un número entero de 0 a 32767.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Attendance date</source>
        <translation>Fecha de asistencia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days of the month</source>
        <translation>Días del mes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Attendance of the chosen date</source>
        <translation>Asistencia de la fecha elegida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type A for absent or P for present in a student&apos;s row</source>
        <translation>En la fila de un alumno, escriba A si estuvo ausente o P si estuvo presente</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Attendance taken</source>
        <translation>Asistencia registrada</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, attendance taken</source>
        <translation>%1, asistencia registrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, no attendance taken yet</source>
        <translation>%1, aún sin asistencia registrada</translation>
    </message>
</context>
<context>
    <name>CChartView</name>
    <message>
        <location filename="../src/graphs/cchartview.cpp" line="+47"/>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <location filename="../src/shell/cchildframe.cpp" line="+27"/>
        <source>Gradebook</source>
        <translation>Cuaderno de calificaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Save changes to %1?</source>
        <translation>¿Desea guardar los cambios de %1?</translation>
    </message>
</context>
<context>
    <name>CClassPropertiesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-57"/>
        <source>Class Properties</source>
        <translation>Propiedades de la clase</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Class &amp;Name</source>
        <translation>&amp;Nombre de la clase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course &amp;ID</source>
        <translation>&amp;Código del curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Teacher</source>
        <translation>&amp;Docente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;redits</source>
        <translation>C&amp;réditos</translation>
    </message>
</context>
<context>
    <name>CCreditsDlg</name>
    <message>
        <location filename="../src/shell/ccreditsdlg.cpp" line="+36"/>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written by %1</source>
        <translation>Escrito por %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All Glory be to God <byte value="xc"/></source>
        <translation>Toda la gloria sea para Dios <byte value="xc"/></translation>
    </message>
</context>
<context>
    <name>CEmailSettingsDlg</name>
    <message>
        <location filename="../src/reports/cemailsettingsdlg.cpp" line="+24"/>
        <source>  Email address set in student properties</source>
        <translation>  Dirección de correo indicada en las propiedades del alumno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>E-Mail Settings</source>
        <translation>Configuración del correo</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Send to:</source>
        <translation>Enviar a:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>Send a carbon copy</source>
        <translation>Enviar una copia (CC)</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+7"/>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Send to this address</source>
        <translation>Enviar a esta dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address to send to</source>
        <translation>Dirección de destino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carbon copy address</source>
        <translation>Dirección para la copia (CC)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mail server</source>
        <translation>Servidor de correo</translation>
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
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;ort:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Se&amp;curity:</source>
        <translation>Se&amp;guridad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty: no login</source>
        <translation>vacío: sin inicio de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your address, as parents see it</source>
        <translation>su dirección, tal como la ven los padres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is asked for when mail is sent and kept
in the desktop&apos;s keyring, never in a file.</source>
        <translation>La contraseña se pide al enviar el correo y se guarda
en el llavero del escritorio, nunca en un archivo.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Notes:
E-mailed reports show as tables in mail programs that display HTML
mail, web mail for one; others show the plain text sent with them.
</source>
        <translation>Observaciones:
Los informes enviados por correo se ven como tablas en los programas que muestran
correo HTML, como el correo web; los demás muestran el texto sin formato que los acompaña.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: By using a new &quot;send to&quot; address, you can send your reports
straight to your school.</source>
        <translation>Observación: Con una nueva dirección en «Enviar a», puede enviar sus informes
directamente a su centro escolar.</translation>
    </message>
</context>
<context>
    <name>CExportDlg</name>
    <message>
        <location filename="../src/reports/cexportdlg.cpp" line="+31"/>
        <location line="+15"/>
        <location line="+88"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Export Format</source>
        <translation>Formato de exportación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in spreadsheet program</source>
        <translation>Abrir en la hoja de cálculo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel workbook (.xlsx)</source>
        <translation>Libro de Excel (.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV (Comma Delimited)</source>
        <translation>CSV (delimitado por comas)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Excel Workbook (*.xlsx);;All Files (*)</source>
        <translation>Libro de Excel (*.xlsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Comma Delimited (*.csv);;All Files (*)</source>
        <translation>Delimitado por comas (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>CFeedbackDlg</name>
    <message>
        <location filename="../src/reports/cfeedbackdlg.cpp" line="+15"/>
        <source>Feedback</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please send us your problem reports, ideas and advice. We read every message.</source>
        <translation>Envíenos sus informes de problemas, ideas y consejos. Leemos todos los mensajes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your message goes to %1 through your mail program.</source>
        <translation>Su mensaje se envía a %1 a través de su programa de correo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your message</source>
        <translation>Su mensaje</translation>
    </message>
</context>
<context>
    <name>CFileWizard</name>
    <message>
        <location filename="../src/documentflows/cfilewizard.cpp" line="+51"/>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This wizard will guide you through the steps to easily create a new gradebook.</source>
        <translation>Este asistente le guiará paso a paso para crear fácilmente un cuaderno de calificaciones nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please sit back and answer all the questions required.</source>
        <translation>Relájese y responda a todas las preguntas necesarias.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Course Information</source>
        <translation>Información del curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter your name:</source>
        <translation>Escriba su nombre:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the course name:</source>
        <translation>Escriba el nombre del curso:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the credit value:</source>
        <translation>Escriba el número de créditos:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Specifics</source>
        <translation>Detalles</translation>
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
        <translation>Número de periodos de este curso:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What do you wish to call the terms:</source>
        <translation>Nombre que desea dar a los periodos:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please enter a number of terms from 0 to 1000.</source>
        <translation>Escriba un número de periodos de 0 a 1000.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+11"/>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Every term gets these categories. A category&apos;s weight says how much it counts in the term&apos;s average.</source>
        <translation>Cada periodo recibe estas categorías. La ponderación de una categoría indica cuánto cuenta en la media del periodo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight (%)</source>
        <translation>Ponderación (%)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Add Category</source>
        <translation>&amp;Añadir categoría</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove Category</source>
        <translation>&amp;Quitar categoría</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Please enter a name for the category in row %1.</source>
        <translation>Escriba un nombre para la categoría de la fila %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The weight of &quot;%1&quot; must be a whole number.</source>
        <translation>La ponderación de «%1» debe ser un número entero.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I have all the information needed to create your new gradebook!</source>
        <translation>¡Ya tengo toda la información necesaria para crear su nuevo cuaderno de calificaciones!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please use the manual (Help &gt; Help Topics, or F1) to learn this program; the panel beside the grid says what each part is for.  Please enjoy this program.</source>
        <translation>Use el manual (Ayuda &gt; Temas de ayuda, o F1) para aprender a usar este programa; el panel junto a la cuadrícula explica para qué sirve cada parte.  Disfrute de este programa.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New Gradebook</source>
        <translation>Nuevo cuaderno de calificaciones</translation>
    </message>
</context>
<context>
    <name>CGradingScaleDlg</name>
    <message>
        <location filename="../src/editor/cgradingscaledlg.cpp" line="+34"/>
        <source>A scale of grades has 2 to 30 grades.</source>
        <translation>Una escala de notas con nombre tiene de 2 a 30 notas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the grade has no name.</source>
        <translation>Fila %1: la nota no tiene nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the name is longer than %2 characters.</source>
        <translation>Fila %1: el nombre tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1: another grade has the same name.</source>
        <translation>Fila %1: otra nota tiene el mismo nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the lower bound must be between 0 and 100.</source>
        <translation>Fila %1: el límite inferior debe estar entre 0 y 100.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %1: the lower bounds must rise or fall from row to row, none twice.</source>
        <translation>Fila %1: los límites inferiores deben subir o bajar de fila en fila, ninguno repetido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The best and the worst points must differ.</source>
        <translation>Los mejores y los peores puntos deben ser distintos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Grading Scale</source>
        <translation>Escala de calificación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a preset...</source>
        <translation>Elegir una predefinida...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letters F to A+</source>
        <translation>Letras F a A+</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Named grades</source>
        <translation>Notas con nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The letters F to A+, with the thresholds of the settings.</source>
        <translation>Las letras F a A+, con los umbrales de la configuración.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Letter Thresholds...</source>
        <translation>&amp;Umbrales de las letras...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From (%)</source>
        <translation>Desde (%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grades and their lower bounds</source>
        <translation>Notas y sus límites inferiores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Add Grade</source>
        <translation>&amp;Añadir nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove Grade</source>
        <translation>&amp;Quitar nota</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Show the &amp;best points after a slash (14.5/20)</source>
        <translation>&amp;Mostrar los mejores puntos tras una barra (14,5/20)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points at &amp;100 %:</source>
        <translation>Puntos al &amp;100 %:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points at &amp;0 %:</source>
        <translation>Puntos al &amp;0 %:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decimals:</source>
        <translation>&amp;Decimales:</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinida:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save as...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Save Grading Scale</source>
        <translation>Guardar escala de calificación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Name of the scale:</source>
        <translation>&amp;Nombre de la escala:</translation>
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
        <translation>Configurar gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select students</source>
        <translation>Seleccione alumnos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note: The gradebook graphs the year overview, current term or current category. Please select the year overview, term, or category before starting graphing.</source>
        <translation>Observación: El cuaderno de calificaciones representa en el gráfico el resumen del curso, el periodo actual o la categoría actual. Seleccione el resumen del curso, un periodo o una categoría antes de crear el gráfico.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please select terms.</source>
        <translation>Seleccione periodos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select groups.</source>
        <translation>Seleccione categorías.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select assignments.</source>
        <translation>Seleccione tareas.</translation>
    </message>
</context>
<context>
    <name>CGraphValuesDlg</name>
    <message>
        <location filename="../src/graphs/cgraphvaluesdlg.cpp" line="+15"/>
        <source>Values of the Graph</source>
        <translation>Valores del gráfico</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Values of the graph</source>
        <translation>Valores del gráfico</translation>
    </message>
</context>
<context>
    <name>CGroupSetupDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-44"/>
        <source>Category Setup</source>
        <translation>Configurar categoría</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Weight</source>
        <translation>&amp;Ponderación</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <location filename="../src/shell/chyperlink.cpp" line="+62"/>
        <source>Link to %1; Enter opens it</source>
        <translation>Enlace a %1; pulse Intro para abrirlo</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Unable to open hyperlink:

</source>
        <translation>No se puede abrir el enlace:

</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No program on this desktop opens %1.</source>
        <translation>Ningún programa de este escritorio abre %1.</translation>
    </message>
</context>
<context>
    <name>CImportColumnsDlg</name>
    <message>
        <location filename="../src/roster/cimportcolumnsdlg.cpp" line="+29"/>
        <source>No file chosen yet.</source>
        <translation>Aún no se ha elegido ningún archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Student Import (CSV format)</source>
        <translation>Importar alumnos (formato CSV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Column</source>
        <translation>Columna del CSV</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Student ID</source>
        <translation>N.º de alumno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Name(s)</source>
        <translation>Nombre de los padres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent E-Mail</source>
        <translation>Correo de los padres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (Home)</source>
        <translation>Teléfono de los padres (casa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (Work)</source>
        <translation>Teléfono de los padres (trabajo)</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>First lines of the file</source>
        <translation>Primeras líneas del archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each column is captioned with the student fields it goes to.</source>
        <translation>Cada columna lleva como título los campos del alumno a los que corresponde.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>First &amp;row of CSV commented.</source>
        <translation>La primera &amp;fila del CSV es un encabezado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>Ac&amp;eptar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Student &amp;ID</source>
        <translation>N.º &amp;de alumno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Parent Name(s)</source>
        <translation>Nombre de los &amp;padres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent &amp;E-Mail</source>
        <translation>C&amp;orreo de los padres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent Phone (&amp;Home)</source>
        <translation>Teléfono de los padres (&amp;casa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (&amp;Work)</source>
        <translation>Teléfono de los padres (&amp;trabajo)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Student &amp;First Name *</source>
        <translation>&amp;Nombre del alumno *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Student &amp;Last Name *</source>
        <translation>&amp;Apellidos del alumno *</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ope&amp;n File</source>
        <translation>Abrir a&amp;rchivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Separator</source>
        <translation>&amp;Separador</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Note:  The required fields are marked with a *</source>
        <translation>Observación:  Los campos obligatorios están marcados con un *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place 0 in any fields that you don&apos;t have or need.</source>
        <translation>Escriba 0 en los campos que no tenga o no necesite.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comma Delimited (*.csv);;All Files (*)</source>
        <translation>Delimitado por comas (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Column %1
(not imported)</source>
        <translation>Columna %1
(no se importa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column %1
%2</source>
        <translation>Columna %1
%2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The heading: not imported</source>
        <translation>El encabezado: no se importa</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
</context>
<context>
    <name>CInternetDlg</name>
    <message>
        <location filename="../src/shell/cinternetdlg.cpp" line="+14"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Visit the Quillane homepage</source>
        <translation>Visitar la página de Quillane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look for an update!</source>
        <translation>¡Buscar una actualización!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send me some feedback!</source>
        <translation>¡Envíeme sus sugerencias!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thank You for using Quillane</source>
        <translation>Gracias por usar Quillane</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../src/shell/cmainframe.cpp" line="+79"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Status Bar</source>
        <translation>Barra de e&amp;stado</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gradebooks (*.ql2 *.qlb *.QL2 *.QLB);;All Files (*)</source>
        <translation>Cuadernos de calificaciones (*.ql2 *.qlb *.QL2 *.QLB);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../src/shell/commandtable.cpp" line="+63"/>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Deshacer escritura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create a new document</source>
        <translation>Crea un documento nuevo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open an existing document</source>
        <translation>Abre un documento existente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the active document</source>
        <translation>Guarda el documento activo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C&amp;hange Password</source>
        <translation>Cambiar con&amp;traseña</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import into the current term.</source>
        <translation>Importa en el periodo actual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the current term.</source>
        <translation>Exporta el periodo actual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print the active document</source>
        <translation>Imprime el documento activo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display full pages</source>
        <translation>Muestra las páginas completas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print &amp;Directly</source>
        <translation>Imprimir &amp;directamente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;rint Setup...</source>
        <translation>Configu&amp;rar impresión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the printer and printing options</source>
        <translation>Cambia la impresora y las opciones de impresión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sen&amp;d Current Gradebook...</source>
        <translation>Enviar el cua&amp;derno de calificaciones actual...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send the active document through electronic mail</source>
        <translation>Envía el documento activo por correo electrónico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send E-&amp;Mail Reports...</source>
        <translation>Enviar in&amp;formes por correo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send student reports through electronic mail</source>
        <translation>Envía los informes de los alumnos por correo electrónico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Append</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;lear Fields</source>
        <translation>&amp;Borrar campos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>C&amp;opy Student Information</source>
        <translation>C&amp;opiar datos del alumno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Move Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy Cate&amp;gories to Other Terms</source>
        <translation>Copiar categorías a los demás peri&amp;odos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give every other term the categories of the term shown.</source>
        <translation>Da a cada uno de los demás periodos las categorías del periodo mostrado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update &amp;Now</source>
        <translation>Actualizar a&amp;hora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Class Information...</source>
        <translation>&amp;Información de la clase...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>P&amp;roperties...</source>
        <translation>P&amp;ropiedades...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>&amp;No Sort</source>
        <translation>&amp;Sin ordenar</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <source>&amp;Ascending</source>
        <translation>&amp;Ascendente</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <source>&amp;Descending</source>
        <translation>&amp;Descendente</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>&amp;Percent</source>
        <translation>&amp;Porcentaje</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Edit ABCDF Scale...</source>
        <translation>&amp;Editar escala ABCDF...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Grading Scale...</source>
        <translation>Escala de ca&amp;lificación...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Student Properties...</source>
        <translation>&amp;Propiedades del alumno...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Attendance...</source>
        <translation>&amp;Asistencia...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drop Student &amp;Lowest</source>
        <translation>Descartar la nota más &amp;baja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drop Student &amp;Highest</source>
        <translation>Descartar la nota más al&amp;ta</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>G&amp;raph Mode</source>
        <translation>&amp;Modo gráfico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toggles between graph and gradebook.</source>
        <translation>Alterna entre el gráfico y el cuaderno de calificaciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;etup Graph...</source>
        <translation>&amp;Configurar gráfico...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup Graph.</source>
        <translation>Configura el gráfico.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lege&amp;nd</source>
        <translation>Le&amp;yenda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Save Graph As...</source>
        <translation>&amp;Guardar gráfico como...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Line Graph</source>
        <translation>Gráfico de &amp;líneas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Vertical Bar Graph</source>
        <translation>Gráfico de barras &amp;verticales</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Horizontal Bar Graph</source>
        <translation>Gráfico de barras &amp;horizontales</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;3D Vertical Bar Graph</source>
        <translation>Gráfico de barras verticales &amp;3D</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3&amp;D Horizontal Bar Graph</source>
        <translation>Gráfico de barras horizontales 3&amp;D</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical &amp;Gantt Graph</source>
        <translation>Gráfico de Gantt ver&amp;tical</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Horizontal G&amp;antt Graph</source>
        <translation>Gráfico de Gantt hori&amp;zontal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Calculator...</source>
        <translation>&amp;Calculadora...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Look for &amp;Update</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the renovane.</source>
        <translation>Inicia Renovane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>View &amp;Addresses...</source>
        <translation>Ver direccio&amp;nes...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send &amp;Feedback...</source>
        <translation>Enviar su&amp;gerencias...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help Topics...</source>
        <translation>&amp;Temas de ayuda...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Context Help</source>
        <translation>Ayuda contextual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Quillane...</source>
        <translation>&amp;Acerca de Quillane...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program information, version number and copyright</source>
        <translation>Muestra información del programa, el número de versión y el copyright</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ti&amp;p of the Day...</source>
        <translation>Consejo del &amp;día...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays a Tip of the Day.</source>
        <translation>Muestra un consejo del día.</translation>
    </message>
    <message>
        <location filename="../src/shell/menulayout.cpp" line="+26"/>
        <location line="+12"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+18"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+40"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Student</source>
        <translation>A&amp;lumno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort by &amp;ID</source>
        <translation>Ordenar por n.º de &amp;alumno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort by &amp;First Name</source>
        <translation>Ordenar por &amp;nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort by &amp;Last Name</source>
        <translation>Ordenar por a&amp;pellidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort by &amp;Grade</source>
        <translation>Ordenar por no&amp;ta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Graph</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
</context>
<context>
    <name>CMarkCommentDlg</name>
    <message>
        <location filename="../src/editor/cmarkcommentdlg.cpp" line="+49"/>
        <source>%1 of %2 characters</source>
        <translation>%1 de %2 caracteres</translation>
    </message>
</context>
<context>
    <name>CNewGradebookDlg</name>
    <message>
        <location filename="../src/documentflows/cnewgradebookdlg.cpp" line="+19"/>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank Gradebook</source>
        <translation>Cuaderno de calificaciones en blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a Gradebook</source>
        <translation>Abrir un cuaderno de calificaciones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Create a new gradebook using:</source>
        <translation>Crear un cuaderno de calificaciones nuevo con:</translation>
    </message>
</context>
<context>
    <name>CNotesDlg</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-107"/>
        <source>Notes</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Notes of %1</source>
        <translation>Observaciones de %1</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <location filename="../src/editor/coptionsdlg.cpp" line="+22"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note:  Setting auto-save to 0 will disable it.</source>
        <translation>Observación:  Si pone el guardado automático en 0, queda desactivado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The language changes when Quillane starts again.</source>
        <translation>El idioma cambia la próxima vez que se inicie Quillane.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>&amp;Auto-Save Document</source>
        <translation>&amp;Guardado automático del documento</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saving</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto-save every (minutes)</source>
        <translation>Guardar automáticamente cada (minutos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 turns auto-save off</source>
        <translation>0 desactiva el guardado automático</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <location filename="../src/documentflows/cpassworddlg.cpp" line="+23"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The gradebook file is encrypted with the password: without it, nobody can read it, and it cannot be recovered if you forget it. Exports, printouts and e-mailed reports are not protected.</source>
        <translation>El archivo del cuaderno de calificaciones se cifra con la contraseña: sin ella nadie puede leerlo, y una contraseña olvidada no se puede recuperar. Las exportaciones, los impresos y los informes enviados por correo electrónico no están protegidos.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This password does not open the gradebook: the password is wrong, or the file is damaged.</source>
        <translation>Esta contraseña no abre el cuaderno de calificaciones: la contraseña es incorrecta o el archivo está dañado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This gradebook is password protected.  Please enter your password to continue.</source>
        <translation>Este cuaderno de calificaciones está protegido con contraseña.  Escriba su contraseña para continuar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter the new password for this gradebook, or leave the field empty to remove the password.</source>
        <translation>Escriba la nueva contraseña de este cuaderno de calificaciones, o deje el campo vacío para quitar la contraseña.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This gradebook has no password yet. Please enter the password that will protect it.</source>
        <translation>Este cuaderno de calificaciones aún no tiene contraseña. Escriba la contraseña que lo protegerá.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please confirm your password by reentering it here.</source>
        <translation>Confirme su contraseña escribiéndola de nuevo aquí.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../src/documentflows/documentflows.cpp" line="+24"/>
        <source>Invalid password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove the password? The gradebook will be saved without encryption: anyone who has the file can read it.</source>
        <translation>¿Quitar la contraseña? El cuaderno de calificaciones se guardará sin cifrar: cualquiera que tenga el archivo podrá leerlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you would like to create a new password?</source>
        <translation>¿Seguro que desea crear una contraseña nueva?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is not enough memory to protect the gradebook with a password. Close other programs and try again.</source>
        <translation>No hay memoria suficiente para proteger el cuaderno de calificaciones con contraseña. Cierre otros programas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The passwords you typed did not match.</source>
        <translation>Las contraseñas escritas no coinciden.</translation>
    </message>
</context>
<context>
    <name>CPrintSelectDlg</name>
    <message>
        <location filename="../src/reports/cprintselectdlg.cpp" line="+20"/>
        <source>C&amp;lass Summary</source>
        <translation>Listado de la &amp;clase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Student Summary</source>
        <translation>Ficha por &amp;alumno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print range</source>
        <translation>Intervalo de impresión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select students</source>
        <translation>Seleccione alumnos</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please select students.</source>
        <translation>Seleccione alumnos.</translation>
    </message>
</context>
<context>
    <name>CQuillaneApp</name>
    <message>
        <location filename="../src/shell/cquillaneapp.cpp" line="+66"/>
        <source>Quillane has determined that there may be an update available.
Would you like to check now?</source>
        <translation>Quillane ha detectado que puede haber una actualización disponible.
¿Desea comprobarlo ahora?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This Quillane was installed from a package, so your system&apos;s package manager brings its updates.</source>
        <translation>Este Quillane se instaló desde un paquete, así que el gestor de paquetes de su sistema trae sus actualizaciones.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update program could not be started: &quot;%1&quot; is missing or cannot be run.</source>
        <translation>No se pudo iniciar el programa de actualización: «%1» no existe o no se puede ejecutar.</translation>
    </message>
</context>
<context>
    <name>CQuillaneDoc</name>
    <message>
        <location filename="../src/document/cquillanedoc.cpp" line="+22"/>
        <source>Gradebook (*.QL2)</source>
        <translation>Cuaderno de calificaciones (*.QL2)</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>You are using an older file format. Your file will be updated on your next save.
Please note: The new file format is not compatible with older versions of Quillane.</source>
        <translation>Está usando un formato de archivo antiguo. El archivo se actualizará la próxima vez que lo guarde.
Tenga en cuenta que el nuevo formato no es compatible con versiones anteriores de Quillane.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Could not open &quot;%1&quot;.
%2.</source>
        <translation>No se pudo abrir «%1».
%2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>The password of &quot;%1&quot; has so far only kept Quillane from opening it: the file itself is not encrypted. From your next save on, it is saved encrypted with the password.</source>
        <translation>Hasta ahora, la contraseña de «%1» solo impedía que Quillane lo abriera: el archivo en sí no está cifrado. A partir del próximo guardado, se guardará cifrado con la contraseña.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>&quot;%1&quot; was damaged: some students lacked marks or attendance entries of the class. They were added as not entered. Save the gradebook to keep the repair.</source>
        <translation>«%1» estaba dañado: a algunos alumnos les faltaban notas o datos de asistencia de la clase. Se han añadido como no introducidos. Guarde el cuaderno de calificaciones para conservar la reparación.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not save &quot;%1&quot;: %2.
The file on disk has not been changed.</source>
        <translation>No se pudo guardar «%1»: %2.
El archivo del disco no se ha modificado.</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The change could not be %1; the gradebook is as it was.</source>
        <translation>No se pudo %1 el cambio; el cuaderno de calificaciones queda como estaba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>undone</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>redone</source>
        <translation>rehacer</translation>
    </message>
</context>
<context>
    <name>CQuillaneView</name>
    <message>
        <location filename="../src/editor/bulkcommands.cpp" line="+102"/>
        <location line="+41"/>
        <source>Student ID</source>
        <translation>N.º de alumno</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+41"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+41"/>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Paste Students</source>
        <translation>Pegar alumnos</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clear Fields</source>
        <translation>Borrar campos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Drop Student Lowest</source>
        <translation>Descartar la nota más baja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drop Student Highest</source>
        <translation>Descartar la nota más alta</translation>
    </message>
    <message>
        <location filename="../src/editor/cquillaneview.cpp" line="+121"/>
        <source>Grades</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One row per student and a last line for a new one. Tab moves along a row, Enter stores the row and goes down, F6 moves to the lists.</source>
        <translation>Una fila por alumno y una última línea para añadir uno nuevo. Tab recorre la fila, Intro guarda la fila y baja a la siguiente, F6 pasa a las listas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Guide: what the current column holds</source>
        <translation>Guía: qué contiene la columna actual</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../src/editor/structurecommands.cpp" line="+43"/>
        <source>Copy Categories to Other Terms</source>
        <translation>Copiar categorías a los demás periodos</translation>
    </message>
    <message>
        <location line="+180"/>
        <location filename="../src/editor/cquillaneviewgrid.cpp" line="+185"/>
        <source>Assignments</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <location filename="../src/editor/cquillaneviewcommands.cpp" line="+90"/>
        <source>Delete Student</source>
        <translation>Eliminar alumno</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit Class Properties</source>
        <translation>Editar propiedades de la clase</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Grading Scale</source>
        <translation>Escala de calificación</translation>
    </message>
    <message>
        <location filename="../src/editor/structurecommands.cpp" line="-13"/>
        <source>Add Category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Category</source>
        <translation>Eliminar categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Category</source>
        <translation>Editar categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Category Up</source>
        <translation>Subir categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Category Down</source>
        <translation>Bajar categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Assignment</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Assignment</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Assignment</source>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Assignment Up</source>
        <translation>Subir tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Assignment Down</source>
        <translation>Bajar tarea</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Please select the term whose categories the other terms get.</source>
        <translation>Elija el periodo cuyas categorías recibirán los demás periodos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; has no categories to copy.</source>
        <translation>«%1» no tiene categorías que copiar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no other term to copy the categories to.</source>
        <translation>No hay ningún otro periodo al que copiar las categorías.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other terms already have categories. A category of the same name takes the weight it has in &quot;%1&quot;, a missing one is added, and nothing is deleted: their categories, assignments and marks stay.

Copy the categories of &quot;%1&quot; to the other terms?</source>
        <translation>Otros periodos ya tienen categorías. Una categoría con el mismo nombre toma la ponderación que tiene en «%1», una que falte se añade y no se borra nada: sus categorías, tareas y notas se conservan.

¿Copiar las categorías de «%1» a los demás periodos?</translation>
    </message>
    <message>
        <location filename="../src/editor/marknotecommands.cpp" line="+29"/>
        <source>&amp;Excused</source>
        <translation>&amp;Exenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Missing</source>
        <translation>&amp;No entregada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Late</source>
        <translation>Con &amp;retraso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No Status</source>
        <translation>&amp;Sin estado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Add Comment...</source>
        <translation>&amp;Añadir comentario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit &amp;Comment...</source>
        <translation>Editar &amp;comentario...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mark Status</source>
        <translation>Estado de la nota</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Comment on %1:</source>
        <translation>Comentario sobre %1:</translation>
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
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report of %1 as its recipients will receive it. Send 1 report?</source>
        <translation>El informe de %1 tal como lo recibirán sus destinatarios. ¿Enviar 1 informe?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The report of %1 as its recipients will receive it. Send %n reports?</source>
        <translation>
            <numerusform>El informe de %1 tal como lo recibirán sus destinatarios. ¿Enviar %n informe?</numerusform>
            <numerusform>El informe de %1 tal como lo recibirán sus destinatarios. ¿Enviar %n informes?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report of %1</source>
        <translation>Informe de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
</context>
<context>
    <name>CScaleDlg</name>
    <message>
        <location filename="../src/editor/cscaledlg.cpp" line="+17"/>
        <source>Change ABCDF Scale</source>
        <translation>Cambiar escala ABCDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please edit the scale in the boxes provided.</source>
        <translation>Edite la escala en las casillas.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 below (percent)</source>
        <translation>%1 por debajo de (porcentaje)</translation>
    </message>
</context>
<context>
    <name>CSetupDlgBase</name>
    <message>
        <location filename="../src/editor/propertydialogs.cpp" line="-22"/>
        <source>Weight (percent)</source>
        <translation>Ponderación (porcentaje)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class Avg:</source>
        <translation>Media de la clase:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notes</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
</context>
<context>
    <name>CStartPage</name>
    <message>
        <location filename="../src/shell/cstartpage.cpp" line="+35"/>
        <source>Start page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Welcome to Quillane</source>
        <translation>Bienvenido a Quillane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New from a &amp;Template...</source>
        <translation>Nuevo a partir de una &amp;plantilla...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New gradebook from a template</source>
        <translation>Nuevo cuaderno de calificaciones a partir de una plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New with the &amp;Wizard...</source>
        <translation>Nuevo con el a&amp;sistente...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New gradebook with the wizard</source>
        <translation>Nuevo cuaderno de calificaciones con el asistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Blank Gradebook</source>
        <translation>Cuaderno de calificaciones en &amp;blanco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New blank gradebook</source>
        <translation>Nuevo cuaderno de calificaciones en blanco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open a Gradebook...</source>
        <translation>Abrir un &amp;cuaderno de calificaciones...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a gradebook</source>
        <translation>Abrir un cuaderno de calificaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;ptions...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Recent gradebooks</source>
        <translation>Cuadernos de calificaciones recientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None yet: the gradebooks you open or save will be listed here.</source>
        <translation>Ninguno todavía: aquí aparecerán los cuadernos de calificaciones que abra o guarde.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New gradebook</source>
        <translation>Nuevo cuaderno de calificaciones</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Your work is not saved automatically; turn it on in Options.</source>
        <translation>Su trabajo no se guarda automáticamente; actívelo en Opciones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your work is saved automatically every minute; change it in Options.</source>
        <translation>Su trabajo se guarda automáticamente cada minuto; cámbielo en Opciones.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Your work is saved automatically every %n minutes; change it in Options.</source>
        <translation>
            <numerusform>Su trabajo se guarda automáticamente cada minuto; cámbielo en Opciones.</numerusform>
            <numerusform>Su trabajo se guarda automáticamente cada %n minutos; cámbielo en Opciones.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CStudentPropertiesDlg</name>
    <message>
        <location filename="../src/roster/cstudentpropertiesdlg.cpp" line="+41"/>
        <source>Student Properties</source>
        <translation>Propiedades del alumno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Student ID</source>
        <translation>&amp;N.º de alumno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pa&amp;rent Name(s)</source>
        <translation>Nombre &amp;de los padres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent E-&amp;Mail</source>
        <translation>&amp;Correo de los padres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent Phone (&amp;Home)</source>
        <translation>&amp;Teléfono de los padres (casa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parent Phone (&amp;Work)</source>
        <translation>Teléfono de los padres (t&amp;rabajo)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Student &amp;First Name *</source>
        <translation>No&amp;mbre del alumno *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Student &amp;Last Name *</source>
        <translation>A&amp;pellidos del alumno *</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Please choose a student</source>
        <translation>Eli&amp;ja un alumno</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;elete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Update</source>
        <translation>Act&amp;ualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Clear Text</source>
        <translation>&amp;Borrar texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Notes</source>
        <translation>&amp;Observaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ne&amp;xt (Import)</source>
        <translation>&amp;Siguiente (importar)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Add all remaining</source>
        <translation>Añadir todos los restantes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Note:  The required fields are marked with a *</source>
        <translation>Observación:  Los campos obligatorios están marcados con un *</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Clear Text before adding students.</source>
        <translation>Pulse Borrar texto antes de añadir alumnos.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Would you like to save changes to the selected student first?</source>
        <translation>¿Desea guardar primero los cambios del alumno seleccionado?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update Student</source>
        <translation>Actualizar alumno</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Please fill out all required fields.</source>
        <translation>Rellene todos los campos obligatorios.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Student</source>
        <translation>Añadir alumno</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Are you sure you wish to delete?</source>
        <translation>¿Seguro que desea eliminarlo?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Student</source>
        <translation>Eliminar alumno</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Student Notes</source>
        <translation>Observaciones del alumno</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Import Students</source>
        <translation>Importar alumnos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These lines have no first or last name and were not added: %1.</source>
        <translation>Estas líneas no tienen nombre o apellidos y no se han añadido: %1.</translation>
    </message>
</context>
<context>
    <name>CTemplateDlg</name>
    <message>
        <location filename="../src/documentflows/ctemplatedlg.cpp" line="+22"/>
        <source>New Gradebook using a Template</source>
        <translation>Nuevo cuaderno de calificaciones a partir de una plantilla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Template file name</source>
        <translation>Nombre del archivo de plantilla</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <location filename="../src/shell/ctipdlg.cpp" line="+42"/>
        <source>&amp;Show tips on startup</source>
        <translation>&amp;Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tip of the Day</source>
        <translation>Consejo del día</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Did you know...</source>
        <translation>¿Sabía que...?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Light bulb</source>
        <translation>Bombilla</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Next tip</source>
        <translation>&amp;Siguiente consejo</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Trouble reading the tips file</source>
        <translation>No se pudo leer el archivo de consejos</translation>
    </message>
</context>
<context>
    <name>DetailsPanel</name>
    <message numerus="yes">
        <location filename="../src/editor/detailspanel.cpp" line="+41"/>
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Above the maximum of %1 points:
%2</source>
        <translation>Por encima del máximo de %1 puntos:
%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+31"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Min:</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max:</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avg:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are editing:</source>
        <translation>Está editando:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The lowest, highest and average mark of the grid&apos;s current column.</source>
        <translation>La nota más baja, la más alta y la media de la columna actual de la cuadrícula.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Lowest mark: %1</source>
        <translation>Nota más baja: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest mark: %1</source>
        <translation>Nota más alta: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average: %1</source>
        <translation>Media: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The student you are editing</source>
        <translation>El alumno que está editando</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <location filename="../src/editor/editortexts.h" line="+11"/>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Year Overview</source>
        <translation>Resumen del curso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 which is taught by %2 (%3 credits).</source>
        <translation>%1, que imparte %2 (%3 créditos).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Student</source>
        <translation>Nuevo alumno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you wish to delete?</source>
        <translation>¿Seguro que desea eliminarlo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a mark. Please type the points as a number, such as 7.5 or 7,5, or * for no mark.</source>
        <translation>«%1» no es una nota. Escriba los puntos como un número, por ejemplo 7.5 o 7,5, o * para dejarla sin nota.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This cell is computed from the marks and cannot be typed into. Marks are typed in the columns of a category&apos;s assignments.</source>
        <translation>Esta celda se calcula a partir de las notas y no admite escritura. Las notas se escriben en las columnas de las tareas de una categoría.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to get Clipboard data!</source>
        <translation>¡No se pudieron obtener los datos del portapapeles!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select a category before pasting an assignment.</source>
        <translation>Debe seleccionar una categoría antes de pegar una tarea.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You must paste into the same database it was copied from. Paste has failed %1,%2</source>
        <translation>Debe pegar en la misma base de datos de la que copió. No se pudo pegar %1,%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1 of the %1 students in this class is not the one the marks were copied for (the ID or name differs). Marks are pasted by each student&apos;s place in the class list, so they would go to another student.

Paste anyway?</source>
        <translation>En 1 de los %1 alumnos de esta clase, el número de alumno o el nombre no coincide con el del alumno para el que se copiaron las notas. Las notas se pegan según el puesto de cada alumno en la lista de la clase, así que irían a otro alumno.

¿Pegar de todos modos?</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n of the %1 students in this class are not those the marks were copied for (their IDs or names differ). Marks are pasted by each student&apos;s place in the class list, so they would go to other students.

Paste anyway?</source>
        <translation>
            <numerusform>En %n de los %1 alumnos de esta clase, el número de alumno o el nombre no coincide con el del alumno para el que se copiaron las notas. Las notas se pegan según el puesto de cada alumno en la lista de la clase, así que irían a otro alumno.

¿Pegar de todos modos?</numerusform>
            <numerusform>En %n de los %1 alumnos de esta clase, el número de alumno o el nombre no coincide con el del alumno para el que se copiaron las notas. Las notas se pegan según el puesto de cada alumno en la lista de la clase, así que irían a otros alumnos.

¿Pegar de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please select a category before attempting to drop the lowest grade</source>
        <translation>Seleccione una categoría antes de descartar la nota más baja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No calculator program was found on this desktop. Install one, for example galculator or gnome-calculator.</source>
        <translation>No se encontró ningún programa de calculadora en este escritorio. Instale uno, por ejemplo galculator o gnome-calculator.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>What you typed was not stored: the student it was typed for has been deleted.</source>
        <translation>Lo que escribió no se guardó: el alumno para el que lo escribió se ha eliminado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Would you like to save changes to the selected student first?</source>
        <translation>¿Desea guardar primero los cambios del alumno seleccionado?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot delete the year overview.</source>
        <translation>No se puede eliminar el resumen del curso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Year overview does not have anything to edit.</source>
        <translation>El resumen del curso no tiene nada que editar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot delete the overview.</source>
        <translation>No se puede eliminar el resumen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Category Overview does not have anything to edit.</source>
        <translation>El resumen de categorías no tiene nada que editar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select a category before adding assignments.</source>
        <translation>Seleccione una categoría antes de añadir tareas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select an assignment to view it&apos;s properties.</source>
        <translation>Debe seleccionar una tarea para ver sus propiedades.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot move this item any further up.</source>
        <translation>No se puede subir más este elemento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot move this item any further down.</source>
        <translation>No se puede bajar más este elemento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The threshold of %1 is below the threshold of %2. Each letter needs a threshold at least as high as the letter below it.</source>
        <translation>El umbral de %1 está por debajo del umbral de %2. Cada letra necesita un umbral al menos tan alto como el de la letra inferior.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter an integer between 0 and 120.</source>
        <translation>Escriba un número entero entre 0 y 120.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Welcome to Quillane!   I look forward to helping you make the grade.  Data Entry is accomplished by using the ARROW keys.   Please begin by clicking the first cell and following the directions that follow. </source>
        <translation>¡Le damos la bienvenida a Quillane!   Espero ayudarle a sacar buena nota.  Los datos se introducen con las teclas de FLECHA.   Para empezar, haga clic en la primera celda y siga las instrucciones que aparecen. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Instructions:
1) Add button will add a new term.

2) Delete button will delete the selected term

3) Edit button will display the setup box for the selected term.

4) Up/Down buttons (toolbar) will move the selected term.</source>
        <translation>Instrucciones:
1) El botón Añadir añade un periodo nuevo.

2) El botón Eliminar elimina el periodo seleccionado

3) El botón Editar muestra la configuración del periodo seleccionado.

4) Los botones Subir/Bajar (barra de herramientas) mueven el periodo seleccionado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new category in overview.

2) Delete button will delete the selected category

3) Edit button will display the setup box for the selected category.

4)Up/Down buttons (toolbar) will move the selected category.</source>
        <translation>Instrucciones:
1) El botón Añadir añade una categoría nueva en el resumen.

2) El botón Eliminar elimina la categoría seleccionada

3) El botón Editar muestra la configuración de la categoría seleccionada.

4)Los botones Subir/Bajar (barra de herramientas) mueven la categoría seleccionada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new category in overview.

2) Delete button will delete the selected category

3) Edit button will display the setup box for the selected category.

4)Up/Down(toolbar) buttons will move the selected category.</source>
        <translation>Instrucciones:
1) El botón Añadir añade una categoría nueva en el resumen.

2) El botón Eliminar elimina la categoría seleccionada

3) El botón Editar muestra la configuración de la categoría seleccionada.

4)Los botones Subir/Bajar(barra de herramientas) mueven la categoría seleccionada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Instructions:
1) Add button will add a new assignment.

2) Delete button will delete the selected assignment

3) Edit button will display the setup box for the selected assignment.

4)Up/Down buttons (toolbar) will move the selected assignment.</source>
        <translation>Instrucciones:
1) El botón Añadir añade una tarea nueva.

2) El botón Eliminar elimina la tarea seleccionada

3) El botón Editar muestra la configuración de la tarea seleccionada.

4)Los botones Subir/Bajar (barra de herramientas) mueven la tarea seleccionada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the student ID here.</source>
        <translation>Escriba aquí el número de alumno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please enter the student&apos;s first name here.</source>
        <translation>Escriba aquí el nombre del alumno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter the student&apos;s last name here</source>
        <translation>Escriba aquí los apellidos del alumno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is the student&apos;s current average.   A * means that there is no grade entered or the weighting is at 0.</source>
        <translation>Esta es la media actual del alumno.   Un * significa que no hay ninguna nota introducida o que la ponderación es 0.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is the student&apos;s current average for %1.   A * means that there is no grade entered or the weighting is at 0. Please double-click the column header to edit properties.</source>
        <translation>Esta es la media actual del alumno en %1.   Un * significa que no hay ninguna nota introducida o que la ponderación es 0. Haga doble clic en el encabezado de la columna para editar sus propiedades.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter the student&apos;s grade for %1 here.  You may enter a * for an absent grade. Please double-click the column header to edit properties.</source>
        <translation>Escriba aquí la nota del alumno en %1.  Escriba un * para dejarla sin nota. Haga doble clic en el encabezado de la columna para editar sus propiedades.</translation>
    </message>
</context>
<context>
    <name>GradeGridModel</name>
    <message>
        <location filename="../src/editor/gradegridmodel.cpp" line="+165"/>
        <source>%1 is above the maximum of %2 points (extra credit).</source>
        <translation>%1 supera el máximo de %2 puntos (puntos extra).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Excused: this mark counts nowhere.</source>
        <translation>Exenta: esta nota no cuenta en ningún cálculo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing: counts as 0 until a mark is typed.</source>
        <translation>No entregada: cuenta como 0 hasta que se escriba una nota.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Handed in late.</source>
        <translation>Entregada con retraso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comment: %1</source>
        <translation>Comentario: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Student ID</source>
        <translation>N.º de alumno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average</source>
        <translation>Media</translation>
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
Máx.: %4</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Typing in %1</source>
        <translation>escritura en %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Add Student</source>
        <translation>Añadir alumno</translation>
    </message>
    <message>
        <location filename="../src/editor/gradegridaccessible.cpp" line="+22"/>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New student line: typing here adds a student</source>
        <translation>Línea de nuevo alumno: lo que escriba aquí añade un alumno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>computed, cannot be typed into</source>
        <translation>calculada, no se puede escribir en ella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>computed from the marks below it, cannot be typed into</source>
        <translation>calculada con las notas del nivel inferior, no se puede escribir en ella</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+23"/>
        <source>typed, not yet stored</source>
        <translation>escrito, pendiente de guardar</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The weighted average of each student&apos;s marks at the level shown</source>
        <translation>La media ponderada de las notas de cada alumno en el nivel mostrado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New student</source>
        <translation>Nuevo alumno</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Student %1</source>
        <translation>Alumno %1</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <location filename="../src/graphs/graphdescription.cpp" line="+13"/>
        <source>Line graph</source>
        <translation>Gráfico de líneas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical bar graph</source>
        <translation>Gráfico de barras verticales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal bar graph</source>
        <translation>Gráfico de barras horizontales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D vertical bar graph</source>
        <translation>Gráfico de barras verticales 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D horizontal bar graph</source>
        <translation>Gráfico de barras horizontales 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Gantt graph</source>
        <translation>Gráfico de Gantt vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal Gantt graph</source>
        <translation>Gráfico de Gantt horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No graph: no students or items are chosen. Graph Setup chooses them.</source>
        <translation>No hay gráfico: no se ha elegido ningún alumno ni elemento. Se eligen en Configurar gráfico.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 student</source>
        <translation>1 alumno</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n students</source>
        <translation>
            <numerusform>%n alumno</numerusform>
            <numerusform>%n alumnos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 and %3 (%4), values from 0 to %5. Press Enter for a table of the values.</source>
        <translation>%1 de %2 y %3 (%4), valores de 0 a %5. Pulse Intro para ver una tabla de los valores.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no mark</source>
        <translation>sin nota</translation>
    </message>
</context>
<context>
    <name>GraphLegend</name>
    <message numerus="yes">
        <location filename="../src/graphs/graphlegend.cpp" line="+94"/>
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphPainter</name>
    <message>
        <location filename="../src/graphs/graphpainter.cpp" line="+98"/>
        <source>Gaps are missing marks (*).</source>
        <translation>Los huecos son notas sin introducir (*).</translation>
    </message>
    <message>
        <location line="+259"/>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Graph &gt; Setup Graph to pick students and items</source>
        <translation>Elija Gráfico &gt; Configurar gráfico para seleccionar alumnos y elementos</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/document/help.cpp" line="+62"/>
        <source>Quillane Help</source>
        <translation>Ayuda de Quillane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No program on this desktop opens web addresses, so &quot;%1&quot; could not be opened.</source>
        <translation>Ningún programa de este escritorio abre direcciones web, así que no se pudo abrir «%1».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The help page &quot;%1&quot; is missing.</source>
        <translation>Falta la página de ayuda «%1».</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The Quillane manual is missing: &quot;%1&quot; does not exist.</source>
        <translation>Falta el manual de Quillane: «%1» no existe.</translation>
    </message>
</context>
<context>
    <name>LevelLists</name>
    <message>
        <location filename="../src/editor/levellists.cpp" line="+40"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+72"/>
        <source>Assignments</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The terms of the year; the grid shows the one chosen. Insert adds a term.</source>
        <translation>Los periodos del curso; la cuadrícula muestra el elegido. Insert añade un periodo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The categories of the chosen term; the grid shows the one chosen. Insert adds a category.</source>
        <translation>Las categorías del periodo elegido; la cuadrícula muestra la elegida. Insert añade una categoría.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignments of the chosen category. Insert adds an assignment.</source>
        <translation>Las tareas de la categoría elegida. Insert añade una tarea.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add assignment</source>
        <translation>Añadir tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete category</source>
        <translation>Eliminar categoría</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete assignment</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit category</source>
        <translation>Editar categoría</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit assignment</source>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move category up</source>
        <translation>Subir categoría</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move assignment up</source>
        <translation>Subir tarea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move category down</source>
        <translation>Bajar categoría</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move assignment down</source>
        <translation>Bajar tarea</translation>
    </message>
</context>
<context>
    <name>MailFlow</name>
    <message>
        <location filename="../src/reports/mailflow.cpp" line="+72"/>
        <source>xdg-email ended with code %1.
%2</source>
        <translation>xdg-email terminó con el código %1.
%2</translation>
    </message>
</context>
<context>
    <name>MarkCellDelegate</name>
    <message>
        <location filename="../src/editor/markcelldelegate.cpp" line="+34"/>
        <source>Mark of %1 for %2</source>
        <translation>Nota de %1 en %2</translation>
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
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a text runs past the end of the file</source>
        <translation>un texto pasa del final del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a negative count</source>
        <translation>una cantidad negativa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a count larger than the rest of the file</source>
        <translation>una cantidad mayor que el resto del archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file goes on after its last field</source>
        <translation>el archivo sigue después de su último campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block is cut short</source>
        <translation>el bloque de las observaciones está cortado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block&apos;s version or length is wrong</source>
        <translation>la versión o la longitud del bloque de las observaciones es incorrecta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes block goes on after its last record</source>
        <translation>el bloque de las observaciones sigue después de su última entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the marks&apos; notes are out of order</source>
        <translation>las observaciones de las notas no están en orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a note names a mark the class does not have</source>
        <translation>una observación se refiere a una nota que la clase no tiene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the absence reasons are out of order</source>
        <translation>los motivos de las faltas no están en orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a reason names an attendance entry the class does not have</source>
        <translation>un motivo se refiere a una entrada de asistencia que la clase no tiene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an absence reason is empty</source>
        <translation>un motivo de falta está vacío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a mark&apos;s note is empty</source>
        <translation>la observación de una nota está vacía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an excused mark is entered</source>
        <translation>una nota marcada como exenta tiene un valor introducido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a missing mark is not an entered 0</source>
        <translation>una nota marcada como no entregada no es un 0 introducido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is larger than 1 GiB, far more than any gradebook</source>
        <translation>el archivo ocupa más de 1 GiB, mucho más que cualquier cuaderno de calificaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no temporary file could be made</source>
        <translation>no se pudo crear un archivo temporal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the workbook could not be started</source>
        <translation>no se pudo crear el libro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sheet could not be added to the workbook</source>
        <translation>no se pudo añadir la hoja al libro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is damaged, or this is not its password</source>
        <translation>el archivo está dañado, o esta no es su contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is encrypted in a way this version of Quillane does not know</source>
        <translation>el archivo está cifrado de una forma que esta versión de Quillane no conoce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file&apos;s key settings are out of range</source>
        <translation>los parámetros de clave del archivo están fuera de rango</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>could not keep a backup: %1</source>
        <translation>no se pudo guardar una copia de seguridad: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the students do not match the class: %1</source>
        <translation>los alumnos no corresponden a la clase: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the notes block is damaged: %1</source>
        <translation>el bloque de las observaciones está dañado: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>student %1 has more attendance entries than the class defines</source>
        <translation>el alumno %1 tiene más entradas de asistencia de las que define la clase</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>student %1 has more terms than the class defines</source>
        <translation>el alumno %1 tiene más periodos de los que define la clase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>student %1 has more categories than the class defines</source>
        <translation>el alumno %1 tiene más categorías de las que define la clase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>student %1 has more marks than the class defines</source>
        <translation>el alumno %1 tiene más notas de las que define la clase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comment or reason is longer than %1 bytes</source>
        <translation>un comentario o motivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a mark has an unknown status %1</source>
        <translation>una nota tiene un estado desconocido %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is larger than %1 MiB, far more than any class list</source>
        <translation>el archivo ocupa más de %1 MiB, mucho más que cualquier lista de la clase</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>No queda espacio en el disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco superada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 (at byte %2)</source>
        <translation>%1 (en el byte %2)</translation>
    </message>
</context>
<context>
    <name>NewGradebookTexts</name>
    <message>
        <location filename="../src/document/newgradebooktexts.cpp" line="+24"/>
        <source>Four Quarters</source>
        <translation>Cuatro periodos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three Trimesters</source>
        <translation>Tres trimestres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Semesters</source>
        <translation>Dos semestres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homework</source>
        <translation>Deberes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quizzes</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tests</source>
        <translation>Exámenes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quarter %1</source>
        <translation>Periodo %1</translation>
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
        <translation>Deberes</translation>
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
        <translation>Escrito</translation>
    </message>
</context>
<context>
    <name>PrintoutJob</name>
    <message>
        <location filename="../src/reports/printoutjob.cpp" line="+29"/>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>PrintoutPages</name>
    <message>
        <location filename="../src/reports/printoutpages.cpp" line="+20"/>
        <source>Quillane Student Printout</source>
        <translation>Quillane – Impreso del alumno</translation>
    </message>
</context>
<context>
    <name>PrintoutTexts</name>
    <message>
        <location filename="../src/model/printouttexts.h" line="+20"/>
        <source>%1 which is taught by %2 (%3 credits).</source>
        <translation>%1, que imparte %2 (%3 créditos).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year Overview</source>
        <translation>Resumen del curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student ID</source>
        <translation>N.º de alumno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class Avg</source>
        <translation>Media clase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Unexcused
Absents</source>
        <translation>Total
faltas
injustificadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Excused
Absents</source>
        <translation>Total
faltas
justificadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total
Late
Minutes</source>
        <translation>Total
minutos de
retraso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avg: %1</source>
        <translation>Media: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight</source>
        <translation>Ponderación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excused</source>
        <translation>Exenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing (counts as 0)</source>
        <translation>No entregada (cuenta como 0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Handed in late</source>
        <translation>Entregada con retraso</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/graphs/graphoutput.cpp" line="+18"/>
        <source>Unable to write &quot;%1&quot;. Check that the folder exists and that you may write there.</source>
        <translation>No se puede escribir «%1». Compruebe que la carpeta existe y que tiene permiso para escribir en ella.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/graphs/graphfile.cpp" line="+101"/>
        <source>The graph of %n students needs a picture of %1 × %2 pixels, more than the %3 pixels a side that a picture may have. Choose fewer students, or save the graph as PDF, which continues it on further pages.</source>
        <translation>
            <numerusform>El gráfico de %n alumno necesita una imagen de %1 × %2 píxeles, más que los %3 píxeles por lado que puede tener una imagen. Elija menos alumnos o guarde el gráfico como PDF, que lo continúa en más páginas.</numerusform>
            <numerusform>El gráfico de %n alumnos necesita una imagen de %1 × %2 píxeles, más que los %3 píxeles por lado que puede tener una imagen. Elija menos alumnos o guarde el gráfico como PDF, que lo continúa en más páginas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+78"/>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>The graph could not be drawn.</source>
        <translation>No se pudo dibujar el gráfico.</translation>
    </message>
    <message>
        <location filename="../src/graphs/graphoutput.cpp" line="+46"/>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>No se pudo iniciar la impresora, así que no se imprimió nada.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save Graph As</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG Image (*.png);;SVG Drawing (*.svg);;PDF Document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../src/reports/mailflow.cpp" line="+71"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/widgets/selectionlist.cpp" line="+17"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear All</source>
        <translation>Quitar selección</translation>
    </message>
</context>
<context>
    <name>QuillaneSettings</name>
    <message>
        <location filename="../src/document/quillanesettings.cpp" line="+281"/>
        <source>The Quillane developers</source>
        <translation>Los desarrolladores de Quillane</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../src/reports/reporttexts.h" line="+14"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send E-Mail Report</source>
        <translation>Enviar informe por correo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No category is chosen: the reports would show only the average, with an empty table. Send them anyway?</source>
        <translation>No se ha elegido ninguna categoría: los informes mostrarían solo la media, con una tabla vacía. ¿Enviarlos de todos modos?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please select terms.</source>
        <translation>Seleccione periodos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select groups.</source>
        <translation>Seleccione categorías.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please select assignments.</source>
        <translation>Seleccione tareas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This gradebook is encrypted with its password, but what you export, print or send from it is not: anyone who gets the output can read it.</source>
        <translation>Este cuaderno de calificaciones está cifrado con su contraseña, pero lo que exporte, imprima o envíe desde él no lo está: cualquiera que lo reciba puede leerlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Note: The gradebook prints the year overview, current term or current category. Please select the year overview, term, or category before starting print.</source>
        <translation>Observación: El cuaderno de calificaciones imprime el resumen del curso, el periodo actual o la categoría actual. Seleccione el resumen del curso, un periodo o una categoría antes de imprimir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Note: At the year overview a report shows every term; at a term, the categories chosen with their assignments. Please select the year overview or a term before sending the reports.</source>
        <translation>Observación: en el resumen del curso, un informe muestra cada periodo; en un periodo, las categorías elegidas con sus tareas. Seleccione el resumen del curso o un periodo antes de enviar los informes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You may not print more than 35 students at one time.  Please try again.</source>
        <translation>No se pueden imprimir más de 35 alumnos a la vez.  Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have selected too many groups per student.  Not all of the groups and their assignments will print.</source>
        <translation>Ha seleccionado demasiadas categorías por alumno.  No se imprimirán todas las categorías con sus tareas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The printer could not be started, so nothing was printed.</source>
        <translation>No se pudo iniciar la impresora, así que no se imprimió nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to write the printout to &quot;%1&quot;. Check that the folder exists and that you may write there.</source>
        <translation>No se puede escribir el impreso en «%1». Compruebe que la carpeta existe y que tiene permiso para escribir en ella.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This command will export the current term only.</source>
        <translation>Este comando exporta solo el periodo actual.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note: &quot;Open in spreadsheet program&quot; shows the term in the desktop&apos;s program for CSV files. The workbook and the CSV file are saved where you choose. Files are written in UTF-8.</source>
        <translation>Observación: «Abrir en la hoja de cálculo» muestra el periodo en el programa del escritorio para archivos CSV. El libro y el archivo CSV se guardan donde usted elija. Los archivos se escriben en UTF-8.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to open the spreadsheet program! Export will terminate.</source>
        <translation>¡No se puede abrir la hoja de cálculo! La exportación se cancelará.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to write &quot;%1&quot;: %2.</source>
        <translation>No se puede escribir «%1»: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The workbook was saved as &quot;%1&quot;.
Would you like to open it now?</source>
        <translation>El libro se ha guardado como «%1».
¿Desea abrirlo ahora?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>«%1» no es una dirección de correo electrónico.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter the name of the mail server that sends your mail (your school or mail provider gives it, for example smtp.example.org).</source>
        <translation>Escriba el nombre del servidor de correo que envía su correo (se lo da su centro o su proveedor de correo, por ejemplo smtp.example.org).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mail without encryption may only go to a server on this computer (localhost). Please choose STARTTLS or TLS.</source>
        <translation>El correo sin cifrar solo puede ir a un servidor de este equipo (localhost). Elija STARTTLS o TLS.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password of %1 on %2:</source>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending reports...</source>
        <translation>Enviando informes...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending the report of %1 (%2 of %3)...</source>
        <translation>Enviando el informe de %1 (%2 de %3)...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not sent to &quot;%1&quot;, which is not an e-mail address</source>
        <translation>no se envió a «%1», que no es una dirección de correo electrónico</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sending was cancelled</source>
        <translation>Se canceló el envío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mail server refused the login</source>
        <translation>El servidor de correo rechazó el inicio de sesión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The mail server did not answer for 1 second</source>
        <translation>El servidor de correo no respondió durante 1 segundo</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The mail server did not answer for %n seconds</source>
        <translation>
            <numerusform>El servidor de correo no respondió durante %n segundo</numerusform>
            <numerusform>El servidor de correo no respondió durante %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The mail server closed the connection</source>
        <translation>El servidor de correo cerró la conexión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The mail server could not be reached</source>
        <translation>No se pudo conectar con el servidor de correo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the mail server failed</source>
        <translation>Falló la conexión segura con el servidor de correo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mail server refused the message</source>
        <translation>El servidor de correo rechazó el mensaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The message could not be sent</source>
        <translation>No se pudo enviar el mensaje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The mail server refused the address &quot;%1&quot;</source>
        <translation>El servidor de correo rechazó la dirección «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1.
    Details: %2</source>
        <translation>%1.
    Detalles: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>may have been delivered: the whole report had reached the mail server when this happened: %1. Please check with the recipient before sending it again</source>
        <translation>puede que se haya entregado: el informe completo ya había llegado al servidor de correo cuando ocurrió esto: %1. Consulte con el destinatario antes de volver a enviarlo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no parent e-mail address</source>
        <translation>sin dirección de correo de los padres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cancelled before it was sent</source>
        <translation>cancelado antes de enviarse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the mail server refused the login</source>
        <translation>el servidor de correo rechazó el inicio de sesión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 report was sent.</source>
        <translation>Se envió 1 informe.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n reports were sent.</source>
        <translation>
            <numerusform>Se envió %n informe.</numerusform>
            <numerusform>Se enviaron %n informes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Not sent:
</source>
        <translation>

No enviados:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quillane could not find xdg-email, which hands messages to the desktop&apos;s mail program. Please install the xdg-utils package.</source>
        <translation>Quillane no encontró xdg-email, que pasa los mensajes al programa de correo del escritorio. Instale el paquete xdg-utils.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The desktop&apos;s mail program could not be opened.</source>
        <translation>No se pudo abrir el programa de correo del escritorio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No mail program is set up on this desktop. Please choose one in the desktop&apos;s settings (Default Applications, E-mail) and try again.</source>
        <translation>No hay ningún programa de correo configurado en este escritorio. Elija uno en la configuración del escritorio (Aplicaciones predeterminadas, Correo electrónico) e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your mail program has opened a new message with the gradebook &quot;%1&quot; attached. Add the recipients and send it from there.</source>
        <translation>Su programa de correo ha abierto un mensaje nuevo con el cuaderno de calificaciones «%1» adjunto. Añada los destinatarios y envíelo desde allí.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your mail program has opened your feedback as a new message. Please send it from there.</source>
        <translation>Su programa de correo ha abierto sus sugerencias como un mensaje nuevo. Envíelo desde allí.</translation>
    </message>
</context>
<context>
    <name>RosterTexts</name>
    <message numerus="yes">
        <location filename="../src/roster/rostertexts.h" line="+28"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lines %1</source>
        <translation>líneas %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There was an error using the import file. Please make sure no other applications are using it and try again.</source>
        <translation>Se produjo un error al usar el archivo de importación. Asegúrese de que ninguna otra aplicación lo esté usando e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This file cannot be imported: %1.</source>
        <translation>Este archivo no se puede importar: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A quotation mark is never closed on %1: that line was read up to its end, and the lines after it as lines of their own. Please check those students before you add them.</source>
        <translation>Una comilla no se cierra nunca en %1: esa línea se leyó hasta el final, y las líneas siguientes como líneas independientes. Revise esos alumnos antes de añadirlos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Entries longer than %2 characters were shortened to %2 (%1).</source>
        <translation>Los datos de más de %2 caracteres se acortaron a %2 (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>One student of the file is in the class already (%1). Skip this student?

Yes skips the student; No adds the student again.</source>
        <translation>Un alumno del archivo ya está en la clase (%1). ¿Omitir este alumno?

Sí: se omite el alumno; No: se vuelve a añadir.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n students of the file are in the class already (%1). Skip them?

Yes skips them; No adds them again.</source>
        <translation>
            <numerusform>%n alumno del archivo ya está en la clase (%1). ¿Omitirlo?

Sí: se omite; No: se vuelve a añadir.</numerusform>
            <numerusform>%n alumnos del archivo ya están en la clase (%1). ¿Omitirlos?

Sí: se omiten; No: se vuelven a añadir.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Students already in the class were not added again: %1.</source>
        <translation>Los alumnos que ya estaban en la clase no se volvieron a añadir: %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The file has no student lines below its heading.</source>
        <translation>El archivo no tiene líneas de alumnos debajo de su encabezado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no student lines.</source>
        <translation>El archivo no tiene líneas de alumnos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every line is one field: is the list separated by something other than a semicolon?</source>
        <translation>Cada línea es un solo campo: ¿está la lista separada por algo que no sea punto y coma?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every line is one field: is the list separated by something other than a tab?</source>
        <translation>Cada línea es un solo campo: ¿está la lista separada por algo que no sea un tabulador?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every line is one field: is the list separated by something other than a comma?</source>
        <translation>Cada línea es un solo campo: ¿está la lista separada por algo que no sea una coma?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No column is chosen for the first name and the last name.</source>
        <translation>No se ha elegido ninguna columna para el nombre ni para los apellidos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No column is chosen for the first name.</source>
        <translation>No se ha elegido ninguna columna para el nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No column is chosen for the last name.</source>
        <translation>No se ha elegido ninguna columna para los apellidos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>semicolons</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tabs</source>
        <translation>tabuladores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>commas</source>
        <translation>comas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No line has both a first name in column %1 and a last name in column %2: the lines, separated by %3, have only one column.</source>
        <translation>Ninguna línea tiene a la vez un nombre en la columna %1 y unos apellidos en la columna %2: las líneas, separadas por %3, tienen una sola columna.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>No line has both a first name in column %1 and a last name in column %2: the lines, separated by %3, have at most %n columns.</source>
        <translation>
            <numerusform>Ninguna línea tiene a la vez un nombre en la columna %1 y unos apellidos en la columna %2: las líneas, separadas por %3, tienen como máximo %n columna.</numerusform>
            <numerusform>Ninguna línea tiene a la vez un nombre en la columna %1 y unos apellidos en la columna %2: las líneas, separadas por %3, tienen como máximo %n columnas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No line has both a first name in column %1 and a last name in column %2.</source>
        <translation>Ninguna línea tiene a la vez un nombre en la columna %1 y unos apellidos en la columna %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please click Import before clicking Next.</source>
        <translation>Haga clic en Importar antes de hacer clic en Siguiente.</translation>
    </message>
</context>
<context>
    <name>TermWords</name>
    <message>
        <location filename="../src/editor/termwords.cpp" line="+21"/>
        <source>Term</source>
        <translation>Periodo</translation>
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
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terms</source>
        <translation>Periodos</translation>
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
        <translation>Periodos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Term</source>
        <translation>Añadir periodo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Semester</source>
        <translation>Añadir semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Trimester</source>
        <translation>Añadir trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Quarter</source>
        <translation>Añadir periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete Term</source>
        <translation>Eliminar periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Semester</source>
        <translation>Eliminar semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Trimester</source>
        <translation>Eliminar trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Quarter</source>
        <translation>Eliminar periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Term</source>
        <translation>Editar periodo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Semester</source>
        <translation>Editar semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Trimester</source>
        <translation>Editar trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Quarter</source>
        <translation>Editar periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Term Up</source>
        <translation>Subir periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Semester Up</source>
        <translation>Subir semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Trimester Up</source>
        <translation>Subir trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Quarter Up</source>
        <translation>Subir periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Term Down</source>
        <translation>Bajar periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Semester Down</source>
        <translation>Bajar semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Trimester Down</source>
        <translation>Bajar trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Quarter Down</source>
        <translation>Bajar periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add term</source>
        <translation>Añadir periodo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add semester</source>
        <translation>Añadir semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add trimester</source>
        <translation>Añadir trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add quarter</source>
        <translation>Añadir periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete term</source>
        <translation>Eliminar periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete semester</source>
        <translation>Eliminar semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete trimester</source>
        <translation>Eliminar trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete quarter</source>
        <translation>Eliminar periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit term</source>
        <translation>Editar periodo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit semester</source>
        <translation>Editar semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit trimester</source>
        <translation>Editar trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit quarter</source>
        <translation>Editar periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move term up</source>
        <translation>Subir periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move semester up</source>
        <translation>Subir semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move trimester up</source>
        <translation>Subir trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move quarter up</source>
        <translation>Subir periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move term down</source>
        <translation>Bajar periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move semester down</source>
        <translation>Bajar semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move trimester down</source>
        <translation>Bajar trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move quarter down</source>
        <translation>Bajar periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Term</source>
        <translation>Nuevo periodo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Semester</source>
        <translation>Nuevo semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Trimester</source>
        <translation>Nuevo trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Quarter</source>
        <translation>Nuevo periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Term Setup</source>
        <translation>Configurar periodo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semester Setup</source>
        <translation>Configurar semestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trimester Setup</source>
        <translation>Configurar trimestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quarter Setup</source>
        <translation>Configurar periodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please select a term before adding a category.</source>
        <translation>Seleccione un periodo antes de añadir una categoría.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a semester before adding a category.</source>
        <translation>Seleccione un semestre antes de añadir una categoría.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a trimester before adding a category.</source>
        <translation>Seleccione un trimestre antes de añadir una categoría.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a quarter before adding a category.</source>
        <translation>Seleccione un periodo antes de añadir una categoría.</translation>
    </message>
</context>
</TS>
