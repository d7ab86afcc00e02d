// The coding margin as a user sees it in a 1600 x 1000 main window: the bundled sample, a
// generated document with 5,000 codings, and a table written by python3-dbf. With
// TW_SCREENSHOT_DIR set, each test saves the document panel (text and margin) there.
#include "TestSupport.h"

#include "coding/Codebook.h"
#include "coding/windows/CodingMargin.h"
#include "coding/windows/DocumentView.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "projectgen/ProjectGen.h"
#include "store/AppFolders.h"
#include "ui/ProjectView.h"
#include "ui/TMain.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSplitter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using tw::coding::DocumentView;
using tw::coding::LocationSet;

namespace {

// Saves the document panel as name.png and the top of its margin, twice enlarged, as
// name-zoom.png.
void saveShot(DocumentView* view, const QString& name)
{
    if (!qEnvironmentVariableIsSet("TW_SCREENSHOT_DIR"))
        return;
    const QString dir = qEnvironmentVariable("TW_SCREENSHOT_DIR") + "/";
    view->grab().save(dir + name + ".png");
    const QImage margin = view->margin()->grab(QRect(0, 0, -1, 450)).toImage();
    margin.scaled(margin.size() * 2).save(dir + name + "-zoom.png");
}

class MarginScreen : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
    }
    void TearDown() override { main.reset(); }
    // Opens a project in a 1600 x 1000 main window and shows its first case.
    DocumentView* openInWindow(const QString& wpj)
    {
        main = std::make_unique<TMain>();
        main->resize(1600, 1000);
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        main->OpenTheFile(wpj);
        main->jobs().wait();
        EXPECT_TRUE(main->project().isOpen()) << prompts.shown().join("|").toStdString();
        main->view()->showCase(1);
        QTest::qWait(50); // let the splitters settle
        return main->documentView();
    }
    QTemporaryDir config;
    QTemporaryDir work;
    std::unique_ptr<TMain> main;
};

} // namespace

