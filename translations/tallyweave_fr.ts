<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CodeList</name>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="100"/>
        <source>Codebook</source>
        <translation>Livre de codes</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="131"/>
        <source>Add code...</source>
        <translation>Ajouter un code...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="132"/>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="133"/>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="134"/>
        <source>Merge into...</source>
        <translation>Fusionner dans...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="135"/>
        <source>Split Code...</source>
        <translation>Scinder le code...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="136"/>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Rechercher &amp;&amp; remplacer...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="137"/>
        <source>Sort Codebook</source>
        <translation>Trier le livre de codes</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="138"/>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="139"/>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="140"/>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="142"/>
        <source>Hide code marks</source>
        <translation>Masquer les marques de code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="144"/>
        <source>Virtual grouping</source>
        <translation>Regroupement virtuel</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="147"/>
        <source>Retrieve segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="149"/>
        <source>View search bar</source>
        <translation>Afficher la barre de recherche</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="156"/>
        <source>Drag &amp;&amp; drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="161"/>
        <source>Coder Name...</source>
        <translation>Nom du codeur...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="162"/>
        <source>Code Marks Color</source>
        <translation>Couleur des marques de code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="164"/>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="165"/>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="174"/>
        <source>Print codebook...</source>
        <translation>Imprimer le livre de codes...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="338"/>
        <source>No code to retrieve!</source>
        <translation>Aucun code à extraire !</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="349"/>
        <source>Enter coder&apos;s name</source>
        <translation>Entrez le nom du codeur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="349"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="403"/>
        <source>String not found!</source>
        <translation>Texte introuvable !</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="412"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="415"/>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodeList.cpp" line="417"/>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>List comments...</source>
        <translation>Liste des commentaires...</translation>
    </message>
</context>
<context>
    <name>TCheckListEdit</name>
    <message>
        <location filename="../src/coding/windows/TCheckListEdit.cpp" line="36"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/TCheckListEdit.cpp" line="37"/>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="83"/>
        <source>Qualitative analysis reader</source>
        <translation>Lecteur d&apos;analyse qualitative</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="84"/>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="85"/>
        <source>Visit our web site</source>
        <translation>Visitez notre site web</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="86"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="87"/>
        <source>Program path...</source>
        <translation>Dossier du programme...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="88"/>
        <source>Global configuration path...</source>
        <translation>Dossier de configuration commun...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TIntro.cpp" line="89"/>
        <source>User configuration path...</source>
        <translation>Dossier de configuration de l&apos;utilisateur...</translation>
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
        <location filename="../src/ui/TMain.cpp" line="141"/>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="142"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="145"/>
        <source>&amp;Reopen</source>
        <translation>&amp;Rouvrir</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="147"/>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="151"/>
        <source>&amp;Cases</source>
        <translation>&amp;Cas</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="152"/>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="153"/>
        <source>&amp;Codes</source>
        <translation>C&amp;odes</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="154"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="155"/>
        <source>&amp;Document</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="156"/>
        <source>&amp;Analyze</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="157"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="170"/>
        <location filename="../src/ui/TMainStartup.cpp" line="90"/>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="213"/>
        <source>Open/close window</source>
        <translation>Ouvrir/fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="269"/>
        <source>CODE:</source>
        <translation>CODE :</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="275"/>
        <source>Apply code</source>
        <translation>Appliquer le code</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="279"/>
        <source>Remove code</source>
        <translation>Retirer le code</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="283"/>
        <source>Move to first case</source>
        <translation>Aller au premier cas</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="284"/>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Aller au cas précédent - Ctrl-PgUp</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="285"/>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Aller au cas suivant - Ctrl-PgDn</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="286"/>
        <source>Move to last case</source>
        <translation>Aller au dernier cas</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="380"/>
        <source>Tallyweave Reader (*.wpz *.WPZ)</source>
        <translation>Tallyweave Reader (*.wpz *.WPZ)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="381"/>
        <source>Tallyweave project file (*.wpj *.ppj *.WPJ *.PPJ)</source>
        <translation>Fichier de projet Tallyweave (*.wpj *.ppj *.WPJ *.PPJ)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="382"/>
        <source>Statloom data file (*.dbf *.DBF)</source>
        <translation>Fichier de données Statloom (*.dbf *.DBF)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="186"/>
        <source>Export project (REFI-QDA)...</source>
        <translation>Exporter le projet (REFI-QDA)...</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="431"/>
        <source>REFI-QDA project (*.qdpx *.QDPX)</source>
        <translation>Projet REFI-QDA (*.qdpx *.QDPX)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="439"/>
        <source>Folder of the new project</source>
        <translation>Dossier du nouveau projet</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="456"/>
        <source>Export project (REFI-QDA)</source>
        <translation>Exporter le projet (REFI-QDA)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="456"/>
        <source>REFI-QDA project (*.qdpx)</source>
        <translation>Projet REFI-QDA (*.qdpx)</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="480"/>
        <source>The project was exported to %1:
%2</source>
        <translation>Le projet a été exporté vers %1 :
%2</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="483"/>
        <source>Not fully read:</source>
        <translation>Lu en partie seulement :</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="505"/>
        <source>These parts of the file have no place in a project and were skipped:</source>
        <translation>Ces parties du fichier n’ont pas de place dans un projet et ont été ignorées :</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="383"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="580"/>
        <source>[image]</source>
        <translation>[image]</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="580"/>
        <source>[IMAGE] %1</source>
        <translation>[IMAGE] %1</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="623"/>
        <source>Delete case %1?</source>
        <translation>Supprimer le cas %1 ?</translation>
    </message>
    <message>
        <location filename="../src/ui/TMainStartup.cpp" line="67"/>
        <source>Program Setup...</source>
        <translation>Configuration du programme...</translation>
    </message>
    <message>
        <location filename="../src/ui/TMainStartup.cpp" line="71"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../src/ui/TMainStartup.cpp" line="74"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Coding Frequency...</source>
        <translation>Fréquence des codes...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Project File...</source>
        <translation>Fichier de projet...</translation>
    </message>
    <message>
        <source>Code Statistics...</source>
        <translation>Statistiques des codes...</translation>
    </message>
    <message>
        <source>Coded Segments...</source>
        <translation>Segments codés...</translation>
    </message>
    <message>
        <source>Documents...</source>
        <translation>Documents...</translation>
    </message>
    <message>
        <source>Teamwork</source>
        <translation>Travail d&apos;équipe</translation>
    </message>
    <message>
        <source>Duplicate Project...</source>
        <translation>Dupliquer le projet...</translation>
    </message>
    <message>
        <source>Send by Email...</source>
        <translation>Envoyer par courriel...</translation>
    </message>
    <message>
        <source>Merge...</source>
        <translation>Fusionner...</translation>
    </message>
    <message>
        <source>Users Settings...</source>
        <translation>Paramètres des utilisateurs...</translation>
    </message>
    <message>
        <source>Revert Changes...</source>
        <translation>Annuler les modifications...</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Conserver les modifications</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <source>Pack datafile</source>
        <translation>Compacter le fichier de données</translation>
    </message>
    <message>
        <source>Clear all Codings...</source>
        <translation>Effacer tous les codages...</translation>
    </message>
    <message>
        <source>Retrieve Misplaced Codes...</source>
        <translation>Récupérer les codes égarés...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notes...</translation>
    </message>
    <message>
        <source>Report Manager...</source>
        <translation>Gestionnaire de rapports...</translation>
    </message>
    <message>
        <source>Command Log...</source>
        <translation>Journal des commandes...</translation>
    </message>
    <message>
        <source>Printer Setup...</source>
        <translation>Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>Menu Level</source>
        <translation>Niveau de menu</translation>
    </message>
    <message>
        <source>Full mode</source>
        <translation>Mode complet</translation>
    </message>
    <message>
        <source>Simple mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>Custom mode</source>
        <translation>Mode personnalisé</translation>
    </message>
    <message>
        <source>User Logoff...</source>
        <translation>Déconnexion de l&apos;utilisateur...</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Append Documents/Images...</source>
        <translation>Ajouter des documents/images...</translation>
    </message>
    <message>
        <source>Append from a Datafile...</source>
        <translation>Ajouter depuis un fichier de données...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>Delete Cases...</source>
        <translation>Supprimer des cas...</translation>
    </message>
    <message>
        <source>&amp;Filter...</source>
        <translation>&amp;Filtrer...</translation>
    </message>
    <message>
        <source>&amp;Grouping/Descriptor...</source>
        <translation>&amp;Regroupement/descripteur...</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Tout développer</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>Tout &amp;réduire</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Compute...</source>
        <translation>Calculer...</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Transform </source>
        <translation>Transformer </translation>
    </message>
    <message>
        <source>String -&gt; Document</source>
        <translation>Chaîne -&gt; Document</translation>
    </message>
    <message>
        <source>String -&gt; Nominal</source>
        <translation>Chaîne -&gt; Nominale</translation>
    </message>
    <message>
        <source>Nominal -&gt; String</source>
        <translation>Nominale -&gt; Chaîne</translation>
    </message>
    <message>
        <source>Integer -&gt; Real</source>
        <translation>Entier -&gt; Réel</translation>
    </message>
    <message>
        <source>Integer -&gt; String</source>
        <translation>Entier -&gt; Chaîne</translation>
    </message>
    <message>
        <source>Integer -&gt; Nominal</source>
        <translation>Entier -&gt; Nominale</translation>
    </message>
    <message>
        <source>Real -&gt; Integer</source>
        <translation>Réel -&gt; Entier</translation>
    </message>
    <message>
        <source>Real -&gt; String</source>
        <translation>Réel -&gt; Chaîne</translation>
    </message>
    <message>
        <source>Real -&gt; Nominal</source>
        <translation>Réel -&gt; Nominale</translation>
    </message>
    <message>
        <source>Recode</source>
        <translation>Recoder</translation>
    </message>
    <message>
        <source>Reorder...</source>
        <translation>Réordonner...</translation>
    </message>
    <message>
        <source>Append from a file...</source>
        <translation>Ajouter depuis un fichier...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Merge into...</source>
        <translation>Fusionner dans...</translation>
    </message>
    <message>
        <source>Split Code...</source>
        <translation>Scinder le code...</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace...</source>
        <translation>Rechercher &amp;&amp; remplacer...</translation>
    </message>
    <message>
        <source>Sort Codebook</source>
        <translation>Trier le livre de codes</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Consolidate</source>
        <translation>Consolider</translation>
    </message>
    <message>
        <source>Manual...</source>
        <translation>Manuelle...</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Hide Code Marks</source>
        <translation>Masquer les marques de code</translation>
    </message>
    <message>
        <source>Virtual Grouping</source>
        <translation>Regroupement virtuel</translation>
    </message>
    <message>
        <source>Retrieve segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <source>List Comments...</source>
        <translation>Liste des commentaires...</translation>
    </message>
    <message>
        <source>Coder Name...</source>
        <translation>Nom du codeur...</translation>
    </message>
    <message>
        <source>Code Marks Color</source>
        <translation>Couleur des marques de code</translation>
    </message>
    <message>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <source>Print Codebook...</source>
        <translation>Imprimer le livre de codes...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>View toolbar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <source>View coding bar</source>
        <translation>Afficher la barre de codage</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Text Retrieval...</source>
        <translation>Recherche de texte...</translation>
    </message>
    <message>
        <source>Query by Example...</source>
        <translation>Requête par l&apos;exemple...</translation>
    </message>
    <message>
        <source>Section Retrieval...</source>
        <translation>Recherche de sections...</translation>
    </message>
    <message>
        <source>Keyword Retrieval...</source>
        <translation>Recherche de mots-clés...</translation>
    </message>
    <message>
        <source>Coding Retrieval...</source>
        <translation>Recherche de codages...</translation>
    </message>
    <message>
        <source>Coding Co-occurrences...</source>
        <translation>Cooccurrences des codes...</translation>
    </message>
    <message>
        <source>Coding Sequences...</source>
        <translation>Séquences de codes...</translation>
    </message>
    <message>
        <source>Coding by Variables...</source>
        <translation>Codage par variables...</translation>
    </message>
    <message>
        <source>Coding Agreement...</source>
        <translation>Accord entre codeurs...</translation>
    </message>
    <message>
        <source>&amp;Content Analysis...</source>
        <translation>Analyse de &amp;contenu...</translation>
    </message>
    <message>
        <source>&amp;Statistical Analysis...</source>
        <translation>Analyse &amp;statistique...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Tallyweave Home Page</source>
        <translation>Page d&apos;accueil de Tallyweave</translation>
    </message>
    <message>
        <source>Northfold Labs Home Page</source>
        <translation>Page d&apos;accueil de Northfold Labs</translation>
    </message>
    <message>
        <source>Northfold Labs forum</source>
        <translation>Forum de Northfold Labs</translation>
    </message>
    <message>
        <source>Email Northfold Labs</source>
        <translation>Écrire à Northfold Labs</translation>
    </message>
    <message>
        <source>Web Update...</source>
        <translation>Mise à jour par Internet...</translation>
    </message>
    <message>
        <source>List Shortcuts...</source>
        <translation>Liste des raccourcis...</translation>
    </message>
    <message>
        <source>What&apos;s new in v3.2</source>
        <translation>Nouveautés de la v3.2</translation>
    </message>
    <message>
        <source>The user manual was not found.</source>
        <translation>Le manuel d&apos;utilisation est introuvable.</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>TPane</name>
    <message>
        <location filename="../src/ui/TMain.cpp" line="81"/>
        <source>Open/close section</source>
        <translation>Ouvrir/fermer la section</translation>
    </message>
    <message>
        <location filename="../src/ui/TMain.cpp" line="82"/>
        <source>Maximize/restore window</source>
        <translation>Agrandir/restaurer la fenêtre</translation>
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
    <name>tw::coding::CodingMargin</name>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="21"/>
        <source>Remove coding</source>
        <translation>Retirer le codage</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="22"/>
        <source>Comment...</source>
        <translation>Commentaire...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="23"/>
        <source>Resize...</source>
        <translation>Redimensionner...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="24"/>
        <source>Recode to...</source>
        <translation>Recoder en...</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="25"/>
        <source>Save quote</source>
        <translation>Enregistrer la citation</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="26"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="27"/>
        <source>By code</source>
        <translation>Par code</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="28"/>
        <source>By coder</source>
        <translation>Par codeur</translation>
    </message>
    <message>
        <location filename="../src/coding/windows/CodingMargin.cpp" line="33"/>
        <source>Leave menu</source>
        <translation>Quitter le menu</translation>
    </message>
