<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CodeList</name>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="100"/>
        <source>Codebook</source>
        <translation>Libro de códigos</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="131"/>
        <source>Add code...</source>
        <translation>Añadir código...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="132"/>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="133"/>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="134"/>
        <source>Merge into...</source>
        <translation>Fusionar en...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="135"/>
        <source>Split Code...</source>
        <translation>Dividir el código...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="136"/>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Buscar &amp;&amp; reemplazar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="137"/>
        <source>Sort Codebook</source>
        <translation>Ordenar el libro de códigos</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="138"/>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="139"/>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="140"/>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="142"/>
        <source>Hide code marks</source>
        <translation>Ocultar las marcas de código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="144"/>
        <source>Virtual grouping</source>
        <translation>Agrupación virtual</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="147"/>
        <source>Retrieve segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="149"/>
        <source>View search bar</source>
        <translation>Ver la barra de búsqueda</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="156"/>
        <source>Drag &amp;&amp; drop</source>
        <translation>Arrastrar y soltar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="161"/>
        <source>Coder Name...</source>
        <translation>Nombre del codificador...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="162"/>
        <source>Code Marks Color</source>
        <translation>Color de las marcas de código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="164"/>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="165"/>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="174"/>
        <source>Print codebook...</source>
        <translation>Imprimir el libro de códigos...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="338"/>
        <source>No code to retrieve!</source>
        <translation>¡No hay ningún código que recuperar!</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="349"/>
        <source>Enter coder&apos;s name</source>
        <translation>Escriba el nombre del codificador</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="349"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="403"/>
        <source>String not found!</source>
        <translation>¡Texto no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="412"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="415"/>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="417"/>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>List comments...</source>
        <translation>Lista de comentarios...</translation>
    </message>
</context>
<context>
    <name>TCheckListEdit</name>
    <message>
        <location filename="../src/coding/windows/TCheckListEdit.cpp" line="36"/>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TCheckListEdit.cpp" line="37"/>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="83"/>
        <source>Qualitative analysis reader</source>
        <translation>Lector de análisis cualitativo</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="84"/>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="85"/>
        <source>Visit our web site</source>
        <translation>Visite nuestro sitio web</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="86"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="87"/>
        <source>Program path...</source>
        <translation>Carpeta del programa...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="88"/>
        <source>Global configuration path...</source>
        <translation>Carpeta de configuración global...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="89"/>
        <source>User configuration path...</source>
        <translation>Carpeta de configuración del usuario...</translation>
    </message>
</context>
<context>
    <name>TIntroScreen</name>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="55"/>
        <source>Open an existing project</source>
        <translation>Abrir un proyecto existente</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="56"/>
        <source>Create a new project</source>
        <translation>Crear un proyecto nuevo</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="57"/>
        <source>Re-open a recently opened project</source>
        <translation>Reabrir un proyecto reciente</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="58"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="59"/>
        <source>Don&apos;t show this dialog in the future</source>
        <translation>No volver a mostrar este diálogo</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../src/ui/TMain.cpp" line="141"/>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="142"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="145"/>
        <source>&amp;Reopen</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="147"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="151"/>
        <source>&amp;Cases</source>
        <translation>&amp;Casos</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="152"/>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="153"/>
        <source>&amp;Codes</source>
        <translation>C&amp;ódigos</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="154"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="155"/>
        <source>&amp;Document</source>
        <translation>&amp;Documento</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="156"/>
        <source>&amp;Analyze</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="157"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="170"/>
        <location filename="../src/ui/TMainStartup.cpp" line="90"/>
        <source>File not found!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="213"/>
        <source>Open/close window</source>
        <translation>Abrir/cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="269"/>
        <source>CODE:</source>
        <translation>CÓDIGO:</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="275"/>
        <source>Apply code</source>
        <translation>Aplicar código</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="279"/>
        <source>Remove code</source>
        <translation>Quitar el código</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="283"/>
        <source>Move to first case</source>
        <translation>Ir al primer caso</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="284"/>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Ir al caso anterior - Ctrl-RePág</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="285"/>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Ir al caso siguiente - Ctrl-AvPág</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="286"/>
        <source>Move to last case</source>
        <translation>Ir al último caso</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="380"/>
        <source>Tallyweave Reader (*.wpz *.WPZ)</source>
        <translation>Tallyweave Reader (*.wpz *.WPZ)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="381"/>
        <source>Tallyweave project file (*.wpj *.ppj *.WPJ *.PPJ)</source>
        <translation>Archivo de proyecto Tallyweave (*.wpj *.ppj *.WPJ *.PPJ)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="382"/>
        <source>Statloom data file (*.dbf *.DBF)</source>
        <translation>Archivo de datos Statloom (*.dbf *.DBF)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="186"/>
        <source>Export project (REFI-QDA)...</source>
        <translation>Exportar el proyecto (REFI-QDA)...</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="431"/>
        <source>REFI-QDA project (*.qdpx *.QDPX)</source>
        <translation>Proyecto REFI-QDA (*.qdpx *.QDPX)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="439"/>
        <source>Folder of the new project</source>
        <translation>Carpeta del nuevo proyecto</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="456"/>
        <source>Export project (REFI-QDA)</source>
        <translation>Exportar el proyecto (REFI-QDA)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="456"/>
        <source>REFI-QDA project (*.qdpx)</source>
        <translation>Proyecto REFI-QDA (*.qdpx)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="480"/>
        <source>The project was exported to %1:
%2</source>
        <translation>El proyecto se exportó a %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="483"/>
        <source>Not fully read:</source>
        <translation>Leído solo en parte:</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="505"/>
        <source>These parts of the file have no place in a project and were skipped:</source>
        <translation>Estas partes del archivo no caben en un proyecto y se omitieron:</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="383"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="580"/>
        <source>[image]</source>
        <translation>[imagen]</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="580"/>
        <source>[IMAGE] %1</source>
        <translation>[IMAGEN] %1</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="623"/>
        <source>Delete case %1?</source>
        <translation>¿Eliminar el caso %1?</translation>
    </message>
    <message>
        <location filename="../src/ui/TMainStartup.cpp" line="67"/>
        <source>Program Setup...</source>
        <translation>Configuración del programa...</translation>
    </message>
    <message>
        <location filename="../src/ui/TMainStartup.cpp" line="71"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../src/ui/TMainStartup.cpp" line="74"/>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Coding Frequency...</source>
        <translation>Frecuencia de códigos...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Project File...</source>
        <translation>Archivo de proyecto...</translation>
    </message>
    <message>
        <source>Code Statistics...</source>
        <translation>Estadísticas de los códigos...</translation>
    </message>
    <message>
        <source>Coded Segments...</source>
        <translation>Segmentos codificados...</translation>
    </message>
    <message>
        <source>Documents...</source>
        <translation>Documentos...</translation>
    </message>
    <message>
        <source>Teamwork</source>
        <translation>Trabajo en equipo</translation>
    </message>
    <message>
        <source>Duplicate Project...</source>
        <translation>Duplicar el proyecto...</translation>
    </message>
    <message>
        <source>Send by Email...</source>
        <translation>Enviar por correo...</translation>
    </message>
    <message>
        <source>Merge...</source>
        <translation>Fusionar...</translation>
    </message>
    <message>
        <source>Users Settings...</source>
        <translation>Configuración de usuarios...</translation>
    </message>
    <message>
        <source>Revert Changes...</source>
        <translation>Deshacer los cambios...</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Conservar los cambios</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Crear...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <source>Pack datafile</source>
        <translation>Compactar el archivo de datos</translation>
    </message>
    <message>
        <source>Clear all Codings...</source>
        <translation>Borrar todas las codificaciones...</translation>
    </message>
    <message>
        <source>Retrieve Misplaced Codes...</source>
        <translation>Recuperar códigos extraviados...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notas...</translation>
    </message>
    <message>
        <source>Report Manager...</source>
        <translation>Gestor de informes...</translation>
    </message>
    <message>
        <source>Command Log...</source>
        <translation>Registro de comandos...</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <source>Menu Level</source>
        <translation>Nivel de menú</translation>
    </message>
    <message>
        <source>Full mode</source>
        <translation>Modo completo</translation>
    </message>
    <message>
        <source>Simple mode</source>
        <translation>Modo simple</translation>
    </message>
    <message>
        <source>Custom mode</source>
        <translation>Modo personalizado</translation>
    </message>
    <message>
        <source>User Logoff...</source>
        <translation>Cerrar sesión de usuario...</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Append Documents/Images...</source>
        <translation>Añadir documentos/imágenes...</translation>
    </message>
    <message>
        <source>Append from a Datafile...</source>
        <translation>Añadir desde un archivo de datos...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <source>Delete Cases...</source>
        <translation>Eliminar casos...</translation>
    </message>
    <message>
        <source>&amp;Filter...</source>
        <translation>&amp;Filtrar...</translation>
    </message>
    <message>
        <source>&amp;Grouping/Descriptor...</source>
        <translation>&amp;Agrupación/descriptor...</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Expandir todo</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>&amp;Contraer todo</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Compute...</source>
        <translation>Calcular...</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Transform </source>
        <translation>Transformar </translation>
    </message>
    <message>
        <source>String -&gt; Document</source>
        <translation>Cadena -&gt; Documento</translation>
    </message>
    <message>
        <source>String -&gt; Nominal</source>
        <translation>Cadena -&gt; Nominal</translation>
    </message>
    <message>
        <source>Nominal -&gt; String</source>
        <translation>Nominal -&gt; Cadena</translation>
    </message>
    <message>
        <source>Integer -&gt; Real</source>
        <translation>Entero -&gt; Real</translation>
    </message>
    <message>
        <source>Integer -&gt; String</source>
        <translation>Entero -&gt; Cadena</translation>
    </message>
    <message>
        <source>Integer -&gt; Nominal</source>
        <translation>Entero -&gt; Nominal</translation>
    </message>
    <message>
        <source>Real -&gt; Integer</source>
        <translation>Real -&gt; Entero</translation>
    </message>
    <message>
        <source>Real -&gt; String</source>
        <translation>Real -&gt; Cadena</translation>
    </message>
    <message>
        <source>Real -&gt; Nominal</source>
        <translation>Real -&gt; Nominal</translation>
    </message>
    <message>
        <source>Recode</source>
        <translation>Recodificar</translation>
    </message>
    <message>
        <source>Reorder...</source>
        <translation>Reordenar...</translation>
    </message>
    <message>
        <source>Append from a file...</source>
        <translation>Añadir desde un archivo...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Merge into...</source>
        <translation>Fusionar en...</translation>
    </message>
    <message>
        <source>Split Code...</source>
        <translation>Dividir el código...</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Buscar &amp;&amp; reemplazar...</translation>
    </message>
    <message>
        <source>Sort Codebook</source>
        <translation>Ordenar el libro de códigos</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Consolidate</source>
        <translation>Consolidar</translation>
    </message>
    <message>
        <source>Manual...</source>
        <translation>Manual...</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Hide Code Marks</source>
        <translation>Ocultar las marcas de código</translation>
    </message>
    <message>
        <source>Virtual Grouping</source>
        <translation>Agrupación virtual</translation>
    </message>
    <message>
        <source>Retrieve segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <source>List Comments...</source>
        <translation>Lista de comentarios...</translation>
    </message>
    <message>
        <source>Coder Name...</source>
        <translation>Nombre del codificador...</translation>
    </message>
    <message>
        <source>Code Marks Color</source>
        <translation>Color de las marcas de código</translation>
    </message>
    <message>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <source>Print Codebook...</source>
        <translation>Imprimir el libro de códigos...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>View toolbar</source>
        <translation>Ver la barra de herramientas</translation>
    </message>
    <message>
        <source>View coding bar</source>
        <translation>Ver la barra de codificación</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Text Retrieval...</source>
        <translation>Recuperación de texto...</translation>
    </message>
    <message>
        <source>Query by Example...</source>
        <translation>Consulta por ejemplo...</translation>
    </message>
    <message>
        <source>Section Retrieval...</source>
        <translation>Recuperación de secciones...</translation>
    </message>
    <message>
        <source>Keyword Retrieval...</source>
        <translation>Recuperación de palabras clave...</translation>
    </message>
    <message>
        <source>Coding Retrieval...</source>
        <translation>Recuperación de codificaciones...</translation>
    </message>
    <message>
        <source>Coding Co-occurrences...</source>
        <translation>Coocurrencias de códigos...</translation>
    </message>
    <message>
        <source>Coding Sequences...</source>
        <translation>Secuencias de códigos...</translation>
    </message>
    <message>
        <source>Coding by Variables...</source>
        <translation>Codificación por variables...</translation>
    </message>
    <message>
        <source>Coding Agreement...</source>
        <translation>Acuerdo entre codificadores...</translation>
    </message>
    <message>
        <source>&amp;Content Analysis...</source>
        <translation>Análisis de &amp;contenido...</translation>
    </message>
    <message>
        <source>&amp;Statistical Analysis...</source>
        <translation>Análisis &amp;estadístico...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Tallyweave Home Page</source>
        <translation>Página principal de Tallyweave</translation>
    </message>
    <message>
        <source>Northfold Labs Home Page</source>
        <translation>Página principal de Northfold Labs</translation>
    </message>
    <message>
        <source>Northfold Labs forum</source>
        <translation>Foro de Northfold Labs</translation>
    </message>
    <message>
        <source>Email Northfold Labs</source>
        <translation>Escribir a Northfold Labs</translation>
    </message>
    <message>
        <source>Web Update...</source>
        <translation>Actualización por Internet...</translation>
    </message>
    <message>
        <source>List Shortcuts...</source>
        <translation>Lista de atajos...</translation>
    </message>
    <message>
        <source>What&apos;s new in v3.2</source>
        <translation>Novedades de la v3.2</translation>
    </message>
    <message>
        <source>The user manual was not found.</source>
        <translation>No se encontró el manual del usuario.</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
