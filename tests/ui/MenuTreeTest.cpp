// The menu bar walked item by item in the three languages: every caption, shortcut, visibility
// and enabled state against the table of the menus, for each menu level, without and with a
// project, and for a rights string that withholds commands.
#include "StoreFixtures.h"
#include "TestSupport.h"
#include "store/AppFolders.h"
#include "ui/MainMenus.h"
#include "ui/TMain.h"
#include "widgets/JobRunner.h"
#include "widgets/Language.h"
#include "widgets/Prompts.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row per named menu action: its object name, the caption expected in English, French and
// Spanish, and the shortcut as QKeySequence::toString writes it. An empty string means the item
// has no shortcut. Captions keep Qt's mnemonic marks, so "&Project" underlines P and "Search &&
// Replace..." shows a single ampersand.
struct MenuRow {
    const char* name;
    const char* en;
    const char* fr;
    const char* es;
    const char* keys;
};

// check() matches the live menu bar against this table in both directions. Each row must name an
// item it finds, and each named item it finds must have a row, so a new menu action needs a row
// here with all three captions. Rows are keyed by objectName, not caption, which tells apart items
// with the same text, such as Properties1 and VariableProperties1, both "Properties...".
const MenuRow kMenuRows[] = {
    { "Project1", "&Project", "&Projet", "&Proyecto", "" },
    { "New1", "&New...", "&Nouveau...", "&Nuevo...", "" },
    { "Open1", "&Open...", "&Ouvrir...", "&Abrir...", "" },
    { "Reopen1", "&Reopen", "&Rouvrir", "&Reabrir", "" },
    { "ExportQdpx1", "Export project (REFI-QDA)...", "Exporter le projet (REFI-QDA)...",
        "Exportar el proyecto (REFI-QDA)...", "" },
    { "ProjectExport1", "Export", "Exporter", "Exportar", "" },
    { "ExportProjectFile1", "Project File...", "Fichier de projet...", "Archivo de proyecto...", "" },
    { "ExportCodeStatistics1", "Code Statistics...", "Statistiques des codes...", "Estadísticas de los códigos...",
        "" },
    { "ExportCodedSegments1", "Coded Segments...", "Segments codés...", "Segmentos codificados...", "" },
    { "ExportDocuments1", "Documents...", "Documents...", "Documentos...", "" },
    { "Teamwork1", "Teamwork", "Travail d'équipe", "Trabajo en equipo", "" },
    { "DuplicateProject1", "Duplicate Project...", "Dupliquer le projet...", "Duplicar el proyecto...", "" },
    { "SendByEmail1", "Send by Email...", "Envoyer par courriel...", "Enviar por correo...", "" },
    { "Merge1", "Merge...", "Fusionner...", "Fusionar...", "" },
    { "UsersSettings1", "Users Settings...", "Paramètres des utilisateurs...", "Configuración de usuarios...", "" },
    { "RevertChanges1", "Revert Changes...", "Annuler les modifications...", "Deshacer los cambios...", "" },
    { "KeepChanges1", "Keep Changes", "Conserver les modifications", "Conservar los cambios", "Ctrl+K" },
    { "Maintenance1", "Maintenance", "Maintenance", "Mantenimiento", "" },
    { "Backup1", "Backup", "Sauvegarde", "Copia de seguridad", "" },
    { "CreateBackup1", "Create...", "Créer...", "Crear...", "" },
    { "RestoreBackup1", "Restore...", "Restaurer...", "Restaurar...", "" },
    { "PackDatafile1", "Pack datafile", "Compacter le fichier de données", "Compactar el archivo de datos", "" },
    { "ClearCodings1", "Clear all Codings...", "Effacer tous les codages...", "Borrar todas las codificaciones...",
        "" },
    { "RetrieveMisplaced1", "Retrieve Misplaced Codes...", "Récupérer les codes égarés...",
        "Recuperar códigos extraviados...", "" },
    { "Properties1", "Properties...", "Propriétés...", "Propiedades...", "" },
    { "Notes1", "Notes...", "Notes...", "Notas...", "F3" },
    { "ReportManager1", "Report Manager...", "Gestionnaire de rapports...", "Gestor de informes...", "" },
    { "CommandLog1", "Command Log...", "Journal des commandes...", "Registro de comandos...", "Ctrl+L" },
    { "PrinterSetup1", "Printer Setup...", "Configuration de l'imprimante...", "Configurar impresora...", "" },
    { "ProgramSetup1", "Program Setup...", "Configuration du programme...", "Configuración del programa...", "" },
    { "MenuLevel1", "Menu Level", "Niveau de menu", "Nivel de menú", "" },
    { "FullMode1", "Full mode", "Mode complet", "Modo completo", "" },
    { "SimpleMode1", "Simple mode", "Mode simple", "Modo simple", "" },
    { "CustomMode1", "Custom mode", "Mode personnalisé", "Modo personalizado", "" },
    { "Language1", "Language", "Langue", "Idioma", "" },
    { "UserLogoff1", "User Logoff...", "Déconnexion de l'utilisateur...", "Cerrar sesión de usuario...", "" },
    { "Exit1", "&Exit", "&Quitter", "&Salir", "" },
    { "Cases1", "&Cases", "&Cas", "&Casos", "" },
    { "AddCase1", "&Add...", "&Ajouter...", "&Añadir...", "" },
    { "AppendDocuments1", "Append Documents/Images...", "Ajouter des documents/images...",
        "Añadir documentos/imágenes...", "" },
    { "AppendDatafile1", "Append from a Datafile...", "Ajouter depuis un fichier de données...",
        "Añadir desde un archivo de datos...", "" },
    { "DeleteCase1", "&Delete...", "&Supprimer...", "&Eliminar...", "" },
    { "DeleteCases1", "Delete cases...", "Supprimer des cas...", "Eliminar casos...", "" },
    { "Filter1", "&Filter...", "&Filtrer...", "&Filtrar...", "" },
    { "CaseDescriptor1", "&Grouping/Descriptor...", "&Regroupement/descripteur...", "&Agrupación/descriptor...", "" },
    { "ExpandAll1", "&Expand All", "&Tout développer", "&Expandir todo", "" },
    { "CollapseAll1", "&Collapse All", "Tout &réduire", "&Contraer todo", "" },
    { "Variables1", "&Variables", "&Variables", "&Variables", "" },
    { "AddVariable1", "Add...", "Ajouter...", "Añadir...", "" },
    { "DeleteVariable1", "Delete...", "Supprimer...", "Eliminar...", "" },
    { "Compute1", "Compute...", "Calculer...", "Calcular...", "" },
    { "Transform1", "Transform", "Transformer", "Transformar", "" },
    { "StringToDocument1", "String -> Document", "Chaîne -> Document", "Cadena -> Documento", "" },
    { "StringToNominal1", "String -> Nominal", "Chaîne -> Nominale", "Cadena -> Nominal", "" },
    { "NominalToString1", "Nominal -> String", "Nominale -> Chaîne", "Nominal -> Cadena", "" },
    { "IntegerToReal1", "Integer -> Real", "Entier -> Réel", "Entero -> Real", "" },
    { "IntegerToString1", "Integer -> String", "Entier -> Chaîne", "Entero -> Cadena", "" },
    { "IntegerToNominal1", "Integer -> Nominal", "Entier -> Nominale", "Entero -> Nominal", "" },
    { "RealToInteger1", "Real -> Integer", "Réel -> Entier", "Real -> Entero", "" },
    { "RealToString1", "Real -> String", "Réel -> Chaîne", "Real -> Cadena", "" },
    { "RealToNominal1", "Real -> Nominal", "Réel -> Nominale", "Real -> Nominal", "" },
    { "Recode1", "Recode", "Recoder", "Recodificar", "" },
    { "Reorder1", "Reorder...", "Réordonner...", "Reordenar...", "" },
    { "AppendFile1", "Append from a file...", "Ajouter depuis un fichier...", "Añadir desde un archivo...", "" },
    { "VariableProperties1", "Properties...", "Propriétés...", "Propiedades...", "" },
    { "Statistics1", "Statistics...", "Statistiques...", "Estadísticas...", "" },
    { "Codes1", "&Codes", "C&odes", "C&ódigos", "" },
    { "AddCode1", "Add...", "Ajouter...", "Añadir...", "" },
    { "EditCode1", "Edit...", "Modifier...", "Editar...", "" },
    { "DeleteCode1", "Delete...", "Supprimer...", "Eliminar...", "" },
    { "MergeCode1", "Merge into...", "Fusionner dans...", "Fusionar en...", "" },
    { "SplitCode1", "Split Code...", "Scinder le code...", "Dividir el código...", "" },
    { "SearchReplace1", "Search && Replace...", "Rechercher && remplacer...", "Buscar && reemplazar...", "" },
    { "SortCodebook1", "Sort Codebook", "Trier le livre de codes", "Ordenar el libro de códigos", "" },
    { "ImportCodes1", "Import...", "Importer...", "Importar...", "" },
    { "Consolidate1", "Consolidate", "Consolider", "Consolidar", "" },
    { "ConsolidateManual1", "Manual...", "Manuelle...", "Manual...", "" },
    { "ConsolidateAutomatic1", "Automatic", "Automatique", "Automática", "" },
    { "CodesExpandAll1", "Expand All", "Tout développer", "Expandir todo", "" },
    { "CodesCollapseAll1", "Collapse All", "Tout réduire", "Contraer todo", "" },
    { "HideCodeMarks1", "Hide Code Marks", "Masquer les marques de code", "Ocultar las marcas de código", "" },
    { "VirtualGrouping1", "Virtual Grouping", "Regroupement virtuel", "Agrupación virtual", "" },
    { "RetrieveSegments1", "Retrieve segments...", "Extraire les segments...", "Recuperar segmentos...", "" },
    { "ListComments1", "List Comments...", "Liste des commentaires...", "Lista de comentarios...", "" },
    { "CoderName1", "Coder Name...", "Nom du codeur...", "Nombre del codificador...", "" },
    { "CodeMarksColor1", "Code Marks Color", "Couleur des marques de code", "Color de las marcas de código", "" },
    { "ColorByCode1", "By code", "Par code", "Por código", "" },
    { "ColorByCoder1", "By coder", "Par codeur", "Por codificador", "" },
    { "PrintCodebook1", "Print Codebook...", "Imprimer le livre de codes...", "Imprimir el libro de códigos...", "" },
    { "Image1", "Image", "Image", "Imagen", "" },
    { "ImageFile1", "File", "Fichier", "Archivo", "" },
    { "ImageImport1", "Import...", "Importer...", "Importar...", "" },
    { "ImageExport1", "Export...", "Exporter...", "Exportar...", "" },
    { "ZoomIn1", "Zoom in", "Zoom avant", "Acercar", "" },
    { "ZoomOut1", "Zoom out", "Zoom arrière", "Alejar", "" },
    { "Zoom1", "Zoom", "Zoom", "Zoom", "" },
    { "Zoom25", "25%", "25%", "25%", "" },
    { "Zoom50", "50%", "50%", "50%", "" },
    { "Zoom75", "75%", "75%", "75%", "" },
    { "Zoom100", "100%", "100%", "100%", "" },
    { "Zoom150", "150%", "150%", "150%", "" },
    { "Zoom200", "200%", "200%", "200%", "" },
    { "Zoom300", "300%", "300%", "300%", "" },
    { "FitWindow1", "Fit window", "Ajuster à la fenêtre", "Ajustar a la ventana", "" },
    { "ViewImageToolbar1", "View toolbar", "Afficher la barre d'outils", "Ver la barra de herramientas", "" },
    { "ViewImageCodingBar1", "View coding bar", "Afficher la barre de codage", "Ver la barra de codificación", "" },
    { "ImageEdit1", "Edit", "Modifier", "Editar", "" },
    { "Document1", "&Document", "&Document", "&Documento", "" },
    { "Analyze1", "&Analyze", "&Analyser", "&Analizar", "" },
    { "TextRetrieval1", "Text Retrieval...", "Extraction de texte...", "Recuperación de texto...", "" },
    { "QueryByExample1", "Query by Example...", "Requête par l'exemple...", "Consulta por ejemplo...", "" },
    { "SectionRetrieval1", "Section Retrieval...", "Extraction de sections...", "Recuperación de secciones...", "" },
    { "KeywordRetrieval1", "Keyword Retrieval...", "Extraction par mots-clés...", "Recuperación por palabras clave...",
        "" },
    { "CodingFrequency1", "Coding Frequency...", "Fréquence des codes...", "Frecuencia de códigos...", "" },
    { "CodingRetrieval1", "Coding Retrieval...", "Extraction des codages...", "Recuperación de codificaciones...", "" },
    { "CodingCooccurrences1", "Coding Co-occurrences...", "Cooccurrences des codes...", "Coocurrencias de códigos...",
        "" },
    { "CodingSequences1", "Coding Sequences...", "Séquences de codes...", "Secuencias de códigos...", "" },
    { "CodingByVariables1", "Coding by Variables...", "Codage par variables...", "Codificación por variables...", "" },
    { "CodingAgreement1", "Coding Agreement...", "Accord inter-codeurs...", "Acuerdo entre codificadores...", "" },
    { "ContentAnalysis1", "&Content Analysis...", "Analyse de &contenu...", "Análisis de &contenido...", "" },
    { "StatisticalAnalysis1", "&Statistical Analysis...", "Analyse &statistique...", "Análisis &estadístico...", "" },
    { "Help1", "&Help", "&Aide", "A&yuda", "" },
    { "Contents1", "Contents", "Sommaire", "Contenido", "" },
    { "HomePage1", "Tallyweave Home Page", "Page d'accueil de Tallyweave", "Página principal de Tallyweave", "" },
    { "MakerPage1", "Northfold Labs Home Page", "Page d'accueil de Northfold Labs",
        "Página principal de Northfold Labs", "" },
    { "Forum1", "Northfold Labs forum", "Forum de Northfold Labs", "Foro de Northfold Labs", "" },
    { "Email1", "Email Northfold Labs", "Écrire à Northfold Labs", "Escribir a Northfold Labs", "" },
    { "WebUpdate1", "Web Update...", "Mise à jour par Internet...", "Actualización por Internet...", "" },
    { "ListShortcuts1", "List Shortcuts...", "Liste des raccourcis...", "Lista de atajos...", "F4" },
    { "WhatsNew1", "What's new in v3.2", "Nouveautés de la v3.2", "Novedades de la v3.2", "" },
    { "About1", "&About...", "À &propos...", "&Acerca de...", "" },
    { "Undo1", "Undo", "Annuler", "Deshacer", "Ctrl+Z" },
    { "Redo1", "Redo", "Rétablir", "Rehacer", "Ctrl+Y" },
    { "Cut1", "Cut", "Couper", "Cortar", "Ctrl+X" },
    { "Copy1", "Copy", "Copier", "Copiar", "Ctrl+C" },
    { "Paste1", "Paste", "Coller", "Pegar", "Ctrl+P" },
    { "SaveQuote1", "Save Quote", "Enregistrer la citation", "Guardar cita", "" },
    { "SelectAll1", "Select All", "Tout sélectionner", "Seleccionar todo", "" },
    { "Find1", "Find...", "Rechercher...", "Buscar...", "Ctrl+F" },
    { "Replace1", "Replace...", "Remplacer...", "Reemplazar...", "" },
    { "Import1", "Import...", "Importer...", "Importar...", "" },
    { "Export1", "Export...", "Exporter...", "Exportar...", "" },
    { "Print1", "Print...", "Imprimer...", "Imprimir...", "" },
    { "Font1", "Font...", "Police...", "Fuente...", "" },
    { "Page1", "Page...", "Page...", "Página...", "" },
    { "Paragraph1", "Paragraph...", "Paragraphe...", "Párrafo...", "" },
    { "Border1", "Border...", "Bordure...", "Borde...", "" },
    { "Bullets1", "Bullets...", "Puces...", "Viñetas...", "" },
    { "TabStops1", "Tab stops...", "Tabulations...", "Tabulaciones...", "" },
    { "SpellCheck1", "Spell Check Document...", "Vérifier l'orthographe du document...",
        "Revisar la ortografía del documento...", "" },
    { "SpellSetting1", "Spell Check Setting...", "Paramètres d'orthographe...", "Configuración de ortografía...", "" },
    { "DraftMode1", "Draft mode", "Mode brouillon", "Modo borrador", "" },
    { "PageMode1", "Page mode", "Mode page", "Modo página", "" },
    { "ViewToolBar1", "View Tool Bar", "Afficher la barre d'outils", "Ver barra de herramientas", "" },
    { "ViewCodingBar1", "View Coding Bar", "Afficher la barre de codage", "Ver barra de codificación", "" },
    { "ViewRuler1", "View Ruler", "Afficher la règle", "Ver regla", "" },
    { "ViewCodePanel1", "View Code Panel", "Afficher le panneau des codes", "Ver panel de códigos", "" },
    { "ViewLineNumbers1", "View Line Numbers", "Afficher les numéros de ligne", "Ver números de línea", "" },
    { "ReadOnly1", "Read Only", "Lecture seule", "Solo lectura", "" },
    { "DocumentFile1", "Document File", "Fichier du document", "Archivo del documento", "" },
    { "Format1", "Format", "Format", "Formato", "" },
    { "TextView1", "Text View", "Affichage du texte", "Vista del texto", "" },
    { "CodedText1", "Coded text", "Texte codé", "Texto codificado", "" },
    { "CodeView0", "Normal", "Normal", "Normal", "" },
    { "CodeView1", "Highlight", "Surligner", "Resaltar", "" },
    { "CodeView2", "Dim text", "Texte estompé", "Texto atenuado", "" },
    { "CodeView3", "Hide text", "Masquer le texte", "Ocultar texto", "" },
    { "CodeView4", "Mask text", "Texte en noir", "Texto enmascarado", "" },
    { "CodeView5", "Code colors", "Couleurs des codes", "Colores de los códigos", "" },
    { "Settings2", "Settings...", "Paramètres...", "Configuración...", "" },
};