namespace {

// The document panel's width without the splitter handle.
int panelWidth(DocumentView* view)
{
    const QList<int> sizes = view->findChild<QSplitter*>(QStringLiteral("Splitter2"))->sizes();
    return sizes.value(0) + sizes.value(1);
}

void copySample(const QTemporaryDir& dir)
{
    const QDir src(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    for (const QString& name : src.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(src.filePath(name), dir.filePath(name)));
}

} // namespace

// The sample's settings file says nothing of the margin: it is as wide as its longest label.
TEST_F(MarginScreen, SampleFirstCase)
{
    copySample(work);
    DocumentView* view = openInWindow(work.filePath("Sample.wpj"));
    const QList<LocationSet>& entries = view->marginState().entries();
    EXPECT_FALSE(entries.isEmpty());
    const int width = view->margin()->width();
    EXPECT_EQ(width, tw::coding::marginFitWidth(entries, panelWidth(view)));
    EXPECT_LE(width, panelWidth(view) / 3);
    for (const LocationSet& e : entries)
        EXPECT_LE(tw::coding::labelLeft(e) + e.labelWidth, width) << e.code.toStdString();
    // The document tabs read as the variables' descriptions, the names in their tooltips.
    const QTabBar* tabs = main->view()->TextList2();
    ASSERT_GE(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Interview");
    EXPECT_EQ(tabs->tabToolTip(0), "TEXT1");
    EXPECT_EQ(tabs->tabText(1), "Notes");
    saveShot(view, "margin-sample");
}

// A program settings file from a maximised session keeps a wide absolute "Code Panel"; in a
// normal window the margin still fits its labels and leaves the document its room.
TEST_F(MarginScreen, AWideRememberedCodePanelDoesNotSqueezeTheDocument)
{
    copySample(work);
    const QString settingsFile = tw::store::AppFolders::standard().programSettingsFile();
    ASSERT_TRUE(twtest::writeFile(settingsFile, "[OPTIONS]\r\nCode Panel=1400\r\nDisplay startup=0\r\n"));
    main = std::make_unique<TMain>();
    main->resize(1000, 700);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    DocumentView* view = main->documentView();
    // Before a project opens the splitter holds as much of the remembered width as it can.
    ASSERT_GT(view->findChild<QSplitter*>(QStringLiteral("Splitter2"))->sizes().value(1), 400);
    main->OpenTheFile(work.filePath("Sample.wpj"));
    main->jobs().wait();
    EXPECT_EQ(view->margin()->width(), tw::coding::marginFitWidth(view->marginState().entries(), panelWidth(view)));
    EXPECT_GE(view->editor()->width(), 2 * panelWidth(view) / 3 - 10);
}

// A width the user gave the margin is a share of the panel: it follows the window and is
// kept in the project's settings file.
TEST_F(MarginScreen, DraggedWidthIsAShareOfThePanelKeptInTheProject)
{
    copySample(work);
    DocumentView* view = openInWindow(work.filePath("Sample.wpj"));
    auto* splitter = view->findChild<QSplitter*>(QStringLiteral("Splitter2"));
    const int panel = panelWidth(view);
    splitter->setSizes({ panel - 400, 400 });
    emit splitter->splitterMoved(panel - 400, 1);
    EXPECT_NEAR(view->marginShare(), 400.0 / panel, 1e-9);
    EXPECT_EQ(view->margin()->width(), 400);

    main->resize(1000, 700);
    QTest::qWait(50);
    const int smaller = panelWidth(view);
    ASSERT_LT(smaller, panel);
    EXPECT_NEAR(view->margin()->width(), 400.0 * smaller / panel, 1.0);

    main->CloseThefile();
    tw::ini::IniFile settings(work.filePath("Sample.wpj"));
    EXPECT_EQ(settings.readString(u"OPTIONS", u"Code Panel Share"), QString::number(40000.0 / panel, 'f', 1));

    // Opened again in the smaller window, the margin takes the same share.
    main->OpenTheFile(work.filePath("Sample.wpj"));
    main->jobs().wait();
    QTest::qWait(50);
    EXPECT_NEAR(view->margin()->width(), 400.0 * panelWidth(view) / panel, 2.0);
}

TEST_F(MarginScreen, GeneratedDocumentWith5000Codings)
{
    tw::projectgen::CorpusOptions options;
    options.cases = 1;
    options.paragraphsPerDocument = 800;
    options.codingsPerDocument = 5000;
    ASSERT_TRUE(tw::projectgen::writeProject(work.path(), tw::projectgen::corpusProject(options)).ok);
    DocumentView* view = openInWindow(work.filePath("Corpus.wpj"));
    EXPECT_GT(view->model().text.size(), 250000);
    EXPECT_GT(view->marginState().entries().size(), 4000); // a few codes are hidden by their group
    saveShot(view, "margin-5000");
}

// The python3-dbf tables hold no coded document (their memos are plain text memos), so a coded
// document is written into the text memo of a copy and shown in a document view of the size
// the main window gives it.
TEST_F(MarginScreen, DocumentStoredInATableWrittenByPythonDbf)
{
    for (const char* ext : { ".dbf", ".fpt" })
        ASSERT_TRUE(QFile::copy(twtest::dataPath(QStringLiteral("dbf/pydbf-vfp-people") + ext),
            work.filePath(QStringLiteral("people") + ext)));
    const auto tag = [](const char* kind, const QByteArray& name) {
        return QByteArray("{\\*\\bkmk") + kind + " " + name + "\xA6}";
    };
    const QByteArray pale = "Pale note:45000&Ann%PPPPPPPPPPPP", stay = "Staying put:45000&Ann%SSSSSSSSSSSS",
                     family = "Family ties across the river:45000&Bob%FFFFFFFFFFFF",
                     money = "Money worries:45000&Ann%MMMMMMMMMMMM", work2 = "Shift work:45000&Bob%WWWWWWWWWWWW";
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + tag("start", family)
        + "Smith has lived by the river for forty years. " + tag("start", pale) + tag("start", stay)
        + tag("start", money) + "He never thought of leaving." + tag("end", pale) + tag("end", stay) + tag("end", money)
        + "\\par " + tag("start", work2) + "Night shifts at the mill paid the rent.\\par " + tag("end", family)
        + "His sister still writes every week.\\par " + tag("end", work2) + "The end.\\par}";
    {
        tw::dbf::Error err;
        auto table = tw::dbf::DbfTable::open(work.filePath("people.dbf"), &err);
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->writeMemo(1, table->fieldIndex(u"NOTE"), rtf).ok());
    }
    tw::dbf::Error err;
    auto table = tw::dbf::DbfTable::open(work.filePath("people.dbf"), &err, tw::dbf::DbfTable::Mode::ReadOnly);
    ASSERT_TRUE(table);
    const QByteArray stored = table->memo(1, table->fieldIndex(u"NOTE"));
    ASSERT_EQ(stored, rtf);

    tw::coding::Codebook codebook;
    codebook.loadSectionLines({ "People", "\\Pale note\t\t\t\t15790320\tF", "\\Staying put\t\t\t\t32768\tF",
        "\\Family ties across the river\t\t\t\t16711680\tF", "\\Money worries\t\t\t\t255\tF",
        "\\Shift work\t\t\t\t8388736\tF" });
    DocumentView view;
    view.setCodebook(&codebook);
    view.resize(1380, 900);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(view.loadDocument(stored).isEmpty());
    EXPECT_EQ(view.marginState().entries().size(), 5);
    saveShot(&view, "margin-pydbf");
}