</context>
<context>
    <name>tw::store::CasePane</name>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="125"/>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="126"/>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="128"/>
        <source>Filter cases...</source>
        <translation>Filtrer les cas...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="129"/>
        <source>Case descriptor...</source>
        <translation>Descripteur de cas...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="131"/>
        <source>Add case...</source>
        <translation>Ajouter un cas...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="132"/>
        <source>Append documents...</source>
        <translation>Ajouter des documents...</translation>
    </message>
    <message>
        <location filename="../src/store/windows/CasePane.cpp" line="133"/>
        <location filename="../src/ui/TMainStartup.cpp" line="135"/>
        <source>Delete cases...</source>
        <translation>Supprimer des cas...</translation>
    </message>
    <message>
        <source>Building the case list</source>
        <translation>Construction de la liste des cas</translation>
    </message>
</context>
<context>
    <name>tw::store::TCaseDescForm</name>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="36"/>
        <source>Case description</source>
        <translation>Description du cas</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="48"/>
        <source>Secondary:</source>
        <translation>Secondaire :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="49"/>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="51"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="57"/>
        <source>Main:</source>
        <translation>Principal :</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="62"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="64"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/store/windows/TCaseDescForm.cpp" line="68"/>
        <source>Descriptor:</source>
        <translation>Descripteur :</translation>
    </message>