// Items shown at every level (the fixed reduced set leaves these).
const QSet<QString> kShownAlways { "Project1", "Open1", "Reopen1", "ExportQdpx1", "PrinterSetup1", "Language1", "Exit1",
    "Help1", "Contents1", "HomePage1", "MakerPage1", "About1" };
// ... and with a project open (a text document shown, the case list as a list).
const QSet<QString> kShownWithProject { "Cases1", "Filter1", "Analyze1", "TextRetrieval1", "CodingFrequency1",
    "CodingRetrieval1", "CodingAgreement1" };

// What walk() records for one action. check() compares caption, keys and shown but not enabled.
// The enabled tests read the actions directly instead.
struct Walked {
    QString caption;
    QString keys;
    bool shown = false; // the item and every menu above it visible
    bool enabled = false;
};

// Walks one menu level depth-first. Each named action is recorded under its objectName, then its
// submenu, if any, is walked with that item's shown flag as the parent flag. So one hidden menu
// makes everything beneath it count as not shown, even where those actions report themselves
// visible. The top call passes the menu bar's actions with parentShown true.
void walk(const QList<QAction*>& actions, bool parentShown, QHash<QString, Walked>& out)
{
    for (QAction* a : actions) {
        // Separators and actions without an object name never reach out, so check() neither
        // requires nor rejects them.
        if (a->isSeparator() || a->objectName().isEmpty())
            continue;
        const bool shown = parentShown && a->isVisible();
        // QHash::insert replaces an existing key. If two actions shared an object name, the one
        // walked later would be recorded and the earlier one would go unchecked.
        out.insert(a->objectName(), { a->text(), a->shortcut().toString(), shown, a->isEnabled() });
        if (a->menu())
            walk(a->menu()->actions(), shown, out);
    }
}