</context>
<context>
    <name>TPane</name>
    <message>
        <location filename="../src/ui/TMain.cpp" line="81"/>
        <source>Open/close section</source>
        <translation>Abrir/cerrar la sección</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="82"/>
        <source>Maximize/restore window</source>
        <translation>Maximizar/restaurar la ventana</translation>
    </message>
</context>
<context>
    <name>TSettingDlg</name>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="120"/>
        <source>Program settings</source>
        <translation>Configuración del programa</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="121"/>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="122"/>
        <source>Add current date to suggested backup name</source>
        <translation>Añadir la fecha actual al nombre de copia propuesto</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="123"/>
        <source>Create a session backup</source>
        <translation>Crear una copia de la sesión</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="124"/>
        <source>With compression (slow on very large projects)</source>
        <translation>Con compresión (lento en proyectos muy grandes)</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="125"/>
        <source>Without compression (requires more disk space)</source>
        <translation>Sin compresión (requiere más espacio en disco)</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="126"/>
        <source>Automatic backup every:</source>
        <translation>Copia automática cada:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="127"/>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="128"/>
        <source>Default folders</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="129"/>
        <source>Project:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="130"/>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="131"/>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="132"/>
        <source>Percentage decimal places:</source>
        <translation>Decimales de los porcentajes:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="133"/>
        <source>Import as document text longer than:</source>
        <translation>Importar como documento un texto de más de:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="134"/>
        <source>Assign next color to new code</source>
        <translation>Asignar el color siguiente al nuevo código</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="135"/>
        <source>Display startup dialog</source>
        <translation>Mostrar el diálogo de inicio</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="136"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="137"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="204"/>
        <source>Project Folder</source>
        <translation>Carpeta de proyectos</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="211"/>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
