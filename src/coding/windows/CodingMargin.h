#pragma once

#include "coding/Margin.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <memory>

class QMenu;
class QAction;

class QHelpEvent;

namespace tw::coding {

class Codebook;

// The coding margin picture: draws a MarginState, shows hints and cursors, and reports
// clicks. The document view owns the state and decides what a click does.
class CodingMargin : public QWidget {
    Q_OBJECT
public:
    explicit CodingMargin(QWidget* parent = nullptr);
    ~CodingMargin() override;

    void setState(MarginState* state) { m_state = state; }
    void setCodebook(const Codebook* codebook) { m_codebook = codebook; }
    MarginState* state() const { return m_state; }

    // The label metrics of the margin's font (label height measured once).
    const LabelMetrics& metrics() const { return *m_metrics; }

    // FillMargin + RefreshMarks drawing into the picture, then repaint.
    void redraw();
    const QImage& picture() const { return m_picture; }

    // The coding menu opened by a right click on a coding.
    QMenu* codingMenu() const { return m_menu; }
    QAction* removeCodingAction() const { return m_removeAction; }
    QAction* byCodeAction() const { return m_byCodeAction; }
    QAction* byCoderAction() const { return m_byCoderAction; }

    // The hint for a point; empty over no entry.
    QString hintAt(const QPoint& pos) const;
    Qt::CursorShape cursorAt(const QPoint& pos) const;

    QSize sizeHint() const override { return QSize(120, 200); }

signals:
    // Mouse button down on an entry (index -1: on no entry).
    void entryPressed(int index, bool onGrip, Qt::MouseButton button);
    void plainClicked();
    void removeCodingRequested();
    void colourModeRequested(bool byCoder);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    MarginState* m_state = nullptr;
    const Codebook* m_codebook = nullptr;
    std::unique_ptr<FontLabelMetrics> m_metrics;
    QImage m_picture;
    QMenu* m_menu = nullptr;
    QAction* m_removeAction = nullptr;
    QAction* m_byCodeAction = nullptr;
    QAction* m_byCoderAction = nullptr;
};

// Answers a margin's tooltip event with the hint at the pointer (the tooltip is hidden where
// there is none). Used by the text margin and the image margins alike.
void showMarginHint(QWidget* margin, const QHelpEvent& help, const QString& hint);

} // namespace tw::coding