// Each test gets its own temporary root holding every settings and data folder the window uses.
class MenuTreeTest : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    // Both XDG variables point at root before any TMain is built in a test body. The five folders
    // exist up front because the sibling-analysis test writes files straight into folders.program
    // and first expects neither program there.
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", root.path().toUtf8());
        qputenv("XDG_DATA_HOME", root.path().toUtf8());
        folders.program = root.path() + "/program";
        folders.user = root.path() + "/user";
        folders.common = root.path() + "/common";
        folders.projects = root.path() + "/projects";
        folders.temporary = root.path() + "/tmp";
        for (const QString& d : { folders.program, folders.user, folders.common, folders.projects, folders.temporary })
            QDir().mkpath(d);
    }
    // Language::instance() is shared by every test in the process, and a test may leave it on
    // 3082. Switching back to 9 lets the next test start on the language that check() reads as the
    // English column.
    void TearDown() override { tw::ui::Language::instance()->switchTo(9); }

    // Checks every item of the menu bar against the table.
    void check(TMain& w, int language, const QSet<QString>& shown, const std::string& where)
    {
        // items is filled from the live menu bar, keyed by object name. tabled collects the row
        // names so the final loop can report any walked item that has no row.
        QHash<QString, Walked> items;
        walk(w.menuBar()->actions(), true, items);
        QSet<QString> tabled;
        for (const MenuRow& row : kMenuRows) {
            tabled.insert(row.name);
            // Adds language, level, project state and row name to every failure below, since the
            // same row is checked eighteen times in the first test.
            SCOPED_TRACE(where + " " + row.name);
            // An ASSERT inside a void helper returns from check() only. A missing row ends this
            // call, skipping the remaining rows and the reverse loop, while the test goes on to
            // its next combination.
            ASSERT_TRUE(items.contains(row.name));
            const Walked& item = items.value(row.name);
            // 12 picks the French column and 3082 the Spanish one. Any other code, 9 included,
            // falls back to English; for example check(w, 12, ...) expects "&Projet" for Project1.
            const char* caption = language == 12 ? row.fr : language == 3082 ? row.es : row.en;
            EXPECT_EQ(item.caption, QString::fromUtf8(caption));
            // Shortcut text must match exactly, so "Ctrl+K" passes only for that sequence, and an
            // empty row fails if the action has any shortcut.
            EXPECT_EQ(item.keys, QString::fromLatin1(row.keys));
            // An item must be visible exactly when its name is in the passed set, so an extra
            // visible item fails as surely as a missing one.
            EXPECT_EQ(item.shown, shown.contains(row.name));
        }
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            EXPECT_TRUE(tabled.contains(it.key())) << where << " item not in the table: " << it.key().toStdString();
    }

    // Looks the action up by object name through menus() and returns its own enabled flag,
    // whatever the visibility of the menus above it.
    static bool enabled(TMain& w, const char* name) { return w.menus()->action(name)->isEnabled(); }

    QTemporaryDir root;
    // Passed to TMain with setFolders in two tests. The enabled-state test builds its window
    // without it.
    tw::store::AppFolders folders;
};

