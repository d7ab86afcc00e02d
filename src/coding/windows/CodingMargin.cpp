/*
 * Draws the coding margin into an off-screen image that paint events copy to the screen, and turns
 * pointer activity into hints, cursors and signals. redraw fills the background and has the
 * MarginState paint its entries, when there is a state and a codebook and the state is not
 * suspended. Hit tests on that same state pick the entry for hints, cursors, presses and the
 * right-click coding menu. HintedMargin turns tooltip and mouse-move events into calls to the
 * subclass's hintAt and cursorAt.
 */
#include "coding/windows/CodingMargin.h"

#include "coding/Codebook.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tw::coding {

CodingMargin::CodingMargin(QWidget* parent)
    : HintedMargin(parent)
{
    // Mouse tracking delivers move events with no button held, so the cursor follows the entry
    // under the pointer.
    setMouseTracking(true);
    setAutoFillBackground(false);
    m_metrics = std::make_unique<FontLabelMetrics>(font());

    // The margin's coding menu: only "Remove coding" and the colour choices act.
    m_menu = new QMenu(this);
    m_removeAction = m_menu->addAction(tr("Remove coding"));
    m_menu->addAction(tr("Comment..."));
    m_menu->addAction(tr("Resize..."));
    m_menu->addAction(tr("Recode to..."));
    m_menu->addAction(tr("Save quote"));
    QMenu* colour = m_menu->addMenu(tr("Color"));
    m_byCodeAction = colour->addAction(tr("By code"));
    m_byCoderAction = colour->addAction(tr("By coder"));
    m_byCodeAction->setCheckable(true);
    m_byCoderAction->setCheckable(true);
    // "By code" starts checked; the two handlers below always uncheck the other choice, so exactly
    // one stays checked.
    m_byCodeAction->setChecked(true);
    m_menu->addSeparator();
    m_menu->addAction(tr("Leave menu"));
    connect(m_removeAction, &QAction::triggered, this, &CodingMargin::removeCodingRequested);
    connect(m_byCodeAction, &QAction::triggered, this, [this] {
        m_byCodeAction->setChecked(true);
        m_byCoderAction->setChecked(false);
        emit colourModeRequested(false);
    });
    connect(m_byCoderAction, &QAction::triggered, this, [this] {
        m_byCodeAction->setChecked(false);
        m_byCoderAction->setChecked(true);
        emit colourModeRequested(true);
    });
}

CodingMargin::~CodingMargin() = default;

void CodingMargin::redraw()
{
    // At least 1x1, so a collapsed margin still gets a non-null image.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    // One image pixel per screen pixel, so the margin stays sharp on a scaled screen; the
    // painter works in widget coordinates all the same.
    const qreal ratio = devicePixelRatioF();
    // Example: a 120x200 widget at ratio 1.5 gives a 180x300 image.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    // The image is reallocated only when its pixel size or ratio changed; otherwise it is painted
    // over in place.
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    QPainter p(&m_picture);
    MarginState::FillMargin(p, size.width(), size.height());
    if (m_state && m_codebook && !m_state->suspended())
        m_state->paint(p, *m_codebook, font());
    p.end();
    // Only schedules paintEvent, which copies the finished image.
    update();
}

QString CodingMargin::hintAt(const QPoint& pos) const
{
    if (!m_state || !m_codebook)
        return {};
    const MarginHit hit = m_state->hitTest(pos.x(), pos.y());
    if (hit.index < 0)
        return {};
    return marginHint(*m_codebook, m_state->entries().at(hit.index));
}

Qt::CursorShape CodingMargin::cursorAt(const QPoint& pos) const
{
    if (!m_state)
        return Qt::ArrowCursor;
    const MarginHit hit = m_state->hitTest(pos.x(), pos.y());
    if (hit.index < 0)
        return Qt::ArrowCursor;
    // The cross cursor marks the grip of a coding that has a comment; the rest of an entry shows
    // the pointing hand.
    if (hit.onGrip && m_state->entries().at(hit.index).hasComment)
        return Qt::CrossCursor;
    return Qt::PointingHandCursor;
}

void CodingMargin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Before the first redraw the image is null, so the margin shows plain white.
    if (m_picture.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, m_picture);
}

void CodingMargin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void CodingMargin::mousePressEvent(QMouseEvent* event)
{
    if (!m_state)
        return;
    const QPoint pos = event->position().toPoint();
    const MarginHit hit = m_state->hitTest(pos.x(), pos.y());
    // Every press is reported, with index -1 off any entry, so the view can clear its selection;
    // the menu opens only for a right click on an entry.
    emit entryPressed(hit.index, hit.onGrip, event->button());
    if (event->button() == Qt::RightButton && hit.index >= 0)
        m_menu->popup(event->globalPosition().toPoint());
}

void CodingMargin::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit plainClicked();
}

void HintedMargin::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(cursorAt(event->position().toPoint()));
}

bool HintedMargin::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = hintAt(help->pos());
        // An empty hint hides any tooltip still shown. CRLF pairs become single line breaks.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(
                help->globalPos(), QString(hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
        // Returning true marks the tooltip event handled, so QWidget adds no tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

} // namespace tw::coding
