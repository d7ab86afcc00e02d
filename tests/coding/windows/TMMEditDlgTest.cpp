// The image viewer: loading, zoom, selection dragging, the margins, area coding through its
// menu, bad pictures, and (with TW_SCREENSHOT set) a picture of the main window's image panel.
#include "../ImageFixture.h"
#include "TestSupport.h"

#include "coding/Codebook.h"
#include "coding/windows/TMMEditDlg.h"
#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"
#include "store/windows/CasePane.h"
#include "ui/ProjectView.h"
#include "ui/TMain.h"
#include "widgets/CodeChoiceDlg.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace tw::coding;
using tw::ui::ScriptedPrompts;

namespace {

// kOwn differs from kAll in one character; with it, AnotherCodersAreaIsNeitherShownNorEditable
// expects only the viewer's own coder's area to remain.
const QString kAll = QStringLiteral("11111111111111111111");
const QString kOwn = QStringLiteral("11111110111111111111");

// Each test starts from a freshly written image project whose case 1 PHOTO cell shows a 200 x 100
// picture with coded areas, in a viewer that has full access.
class TMMEditDlgTest : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        ASSERT_TRUE(fixture.write());
        project = fixture.open();
        ASSERT_TRUE(project);
        codebook.LoadCode(project->dataFilePath());
        codebook.GetColorList();
        codebook.GetInvisibleList();
        photo = project->table()->fieldIndex(u"PHOTO");
        viewer = std::make_unique<TMMEditDlg>();
        viewer->setProject(project.get(), &codebook);
        viewer->setAccess(kAll, "Ann");
        viewer->setCurrent(1, photo);
        viewer->resize(700, 500);
        viewer->show();
        // LoadMMFile comes after setProject, setAccess and setCurrent have named the project, the
        // rights and the case 1 PHOTO cell that it loads.
        viewer->LoadMMFile();
    }
    void TearDown() override { viewer.reset(); }
    QString stored() const
    {
        // The image case 1 shows now (an import gives it a new key).
        qint32 key = twtest::kImageKey;
        // keyNumber is handed the key's address, so the key is taken from case 1's current PHOTO
        // memo when that value parses.
        parseImageValue(QString::fromLatin1(project->table()->memo(1, photo))).keyNumber(&key);
        // A separate SupStore, opened on the project's wpj, reads the stored lines independently
        // of the viewer; a missing record gives an empty string.
        tw::supstore::SupStore store;
        EXPECT_TRUE(store.OpenSupDB(fixture.wpj(), "Ann"));
        return store.imageInfo(key).value_or(QString());
    }
    // Drags on the picture from one viewport point to another.
    void drag(QPoint from, QPoint to)
    {
        QWidget* vp = viewer->pictureView()->viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
        // The move to the midpoint lets the viewer see a drag in progress before the release.
        QTest::mouseMove(vp, (from + to) / 2);
        QTest::mouseMove(vp, to);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
    }

    twtest::ImageProject fixture;
    std::unique_ptr<tw::store::Project> project;
    Codebook codebook;
    int photo = -1;
    std::unique_ptr<TMMEditDlg> viewer;
};

} // namespace