// Minimal project for the menu tests. It has two rows: Ann with a one-paragraph RTF document in
// TEXT1, and Bob with a null TEXT1. Its settings have a Description of {NAME} and name TEXT1 as
// the last document. Its codebook is one group, Feelings, holding one code, Anger.
twtest::ProjectSpec codedProject()
{
    twtest::ProjectSpec s;
    s.fields = "NAME,C,20,0;AGE,I,4,0;TEXT1,BINARY,4,0;";
    s.rows = { { "Ann", 34, QByteArray("{\\rtf1\\ansi Hello world\\par}") }, { "Bob", 51, QVariant() } };
    s.wpj
        = "[OPTIONS]\r\nDescription={NAME}\r\nLast doc=TEXT1\r\n[CODES]\r\nFeelings\t0\r\n\\Anger\t\t\t\t255\tF\t\r\n";
    return s;
}

} // namespace

// Checks the full table in nine language-and-level combinations with no project, then nine more
// after opening one. Only kShownAlways may be visible while closed, and kShownAlways plus
// kShownWithProject while open. The set passed does not depend on the level, so visibility must
// come out the same in Full, Simple and Custom mode.
TEST_F(MenuTreeTest, EveryItemHasItsCaptionShortcutAndVisibilityInEachLanguageAndLevel)
{
    auto fx = twtest::makeProject(codedProject());
    ASSERT_TRUE(fx);
    TMain w;
    // Of the fixture's tests only this one calls FormCreate; the others build TMain and go
    // straight to opening a file.
    w.setFolders(folders);
    w.FormCreate({ "prog" }, false);
    const QSet<QString> open = kShownAlways + kShownWithProject;
    for (int language : { 9, 12, 3082 }) {
        tw::ui::Language::instance()->switchTo(language);
        for (const char* level : { "FullMode1", "SimpleMode1", "CustomMode1" }) {
            // The level is chosen by triggering its own action, as a user would. ResetView follows
            // before each walk, so the check reads the menus after the switch.
            w.menus()->action(level)->trigger();
            w.ResetView();
            const std::string where = std::to_string(language) + " " + level;
            check(w, language, kShownAlways, where + " closed");
            EXPECT_TRUE(w.menus()->action(level)->isChecked());
            // simpleMode() must be true for SimpleMode1 only; Full and Custom both report false.
            EXPECT_EQ(w.menus()->simpleMode(), std::string(level) == "SimpleMode1");
        }
    }
    // The project opens only after all nine closed checks. jobs().wait() holds the test until the
    // job runner is done, so isOpen() and the menus reflect the open project.
    w.OpenTheFile(fx->wpj);
    w.jobs().wait();
    ASSERT_TRUE(w.project().isOpen());
    // This pass starts by switching from the 3082 left by the first pass back to 9.
    for (int language : { 9, 12, 3082 }) {
        tw::ui::Language::instance()->switchTo(language);
        for (const char* level : { "FullMode1", "SimpleMode1", "CustomMode1" }) {
            w.menus()->action(level)->trigger();
            w.ResetView();
            check(w, language, open, std::to_string(language) + " " + level + " open");
        }
    }
    // Opening a project leaves documents read-only.
    EXPECT_EQ(w.project().rights().at(3), u'0');
}

