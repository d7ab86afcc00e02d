<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AreaCoding</name>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="62"/>
        <source>%1: the project has no supplementary store for pictures.</source>
        <translation>%1: el proyecto no tiene almacén complementario para las imágenes.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="86"/>
        <source>%1: no case table is open.</source>
        <translation>%1: no hay ninguna tabla de casos abierta.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="88"/>
        <source>%1: there is no case %2 (the table has %3).</source>
        <translation>%1: no existe el caso %2 (la tabla tiene %3).</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="93"/>
        <source>%1: not an image variable.</source>
        <translation>%1: no es una variable de imagen.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="100"/>
        <source>%1: the case holds no picture.</source>
        <translation>%1: el caso no contiene ninguna imagen.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="114"/>
        <source>Select an area of at least one pixel to code.</source>
        <translation>Seleccione un área de al menos un píxel para codificar.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="125"/>
        <source>The area [%1,%2,%3,%4] lies outside the picture (%5 x %6).</source>
        <translation>El área [%1,%2,%3,%4] está fuera de la imagen (%5 x %6).</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="147"/>
        <location filename="../src/coding/AreaCoding.cpp" line="164"/>
        <source>Not a coding: %1</source>
        <translation>No es una codificación: %1</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="152"/>
        <location filename="../src/coding/AreaCoding.cpp" line="173"/>
        <source>%1: no area is coded %2</source>
        <translation>%1: ninguna área está codificada como %2</translation>
    </message>
