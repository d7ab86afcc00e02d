<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CodeList</name>
    <message>
        <source>Codebook</source>
        <translation>Livre de codes</translation>
    </message>
    <message>
        <source>Add code...</source>
        <translation>Ajouter un code...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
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
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Hide code marks</source>
        <translation>Masquer les marques de code</translation>
    </message>
    <message>
        <source>Virtual grouping</source>
        <translation>Regroupement virtuel</translation>
    </message>
    <message>
        <source>Retrieve segments...</source>
        <translation>Extraire les segments...</translation>
    </message>
    <message>
        <source>View search bar</source>
        <translation>Afficher la barre de recherche</translation>
    </message>
    <message>
        <source>Drag &amp;&amp; drop</source>
        <translation>Glisser-déposer</translation>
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
        <source>Print codebook...</source>
        <translation>Imprimer le livre de codes...</translation>
    </message>
    <message>
        <source>No code to retrieve!</source>
        <translation>Aucun code à extraire !</translation>
    </message>
    <message>
        <source>Enter coder&apos;s name</source>
        <translation>Entrez le nom du codeur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>String not found!</source>
        <translation>Texte introuvable !</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
</context>
<context>
    <name>TCheckListEdit</name>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>TIntro</name>
    <message>
        <source>Qualitative analysis reader</source>
        <translation>Lecteur d&apos;analyse qualitative</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visitez notre site web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program path...</source>
        <translation>Dossier du programme...</translation>
    </message>
    <message>
        <source>Global configuration path...</source>
        <translation>Dossier de configuration commun...</translation>
    </message>
    <message>
        <source>User configuration path...</source>
        <translation>Dossier de configuration de l&apos;utilisateur...</translation>
    </message>
</context>
<context>
    <name>TIntroScreen</name>
    <message>
        <source>Open an existing project</source>
        <translation>Ouvrir un projet existant</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>Re-open a recently opened project</source>
        <translation>Rouvrir un projet récent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog in the future</source>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Rouvrir</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Cases</source>
        <translation>&amp;Cas</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>&amp;Variables</translation>
    </message>
    <message>
        <source>&amp;Codes</source>
        <translation>C&amp;odes</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>Open/close window</source>
        <translation>Ouvrir/fermer la fenêtre</translation>
    </message>
    <message>
        <source>CODE:</source>
        <translation>CODE :</translation>
    </message>
    <message>
        <source>Apply code</source>
        <translation>Appliquer le code</translation>
    </message>
    <message>
        <source>Remove code</source>
        <translation>Retirer le code</translation>
    </message>
    <message>
        <source>Move to first case</source>
        <translation>Aller au premier cas</translation>
    </message>
    <message>
        <source>Move to prior case - Ctrl-PgUp</source>
        <translation>Aller au cas précédent - Ctrl-PgUp</translation>
    </message>
    <message>
        <source>Move to next case - Ctrl-PgDn</source>
        <translation>Aller au cas suivant - Ctrl-PgDn</translation>
    </message>
    <message>
        <source>Move to last case</source>
        <translation>Aller au dernier cas</translation>
    </message>
    <message>
        <source>Tallyweave Reader (*.wpz *.WPZ)</source>
        <translation>Tallyweave Reader (*.wpz *.WPZ)</translation>
    </message>
    <message>
        <source>Tallyweave project file (*.wpj *.ppj *.WPJ *.PPJ)</source>
        <translation>Fichier de projet Tallyweave (*.wpj *.ppj *.WPJ *.PPJ)</translation>
    </message>
    <message>
        <source>Statloom data file (*.dbf *.DBF)</source>
        <translation>Fichier de données Statloom (*.dbf *.DBF)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>[image]</source>
        <translation>[image]</translation>
    </message>
    <message>
        <source>[IMAGE] %1</source>
        <translation>[IMAGE] %1</translation>
    </message>
    <message>
        <source>Delete case %1?</source>
        <translation>Supprimer le cas %1 ?</translation>
    </message>
    <message>
        <source>Program Setup...</source>
        <translation>Configuration du programme...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>TPane</name>
    <message>
        <source>Open/close section</source>
        <translation>Ouvrir/fermer la section</translation>
    </message>
    <message>
        <source>Maximize/restore window</source>
        <translation>Agrandir/restaurer la fenêtre</translation>
    </message>
</context>
<context>
    <name>TSettingDlg</name>
    <message>
        <source>Program settings</source>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Add current date to suggested backup name</source>
        <translation>Ajouter la date du jour au nom de sauvegarde proposé</translation>
    </message>
    <message>
        <source>Create a session backup</source>
        <translation>Créer une sauvegarde de session</translation>
    </message>
    <message>
        <source>With compression (slow on very large projects)</source>
        <translation>Avec compression (lent sur les très gros projets)</translation>
    </message>
    <message>
        <source>Without compression (requires more disk space)</source>
        <translation>Sans compression (demande plus d&apos;espace disque)</translation>
    </message>
    <message>
        <source>Automatic backup every:</source>
        <translation>Sauvegarde automatique tous les :</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Default folders</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projet :</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Percentage decimal places:</source>
        <translation>Décimales des pourcentages :</translation>
    </message>
    <message>
        <source>Import as document text longer than:</source>
        <translation>Importer comme document un texte de plus de :</translation>
    </message>
    <message>
        <source>Assign next color to new code</source>
        <translation>Attribuer la couleur suivante au nouveau code</translation>
    </message>
    <message>
        <source>Display startup dialog</source>
        <translation>Afficher la fenêtre de démarrage</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Dossier des projets</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
</context>
<context>
    <name>tw::coding::CodingMargin</name>
    <message>
        <source>Remove coding</source>
        <translation>Retirer le codage</translation>
    </message>
    <message>
        <source>Comment...</source>
        <translation>Commentaire...</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Redimensionner...</translation>
    </message>
    <message>
        <source>Recode to...</source>
        <translation>Recoder en...</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Enregistrer la citation</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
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
        <source>Leave menu</source>
        <translation>Quitter le menu</translation>
    </message>
</context>
<context>
    <name>tw::store::CasePane</name>
    <message>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Filter cases...</source>
        <translation>Filtrer les cas...</translation>
    </message>
    <message>
        <source>Case descriptor...</source>
        <translation>Descripteur de cas...</translation>
    </message>
    <message>
        <source>Add case...</source>
        <translation>Ajouter un cas...</translation>
    </message>
    <message>
        <source>Append documents...</source>
        <translation>Ajouter des documents...</translation>
    </message>
    <message>
        <source>Delete cases...</source>
        <translation>Supprimer des cas...</translation>
    </message>
</context>
<context>
    <name>tw::store::TCaseDescForm</name>
    <message>
        <source>Case description</source>
        <translation>Description du cas</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Secondaire :</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Principal :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Descriptor:</source>
        <translation>Descripteur :</translation>
    </message>
</context>
</TS>