// Enabled states are checked before a project, after one opens, and under restricted rights
// strings. aboutToShow is emitted by hand because no menu is ever popped up, and each expectation
// is read after those signals.
TEST_F(MenuTreeTest, ItemsAreEnabledByTheProjectTheRightsAndTheMenuThatOpens)
{
    auto fx = twtest::makeProject(codedProject());
    ASSERT_TRUE(fx);
    TMain w;
    emit w.projectMenu()->aboutToShow();
    EXPECT_FALSE(enabled(w, "ExportQdpx1"));
    EXPECT_FALSE(enabled(w, "Filter1"));
    // (A hidden item reports itself disabled; the items of hidden submenus keep their state.)
    EXPECT_FALSE(enabled(w, "DuplicateProject1"));
    EXPECT_FALSE(enabled(w, "UsersSettings1"));
    EXPECT_FALSE(enabled(w, "CreateBackup1"));
    // Open1 is the one item checked here that stays enabled with nothing open.
    EXPECT_TRUE(enabled(w, "Open1"));

    w.OpenTheFile(fx->wpj);
    w.jobs().wait();
    ASSERT_TRUE(w.project().isOpen());
    emit w.projectMenu()->aboutToShow();
    // The Analyze menu's signal is emitted too, so its retrieval items have their state before the
    // loop below reads them.
    emit w.analyzeMenu()->aboutToShow();
    EXPECT_TRUE(enabled(w, "ExportQdpx1"));
    EXPECT_TRUE(enabled(w, "Filter1"));
    EXPECT_TRUE(enabled(w, "DuplicateProject1"));
    EXPECT_TRUE(enabled(w, "UsersSettings1"));
    for (const char* name : { "TextRetrieval1", "CodingFrequency1", "CodingRetrieval1" })
        EXPECT_TRUE(enabled(w, name)) << name;

    // Without positions 5, 9 and 14 the coding analyses and the filter are withheld; the text
    // retrieval stays. What is shown does not change: the fixed set already hides the rest.
    w.project().setRights("01110111011110111111");
    // Filter1 and UsersSettings1 are expected off after ResetView without the Project menu's
    // signal being emitted again; only the Analyze menu is reopened. Positions count from one, so
    // "01110111011110111111" has its zeros at positions 1, 5, 9 and 14.
    w.ResetView();
    emit w.analyzeMenu()->aboutToShow();
    EXPECT_FALSE(enabled(w, "Filter1"));
    EXPECT_FALSE(enabled(w, "UsersSettings1"));
    for (const char* name : { "CodingFrequency1", "CodingRetrieval1", "CodingAgreement1" })
        EXPECT_FALSE(enabled(w, name)) << name;
    EXPECT_TRUE(enabled(w, "TextRetrieval1"));
    // A fresh walk shows the rights change touched only enabled states: the shown set is still
    // kShownAlways plus kShownWithProject.
    QHash<QString, Walked> items;
    walk(w.menuBar()->actions(), true, items);
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        EXPECT_EQ(it->shown, kShownAlways.contains(it.key()) || kShownWithProject.contains(it.key()))
            << it.key().toStdString();

    // The maintenance items follow their rights positions when the menu opens.
    w.project().setRights("11111111111111111111");
    // The Maintenance1 menu is looked up by name and its opening signal re-emitted after each
    // rights change. With all twenty positions set, both Merge1 and ClearCodings1 come out
    // enabled.
    emit w.menus()->menu("Maintenance1")->aboutToShow();
    EXPECT_TRUE(enabled(w, "Merge1"));
    EXPECT_TRUE(enabled(w, "ClearCodings1"));
    // A single zero at position 9 turns Merge1 off and leaves the two codings items on.
    w.project().setRights("11111111011111111111");
    emit w.menus()->menu("Maintenance1")->aboutToShow();
    EXPECT_FALSE(enabled(w, "Merge1"));
    EXPECT_TRUE(enabled(w, "ClearCodings1"));
    EXPECT_TRUE(enabled(w, "RetrieveMisplaced1"));
    // A single zero at position 6 turns ClearCodings1 and RetrieveMisplaced1 off.
    w.project().setRights("11111011111111111111");
    emit w.menus()->menu("Maintenance1")->aboutToShow();
    EXPECT_FALSE(enabled(w, "ClearCodings1"));
    EXPECT_FALSE(enabled(w, "RetrieveMisplaced1"));
}