</context>
<context>
    <name>tw::coding::CodingMargin</name>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="21"/>
        <source>Remove coding</source>
        <translation>Quitar la codificación</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="22"/>
        <source>Comment...</source>
        <translation>Comentario...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="23"/>
        <source>Resize...</source>
        <translation>Cambiar el tamaño...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="24"/>
        <source>Recode to...</source>
        <translation>Recodificar como...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="25"/>
        <source>Save quote</source>
        <translation>Guardar la cita</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="26"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="27"/>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="28"/>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="33"/>
        <source>Leave menu</source>
        <translation>Salir del menú</translation>
    </message>
</context>
<context>
    <name>tw::store::CasePane</name>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="125"/>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="126"/>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="128"/>
        <source>Filter cases...</source>
        <translation>Filtrar casos...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="129"/>
        <source>Case descriptor...</source>
        <translation>Descriptor de caso...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="131"/>
        <source>Add case...</source>
        <translation>Añadir caso...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="132"/>
        <source>Append documents...</source>
        <translation>Añadir documentos...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="133"/>
        <location filename="../src/ui/TMainStartup.cpp" line="135"/>
        <source>Delete cases...</source>
        <translation>Eliminar casos...</translation>
    </message>
    <message>
        <source>Building the case list</source>
        <translation>Creando la lista de casos</translation>
    </message>
