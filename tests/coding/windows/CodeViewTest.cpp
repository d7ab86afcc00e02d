/*
 * Drives a DocumentView loaded with a three-code RTF sample through its code view modes, hyperlink
 * clicks, editing keys and panel switches. A fixture fills a Codebook with three coloured codes
 * and loads the sample. The tests read the view's computed colours, grab the editor's viewport to
 * check painted pixels, and inspect the extra selections handed to the QTextEdit. When
 * TW_SCREENSHOT_DIR is set, pictures of the view are also saved.
 */
#include "coding/windows/DocumentView.h"

#include "coding/Codebook.h"
#include "coding/windows/CodingMargin.h"
#include "coding/windows/MemoWidgets.h"
#include "widgets/SafeOpen.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

// Builds a hidden RTF bookmark group of the form {\*\kind NAME} in which NAME ends with the 0xA6
// byte, the same byte DocumentViewTest names kBar.
QByteArray tag(const char* kind, const QByteArray& name)
{
    return QByteArray("{\\*\\") + kind + " " + name + "\xA6}";
}

// Three codes of three colours overlapping: red over the first two paragraphs, green over the
// second and third, blue inside the second; a hyperlink in the last paragraph.
QByteArray threeColours()
{
    // Each name is a code before ':' followed by a fixed tail; the three tails differ, so the
    // bookmarks pair up as three separate codings.
    const QByteArray red = "Red:45000&Ann%RRRRRRRRRRRR", green = "Green:45000&Ann%GGGGGGGGGGGG",
                     blue = "Blue:45000&Ann%BBBBBBBBBBBB";
    return "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Uncoded words at the start. "
        + tag("bkmkstart", red) + "Red only, the first coding of the interview.\\par Red and " + tag("bkmkstart", green)
        + "green together, " + tag("bkmkstart", blue) + "all three codes here" + tag("bkmkend", blue)
        + ", red and green" + tag("bkmkend", red) + ".\\par Green only at the end" + tag("bkmkend", green)
        + ", then plain text.\\par See {\\field{\\*\\fldinst HYPERLINK "
          "\"https://example.org/\"}{\\fldrslt the site}} or {\\field{\\*\\fldinst HYPERLINK \"javascript:x\"}"
          "{\\fldrslt this}}.\\par}";
}

struct CodeViewFixture {
    CodeViewFixture()
    {
        // The colour is the fifth tab-separated field of each code line; the pixel checks below
        // expect 255 and 65280 to come back as pure red and pure green.
        codebook.loadSectionLines(
            { "Cat", "\\Red\t\t\t\t255\tF", "\\Green\t\t\t\t65280\tF", "\\Blue\t\t\t\t16711680\tF" });
        view.setCodebook(&codebook);
        view.resize(760, 300);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_TRUE(view.loadDocument(threeColours()).isEmpty());
    }
    // The colour painted in the middle of the character at a model position.
    QColor pixelAt(const QString& piece, int offset = 1)
    {
        QTextEdit* e = view.editor();
        QTextCursor c(e->document());
        // The test treats model text offsets as positions in the editor's document, so indexOf on
        // the model locates the character in the QTextEdit.
        c.setPosition(int(view.model().text.indexOf(piece) + offset));
        const QRect r = e->cursorRect(c);
        const QImage shot = e->viewport()->grab().toImage();
        // Sampling 2 pixels right of the caret's centre and 2 below its top lands inside the
        // character after the caret. With the offsets used below that character is a blank, so the
        // pixel shows background and not glyph ink: "Red only" with offset 3 hits the space after
        // "Red".
        return shot.pixelColor(r.center().x() + 2, r.top() + 2);
    }
    Codebook codebook;
    DocumentView view;
};

