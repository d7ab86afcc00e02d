// Every window in French and in Spanish: the sample project is opened, each window and dialog
// in the openers table is opened in turn (a modal one is read and closed from a timer), and
// every text a user sees is collected. A text still in English fails the test, all of them
// listed. With TW_SCREENSHOT_DIR set, the main window and two dialogs are saved as pictures.
//
// A text is English when it equals an English source text of the translations, or when it is
// shown unchanged in the English interface and holds a word of the English source texts, and it
// is neither a translation in that language nor allowed (sample data, numbers, file patterns).
#include "TestSupport.h"

#include "analysis/windows/AgreementController.h"
#include "analysis/windows/TCodeListDlg.h"
#include "retrieval/windows/TCodeRetrieveDlg.h"
#include "retrieval/windows/TSearchDlg.h"
#include "store/Startup.h"
#include "store/windows/CasePane.h"
#include "store/windows/TCaseDescForm.h"
#include "store/windows/TIntroScreen.h"
#include "ui/DocumentCommands.h"
#include "ui/TMain.h"
#include "widgets/JobRunner.h"
#include "widgets/Language.h"
#include "widgets/Prompts.h"
#include "widgets/TSelectTreeForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Language identifiers as passed to Language::switchTo and returned by current(). languageTag maps
// them to the .ts file suffixes.
constexpr int kEnglish = 9;
constexpr int kFrench = 12;
constexpr int kSpanish = 3082;

// Texts that read the same in the language and are not translations of ours: the program's
// name and version, the language captions, the sample's coders, Qt's own words, file formats.
const QStringList kAllowed { QStringLiteral("Tallyweave"), QStringLiteral("Tallyweave Reader"),
    QStringLiteral("Reader v3.2"), QStringLiteral("English"), QStringLiteral("Fran\u00E7ais"),
    QStringLiteral("Espa\u00F1ol"), QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Kappa"),
    QStringLiteral("Zoom"), QStringLiteral("Excel"), QStringLiteral("HTML"), QStringLiteral("XML"),
    QStringLiteral("RTF"), QStringLiteral("PNG") };
// Words that are correct as they stand in French. Spanish has none beyond kAllowed.
const QStringList kAllowedFrench { QStringLiteral("OK"), QStringLiteral("Type") };
const QStringList kAllowedSpanish {};

// Removes mnemonic ampersands but keeps an escaped "&&" as one literal "&". The pair is first
// parked as \x01 so that removing '&' does not touch it. Example: "&Save && Close " → "&Save \x01
// Close " → "Save \x01 Close " → "Save & Close".
QString stripAccelerator(QString s)
{
    s.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return s.trimmed();
}

// The source texts of a .ts file and their translations there.
struct TsTexts {
    QSet<QString> sources;
    QSet<QString> translations;
};

// Reads every source element and every translation or numerusform element in the file, with no
// regard to context. An unreadable file gives empty sets, which expectTranslated stops on. Each
// text is stripped of accelerators so it compares with what TextCollector stores.
TsTexts readTs(const QString& path)
{
    TsTexts out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        // readNextStartElement returns false at end elements and at the end of the document. An
        // XML error sets atEnd, so the loop also ends on a malformed file.
        if (!xml.readNextStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("source"))
            out.sources.insert(stripAccelerator(xml.readElementText()));
        else if (name == QLatin1String("translation") || name == QLatin1String("numerusform"))
            out.translations.insert(stripAccelerator(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
    }
    return out;
}

// Collects lower-cased runs of three or more ASCII letters. Example: "Save as PDF" gives {save,
// pdf}; "as" is too short, and accented letters break a run.
QSet<QString> wordsOf(const QSet<QString>& texts)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QSet<QString> words;
    for (const QString& t : texts)
        for (auto it = word.globalMatch(t); it.hasNext();)
            words.insert(it.next().captured().toLower());
    return words;
}

