/*
 * Implements the document editor and the two strips drawn beside it. TMemoEdit passes its key,
 * mouse and focus events to QTextEdit, apart from the few keys it swallows, and then re-emits them
 * as signals for the document view. It treats a hyperlink as clicked only when press and release
 * land on the same anchor within a few pixels. TRuler and TGutter keep only a pointer to the
 * editor and read its document layout and scroll bars on every paint. Each repaints whenever the
 * matching scroll bar moves, so neither holds layout state of its own.
 */
#include "coding/windows/MemoWidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace tw::coding {

TMemoEdit::TMemoEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("TheMemo"));
    setReadOnly(true);
    // Only selection by mouse and keyboard is allowed, so Qt does not act on links itself; the
    // press and release handlers below detect link clicks instead.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tracking on the viewport makes mouseMoveEvent arrive with no button held, which is what lets
    // the cursor shape change over links.
    viewport()->setMouseTracking(true);
}

void TMemoEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl+Alt+G is tested before anything else and accepted, so the base editor never sees it and
    // keyPressed is not emitted for it.
    if (event->key() == Qt::Key_G && (mods & Qt::ControlModifier) && (mods & Qt::AltModifier)) {
        event->accept();
        emit removePicturesRequested();
        return;
    }
    const bool deleting = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    // Only an editable document with a selection drops the key; in a read-only document Backspace
    // and Delete still go to QTextEdit, which makes no edit there.
    if (deleting && !isReadOnly() && textCursor().hasSelection()) {
        // A selection is never deleted by a key: codings inside it would be lost.
        event->accept();
    } else {
        QTextEdit::keyPressEvent(event);
    }
    // Emitted for every other key, including a swallowed Backspace or Delete.
    emit keyPressed();
}

void TMemoEdit::keyReleaseEvent(QKeyEvent* event)
{
    QTextEdit::keyReleaseEvent(event);
    emit keyReleased(event->key());
}

void TMemoEdit::mousePressEvent(QMouseEvent* event)
{
    // The anchor under a left press is remembered (empty for other buttons), so the release can
    // require the same link.
    m_pressedLink = event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    m_pressedAt = event->position().toPoint();
    QTextEdit::mousePressEvent(event);
}

void TMemoEdit::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    // The cursor shape is only chosen while no button is held, so a drag-selection keeps the
    // cursor QTextEdit set.
    if (event->buttons() == Qt::NoButton)
        viewport()->setCursor(
            anchorAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
}

void TMemoEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    const QString link = event->button() == Qt::LeftButton ? anchorAt(at) : QString();
    // A manhattan move below 4 pixels counts as a click: a press at (10,10) and a release at
    // (12,11) give 3 and activate the link; a release at (13,11) gives 4 and does not, so dragging
    // across a link selects without following it.
    const bool click = (at - m_pressedAt).manhattanLength() < 4;
    if (!link.isEmpty() && link == m_pressedLink && click)
        emit linkActivated(link);
    // Cleared after each release so a later release cannot pair with an old press.
    m_pressedLink.clear();
    emit mouseReleased();
}

void TMemoEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    emit focusLeft();
}

TRuler::TRuler(QTextEdit* editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("WPRuler1"));
    setFixedHeight(kHeight);
    // The tick origin depends on the horizontal scroll value, so each scroll must repaint.
    connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void TRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, height() - 1, width(), height() - 1);
    // Centimetres at the screen's resolution, from the left edge of the text.
    const double perCm = logicalDpiX() / 2.54;
    const double margin = m_editor->document() ? m_editor->document()->documentMargin() : 0;
    // Tick 0 is the left edge of the text: the viewport's x plus the document margin, shifted left
    // by the scroll.
    const double origin = m_editor->viewport()->x() + margin - m_editor->horizontalScrollBar()->value();
    QFont f = font();
    // The labels use three quarters of the widget's font size, never below 6 points.
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.75));
    p.setFont(f);
    p.setPen(palette().color(QPalette::ButtonText));
    // The loop ends at the first tick past the right edge; ticks scrolled off to the left are
    // skipped but still counted, so labels keep their true centimetre.
    for (int quarter = 0;; ++quarter) {
        const double x = origin + quarter * perCm / 4;
        if (x > width())
            break;
        if (x < 0)
            continue;
        const int xi = int(x);
        // Every fourth quarter is a whole centimetre: a long tick with its number (none at 0).
        // Quarter 6 is a half-centimetre tick 5 pixels high, quarter 5 a 3-pixel tick, and quarter
        // 8 is labelled "2".
        if (quarter % 4 == 0) {
            p.drawLine(xi, height() - 8, xi, height() - 1);
            if (quarter > 0)
                p.drawText(QRect(xi - 12, 1, 24, height() - 9), Qt::AlignCenter, QString::number(quarter / 4));
        } else {
            p.drawLine(xi, height() - (quarter % 2 == 0 ? 5 : 3), xi, height() - 1);
        }
    }
}

TGutter::TGutter(QTextEdit* editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("WPGutter1"));
    setFixedWidth(kWidth);
    // Line positions depend on the vertical scroll value, so each scroll repaints.
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void TGutter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const QTextDocument* doc = m_editor->document();
    if (!doc)
        return;
    p.setPen(palette().color(QPalette::Dark));
    // The editor's viewport starts below its frame; the gutter lines up with it.
    const int top = m_editor->viewport()->mapTo(parentWidget(), QPoint(0, 0)).y() - y();
    const int scroll = m_editor->verticalScrollBar()->value();
    // The walk starts at the block under the viewport's top-left corner, so blocks above the view
    // are never measured.
    const QTextCursor first = m_editor->cursorForPosition(QPoint(0, 0));
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock b = first.block(); b.isValid(); b = b.next()) {
        const QRectF r = layout->blockBoundingRect(b);
        // The block's top is in document coordinates; subtracting the scroll and adding the
        // viewport offset gives the gutter row.
        const int y = int(r.top()) - scroll + top;
        if (y > height())
            break;
        // Hidden blocks are skipped but keep their blockNumber, so the numbers shown still follow
        // document order.
        if (!b.isVisible())
            continue;
        // The number is centred on the paragraph's first line; a block with no layout lines falls
        // back to the gutter's font height.
        const int lineHeight
            = b.layout() && b.layout()->lineCount() > 0 ? int(b.layout()->lineAt(0).height()) : fontMetrics().height();
        p.drawText(QRect(0, y, width() - 6, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(b.blockNumber() + 1));
    }
}

} // namespace tw::coding