void save(QWidget& w, const char* name)
{
    // A screenshot is written only when TW_SCREENSHOT_DIR is set; otherwise the function does
    // nothing.
    if (qEnvironmentVariableIsSet("TW_SCREENSHOT_DIR"))
        w.grab().save(qEnvironmentVariable("TW_SCREENSHOT_DIR") + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

TEST(CodeView, CodeColorsPaintEachCodingsColourAndMixedRunsByTheRules)
{
    CodeViewFixture f;
    // Before a mode is set the editor carries no extra selections; they appear only once
    // CodeViewCodeColors has built the colour runs.
    EXPECT_TRUE(f.view.editor()->extraSelections().isEmpty());
    f.view.setCodeViewMode(CodeViewCodeColors);
    ASSERT_FALSE(f.view.colourRuns().isEmpty());
    ASSERT_FALSE(f.view.editor()->extraSelections().isEmpty());
    const QString& text = f.view.model().text;
    // Red only: red background, white characters.
    EXPECT_EQ(f.view.shownColoursAt(text.indexOf("Red only")), (AttrColor { true, 255, 0xFFFFFF }));
    // Red and green: "255" sorts before "65280"; far apart already.
    EXPECT_EQ(f.view.shownColoursAt(text.indexOf("green together")), (AttrColor { true, 255, 65280 }));
    // Three colours: silver and black.
    EXPECT_EQ(f.view.shownColoursAt(text.indexOf("all three")), (AttrColor { true, 0xC0C0C0, 0 }));
    // Green only: R + G + B = 255 is not above 349, so the characters are white.
    EXPECT_EQ(f.view.shownColoursAt(text.indexOf("Green only")), (AttrColor { true, 65280, 0xFFFFFF }));
    EXPECT_EQ(f.view.shownColoursAt(text.indexOf("Uncoded")), AttrColor {});
    EXPECT_EQ(f.view.shownColoursAt(text.indexOf("plain text")), AttrColor {});

    // The wait lets the viewport repaint with the new selections before it is grabbed.
    QTest::qWait(50);
    // The blanks between words show the background.
    EXPECT_EQ(f.pixelAt("Red only", 3), QColor(255, 0, 0));
    EXPECT_EQ(f.pixelAt("all three", 3), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(f.pixelAt("Green only", 5), QColor(0, 255, 0));
    EXPECT_EQ(f.pixelAt("Uncoded words", 7), f.view.editor()->palette().color(QPalette::Base));
    save(f.view, "mode5.png");
}

TEST(CodeView, HideTextPaintsCodedTextWhiteOnWhiteAndNormalRemovesTheColours)
{
    CodeViewFixture f;
    f.view.setCodeViewMode(CodeViewHide);
    EXPECT_EQ(
        f.view.shownColoursAt(f.view.model().text.indexOf("all three")), (AttrColor { true, 0xFFFFFF, 0xFFFFFF }));
    QTest::qWait(50);
    // No dark text pixel is left inside the hidden paragraph's first coded words.
    QTextEdit* e = f.view.editor();
    QTextCursor c(e->document());
    c.setPosition(int(f.view.model().text.indexOf("Red only")));
    const QRect r = e->cursorRect(c);
    const QImage shot = e->viewport()->grab().toImage();
    // Counts the pixels darker than mid-grey over about 60 pixels to the right of the caret and
    // the full line height; any such pixel would be visible ink.
    int dark = 0;
    for (int x = r.left() + 1; x < r.left() + 60; ++x)
        for (int y = r.top(); y < r.bottom(); ++y)
            dark += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_EQ(dark, 0);
    save(f.view, "mode3.png");

    f.view.setCodeViewMode(CodeViewNormal);
    EXPECT_TRUE(f.view.colourRuns().isEmpty());
    EXPECT_TRUE(f.view.editor()->extraSelections().isEmpty());
}

TEST(CodeView, OnlyTheRunsInViewAreHandedToTheEditorAndScrollingFollows)
{
    Codebook codebook;
    codebook.loadSectionLines({ "Cat", "\\Red\t\t\t\t255\tF" });
    // 400 paragraphs, each with its own coding, make a document far taller than the 300-pixel
    // view, so only part of it is on screen.
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 400; ++i) {
        // Adding i to 100000000000 gives each bookmark a distinct 12-digit tail.
        const QByteArray name = "Red:45000&Ann%K" + QByteArray::number(100000000000LL + i);
        rtf += "Paragraph " + QByteArray::number(i) + " with " + tag("bkmkstart", name) + "a coded word"
            + tag("bkmkend", name) + " inside.\\par ";
    }
    rtf += "}";
    DocumentView view;
    view.setCodebook(&codebook);
    view.resize(600, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.loadDocument(rtf);
    view.setCodeViewMode(CodeViewHighlight);
    // A run is computed for every one of the 400 codings, but the editor receives only those near
    // the viewport: more than 5 and fewer than 60.
    ASSERT_EQ(view.colourRuns().size(), 400);
    const auto handed = view.editor()->extraSelections();
    EXPECT_GT(handed.size(), 5);
    EXPECT_LT(handed.size(), 60);
    EXPECT_EQ(handed.first().cursor.selectionStart(), view.colourRuns().first().start);
    // After scrolling to the end the last coding's run is handed over.
    QScrollBar* bar = view.editor()->verticalScrollBar();
    // Moving the scroll bar is expected to refresh the handed selections without any further call.
    bar->setValue(bar->maximum());
    const auto later = view.editor()->extraSelections();
    EXPECT_EQ(later.last().cursor.selectionEnd(), view.colourRuns().last().end);
    EXPECT_EQ(later.last().format.background().color(), windowsColour(0x0080FFFF));
}

TEST(CodeView, HyperlinksOpenThroughTheSafeOpenerOnly)
{
    CodeViewFixture f;
    QList<QUrl> opened;
    // The URL opener is replaced, so clicks are recorded instead of opening a browser; it returns
    // true to report success.
    tw::ui::setUrlOpenerForTests([&](const QUrl& u) {
        opened << u;
        return true;
    });
    QTextEdit* e = f.view.editor();
    auto click = [&](const char* piece) {
        QTextCursor c(e->document());
        // Clicking two characters into each piece hits the link text itself rather than its edge.
        c.setPosition(int(f.view.model().text.indexOf(QLatin1String(piece)) + 2));
        const QPoint at = e->cursorRect(c).center();
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, at);
    };
    click("the site");
    click("this");
    click("Uncoded");
    // The empty function restores the default opener for later tests.
    tw::ui::setUrlOpenerForTests({});
    // Only the https link is opened; the javascript: link and the click on uncoded text open
    // nothing.
    EXPECT_EQ(opened, QList<QUrl> { QUrl("https://example.org/") });
}

TEST(CodeView, EditorKeysKeepSelectionsInEditableDocumentsAndShowThePosition)
{
    CodeViewFixture f;
    QStringList status;
    QObject::connect(&f.view, &DocumentView::statusTextChanged, [&](const QString& t) { status << t; });
    int removeRequests = 0;
    QObject::connect(&f.view, &DocumentView::removePicturesRequested, [&] { ++removeRequests; });
    const QString before = f.view.editor()->toPlainText();
    // With a selection, Backspace and Delete are expected to leave the text unchanged, even though
    // the document is editable.
    f.view.setReadOnly(false);
    f.view.setSelection(0, 8);
    QTest::keyClick(f.view.editor(), Qt::Key_Backspace);
    QTest::keyClick(f.view.editor(), Qt::Key_Delete);
    EXPECT_EQ(f.view.editor()->toPlainText(), before);
    // Without a selection the key does its work.
    f.view.setSelection(3, 3);
    QTest::keyClick(f.view.editor(), Qt::Key_Delete);
    EXPECT_EQ(f.view.editor()->toPlainText().size(), before.size() - 1);
    f.view.setReadOnly(true);
    ASSERT_FALSE(status.isEmpty());
    // The caret is at position 3 and the status reads column 4, because columns count from 1; the
    // two trailing spaces are part of the expected text.
    EXPECT_EQ(status.last(), "Par 1, Col 4  ");
    // Ctrl+Alt+G is expected to emit removePicturesRequested exactly once.
    QTest::keyClick(f.view.editor(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(removeRequests, 1);
}

TEST(CodeView, RulerGutterAndPageModeFollowTheirSwitches)
{
    CodeViewFixture f;
    EXPECT_FALSE(f.view.ruler()->isVisible());
    EXPECT_FALSE(f.view.gutter()->isVisible());
    const int top = f.view.marginState().entries().first().top;
    f.view.setRulerVisible(true);
    f.view.setLineNumbersVisible(true);
    EXPECT_TRUE(f.view.ruler()->isVisible());
    EXPECT_TRUE(f.view.gutter()->isVisible());
    // The margin keeps level with the text: its header is as high as the ruler.
    EXPECT_EQ(f.view.marginState().entries().first().top, top);
    f.view.setPageMode(true);
    EXPECT_EQ(f.view.editor()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    f.view.setPageMode(false);
    EXPECT_EQ(f.view.editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    f.view.setCodePanelVisible(false);
    EXPECT_FALSE(f.view.margin()->isVisible());
    f.view.setCodePanelVisible(true);
    EXPECT_TRUE(f.view.margin()->isVisible());
}