</context>
<context>
    <name>CodingOps</name>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>A reader archive cannot be changed: %1
The project was opened from a reader archive; a change would be lost when it closes, so nothing was stored.</source>
        <translation>Une archive de lecture ne peut pas être modifiée : %1
Le projet a été ouvert depuis une archive de lecture ; une modification serait perdue à sa fermeture, rien n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>The variable %1 is read-only: its documents cannot be changed.</source>
        <translation>La variable %1 est en lecture seule : ses documents ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>Not a coding the current coder may see: %1</source>
        <translation>Ce codage n&apos;est pas visible pour le codeur actuel : %1</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>No coder name is set: a coding must name its coder.</source>
        <translation>Aucun nom de codeur n&apos;est défini : un codage doit nommer son codeur.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingOps.cpp"/>
        <source>The code &quot;%1&quot; is not in the codebook.</source>
        <translation>Le code « %1 » n&apos;est pas dans le livre de codes.</translation>
    </message>
</context>
<context>
    <name>CodingWalk</name>
    <message>
        <location filename="../src/coding/CodingWalk.cpp"/>
        <source>Unknown document variable: %1</source>
        <translation>Variable de document inconnue : %1</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingWalk.cpp"/>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <location filename="../src/coding/CodingWalk.cpp"/>
        <source>Reading the codings...</source>
        <translation>Lecture des codages...</translation>
    </message>