TEST_F(TMMEditDlgTest, LoadsThePictureAndBothMargins)
{
    EXPECT_TRUE(viewer->hasPicture());
    EXPECT_EQ(viewer->cleanPicture().size(), QSize(200, 100));
    EXPECT_EQ(viewer->cleanPicture().format(), QImage::Format_RGB888);
    EXPECT_EQ(viewer->lines().size(), 3);
    EXPECT_EQ(viewer->zoom(), 100);
    EXPECT_EQ(viewer->zoomStatus(), " 100%");
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(viewer->marginState().right().size(), 2);
    EXPECT_EQ(viewer->marginState().bottom().size(), 2);
    // GetLineNo finds Street: at 2 and gives -1 for a code that has no area line.
    EXPECT_EQ(viewer->GetLineNo("Street:"), 2);
    EXPECT_EQ(viewer->GetLineNo("Beach:"), -1);
    // The areas are outlined on the shown picture: a white XOR line on the blue ground.
    const QImage shown = viewer->pictureView()->renderView();
    // (20, 30) lies on an area outline and so differs from the clean picture; (100, 90) lies away
    // from every outline and matches it.
    EXPECT_NE(shown.pixel(20, 30), viewer->cleanPicture().pixel(20, 30));
    EXPECT_EQ(shown.pixel(100, 90), QColor(viewer->cleanPicture().pixel(100, 90)).rgb());
    // Brackets: Shop's right-margin bracket from y 10 to 60 at x 5..9; bottom bracket from x 20 to 80.
    const QImage right = viewer->rightMargin()->picture();
    EXPECT_NE(right.pixel(9, 35), qRgb(255, 255, 255));
    const QImage bottom = viewer->bottomMargin()->picture();
    EXPECT_NE(bottom.pixel(20, 8), qRgb(255, 255, 255));
    // x 15 is left of the bracket that starts at x 20, so it stays white.
    EXPECT_EQ(bottom.pixel(15, 8), qRgb(255, 255, 255));
}

TEST_F(TMMEditDlgTest, ZoomCommandsAndFit)
{
    // Zooming in goes from 100 to 110. From 95 one step in lands on 100, from 23 one step out
    // lands on 10, and 10 is the lower limit.
    viewer->ZoomInClick();
    EXPECT_EQ(viewer->zoom(), 110);
    viewer->AdjustZoom(95);
    viewer->ZoomInClick();
    EXPECT_EQ(viewer->zoom(), 100);
    viewer->AdjustZoom(23);
    viewer->ZoomOutClick();
    EXPECT_EQ(viewer->zoom(), 10);
    viewer->ZoomOutClick();
    EXPECT_EQ(viewer->zoom(), 10);
    viewer->AdjustZoom(300);
    EXPECT_EQ(viewer->zoomStatus(), " 300%");
    EXPECT_EQ(viewer->marginState().right()[0].top, 30); // Shop's top 10 at 300%
    viewer->fitAction()->setChecked(true);
    viewer->FitImageClick();
    const QSize box = viewer->pictureView()->maximumViewportSize();
    // Fit chooses the largest zoom at which the 200 x 100 picture fits the viewport: a 680 x 480
    // box gives min(340, 480) = 340.
    EXPECT_EQ(viewer->zoom(), std::min(100 * box.width() / 200, 100 * box.height() / 100));
    viewer->fitAction()->setChecked(false);
    viewer->FitImageClick();
    EXPECT_EQ(viewer->zoom(), 100);
}

TEST_F(TMMEditDlgTest, DraggingSelectsInPicturePixelsAndTheMenuCodesIt)
{
    viewer->AdjustZoom(200);
    // From right to left at 200%: the corners are stored ordered when coded.
    drag({ 300, 150 }, { 200, 40 });
    EXPECT_FALSE(viewer->dragging());
    EXPECT_EQ(viewer->selection(), (AreaRect { 150, 75, 100, 20 }));
    viewer->updateMenuStates();
    EXPECT_TRUE(viewer->codeSelectionAction()->isEnabled());
    EXPECT_FALSE(viewer->removeCodingAction()->isEnabled());

    prompts.chooseNextCode(QStringLiteral("Park"));
    viewer->codeSelectionAction()->trigger();
    EXPECT_EQ(prompts.codeQuestions(), QStringList { "Code selection as" });
    const QStringList lines = stored().split("\r\n");
    ASSERT_EQ(lines.size(), 4) << stored().toStdString();
    // The stored info gains a fourth line whose corners are ordered as left, top, right, bottom:
    // 100, 20, 150, 75.
    EXPECT_TRUE(lines[3].startsWith("[100,20,150,75] Park:")) << lines[3].toStdString();
    EXPECT_EQ(viewer->marginState().areas().size(), 3);
    EXPECT_EQ(viewer->selection(), AreaRect {}); // cleared without Ctrl

    // Dragging past the picture's edge stops at the edge.
    drag({ 10, 10 }, { 900, 900 });
    EXPECT_EQ(viewer->selection(), (AreaRect { 5, 5, 200, 100 }));
}

