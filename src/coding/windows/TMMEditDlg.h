#pragma once

#include "coding/AreaGeometry.h"
#include "coding/ImageDocument.h"
#include "coding/ImageMargin.h"
#include "coding/windows/CodingMargin.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QImage>
#include <QPointer>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace tw::store {
class Project;
}
namespace tw::ui {
class JobRunner;
}

namespace tw::coding {

class Codebook;
class TMMEditDlg;

// The scroll box showing the picture at the viewer's zoom, with the coded areas outlined and
// the selection frame. It draws only the part in view, straight from the clean picture.
class PictureView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PictureView(TMMEditDlg* viewer);
    // The displayed picture's size: picture size x zoom / 100, rounded.
    void SetZoom(QSize displayed);
    QPoint scrollPosition() const;
    // The displayed picture of what is in view: picture, outlines, selection frame.
    QImage renderView() const;

signals:
    void scrolled();
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateScrollBars();
    TMMEditDlg* m_viewer;
    QSize m_displayed;
};

// One of the two margins: draws its part of the margin state, shows hints and cursors, and
// reports presses.
class ImageMarginView : public HintedMargin {
    Q_OBJECT
public:
    enum Side { Right, Bottom };
    ImageMarginView(Side side, TMMEditDlg* viewer);
    Side side() const { return m_side; }
    // Draws the margin into its picture and repaints.
    void redraw();
    const QImage& picture() const { return m_picture; }
    QString hintAt(const QPoint& pos) const override;
    Qt::CursorShape cursorAt(const QPoint& pos) const override;
    QSize sizeHint() const override;

signals:
    void entryPressed(const QString& marker, bool onGrip, Qt::MouseButton button, const QPoint& globalPos);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ImageMarginState::Hit hit(const QPoint& pos) const;
    Side m_side;
    TMMEditDlg* m_viewer;
    QImage m_picture;
};

// The image viewer: embedded in the main window's image panel while an image document is
// shown, and shown as a modal window by its "Edit" command. It shows the current case's
// picture with zoom and scrolling, lets the user drag a selection, draws the visible coded
// areas in the right and bottom margins, and codes, uncodes and recodes areas through the
// engine (AreaCoding.h), which holds the edit rule.
//
//   TMMEditDlg viewer;
//   viewer.setProject(&project, &codebook);
//   viewer.setAccess(project.rights(), coder);
//   viewer.setCurrent(recno, photoField);
//   viewer.LoadMMFile();            // picture, lines, margins
//   viewer.setSelection({10, 10, 80, 60});
//   viewer.AddCodeImage("Shop");    // codes the selection
class TMMEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMMEditDlg(QWidget* parent = nullptr);
    ~TMMEditDlg() override;

    // What the viewer shows: the project (table and store), the codebook, who reads, the
    // current case and image variable, and the picture size limit.
    void setProject(tw::store::Project* project, const Codebook* codebook);
    void setAccess(const QString& rights, const QString& coder);
    void setCurrent(int record, int field);
    void setLimits(const ImageLimits& limits) { m_limits = limits; }
    void setJobRunner(tw::ui::JobRunner* jobs) { m_jobs = jobs; }
    const Codebook* codebook() const { return m_codebook; }
    int record() const { return m_record; }
    int field() const { return m_field; }

    // Shows nothing (the project closes).
    void clearDocument();

    // --- Services -----------------------------------------------------------------
    // Loads the current case's picture and lines and redraws (clears the selected coding).
    void LoadMMFile();
    // Loads the picture of an image key into the clean picture only; false when not found.
    bool LoadMMbuffer(const QString& keyText);
    // Reads the lines of the current case's image again from the store.
    void Synchronize();
    // Removes the store's pictures no case refers to, as a job when a runner is set.
    void PackMMTable();
    // "Exportation of graphics Not implemented yet!"
    void AddToMMFile();
    // Selects the area of a marker as a press on its entry does; false (and a message) when
    // no visible area has it.
    bool GBookmarkSelect(const QString& marker);
    // A picture of a marker's area scaled to fit `limit` (see tw::coding::GetBitmap).
    QImage GetBitmap(const QString& marker, const QStringList& lines, int limit) const;
    // The marker's area at full size from the current picture.
    QImage GetBitmapArea(const QString& marker) const;
    // Puts a picture of the marker's area of the current case's image variable `variable`
    // on the clipboard; false when there is none.
    bool AreaToClipboard(const QString& marker, const QString& variable);
    // Current MMInfo lines.
    const QStringList& lines() const { return m_margin.lines(); }
    int GetLineNo(const QString& text) const;

    // --- Commands -----------------------------------------------------------------
    void LoadButtonClick(); // "Open" / "Import..."
    // Import of a given file (the file dialog's choice); false with a message on failure.
    bool importFile(const QString& path);
    void ZoomInClick();
    void ZoomOutClick();
    void AdjustZoom(int zoom);
    void FitImageClick();
    void ShowAreasClick();
    void EditClick();
    void setByCoder(bool byCoder);
    // Codes the selection; keepSelection is the Ctrl state. False with a message when refused.
    bool AddCodeImage(const QString& code, bool keepSelection = false);
    bool RemoveCodingClick();
    bool RecodeClick();

    // --- Drawing ------------------------------------------------------------------
    void DrawFrame();
    void RefreshGMarks();
    void SetZoom();

    // --- State --------------------------------------------------------------------
    int zoom() const { return m_zoom; }
    // The clean picture; while a large JPEG is still being decoded in full, a preview at
    // 1/previewDenominator() of its size (pictureSize() is always the whole picture's).
    const QImage& cleanPicture() const { return m_clean; }
    bool hasPicture() const { return !m_clean.isNull(); }
    QSize pictureSize() const { return m_pictureSize; }
    int previewDenominator() const { return m_denominator; }
    // Waits for the full decode of a previewed picture and takes it (no effect otherwise).
    void waitForFullPicture();
    // Placeholder text when there is no picture to show ("" when there is one).
    QString placeholder() const { return m_placeholder; }
    AreaRect selection() const { return m_sel; }
    void setSelection(const AreaRect& selection);
    bool dragging() const { return m_dragging; }
    bool outlinesShown() const { return m_outlinesShown; }
    QString selectedMarker() const { return m_margin.selectedMarker(); }
    const ImageMarginState& marginState() const { return m_margin; }
    PictureView* pictureView() const { return m_view; }
    ImageMarginView* rightMargin() const { return m_right; }
    ImageMarginView* bottomMargin() const { return m_bottom; }
    QToolBar* toolBar() const { return m_toolBar; }
    QMenu* pictureMenu() const { return m_pictureMenu; }
    QAction* fitAction() const { return m_fitAction; }
    QAction* showAreasAction() const { return m_showAreasAction; }
    QAction* codeSelectionAction() const { return m_codeAction; }
    QAction* removeCodingAction() const { return m_removeAction; }
    QAction* recodeAction() const { return m_recodeAction; }
    QString zoomStatus() const;
    const LabelMetrics& labelMetrics() const { return *m_normalMetrics; }

    // Picture pixels of a position in the scroll box's viewport.
    QPoint toPicture(const QPoint& viewportPos) const;

    // Mouse on the picture (from the scroll box).
    void pictureMousePress(const QPoint& viewportPos, Qt::MouseButton button);
    void pictureMouseMove(const QPoint& viewportPos);
    void pictureMouseRelease(const QPoint& viewportPos, Qt::MouseButton button);
    // A press on a margin entry ("" for none).
    void marginPressed(const QString& marker, bool onGrip, Qt::MouseButton button, const QPoint& globalPos);
    // Enables the picture menu's commands for the current selection and coding.
    void updateMenuStates();