// Table-driven check of transformOffer: for each kind and labels flag, the ordered list of
// Transform items and whether the submenu is enabled. Recode must follow enabled in every row, so
// Other, with no conversions, leaves both off.
TEST(MenuRules, TheTransformSubmenuOffersTheConversionsOfTheVariablesType)
{
    // labels is transformOffer's second argument. For Integer it switches the offer from the three
    // Integer conversions to NominalToString1 alone.
    struct Case {
        TransformKind kind;
        bool labels;
        QStringList items;
        bool enabled;
    };
    const Case cases[] = {
        { TransformKind::Character, false, { "StringToDocument1", "StringToNominal1" }, true },
        { TransformKind::Integer, true, { "NominalToString1" }, true },
        { TransformKind::Integer, false, { "IntegerToReal1", "IntegerToString1", "IntegerToNominal1" }, true },
        { TransformKind::Real, false, { "RealToInteger1", "RealToString1", "RealToNominal1" }, true },
        { TransformKind::Memo, false, { "StringToDocument1" }, true },
        { TransformKind::Other, false, {}, false },
    };
    // Items are compared as an ordered QStringList, so the order in each row is part of the rule.
    // Memo gets StringToDocument1 alone, while Character also gets StringToNominal1.
    for (const Case& c : cases) {
        const TransformOffer o = transformOffer(c.kind, c.labels);
        EXPECT_EQ(o.items, c.items);
        EXPECT_EQ(o.enabled, c.enabled);
        EXPECT_EQ(o.recode, c.enabled);
    }
}