TEST_F(TMMEditDlgTest, MarginClicksSelectAndTheMenuRemovesAndRecodes)
{
    // A press on Street's bracket in the right margin (x 5..9 in column 0 or 1, y 40..80).
    const LocationSet street = viewer->marginState().right()[1];
    ASSERT_EQ(street.code, "Street");
    QTest::mousePress(viewer->rightMargin(), Qt::LeftButton, Qt::NoModifier, { street.x + 3, 50 });
    EXPECT_EQ(viewer->selectedMarker(), "Street:45001&Bob%BBBBBBBBBBBB\u00A6");
    EXPECT_EQ(viewer->selection(), (AreaRect { 120, 40, 170, 80 }));
    EXPECT_EQ(viewer->rightMargin()->cursorAt({ street.x + 3, 50 }), Qt::PointingHandCursor);
    EXPECT_TRUE(viewer->rightMargin()->hintAt({ street.x + 3, 50 }).contains("Coder: Bob"));
    // Shop has a comment: its bottom-margin grip gives the cross.
    const BottomEntry shop = viewer->marginState().bottom()[0];
    ASSERT_EQ(shop.code, "Shop");
    // Four pixels below Shop's row start is on its grip; y 80 is on nothing.
    EXPECT_EQ(viewer->bottomMargin()->cursorAt({ 50, shop.row + 4 }), Qt::CrossCursor);
    EXPECT_EQ(viewer->bottomMargin()->cursorAt({ 50, 80 }), Qt::ArrowCursor);

    prompts.chooseNextCode(QStringLiteral("Park"));
    viewer->updateMenuStates();
    ASSERT_TRUE(viewer->recodeAction()->isEnabled());
    viewer->recodeAction()->trigger();
    // Recode asks with the old code in upper case. The stored line keeps Street's rectangle and
    // its part after '&' and changes only the code, and the selected marker follows the change.
    EXPECT_EQ(prompts.codeQuestions(), QStringList { "Change from STREET to..." });
    EXPECT_TRUE(stored().contains("[120,40,170,80] Park:45001&Bob%")) << stored().toStdString();
    EXPECT_EQ(viewer->selectedMarker(), "Park:45001&Bob%BBBBBBBBBBBB\u00A6");

    ASSERT_TRUE(viewer->GBookmarkSelect("Shop:45000&Ann%AAAAAAAAAAAA\u00A6A note"));
    EXPECT_EQ(viewer->selection(), (AreaRect { 20, 10, 80, 60 }));
    viewer->removeCodingAction()->trigger();
    EXPECT_FALSE(stored().contains("Shop:"));
    // After the recode there were two areas; removing Shop leaves one.
    EXPECT_EQ(viewer->marginState().areas().size(), 1);
    EXPECT_FALSE(viewer->GBookmarkSelect("Shop:45000&Ann%AAAAAAAAAAAA\u00A6A note"));
    EXPECT_EQ(prompts.shown().value(0), "Shop:45000&Ann%AAAAAAAAAAAA\u00A6A note\r\n Not found!");
}

TEST_F(TMMEditDlgTest, AnotherCodersAreaIsNeitherShownNorEditable)
{
    viewer->setAccess(kOwn, "Ann");
    // RefreshGMarks applies the narrower access: only Shop remains, and the other coder's Street
    // area cannot be selected.
    viewer->RefreshGMarks();
    ASSERT_EQ(viewer->marginState().areas().size(), 1);
    EXPECT_EQ(viewer->marginState().areas()[0].code, "Shop");
    EXPECT_FALSE(viewer->GBookmarkSelect("Street:45001&Bob%BBBBBBBBBBBB\u00A6"));
}