signals:
    // The case's document value changed (a picture was imported).
    void documentStored();
    // The image's codings changed (coded, removed, recoded).
    void codingsChanged();
    // A message for the status bar of the main window.
    void statusTextChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void applyFit();
    void showPicture(LoadedPicture loaded);
    QString currentValue() const;
    DocumentCell currentCell() const;
    void afterEdit(const QStringList& lines);
    struct PendingDecode;
    void startFullDecode(const LoadedPicture& found);
    void fullPictureReady(quint64 generation);
    void updateButtons();

    tw::store::Project* m_project = nullptr;
    const Codebook* m_codebook = nullptr;
    tw::ui::JobRunner* m_jobs = nullptr;
    QString m_rights;
    QString m_coder;
    int m_record = 0;
    int m_field = -1;
    ImageLimits m_limits;
    bool m_byCoder = false;

    QImage m_clean;
    QSize m_pictureSize;
    int m_denominator = 1;
    quint64 m_generation = 0; // of the last load: a late full decode of an earlier one is dropped
    std::shared_ptr<PendingDecode> m_pending;
    QString m_placeholder;
    qint32 m_key = 0;
    int m_zoom = 100;
    AreaRect m_sel; // left, top, right, bottom in picture pixels, not yet ordered
    bool m_dragging = false;
    bool m_showFrames = false;
    bool m_outlinesShown = false;
    bool m_redrawing = false;
    ImageMarginState m_margin;
    std::unique_ptr<FontLabelMetrics> m_normalMetrics;
    std::unique_ptr<FontLabelMetrics> m_boldMetrics;

    QVBoxLayout* m_layout = nullptr;
    QToolBar* m_toolBar = nullptr;
    QWidget* m_codingBar = nullptr;
    QComboBox* m_codeCombo = nullptr;
    QToolButton* m_codeBtn = nullptr;
    QToolButton* m_removeBtn = nullptr;
    QToolButton* m_quoteBtn = nullptr;
    QToolButton* m_plusBtn = nullptr;
    QSplitter* m_outer = nullptr;
    QSplitter* m_inner = nullptr;
    PictureView* m_view = nullptr;
    ImageMarginView* m_right = nullptr;
    ImageMarginView* m_bottom = nullptr;
    QStatusBar* m_status = nullptr;
    QAction* m_fitAction = nullptr;
    QAction* m_showAreasAction = nullptr;
    QMenu* m_pictureMenu = nullptr;
    QAction* m_codeAction = nullptr;
    QAction* m_removeAction = nullptr;
    QAction* m_recodeAction = nullptr;
    QAction* m_byCodeAction = nullptr;
    QAction* m_byCoderAction = nullptr;
};

} // namespace tw::coding