</context>
<context>
    <name>ChartModel</name>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="111"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="111"/>
        <source>No of Cases</source>
        <translation>Nº de casos</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="113"/>
        <location filename="../src/analysis/ChartModel.cpp" line="115"/>
        <source>No of Words</source>
        <translation>Nº de palabras</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="113"/>
        <location filename="../src/analysis/ChartModel.cpp" line="124"/>
        <source>% of codes</source>
        <translation>% de códigos</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="113"/>
        <location filename="../src/analysis/ChartModel.cpp" line="124"/>
        <source>% of cases</source>
        <translation>% de casos</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="114"/>
        <location filename="../src/analysis/ChartModel.cpp" line="126"/>
        <source>% of words</source>
        <translation>% de palabras</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="120"/>
        <source>No of words</source>
        <translation>Nº de palabras</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="122"/>
        <source>No of pixels</source>
        <translation>Nº de píxeles</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="128"/>
        <source>% of pixels</source>
        <translation>% de píxeles</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="174"/>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="202"/>
        <source>Distribution of keywords (</source>
        <translation>Distribución de las palabras clave (</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="203"/>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="255"/>
        <source>This is not a chart file, or the chart file is damaged.</source>
        <translation>No es un archivo de gráfico, o el archivo está dañado.</translation>
    </message>
</context>
<context>
    <name>CodeList</name>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="108"/>
        <source>Codebook</source>
        <translation>Libro de códigos</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="139"/>
        <source>Add code...</source>
        <translation>Añadir código...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="140"/>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="141"/>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="142"/>
        <source>Merge into...</source>
        <translation>Fusionar en...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="143"/>
        <source>Split Code...</source>
        <translation>Dividir el código...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="144"/>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Buscar &amp;&amp; reemplazar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="145"/>
        <source>Sort Codebook</source>
        <translation>Ordenar el libro de códigos</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="146"/>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="147"/>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="148"/>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="150"/>
        <source>Hide code marks</source>
        <translation>Ocultar las marcas de código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="152"/>
        <source>Virtual grouping</source>
        <translation>Agrupación virtual</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="155"/>
        <source>Retrieve segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="156"/>
        <source>List comments...</source>
        <translation>Lista de comentarios...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="158"/>
        <source>View search bar</source>
        <translation>Ver la barra de búsqueda</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="165"/>
        <source>Drag &amp;&amp; drop</source>
        <translation>Arrastrar y soltar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="170"/>
        <source>Coder Name...</source>
        <translation>Nombre del codificador...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="171"/>
        <source>Code Marks Color</source>
        <translation>Color de las marcas de código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="173"/>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="174"/>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="183"/>
        <source>Print codebook...</source>
        <translation>Imprimir el libro de códigos...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="346"/>
        <source>No code to retrieve!</source>
        <translation>¡No hay ningún código que recuperar!</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="356"/>
        <source>Enter coder&apos;s name</source>
        <translation>Escriba el nombre del codificador</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="356"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="410"/>
        <source>String not found!</source>
        <translation>¡Texto no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="419"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="422"/>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="424"/>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
</context>
<context>
    <name>CodeRetrieval</name>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="30"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="82"/>
        <source>is not</source>
        <translation>no es</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="30"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="82"/>
        <source>is</source>
        <translation>es</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="68"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="203"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="210"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="68"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="203"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="212"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="203"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="214"/>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="204"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="216"/>
        <source>Coder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="70"/>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="70"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="72"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="133"/>
        <source>Code retrieval - </source>
        <translation>Recuperación de códigos - </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="134"/>
        <source> Hit</source>
        <translation> resultado</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="134"/>
        <source> Hits</source>
        <translation> resultados</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="149"/>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="150"/>
        <source>Codes:</source>
        <translation>Códigos:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="152"/>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="155"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="177"/>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="155"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="177"/>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="159"/>
        <source>Parameter:</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="161"/>
        <source>Add variables:</source>
        <translation>Añadir variables:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="203"/>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguno&gt;</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="243"/>
        <source>CASE: </source>
        <translation>CASO: </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="246"/>
        <source>CODE: </source>
        <translation>CÓDIGO: </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="248"/>
        <source>CODER: </source>
        <translation>CODIFICADOR: </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="250"/>
        <source>DATE: </source>
        <translation>FECHA: </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="255"/>
        <source>VARIABLE: </source>
        <translation>VARIABLE: </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="262"/>
        <source>NOTE: </source>
        <translation>NOTA: </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="18"/>
        <source>equal to</source>
        <translation>igual a</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="19"/>
        <source>enclosing</source>
        <translation>que engloba</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="20"/>
        <source>included in</source>
        <translation>incluido en</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="21"/>
        <source>overlapping</source>
        <translation>que se solapa con</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="22"/>
        <source>followed by</source>
        <translation>seguido de</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="23"/>
        <source>preceded by</source>
        <translation>precedido de</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="24"/>
        <source>near</source>
        <translation>cerca de</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="195"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="204"/>
        <source>paragraphs</source>
        <translation>párrafos</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="200"/>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="204"/>
        <source>The %1 operator is not supported with graphic types!</source>
        <translation>¡El operador %1 no se admite con las imágenes!</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="211"/>
        <source>The NEAR operator is not supported for analysing both text and graphic data</source>
        <translation>El operador NEAR no se admite para analizar a la vez texto e imágenes</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="216"/>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="301"/>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
</context>
<context>
    <name>CoderAgreement</name>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="344"/>
        <source>%1 is not a text document variable.</source>
        <translation>%1 no es una variable de documento de texto.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="345"/>
        <source>Unknown document variable: %1</source>
        <translation>Variable de documento desconocida: %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="365"/>
        <source>Comparing coders...</source>
        <translation>Comparando los codificadores...</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="378"/>
        <location filename="../src/analysis/CoderAgreement.cpp" line="385"/>
        <source>Case %1, %2: %3</source>
        <translation>Caso %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="401"/>
        <location filename="../src/analysis/CoderAgreement.cpp" line="424"/>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="426"/>
        <source>Comparing coders needs the right to see every coder&apos;s codings.</source>
        <translation>Comparar codificadores requiere el permiso de ver las codificaciones de todos los codificadores.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="431"/>
        <source>Choose two coders.</source>
        <translation>Elija dos codificadores.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="433"/>
        <source>Choose two different coders.</source>
        <translation>Elija dos codificadores distintos.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="435"/>
        <source>The threshold must be a percentage above 0 and at most 100.</source>
        <translation>El umbral debe ser un porcentaje mayor que 0 y como máximo 100.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="486"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="486"/>
        <source>Only first</source>
        <translation>Solo el primero</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="486"/>
        <source>Only second</source>
        <translation>Solo el segundo</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="486"/>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="487"/>
        <source>Neither</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="487"/>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="487"/>
        <source>Kappa</source>
        <translation>Kappa</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="487"/>
        <source>Segments first</source>
        <translation>Segmentos del primero</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="488"/>
        <source>Segments second</source>
        <translation>Segmentos del segundo</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="488"/>
        <source>Agreed first</source>
        <translation>Acuerdos del primero</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="488"/>
        <source>Agreed second</source>
        <translation>Acuerdos del segundo</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="488"/>
        <source>% Agreed</source>
        <translation>% Acuerdo</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="493"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>CodingFrequency</name>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="164"/>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="180"/>
        <source>Unknown document variable: %1</source>
        <translation>Variable de documento desconocida: %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="193"/>
        <source>Coding frequency</source>
        <translation>Frecuencia de códigos</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="207"/>
        <source>Case %1, %2: %3</source>
        <translation>Caso %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="243"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="243"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="243"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="243"/>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>% Codes</source>
        <translation>% Códigos</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>Cases</source>
        <translation>Casos</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>% Cases</source>
        <translation>% Casos</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>Nb Words</source>
        <translation>Nº palabras</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>% Words</source>
        <translation>% Palabras</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="246"/>
        <source>k-Pixels</source>
        <translation>k-Píxeles</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="246"/>
        <source>% Image</source>
        <translation>% Imagen</translation>
    </message>
</context>
<context>
    <name>CodingOps</name>
    <message>
        <location filename="../src/coding/CodingOps.cpp" line="148"/>
        <source>A reader archive cannot be changed: %1
The project was opened from a reader archive; a change would be lost when it closes, so nothing was stored.</source>
        <translation>Un archivo de lectura no se puede modificar: %1
El proyecto se abrió desde un archivo de lectura; un cambio se perdería al cerrarlo, así que no se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp" line="158"/>
        <source>The variable %1 is read-only: its documents cannot be changed.</source>
        <translation>La variable %1 es de solo lectura: sus documentos no se pueden modificar.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp" line="166"/>
        <source>Not a coding the current coder may see: %1</source>
        <translation>No es una codificación que el codificador actual pueda ver: %1</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="111"/>
        <location filename="../src/coding/CodingOps.cpp" line="208"/>
        <source>No coder name is set: a coding must name its coder.</source>
        <translation>No hay nombre de codificador: una codificación debe nombrar a su codificador.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="50"/>
        <location filename="../src/coding/CodingOps.cpp" line="219"/>
        <source>The code &quot;%1&quot; is not in the codebook.</source>
        <translation>El código «%1» no está en el libro de códigos.</translation>
    </message>
</context>
<context>
    <name>CodingWalk</name>
    <message>
        <location filename="../src/coding/CodingWalk.cpp" line="37"/>
        <source>Unknown document variable: %1</source>
        <translation>Variable de documento desconocida: %1</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingWalk.cpp" line="127"/>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingWalk.cpp" line="171"/>
        <source>Reading the codings...</source>
        <translation>Leyendo las codificaciones...</translation>
    </message>
</context>
<context>
    <name>CommentList</name>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="45"/>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Coder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="94"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="94"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="123"/>
        <source>Comment list (%1 comment)</source>
        <translation>Lista de comentarios (%1 comentario)</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="123"/>
        <source>Comment list (%1 comments)</source>
        <translation>Lista de comentarios (%1 comentarios)</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="57"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="58"/>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="59"/>
        <source>Dim text</source>
        <translation>Texto atenuado</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="60"/>
        <source>Hide text</source>
        <translation>Ocultar texto</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="61"/>
        <source>Mask text</source>
        <translation>Texto enmascarado</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="62"/>
        <source>Code colors</source>
        <translation>Colores de los códigos</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="204"/>
        <source>Coded text</source>
        <translation>Texto codificado</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="217"/>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="225"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="226"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="228"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="314"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="229"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="315"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="230"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="316"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="231"/>
        <source>Save Quote</source>
        <translation>Guardar cita</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="317"/>
        <source>Save quote</source>
        <translation>Guardar cita</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="232"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="235"/>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="236"/>
        <source>Replace...</source>
        <translation>Reemplazar...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="239"/>
        <source>Document File</source>
        <translation>Archivo del documento</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="241"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="328"/>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="242"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="329"/>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="243"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="330"/>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="246"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="249"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="321"/>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="250"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="326"/>
        <source>Page...</source>
        <translation>Página...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="251"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="322"/>
        <source>Paragraph...</source>
        <translation>Párrafo...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="252"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="323"/>
        <source>Border...</source>
        <translation>Borde...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="253"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="325"/>
        <source>Bullets...</source>
        <translation>Viñetas...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="254"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="324"/>
        <source>Tab stops...</source>
        <translation>Tabulaciones...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="256"/>
        <source>Spell Check Document...</source>
        <translation>Revisar la ortografía del documento...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="257"/>
        <source>Spell Check Setting...</source>
        <translation>Configuración de ortografía...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="265"/>
        <source>Text View</source>
        <translation>Vista del texto</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="269"/>
        <source>Draft mode</source>
        <translation>Modo borrador</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="271"/>
        <source>Page mode</source>
        <translation>Modo página</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="280"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="343"/>
        <source>View Tool Bar</source>
        <translation>Ver barra de herramientas</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="282"/>
        <source>View Coding Bar</source>
        <translation>Ver barra de codificación</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="344"/>
        <source>View Code Bar</source>
        <translation>Ver barra de códigos</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="284"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="347"/>
        <source>View Ruler</source>
        <translation>Ver regla</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="286"/>
        <source>View Code Panel</source>
        <translation>Ver panel de códigos</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="287"/>
        <source>View Line Numbers</source>
        <translation>Ver números de línea</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="290"/>
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="312"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="760"/>
        <source>Code as</source>
        <translation>Codificar como</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="319"/>
        <source>Find similar</source>
        <translation>Buscar similares</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="637"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="656"/>
        <source>Search string not found!</source>
        <translation>¡No se encontró la cadena de búsqueda!</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="787"/>
        <source>Are you sure you want to remove all graphics from all documents?</source>
        <translation>¿Está seguro de que desea eliminar todas las imágenes de todos los documentos?</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="794"/>
        <source>Removing pictures</source>
        <translation>Eliminando imágenes</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="645"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="491"/>
        <source>Tab stops</source>
        <translation>Tabulaciones</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="491"/>
        <source>Distance between tab stops (cm):</source>
        <translation>Distancia entre tabulaciones (cm):</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="503"/>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="504"/>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="505"/>
        <source>HTML (*.htm *.html)</source>
        <translation>HTML (*.htm *.html)</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="510"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="524"/>
        <source>The document could not be saved as %1: %2</source>
        <translation>No se pudo guardar el documento como %1: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="814"/>
        <source>The variable %1 is read-only: its documents were left as they are.</source>
        <translation>La variable %1 es de solo lectura: sus documentos no se modificaron.</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="816"/>
        <source>Left as they were:</source>
        <translation>Sin cambios:</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="750"/>
        <source>Query by Example...</source>
        <translation>Consulta por ejemplo...</translation>
    </message>
</context>
<context>
    <name>DocumentFind</name>
    <message>
        <location filename="../src/coding/DocumentFind.cpp" line="88"/>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
</context>
<context>
    <name>GridPrint</name>
    <message>
        <location filename="../src/widgets/GridPrint.cpp" line="109"/>
        <source>Print title</source>
        <translation>Título de la impresión</translation>
    </message>
    <message>
        <location filename="../src/widgets/GridPrint.cpp" line="109"/>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
</context>
<context>
    <name>ImageDocument</name>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="101"/>
        <source>the data is not a picture</source>
        <translation>los datos no son una imagen</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="140"/>
        <source>The picture declares no size.</source>
        <translation>La imagen no indica ningún tamaño.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="143"/>
        <source>The picture is too large to show: %1 x %2 pixels (the limit is %3 megapixels).</source>
        <translation>La imagen es demasiado grande para mostrarla: %1 x %2 píxeles (el límite es %3 megapíxeles).</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="153"/>
        <source>The picture is empty.</source>
        <translation>La imagen está vacía.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="162"/>
        <source>The picture cannot be read: its header declares no size.</source>
        <translation>No se puede leer la imagen: su cabecera no indica ningún tamaño.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="178"/>
        <location filename="../src/coding/ImageDocument.cpp" line="188"/>
        <location filename="../src/coding/ImageDocument.cpp" line="374"/>
        <location filename="../src/coding/ImageDocument.cpp" line="389"/>
        <source>The picture cannot be read: %1.</source>
        <translation>No se puede leer la imagen: %1.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="182"/>
        <source>The picture cannot be read: the file ends early.</source>
        <translation>No se puede leer la imagen: el archivo termina antes de tiempo.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="196"/>
        <location filename="../src/coding/ImageDocument.cpp" line="365"/>
        <location filename="../src/coding/ImageDocument.cpp" line="384"/>
        <source>The picture cannot be read: not enough memory.</source>
        <translation>No se puede leer la imagen: memoria insuficiente.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="254"/>
        <source>The picture of image %1 cannot be shown. %2</source>
        <translation>No se puede mostrar la imagen %1. %2</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="359"/>
        <source>The picture cannot be read: it is not a PNG file.</source>
        <translation>No se puede leer la imagen: no es un archivo PNG.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="380"/>
        <source>The picture cannot be read: unsupported colour layout.</source>
        <translation>No se puede leer la imagen: formato de color no admitido.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="432"/>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="435"/>
        <source>%1 is too large to import.</source>
        <translation>%1 es demasiado grande para importarlo.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="446"/>
        <source>%1: not an image variable.</source>
        <translation>%1: no es una variable de imagen.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="448"/>
        <location filename="../src/coding/ImageDocument.cpp" line="640"/>
        <source>The project has no supplementary store for pictures.</source>
        <translation>El proyecto no tiene almacén complementario para las imágenes.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="647"/>
        <source>Looking for the pictures in use</source>
        <translation>Buscando las imágenes en uso</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="651"/>
        <source>Stopped: no picture was removed.</source>
        <translation>Detenido: no se eliminó ninguna imagen.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="660"/>
        <source>Case %1 cannot be read, so no picture was removed: %2</source>
        <translation>No se puede leer el caso %1, así que no se eliminó ninguna imagen: %2</translation>
    </message>
</context>
<context>
    <name>PictureRemoval</name>
    <message>
        <location filename="../src/coding/PictureRemoval.cpp" line="60"/>
        <source>the document is empty or not RTF</source>
        <translation>el documento está vacío o no es RTF</translation>
    </message>
    <message>
        <location filename="../src/coding/PictureRemoval.cpp" line="78"/>
        <source>its pictures cannot be removed without changing its text or codings</source>
        <translation>sus imágenes no se pueden eliminar sin cambiar su texto o sus codificaciones</translation>
    </message>
    <message>
        <location filename="../src/coding/PictureRemoval.cpp" line="95"/>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <location filename="../src/coding/PictureRemoval.cpp" line="116"/>
        <source>Removing pictures</source>
        <translation>Eliminando imágenes</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/coding/PictureRemoval.cpp" line="86"/>
        <source>%n picture(s) removed from</source>
        <translation>
            <numerusform>%n imagen eliminada de</numerusform>
            <numerusform>%n imágenes eliminadas de</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/coding/PictureRemoval.cpp" line="88"/>
        <source>%n document(s).</source>
        <translation>
            <numerusform>%n documento.</numerusform>
            <numerusform>%n documentos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="241"/>
        <location filename="../src/analysis/GridExport.cpp" line="243"/>
        <location filename="../src/analysis/GridExport.cpp" line="279"/>
        <location filename="../src/analysis/GridExport.cpp" line="338"/>
        <location filename="../src/analysis/GridExport.cpp" line="415"/>
        <location filename="../src/analysis/GridExport.cpp" line="441"/>
        <location filename="../src/analysis/GridExport.cpp" line="449"/>
        <location filename="../src/analysis/GridExport.cpp" line="519"/>
        <location filename="../src/analysis/windows/ChartDraw.cpp" line="604"/>
        <location filename="../src/analysis/windows/ChartDraw.cpp" line="663"/>
        <location filename="../src/analysis/windows/ChartDraw.cpp" line="668"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="350"/>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="385"/>
        <location filename="../src/analysis/GridExport.cpp" line="487"/>
        <location filename="../src/analysis/GridExport.cpp" line="728"/>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="391"/>
        <location filename="../src/analysis/GridExport.cpp" line="493"/>
        <source>Saving was cancelled.</source>
        <translation>Se canceló el guardado.</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="435"/>
        <source>The table has no columns to save.</source>
        <translation>La tabla no tiene columnas que guardar.</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="714"/>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="718"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="68"/>
        <source>Tallyweave chart (*.krt)</source>
        <translation>Gráfico de Tallyweave (*.krt)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="68"/>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Mapa de bits de Windows (*.bmp)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="69"/>
        <source>Windows metafile (*.wmf)</source>
        <translation>Metarchivo de Windows (*.wmf)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="69"/>
        <source>Enhanced metafile (*.emf)</source>
        <translation>Metarchivo mejorado (*.emf)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="70"/>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="70"/>
        <source>JPEG picture (*.jpg)</source>
        <translation>Imagen JPEG (*.jpg)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="70"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="71"/>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="96"/>
        <source>Save chart</source>
        <translation>Guardar gráfico</translation>
    </message>
</context>
<context>
    <name>TAgreementDlg</name>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="78"/>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="238"/>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="282"/>
        <source>Coding Agreement</source>
        <translation>Acuerdo entre codificadores</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="87"/>
        <source>First coder:</source>
        <translation>Primer codificador:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="88"/>
        <source>Second coder:</source>
        <translation>Segundo codificador:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="91"/>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="98"/>
        <source>A segment agrees when the other coder&apos;s segment of the same code overlaps it by at least this share of the longer of the two</source>
        <translation>Un segmento coincide cuando el segmento del otro codificador con el mismo código lo solapa al menos en esta parte del más largo de los dos</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="100"/>
        <source>Segment overlap:</source>
        <translation>Solapamiento de los segmentos:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="104"/>
        <source>Codes to compare; none checked: every code either coder used</source>
        <translation>Códigos que comparar; si no se marca ninguno: todos los códigos que usó cualquiera de los dos codificadores</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="108"/>
        <source>Codes:</source>
        <translation>Códigos:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="112"/>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="114"/>
        <source>Perform search</source>
        <translation>Realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="115"/>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="117"/>
        <source>Save to disk</source>
        <translation>Guardar en disco</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="119"/>
        <source>Save the table to disk</source>
        <translation>Guardar la tabla en disco</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="120"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="122"/>
        <source>Print the table</source>
        <translation>Imprimir la tabla</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="123"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="164"/>
        <source>Coder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="164"/>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="164"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="170"/>
        <source>Segments without a partner of the other coder; click one to show it</source>
        <translation>Segmentos sin pareja del otro codificador; haga clic en uno para mostrarlo</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="242"/>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="288"/>
        <source>Another job is running; try again when it has ended.</source>
        <translation>Hay otra tarea en curso; vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="273"/>
        <source>Check at least one document variable.</source>
        <translation>Marque al menos una variable de documento.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="298"/>
        <source>%1 and %2: %n documents compared</source>
        <translation>
            <numerusform>%1 y %2: %n documento comparado</numerusform>
            <numerusform>%1 y %2: %n documentos comparados</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="301"/>
        <source> (cancelled: the figures are partial)</source>
        <translation> (cancelado: las cifras son parciales)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="351"/>
        <source>Kappa by code</source>
        <translation>Kappa por código</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="353"/>
        <source>Kappa</source>
        <translation>Kappa</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="398"/>
        <source>Case #%1</source>
        <translation>Caso nº %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="423"/>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="432"/>
        <source>Coding agreement</source>
        <translation>Acuerdo entre codificadores</translation>
    </message>
</context>
<context>
    <name>TBarChartDlg</name>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="122"/>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="135"/>
        <source>Vertical barchart</source>
        <translation>Barras verticales</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="136"/>
        <source>Horizontal barchart</source>
        <translation>Barras horizontales</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="137"/>
        <source>Pie Chart</source>
        <translation>Gráfico circular</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="143"/>
        <source>Plot:</source>
        <translation>Trazar:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="152"/>
        <source>View Others</source>
        <translation>Ver otros</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="155"/>
        <source>Vertical labels</source>
        <translation>Etiquetas verticales</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="156"/>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="157"/>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="343"/>
        <source>Open chart</source>
        <translation>Abrir gráfico</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="158"/>
        <source>Save chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="159"/>
        <source>Print chart</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="160"/>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="162"/>
        <source>Copy as bitmap</source>
        <translation>Copiar como mapa de bits</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="163"/>
        <source>Copy as Metafile</source>
        <translation>Copiar como metarchivo</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="167"/>
        <source>Edit chart</source>
        <translation>Editar gráfico</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="169"/>
        <source>Append chart to report</source>
        <translation>Añadir el gráfico al informe</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="172"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="343"/>
        <source>Tallyweave chart (*.krt)</source>
        <translation>Gráfico de Tallyweave (*.krt)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="349"/>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="434"/>
        <source>Retrieve </source>
        <translation>Recuperar los segmentos </translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="434"/>
        <source> segments...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="435"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>TCategoryEditorDlg</name>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="22"/>
        <source>Category Editor</source>
        <translation>Editor de categorías</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="24"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="28"/>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
</context>
<context>
    <name>TChartOptions3</name>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="472"/>
        <source>Chart options</source>
        <translation>Opciones del gráfico</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="490"/>
        <source>&amp;Show grid</source>
        <translation>&amp;Mostrar la cuadrícula</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Solid line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Dashed line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Dotted line </source>
        <translation>Línea punteada </translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Dash dot</source>
        <translation>Raya punto</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Dash dash dot</source>
        <translation>Raya raya punto</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="495"/>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="496"/>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="497"/>
        <source>Increment</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="500"/>
        <source>Bottom axis</source>
        <translation>Eje inferior</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="500"/>
        <source>Left Axis</source>
        <translation>Eje izquierdo</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="525"/>
        <source>&amp;Top</source>
        <translation>&amp;Superior</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="525"/>
        <source>&amp;Bottom</source>
        <translation>&amp;Inferior</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="525"/>
        <source>&amp;Left</source>
        <translation>I&amp;zquierda</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="525"/>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="540"/>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="567"/>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="578"/>
        <source>Orthogonal</source>
        <translation>Ortogonal</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="583"/>
        <source>Bar shadow</source>
        <translation>Sombra de las barras</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="588"/>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="589"/>
        <source>3D Percent:</source>
        <translation>Porcentaje 3D:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="590"/>
        <source>Perspective:</source>
        <translation>Perspectiva:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="592"/>
        <source>Bar width:</source>
        <translation>Ancho de las barras:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="593"/>
        <source>Pie depth</source>
        <translation>Grosor del gráfico circular</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="593"/>
        <source>Bar depth:</source>
        <translation>Profundidad de las barras:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="599"/>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="621"/>
        <source>Advanced chart editing</source>
        <translation>Edición avanzada del gráfico</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="622"/>
        <source>Close window</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TCheckListEdit</name>
    <message>
        <location filename="../src/widgets/TCheckListEdit.cpp" line="36"/>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location filename="../src/widgets/TCheckListEdit.cpp" line="37"/>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>TCodeListDlg</name>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="84"/>
        <source>Coding Frequency</source>
        <translation>Frecuencia de códigos</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="89"/>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="103"/>
        <source>Perform search</source>
        <translation>Realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="104"/>
        <source>Chart selected rows</source>
        <translation>Graficar las filas seleccionadas</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="105"/>
        <source>Save segments to disk</source>
        <translation>Guardar en disco</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="106"/>
        <source>Print segment list</source>
        <translation>Imprimir la lista</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="107"/>
        <source>Append to report</source>
        <translation>Añadir al informe</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="120"/>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="121"/>
        <source>Retrieve Segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="122"/>
        <source>Multiple lines</source>
        <translation>Varias líneas</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="214"/>
        <source>Another task is still running. Please try again when it has finished.</source>
        <translation>Todavía hay otra tarea en curso. Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="294"/>
        <source>Please select rows to chart</source>
        <translation>Seleccione las filas que desea graficar</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="308"/>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="316"/>
        <source>List of codes</source>
        <translation>Lista de códigos</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="200"/>
        <source>Coding frequency</source>
        <translation>Frecuencia de códigos</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="16"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="20"/>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="22"/>
        <source>Match &amp;whole word only</source>
        <translation>Solo palabras &amp;completas</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="23"/>
        <source>Match &amp;case</source>
        <translation>Coincidir &amp;mayúsculas y minúsculas</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="24"/>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="25"/>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="26"/>
        <source>&amp;Down</source>
        <translation>Aba&amp;jo</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="31"/>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="34"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="72"/>
        <source>Qualitative analysis reader</source>
        <translation>Lector de análisis cualitativo</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="73"/>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="75"/>
        <source>Visit our web site</source>
        <translation>Visite nuestro sitio web</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="76"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="77"/>
        <source>Program path...</source>
        <translation>Carpeta del programa...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="78"/>
        <source>Global configuration path...</source>
        <translation>Carpeta de configuración global...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="79"/>
        <source>User configuration path...</source>
        <translation>Carpeta de configuración del usuario...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="96"/>
        <source>About Tallyweave Reader</source>
        <translation>Acerca de Tallyweave Reader</translation>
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
        <location filename="../src/ui/TMain.cpp" line="391"/>
        <location filename="../src/ui/TMainStartup.cpp" line="84"/>
        <location filename="../src/ui/TMainStartup.cpp" line="185"/>
        <source>File not found!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="112"/>
        <source> VARIABLES</source>
        <translation> VARIABLES</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="119"/>
        <source> CODES</source>
        <translation> CÓDIGOS</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="121"/>
        <source>Open/close window</source>
        <translation>Abrir/cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="148"/>
        <source>  DOCUMENTS:</source>
        <translation>  DOCUMENTOS:</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="168"/>
        <source>CODE:</source>
        <translation>CÓDIGO:</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="174"/>
        <source>Apply code</source>
        <translation>Aplicar código</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="178"/>
        <source>Remove code</source>
        <translation>Quitar el código</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="182"/>
        <source>Move to first case</source>
        <translation>Ir al primer caso</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="184"/>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Ir al caso anterior - Ctrl-RePág</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="186"/>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Ir al caso siguiente - Ctrl-AvPág</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="187"/>
        <source>Move to last case</source>
        <translation>Ir al último caso</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="382"/>
        <source>No case meets the filter.</source>
        <translation>Ningún caso cumple el filtro.</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="510"/>
        <source>This document cannot be read (case %1, %2): %3</source>
        <translation>No se puede leer este documento (caso %1, %2): %3</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="402"/>
        <source>Tallyweave Reader (*.wpz *.WPZ)</source>
        <translation>Tallyweave Reader (*.wpz *.WPZ)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="402"/>
        <source>Tallyweave project file (*.wpj *.ppj *.WPJ *.PPJ)</source>
        <translation>Archivo de proyecto Tallyweave (*.wpj *.ppj *.WPJ *.PPJ)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="403"/>
        <source>Statloom data file (*.dbf *.DBF)</source>
        <translation>Archivo de datos Statloom (*.dbf *.DBF)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="401"/>
        <source>All projects (*.wpj *.ppj *.dbf *.wpz *.qdpx *.WPJ *.PPJ *.DBF *.WPZ *.QDPX)</source>
        <translation>Todos los proyectos (*.wpj *.ppj *.dbf *.wpz *.qdpx *.WPJ *.PPJ *.DBF *.WPZ *.QDPX)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="403"/>
        <source>REFI-QDA project (*.qdpx *.QDPX)</source>
        <translation>Proyecto REFI-QDA (*.qdpx *.QDPX)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="437"/>
        <source>Folder of the new project</source>
        <translation>Carpeta del nuevo proyecto</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="449"/>
        <location filename="../src/ui/TMain.cpp" line="465"/>
        <source>Export project (REFI-QDA)</source>
        <translation>Exportar el proyecto (REFI-QDA)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="449"/>
        <source>REFI-QDA project (*.qdpx)</source>
        <translation>Proyecto REFI-QDA (*.qdpx)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="473"/>
        <source>The project was exported to %1:
%2</source>
        <translation>El proyecto se exportó a %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="476"/>
        <source>Not fully read:</source>
        <translation>Leído solo en parte:</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="498"/>
        <source>These parts of the file have no place in a project and were skipped:</source>
        <translation>Estas partes del archivo no caben en un proyecto y se omitieron:</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="815"/>
        <source>The user manual was not found.</source>
        <translation>No se encontró el manual del usuario.</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="825"/>
        <source>Printer Setup</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="422"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="576"/>
        <source>Delete case %1?</source>
        <translation>¿Eliminar el caso %1?</translation>
    </message>
    <message>
        <location filename="../src/ui/TMainStartup.cpp" line="190"/>
        <source>The sample project was put in %1.

Open it now?</source>
        <translation>El proyecto de ejemplo se colocó en %1.

¿Abrirlo ahora?</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="46"/>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="47"/>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="48"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="49"/>
        <source>&amp;Reopen</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="50"/>
        <source>Export project (REFI-QDA)...</source>
        <translation>Exportar el proyecto (REFI-QDA)...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="52"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="53"/>
        <source>Project File...</source>
        <translation>Archivo de proyecto...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="54"/>
        <source>Code Statistics...</source>
        <translation>Estadísticas de los códigos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="55"/>
        <source>Coded Segments...</source>
        <translation>Segmentos codificados...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="56"/>
        <source>Documents...</source>
        <translation>Documentos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="57"/>
        <source>Teamwork</source>
        <translation>Trabajo en equipo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="58"/>
        <source>Duplicate Project...</source>
        <translation>Duplicar el proyecto...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="59"/>
        <source>Send by Email...</source>
        <translation>Enviar por correo...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="60"/>
        <source>Merge...</source>
        <translation>Fusionar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="61"/>
        <source>Users Settings...</source>
        <translation>Configuración de usuarios...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="63"/>
        <source>Revert Changes...</source>
        <translation>Deshacer los cambios...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="64"/>
        <source>Keep Changes</source>
        <translation>Conservar los cambios</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="66"/>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="67"/>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="68"/>
        <source>Create...</source>
        <translation>Crear...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="69"/>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="70"/>
        <source>Pack datafile</source>
        <translation>Compactar el archivo de datos</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="71"/>
        <source>Clear all Codings...</source>
        <translation>Borrar todas las codificaciones...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="72"/>
        <source>Retrieve Misplaced Codes...</source>
        <translation>Recuperar códigos extraviados...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="73"/>
        <location filename="../src/ui/MainMenus.cpp" line="121"/>
        <location filename="../src/ui/MainMenus.cpp" line="213"/>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="75"/>
        <source>Notes...</source>
        <translation>Notas...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="76"/>
        <source>Report Manager...</source>
        <translation>Gestor de informes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="77"/>
        <source>Command Log...</source>
        <translation>Registro de comandos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="79"/>
        <source>Printer Setup...</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="80"/>
        <source>Program Setup...</source>
        <translation>Configuración del programa...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="81"/>
        <source>Menu Level</source>
        <translation>Nivel de menú</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="82"/>
        <source>Full mode</source>
        <translation>Modo completo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="83"/>
        <source>Simple mode</source>
        <translation>Modo simple</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="84"/>
        <source>Custom mode</source>
        <translation>Modo personalizado</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="85"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="86"/>
        <source>User Logoff...</source>
        <translation>Cerrar sesión de usuario...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="88"/>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="90"/>
        <source>&amp;Cases</source>
        <translation>&amp;Casos</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="91"/>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="92"/>
        <source>Append Documents/Images...</source>
        <translation>Añadir documentos/imágenes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="93"/>
        <source>Append from a Datafile...</source>
        <translation>Añadir desde un archivo de datos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="94"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="95"/>
        <source>Delete Cases...</source>
        <translation>Eliminar casos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="97"/>
        <source>&amp;Filter...</source>
        <translation>&amp;Filtrar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="98"/>
        <source>&amp;Grouping/Descriptor...</source>
        <translation>&amp;Agrupación/descriptor...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="100"/>
        <source>&amp;Expand All</source>
        <translation>&amp;Expandir todo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="101"/>
        <source>&amp;Collapse All</source>
        <translation>&amp;Contraer todo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="103"/>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="104"/>
        <location filename="../src/ui/MainMenus.cpp" line="125"/>
        <location filename="../src/ui/MainMenus.cpp" line="208"/>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="105"/>
        <location filename="../src/ui/MainMenus.cpp" line="127"/>
        <location filename="../src/ui/MainMenus.cpp" line="209"/>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="106"/>
        <location filename="../src/ui/MainMenus.cpp" line="210"/>
        <source>Compute...</source>
        <translation>Calcular...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="107"/>
        <location filename="../src/ui/MainMenus.cpp" line="211"/>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="108"/>
        <source>String -&gt; Document</source>
        <translation>Cadena -&gt; Documento</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="109"/>
        <source>String -&gt; Nominal</source>
        <translation>Cadena -&gt; Nominal</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="110"/>
        <source>Nominal -&gt; String</source>
        <translation>Nominal -&gt; Cadena</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="111"/>
        <source>Integer -&gt; Real</source>
        <translation>Entero -&gt; Real</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="112"/>
        <source>Integer -&gt; String</source>
        <translation>Entero -&gt; Cadena</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="113"/>
        <source>Integer -&gt; Nominal</source>
        <translation>Entero -&gt; Nominal</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="114"/>
        <source>Real -&gt; Integer</source>
        <translation>Real -&gt; Entero</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="115"/>
        <source>Real -&gt; String</source>
        <translation>Real -&gt; Cadena</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="116"/>
        <source>Real -&gt; Nominal</source>
        <translation>Real -&gt; Nominal</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="118"/>
        <source>Recode</source>
        <translation>Recodificar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="119"/>
        <location filename="../src/ui/MainMenus.cpp" line="212"/>
        <source>Reorder...</source>
        <translation>Reordenar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="120"/>
        <source>Append from a file...</source>
        <translation>Añadir desde un archivo...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="122"/>
        <location filename="../src/ui/MainMenus.cpp" line="214"/>
        <source>Statistics...</source>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="124"/>
        <source>&amp;Codes</source>
        <translation>C&amp;ódigos</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="126"/>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="128"/>
        <source>Merge into...</source>
        <translation>Fusionar en...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="129"/>
        <source>Split Code...</source>
        <translation>Dividir el código...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="130"/>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Buscar &amp;&amp; reemplazar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="131"/>
        <source>Sort Codebook</source>
        <translation>Ordenar el libro de códigos</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="132"/>
        <location filename="../src/ui/MainMenus.cpp" line="154"/>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="133"/>
        <source>Consolidate</source>
        <translation>Consolidar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="134"/>
        <source>Manual...</source>
        <translation>Manual...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="135"/>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="137"/>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="138"/>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="140"/>
        <source>Hide Code Marks</source>
        <translation>Ocultar las marcas de código</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="141"/>
        <source>Virtual Grouping</source>
        <translation>Agrupación virtual</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="142"/>
        <source>Retrieve segments...</source>
        <translation>Recuperar segmentos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="143"/>
        <source>List Comments...</source>
        <translation>Lista de comentarios...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="145"/>
        <source>Coder Name...</source>
        <translation>Nombre del codificador...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="146"/>
        <source>Code Marks Color</source>
        <translation>Color de las marcas de código</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="147"/>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="148"/>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="150"/>
        <source>Print Codebook...</source>
        <translation>Imprimir el libro de códigos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="152"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="153"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="155"/>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="156"/>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="157"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="158"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="167"/>
        <source>Fit window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="169"/>
        <source>View toolbar</source>
        <translation>Ver la barra de herramientas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="170"/>
        <source>View coding bar</source>
        <translation>Ver la barra de codificación</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="171"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="173"/>
        <source>&amp;Document</source>
        <translation>&amp;Documento</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="175"/>
        <source>&amp;Analyze</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="176"/>
        <source>Text Retrieval...</source>
        <translation>Recuperación de texto...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="177"/>
        <source>Query by Example...</source>
        <translation>Consulta por ejemplo...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="178"/>
        <source>Section Retrieval...</source>
        <translation>Recuperación de secciones...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="179"/>
        <source>Keyword Retrieval...</source>
        <translation>Recuperación por palabras clave...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="181"/>
        <source>Coding Frequency...</source>
        <translation>Frecuencia de códigos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="182"/>
        <source>Coding Retrieval...</source>
        <translation>Recuperación de codificaciones...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="183"/>
        <source>Coding Co-occurrences...</source>
        <translation>Coocurrencias de códigos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="184"/>
        <source>Coding Sequences...</source>
        <translation>Secuencias de códigos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="185"/>
        <source>Coding by Variables...</source>
        <translation>Codificación por variables...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="186"/>
        <source>Coding Agreement...</source>
        <translation>Acuerdo entre codificadores...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="188"/>
        <source>&amp;Content Analysis...</source>
        <translation>Análisis de &amp;contenido...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="189"/>
        <source>&amp;Statistical Analysis...</source>
        <translation>Análisis &amp;estadístico...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="191"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="192"/>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="194"/>
        <source>Tallyweave Home Page</source>
        <translation>Página principal de Tallyweave</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="195"/>
        <source>Northfold Labs Home Page</source>
        <translation>Página principal de Northfold Labs</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="196"/>
        <source>Northfold Labs forum</source>
        <translation>Foro de Northfold Labs</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="197"/>
        <source>Email Northfold Labs</source>
        <translation>Escribir a Northfold Labs</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="198"/>
        <source>Web Update...</source>
        <translation>Actualización por Internet...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="200"/>
        <source>List Shortcuts...</source>
        <translation>Lista de atajos...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="201"/>
        <source>What&apos;s new in v3.2</source>
        <translation>Novedades de la v3.2</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="203"/>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
</context>
<context>
    <name>TPane</name>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="72"/>
        <source>Open/close section</source>
        <translation>Abrir/cerrar la sección</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="73"/>
        <source>Maximize/restore window</source>
        <translation>Maximizar/restaurar la ventana</translation>
    </message>
</context>
<context>
    <name>TQueryDlg</name>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="95"/>
        <source>Coding Retrieval #</source>
        <translation>Recuperación de codificaciones nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="97"/>
        <source>Filtering #</source>
        <translation>Filtrado nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="99"/>
        <source>Coding agreement #</source>
        <translation>Acuerdo entre codificadores nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="101"/>
        <source>Keyword Retrieval #</source>
        <translation>Recuperación por palabras clave nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="103"/>
        <source>Co-occurrence #</source>
        <translation>Coocurrencia nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="105"/>
        <source>Sequence Retrieval #</source>
        <translation>Recuperación de secuencias nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="107"/>
        <source>Text Retrieval #</source>
        <translation>Recuperación de texto nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="109"/>
        <source>Coding comparison #</source>
        <translation>Comparación de codificaciones nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="111"/>
        <source>Section Retrieval #</source>
        <translation>Recuperación de secciones nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="188"/>
        <source>A saved query could not be read and was skipped: %1</source>
        <translation>No se pudo leer una consulta guardada y se omitió: %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="307"/>
        <source>The saved-query file is not a regular file: %1</source>
        <translation>El archivo de consultas guardadas no es un archivo normal: %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="80"/>
        <location filename="../src/analysis/SavedQueries.cpp" line="310"/>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="63"/>
        <source>Line %1 of %2 is longer than %3 MB: that query was not read.</source>
        <translation>La línea %1 de %2 supera los %3 MB: esa consulta no se leyó.</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="68"/>
        <source>%1 holds more than %2 MB of queries: the queries from line %3 on were not read.</source>
        <translation>%1 contiene más de %2 MB de consultas: las consultas desde la línea %3 no se leyeron.</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="326"/>
        <source>The saved queries cannot be stored: the project has no supplementary store.</source>
        <translation>No se pueden guardar las consultas: el proyecto no tiene almacén complementario.</translation>
    </message>
</context>
<context>
    <name>TSearchDlg</name>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="374"/>
        <location filename="../src/retrieval/TextQuery.cpp" line="379"/>
        <location filename="../src/retrieval/Thesaurus.cpp" line="183"/>
        <source>Thesaurus entry </source>
        <translation>La entrada del tesauro </translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="374"/>
        <location filename="../src/retrieval/Thesaurus.cpp" line="184"/>
        <source> not found!</source>
        <translation> no se encuentra.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="379"/>
        <source> refers to itself!</source>
        <translation> remite a sí misma.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="383"/>
        <source>The search expression with thesaurus entry %1 is longer than %2 characters: use a smaller category.</source>
        <translation>La expresión de búsqueda con la entrada del tesauro %1 supera los %2 caracteres: use una categoría más pequeña.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="420"/>
        <source>Missing open parenthesis at </source>
        <translation>Falta un paréntesis de apertura en la posición </translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="427"/>
        <source>Missing closing parenthesis</source>
        <translation>Falta un paréntesis de cierre</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="130"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="163"/>
        <source>Case %1, %2: %3</source>
        <translation>Caso %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="392"/>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="394"/>
        <source>Paragraphs</source>
        <translation>Párrafos</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="396"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="414"/>
        <source>Sentence</source>
        <translation>Oración</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="398"/>
        <source>Coded Segments</source>
        <translation>Segmentos codificados</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="405"/>
        <source>Case #</source>
        <translation>Nº caso</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="405"/>
        <source>Case</source>
        <translation>Caso</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="408"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="411"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="414"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="417"/>
        <source>Nb hits</source>
        <translation>Nº de aciertos</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="411"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="414"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="417"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="411"/>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="411"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="414"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="417"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="554"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="670"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="848"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="417"/>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="425"/>
        <source>Text Retrieval - </source>
        <translation>Recuperación de texto - </translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="426"/>
        <source> Hit</source>
        <translation> resultado</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="426"/>
        <source> Hits</source>
        <translation> resultados</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="431"/>
        <source> (search cancelled)</source>
        <translation> (búsqueda cancelada)</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="498"/>
        <source>No project is open.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="508"/>
        <source>Unknown document variable: </source>
        <translation>Variable de documento desconocida: </translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="516"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="167"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="612"/>
        <source>Text Retrieval</source>
        <translation>Recuperación de texto</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="693"/>
        <source> containing </source>
        <translation> que contienen </translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="180"/>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="184"/>
        <source>Search unit:</source>
        <translation>Unidad de búsqueda:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="190"/>
        <source>Retrieve all units</source>
        <translation>Recuperar todas las unidades</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="192"/>
        <source>Search for text:</source>
        <translation>Texto que buscar:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="208"/>
        <source>Thesaurus Search</source>
        <translation>Búsqueda con tesauro</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="212"/>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="214"/>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="217"/>
        <source>Uncoded text segments only</source>
        <translation>Solo segmentos de texto sin codificar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="227"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="230"/>
        <source>Selected:</source>
        <translation>Seleccionados:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="242"/>
        <source>Variables in report</source>
        <translation>Variables en el informe</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="244"/>
        <source>Add variables:</source>
        <translation>Añadir variables:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="253"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="286"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="254"/>
        <source>Save query</source>
        <translation>Guardar la consulta</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="256"/>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="257"/>
        <source>Load a previously saved query</source>
        <translation>Cargar una consulta guardada</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="258"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="261"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="292"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="262"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="293"/>
        <source>Close dialog</source>
        <translation>Cerrar el diálogo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="269"/>
        <source>Search Expression</source>
        <translation>Expresión de búsqueda</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="287"/>
        <source>Save retrieved text to disk</source>
        <translation>Guardar el texto recuperado en disco</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="289"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="290"/>
        <source>Print retrieved text</source>
        <translation>Imprimir el texto recuperado</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="291"/>
        <source>Multilines grid</source>
        <translation>Cuadrícula multilínea</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="300"/>
        <source> Search Hits</source>
        <translation> Resultados de la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="304"/>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="312"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="466"/>
        <source>Error in SearchDlg.FormActivate</source>
        <translation>Error en SearchDlg.FormActivate</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="620"/>
        <source>Another task is running; try again when it has finished.</source>
        <translation>Hay otra tarea en curso; vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="858"/>
        <source>Text retrieval listing</source>
        <translation>Listado de la recuperación de texto</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="868"/>
        <source>List of retrieved text segments</source>
        <translation>Lista de los segmentos de texto recuperados</translation>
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
    <name>TSimpleQuery</name>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="32"/>
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="33"/>
        <source>does not contain</source>
        <translation>no contiene</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="34"/>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="35"/>
        <source>is not empty</source>
        <translation>no está vacío</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="36"/>
        <source>is true</source>
        <translation>es verdadero</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="37"/>
        <source>is false</source>
        <translation>es falso</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="38"/>
        <source>equals</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="39"/>
        <source>does not equal</source>
        <translation>es distinto de</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="40"/>
        <source>is greater than</source>
        <translation>es mayor que</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="41"/>
        <source>is lower than</source>
        <translation>es menor que</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="42"/>
        <source>is greater or equal to</source>
        <translation>es mayor o igual que</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="43"/>
        <source>is lower or equal to</source>
        <translation>es menor o igual que</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="44"/>
        <source>is coded</source>
        <translation>está codificado</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="45"/>
        <source>is uncoded</source>
        <translation>no está codificado</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="51"/>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="135"/>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguno&gt;</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="281"/>
        <source>Operator #</source>
        <translation>Operador nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="291"/>
        <source>Filter #</source>
        <translation>Filtro nº </translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="342"/>
        <source>The filter is not a logical expression.</source>
        <translation>El filtro no es una expresión lógica.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="362"/>
        <source>Unknown variable in the filter: %1</source>
        <translation>Variable desconocida en el filtro: %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="367"/>
        <source>Filtering cases</source>
        <translation>Filtrando los casos</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="396"/>
        <source>Filtering was cancelled.</source>
        <translation>Se canceló el filtrado.</translation>
    </message>
</context>
<context>
    <name>TThesaurusDlg</name>
    <message>
        <location filename="../src/retrieval/Thesaurus.cpp" line="27"/>
        <source>The thesaurus file %1 cannot be read: %2. It is left unchanged unless you edit the thesaurus.</source>
        <translation>No se puede leer el archivo del tesauro %1: %2. Queda sin cambios mientras no edite el tesauro.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/Thesaurus.cpp" line="67"/>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <location filename="../src/retrieval/Thesaurus.cpp" line="76"/>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <location filename="../src/retrieval/Thesaurus.cpp" line="90"/>
        <source>line %1 is not a category (no tab after the name)</source>
        <translation>la línea %1 no es una categoría (no hay tabulación tras el nombre)</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="88"/>
        <source>Thesaurus Editor</source>
        <translation>Editor del tesauro</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="90"/>
        <source>Categories:</source>
        <translation>Categorías:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="91"/>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="99"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="100"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="101"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="102"/>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="103"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="151"/>
        <source>A category with this name already exists!</source>
        <translation>¡Ya existe una categoría con este nombre!</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="176"/>
        <source>A category with this name already exists</source>
        <translation>Ya existe una categoría con este nombre</translation>
    </message>
</context>
<context>
    <name>TableSaveDialog</name>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="40"/>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="40"/>
        <source>Tab-delimited text (*.tab)</source>
        <translation>Texto delimitado por tabulaciones (*.tab)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="41"/>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="41"/>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Libro de Excel (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="42"/>
        <source>XML file (*.xml)</source>
        <translation>Archivo XML (*.xml)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="42"/>
        <source>Word document (*.doc)</source>
        <translation>Documento de Word (*.doc)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="42"/>
        <source>HTML file (*.htm)</source>
        <translation>Archivo HTML (*.htm)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="43"/>
        <source>SPSS data file (*.sav)</source>
        <translation>Archivo de datos SPSS (*.sav)</translation>
    </message>
</context>
<context>
    <name>tw::analysis::TCommentListDlg</name>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="32"/>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="108"/>
        <source>Comment list</source>
        <translation>Lista de comentarios</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="48"/>
        <source>Multiple lines</source>
        <translation>Varias líneas</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="49"/>
        <source>Print list</source>
        <translation>Imprimir la lista</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="50"/>
        <source>Save to disk</source>
        <translation>Guardar en disco</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="51"/>
        <source>Append table to report</source>
        <translation>Añadir la tabla al informe</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="52"/>
        <source>Close dialog</source>
        <translation>Cerrar el diálogo</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="60"/>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="196"/>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="201"/>
        <source>List of comments</source>
        <translation>Lista de comentarios</translation>
    </message>
</context>
<context>
    <name>tw::analysis::TQueryDlg</name>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="28"/>
        <source>Save Query</source>
        <translation>Guardar la consulta</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="28"/>
        <source>Load Query</source>
        <translation>Cargar una consulta</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="35"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="35"/>
        <source>Creation Date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="35"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="35"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="41"/>
        <source>Query name:</source>
        <translation>Nombre de la consulta:</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="52"/>
        <location filename="../src/widgets/TQueryDlg.cpp" line="102"/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="64"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="66"/>
        <source> Open </source>
        <translation> Abrir </translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="68"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="82"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="83"/>
        <source>Rename...</source>
        <translation>Cambiar el nombre...</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="84"/>
        <source>Edit description...</source>
        <translation>Editar la descripción...</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="92"/>
        <source>Rename Query</source>
        <translation>Cambiar el nombre de la consulta</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="92"/>
        <source>New name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="102"/>
        <source>Edit description</source>
        <translation>Editar la descripción</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="213"/>
        <source>Name already exists! Do you want to overwrite it?</source>
        <translation>¡El nombre ya existe! ¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>tw::analysis::TSimpleQuery</name>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="43"/>
        <source>Filtering cases</source>
        <translation>Filtrando los casos</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="54"/>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="146"/>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="54"/>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="147"/>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="106"/>
        <source>Load...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="108"/>
        <source>Load a previously saved filter</source>
        <translation>Cargar un filtro guardado</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="109"/>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="111"/>
        <source>Save filter</source>
        <translation>Guardar el filtro</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="112"/>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="115"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="117"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="293"/>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>tw::coding::CodingMargin</name>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="22"/>
        <source>Remove coding</source>
        <translation>Quitar la codificación</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="23"/>
        <source>Comment...</source>
        <translation>Comentario...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="24"/>
        <source>Resize...</source>
        <translation>Cambiar el tamaño...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="25"/>
        <source>Recode to...</source>
        <translation>Recodificar como...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="26"/>
        <source>Save quote</source>
        <translation>Guardar la cita</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="27"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="28"/>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="29"/>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="34"/>
        <source>Leave menu</source>
        <translation>Salir del menú</translation>
    </message>
</context>
<context>
    <name>tw::coding::TColorPicker</name>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="55"/>
        <source>Custom ...</source>
        <translation>Personalizado ...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="32"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="33"/>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="34"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="35"/>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="36"/>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="37"/>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="38"/>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="39"/>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="40"/>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="41"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="42"/>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="43"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="44"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="45"/>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="46"/>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="47"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>tw::coding::THighlightSettingsDlg</name>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="106"/>
        <source>Hilghlight Settings</source>
        <translation>Configuración del resaltado</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="107"/>
        <source>Font color:</source>
        <translation>Color de la fuente:</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="110"/>
        <source>Background color:</source>
        <translation>Color del fondo:</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="113"/>
        <source>Apply to hidden codes</source>
        <translation>Aplicar a los códigos ocultos</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="115"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="117"/>
        <source> Cancel</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>tw::coding::TMMEditDlg</name>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="247"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="253"/>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="449"/>
        <source>[image]</source>
        <translation>[imagen]</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="269"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="270"/>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="879"/>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="272"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="275"/>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="277"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="279"/>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="282"/>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="286"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="291"/>
        <source>Show coded areas</source>
        <translation>Mostrar las áreas codificadas</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="295"/>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="308"/>
        <source>Code</source>
        <translation>Codificar</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="310"/>
        <source>Remove code</source>
        <translation>Quitar el código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="312"/>
        <source>Append selected text as a quote to the Report Manager</source>
        <translation>Añadir el texto seleccionado al informe como cita</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="361"/>
        <source>Code selection as ...</source>
        <translation>Codificar la selección como ...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="362"/>
        <source>Remove coding</source>
        <translation>Quitar la codificación</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="363"/>
        <source>Recode to...</source>
        <translation>Recodificar como...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="365"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="366"/>
        <source>By code</source>
        <translation>Por código</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="367"/>
        <source>By coder</source>
        <translation>Por codificador</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="378"/>
        <source>Code selection as</source>
        <translation>Codificar la selección como</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="453"/>
        <source>[IMAGE]</source>
        <translation>[IMAGEN]</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="612"/>
        <source>%n unused picture(s) removed</source>
        <translation>
            <numerusform>%n imagen sin uso eliminada</numerusform>
            <numerusform>%n imágenes sin uso eliminadas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="616"/>
        <source>Removing unused pictures</source>
        <translation>Eliminando las imágenes sin uso</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="873"/>
        <source>All (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.emf;*.wmf)</source>
        <translation>Todas (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.emf;*.wmf)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="874"/>
        <source>GIF picture (*.gif)</source>
        <translation>Imagen GIF (*.gif)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="874"/>
        <source>JPEG picture (*.jpg;*.jpeg)</source>
        <translation>Imagen JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="875"/>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="875"/>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="876"/>
        <source>Enhanced metafile (*.emf)</source>
        <translation>Metarchivo mejorado (*.emf)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="876"/>
        <source>Metafile (*.wmf)</source>
        <translation>Metarchivo (*.wmf)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="887"/>
        <source>The project has no supplementary store for pictures.</source>
        <translation>El proyecto no tiene almacén complementario para las imágenes.</translation>
    </message>
</context>
<context>
    <name>tw::coding::TSelectTreeForm</name>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="30"/>
        <source>Code selection</source>
        <translation>Selección de códigos</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="38"/>
        <source>Define new code</source>
        <translation>Definir un código nuevo</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="39"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="40"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="110"/>
        <source>Merge %1 into...</source>
        <translation>Fusionar %1 en...</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="110"/>
        <source>Change from %1 to...</source>
        <translation>Cambiar %1 a...</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="146"/>
        <source>Are you sure you want to merge %1 into %2</source>
        <translation>¿Seguro que desea fusionar %1 en %2?</translation>
    </message>
</context>
<context>
    <name>tw::retrieval::TCodeRetrieveDlg</name>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="102"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="538"/>
        <source>Code retrieval</source>
        <translation>Recuperación de códigos</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="111"/>
        <source>Search Expression</source>
        <translation>Expresión de búsqueda</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="112"/>
        <source> Search Hits</source>
        <translation> Resultados de la búsqueda</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="140"/>
        <source>Codes:</source>
        <translation>Códigos:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="146"/>
        <source>Search in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="149"/>
        <source>Add variables:</source>
        <translation>Añadir variables:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="155"/>
        <source>If:</source>
        <translation>Si:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="196"/>
        <source>Parameter:</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="198"/>
        <source>Separated by less than:</source>
        <translation>Separados por menos de:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="210"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="211"/>
        <source>Save query</source>
        <translation>Guardar la consulta</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="212"/>
        <source>Load a previously saved query</source>
        <translation>Cargar una consulta guardada</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="213"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="280"/>
        <source>Close dialog</source>
        <translation>Cerrar el diálogo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="239"/>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="244"/>
        <source>Multilines grid</source>
        <translation>Cuadrícula multilínea</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="253"/>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="256"/>
        <source>Code</source>
        <translation>Codificar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="257"/>
        <source>Code all</source>
        <translation>Codificar todo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="276"/>
        <source>Delete hit from the list</source>
        <translation>Quitar el resultado de la lista</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="277"/>
        <source>Create coded segments report</source>
        <translation>Crear un informe de los segmentos codificados</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="278"/>
        <source>Save retrieved segments to disk</source>
        <translation>Guardar los segmentos recuperados en disco</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="279"/>
        <source>Print retrieved segments</source>
        <translation>Imprimir los segmentos recuperados</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="288"/>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="290"/>
        <source>Save quote</source>
        <translation>Guardar la cita</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="292"/>
        <source>Remove coding</source>
        <translation>Quitar la codificación</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="746"/>
        <source>Code listing</source>
        <translation>Listado de códigos</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="756"/>
        <source>List of retrieved segments</source>
        <translation>Lista de los segmentos recuperados</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="828"/>
        <source>Case: </source>
        <translation>Caso: </translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="895"/>
        <source>Are you sure you want to code all %1 segments?</source>
        <translation>¿Está seguro de que desea codificar los %1 segmentos?</translation>
    </message>
</context>
<context>
    <name>tw::retrieval::TReportDlg</name>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="67"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="90"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="98"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="99"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="100"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="101"/>
        <source>&amp;Save as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="102"/>
        <source>Append to report</source>
        <translation>Añadir al informe</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="104"/>
        <source>Page setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="105"/>
        <source>Printer setup...</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="107"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="108"/>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="110"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="114"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="115"/>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="118"/>
        <source>C&amp;opy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="121"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="124"/>
        <source>&amp;Erase</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="127"/>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="133"/>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="134"/>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="135"/>
        <source>&amp;Replace...</source>
        <translation>&amp;Reemplazar...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="140"/>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="150"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="153"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="155"/>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="157"/>
        <source>Strike out</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="160"/>
        <source>Subscript</source>
        <translation>Subíndice</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="171"/>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="172"/>
        <source>Centre</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="173"/>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="174"/>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="181"/>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="327"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="182"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="183"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="184"/>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="429"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="185"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="187"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="281"/>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="296"/>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="299"/>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="316"/>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="327"/>
        <source>Rich text (*.rtf);;All (*)</source>
        <translation>Texto enriquecido (*.rtf);;Todos (*)</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="348"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="348"/>
        <source>Rich text (*.rtf)</source>
        <translation>Texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="429"/>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="445"/>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="433"/>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="436"/>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="439"/>
        <source>Match case</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="440"/>
        <source>Whole words only</source>
        <translation>Solo palabras completas</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="444"/>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="446"/>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="460"/>
        <source>&quot;%1&quot; not found</source>
        <translation>No se encontró «%1»</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="473"/>
        <source>%1 replaced</source>
        <translation>%1 reemplazado(s)</translation>
    </message>
</context>
<context>
    <name>tw::store::CaseList</name>
    <message>
        <location filename="../src/store/CaseList.cpp" line="164"/>
        <source> CASES:</source>
        <translation> CASOS:</translation>
    </message>
    <message>
        <location filename="../src/store/CaseList.cpp" line="165"/>
        <source> CASES: (Filtered: %1/%2)</source>
        <translation> CASOS: (filtrados: %1/%2)</translation>
    </message>
    <message>
        <location filename="../src/store/CaseList.cpp" line="442"/>
        <source>Building the case list</source>
        <translation>Creando la lista de casos</translation>
    </message>
</context>
<context>
    <name>tw::store::CasePane</name>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="98"/>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="99"/>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="101"/>
        <source>Filter cases...</source>
        <translation>Filtrar casos...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="102"/>
        <source>Case descriptor...</source>
        <translation>Descriptor de caso...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="104"/>
        <source>Add case...</source>
        <translation>Añadir caso...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="105"/>
        <source>Append documents...</source>
        <translation>Añadir documentos...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="106"/>
        <location filename="../src/ui/TMainStartup.cpp" line="125"/>
        <source>Delete cases...</source>
        <translation>Eliminar casos...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="223"/>
        <source>Building the case list</source>
        <translation>Creando la lista de casos</translation>
    </message>
</context>
<context>
    <name>tw::store::Project</name>
    <message>
        <location filename="../src/store/Project.cpp" line="109"/>
        <source>Opening the project</source>
        <translation>Abriendo el proyecto</translation>
    </message>
</context>
<context>
    <name>tw::store::TCaseDescForm</name>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="38"/>
        <source>Case description</source>
        <translation>Descripción del caso</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="45"/>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="168"/>
        <source>        Sorting</source>
        <translation>        Orden</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="50"/>
        <source>Secondary:</source>
        <translation>Secundario:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="51"/>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="53"/>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="59"/>
        <source>Main:</source>
        <translation>Principal:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="64"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="66"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="70"/>
        <source>Descriptor:</source>
        <translation>Descriptor:</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="168"/>
        <source>        Grouping</source>
        <translation>        Agrupación</translation>
    </message>
</context>
<context>
    <name>tw::ui::JobRunner</name>
    <message>
        <location filename="../src/widgets/JobRunner.cpp" line="71"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/widgets/JobRunner.cpp" line="95"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <location filename="../src/widgets/JobRunner.cpp" line="254"/>
        <source>A task is still running. Cancel it?</source>
        <translation>Todavía hay una tarea en curso. ¿Cancelarla?</translation>
    </message>
    <message>
        <location filename="../src/widgets/JobRunner.cpp" line="164"/>
        <source>The task failed.</source>
        <translation>La tarea ha fallado.</translation>
    </message>
</context>
</TS>
