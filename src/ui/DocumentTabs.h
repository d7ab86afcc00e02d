#pragma once

#include <QTabBar>

// TextList2: the document tabs, drawn by the program. A button-face row with a 2-pixel strip
// along its bottom edge; captions in Arial, black, bold for the chosen tab, centred in their
// tab but at least 2 pixels from its left edge and 4 pixels below its top.
class TDocumentTabs : public QTabBar {
    Q_OBJECT
public:
    explicit TDocumentTabs(QWidget* parent = nullptr);

    // Where a caption of that width is drawn inside a tab.
    static QPoint captionOrigin(const QRect& tab, int captionWidth);
    static constexpr int kStripHeight = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;

private:
    QFont captionFont(bool chosen) const;
};