TEST_F(TMMEditDlgTest, StoreServices)
{
    // Synchronize reads the lines of the case's image again.
    ASSERT_TRUE(project->supStore()->editImageInfo(twtest::kImageKey, [](const QString& info) {
        return tw::supstore::SupStore::EditOutcome::change(info + "\r\n[1,1,9,9] Park:45002&Ann%CCCCCCCCCCCC\u00A6");
    }));
    EXPECT_EQ(viewer->lines().size(), 3);
    viewer->Synchronize();
    EXPECT_EQ(viewer->lines().size(), 4);
    EXPECT_EQ(viewer->marginState().areas().size(), 3);

    // A buffer key with no stored image fails with a message, while the case's own key loads.
    EXPECT_FALSE(viewer->LoadMMbuffer("999"));
    EXPECT_EQ(prompts.shown().value(0), "LoadMMBuffer: Graphic not found!");
    EXPECT_TRUE(viewer->LoadMMbuffer(QString::number(twtest::kImageKey)));

    // PackMMTable removes the pictures no case refers to.
    tw::supstore::MMRecord orphan;
    // An image record with key 5 that no case's memo refers to is the one PackMMTable must drop;
    // the case's picture stays and a status text is sent.
    orphan.MMRandomKey = 5;
    orphan.MMInfo = "5\t1\t1";
    ASSERT_TRUE(project->supStore()->appendImage(orphan));
    QString status;
    QObject::connect(viewer.get(), &TMMEditDlg::statusTextChanged, [&](const QString& t) { status = t; });
    viewer->PackMMTable();
    EXPECT_FALSE(project->supStore()->imageInfo(5));
    EXPECT_TRUE(project->supStore()->imageInfo(twtest::kImageKey));
    EXPECT_FALSE(status.isEmpty());
}

TEST_F(TMMEditDlgTest, AreaPicturesAndTheClipboard)
{
    // Street's area [120, 40, 170, 80] gives a 50 x 40 cut-out; the clipboard copy works for that
    // code and fails for one with no area.
    EXPECT_EQ(viewer->GetBitmapArea("Street:45001").size(), QSize(50, 40));
    EXPECT_EQ(viewer->GetBitmap("Street:45001", viewer->lines(), 20).size(), QSize(21, 17));
    EXPECT_TRUE(viewer->AreaToClipboard("Street:45001", "PHOTO"));
    EXPECT_FALSE(viewer->AreaToClipboard("Nowhere:1", "PHOTO"));
}

