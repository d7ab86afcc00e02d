#pragma once

#include <QTextEdit>
#include <QWidget>

// The document editor and the two strips beside it: the ruler above the text and the
// line-number gutter on its left.
namespace tw::coding {

// TheMemo: a read-only rich-text editor that reports the keys and clicks the document view
// reacts to.
//
// Editor keys: Backspace or Delete over a selection in an editable document are discarded;
// Ctrl+Alt+G asks for the removal of every picture (removePicturesRequested). A click on a
// hyperlink (press and release on the same link) reports its target.
class TMemoEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TMemoEdit(QWidget* parent = nullptr);

signals:
    void keyPressed();
    void keyReleased(int key);
    void mouseReleased();
    void focusLeft();
    void linkActivated(const QString& target);
    void removePicturesRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_pressedLink;
    QPoint m_pressedAt;
};

// WPRuler1: a centimetre ruler over the editor's text, following its horizontal scroll.
class TRuler : public QWidget {
    Q_OBJECT
public:
    explicit TRuler(QTextEdit* editor, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(200, kHeight); }
    static constexpr int kHeight = 20;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextEdit* m_editor;
};

// WPGutter1: the paragraph number at the first line of each visible paragraph.
class TGutter : public QWidget {
    Q_OBJECT
public:
    explicit TGutter(QTextEdit* editor, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(kWidth, 100); }
    static constexpr int kWidth = 44;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextEdit* m_editor;
};

} // namespace tw::coding