// Collects the texts a user sees in a window: its title, labels, buttons, group boxes, tabs,
// table and tree headers, combo box items, menus (with their submenus, pop-up menus included).
class TextCollector {
public:
    // Rich text is turned into plain text first. Each non-empty line is recorded separately,
    // without accelerators, under the window's name, and a text seen in several windows gathers
    // all their names.
    void add(const QString& where, QString text)
    {
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
            const QString t = stripAccelerator(line);
            if (!t.isEmpty())
                texts[t].insert(where);
        }
    }
    // The depth limit stops the recursion after seven levels, depth 0 to 6, so a menu that
    // contains itself cannot loop. Separators and hidden actions are skipped.
    void addMenu(const QString& where, QMenu* menu, int depth = 0)
    {
        if (!menu || depth > 6)
            return;
        add(where, menu->title());
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            add(where, a->text());
            if (a->menu())
                addMenu(where, a->menu(), depth + 1);
        }
    }
    void addWindow(const QString& where, QWidget* window)
    {
        add(where, window->windowTitle());
        // isVisibleTo counts widgets that would be visible whenever the window is, so a window
        // read while hidden still gives its visible parts. Widgets on hidden pages or inside
        // hidden frames are left out.
        const auto shown = [window](QWidget* w) { return w->isVisibleTo(window) || w == window; };
        for (QLabel* l : window->findChildren<QLabel*>())
            if (shown(l))
                add(where, l->text());
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (shown(b))
                add(where, b->text());
        for (QGroupBox* g : window->findChildren<QGroupBox*>())
            if (shown(g))
                add(where, g->title());
        for (QTabBar* t : window->findChildren<QTabBar*>())
            if (shown(t))
                for (int i = 0; i < t->count(); ++i)
                    add(where, t->tabText(i));
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (shown(e))
                add(where, e->placeholderText());
        // Only non-editable combos are read, since an editable combo's items may be typed or
        // sample input rather than interface text.
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (shown(c) && !c->isEditable())
                for (int i = 0; i < c->count(); ++i)
                    add(where, c->itemText(i));
        // Only horizontal headers are read: a table's horizontal header, or a tree's header unless
        // it is hidden. Hidden columns are skipped.
        for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
            if (!shown(v) || !v->model())
                continue;
            const QHeaderView* header = nullptr;
            if (auto* t = qobject_cast<QTableView*>(v))
                header = t->horizontalHeader();
            else if (auto* t = qobject_cast<QTreeView*>(v))
                header = t->isHeaderHidden() ? nullptr : t->header();
            if (!header)
                continue;
            for (int c = 0; c < v->model()->columnCount(); ++c)
                if (!header->isSectionHidden(c))
                    add(where, v->model()->headerData(c, Qt::Horizontal).toString());
        }
        // A main window's menus are read through its menu bar. Every child QMenu is read as well,
        // including pop-up menus that are not shown. A text reached both ways is stored once,
        // because texts is keyed by text.
        if (auto* mw = qobject_cast<QMainWindow*>(window))
            for (QAction* a : mw->menuBar()->actions())
                addMenu(where, a->menu());
        for (QMenu* m : window->findChildren<QMenu*>())
            addMenu(where, m);
    }
    // A std::map keeps the texts sorted, so the dump and the failure list come out in alphabetical
    // order.
    std::map<QString, QSet<QString>> texts; // text -> windows showing it
};

// Reads and closes each modal dialog that opens while an opener runs. An opener may ask for
// steps to run inside the next modal dialogs (a dialog opened from a dialog).
class ModalWatcher {
public:
    explicit ModalWatcher(TextCollector& collector)
        : m_collector(collector)
    { }
    using Step = std::function<void(QWidget* modal)>;
    // Steps are used in the order they were added, one for each newly seen modal, whatever its
    // type.
    void insideNextModal(Step step) { m_steps.append(std::move(step)); }
    void start()
    {
        m_active = true;
        poll();
    }
    void stop() { m_active = false; }
    void setWhere(const QString& where) { m_where = where; }

private:
    // Checks the active modal widget every 30 ms through a chain of single-shot timers that stop()
    // ends at its next tick. A modal not seen before is read, then handed the next step if there
    // is one. Otherwise, or when it was already seen, a QDialog is rejected and any other widget
    // is closed.
    void poll()
    {
        if (!m_active)
            return;
        QTimer::singleShot(30, qApp, [this] {
            if (!m_active)
                return;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible()) {
                if (!m_seen.contains(modal)) {
                    m_seen.append(modal);
                    m_collector.addWindow(m_where, modal);
                    if (!m_steps.isEmpty()) {
                        // The next check is queued before the step runs, because the step may open
                        // a dialog of its own and block in that dialog's event loop. The queued
                        // timer then fires inside it. The modal handed to the step is closed on a
                        // later tick, once it is seen again.
                        poll(); // keep watching the dialogs the step opens
                        const Step step = m_steps.takeFirst();
                        step(modal);
                        return;
                    }
                }
                if (auto* d = qobject_cast<QDialog*>(modal))
                    d->reject();
                else
                    modal->close();
            }
            poll();
        });
    }
    TextCollector& m_collector;
    QList<Step> m_steps;
    // QPointer entries become null once their dialog is deleted, so a new dialog created at the
    // same address is not mistaken for one already read.
    QList<QPointer<QWidget>> m_seen;
    QString m_where;
    bool m_active = false;
};