</context>
<context>
    <name>TCodeListDlg</name>
    <message>
        <source>Coding Frequency</source>
        <translation>Fréquence des codes</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Rechercher dans :</translation>
    </message>
    <message>
        <source>Perform search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Chart selected rows</source>
        <translation>Graphique des lignes sélectionnées</translation>
    </message>
    <message>
        <source>Save segments to disk</source>
        <translation>Enregistrer sur disque</translation>
    </message>
    <message>
        <source>Print segment list</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Retrieve Segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <source>Multiple lines</source>
        <translation>Lignes multiples</translation>
    </message>
    <message>
        <source>Please select rows to chart</source>
        <translation>Veuillez sélectionner les lignes à représenter</translation>
    </message>
    <message>
        <source>List of codes</source>
        <translation>Liste des codes</translation>
    </message>
    <message>
        <source>Coding frequency</source>
        <translation>Fréquence des codes</translation>
    </message>
</context>
<context>
    <name>TBarChartDlg</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Vertical barchart</source>
        <translation>Barres verticales</translation>
    </message>
    <message>
        <source>Horizontal barchart</source>
        <translation>Barres horizontales</translation>
    </message>
    <message>
        <source>Pie Chart</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Plot:</source>
        <translation>Tracer :</translation>
    </message>
    <message>
        <source>View Others</source>
        <translation>Afficher les autres</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>Open chart</source>
        <translation>Ouvrir un graphique</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>Copy as bitmap</source>
        <translation>Copier en image bitmap</translation>
    </message>
    <message>
        <source>Copy as Metafile</source>
        <translation>Copier en métafichier</translation>
    </message>
    <message>
        <source>Edit chart</source>
        <translation>Modifier le graphique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>CodingFrequency</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>% Codes</source>
        <translation>% Codes</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>% Cases</source>
        <translation>% Cas</translation>
    </message>
    <message>
        <source>Nb Words</source>
        <translation>Nb mots</translation>
    </message>
    <message>
        <source>% Words</source>
        <translation>% Mots</translation>
    </message>
    <message>
        <source>k-Pixels</source>
        <translation>k-Pixels</translation>
    </message>
    <message>
        <source>% Image</source>
        <translation>% Image</translation>
    </message>
</context>
<context>
    <name>tw::store::CaseList</name>
    <message>
        <source>Building the case list</source>
        <translation>Construction de la liste des cas</translation>
    </message>
</context>
<context>
    <name>tw::store::Project</name>
    <message>
        <source>Opening the project</source>
        <translation>Ouverture du projet</translation>
    </message>
</context>
<context>
    <name>tw::ui::JobRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>A task is still running. Cancel it?</source>
        <translation>Une tâche est encore en cours. L'annuler ?</translation>
    </message>
    <message>
        <source>The task failed.</source>
        <translation>La tâche a échoué.</translation>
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
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Dim text</source>
        <translation>Texte estompé</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Masquer le texte</translation>
    </message>
    <message>
        <source>Mask text</source>
        <translation>Texte en noir</translation>
    </message>
    <message>
        <source>Code colors</source>
        <translation>Couleurs des codes</translation>
    </message>
    <message>
        <source>Coded text</source>
        <translation>Texte codé</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Enregistrer la citation</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Enregistrer la citation</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Replace...</source>
        <translation>Remplacer...</translation>
    </message>
    <message>
        <source>Document File</source>
        <translation>Fichier du document</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Page...</source>
        <translation>Page...</translation>
    </message>
    <message>
        <source>Paragraph...</source>
        <translation>Paragraphe...</translation>
    </message>
    <message>
        <source>Border...</source>
        <translation>Bordure...</translation>
    </message>
    <message>
        <source>Bullets...</source>
        <translation>Puces...</translation>
    </message>
    <message>
        <source>Tab stops...</source>
        <translation>Tabulations...</translation>
    </message>
    <message>
        <source>Spell Check Document...</source>
        <translation>Vérifier l'orthographe du document...</translation>
    </message>
    <message>
        <source>Spell Check Setting...</source>
        <translation>Paramètres d'orthographe...</translation>
    </message>
    <message>
        <source>Text View</source>
        <translation>Affichage du texte</translation>
    </message>
    <message>
        <source>Draft mode</source>
        <translation>Mode brouillon</translation>
    </message>
    <message>
        <source>Page mode</source>
        <translation>Mode page</translation>
    </message>
    <message>
        <source>View Tool Bar</source>
        <translation>Afficher la barre d'outils</translation>
    </message>
    <message>
        <source>View Coding Bar</source>
        <translation>Afficher la barre de codage</translation>
    </message>
    <message>
        <source>View Code Bar</source>
        <translation>Afficher la barre de codage</translation>
    </message>
    <message>
        <source>View Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>View Code Panel</source>
        <translation>Afficher le panneau des codes</translation>
    </message>
    <message>
        <source>View Line Numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Code as</source>
        <translation>Coder comme</translation>
    </message>
    <message>
        <source>Find similar</source>
        <translation>Rechercher des passages semblables</translation>
    </message>
    <message>
        <source>Search string not found!</source>
        <translation>Chaîne de recherche introuvable !</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all graphics from all documents?</source>
        <translation>Voulez-vous vraiment supprimer toutes les images de tous les documents ?</translation>
    </message>
    <message>
        <source>Removing pictures</source>
        <translation>Suppression des images</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Tab stops</source>
        <translation>Tabulations</translation>
    </message>
    <message>
        <source>Distance between tab stops (cm):</source>
        <translation>Distance entre les tabulations (cm) :</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Texte enrichi (*.rtf)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>HTML (*.htm *.html)</source>
        <translation>HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The document could not be saved as %1: %2</source>
        <translation>Le document n'a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>The variable %1 is read-only: its documents were left as they are.</source>
        <translation>La variable %1 est en lecture seule : ses documents n'ont pas été modifiés.</translation>
    </message>
    <message>
        <source>Left as they were:</source>
        <translation>Laissés tels quels :</translation>
    </message>
    <message>
        <source>Query by Example...</source>
        <translation>Requête par l'exemple...</translation>
    </message>