TEST(MenuRules, RightsPositionsCountFromOne)
{
    // With "10", position 1 is '1' and reads as on, while position 2 is '0' and reads as off.
    // Position 3 lies past the two characters and position 0 before the first; both read as off
    // rather than failing.
    EXPECT_TRUE(rightOn("10", 1));
    EXPECT_FALSE(rightOn("10", 2));
    EXPECT_FALSE(rightOn("10", 3));
    EXPECT_FALSE(rightOn("10", 0));
}

// The Content Analysis and Statistical Analysis items are enabled only once their program files
// exist in folders.program. menuContext() is asked again after each file is written, with the same
// TMain throughout.
TEST_F(MenuTreeTest, TheSiblingAnalysisItemsNeedTheirProgramsInTheProgramFolder)
{
    auto fx = twtest::makeProject(codedProject());
    ASSERT_TRUE(fx);
    TMain w;
    w.setFolders(folders);
    w.OpenTheFile(fx->wpj);
    w.jobs().wait();
    ASSERT_TRUE(w.project().isOpen());
    // Every rights position is set, so only the program files decide the outcome.
    w.project().setRights("11111111111111111111");
    // The fixed menu set hides both items, and a hidden action reports itself disabled: show them
    // to read the state the Analyze menu gives them when it opens.
    const auto items = [&] {
        // Each call makes both actions visible again and runs AnalyzeOpening with a fresh
        // menuContext(), so it sees the folder as it is now. It returns the two enabled flags as a
        // pair, Content first.
        for (const char* name : { "ContentAnalysis1", "StatisticalAnalysis1" })
            w.menus()->action(name)->setVisible(true);
        w.menus()->AnalyzeOpening(w.menuContext());
        return std::pair { enabled(w, "ContentAnalysis1"), enabled(w, "StatisticalAnalysis1") };
    };
    // SetUp left the program folder empty, so neither program is found yet.
    EXPECT_FALSE(w.menuContext().contentProgram);
    EXPECT_FALSE(w.menuContext().statisticsProgram);
    EXPECT_EQ(items(), std::pair(false, false));

    // Writing the content program's file turns only contentProgram true, so each flag follows its
    // own file name.
    twtest::writeFile(folders.program + "/tallyweave-content", "#!/bin/sh\n");
    EXPECT_TRUE(w.menuContext().contentProgram);
    EXPECT_FALSE(w.menuContext().statisticsProgram);
    EXPECT_EQ(items(), std::pair(true, false));

    // With the second file also present, both items come out enabled.
    twtest::writeFile(folders.program + "/tallyweave-stats", "#!/bin/sh\n");
    EXPECT_TRUE(w.menuContext().statisticsProgram);
    EXPECT_EQ(items(), std::pair(true, true));
}
