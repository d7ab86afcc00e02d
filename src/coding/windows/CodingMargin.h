#pragma once

#include "coding/Margin.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <memory>

class QMenu;
class QAction;

namespace tw::coding {

class Codebook;

// A margin that shows the hint and the cursor of the place under the pointer: the text
// margin and the image margins alike.
class HintedMargin : public QWidget {
public:
    using QWidget::QWidget;
    // The hint for a point; empty over no entry.
    virtual QString hintAt(const QPoint& pos) const = 0;
    virtual Qt::CursorShape cursorAt(const QPoint& pos) const = 0;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
};

// The coding margin picture: draws a MarginState, shows hints and cursors, and reports
// clicks. The document view owns the state and decides what a click does.
class CodingMargin : public HintedMargin {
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

    QString hintAt(const QPoint& pos) const override;
    Qt::CursorShape cursorAt(const QPoint& pos) const override;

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

} // namespace tw::coding