TEST_F(TMMEditDlgTest, BadPicturesShowThePlaceholderAndAMessage)
{
    // The stored record's info claims 65535 x 65535 pixels, and the first case expects the viewer
    // to refuse it by that size.
    QByteArray bomb = "GIF89a";
    bomb += QByteArray("\xff\xff\xff\xff\x80\x00\x00\x00\x00\x00\xff\xff\xff", 13);
    bomb += QByteArray(",\x00\x00\x00\x00\xff\xff\xff\xff\x00\x02\x02\x4c\x01\x00;", 17);
    tw::supstore::MMRecord hostile;
    hostile.MMRandomKey = 99;
    hostile.MMType = MMGif;
    hostile.MMContent = bomb;
    hostile.MMInfo = "99\t65535\t65535";
    ASSERT_TRUE(project->supStore()->appendImage(hostile));
    struct Case {
        QByteArray value;
        const char* says;
    } cases[] = {
        { "99\t65535\t65535", "too large to show: 65535 x 65535" },
        { "1234\t10\t10", "LOADMM: Graphic not found!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Each case writes its value into case 2's PHOTO memo, clears earlier messages and
        // reloads. Exactly one message is expected, repeated in the [IMAGE] placeholder, and
        // coding is disabled while there is no picture.
        ASSERT_TRUE(project->table()->writeMemo(2, photo, c.value).ok());
        prompts.clearShown();
        viewer->setCurrent(2, photo);
        viewer->LoadMMFile();
        EXPECT_FALSE(viewer->hasPicture());
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_TRUE(prompts.shown()[0].contains(QLatin1String(c.says))) << prompts.shown()[0].toStdString();
        EXPECT_TRUE(viewer->placeholder().startsWith("[IMAGE]"));
        EXPECT_TRUE(viewer->placeholder().contains(QLatin1String(c.says)));
        viewer->updateMenuStates();
        EXPECT_FALSE(viewer->codeSelectionAction()->isEnabled());
    }
    // An empty value: the plain placeholder, no message.
    ASSERT_TRUE(project->table()->writeMemo(2, photo, QByteArray()).ok());
    // An empty memo is not an error: the placeholder is the lower-case [image] and no message is
    // shown.
    prompts.clearShown();
    viewer->LoadMMFile();
    EXPECT_EQ(viewer->placeholder(), "[image]");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(TMMEditDlgTest, ALargeJpegShownSmallIsPreviewedThenDecodedInFull)
{
    QTemporaryDir files;
    const QString jpeg = files.filePath("large.jpg");
    ASSERT_TRUE(twtest::testPicture(2400, 1600).save(jpeg, "JPEG"));
    viewer->fitAction()->setChecked(true);
    // With fit on, importing a 2400 x 1600 JPEG first decodes a reduced preview; with a
    // denominator of 4 the clean picture is 600 x 400.
    ASSERT_TRUE(viewer->importFile(jpeg)) << prompts.shown().join('\n').toStdString();
    // At fit zoom the first look is decoded at a quarter or an eighth of the size.
    EXPECT_LT(viewer->zoom(), 25);
    EXPECT_GE(viewer->previewDenominator(), 4);
    EXPECT_EQ(viewer->pictureSize(), QSize(2400, 1600));
    EXPECT_EQ(viewer->cleanPicture().size(), QSize(2400, 1600) / viewer->previewDenominator());
    // Selections and areas are in the whole picture's pixels meanwhile.
    viewer->setSelection({ 100, 100, 2000, 1500 });
    prompts.chooseNextCode(QStringLiteral("Park"));
    viewer->codeSelectionAction()->trigger();
    EXPECT_TRUE(stored().contains("[100,100,2000,1500] Park:")) << stored().toStdString();
    // Once the full picture is in, the Park area cuts out 2000 - 100 by 1500 - 100 = 1900 x 1400
    // pixels.
    viewer->waitForFullPicture();
    EXPECT_EQ(viewer->previewDenominator(), 1);
    EXPECT_EQ(viewer->cleanPicture().size(), QSize(2400, 1600));
    EXPECT_EQ(viewer->GetBitmapArea("Park:").size(), QSize(1900, 1400));
}

TEST_F(TMMEditDlgTest, ImportStoresThePictureAndAReaderArchiveRefusesIt)
{
    QTemporaryDir files;
    const QString png = files.filePath("new.png");
    ASSERT_TRUE(twtest::testPicture(40, 30).save(png));
    int stored = 0;
    // documentStored is expected exactly once for the import.
    QObject::connect(viewer.get(), &TMMEditDlg::documentStored, [&] { ++stored; });
    ASSERT_TRUE(viewer->importFile(png)) << prompts.shown().join('\n').toStdString();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(viewer->cleanPicture().size(), QSize(40, 30));
    EXPECT_EQ(viewer->lines().size(), 1);
    // The memo value ends with the picture's width and height, tab-separated, in the same form as
    // the "99\t65535\t65535" value used for the bad picture.
    EXPECT_TRUE(QString::fromLatin1(project->table()->memo(1, photo)).endsWith("\t40\t30"));

    // The same project opened from a reader archive.
    viewer.reset();
    project.reset();
    const QString wpz = fixture.dir.filePath("Photos.wpz");
    ASSERT_TRUE(tw::store::writeReaderArchive(fixture.dir.path(), "Photos", wpz).ok);
    auto archived = fixture.open(wpz);
    ASSERT_TRUE(archived);
    TMMEditDlg reader;
    reader.setProject(archived.get(), &codebook);
    reader.setAccess(kAll, "Ann");
    reader.setCurrent(1, archived->table()->fieldIndex(u"PHOTO"));
    reader.LoadMMFile();
    ASSERT_TRUE(reader.hasPicture());
    prompts.clearShown();
    reader.setSelection({ 1, 1, 10, 10 });
    // Both coding and import are refused, each with its own message naming the reader archive.
    EXPECT_FALSE(reader.AddCodeImage("Park"));
    EXPECT_FALSE(reader.importFile(png));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_TRUE(prompts.shown()[0].contains("reader archive")) << prompts.shown()[0].toStdString();
    EXPECT_TRUE(prompts.shown()[1].contains("reader archive"));
}

// The main window shows the sample project's photograph in the image panel with its coded
// areas in both margins while a selection is dragged.
TEST(ImagePanel, TheSampleProjectsPhotoInTheMainWindow)
{
    QTemporaryDir config, dir;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_DATA_HOME", config.path().toUtf8());
    tw::ui::ScriptedPrompts prompts;
    const QDir sample(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    // Only the sample's six project files are copied, so the project is opened from its wpj and
    // not from an archive.
    for (const char* name : { "Sample.dbf", "Sample.FPT", "Sample.STR", "Sample.VLB", "Sample.wpj", "Sample.SUP" })
        ASSERT_TRUE(QFile::copy(sample.filePath(QLatin1String(name)), dir.filePath(QLatin1String(name)))) << name;
    {
        TMain main;
        main.resize(1280, 800);
        main.show();
        main.OpenTheFile(dir.filePath("Sample.wpj"));
        main.jobs().wait();
        ASSERT_TRUE(main.project().isOpen());
        main.casePane()->MoveToRecord(1);
        ASSERT_TRUE(main.view()->selectDocument("PHOTO"));
        TMMEditDlg* viewer = main.view()->imageViewer();
        QWidget* panel = main.documentArea()->currentWidget();
        ASSERT_EQ(panel->objectName(), "ImagePanel");
        ASSERT_TRUE(viewer->hasPicture()) << prompts.shown().join('\n').toStdString();
        EXPECT_EQ(viewer->marginState().areas().size(), 3);
        viewer->fitAction()->setChecked(true);
        viewer->FitImageClick();
        // The sample photo is smaller than the panel, so fitting enlarges it past 100%.
        EXPECT_GT(viewer->zoom(), 100);
        // Drag a selection over the street and stop half way, still dragging.
        QWidget* vp = viewer->pictureView()->viewport();
        const double z = viewer->zoom() / 100.0;
        // The viewport points are the picture points (72, 20) and (118, 45) multiplied by the
        // zoom, so the selection read back in picture pixels is that rectangle again; orderedRect
        // puts its corners in order.
        const QPoint from(int(72 * z), int(20 * z)), to(int(118 * z), int(45 * z));
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(vp, to);
        EXPECT_TRUE(viewer->dragging());
        EXPECT_EQ(orderedRect(viewer->selection()), (AreaRect { 72, 20, 118, 45 }));
        // With a coding selected, the drag is repeated through the viewer's own handlers, so the
        // screenshot is taken in the middle of a drag.
        viewer->GBookmarkSelect(viewer->marginState().areas()[1].marker); // bold label: Local services
        viewer->pictureMousePress(from, Qt::LeftButton);
        viewer->pictureMouseMove(to);
        if (qEnvironmentVariableIsSet("TW_SCREENSHOT"))
            panel->grab().save(qEnvironmentVariable("TW_SCREENSHOT"));
        viewer->pictureMouseRelease(to, Qt::LeftButton);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.shown().join('\n').toStdString();

        // "Edit" shows the viewer as a modal window, then puts it back into the panel.
        bool wasModal = false;
        // The zero-delay timer runs inside the modal loop that EditClick starts; it records
        // whether the viewer was a visible modal window and accepts it, so EditClick returns.
        QTimer::singleShot(0, viewer, [&] {
            wasModal = viewer->isWindow() && viewer->isModal() && viewer->isVisible();
            viewer->accept();
        });
        viewer->EditClick();
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(viewer->isWindow());
        EXPECT_TRUE(panel->isAncestorOf(viewer));
        EXPECT_TRUE(viewer->isVisible());
    }
}