</context>
<context>
    <name>tw::coding::THighlightSettingsDlg</name>
    <message>
        <source>Hilghlight Settings</source>
        <translation>Paramètres de surlignage</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Couleur du fond :</translation>
    </message>
    <message>
        <source>Apply to hidden codes</source>
        <translation>Appliquer aux codes masqués</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Cancel</source>
        <translation> Annuler</translation>
    </message>
</context>
<context>
    <name>tw::coding::TColorPicker</name>
    <message>
        <source>Custom ...</source>
        <translation>Personnalisée ...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>TFindDialog</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>&amp;Mot entier uniquement</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PictureRemoval</name>
    <message>
        <source>the document is empty or not RTF</source>
        <translation>le document est vide ou n'est pas au format RTF</translation>
    </message>
    <message>
        <source>its pictures cannot be removed without changing its text or codings</source>
        <translation>ses images ne peuvent pas être supprimées sans modifier son texte ou ses codages</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n'est ouvert.</translation>
    </message>
    <message>
        <source>Removing pictures</source>
        <translation>Suppression des images</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) removed from</source>
        <translation>
            <numerusform>%n image supprimée de</numerusform>
            <numerusform>%n images supprimées de</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document(s).</source>
        <translation>
            <numerusform>%n document.</numerusform>
            <numerusform>%n documents.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentFind</name>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
</context>
<context>
    <name>CommentList</name>
    <message>
        <source>No project is open.</source>
        <translation>Aucun projet n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Coder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Comment list</source>
        <translation>Liste des commentaires</translation>
    </message>
    <message>
        <source> comment)</source>
        <translation> commentaire)</translation>
    </message>
    <message>
        <source> comments)</source>
        <translation> commentaires)</translation>
    </message>
</context>
<context>
    <name>tw::analysis::TCommentListDlg</name>
    <message>
        <source>Comment list</source>
        <translation>Liste des commentaires</translation>
    </message>
    <message>
        <source>Multiple lines</source>
        <translation>Lignes multiples</translation>
    </message>
    <message>
        <source>Print list</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <source>Save to disk</source>
        <translation>Enregistrer sur disque</translation>
    </message>
    <message>
        <source>Append table to report</source>
        <translation>Ajouter le tableau au rapport</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>List of comments</source>
        <translation>Liste des commentaires</translation>
    </message>
</context>
<context>
    <name>tw::coding::TSelectTreeForm</name>
    <message>
        <source>Code selection</source>
        <translation>Sélection de codes</translation>
    </message>
    <message>
        <source>Define new code</source>
        <translation>Définir un nouveau code</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Merge </source>
        <translation>Fusionner </translation>
    </message>
    <message>
        <source> into...</source>
        <translation> dans...</translation>
    </message>
    <message>
        <source>Change from </source>
        <translation>Changer </translation>
    </message>
    <message>
        <source> to...</source>
        <translation> en...</translation>
    </message>
    <message>
        <source>Are you sure you want to merge </source>
        <translation>Voulez-vous vraiment fusionner </translation>
    </message>
    <message>
        <source> into </source>
        <translation> dans </translation>
    </message>
</context>
</TS>
