<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AreaCoding</name>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="62"/>
        <source>%1: the project has no supplementary store for pictures.</source>
        <translation>%1 : le projet n&apos;a pas de base complémentaire pour les images.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="86"/>
        <source>%1: no case table is open.</source>
        <translation>%1 : aucune table de cas n&apos;est ouverte.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="88"/>
        <source>%1: there is no case %2 (the table has %3).</source>
        <translation>%1 : le cas %2 n&apos;existe pas (la table en compte %3).</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="93"/>
        <source>%1: not an image variable.</source>
        <translation>%1 : ce n&apos;est pas une variable image.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="100"/>
        <source>%1: the case holds no picture.</source>
        <translation>%1 : le cas ne contient aucune image.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="114"/>
        <source>Select an area of at least one pixel to code.</source>
        <translation>Sélectionnez une zone d&apos;au moins un pixel à coder.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="125"/>
        <source>The area [%1,%2,%3,%4] lies outside the picture (%5 x %6).</source>
        <translation>La zone [%1,%2,%3,%4] est en dehors de l&apos;image (%5 x %6).</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="147"/>
        <location filename="../src/coding/AreaCoding.cpp" line="164"/>
        <source>Not a coding: %1</source>
        <translation>Ce n&apos;est pas un codage : %1</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="152"/>
        <location filename="../src/coding/AreaCoding.cpp" line="173"/>
        <source>%1: no area is coded %2</source>
        <translation>%1 : aucune zone n&apos;est codée %2</translation>
    </message>