struct Opener {
    const char* name;
    // Opens the window(s); modal ones are read by the watcher. Returns the windows to read
    // afterwards besides the main window (non-modal dialogs).
    std::function<QList<QWidget*>(TMain& main, ModalWatcher& watcher)> open;
};

// Saves a window's picture when TW_SCREENSHOT_DIR is set.
void shot(QWidget* w, const QString& name)
{
    // Nothing is saved in English, so only translated screens end up as i18n-<name>.png files.
    if (!w || !qEnvironmentVariableIsSet("TW_SCREENSHOT_DIR") || tw::ui::Language::instance()->current() == kEnglish)
        return;
    const QString dir = qEnvironmentVariable("TW_SCREENSHOT_DIR");
    QDir().mkpath(dir);
    w->grab().save(dir + QStringLiteral("/i18n-") + name + QStringLiteral(".png"));
}

QString languageTag(int language)
{
    // Any language other than French or Spanish maps to "en".
    return language == kFrench ? QStringLiteral("fr")
        : language == kSpanish ? QStringLiteral("es")
                               : QStringLiteral("en");
}

// The windows and dialogs reachable from the main window, in the order they are opened.
// Another window joins the test with one more row.
const std::vector<Opener>& openers()
{
    // The rows run in this order and some depend on earlier ones. The thesaurus, query and grid
    // rows reuse the search dialog opened by "text retrieval", and the grid row closes it. The
    // report row reuses the coding retrieval dialog, and the frequency row closes it.
    static const std::vector<Opener> table {
        { "main window with the sample project",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                shot(&main, QStringLiteral("main-") + languageTag(tw::ui::Language::instance()->current()));
                return { &main };
            } },
        { "image document",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.view()->selectDocument(QStringLiteral("PHOTO"));
                QTest::qWait(20);
                return { &main };
            } },
        { "text retrieval",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.view()->selectDocument(QStringLiteral("TEXT1"));
                main.TextRetrieval1Click();
                TSearchDlg* dlg = main.searchDlg();
                dlg->resize(900, 600);
                shot(dlg, QStringLiteral("text-retrieval-") + languageTag(tw::ui::Language::instance()->current()));
                // An expression search is run and waited for, so the result grid has rows when the
                // dialog is read.
                dlg->IsExpression()->setChecked(true);
                dlg->ExpressionStr()->setEditText(QStringLiteral("work OR family"));
                dlg->RunBtnClick();
                dlg->waitForSearch();
                return { dlg };
            } },
        { "text retrieval: thesaurus editor",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                // Page 0 is made current before the Thesaurus button is clicked. Rows that return
                // nothing are read only through the modal watcher.
                main.searchDlg()->pages()->setCurrentIndex(0);
                main.searchDlg()->ThesaurusBtn()->click();
                return {};
            } },
        { "text retrieval: save and load query",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.searchDlg()->SaveQueryClick();
                main.searchDlg()->LoadQueryClick();
                return {};
            } },
        { "text retrieval: grid export",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.searchDlg()->SaveGridClick();
                main.searchDlg()->close();
                return {};
            } },
        { "coding retrieval",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.FastRetrieve(QStringLiteral("[Job loss;Children]"));
                auto* dlg = main.codeRetrievalDialog();
                dlg->waitForSearch();
                return { dlg };
            } },
        { "coding retrieval: report window",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                auto* dlg = main.codeRetrievalDialog();
                // With the report non-modal, CreateReportClick returns and the report window can
                // be read with the dialog.
                dlg->setReportModal(false);
                dlg->CreateReportClick();
                QList<QWidget*> shown { dlg };
                if (dlg->lastReport())
                    shown << reinterpret_cast<QWidget*>(dlg->lastReport());
                return shown;
            } },
        { "coding frequency, chart and chart options",
            [](TMain& main, ModalWatcher& watcher) -> QList<QWidget*> {
                if (main.codeRetrievalDialog())
                    main.codeRetrievalDialog()->close();
                // The first step works in the frequency list dialog: it shows the statistics,
                // saves a picture, selects every code and opens the chart. The second step runs in
                // the chart dialog that opens next and clicks its options button. That third modal
                // has no step, so it is read and rejected.
                watcher.insideNextModal([](QWidget* modal) {
                    auto* dlg = qobject_cast<TCodeListDlg*>(modal);
                    if (!dlg)
                        return;
                    dlg->resize(900, 600);
                    dlg->ShowStatClick();
                    QTest::qWait(300);
                    shot(dlg, QStringLiteral("frequency-") + languageTag(tw::ui::Language::instance()->current()));
                    dlg->VCodeList()->selectAll();
                    dlg->ChartFrequencyClick();
                });
                watcher.insideNextModal([](QWidget* modal) {
                    // The chart dialog: its options dialog.
                    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                        if (b->objectName() == QLatin1String("SpeedButton1")) {
                            b->click();
                            return;
                        }
                });
                // List1Click blocks until the watcher has closed the list dialog and every dialog
                // opened from it.
                main.List1Click();
                return {};
            } },
        { "filter",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.FilterCmdClick();
                return {};
            } },
        { "coding agreement",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                auto* agreement = main.findChild<tw::analysis::AgreementController*>();
                agreement->open();
                return { reinterpret_cast<QWidget*>(agreement->dialog()) };
            } },
        { "highlight settings",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.documentCommands()->Settings2Click();
                return {};
            } },
        { "find",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.documentCommands()->Find1Click();
                return { reinterpret_cast<QWidget*>(main.documentCommands()->findDialog()) };
            } },
        { "case descriptor",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                // The case list's descriptor window, over the main window's case list.
                auto* form = new tw::store::TCaseDescForm(main.caseList(), main.casePane(), &main);
                // WA_DeleteOnClose frees the form when collect() closes the returned windows.
                form->setAttribute(Qt::WA_DeleteOnClose);
                form->show();
                return { form };
            } },
        { "comment list",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.Listcomments1Click();
                return {};
            } },
        { "code picker, single and multiple choice",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                auto* picker = new tw::coding::TSelectTreeForm(main.session().codebook(), &main);
                picker->setAttribute(Qt::WA_DeleteOnClose);
                picker->ReadTree(0, true);
                picker->show();
                return { picker };
            } },
        { "program settings",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.Programsettings1Click();
                return {};
            } },
        { "about box",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.About1Click();
                return {};
            } },
        { "start-up dialog",
            [](TMain& main, ModalWatcher&) -> QList<QWidget*> {
                main.IntroScreen()->show();
                return { main.IntroScreen() };
            } },
    };
    return table;
}

