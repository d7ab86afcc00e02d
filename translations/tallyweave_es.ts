<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CodeList</name>
    <message>
        <source>Codebook</source>
        <translation>Libro de códigos</translation>
    </message>
    <message>
        <source>Add code...</source>
        <translation>Añadir código...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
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
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Hide code marks</source>
        <translation>Ocultar las marcas de código</translation>
    </message>
    <message>
        <source>Virtual grouping</source>
        <translation>Agrupación virtual</translation>
    </message>
    <message>
        <source>Retrieve segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <source>View search bar</source>
        <translation>Ver la barra de búsqueda</translation>
    </message>
    <message>
        <source>Drag &amp;&amp; drop</source>
        <translation>Arrastrar y soltar</translation>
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
        <source>Print codebook...</source>
        <translation>Imprimir el libro de códigos...</translation>
    </message>
    <message>
        <source>No code to retrieve!</source>
        <translation>¡No hay ningún código que recuperar!</translation>
    </message>
    <message>
        <source>Enter coder&apos;s name</source>
        <translation>Escriba el nombre del codificador</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>String not found!</source>
        <translation>¡Texto no encontrado!</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
</context>
<context>
    <name>TCheckListEdit</name>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <source>Qualitative analysis reader</source>
        <translation>Lector de análisis cualitativo</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visite nuestro sitio web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Program path...</source>
        <translation>Carpeta del programa...</translation>
    </message>
    <message>
        <source>Global configuration path...</source>
        <translation>Carpeta de configuración global...</translation>
    </message>
    <message>
        <source>User configuration path...</source>
        <translation>Carpeta de configuración del usuario...</translation>
    </message>
</context>
<context>
    <name>TIntroScreen</name>
    <message>
        <source>Open an existing project</source>
        <translation>Abrir un proyecto existente</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Crear un proyecto nuevo</translation>
    </message>
    <message>
        <source>Re-open a recently opened project</source>
        <translation>Reabrir un proyecto reciente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog in the future</source>
        <translation>No volver a mostrar este diálogo</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Cases</source>
        <translation>&amp;Casos</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>&amp;Codes</source>
        <translation>C&amp;ódigos</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Documento</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>Open/close window</source>
        <translation>Abrir/cerrar la ventana</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>CÓDIGO:</translation>
    </message>
    <message>
        <source>Apply code</source>
        <translation>Aplicar código</translation>
    </message>
    <message>
        <source>Remove code</source>
        <translation>Quitar el código</translation>
    </message>
    <message>
        <source>Move to first case</source>
        <translation>Ir al primer caso</translation>
    </message>
    <message>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Ir al caso anterior - Ctrl-RePág</translation>
    </message>
    <message>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Ir al caso siguiente - Ctrl-AvPág</translation>
    </message>
    <message>
        <source>Move to last case</source>
        <translation>Ir al último caso</translation>
    </message>
    <message>
        <source>Tallyweave Reader (*.wpz *.WPZ)</source>
        <translation>Tallyweave Reader (*.wpz *.WPZ)</translation>
    </message>
    <message>
        <source>Tallyweave project file (*.wpj *.ppj *.WPJ *.PPJ)</source>
        <translation>Archivo de proyecto Tallyweave (*.wpj *.ppj *.WPJ *.PPJ)</translation>
    </message>
    <message>
        <source>Statloom data file (*.dbf *.DBF)</source>
        <translation>Archivo de datos Statloom (*.dbf *.DBF)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>[image]</source>
        <translation>[imagen]</translation>
    </message>
    <message>
        <source>[IMAGE] %1</source>
        <translation>[IMAGEN] %1</translation>
    </message>
    <message>
        <source>Delete case %1?</source>
        <translation>¿Eliminar el caso %1?</translation>
    </message>
    <message>
        <source>Program Setup...</source>
        <translation>Configuración del programa...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
</context>
<context>
    <name>TPane</name>
    <message>
        <source>Open/close section</source>
        <translation>Abrir/cerrar la sección</translation>
    </message>
    <message>
        <source>Maximize/restore window</source>
        <translation>Maximizar/restaurar la ventana</translation>
    </message>
</context>
<context>
    <name>TSettingDlg</name>
    <message>
        <source>Program settings</source>
        <translation>Configuración del programa</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Add current date to suggested backup name</source>
        <translation>Añadir la fecha actual al nombre de copia propuesto</translation>
    </message>
    <message>
        <source>Create a session backup</source>
        <translation>Crear una copia de la sesión</translation>
    </message>
    <message>
        <source>With compression (slow on very large projects)</source>
        <translation>Con compresión (lento en proyectos muy grandes)</translation>
    </message>
    <message>
        <source>Without compression (requires more disk space)</source>
        <translation>Sin compresión (requiere más espacio en disco)</translation>
    </message>
    <message>
        <source>Automatic backup every:</source>
        <translation>Copia automática cada:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Default folders</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Percentage decimal places:</source>
        <translation>Decimales de los porcentajes:</translation>
    </message>
    <message>
        <source>Import as document text longer than:</source>
        <translation>Importar como documento un texto de más de:</translation>
    </message>
    <message>
        <source>Assign next color to new code</source>
        <translation>Asignar el color siguiente al nuevo código</translation>
    </message>
    <message>
        <source>Display startup dialog</source>
        <translation>Mostrar el diálogo de inicio</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Carpeta de proyectos</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
</context>
<context>
    <name>tw::coding::CodingMargin</name>
    <message>
        <source>Remove coding</source>
        <translation>Quitar la codificación</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Comentario...</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Cambiar el tamaño...</translation>
    </message>
    <message>
        <source>Recode to...</source>
        <translation>Recodificar como...</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Guardar la cita</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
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
        <source>Leave menu</source>
        <translation>Salir del menú</translation>
    </message>
</context>
<context>
    <name>tw::store::CasePane</name>
    <message>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Filter cases...</source>
        <translation>Filtrar casos...</translation>
    </message>
    <message>
        <source>Case descriptor...</source>
        <translation>Descriptor de caso...</translation>
    </message>
    <message>
        <source>Add case...</source>
        <translation>Añadir caso...</translation>
    </message>
    <message>
        <source>Append documents...</source>
        <translation>Añadir documentos...</translation>
    </message>
    <message>
        <source>Delete cases...</source>
        <translation>Eliminar casos...</translation>
    </message>
</context>
<context>
    <name>tw::store::TCaseDescForm</name>
    <message>
        <source>Case description</source>
        <translation>Descripción del caso</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Secundario:</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Descriptor:</translation>
    </message>
</context>
</TS>