</context>
<context>
    <name>tw::store::TCaseDescForm</name>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="36"/>
        <source>Case description</source>
        <translation>Descripción del caso</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="48"/>
        <source>Secondary:</source>
        <translation>Secundario:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="49"/>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="51"/>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="57"/>
        <source>Main:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="62"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="64"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="68"/>
        <source>Descriptor:</source>
        <translation>Descriptor:</translation>
    </message>
</context>
<context>
    <name>CodingOps</name>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>A reader archive cannot be changed: %1
The project was opened from a reader archive; a change would be lost when it closes, so nothing was stored.</source>
        <translation>Un archivo de lectura no se puede modificar: %1
El proyecto se abrió desde un archivo de lectura; un cambio se perdería al cerrarlo, así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>The variable %1 is read-only: its documents cannot be changed.</source>
        <translation>La variable %1 es de solo lectura: sus documentos no se pueden modificar.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>Not a coding the current coder may see: %1</source>
        <translation>No es una codificación que el codificador actual pueda ver: %1</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>No coder name is set: a coding must name its coder.</source>
        <translation>No hay nombre de codificador: una codificación debe nombrar a su codificador.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>The code &quot;%1&quot; is not in the codebook.</source>
        <translation>El código «%1» no está en el libro de códigos.</translation>
    </message>
</context>
<context>
    <name>CodingWalk</name>
    <message>
        <location filename="../src/coding/CodingWalk.cpp"/>
        <source>Unknown document variable: %1</source>
        <translation>Variable de documento desconocida: %1</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingWalk.cpp"/>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingWalk.cpp"/>
        <source>Reading the codings...</source>
        <translation>Leyendo las codificaciones...</translation>
    </message>
</context>
<context>
    <name>TCodeListDlg</name>
    <message>
        <source>Coding Frequency</source>
        <translation>Frecuencia de códigos</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Perform search</source>
        <translation>Realizar la búsqueda</translation>
    </message>
    <message>
        <source>Chart selected rows</source>
        <translation>Graficar las filas seleccionadas</translation>
    </message>
    <message>
        <source>Save segments to disk</source>
        <translation>Guardar en disco</translation>
    </message>
    <message>
        <source>Print segment list</source>
        <translation>Imprimir la lista</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Retrieve Segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <source>Multiple lines</source>
        <translation>Líneas múltiples</translation>
    </message>
    <message>
        <source>Please select rows to chart</source>
        <translation>Seleccione las filas que desea graficar</translation>
    </message>
    <message>
        <source>List of codes</source>
        <translation>Lista de códigos</translation>
    </message>
    <message>
        <source>Coding frequency</source>
        <translation>Frecuencia de códigos</translation>
    </message>