class LanguageCoverage : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
        twtest::copySample(work.path());
        prompts.showOtherWindows(true); // the file, title and preview windows are read too
    }
    // The language instance outlives the test, so English is restored for whatever runs next.
    void TearDown() override { tw::ui::Language::instance()->switchTo(kEnglish); }

    // Opens the sample in a main window in the language and reads every window of the table.
    TextCollector collect(int language, QStringList* data)
    {
        TextCollector collector;
        TMain main;
        tw::store::AppFolders folders = tw::store::AppFolders::standard();
        folders.program = config.filePath(QStringLiteral("program"));
        folders.projects = config.filePath(QStringLiteral("Projects"));
        tw::store::prepareFolders(folders);
        main.setFolders(folders);
        main.FormCreate({ QStringLiteral("prog") }, false);
        // An empty string returned by switchTo is taken as success.
        EXPECT_TRUE(tw::ui::Language::instance()->switchTo(language).isEmpty());
        main.resize(1400, 900);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.OpenTheFile(work.filePath(QStringLiteral("Sample.wpj")));
        main.jobs().wait();
        EXPECT_TRUE(main.project().isOpen()) << prompts.shown().join('|').toStdString();
        main.view()->showCase(1);
        QTest::qWait(50);
        // Sample data is gathered only when a list is passed, in the English run: variable names,
        // descriptions, value labels and code names. None of these count as interface text.
        if (data) {
            // The sample's own texts: variables, their labels, codes and coders.
            const auto& dict = main.project().dictionary();
            for (int i = 0; i < dict.count(); ++i)
                *data << dict.at(i).Name << dict.at(i).Description << dict.at(i).Labels;
            for (const auto& item : main.codebook().items())
                *data << item.name;
        }
        ModalWatcher watcher(collector);
        // The watcher starts before each opener, because an opener may block inside a modal
        // dialog. The 50 ms wait gives a last check a chance to run before the watcher stops. The
        // returned windows are then read, and all of them except the main window are closed.
        for (const Opener& o : openers()) {
            watcher.setWhere(QString::fromUtf8(o.name));
            watcher.start();
            const QList<QWidget*> windows = o.open(main, watcher);
            QTest::qWait(50);
            watcher.stop();
            for (QWidget* w : windows)
                if (w)
                    collector.addWindow(QString::fromUtf8(o.name), w);
            for (QWidget* w : windows)
                if (w && w != &main)
                    w->close();
        }
        // The file is closed before returning, and the main window is destroyed as this call ends,
        // so each run starts from a new window.
        main.CloseThefile();
        return collector;
    }

    void expectTranslated(int language)
    {
        const TsTexts ts = readTs(
            QStringLiteral(TW_SOURCE_DIR "/translations/tallyweave_") + languageTag(language) + QStringLiteral(".ts"));
        // An unreadable or empty .ts file stops the test, since nothing could then be told apart.
        ASSERT_FALSE(ts.sources.isEmpty());
        QStringList data;
        // The English run comes first. It supplies the sample's data texts and the texts shown in
        // English for the second rule.
        const TextCollector english = collect(kEnglish, &data);
        const TextCollector shown = collect(language, nullptr);
        // Fewer than 101 distinct texts means the windows were not really read.
        ASSERT_GT(shown.texts.size(), 100u);

        const QStringList allowed = kAllowed + (language == kFrench ? kAllowedFrench : kAllowedSpanish);
        // A text with no ASCII or Latin-extended letter (U+00C0 to U+024F), such as "12:30" or
        // "...", never counts as English.
        static const QRegularExpression noLetters(QStringLiteral("^[^A-Za-z\u00C0-\u024F]*$"));
        static const QRegularExpression filePattern(QStringLiteral("\\*\\.[A-Za-z0-9]+"));
        QSet<QString> dataTexts;
        for (const QString& d : data)
            if (!d.trimmed().isEmpty())
                dataTexts.insert(stripAccelerator(d));

        // With TW_I18N_DUMP set, every shown text and its windows are written one per line,
        // separated by a tab, to <value>-<tag>.txt.
        if (qEnvironmentVariableIsSet("TW_I18N_DUMP")) {
            QFile dump(qEnvironmentVariable("TW_I18N_DUMP") + QLatin1Char('-') + languageTag(language) + ".txt");
            if (dump.open(QIODevice::WriteOnly | QIODevice::Text))
                for (const auto& [text, where] : shown.texts)
                    dump.write((text + QLatin1Char('\t') + QStringList(where.begin(), where.end()).join(", ") + '\n')
                                   .toUtf8());
        }
        QStringList failures;
        // Texts holding the sample's working path, or starting with '/', are folder names and are
        // skipped.
        for (const auto& [text, where] : shown.texts) {
            if (text.contains(work.path()) || text.startsWith(QLatin1Char('/')))
                continue; // the project's path, folders
            if (ts.translations.contains(text) || allowed.contains(text) || dataTexts.contains(text)
                || noLetters.match(text).hasMatch() || filePattern.match(text).hasMatch())
                continue;
            // A text is English if it is a source text. Otherwise it is English only if it was
            // also shown in the English run and has a word of three or more letters. Example:
            // "Code 12" shown in both runs fails on "code", while "Ok 1" passes.
            bool english_ = ts.sources.contains(text);
            if (!english_ && english.texts.count(text))
                english_ = !wordsOf({ text }).isEmpty(); // shown unchanged in English and here
            if (english_) {
                QStringList places(where.begin(), where.end());
                places.sort();
                failures << QStringLiteral("\"%1\" in %2").arg(text, places.join(QStringLiteral(", ")));
            }
        }
        // The message gives the count and every failing text with its sorted window names.
        EXPECT_TRUE(failures.isEmpty()) << failures.size() << " texts still in English ("
                                        << languageTag(language).toStdString() << "):\n"
                                        << failures.join('\n').toStdString();
    }

    QTemporaryDir config;
    QTemporaryDir work;
};

} // namespace

TEST_F(LanguageCoverage, EveryWindowInFrench)
{
    expectTranslated(kFrench);
}

TEST_F(LanguageCoverage, EveryWindowInSpanish)
{
    expectTranslated(kSpanish);
}

// Qt's own dialogs and buttons are translated with ours.
TEST_F(LanguageCoverage, QtsOwnTextsFollowTheLanguage)
{
    // Switching the language must also load Qt's own translations. These are checked through
    // QPlatformTheme's "Cancel", and the message names the qtbase .qm file for the language.
    const struct {
        int language;
        const char* cancel;
    } cases[] = { { kFrench, "Annuler" }, { kSpanish, "Cancelar" } };
    for (const auto& c : cases) {
        ASSERT_TRUE(tw::ui::Language::instance()->switchTo(c.language).isEmpty());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel))
            << "qtbase_" << languageTag(c.language).toStdString() << ".qm";
    }
    // Back in English, Qt's text is untranslated again.
    tw::ui::Language::instance()->switchTo(kEnglish);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