</context>
<context>
    <name>ChartModel</name>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="111"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="111"/>
        <source>No of Cases</source>
        <translation>Nb de cas</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="113"/>
        <location filename="../src/analysis/ChartModel.cpp" line="115"/>
        <source>No of Words</source>
        <translation>Nb de mots</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="113"/>
        <location filename="../src/analysis/ChartModel.cpp" line="124"/>
        <source>% of codes</source>
        <translation>% des codes</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="113"/>
        <location filename="../src/analysis/ChartModel.cpp" line="124"/>
        <source>% of cases</source>
        <translation>% des cas</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="114"/>
        <location filename="../src/analysis/ChartModel.cpp" line="126"/>
        <source>% of words</source>
        <translation>% des mots</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="120"/>
        <source>No of words</source>
        <translation>Nb de mots</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="122"/>
        <source>No of pixels</source>
        <translation>Nb de pixels</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="128"/>
        <source>% of pixels</source>
        <translation>% des pixels</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="174"/>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="202"/>
        <source>Distribution of keywords (</source>
        <translation>Distribution des mots-clés (</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="203"/>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <location filename="../src/analysis/ChartModel.cpp" line="255"/>
        <source>This is not a chart file, or the chart file is damaged.</source>
        <translation>Ce n&apos;est pas un fichier de graphique, ou le fichier est endommagé.</translation>
    </message>
</context>
<context>
    <name>CodeList</name>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="108"/>
        <source>Codebook</source>
        <translation>Livre de codes</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="139"/>
        <source>Add code...</source>
        <translation>Ajouter un code...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="140"/>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="141"/>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="142"/>
        <source>Merge into...</source>
        <translation>Fusionner dans...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="143"/>
        <source>Split Code...</source>
        <translation>Scinder le code...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="144"/>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Rechercher &amp;&amp; remplacer...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="145"/>
        <source>Sort Codebook</source>
        <translation>Trier le livre de codes</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="146"/>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="147"/>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="148"/>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="150"/>
        <source>Hide code marks</source>
        <translation>Masquer les marques de code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="152"/>
        <source>Virtual grouping</source>
        <translation>Regroupement virtuel</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="155"/>
        <source>Retrieve segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="156"/>
        <source>List comments...</source>
        <translation>Liste des commentaires...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="158"/>
        <source>View search bar</source>
        <translation>Afficher la barre de recherche</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="165"/>
        <source>Drag &amp;&amp; drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="170"/>
        <source>Coder Name...</source>
        <translation>Nom du codeur...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="171"/>
        <source>Code Marks Color</source>
        <translation>Couleur des marques de code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="173"/>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="174"/>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="183"/>
        <source>Print codebook...</source>
        <translation>Imprimer le livre de codes...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="346"/>
        <source>No code to retrieve!</source>
        <translation>Aucun code à extraire !</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="356"/>
        <source>Enter coder&apos;s name</source>
        <translation>Entrez le nom du codeur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="356"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="410"/>
        <source>String not found!</source>
        <translation>Texte introuvable !</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="419"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="422"/>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="424"/>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
</context>
<context>
    <name>CodeRetrieval</name>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="30"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="82"/>
        <source>is not</source>
        <translation>n&apos;est pas</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="30"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="82"/>
        <source>is</source>
        <translation>est</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="68"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="203"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="210"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="68"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="203"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="212"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="203"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="214"/>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="204"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="216"/>
        <source>Coder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="69"/>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="70"/>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="70"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="72"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="133"/>
        <source>Code retrieval - </source>
        <translation>Extraction des codes - </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="134"/>
        <source> Hit</source>
        <translation> résultat</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="134"/>
        <source> Hits</source>
        <translation> résultats</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="149"/>
        <source>Search in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="150"/>
        <source>Codes:</source>
        <translation>Codes :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="152"/>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="155"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="177"/>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="155"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="177"/>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="159"/>
        <source>Parameter:</source>
        <translation>Paramètre :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="161"/>
        <source>Add variables:</source>
        <translation>Ajouter des variables :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="203"/>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="243"/>
        <source>CASE: </source>
        <translation>CAS : </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="246"/>
        <source>CODE: </source>
        <translation>CODE : </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="248"/>
        <source>CODER: </source>
        <translation>CODEUR : </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="250"/>
        <source>DATE: </source>
        <translation>DATE : </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="255"/>
        <source>VARIABLE: </source>
        <translation>VARIABLE : </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeResultGrid.cpp" line="262"/>
        <source>NOTE: </source>
        <translation>NOTE : </translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="18"/>
        <source>equal to</source>
        <translation>égal à</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="19"/>
        <source>enclosing</source>
        <translation>englobant</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="20"/>
        <source>included in</source>
        <translation>inclus dans</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="21"/>
        <source>overlapping</source>
        <translation>chevauchant</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="22"/>
        <source>followed by</source>
        <translation>suivi de</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="23"/>
        <source>preceded by</source>
        <translation>précédé de</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="24"/>
        <source>near</source>
        <translation>proche de</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="195"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="204"/>
        <source>paragraphs</source>
        <translation>paragraphes</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="200"/>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="204"/>
        <source>The %1 operator is not supported with graphic types!</source>
        <translation>L&apos;opérateur %1 n&apos;est pas pris en charge avec les images !</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="211"/>
        <source>The NEAR operator is not supported for analysing both text and graphic data</source>
        <translation>L&apos;opérateur NEAR n&apos;est pas pris en charge pour analyser à la fois du texte et des images</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="216"/>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <location filename="../src/retrieval/CodeRetrieval.cpp" line="301"/>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
</context>
<context>
    <name>CoderAgreement</name>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="344"/>
        <source>%1 is not a text document variable.</source>
        <translation>%1 n&apos;est pas une variable de document texte.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="345"/>
        <source>Unknown document variable: %1</source>
        <translation>Variable de document inconnue : %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="365"/>
        <source>Comparing coders...</source>
        <translation>Comparaison des codeurs...</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="378"/>
        <location filename="../src/analysis/CoderAgreement.cpp" line="385"/>
        <source>Case %1, %2: %3</source>
        <translation>Cas %1, %2 : %3</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="401"/>
        <location filename="../src/analysis/CoderAgreement.cpp" line="424"/>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="426"/>
        <source>Comparing coders needs the right to see every coder&apos;s codings.</source>
        <translation>La comparaison des codeurs demande le droit de voir les codages de tous les codeurs.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="431"/>
        <source>Choose two coders.</source>
        <translation>Choisissez deux codeurs.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="433"/>
        <source>Choose two different coders.</source>
        <translation>Choisissez deux codeurs différents.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="435"/>
        <source>The threshold must be a percentage above 0 and at most 100.</source>
        <translation>Le seuil doit être un pourcentage supérieur à 0 et au plus égal à 100.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="486"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="486"/>
        <source>Only first</source>
        <translation>Premier seul</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="486"/>
        <source>Only second</source>
        <translation>Second seul</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="486"/>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="487"/>
        <source>Neither</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="487"/>
        <source>Observed</source>
        <translation>Observé</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="487"/>
        <source>Kappa</source>
        <translation>Kappa</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="487"/>
        <source>Segments first</source>
        <translation>Segments du premier</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="488"/>
        <source>Segments second</source>
        <translation>Segments du second</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="488"/>
        <source>Agreed first</source>
        <translation>Accords du premier</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="488"/>
        <source>Agreed second</source>
        <translation>Accords du second</translation>
    </message>
    <message>
        <location filename="../src/analysis/CoderAgreement.cpp" line="488"/>
        <source>% Agreed</source>
        <translation>% Accord</translation>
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
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="180"/>
        <source>Unknown document variable: %1</source>
        <translation>Variable de document inconnue : %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="193"/>
        <source>Coding frequency</source>
        <translation>Fréquence des codes</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="207"/>
        <source>Case %1, %2: %3</source>
        <translation>Cas %1, %2 : %3</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="243"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="243"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="243"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="243"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>% Codes</source>
        <translation>% Codes</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>Cases</source>
        <translation>Cas</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>% Cases</source>
        <translation>% Cas</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>Nb Words</source>
        <translation>Nb mots</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="244"/>
        <source>% Words</source>
        <translation>% Mots</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="246"/>
        <source>k-Pixels</source>
        <translation>k-Pixels</translation>
    </message>
    <message>
        <location filename="../src/analysis/CodingFrequency.cpp" line="246"/>
        <source>% Image</source>
        <translation>% Image</translation>
    </message>
</context>
<context>
    <name>CodingOps</name>
    <message>
        <location filename="../src/coding/CodingOps.cpp" line="148"/>
        <source>A reader archive cannot be changed: %1
The project was opened from a reader archive; a change would be lost when it closes, so nothing was stored.</source>
        <translation>Une archive de lecture ne peut pas être modifiée : %1
Le projet a été ouvert depuis une archive de lecture ; une modification serait perdue à sa fermeture, rien n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp" line="158"/>
        <source>The variable %1 is read-only: its documents cannot be changed.</source>
        <translation>La variable %1 est en lecture seule : ses documents ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp" line="166"/>
        <source>Not a coding the current coder may see: %1</source>
        <translation>Ce codage n&apos;est pas visible pour le codeur actuel : %1</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="111"/>
        <location filename="../src/coding/CodingOps.cpp" line="208"/>
        <source>No coder name is set: a coding must name its coder.</source>
        <translation>Aucun nom de codeur n&apos;est défini : un codage doit nommer son codeur.</translation>
    </message>
    <message>
        <location filename="../src/coding/AreaCoding.cpp" line="50"/>
        <location filename="../src/coding/CodingOps.cpp" line="219"/>
        <source>The code &quot;%1&quot; is not in the codebook.</source>
        <translation>Le code « %1 » n&apos;est pas dans le livre de codes.</translation>
    </message>
</context>
<context>
    <name>CodingWalk</name>
    <message>
        <location filename="../src/coding/CodingWalk.cpp" line="37"/>
        <source>Unknown document variable: %1</source>
        <translation>Variable de document inconnue : %1</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingWalk.cpp" line="127"/>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingWalk.cpp" line="171"/>
        <source>Reading the codings...</source>
        <translation>Lecture des codages...</translation>
    </message>
</context>
<context>
    <name>CommentList</name>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="45"/>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Coder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="93"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="94"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="94"/>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="123"/>
        <source>Comment list (%1 comment)</source>
        <translation>Liste des commentaires (%1 commentaire)</translation>
    </message>
    <message>
        <location filename="../src/analysis/CommentList.cpp" line="123"/>
        <source>Comment list (%1 comments)</source>
        <translation>Liste des commentaires (%1 commentaires)</translation>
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
        <translation>Surligner</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="59"/>
        <source>Dim text</source>
        <translation>Texte estompé</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="60"/>
        <source>Hide text</source>
        <translation>Masquer le texte</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="61"/>
        <source>Mask text</source>
        <translation>Texte en noir</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="62"/>
        <source>Code colors</source>
        <translation>Couleurs des codes</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="204"/>
        <source>Coded text</source>
        <translation>Texte codé</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="217"/>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="225"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="226"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="228"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="314"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="229"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="315"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="230"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="316"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="231"/>
        <source>Save Quote</source>
        <translation>Enregistrer la citation</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="317"/>
        <source>Save quote</source>
        <translation>Enregistrer la citation</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="232"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="235"/>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="236"/>
        <source>Replace...</source>
        <translation>Remplacer...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="239"/>
        <source>Document File</source>
        <translation>Fichier du document</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="241"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="328"/>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="242"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="329"/>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="243"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="330"/>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="246"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="249"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="321"/>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="250"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="326"/>
        <source>Page...</source>
        <translation>Page...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="251"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="322"/>
        <source>Paragraph...</source>
        <translation>Paragraphe...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="252"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="323"/>
        <source>Border...</source>
        <translation>Bordure...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="253"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="325"/>
        <source>Bullets...</source>
        <translation>Puces...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="254"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="324"/>
        <source>Tab stops...</source>
        <translation>Tabulations...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="256"/>
        <source>Spell Check Document...</source>
        <translation>Vérifier l&apos;orthographe du document...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="257"/>
        <source>Spell Check Setting...</source>
        <translation>Paramètres d&apos;orthographe...</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="265"/>
        <source>Text View</source>
        <translation>Affichage du texte</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="269"/>
        <source>Draft mode</source>
        <translation>Mode brouillon</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="271"/>
        <source>Page mode</source>
        <translation>Mode page</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="280"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="343"/>
        <source>View Tool Bar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="282"/>
        <source>View Coding Bar</source>
        <translation>Afficher la barre de codage</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="344"/>
        <source>View Code Bar</source>
        <translation>Afficher la barre de codage</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="284"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="347"/>
        <source>View Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="286"/>
        <source>View Code Panel</source>
        <translation>Afficher le panneau des codes</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="287"/>
        <source>View Line Numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="290"/>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="312"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="760"/>
        <source>Code as</source>
        <translation>Coder comme</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="319"/>
        <source>Find similar</source>
        <translation>Rechercher des passages semblables</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="637"/>
        <location filename="../src/ui/DocumentCommands.cpp" line="656"/>
        <source>Search string not found!</source>
        <translation>Chaîne de recherche introuvable !</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="787"/>
        <source>Are you sure you want to remove all graphics from all documents?</source>
        <translation>Voulez-vous vraiment supprimer toutes les images de tous les documents ?</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="794"/>
        <source>Removing pictures</source>
        <translation>Suppression des images</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="645"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="491"/>
        <source>Tab stops</source>
        <translation>Tabulations</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="491"/>
        <source>Distance between tab stops (cm):</source>
        <translation>Distance entre les tabulations (cm) :</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="503"/>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Texte enrichi (*.rtf)</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="504"/>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="505"/>
        <source>HTML (*.htm *.html)</source>
        <translation>HTML (*.htm *.html)</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="510"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="524"/>
        <source>The document could not be saved as %1: %2</source>
        <translation>Le document n&apos;a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="814"/>
        <source>The variable %1 is read-only: its documents were left as they are.</source>
        <translation>La variable %1 est en lecture seule : ses documents n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="816"/>
        <source>Left as they were:</source>
        <translation>Laissés tels quels :</translation>
    </message>
    <message>
        <location filename="../src/ui/DocumentCommands.cpp" line="750"/>
        <source>Query by Example...</source>
        <translation>Requête par l&apos;exemple...</translation>
    </message>
</context>
<context>
    <name>DocumentFind</name>
    <message>
        <location filename="../src/coding/DocumentFind.cpp" line="88"/>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
</context>
<context>
    <name>GridPrint</name>
    <message>
        <location filename="../src/widgets/GridPrint.cpp" line="109"/>
        <source>Print title</source>
        <translation>Titre de l&apos;impression</translation>
    </message>
    <message>
        <location filename="../src/widgets/GridPrint.cpp" line="109"/>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
</context>
<context>
    <name>ImageDocument</name>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="101"/>
        <source>the data is not a picture</source>
        <translation>les données ne sont pas une image</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="140"/>
        <source>The picture declares no size.</source>
        <translation>L&apos;image n&apos;indique aucune taille.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="143"/>
        <source>The picture is too large to show: %1 x %2 pixels (the limit is %3 megapixels).</source>
        <translation>L&apos;image est trop grande pour être affichée : %1 x %2 pixels (la limite est de %3 mégapixels).</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="153"/>
        <source>The picture is empty.</source>
        <translation>L&apos;image est vide.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="162"/>
        <source>The picture cannot be read: its header declares no size.</source>
        <translation>L&apos;image ne peut pas être lue : son en-tête n&apos;indique aucune taille.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="178"/>
        <location filename="../src/coding/ImageDocument.cpp" line="188"/>
        <location filename="../src/coding/ImageDocument.cpp" line="374"/>
        <location filename="../src/coding/ImageDocument.cpp" line="389"/>
        <source>The picture cannot be read: %1.</source>
        <translation>L&apos;image ne peut pas être lue : %1.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="182"/>
        <source>The picture cannot be read: the file ends early.</source>
        <translation>L&apos;image ne peut pas être lue : le fichier s&apos;arrête trop tôt.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="196"/>
        <location filename="../src/coding/ImageDocument.cpp" line="365"/>
        <location filename="../src/coding/ImageDocument.cpp" line="384"/>
        <source>The picture cannot be read: not enough memory.</source>
        <translation>L&apos;image ne peut pas être lue : mémoire insuffisante.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="254"/>
        <source>The picture of image %1 cannot be shown. %2</source>
        <translation>L&apos;image %1 ne peut pas être affichée. %2</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="359"/>
        <source>The picture cannot be read: it is not a PNG file.</source>
        <translation>L&apos;image ne peut pas être lue : ce n&apos;est pas un fichier PNG.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="380"/>
        <source>The picture cannot be read: unsupported colour layout.</source>
        <translation>L&apos;image ne peut pas être lue : format de couleurs non pris en charge.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="432"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="435"/>
        <source>%1 is too large to import.</source>
        <translation>%1 est trop grand pour être importé.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="446"/>
        <source>%1: not an image variable.</source>
        <translation>%1 : ce n&apos;est pas une variable image.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="448"/>
        <location filename="../src/coding/ImageDocument.cpp" line="640"/>
        <source>The project has no supplementary store for pictures.</source>
        <translation>Le projet n&apos;a pas de base complémentaire pour les images.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="647"/>
        <source>Looking for the pictures in use</source>
        <translation>Recherche des images utilisées</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="651"/>
        <source>Stopped: no picture was removed.</source>
        <translation>Arrêté : aucune image n&apos;a été supprimée.</translation>
    </message>
    <message>
        <location filename="../src/coding/ImageDocument.cpp" line="660"/>
        <source>Case %1 cannot be read, so no picture was removed: %2</source>
        <translation>Le cas %1 ne peut pas être lu, aucune image n&apos;a donc été supprimée : %2</translation>
    </message>
</context>
<context>
    <name>PictureRemoval</name>
    <message>
        <location filename="../src/coding/PictureRemoval.cpp" line="60"/>
        <source>the document is empty or not RTF</source>
        <translation>le document est vide ou n&apos;est pas au format RTF</translation>
    </message>
    <message>
        <location filename="../src/coding/PictureRemoval.cpp" line="78"/>
        <source>its pictures cannot be removed without changing its text or codings</source>
        <translation>ses images ne peuvent pas être supprimées sans modifier son texte ou ses codages</translation>
    </message>
    <message>
        <location filename="../src/coding/PictureRemoval.cpp" line="95"/>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <location filename="../src/coding/PictureRemoval.cpp" line="116"/>
        <source>Removing pictures</source>
        <translation>Suppression des images</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/coding/PictureRemoval.cpp" line="86"/>
        <source>%n picture(s) removed from</source>
        <translation>
            <numerusform>%n image supprimée de</numerusform>
            <numerusform>%n images supprimées de</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/coding/PictureRemoval.cpp" line="88"/>
        <source>%n document(s).</source>
        <translation>
            <numerusform>%n document.</numerusform>
            <numerusform>%n documents.</numerusform>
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
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="350"/>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="385"/>
        <location filename="../src/analysis/GridExport.cpp" line="487"/>
        <location filename="../src/analysis/GridExport.cpp" line="728"/>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="391"/>
        <location filename="../src/analysis/GridExport.cpp" line="493"/>
        <source>Saving was cancelled.</source>
        <translation>L&apos;enregistrement a été annulé.</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="435"/>
        <source>The table has no columns to save.</source>
        <translation>Le tableau n&apos;a aucune colonne à enregistrer.</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="714"/>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été donné.</translation>
    </message>
    <message>
        <location filename="../src/analysis/GridExport.cpp" line="718"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="68"/>
        <source>Tallyweave chart (*.krt)</source>
        <translation>Graphique Tallyweave (*.krt)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="68"/>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Bitmap Windows (*.bmp)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="69"/>
        <source>Windows metafile (*.wmf)</source>
        <translation>Métafichier Windows (*.wmf)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="69"/>
        <source>Enhanced metafile (*.emf)</source>
        <translation>Métafichier amélioré (*.emf)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="70"/>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="70"/>
        <source>JPEG picture (*.jpg)</source>
        <translation>Image JPEG (*.jpg)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="70"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="71"/>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="96"/>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
</context>
<context>
    <name>TAgreementDlg</name>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="78"/>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="238"/>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="282"/>
        <source>Coding Agreement</source>
        <translation>Accord inter-codeurs</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="87"/>
        <source>First coder:</source>
        <translation>Premier codeur :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="88"/>
        <source>Second coder:</source>
        <translation>Second codeur :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="91"/>
        <source>Search in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="98"/>
        <source>A segment agrees when the other coder&apos;s segment of the same code overlaps it by at least this share of the longer of the two</source>
        <translation>Un segment concorde lorsque le segment de l&apos;autre codeur pour le même code le chevauche d&apos;au moins cette part du plus long des deux</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="100"/>
        <source>Segment overlap:</source>
        <translation>Chevauchement des segments :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="104"/>
        <source>Codes to compare; none checked: every code either coder used</source>
        <translation>Codes à comparer ; si aucun n&apos;est coché : tous les codes utilisés par l&apos;un ou l&apos;autre codeur</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="108"/>
        <source>Codes:</source>
        <translation>Codes :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="112"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="114"/>
        <source>Perform search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="115"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="117"/>
        <source>Save to disk</source>
        <translation>Enregistrer sur disque</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="119"/>
        <source>Save the table to disk</source>
        <translation>Enregistrer le tableau sur disque</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="120"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="122"/>
        <source>Print the table</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="123"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="164"/>
        <source>Coder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="164"/>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="164"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="170"/>
        <source>Segments without a partner of the other coder; click one to show it</source>
        <translation>Segments sans correspondant chez l&apos;autre codeur ; cliquez sur l&apos;un d&apos;eux pour l&apos;afficher</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="242"/>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="288"/>
        <source>Another job is running; try again when it has ended.</source>
        <translation>Une autre tâche est en cours ; réessayez lorsqu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="273"/>
        <source>Check at least one document variable.</source>
        <translation>Cochez au moins une variable de document.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="298"/>
        <source>%1 and %2: %n documents compared</source>
        <translation>
            <numerusform>%1 et %2 : %n document comparé</numerusform>
            <numerusform>%1 et %2 : %n documents comparés</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="301"/>
        <source> (cancelled: the figures are partial)</source>
        <translation> (annulé : les chiffres sont partiels)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="351"/>
        <source>Kappa by code</source>
        <translation>Kappa par code</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="353"/>
        <source>Kappa</source>
        <translation>Kappa</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="398"/>
        <source>Case #%1</source>
        <translation>Cas n° %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="423"/>
        <location filename="../src/analysis/windows/TAgreementDlg.cpp" line="432"/>
        <source>Coding agreement</source>
        <translation>Accord inter-codeurs</translation>
    </message>
</context>
<context>
    <name>TBarChartDlg</name>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="122"/>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="135"/>
        <source>Vertical barchart</source>
        <translation>Barres verticales</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="136"/>
        <source>Horizontal barchart</source>
        <translation>Barres horizontales</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="137"/>
        <source>Pie Chart</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="143"/>
        <source>Plot:</source>
        <translation>Tracer :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="152"/>
        <source>View Others</source>
        <translation>Afficher les autres</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="155"/>
        <source>Vertical labels</source>
        <translation>Étiquettes verticales</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="156"/>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="157"/>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="343"/>
        <source>Open chart</source>
        <translation>Ouvrir un graphique</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="158"/>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="159"/>
        <source>Print chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="160"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="162"/>
        <source>Copy as bitmap</source>
        <translation>Copier en image bitmap</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="163"/>
        <source>Copy as Metafile</source>
        <translation>Copier en métafichier</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="167"/>
        <source>Edit chart</source>
        <translation>Modifier le graphique</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="169"/>
        <source>Append chart to report</source>
        <translation>Ajouter le graphique au rapport</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="172"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="343"/>
        <source>Tallyweave chart (*.krt)</source>
        <translation>Graphique Tallyweave (*.krt)</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="349"/>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="434"/>
        <source>Retrieve </source>
        <translation>Extraire les segments </translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="434"/>
        <source> segments...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="435"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>TCategoryEditorDlg</name>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="22"/>
        <source>Category Editor</source>
        <translation>Éditeur de catégorie</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="24"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="28"/>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
</context>
<context>
    <name>TChartOptions3</name>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="472"/>
        <source>Chart options</source>
        <translation>Options du graphique</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="490"/>
        <source>&amp;Show grid</source>
        <translation>&amp;Afficher la grille</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Solid line</source>
        <translation>Trait plein</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Dashed line</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Dotted line </source>
        <translation>Pointillés </translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Dash dot</source>
        <translation>Tiret point</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="493"/>
        <source>Dash dash dot</source>
        <translation>Tiret tiret point</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="495"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="496"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="497"/>
        <source>Increment</source>
        <translation>Pas</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="500"/>
        <source>Bottom axis</source>
        <translation>Axe du bas</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="500"/>
        <source>Left Axis</source>
        <translation>Axe de gauche</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="525"/>
        <source>&amp;Top</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="525"/>
        <source>&amp;Bottom</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="525"/>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="525"/>
        <source>&amp;Right</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="540"/>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="567"/>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="578"/>
        <source>Orthogonal</source>
        <translation>Orthogonale</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="583"/>
        <source>Bar shadow</source>
        <translation>Ombre des barres</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="588"/>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="589"/>
        <source>3D Percent:</source>
        <translation>Pourcentage 3D :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="590"/>
        <source>Perspective:</source>
        <translation>Perspective :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="592"/>
        <source>Bar width:</source>
        <translation>Largeur des barres :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="593"/>
        <source>Pie depth</source>
        <translation>Épaisseur des secteurs</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="593"/>
        <source>Bar depth:</source>
        <translation>Profondeur des barres :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="599"/>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="621"/>
        <source>Advanced chart editing</source>
        <translation>Édition avancée du graphique</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TBarChartDlg.cpp" line="622"/>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>TCheckListEdit</name>
    <message>
        <location filename="../src/widgets/TCheckListEdit.cpp" line="36"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../src/widgets/TCheckListEdit.cpp" line="37"/>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>TCodeListDlg</name>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="84"/>
        <source>Coding Frequency</source>
        <translation>Fréquence des codes</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="89"/>
        <source>Search in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="103"/>
        <source>Perform search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="104"/>
        <source>Chart selected rows</source>
        <translation>Graphique des lignes sélectionnées</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="105"/>
        <source>Save segments to disk</source>
        <translation>Enregistrer sur disque</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="106"/>
        <source>Print segment list</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="107"/>
        <source>Append to report</source>
        <translation>Ajouter au rapport</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="120"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="121"/>
        <source>Retrieve Segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="122"/>
        <source>Multiple lines</source>
        <translation>Plusieurs lignes</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="214"/>
        <source>Another task is still running. Please try again when it has finished.</source>
        <translation>Une autre tâche est encore en cours. Veuillez réessayer lorsqu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="294"/>
        <source>Please select rows to chart</source>
        <translation>Veuillez sélectionner les lignes à représenter</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="308"/>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="316"/>
        <source>List of codes</source>
        <translation>Liste des codes</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCodeListDlg.cpp" line="200"/>
        <source>Coding frequency</source>
        <translation>Fréquence des codes</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="16"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="20"/>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="22"/>
        <source>Match &amp;whole word only</source>
        <translation>&amp;Mot entier uniquement</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="23"/>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="24"/>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="25"/>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="26"/>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="31"/>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location filename="../src/ui/TFindDialog.cpp" line="34"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="72"/>
        <source>Qualitative analysis reader</source>
        <translation>Lecteur d&apos;analyse qualitative</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="73"/>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="75"/>
        <source>Visit our web site</source>
        <translation>Visitez notre site web</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="76"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="77"/>
        <source>Program path...</source>
        <translation>Dossier du programme...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="78"/>
        <source>Global configuration path...</source>
        <translation>Dossier de configuration commun...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="79"/>
        <source>User configuration path...</source>
        <translation>Dossier de configuration de l&apos;utilisateur...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="96"/>
        <source>About Tallyweave Reader</source>
        <translation>À propos de Tallyweave Reader</translation>
    </message>
</context>
<context>
    <name>TIntroScreen</name>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="55"/>
        <source>Open an existing project</source>
        <translation>Ouvrir un projet existant</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="56"/>
        <source>Create a new project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="57"/>
        <source>Re-open a recently opened project</source>
        <translation>Rouvrir un projet récent</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="58"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntroScreen.cpp" line="59"/>
        <source>Don&apos;t show this dialog in the future</source>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../src/ui/TMain.cpp" line="391"/>
        <location filename="../src/ui/TMainStartup.cpp" line="84"/>
        <location filename="../src/ui/TMainStartup.cpp" line="185"/>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="112"/>
        <source> VARIABLES</source>
        <translation> VARIABLES</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="119"/>
        <source> CODES</source>
        <translation> CODES</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="121"/>
        <source>Open/close window</source>
        <translation>Ouvrir/fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="148"/>
        <source>  DOCUMENTS:</source>
        <translation>  DOCUMENTS :</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="168"/>
        <source>CODE:</source>
        <translation>CODE :</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="174"/>
        <source>Apply code</source>
        <translation>Appliquer le code</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="178"/>
        <source>Remove code</source>
        <translation>Retirer le code</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="182"/>
        <source>Move to first case</source>
        <translation>Aller au premier cas</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="184"/>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Aller au cas précédent - Ctrl-PgUp</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="186"/>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Aller au cas suivant - Ctrl-PgDn</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="187"/>
        <source>Move to last case</source>
        <translation>Aller au dernier cas</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="382"/>
        <source>No case meets the filter.</source>
        <translation>Aucun cas ne satisfait le filtre.</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="510"/>
        <source>This document cannot be read (case %1, %2): %3</source>
        <translation>Ce document ne peut pas être lu (cas %1, %2) : %3</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="402"/>
        <source>Tallyweave Reader (*.wpz *.WPZ)</source>
        <translation>Tallyweave Reader (*.wpz *.WPZ)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="402"/>
        <source>Tallyweave project file (*.wpj *.ppj *.WPJ *.PPJ)</source>
        <translation>Fichier de projet Tallyweave (*.wpj *.ppj *.WPJ *.PPJ)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="403"/>
        <source>Statloom data file (*.dbf *.DBF)</source>
        <translation>Fichier de données Statloom (*.dbf *.DBF)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="401"/>
        <source>All projects (*.wpj *.ppj *.dbf *.wpz *.qdpx *.WPJ *.PPJ *.DBF *.WPZ *.QDPX)</source>
        <translation>Tous les projets (*.wpj *.ppj *.dbf *.wpz *.qdpx *.WPJ *.PPJ *.DBF *.WPZ *.QDPX)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="403"/>
        <source>REFI-QDA project (*.qdpx *.QDPX)</source>
        <translation>Projet REFI-QDA (*.qdpx *.QDPX)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="437"/>
        <source>Folder of the new project</source>
        <translation>Dossier du nouveau projet</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="449"/>
        <location filename="../src/ui/TMain.cpp" line="465"/>
        <source>Export project (REFI-QDA)</source>
        <translation>Exporter le projet (REFI-QDA)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="449"/>
        <source>REFI-QDA project (*.qdpx)</source>
        <translation>Projet REFI-QDA (*.qdpx)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="473"/>
        <source>The project was exported to %1:
%2</source>
        <translation>Le projet a été exporté vers %1 :
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="476"/>
        <source>Not fully read:</source>
        <translation>Lu en partie seulement :</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="498"/>
        <source>These parts of the file have no place in a project and were skipped:</source>
        <translation>Ces parties du fichier n’ont pas de place dans un projet et ont été ignorées :</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="815"/>
        <source>The user manual was not found.</source>
        <translation>Le manuel d&apos;utilisation est introuvable.</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="825"/>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="422"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="576"/>
        <source>Delete case %1?</source>
        <translation>Supprimer le cas %1 ?</translation>
    </message>
    <message>
        <location filename="../src/ui/TMainStartup.cpp" line="190"/>
        <source>The sample project was put in %1.

Open it now?</source>
        <translation>Le projet d&apos;exemple a été placé dans %1.

L&apos;ouvrir maintenant ?</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="46"/>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="47"/>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="48"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="49"/>
        <source>&amp;Reopen</source>
        <translation>&amp;Rouvrir</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="50"/>
        <source>Export project (REFI-QDA)...</source>
        <translation>Exporter le projet (REFI-QDA)...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="52"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="53"/>
        <source>Project File...</source>
        <translation>Fichier de projet...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="54"/>
        <source>Code Statistics...</source>
        <translation>Statistiques des codes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="55"/>
        <source>Coded Segments...</source>
        <translation>Segments codés...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="56"/>
        <source>Documents...</source>
        <translation>Documents...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="57"/>
        <source>Teamwork</source>
        <translation>Travail d&apos;équipe</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="58"/>
        <source>Duplicate Project...</source>
        <translation>Dupliquer le projet...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="59"/>
        <source>Send by Email...</source>
        <translation>Envoyer par courriel...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="60"/>
        <source>Merge...</source>
        <translation>Fusionner...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="61"/>
        <source>Users Settings...</source>
        <translation>Paramètres des utilisateurs...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="63"/>
        <source>Revert Changes...</source>
        <translation>Annuler les modifications...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="64"/>
        <source>Keep Changes</source>
        <translation>Conserver les modifications</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="66"/>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="67"/>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="68"/>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="69"/>
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="70"/>
        <source>Pack datafile</source>
        <translation>Compacter le fichier de données</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="71"/>
        <source>Clear all Codings...</source>
        <translation>Effacer tous les codages...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="72"/>
        <source>Retrieve Misplaced Codes...</source>
        <translation>Récupérer les codes égarés...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="73"/>
        <location filename="../src/ui/MainMenus.cpp" line="121"/>
        <location filename="../src/ui/MainMenus.cpp" line="213"/>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="75"/>
        <source>Notes...</source>
        <translation>Notes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="76"/>
        <source>Report Manager...</source>
        <translation>Gestionnaire de rapports...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="77"/>
        <source>Command Log...</source>
        <translation>Journal des commandes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="79"/>
        <source>Printer Setup...</source>
        <translation>Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="80"/>
        <source>Program Setup...</source>
        <translation>Configuration du programme...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="81"/>
        <source>Menu Level</source>
        <translation>Niveau de menu</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="82"/>
        <source>Full mode</source>
        <translation>Mode complet</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="83"/>
        <source>Simple mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="84"/>
        <source>Custom mode</source>
        <translation>Mode personnalisé</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="85"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="86"/>
        <source>User Logoff...</source>
        <translation>Déconnexion de l&apos;utilisateur...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="88"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="90"/>
        <source>&amp;Cases</source>
        <translation>&amp;Cas</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="91"/>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="92"/>
        <source>Append Documents/Images...</source>
        <translation>Ajouter des documents/images...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="93"/>
        <source>Append from a Datafile...</source>
        <translation>Ajouter depuis un fichier de données...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="94"/>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="95"/>
        <source>Delete Cases...</source>
        <translation>Supprimer des cas...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="97"/>
        <source>&amp;Filter...</source>
        <translation>&amp;Filtrer...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="98"/>
        <source>&amp;Grouping/Descriptor...</source>
        <translation>&amp;Regroupement/descripteur...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="100"/>
        <source>&amp;Expand All</source>
        <translation>&amp;Tout développer</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="101"/>
        <source>&amp;Collapse All</source>
        <translation>Tout &amp;réduire</translation>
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
        <translation>Ajouter...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="105"/>
        <location filename="../src/ui/MainMenus.cpp" line="127"/>
        <location filename="../src/ui/MainMenus.cpp" line="209"/>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="106"/>
        <location filename="../src/ui/MainMenus.cpp" line="210"/>
        <source>Compute...</source>
        <translation>Calculer...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="107"/>
        <location filename="../src/ui/MainMenus.cpp" line="211"/>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="108"/>
        <source>String -&gt; Document</source>
        <translation>Chaîne -&gt; Document</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="109"/>
        <source>String -&gt; Nominal</source>
        <translation>Chaîne -&gt; Nominale</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="110"/>
        <source>Nominal -&gt; String</source>
        <translation>Nominale -&gt; Chaîne</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="111"/>
        <source>Integer -&gt; Real</source>
        <translation>Entier -&gt; Réel</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="112"/>
        <source>Integer -&gt; String</source>
        <translation>Entier -&gt; Chaîne</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="113"/>
        <source>Integer -&gt; Nominal</source>
        <translation>Entier -&gt; Nominale</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="114"/>
        <source>Real -&gt; Integer</source>
        <translation>Réel -&gt; Entier</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="115"/>
        <source>Real -&gt; String</source>
        <translation>Réel -&gt; Chaîne</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="116"/>
        <source>Real -&gt; Nominal</source>
        <translation>Réel -&gt; Nominale</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="118"/>
        <source>Recode</source>
        <translation>Recoder</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="119"/>
        <location filename="../src/ui/MainMenus.cpp" line="212"/>
        <source>Reorder...</source>
        <translation>Réordonner...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="120"/>
        <source>Append from a file...</source>
        <translation>Ajouter depuis un fichier...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="122"/>
        <location filename="../src/ui/MainMenus.cpp" line="214"/>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="124"/>
        <source>&amp;Codes</source>
        <translation>C&amp;odes</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="126"/>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="128"/>
        <source>Merge into...</source>
        <translation>Fusionner dans...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="129"/>
        <source>Split Code...</source>
        <translation>Scinder le code...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="130"/>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Rechercher &amp;&amp; remplacer...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="131"/>
        <source>Sort Codebook</source>
        <translation>Trier le livre de codes</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="132"/>
        <location filename="../src/ui/MainMenus.cpp" line="154"/>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="133"/>
        <source>Consolidate</source>
        <translation>Consolider</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="134"/>
        <source>Manual...</source>
        <translation>Manuelle...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="135"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="137"/>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="138"/>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="140"/>
        <source>Hide Code Marks</source>
        <translation>Masquer les marques de code</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="141"/>
        <source>Virtual Grouping</source>
        <translation>Regroupement virtuel</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="142"/>
        <source>Retrieve segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="143"/>
        <source>List Comments...</source>
        <translation>Liste des commentaires...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="145"/>
        <source>Coder Name...</source>
        <translation>Nom du codeur...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="146"/>
        <source>Code Marks Color</source>
        <translation>Couleur des marques de code</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="147"/>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="148"/>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="150"/>
        <source>Print Codebook...</source>
        <translation>Imprimer le livre de codes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="152"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="153"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="155"/>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="156"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="157"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="158"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="167"/>
        <source>Fit window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="169"/>
        <source>View toolbar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="170"/>
        <source>View coding bar</source>
        <translation>Afficher la barre de codage</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="171"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="173"/>
        <source>&amp;Document</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="175"/>
        <source>&amp;Analyze</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="176"/>
        <source>Text Retrieval...</source>
        <translation>Extraction de texte...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="177"/>
        <source>Query by Example...</source>
        <translation>Requête par l&apos;exemple...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="178"/>
        <source>Section Retrieval...</source>
        <translation>Extraction de sections...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="179"/>
        <source>Keyword Retrieval...</source>
        <translation>Extraction par mots-clés...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="181"/>
        <source>Coding Frequency...</source>
        <translation>Fréquence des codes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="182"/>
        <source>Coding Retrieval...</source>
        <translation>Extraction des codages...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="183"/>
        <source>Coding Co-occurrences...</source>
        <translation>Cooccurrences des codes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="184"/>
        <source>Coding Sequences...</source>
        <translation>Séquences de codes...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="185"/>
        <source>Coding by Variables...</source>
        <translation>Codage par variables...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="186"/>
        <source>Coding Agreement...</source>
        <translation>Accord inter-codeurs...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="188"/>
        <source>&amp;Content Analysis...</source>
        <translation>Analyse de &amp;contenu...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="189"/>
        <source>&amp;Statistical Analysis...</source>
        <translation>Analyse &amp;statistique...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="191"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="192"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="194"/>
        <source>Tallyweave Home Page</source>
        <translation>Page d&apos;accueil de Tallyweave</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="195"/>
        <source>Northfold Labs Home Page</source>
        <translation>Page d&apos;accueil de Northfold Labs</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="196"/>
        <source>Northfold Labs forum</source>
        <translation>Forum de Northfold Labs</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="197"/>
        <source>Email Northfold Labs</source>
        <translation>Écrire à Northfold Labs</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="198"/>
        <source>Web Update...</source>
        <translation>Mise à jour par Internet...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="200"/>
        <source>List Shortcuts...</source>
        <translation>Liste des raccourcis...</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="201"/>
        <source>What&apos;s new in v3.2</source>
        <translation>Nouveautés de la v3.2</translation>
    </message>
    <message>
        <location filename="../src/ui/MainMenus.cpp" line="203"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>TPane</name>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="72"/>
        <source>Open/close section</source>
        <translation>Ouvrir/fermer la section</translation>
    </message>
    <message>
        <location filename="../src/ui/ProjectView.cpp" line="73"/>
        <source>Maximize/restore window</source>
        <translation>Agrandir/restaurer la fenêtre</translation>
    </message>
</context>
<context>
    <name>TQueryDlg</name>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="95"/>
        <source>Coding Retrieval #</source>
        <translation>Extraction des codages n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="97"/>
        <source>Filtering #</source>
        <translation>Filtrage n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="99"/>
        <source>Coding agreement #</source>
        <translation>Accord inter-codeurs n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="101"/>
        <source>Keyword Retrieval #</source>
        <translation>Extraction par mots-clés n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="103"/>
        <source>Co-occurrence #</source>
        <translation>Cooccurrence n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="105"/>
        <source>Sequence Retrieval #</source>
        <translation>Extraction de séquences n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="107"/>
        <source>Text Retrieval #</source>
        <translation>Extraction de texte n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="109"/>
        <source>Coding comparison #</source>
        <translation>Comparaison des codages n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="111"/>
        <source>Section Retrieval #</source>
        <translation>Extraction de sections n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="188"/>
        <source>A saved query could not be read and was skipped: %1</source>
        <translation>Une requête enregistrée n&apos;a pas pu être lue et a été ignorée : %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="307"/>
        <source>The saved-query file is not a regular file: %1</source>
        <translation>Le fichier des requêtes enregistrées n&apos;est pas un fichier ordinaire : %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="80"/>
        <location filename="../src/analysis/SavedQueries.cpp" line="310"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="63"/>
        <source>Line %1 of %2 is longer than %3 MB: that query was not read.</source>
        <translation>La ligne %1 de %2 dépasse %3 Mo : cette requête n&apos;a pas été lue.</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="68"/>
        <source>%1 holds more than %2 MB of queries: the queries from line %3 on were not read.</source>
        <translation>%1 contient plus de %2 Mo de requêtes : les requêtes à partir de la ligne %3 n&apos;ont pas été lues.</translation>
    </message>
    <message>
        <location filename="../src/analysis/SavedQueries.cpp" line="326"/>
        <source>The saved queries cannot be stored: the project has no supplementary store.</source>
        <translation>Les requêtes ne peuvent pas être enregistrées : le projet n&apos;a pas de base complémentaire.</translation>
    </message>
</context>
<context>
    <name>TSearchDlg</name>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="374"/>
        <location filename="../src/retrieval/TextQuery.cpp" line="379"/>
        <location filename="../src/retrieval/Thesaurus.cpp" line="183"/>
        <source>Thesaurus entry </source>
        <translation>L&apos;entrée du thésaurus </translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="374"/>
        <location filename="../src/retrieval/Thesaurus.cpp" line="184"/>
        <source> not found!</source>
        <translation> est introuvable !</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="379"/>
        <source> refers to itself!</source>
        <translation> renvoie à elle-même !</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="383"/>
        <source>The search expression with thesaurus entry %1 is longer than %2 characters: use a smaller category.</source>
        <translation>L&apos;expression de recherche avec l&apos;entrée du thésaurus %1 dépasse %2 caractères : utilisez une catégorie plus petite.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="420"/>
        <source>Missing open parenthesis at </source>
        <translation>Parenthèse ouvrante manquante à la position </translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextQuery.cpp" line="427"/>
        <source>Missing closing parenthesis</source>
        <translation>Parenthèse fermante manquante</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="130"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="163"/>
        <source>Case %1, %2: %3</source>
        <translation>Cas %1, %2 : %3</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="392"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="394"/>
        <source>Paragraphs</source>
        <translation>Paragraphes</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="396"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="414"/>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="398"/>
        <source>Coded Segments</source>
        <translation>Segments codés</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="405"/>
        <source>Case #</source>
        <translation>N° cas</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="405"/>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="408"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="411"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="414"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="417"/>
        <source>Nb hits</source>
        <translation>Nb occurrences</translation>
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
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="411"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="414"/>
        <location filename="../src/retrieval/TextSearch.cpp" line="417"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="554"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="670"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="848"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="417"/>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="425"/>
        <source>Text Retrieval - </source>
        <translation>Extraction de texte - </translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="426"/>
        <source> Hit</source>
        <translation> résultat</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="426"/>
        <source> Hits</source>
        <translation> résultats</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="431"/>
        <source> (search cancelled)</source>
        <translation> (recherche annulée)</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="498"/>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="508"/>
        <source>Unknown document variable: </source>
        <translation>Variable de document inconnue : </translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="516"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="167"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="612"/>
        <source>Text Retrieval</source>
        <translation>Extraction de texte</translation>
    </message>
    <message>
        <location filename="../src/retrieval/TextSearch.cpp" line="693"/>
        <source> containing </source>
        <translation> contenant </translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="180"/>
        <source>Search in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="184"/>
        <source>Search unit:</source>
        <translation>Unité de recherche :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="190"/>
        <source>Retrieve all units</source>
        <translation>Extraire toutes les unités</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="192"/>
        <source>Search for text:</source>
        <translation>Texte à rechercher :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="208"/>
        <source>Thesaurus Search</source>
        <translation>Recherche par thésaurus</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="212"/>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="214"/>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="217"/>
        <source>Uncoded text segments only</source>
        <translation>Segments de texte non codés seulement</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="227"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="230"/>
        <source>Selected:</source>
        <translation>Sélectionnés :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="242"/>
        <source>Variables in report</source>
        <translation>Variables dans le rapport</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="244"/>
        <source>Add variables:</source>
        <translation>Ajouter des variables :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="253"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="286"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="254"/>
        <source>Save query</source>
        <translation>Enregistrer la requête</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="256"/>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="257"/>
        <source>Load a previously saved query</source>
        <translation>Charger une requête enregistrée</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="258"/>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="261"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="292"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="262"/>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="293"/>
        <source>Close dialog</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="269"/>
        <source>Search Expression</source>
        <translation>Expression de recherche</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="287"/>
        <source>Save retrieved text to disk</source>
        <translation>Enregistrer le texte extrait sur disque</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="289"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="290"/>
        <source>Print retrieved text</source>
        <translation>Imprimer le texte extrait</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="291"/>
        <source>Multilines grid</source>
        <translation>Grille multiligne</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="300"/>
        <source> Search Hits</source>
        <translation> Résultats de la recherche</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="304"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="312"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="466"/>
        <source>Error in SearchDlg.FormActivate</source>
        <translation>Erreur dans SearchDlg.FormActivate</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="620"/>
        <source>Another task is running; try again when it has finished.</source>
        <translation>Une autre tâche est en cours ; réessayez lorsqu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="858"/>
        <source>Text retrieval listing</source>
        <translation>Liste de l&apos;extraction de texte</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TSearchDlg.cpp" line="868"/>
        <source>List of retrieved text segments</source>
        <translation>Liste des segments de texte extraits</translation>
    </message>
</context>
<context>
    <name>TSettingDlg</name>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="120"/>
        <source>Program settings</source>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="121"/>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="122"/>
        <source>Add current date to suggested backup name</source>
        <translation>Ajouter la date du jour au nom de sauvegarde proposé</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="123"/>
        <source>Create a session backup</source>
        <translation>Créer une sauvegarde de session</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="124"/>
        <source>With compression (slow on very large projects)</source>
        <translation>Avec compression (lent sur les très gros projets)</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="125"/>
        <source>Without compression (requires more disk space)</source>
        <translation>Sans compression (demande plus d&apos;espace disque)</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="126"/>
        <source>Automatic backup every:</source>
        <translation>Sauvegarde automatique tous les :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="127"/>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="128"/>
        <source>Default folders</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="129"/>
        <source>Project:</source>
        <translation>Projet :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="130"/>
        <source>Output:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="131"/>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="132"/>
        <source>Percentage decimal places:</source>
        <translation>Décimales des pourcentages :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="133"/>
        <source>Import as document text longer than:</source>
        <translation>Importer comme document un texte de plus de :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="134"/>
        <source>Assign next color to new code</source>
        <translation>Attribuer la couleur suivante au nouveau code</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="135"/>
        <source>Display startup dialog</source>
        <translation>Afficher la fenêtre de démarrage</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="136"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="137"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="204"/>
        <source>Project Folder</source>
        <translation>Dossier des projets</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TSettingDlg.cpp" line="211"/>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
</context>
<context>
    <name>TSimpleQuery</name>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="32"/>
        <source>contains</source>
        <translation>contient</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="33"/>
        <source>does not contain</source>
        <translation>ne contient pas</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="34"/>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="35"/>
        <source>is not empty</source>
        <translation>n&apos;est pas vide</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="36"/>
        <source>is true</source>
        <translation>est vrai</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="37"/>
        <source>is false</source>
        <translation>est faux</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="38"/>
        <source>equals</source>
        <translation>est égal à</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="39"/>
        <source>does not equal</source>
        <translation>est différent de</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="40"/>
        <source>is greater than</source>
        <translation>est supérieur à</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="41"/>
        <source>is lower than</source>
        <translation>est inférieur à</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="42"/>
        <source>is greater or equal to</source>
        <translation>est supérieur ou égal à</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="43"/>
        <source>is lower or equal to</source>
        <translation>est inférieur ou égal à</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="44"/>
        <source>is coded</source>
        <translation>est codé</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="45"/>
        <source>is uncoded</source>
        <translation>n&apos;est pas codé</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="51"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="135"/>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="281"/>
        <source>Operator #</source>
        <translation>Opérateur n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="291"/>
        <source>Filter #</source>
        <translation>Filtre n° </translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="342"/>
        <source>The filter is not a logical expression.</source>
        <translation>Le filtre n&apos;est pas une expression logique.</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="362"/>
        <source>Unknown variable in the filter: %1</source>
        <translation>Variable inconnue dans le filtre : %1</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="367"/>
        <source>Filtering cases</source>
        <translation>Filtrage des cas</translation>
    </message>
    <message>
        <location filename="../src/analysis/CaseFilter.cpp" line="396"/>
        <source>Filtering was cancelled.</source>
        <translation>Le filtrage a été annulé.</translation>
    </message>
</context>
<context>
    <name>TThesaurusDlg</name>
    <message>
        <location filename="../src/retrieval/Thesaurus.cpp" line="27"/>
        <source>The thesaurus file %1 cannot be read: %2. It is left unchanged unless you edit the thesaurus.</source>
        <translation>Le fichier du thésaurus %1 ne peut pas être lu : %2. Il reste inchangé tant que vous ne modifiez pas le thésaurus.</translation>
    </message>
    <message>
        <location filename="../src/retrieval/Thesaurus.cpp" line="67"/>
        <source>the file is too large</source>
        <translation>le fichier est trop grand</translation>
    </message>
    <message>
        <location filename="../src/retrieval/Thesaurus.cpp" line="76"/>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <location filename="../src/retrieval/Thesaurus.cpp" line="90"/>
        <source>line %1 is not a category (no tab after the name)</source>
        <translation>la ligne %1 n&apos;est pas une catégorie (pas de tabulation après le nom)</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="88"/>
        <source>Thesaurus Editor</source>
        <translation>Éditeur du thésaurus</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="90"/>
        <source>Categories:</source>
        <translation>Catégories :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="91"/>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="99"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="100"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="101"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="102"/>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="103"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="151"/>
        <source>A category with this name already exists!</source>
        <translation>Une catégorie de ce nom existe déjà !</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TThesaurusDlg.cpp" line="176"/>
        <source>A category with this name already exists</source>
        <translation>Une catégorie de ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>TableSaveDialog</name>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="40"/>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="40"/>
        <source>Tab-delimited text (*.tab)</source>
        <translation>Texte délimité par des tabulations (*.tab)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="41"/>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="41"/>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="42"/>
        <source>XML file (*.xml)</source>
        <translation>Fichier XML (*.xml)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="42"/>
        <source>Word document (*.doc)</source>
        <translation>Document Word (*.doc)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="42"/>
        <source>HTML file (*.htm)</source>
        <translation>Fichier HTML (*.htm)</translation>
    </message>
    <message>
        <location filename="../src/widgets/TableSaveDialog.cpp" line="43"/>
        <source>SPSS data file (*.sav)</source>
        <translation>Fichier de données SPSS (*.sav)</translation>
    </message>
</context>
<context>
    <name>tw::analysis::TCommentListDlg</name>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="32"/>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="108"/>
        <source>Comment list</source>
        <translation>Liste des commentaires</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="48"/>
        <source>Multiple lines</source>
        <translation>Plusieurs lignes</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="49"/>
        <source>Print list</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="50"/>
        <source>Save to disk</source>
        <translation>Enregistrer sur disque</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="51"/>
        <source>Append table to report</source>
        <translation>Ajouter le tableau au rapport</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="52"/>
        <source>Close dialog</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="60"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="196"/>
        <location filename="../src/analysis/windows/TCommentListDlg.cpp" line="201"/>
        <source>List of comments</source>
        <translation>Liste des commentaires</translation>
    </message>
</context>
<context>
    <name>tw::analysis::TQueryDlg</name>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="28"/>
        <source>Save Query</source>
        <translation>Enregistrer la requête</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="28"/>
        <source>Load Query</source>
        <translation>Charger une requête</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="35"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="35"/>
        <source>Creation Date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="35"/>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="35"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="41"/>
        <source>Query name:</source>
        <translation>Nom de la requête :</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="52"/>
        <location filename="../src/widgets/TQueryDlg.cpp" line="102"/>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="64"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="66"/>
        <source> Open </source>
        <translation> Ouvrir </translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="68"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="82"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="83"/>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="84"/>
        <source>Edit description...</source>
        <translation>Modifier la description...</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="92"/>
        <source>Rename Query</source>
        <translation>Renommer la requête</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="92"/>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="102"/>
        <source>Edit description</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <location filename="../src/widgets/TQueryDlg.cpp" line="213"/>
        <source>Name already exists! Do you want to overwrite it?</source>
        <translation>Ce nom existe déjà ! Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>tw::analysis::TSimpleQuery</name>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="43"/>
        <source>Filtering cases</source>
        <translation>Filtrage des cas</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="54"/>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="146"/>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="54"/>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="147"/>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="106"/>
        <source>Load...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="108"/>
        <source>Load a previously saved filter</source>
        <translation>Charger un filtre enregistré</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="109"/>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="111"/>
        <source>Save filter</source>
        <translation>Enregistrer le filtre</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="112"/>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="115"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="117"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/analysis/windows/TSimpleQuery.cpp" line="293"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>tw::coding::CodingMargin</name>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="22"/>
        <source>Remove coding</source>
        <translation>Retirer le codage</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="23"/>
        <source>Comment...</source>
        <translation>Commentaire...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="24"/>
        <source>Resize...</source>
        <translation>Redimensionner...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="25"/>
        <source>Recode to...</source>
        <translation>Recoder en...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="26"/>
        <source>Save quote</source>
        <translation>Enregistrer la citation</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="27"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="28"/>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="29"/>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="34"/>
        <source>Leave menu</source>
        <translation>Quitter le menu</translation>
    </message>
</context>
<context>
    <name>tw::coding::TColorPicker</name>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="55"/>
        <source>Custom ...</source>
        <translation>Personnalisée ...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="32"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="33"/>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="34"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="35"/>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="36"/>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="37"/>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="38"/>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="39"/>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="40"/>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="41"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="42"/>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="43"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="44"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="45"/>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="46"/>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="47"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>tw::coding::THighlightSettingsDlg</name>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="106"/>
        <source>Hilghlight Settings</source>
        <translation>Paramètres de surlignage</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="107"/>
        <source>Font color:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="110"/>
        <source>Background color:</source>
        <translation>Couleur du fond :</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="113"/>
        <source>Apply to hidden codes</source>
        <translation>Appliquer aux codes masqués</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="115"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/THighlightSettingsDlg.cpp" line="117"/>
        <source> Cancel</source>
        <translation> Annuler</translation>
    </message>
</context>
<context>
    <name>tw::coding::TMMEditDlg</name>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="247"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="253"/>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="449"/>
        <source>[image]</source>
        <translation>[image]</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="269"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="270"/>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="879"/>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="272"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="275"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="277"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="279"/>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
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
        <translation>Afficher les zones codées</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="295"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="308"/>
        <source>Code</source>
        <translation>Coder</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="310"/>
        <source>Remove code</source>
        <translation>Retirer le code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="312"/>
        <source>Append selected text as a quote to the Report Manager</source>
        <translation>Ajouter le texte sélectionné au rapport comme citation</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="361"/>
        <source>Code selection as ...</source>
        <translation>Coder la sélection comme ...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="362"/>
        <source>Remove coding</source>
        <translation>Retirer le codage</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="363"/>
        <source>Recode to...</source>
        <translation>Recoder en...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="365"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="366"/>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="367"/>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="378"/>
        <source>Code selection as</source>
        <translation>Coder la sélection comme</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="453"/>
        <source>[IMAGE]</source>
        <translation>[IMAGE]</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="612"/>
        <source>%n unused picture(s) removed</source>
        <translation>
            <numerusform>%n image inutilisée supprimée</numerusform>
            <numerusform>%n images inutilisées supprimées</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="616"/>
        <source>Removing unused pictures</source>
        <translation>Suppression des images inutilisées</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="873"/>
        <source>All (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.emf;*.wmf)</source>
        <translation>Toutes (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.emf;*.wmf)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="874"/>
        <source>GIF picture (*.gif)</source>
        <translation>Image GIF (*.gif)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="874"/>
        <source>JPEG picture (*.jpg;*.jpeg)</source>
        <translation>Image JPEG (*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="875"/>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="875"/>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="876"/>
        <source>Enhanced metafile (*.emf)</source>
        <translation>Métafichier amélioré (*.emf)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="876"/>
        <source>Metafile (*.wmf)</source>
        <translation>Métafichier (*.wmf)</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TMMEditDlg.cpp" line="887"/>
        <source>The project has no supplementary store for pictures.</source>
        <translation>Le projet n&apos;a pas de base complémentaire pour les images.</translation>
    </message>
</context>
<context>
    <name>tw::coding::TSelectTreeForm</name>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="30"/>
        <source>Code selection</source>
        <translation>Sélection des codes</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="38"/>
        <source>Define new code</source>
        <translation>Définir un nouveau code</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="39"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="40"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="110"/>
        <source>Merge %1 into...</source>
        <translation>Fusionner %1 dans...</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="110"/>
        <source>Change from %1 to...</source>
        <translation>Changer %1 en...</translation>
    </message>
    <message>
        <location filename="../src/widgets/TSelectTreeForm.cpp" line="146"/>
        <source>Are you sure you want to merge %1 into %2</source>
        <translation>Voulez-vous vraiment fusionner %1 dans %2</translation>
    </message>
</context>
<context>
    <name>tw::retrieval::TCodeRetrieveDlg</name>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="102"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="538"/>
        <source>Code retrieval</source>
        <translation>Extraction des codes</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="111"/>
        <source>Search Expression</source>
        <translation>Expression de recherche</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="112"/>
        <source> Search Hits</source>
        <translation> Résultats de la recherche</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="140"/>
        <source>Codes:</source>
        <translation>Codes :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="146"/>
        <source>Search in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="149"/>
        <source>Add variables:</source>
        <translation>Ajouter des variables :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="155"/>
        <source>If:</source>
        <translation>Si :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="196"/>
        <source>Parameter:</source>
        <translation>Paramètre :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="198"/>
        <source>Separated by less than:</source>
        <translation>Séparés par moins de :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="210"/>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="211"/>
        <source>Save query</source>
        <translation>Enregistrer la requête</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="212"/>
        <source>Load a previously saved query</source>
        <translation>Charger une requête enregistrée</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="213"/>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="280"/>
        <source>Close dialog</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="239"/>
        <source>Group by:</source>
        <translation>Regrouper par :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="244"/>
        <source>Multilines grid</source>
        <translation>Grille multiligne</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="253"/>
        <source>Code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="256"/>
        <source>Code</source>
        <translation>Coder</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="257"/>
        <source>Code all</source>
        <translation>Tout coder</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="276"/>
        <source>Delete hit from the list</source>
        <translation>Retirer le résultat de la liste</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="277"/>
        <source>Create coded segments report</source>
        <translation>Créer un rapport des segments codés</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="278"/>
        <source>Save retrieved segments to disk</source>
        <translation>Enregistrer les segments extraits sur disque</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="279"/>
        <source>Print retrieved segments</source>
        <translation>Imprimer les segments extraits</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="288"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="290"/>
        <source>Save quote</source>
        <translation>Enregistrer la citation</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="292"/>
        <source>Remove coding</source>
        <translation>Retirer le codage</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="746"/>
        <source>Code listing</source>
        <translation>Liste des codes</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="756"/>
        <source>List of retrieved segments</source>
        <translation>Liste des segments extraits</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="828"/>
        <source>Case: </source>
        <translation>Cas : </translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TCodeRetrieveDlg.cpp" line="895"/>
        <source>Are you sure you want to code all %1 segments?</source>
        <translation>Voulez-vous vraiment coder les %1 segments ?</translation>
    </message>
</context>
<context>
    <name>tw::retrieval::TReportDlg</name>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="67"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="90"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="98"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="99"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="100"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="101"/>
        <source>&amp;Save as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="102"/>
        <source>Append to report</source>
        <translation>Ajouter au rapport</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="104"/>
        <source>Page setup...</source>
        <translation>Mise en page...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="105"/>
        <source>Printer setup...</source>
        <translation>Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="107"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="108"/>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="110"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="114"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="115"/>
        <source>&amp;Cut</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="118"/>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="121"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="124"/>
        <source>&amp;Erase</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="127"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="133"/>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="134"/>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="135"/>
        <source>&amp;Replace...</source>
        <translation>R&amp;emplacer...</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="140"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="150"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="153"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="155"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="157"/>
        <source>Strike out</source>
        <translation>Barré</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="160"/>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="171"/>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="172"/>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="173"/>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="174"/>
        <source>Justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="181"/>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="327"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="182"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="183"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="184"/>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="429"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="185"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="187"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="281"/>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="296"/>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="299"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="316"/>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="327"/>
        <source>Rich text (*.rtf);;All (*)</source>
        <translation>Texte enrichi (*.rtf);;Tous (*)</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="348"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="348"/>
        <source>Rich text (*.rtf)</source>
        <translation>Texte enrichi (*.rtf)</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="429"/>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="445"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="433"/>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="436"/>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="439"/>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="440"/>
        <source>Whole words only</source>
        <translation>Mots entiers seulement</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="444"/>
        <source>Find next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="446"/>
        <source>Replace all</source>
        <translation>Remplacer tout</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="460"/>
        <source>&quot;%1&quot; not found</source>
        <translation>« %1 » introuvable</translation>
    </message>
    <message>
        <location filename="../src/retrieval/windows/TReportDlg.cpp" line="473"/>
        <source>%1 replaced</source>
        <translation>%1 remplacé(s)</translation>
    </message>
</context>
<context>
    <name>tw::store::CaseList</name>
    <message>
        <location filename="../src/store/CaseList.cpp" line="164"/>
        <source> CASES:</source>
        <translation> CAS :</translation>
    </message>
    <message>
        <location filename="../src/store/CaseList.cpp" line="165"/>
        <source> CASES: (Filtered: %1/%2)</source>
        <translation> CAS : (filtrés : %1/%2)</translation>
    </message>
    <message>
        <location filename="../src/store/CaseList.cpp" line="442"/>
        <source>Building the case list</source>
        <translation>Construction de la liste des cas</translation>
    </message>
</context>
<context>
    <name>tw::store::CasePane</name>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="98"/>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="99"/>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="101"/>
        <source>Filter cases...</source>
        <translation>Filtrer les cas...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="102"/>
        <source>Case descriptor...</source>
        <translation>Descripteur de cas...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="104"/>
        <source>Add case...</source>
        <translation>Ajouter un cas...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="105"/>
        <source>Append documents...</source>
        <translation>Ajouter des documents...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="106"/>
        <location filename="../src/ui/TMainStartup.cpp" line="125"/>
        <source>Delete cases...</source>
        <translation>Supprimer des cas...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="223"/>
        <source>Building the case list</source>
        <translation>Construction de la liste des cas</translation>
    </message>
</context>
<context>
    <name>tw::store::Project</name>
    <message>
        <location filename="../src/store/Project.cpp" line="109"/>
        <source>Opening the project</source>
        <translation>Ouverture du projet</translation>
    </message>
</context>
<context>
    <name>tw::store::TCaseDescForm</name>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="38"/>
        <source>Case description</source>
        <translation>Description du cas</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="45"/>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="168"/>
        <source>        Sorting</source>
        <translation>        Tri</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="50"/>
        <source>Secondary:</source>
        <translation>Secondaire :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="51"/>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="53"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="59"/>
        <source>Main:</source>
        <translation>Principal :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="64"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="66"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="70"/>
        <source>Descriptor:</source>
        <translation>Descripteur :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="168"/>
        <source>        Grouping</source>
        <translation>        Regroupement</translation>
    </message>
</context>
<context>
    <name>tw::ui::JobRunner</name>
    <message>
        <location filename="../src/widgets/JobRunner.cpp" line="71"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/widgets/JobRunner.cpp" line="95"/>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <location filename="../src/widgets/JobRunner.cpp" line="254"/>
        <source>A task is still running. Cancel it?</source>
        <translation>Une tâche est encore en cours. L&apos;annuler ?</translation>
    </message>
    <message>
        <location filename="../src/widgets/JobRunner.cpp" line="164"/>
        <source>The task failed.</source>
        <translation>La tâche a échoué.</translation>
    </message>
</context>
</TS>