</context>
<context>
    <name>TBarChartDlg</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Vertical barchart</source>
        <translation>Barras verticales</translation>
    </message>
    <message>
        <source>Horizontal barchart</source>
        <translation>Barras horizontales</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Gráfico circular</translation>
    </message>
    <message>
        <source>Plot:</source>
        <translation>Trazar:</translation>
    </message>
    <message>
        <source>View Others</source>
        <translation>Ver otros</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Open chart</source>
        <translation>Abrir gráfico</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <source>Copy as bitmap</source>
        <translation>Copiar como mapa de bits</translation>
    </message>
    <message>
        <source>Copy as Metafile</source>
        <translation>Copiar como metarchivo</translation>
    </message>
    <message>
        <source>Edit chart</source>
        <translation>Editar gráfico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>CodingFrequency</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>% Codes</source>
        <translation>% Códigos</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Casos</translation>
    </message>
    <message>
        <source>% Cases</source>
        <translation>% Casos</translation>
    </message>
    <message>
        <source>Nb Words</source>
        <translation>Nº palabras</translation>
    </message>
    <message>
        <source>% Words</source>
        <translation>% Palabras</translation>
    </message>
    <message>
        <source>k-Pixels</source>
        <translation>k-Píxeles</translation>
    </message>
    <message>
        <source>% Image</source>
        <translation>% Imagen</translation>
    </message>
</context>
<context>
    <name>tw::store::CaseList</name>
    <message>
        <source>Building the case list</source>
        <translation>Creando la lista de casos</translation>
    </message>
</context>
<context>
    <name>tw::store::Project</name>
    <message>
        <source>Opening the project</source>
        <translation>Abriendo el proyecto</translation>
    </message>
</context>
<context>
    <name>tw::ui::JobRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>A task is still running. Cancel it?</source>
        <translation>Todavía hay una tarea en curso. ¿Cancelarla?</translation>
    </message>
    <message>
        <source>The task failed.</source>
        <translation>La tarea ha fallado.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Dim text</source>
        <translation>Texto atenuado</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Ocultar texto</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Texto enmascarado</translation>
    </message>
    <message>
        <source>Code colors</source>
        <translation>Colores de los códigos</translation>
    </message>
    <message>
        <source>Coded text</source>
        <translation>Texto codificado</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Guardar cita</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Guardar cita</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Reemplazar...</translation>
    </message>
    <message>
        <source>Document File</source>
        <translation>Archivo del documento</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Page...</source>
        <translation>Página...</translation>
    </message>
    <message>
        <source>Paragraph...</source>
        <translation>Párrafo...</translation>
    </message>
    <message>
        <source>Border...</source>
        <translation>Borde...</translation>
    </message>
    <message>
        <source>Bullets...</source>
        <translation>Viñetas...</translation>
    </message>
    <message>
        <source>Tab stops...</source>
        <translation>Tabulaciones...</translation>
    </message>
    <message>
        <source>Spell Check Document...</source>
        <translation>Revisar la ortografía del documento...</translation>
    </message>
    <message>
        <source>Spell Check Setting...</source>
        <translation>Configuración de ortografía...</translation>
    </message>
    <message>
        <source>Text View</source>
        <translation>Vista del texto</translation>
    </message>
    <message>
        <source>Draft mode</source>
        <translation>Modo borrador</translation>
    </message>
    <message>
        <source>Page mode</source>
        <translation>Modo página</translation>
    </message>
    <message>
        <source>View Tool Bar</source>
        <translation>Ver barra de herramientas</translation>
    </message>
    <message>
        <source>View Coding Bar</source>
        <translation>Ver barra de codificación</translation>
    </message>
    <message>
        <source>View Code Bar</source>
        <translation>Ver barra de códigos</translation>
    </message>
    <message>
        <source>View Ruler</source>
        <translation>Ver regla</translation>
    </message>
    <message>
        <source>View Code Panel</source>
        <translation>Ver panel de códigos</translation>
    </message>
    <message>
        <source>View Line Numbers</source>
        <translation>Ver números de línea</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Code as</source>
        <translation>Codificar como</translation>
    </message>
    <message>
        <source>Find similar</source>
        <translation>Buscar similares</translation>
    </message>
    <message>
        <source>Search string not found!</source>
        <translation>¡No se encontró la cadena de búsqueda!</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all graphics from all documents?</source>
        <translation>¿Está seguro de que desea eliminar todas las imágenes de todos los documentos?</translation>
    </message>
    <message>
        <source>Removing pictures</source>
        <translation>Eliminando imágenes</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Tab stops</source>
        <translation>Tabulaciones</translation>
    </message>
    <message>
        <source>Distance between tab stops (cm):</source>
        <translation>Distancia entre tabulaciones (cm):</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>HTML (*.htm *.html)</source>
        <translation>HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The document could not be saved as %1: %2</source>
        <translation>No se pudo guardar el documento como %1: %2</translation>
    </message>
    <message>
        <source>The variable %1 is read-only: its documents were left as they are.</source>
        <translation>La variable %1 es de solo lectura: sus documentos no se modificaron.</translation>
    </message>
    <message>
        <source>Left as they were:</source>
        <translation>Sin cambios:</translation>
    </message>
    <message>
        <source>Query by Example...</source>
        <translation>Consulta por ejemplo...</translation>
    </message>
