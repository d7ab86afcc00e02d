/*
 * Draws the document tab bar itself instead of using the style's tab painting. The constructor
 * turns off the base line, tab stretching and eliding, so tabs keep their natural width and scroll
 * buttons appear when they overflow. tabSizeHint and paintEvent both use captionFont, so a tab is
 * always sized for the bold caption that paintEvent draws when the tab is chosen.
 */
#include "ui/DocumentTabs.h"

#include <QPainter>

TDocumentTabs::TDocumentTabs(QWidget* parent)
    : QTabBar(parent)
{
    // Other code can find this widget by this object name.
    setObjectName(QStringLiteral("TextList2"));
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
}

QFont TDocumentTabs::captionFont(bool chosen) const
{
    QFont f(QStringLiteral("Arial"), font().pointSize());
    f.setBold(chosen);
    return f;
}

// Centres the caption but clamps it to 2 pixels from the left edge. With tab.left()=100 and width
// 60, a 40-pixel caption starts at max(102, 110)=110, while an 80-pixel caption starts at max(102,
// 90)=102.
QPoint TDocumentTabs::captionOrigin(const QRect& tab, int captionWidth)
{
    const int x = std::max(tab.left() + 2, tab.left() + (tab.width() - captionWidth) / 2);
    return QPoint(x, tab.top() + 4);
}

QSize TDocumentTabs::tabSizeHint(int index) const
{
    // Wide enough for the bold caption, with room for the strip below the text.
    const QFontMetrics fm(captionFont(true));
    return QSize(fm.horizontalAdvance(tabText(index)) + 16, fm.height() + 8 + kStripHeight);
}

// Paints the background, then each tab's highlight, right-hand divider and caption, and last the
// dark strip, so the strip covers the bottom kStripHeight rows of every tab.
void TDocumentTabs::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool chosen = i == currentIndex();
        if (chosen)
            p.fillRect(r.adjusted(0, 0, 0, -kStripHeight), pal.color(QPalette::Light));
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(r.topRight(), r.bottomRight() - QPoint(0, kStripHeight));
        const QFont f = captionFont(chosen);
        p.setFont(f);
        p.setPen(Qt::black);
        const QFontMetrics fm(f);
        const QPoint at = captionOrigin(r, fm.horizontalAdvance(tabText(i)));
        // The text box runs from the caption origin to the tab's right edge, so a caption wider
        // than the space left is clipped there rather than drawn into the next tab.
        p.drawText(QRect(at, QSize(r.right() - at.x() + 1, fm.height())), Qt::AlignLeft | Qt::AlignTop, tabText(i));
    }
    p.fillRect(QRect(0, height() - kStripHeight, width(), kStripHeight), pal.color(QPalette::Dark));
}