</context>
<context>
    <name>tw::coding::THighlightSettingsDlg</name>
    <message>
        <source>Hilghlight Settings</source>
        <translation>Configuración del resaltado</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Color de la fuente:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Color del fondo:</translation>
    </message>
    <message>
        <source>Apply to hidden codes</source>
        <translation>Aplicar a los códigos ocultos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> Cancel</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>tw::coding::TColorPicker</name>
    <message>
        <source>Custom ...</source>
        <translation>Personalizado ...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Solo palabras &amp;completas</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Coincidir &amp;mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PictureRemoval</name>
    <message>
        <source>the document is empty or not RTF</source>
        <translation>el documento está vacío o no es RTF</translation>
    </message>
    <message>
        <source>its pictures cannot be removed without changing its text or codings</source>
        <translation>sus imágenes no se pueden eliminar sin cambiar su texto o sus codificaciones</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>Removing pictures</source>
        <translation>Eliminando imágenes</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) removed from</source>
        <translation>
            <numerusform>%n imagen eliminada de</numerusform>
            <numerusform>%n imágenes eliminadas de</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document(s).</source>
        <translation>
            <numerusform>%n documento.</numerusform>
            <numerusform>%n documentos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFind</name>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
</context>
<context>
    <name>CommentList</name>
    <message>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Comment list</source>
        <translation>Lista de comentarios</translation>
    </message>
    <message>
        <source> comment)</source>
        <translation> comentario)</translation>
    </message>
    <message>
        <source> comments)</source>
        <translation> comentarios)</translation>
    </message>
</context>
<context>
    <name>tw::analysis::TCommentListDlg</name>
    <message>
        <source>Comment list</source>
        <translation>Lista de comentarios</translation>
    </message>
    <message>
        <source>Multiple lines</source>
        <translation>Varias líneas</translation>
    </message>
    <message>
        <source>Print list</source>
        <translation>Imprimir la lista</translation>
    </message>
    <message>
        <source>Save to disk</source>
        <translation>Guardar en disco</translation>
    </message>
    <message>
        <source>Append table to report</source>
        <translation>Añadir la tabla al informe</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>List of comments</source>
        <translation>Lista de comentarios</translation>
    </message>
</context>
<context>
    <name>tw::coding::TSelectTreeForm</name>
    <message>
        <source>Code selection</source>
        <translation>Selección de códigos</translation>
    </message>
    <message>
        <source>Define new code</source>
        <translation>Definir un código nuevo</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Merge </source>
        <translation>Fusionar </translation>
    </message>
    <message>
        <source> into...</source>
        <translation> en...</translation>
    </message>
    <message>
        <source>Change from </source>
        <translation>Cambiar </translation>
    </message>
    <message>
        <source> to...</source>
        <translation> a...</translation>
    </message>
    <message>
        <source>Are you sure you want to merge </source>
        <translation>¿Seguro que desea fusionar </translation>
    </message>
    <message>
        <source> into </source>
        <translation> en </translation>
    </message>
</context>
</TS>
