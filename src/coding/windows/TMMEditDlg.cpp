/*
 * Shows one picture from the supplementary store and lets users code rectangular areas of it.
 * TMMEditDlg owns the margin state, the selection rectangle in picture pixels (m_sel), the zoom
 * and the decoded picture. PictureView and the two ImageMarginView strips call back into it to
 * paint, hit-test and pass on mouse input. Loading runs LoadMMFile, then an optional reduced
 * decode, then showPicture, SetZoom and RefreshGMarks; a picture shown small may be decoded in
 * full on a pool thread, and the result is dropped unless its generation still matches. Coding,
 * removal and recoding go through the area-coding functions, and afterEdit then installs the
 * returned margin lines.
 */
#include "coding/windows/TMMEditDlg.h"

#include "coding/AreaCoding.h"
#include "coding/Codebook.h"
#include "coding/windows/CodingMargin.h"
#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"
#include "store/Project.h"
#include "widgets/CodeChoiceDlg.h"
#include "widgets/CodeListHelpers.h"
#include "widgets/JobRunner.h"
#include "widgets/MessageBox.h"
#include "widgets/TSelectTreeForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <QThreadPool>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace tw::coding {

using tw::ui::MessageBox;

// --- PictureView ----------------------------------------------------------------------

PictureView::PictureView(TMMEditDlg* viewer)
    : QAbstractScrollArea(viewer)
    , m_viewer(viewer)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(false);
    // No background fill: paintEvent covers the whole viewport with an image rendered at its size.
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void PictureView::SetZoom(QSize displayed)
{
    // The size is in screen pixels at the current zoom; scroll ranges and the next paint follow
    // it.
    m_displayed = displayed;
    updateScrollBars();
    viewport()->update();
}

void PictureView::updateScrollBars()
{
    const QSize vp = viewport()->size();
    // Ranges never go below 0: a 1200×800 picture in a 500×400 viewport scrolls 0–700 across and
    // 0–400 down, and a smaller picture does not scroll.
    horizontalScrollBar()->setRange(0, std::max(0, m_displayed.width() - vp.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_displayed.height() - vp.height()));
    horizontalScrollBar()->setPageStep(vp.width());
    verticalScrollBar()->setPageStep(vp.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

QPoint PictureView::scrollPosition() const
{
    return { horizontalScrollBar()->value(), verticalScrollBar()->value() };
}

QImage PictureView::renderView() const
{
    // At least 1×1, so a viewport of zero size still yields a valid image.
    const QSize size = viewport()->size().expandedTo(QSize(1, 1));
    QImage out(size, QImage::Format_RGB32);
    out.fill(palette().color(QPalette::Window));
    QPainter p(&out);
    const QImage& clean = m_viewer->cleanPicture();
    // With no picture, the placeholder text (the empty or error message) is drawn inside a frame.
    if (clean.isNull()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap, m_viewer->placeholder());
        return out;
    }
    // A picture with no displayed size, e.g. zoom 0, leaves the image blank.
    if (m_displayed.isEmpty())
        return out;
    const QPoint scroll = scrollPosition();
    const QSize full = m_viewer->pictureSize();
    // Screen pixels per picture pixel: a 2000-pixel-wide picture displayed 500 wide gives sx 0.25.
    const double sx = full.width() > 0 ? double(m_displayed.width()) / full.width() : 1.0;
    const double sy = full.height() > 0 ? double(m_displayed.height()) / full.height() : 1.0;
    // Translating by the scroll first and then scaling puts everything below in full-picture
    // pixels.
    p.translate(-scroll.x(), -scroll.y());
    p.scale(sx, sy); // picture pixels from here on
    // Only the part in view is sampled; downscaled pictures are smoothed. A preview is drawn
    // stretched over the whole picture's pixels.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_viewer->zoom() < 100 || m_viewer->previewDenominator() > 1);
    // The decoded image is 1/d of the full size; d is 1 once the full picture has arrived.
    const int d = m_viewer->previewDenominator();
    // The viewport mapped back into full-picture pixels and clipped to the picture, so only the
    // part in view is drawn.
    const QRectF visible = p.transform()
                               .inverted()
                               .mapRect(QRectF(QPointF(0, 0), QSizeF(size)))
                               .intersected(QRectF(QPointF(0, 0), QSizeF(full)));
    if (!visible.isEmpty()) {
        // Dividing by d gives pixels of the reduced image, rounded outwards: a visible span from
        // 400 to 800 with d 4 reads source pixels 100 to 200.
        const QRect src
            = QRectF(visible.topLeft() / d, visible.bottomRight() / d).toAlignedRect().intersected(clean.rect());
        // The source part is drawn over d times its size, so a preview lands where the full
        // picture's pixels would be.
        p.drawImage(QRectF(QPointF(src.topLeft()) * d, QSizeF(src.size()) * d), clean, QRectF(src));
    }
    // Smoothing is switched off again so outlines and the frame stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_viewer->outlinesShown())
        drawAreaOutlines(p, m_viewer->marginState().outlines(m_viewer->selection()), m_viewer->zoom());
    const AreaRect sel = orderedRect(m_viewer->selection());
    // A frame is drawn once the ordered rectangle is at least one pixel wide or high.
    if (sel.right - sel.left >= 1 || sel.bottom - sel.top >= 1)
        drawSelectionFrame(p, sel, m_viewer->zoom());
    return out;
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.drawImage(0, 0, renderView());
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Scroll ranges depend on the viewport size, so they are recomputed on each resize.
    updateScrollBars();
    emit resized();
}

// The deltas are ignored: renderView reads the scroll bar values itself.
void PictureView::scrollContentsBy(int, int)
{
    viewport()->update();
    emit scrolled();
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    // Positions stay in viewport coordinates; the dialog adds the scroll offset and the zoom.
    m_viewer->pictureMousePress(event->position().toPoint(), event->button());
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    m_viewer->pictureMouseMove(event->position().toPoint());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    m_viewer->pictureMouseRelease(event->position().toPoint(), event->button());
}

void PictureView::contextMenuEvent(QContextMenuEvent* event)
{
    // Enabled states are set just before the menu opens, from the current selection and margin
    // state.
    m_viewer->updateMenuStates();
    m_viewer->pictureMenu()->popup(event->globalPos());
}

// --- ImageMarginView ------------------------------------------------------------------

ImageMarginView::ImageMarginView(Side side, TMMEditDlg* viewer)
    : HintedMargin(viewer)
    , m_side(side)
    , m_viewer(viewer)
{
    setObjectName(side == Right ? QStringLiteral("RightMargin") : QStringLiteral("BottomMargin"));
    setMouseTracking(true);
    setMinimumSize(side == Right ? QSize(40, 10) : QSize(10, 30));
}

QSize ImageMarginView::sizeHint() const
{
    return m_side == Right ? QSize(130, 200) : QSize(200, 90);
}

void ImageMarginView::redraw()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    // One image pixel per screen pixel (sharp on a scaled screen), painted in widget coordinates.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    // The image is only reallocated when the size or ratio changes; otherwise it is cleared and
    // reused.
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    m_picture.fill(Qt::white);
    QPainter p(&m_picture);
    if (m_side == Right)
        m_viewer->marginState().paintRight(p, font());
    else
        m_viewer->marginState().paintBottom(p, font());
    p.end();
    update();
}

ImageMarginState::Hit ImageMarginView::hit(const QPoint& pos) const
{
    return m_side == Right ? m_viewer->marginState().hitTestRight(pos.x(), pos.y())
                           : m_viewer->marginState().hitTestBottom(pos.x(), pos.y());
}

QString ImageMarginView::hintAt(const QPoint& pos) const
{
    const ImageMarginState::Hit h = hit(pos);
    // A hint is returned only over an entry and only when the dialog has a codebook.
    return h.found() && m_viewer->codebook() ? GetCodeHint(*m_viewer->codebook(), h.marker) : QString();
}

Qt::CursorShape ImageMarginView::cursorAt(const QPoint& pos) const
{
    const ImageMarginState::Hit h = hit(pos);
    if (!h.found())
        return Qt::ArrowCursor;
    // A cross over the grip of a coding that has a comment, a pointing hand elsewhere on an entry,
    // an arrow off the entries.
    return h.onGrip && h.hasComment ? Qt::CrossCursor : Qt::PointingHandCursor;
}

void ImageMarginView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_picture.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, m_picture);
}

void ImageMarginView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void ImageMarginView::mousePressEvent(QMouseEvent* event)
{
    const ImageMarginState::Hit h = hit(event->position().toPoint());
    // Emitted on every press, with an empty marker off the entries; marginPressed ignores those.
    emit entryPressed(h.marker, h.onGrip, event->button(), event->globalPosition().toPoint());
}

// --- TMMEditDlg -----------------------------------------------------------------------

TMMEditDlg::TMMEditDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MMEditDlg"));
    setWindowTitle(tr("Image"));
    // The margins draw in the viewer's font; the label height is measured once from it.
    m_normalMetrics = std::make_unique<FontLabelMetrics>(font());
    QFont bold = font();
    bold.setBold(true);
    m_boldMetrics = std::make_unique<FontLabelMetrics>(bold);
    m_placeholder = tr("[image]");
    buildUi();
}

TMMEditDlg::~TMMEditDlg() = default;

void TMMEditDlg::buildUi()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_toolBar = new QToolBar;
    m_toolBar->setObjectName(QStringLiteral("MMToolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* open = m_toolBar->addAction(tr("Open"));
    open->setToolTip(tr("Import..."));
    connect(open, &QAction::triggered, this, &TMMEditDlg::LoadButtonClick);
    QAction* save = m_toolBar->addAction(tr("Save"));
    save->setVisible(false);
    m_toolBar->addSeparator();
    QAction* zoomIn = m_toolBar->addAction(tr("Zoom in"));
    connect(zoomIn, &QAction::triggered, this, &TMMEditDlg::ZoomInClick);
    QAction* zoomOut = m_toolBar->addAction(tr("Zoom out"));
    connect(zoomOut, &QAction::triggered, this, &TMMEditDlg::ZoomOutClick);
    m_fitAction = m_toolBar->addAction(tr("Fit to window"));
    m_fitAction->setCheckable(true);
    connect(m_fitAction, &QAction::triggered, this, &TMMEditDlg::FitImageClick);
    auto* zoomMenu = new QMenu(tr("Zoom"), this);
    // Each fixed percentage sets the zoom directly through AdjustZoom, which also unchecks Fit to
    // window.
    for (int z : { 25, 50, 75, 100, 150, 200, 300 })
        connect(
            zoomMenu->addAction(QStringLiteral("%1%").arg(z)), &QAction::triggered, this, [this, z] { AdjustZoom(z); });
    QAction* zoomItem = m_toolBar->addAction(tr("Zoom"));
    zoomItem->setMenu(zoomMenu);
    // InstantPopup makes a click on the Zoom button open its menu at once.
    if (auto* b = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(zoomItem)))
        b->setPopupMode(QToolButton::InstantPopup);
    m_toolBar->addSeparator();
    m_showAreasAction = m_toolBar->addAction(tr("Show coded areas"));
    m_showAreasAction->setCheckable(true);
    m_showAreasAction->setChecked(true);
    connect(m_showAreasAction, &QAction::triggered, this, &TMMEditDlg::ShowAreasClick);
    QAction* edit = m_toolBar->addAction(tr("Edit"));
    connect(edit, &QAction::triggered, this, &TMMEditDlg::EditClick);
    m_layout->addWidget(m_toolBar);

    // The coding bar stays hidden while an image is shown; coding goes through the picture's menu.
    m_codingBar = new QWidget;
    m_codingBar->setObjectName(QStringLiteral("ImageCodingBar"));
    auto* cb = new QHBoxLayout(m_codingBar);
    cb->setContentsMargins(4, 2, 4, 2);
    m_codeCombo = new QComboBox;
    m_codeCombo->setEditable(true);
    cb->addWidget(m_codeCombo);
    m_codeBtn = new QToolButton;
    m_codeBtn->setText(tr("Code"));
    m_removeBtn = new QToolButton;
    m_removeBtn->setText(tr("Remove code"));
    m_quoteBtn = new QToolButton;
    m_quoteBtn->setToolTip(tr("Append selected text as a quote to the Report Manager"));
    m_plusBtn = new QToolButton;
    m_plusBtn->setText(QStringLiteral("+"));
    for (QToolButton* b : { m_codeBtn, m_removeBtn, m_quoteBtn, m_plusBtn })
        cb->addWidget(b);
    connect(m_codeBtn, &QToolButton::clicked, this,
        [this] { AddCodeImage(m_codeCombo->currentText(), QApplication::keyboardModifiers() & Qt::ControlModifier); });
    connect(m_removeBtn, &QToolButton::clicked, this, &TMMEditDlg::RemoveCodingClick);
    m_codingBar->hide();
    m_layout->addWidget(m_codingBar);

    m_view = new PictureView(this);
    m_right = new ImageMarginView(ImageMarginView::Right, this);
    m_bottom = new ImageMarginView(ImageMarginView::Bottom, this);
    m_inner = new QSplitter(Qt::Horizontal);
    m_inner->setObjectName(QStringLiteral("ImageSplitter"));
    m_inner->addWidget(m_view);
    m_inner->addWidget(m_right);
    m_inner->setStretchFactor(0, 1);
    // The picture takes the extra space and cannot be collapsed; only the margins can.
    m_inner->setCollapsible(0, false);
    m_outer = new QSplitter(Qt::Vertical);
    m_outer->setObjectName(QStringLiteral("ImageSplitter2"));
    m_outer->addWidget(m_inner);
    m_outer->addWidget(m_bottom);
    m_outer->setStretchFactor(0, 1);
    m_outer->setCollapsible(0, false);
    m_layout->addWidget(m_outer, 1);

    m_status = new QStatusBar;
    // The status bar stays hidden but still holds the zoom message that zoomStatus returns.
    m_status->hide();
    m_layout->addWidget(m_status);

    connect(m_view, &PictureView::scrolled, this, &TMMEditDlg::RefreshGMarks);
    connect(m_view, &PictureView::resized, this, [this] {
        // With Fit to window checked, a resize recomputes the zoom for the new viewport.
        if (m_fitAction->isChecked() && hasPicture()) {
            applyFit();
            SetZoom();
        }
        RefreshGMarks();
    });
    for (ImageMarginView* m : { m_right, m_bottom }) {
        connect(m, &ImageMarginView::resized, this, &TMMEditDlg::RefreshGMarks);
        connect(m, &ImageMarginView::entryPressed, this, &TMMEditDlg::marginPressed);
    }
    // Moving a splitter resizes the margins, so their entries are placed again.
    connect(m_inner, &QSplitter::splitterMoved, this, &TMMEditDlg::RefreshGMarks);
    connect(m_outer, &QSplitter::splitterMoved, this, &TMMEditDlg::RefreshGMarks);

    // The picture's menu: coding, removal and recoding of areas, and the colour choice.
    m_pictureMenu = new QMenu(this);
    m_codeAction = m_pictureMenu->addAction(tr("Code selection as ..."));
    m_removeAction = m_pictureMenu->addAction(tr("Remove coding"));
    m_recodeAction = m_pictureMenu->addAction(tr("Recode to..."));
    m_pictureMenu->addSeparator();
    QMenu* colour = m_pictureMenu->addMenu(tr("Color"));
    m_byCodeAction = colour->addAction(tr("By code"));
    m_byCoderAction = colour->addAction(tr("By coder"));
    auto* group = new QActionGroup(this);
    for (QAction* a : { m_byCodeAction, m_byCoderAction }) {
        a->setCheckable(true);
        group->addAction(a);
    }
    m_byCodeAction->setChecked(true);
    connect(m_codeAction, &QAction::triggered, this, [this] {
        if (!m_codebook)
            return;
        const std::optional<QString> code
            = CodeChoiceDlg::choose(this, tr("Code selection as"), m_codebook->codeNames(), m_codeCombo->currentText());
        if (code)
            AddCodeImage(*code, QApplication::keyboardModifiers() & Qt::ControlModifier);
    });
    connect(m_removeAction, &QAction::triggered, this, &TMMEditDlg::RemoveCodingClick);
    connect(m_recodeAction, &QAction::triggered, this, &TMMEditDlg::RecodeClick);
    connect(m_byCodeAction, &QAction::triggered, this, [this] { setByCoder(false); });
    connect(m_byCoderAction, &QAction::triggered, this, [this] { setByCoder(true); });
}

void TMMEditDlg::setProject(tw::store::Project* project, const Codebook* codebook)
{
    m_project = project;
    m_codebook = codebook;
}

void TMMEditDlg::setAccess(const QString& rights, const QString& coder)
{
    m_rights = rights;
    m_coder = coder;
}

void TMMEditDlg::setCurrent(int record, int field)
{
    m_record = record;
    m_field = field;
}

void TMMEditDlg::setByCoder(bool byCoder)
{
    m_byCoder = byCoder;
    // Both colour menu checks are set here so a call from code matches the menu.
    m_byCodeAction->setChecked(!byCoder);
    m_byCoderAction->setChecked(byCoder);
    RefreshGMarks();
}

QString TMMEditDlg::currentValue() const
{
    // An empty value stands for no project or table, an invalid record, or no field (clearDocument
    // sets field -1).
    if (!m_project || !m_project->table() || !m_project->table()->isValidRecord(m_record) || m_field < 0)
        return {};
    // The cell's bytes are read as Latin-1.
    return QString::fromLatin1(m_project->table()->memo(m_record, m_field));
}

DocumentCell TMMEditDlg::currentCell() const
{
    if (!m_project)
        return {};
    return documentCellOf(*m_project, m_record, m_field);
}

QString TMMEditDlg::zoomStatus() const
{
    // The hidden status bar's message, e.g. " 150%".
    return m_status->currentMessage();
}

int TMMEditDlg::GetLineNo(const QString& text) const
{
    return tw::coding::GetLineNo(text, m_margin.lines());
}

// --- Loading ------------------------------------------------------------------------

void TMMEditDlg::showPicture(LoadedPicture loaded)
{
    m_key = loaded.key;
    m_clean = std::move(loaded.picture);
    // The denominator is at least 1, even when the loader gives 0.
    m_denominator = std::max(1, loaded.denominator);
    // The full size is the decoded size times the denominator: a 500×375 preview at d 4 stands for
    // 2000×1500.
    m_pictureSize = m_clean.isNull() ? QSize() : m_clean.size() * m_denominator;
    m_margin.setLines(loaded.lines);
    // Found and Shown clear the placeholder so renderView draws the picture; failures show
    // "[IMAGE]" and the reason.
    switch (loaded.state) {
    case LoadedPicture::Empty:
        m_placeholder = tr("[image]");
        break;
    case LoadedPicture::NotFound:
    case LoadedPicture::Unreadable:
        m_placeholder = tr("[IMAGE]") + QStringLiteral("\n\n") + loaded.error;
        break;
    case LoadedPicture::Found:
    case LoadedPicture::Shown:
        m_placeholder.clear();
        break;
    }
}

void TMMEditDlg::clearDocument()
{
    // Record 0 and field -1 make currentValue empty, so nothing stays tied to the old cell.
    m_record = 0;
    m_field = -1;
    m_margin.select(QString());
    showPicture(LoadedPicture {});
    m_sel = {};
    SetZoom();
    RefreshGMarks();
}

void TMMEditDlg::LoadMMFile()
{
    m_margin.select(QString());
    // A new generation and a dropped pending decode make the queued result of any running decode
    // be ignored.
    ++m_generation;
    m_pending.reset();
    const QString value = currentValue();
    LoadedPicture loaded;
    // A blank value leaves loaded in its default state, so the placeholder appears and no warning
    // follows.
    if (!value.trimmed().isEmpty()) {
        if (m_project && m_project->supStore())
            loaded = findPicture(*m_project->supStore(), value);
        else {
            loaded.state = LoadedPicture::NotFound;
            loaded.error = QString::fromLatin1(kGraphicNotFound);
        }
    }
    QSize previewed;
    if (loaded.state == LoadedPicture::Found) {
        // A large JPEG shown small is first decoded at a fraction of its size, which is all
        // the screen needs; the whole picture follows from a worker thread.
        const QSize size = declaredPictureSize(loaded.content, loaded.mmType);
        // The zoom is predicted before decoding, from the fit zoom or the current zoom, to choose
        // how far to reduce.
        const int zoom = m_fitAction->isChecked() ? fitZoom(m_view->maximumViewportSize(), size) : m_zoom;
        // Reduction is only used when the picture's header gave a valid size.
        const int d = size.isValid() ? tw::coding::previewDenominator(zoom, loaded.mmType, loaded.content) : 1;
        decodeFound(loaded, m_limits, d);
        // The full decode starts only when the reduced decode succeeded at a fraction of the size.
        if (loaded.state == LoadedPicture::Shown && d > 1) {
            startFullDecode(loaded);
            previewed = size;
        }
        // The bytes are freed here; the worker captured its own copy.
        loaded.content.clear();
    }
    const bool failed = loaded.state == LoadedPicture::NotFound || loaded.state == LoadedPicture::Unreadable;
    // Kept before loaded is moved into showPicture.
    const QString error = loaded.error;
    showPicture(std::move(loaded));
    // showPicture computes decoded size × d, which can differ from the declared size when that is
    // not a multiple of d; the declared size is put back.
    if (previewed.isValid())
        m_pictureSize = previewed;
    m_sel = {};
    if (m_fitAction->isChecked())
        applyFit();
    SetZoom();
    // Makes RefreshGMarks read the outline switch again and repaint the picture.
    m_showFrames = true;
    RefreshGMarks();
    m_view->viewport()->update();
    updateButtons();
    // The warning comes after the empty view is drawn.
    if (failed)
        MessageBox::warning(this, error);
}

// Shared by the worker and the dialog: the lock guards result and done, and finished lets the GUI
// thread block until the worker has stored its result.
struct TMMEditDlg::PendingDecode {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::optional<tw::Result<QImage>> result;
};

void TMMEditDlg::startFullDecode(const LoadedPicture& found)
{
    // Shared ownership keeps the record alive for the worker even after the dialog resets
    // m_pending.
    auto pending = std::make_shared<PendingDecode>();
    m_pending = pending;
    const quint64 generation = m_generation;
    // The queued call checks this pointer, so a dialog destroyed meanwhile is not called.
    QPointer<TMMEditDlg> self(this);
    QThreadPool::globalInstance()->start(
        [pending, generation, self, content = found.content, type = found.mmType, limits = m_limits] {
            tw::Result<QImage> picture = decodePicture(content, type, limits);
            {
                std::lock_guard<std::mutex> hold(pending->lock);
                // Result and done are set under the lock before notifying, so a waiter never sees
                // done without a result.
                pending->result.emplace(std::move(picture));
                pending->done = true;
            }
            pending->finished.notify_all();
            // Posted to qApp with a queued connection, so fullPictureReady runs on the
            // application's thread.
            QMetaObject::invokeMethod(
                qApp,
                [self, generation] {
                    if (self)
                        self->fullPictureReady(generation);
                },
                Qt::QueuedConnection);
        });
}

void TMMEditDlg::fullPictureReady(quint64 generation)
{
    // A stale generation, or a result already taken by waitForFullPicture, ends here; the second
    // of those two calls therefore does nothing.
    if (generation != m_generation || !m_pending)
        return;
    std::shared_ptr<PendingDecode> pending = std::move(m_pending);
    std::unique_lock<std::mutex> hold(pending->lock);
    // Blocks until the worker is done; from waitForFullPicture this can hold the GUI thread for
    // the whole decode.
    pending->finished.wait(hold, [&] { return pending->done; });
    if (pending->result && *pending->result) {
        m_clean = std::move(**pending->result);
        // m_pictureSize is left as is: it already holds the full size.
        m_denominator = 1;
        m_view->viewport()->update();
    } else if (pending->result) {
        // The preview stays; the rest of the file could not be read.
        emit statusTextChanged(pending->result->message());
    }
}

void TMMEditDlg::waitForFullPicture()
{
    // Uses the current generation, so it waits for a running decode and does nothing when none is
    // pending.
    fullPictureReady(m_generation);
}

bool TMMEditDlg::LoadMMbuffer(const QString& keyText)
{
    LoadedPicture loaded;
    if (m_project && m_project->supStore())
        loaded = loadPicture(*m_project->supStore(), keyText, m_limits);
    // Only a shown picture is accepted; an unreadable one reports its reason, anything else a
    // fixed not-found text.
    if (loaded.state != LoadedPicture::Shown) {
        MessageBox::warning(this,
            loaded.state == LoadedPicture::Unreadable ? loaded.error : QString::fromLatin1(kBufferGraphicNotFound));
        return false;
    }
    // Discards any running full decode so its result cannot replace this buffer.
    ++m_generation;
    m_pending.reset();
    m_clean = std::move(loaded.picture);
    m_denominator = 1;
    // Margin lines, key and placeholder are left unchanged.
    m_pictureSize = m_clean.size();
    return true;
}

void TMMEditDlg::Synchronize()
{
    QStringList lines;
    qint32 key = 0;
    // The key stays 0 and the lines empty when there is no store, the value has no key number, or
    // the store has no info for it.
    if (m_project && m_project->supStore() && parseImageValue(currentValue()).keyNumber(&key))
        if (const std::optional<QString> info = m_project->supStore()->imageInfo(key))
            lines = mmInfoLines(*info);
    m_key = key;
    m_margin.setLines(lines);
    RefreshGMarks();
}

void TMMEditDlg::PackMMTable()
{
    if (!m_project)
        return;
    tw::store::Project* project = m_project;
    auto report = [this](const tw::Result<int>& r) {
        if (!r)
            MessageBox::warning(this, r.message());
        else
            emit statusTextChanged(tr("%n unused picture(s) removed", nullptr, *r));
    };
    // With a job runner the packing runs as a job with progress and reports on completion;
    // otherwise it runs at once with no progress.
    if (m_jobs) {
        m_jobs->run(
            this, tr("Removing unused pictures"),
            [project](tw::Progress& p) { return tw::coding::PackMMTable(*project, p); }, report);
        return;
    }
    tw::NullProgress progress;
    report(tw::coding::PackMMTable(*project, progress));
}

void TMMEditDlg::AddToMMFile()
{
    MessageBox::information(this, QStringLiteral("Exportation of graphics Not implemented yet!"));
}

// --- Zoom ---------------------------------------------------------------------------

void TMMEditDlg::SetZoom()
{
    // Sizes are rounded to the nearest pixel: 2001×1500 at 25% gives 500×375.
    const QSize displayed = m_clean.isNull() ? QSize()
                                             : QSize(int(std::nearbyint(m_pictureSize.width() * m_zoom / 100.0)),
                                                 int(std::nearbyint(m_pictureSize.height() * m_zoom / 100.0)));
    m_view->SetZoom(displayed);
    m_status->showMessage(QStringLiteral(" %1%").arg(m_zoom));
}

void TMMEditDlg::applyFit()
{
    m_zoom = fitZoom(m_view->maximumViewportSize(), m_pictureSize);
}

void TMMEditDlg::ZoomInClick()
{
    m_zoom = zoomInStep(m_zoom);
    m_fitAction->setChecked(false);
    SetZoom();
    RefreshGMarks();
}

void TMMEditDlg::ZoomOutClick()
{
    // The zoom is not reduced from 20% or below.
    if (m_zoom <= 20)
        return;
    m_zoom = zoomOutStep(m_zoom);
    m_fitAction->setChecked(false);
    SetZoom();
    RefreshGMarks();
}

void TMMEditDlg::AdjustZoom(int zoom)
{
    m_zoom = zoom;
    m_fitAction->setChecked(false);
    SetZoom();
    // The margins follow at the next redraw (the scroll position may change with the size).
    RefreshGMarks();
}

void TMMEditDlg::FitImageClick()
{
    // Unchecking Fit to window returns to 100%.
    if (m_fitAction->isChecked())
        applyFit();
    else
        m_zoom = 100;
    SetZoom();
    RefreshGMarks();
}

void TMMEditDlg::ShowAreasClick()
{
    m_showFrames = true;
    DrawFrame();
}

void TMMEditDlg::EditClick()
{
    // Already a top-level window: nothing to detach.
    if (isWindow()) // already shown on its own
        return;
    QWidget* home = parentWidget();
    QLayout* homeLayout = home ? home->layout() : nullptr;
    // The position in the panel's layout is remembered so the widget can go back to the same
    // place.
    const int at = homeLayout ? homeLayout->indexOf(this) : -1;
    setParent(home ? home->window() : nullptr, Qt::Dialog);
    resize(900, 700);
    // Shown modally as a detached dialog; exec returns when it is closed.
    exec();
    // Back into the panel it came from.
    setParent(home, Qt::Widget);
    // Only a box layout gets the widget back at its index (0 when it was not found); with another
    // layout it stays a child outside the layout.
    if (auto* box = qobject_cast<QBoxLayout*>(homeLayout))
        box->insertWidget(std::max(0, at), this, 1);
    show();
    RefreshGMarks();
}

void TMMEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each show clears the selection and reloads the code list from the codebook.
    m_sel = {};
    if (m_codebook)
        ReLoadCodeList(*m_codebook, m_codeCombo);
    updateButtons();
}

// --- Selection and frame --------------------------------------------------------------

QPoint TMMEditDlg::toPicture(const QPoint& viewportPos) const
{
    const QPoint scroll = m_view->scrollPosition();
    // The scroll offset is added to the viewport position before conversion, so the result is in
    // full-picture pixels at any zoom.
    return { toPicturePixel(viewportPos.x() + scroll.x(), m_zoom, m_pictureSize.width()),
        toPicturePixel(viewportPos.y() + scroll.y(), m_zoom, m_pictureSize.height()) };
}

void TMMEditDlg::setSelection(const AreaRect& selection)
{
    m_sel = selection;
    DrawFrame();
}

void TMMEditDlg::pictureMousePress(const QPoint& viewportPos, Qt::MouseButton button)
{
    // Only a left press on a loaded picture starts a selection, as a zero-size rectangle at the
    // press point.
    if (button != Qt::LeftButton || m_clean.isNull())
        return;
    const QPoint p = toPicture(viewportPos);
    m_sel = { p.x(), p.y(), p.x(), p.y() };
    m_dragging = true;
}

void TMMEditDlg::pictureMouseMove(const QPoint& viewportPos)
{
    if (!m_dragging)
        return;
    const QPoint p = toPicture(viewportPos);
    // Only the far corner moves, so the rectangle can be reversed; orderedRect normalises it where
    // it is used.
    m_sel.right = p.x();
    m_sel.bottom = p.y();
    DrawFrame();
}

void TMMEditDlg::pictureMouseRelease(const QPoint&, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    DrawFrame();
}

void TMMEditDlg::DrawFrame()
{
    m_showFrames = true;
    RefreshGMarks();
    m_view->viewport()->update();
    updateButtons();
}

void TMMEditDlg::updateButtons()
{
    const AreaRect r = orderedRect(m_sel);
    // A selection counts only when it is at least one picture pixel wide and high.
    const bool selected = r.right - r.left >= 1 && r.bottom - r.top >= 1;
    m_quoteBtn->setEnabled(selected);
    m_plusBtn->setEnabled(selected);
    m_codeBtn->setEnabled(selected && !m_codeCombo->currentText().isEmpty());
    // Remove code is enabled whenever the picture has any codings, whatever is selected.
    m_removeBtn->setEnabled(m_margin.lines().size() > 0);
    updateMenuStates();
}

void TMMEditDlg::updateMenuStates()
{
    const AreaRect r = orderedRect(m_sel);
    const bool selected = r.right - r.left >= 1 && r.bottom - r.top >= 1;
    const bool coding = m_margin.selectedIndex() >= 0;
    // Coding and recoding also need a codebook that has codes; removal needs a selected margin
    // entry.
    m_codeAction->setEnabled(selected && m_codebook && m_codebook->codeCount() > 0);
    m_removeAction->setEnabled(coding);
    m_recodeAction->setEnabled(coding && m_codebook && m_codebook->codeCount() > 0);
}

void TMMEditDlg::RefreshGMarks()
{
    // Guards against re-entry, since redrawing can set off resize and scroll signals that call
    // back here.
    if (m_redrawing)
        return;
    m_redrawing = true;
    if (m_codebook)
        m_margin.build(*m_codebook, m_rights, m_coder, m_byCoder);
    m_margin.place(m_zoom, m_view->scrollPosition(), *m_normalMetrics, *m_boldMetrics);
    if (m_showFrames) {
        // The Show coded areas switch is read only when a frame refresh was asked for.
        m_outlinesShown = m_showAreasAction->isChecked();
        m_showFrames = false;
        m_view->viewport()->update();
    }
    m_right->redraw();
    m_bottom->redraw();
    m_redrawing = false;
}

void TMMEditDlg::marginPressed(const QString& marker, bool onGrip, Qt::MouseButton button, const QPoint& globalPos)
{
    if (marker.isEmpty())
        return;
    AreaRect area;
    // A marker with no area in the margin is ignored.
    if (!m_margin.areaOf(marker, &area))
        return;
    m_margin.select(marker);
    m_sel = area;
    DrawFrame();
    // A left press on the grip of a coding with a comment opens the comment: present, no
    // effect in this edition.
    (void)onGrip;
    // A right press selects the coding first, then opens the picture's menu for it.
    if (button == Qt::RightButton) {
        updateMenuStates();
        m_pictureMenu->popup(globalPos);
    }
}

bool TMMEditDlg::GBookmarkSelect(const QString& marker)
{
    // Rebuilt first so the lookup sees the current codebook and rights.
    RefreshGMarks();
    if (!m_margin.areaOf(marker, nullptr)) {
        MessageBox::warning(this, marker + QStringLiteral("\r\n Not found!"));
        return false;
    }
    // Treated as a left press on the entry, which selects it and frames its area.
    marginPressed(marker, false, Qt::LeftButton, QPoint());
    return true;
}

// --- Area pictures ------------------------------------------------------------------

QImage TMMEditDlg::GetBitmap(const QString& marker, const QStringList& lines, int limit) const
{
    if (!m_project || !m_project->supStore())
        return {};
    const tw::Result<QImage> r = tw::coding::GetBitmap(*m_project->supStore(), marker, lines, limit, m_limits);
    // A failed read gives a null image.
    return r ? *r : QImage();
}

QImage TMMEditDlg::GetBitmapArea(const QString& marker) const
{
    const AreaRect area = GetCodeRect(marker, m_margin.lines());
    // Waits for the full decode so the area is cut from the full-resolution picture, not the
    // preview.
    const_cast<TMMEditDlg*>(this)->waitForFullPicture();
    return tw::coding::GetBitmapArea(m_clean, area);
}

bool TMMEditDlg::AreaToClipboard(const QString& marker, const QString& variable)
{
    if (!m_project || !m_project->table() || !m_project->supStore())
        return false;
    const int field = m_project->table()->fieldIndex(variable);
    // An unknown variable gives -1 and the copy fails.
    if (field < 0)
        return false;
    const QString value = QString::fromLatin1(m_project->table()->memo(m_record, field));
    // The picture is read again from the store, with its own margin lines, apart from the one
    // shown.
    const LoadedPicture loaded = loadPicture(*m_project->supStore(), value, m_limits);
    if (loaded.state != LoadedPicture::Shown)
        return false;
    const QImage part = tw::coding::GetBitmapArea(loaded.picture, GetCodeRect(marker, loaded.lines));
    if (part.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(part);
    return true;
}

// --- Import and edits ---------------------------------------------------------------

void TMMEditDlg::LoadButtonClick()
{
    const QString filter = tr("All (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.emf;*.wmf)") + QStringLiteral(";;")
        + tr("GIF picture (*.gif)") + QStringLiteral(";;") + tr("JPEG picture (*.jpg;*.jpeg)") + QStringLiteral(";;")
        + tr("PNG picture (*.png)") + QStringLiteral(";;") + tr("Bitmap (*.bmp)") + QStringLiteral(";;")
        + tr("Enhanced metafile (*.emf)") + QStringLiteral(";;") + tr("Metafile (*.wmf)");
    QString qtFilter = filter;
    // Semicolons become spaces and each resulting double space, which was a ";;", becomes ";;"
    // again: "(*.gif;*.jpg);;GIF" turns into "(*.gif *.jpg);;GIF".
    qtFilter.replace(u';', u' ').replace(QStringLiteral("  "), QStringLiteral(";;"));
    const QString path = QFileDialog::getOpenFileName(this, tr("Import..."), QString(), qtFilter);
    if (!path.isEmpty())
        importFile(path);
}

bool TMMEditDlg::importFile(const QString& path)
{
    if (!m_project || !m_project->supStore()) {
        MessageBox::warning(this, tr("The project has no supplementary store for pictures."));
        return false;
    }
    const DocumentCell cell = currentCell();
    // The edit rule first, so a refused import does not read the file.
    if (tw::Status s = canEdit(cell, { m_rights, m_coder }); !s) {
        MessageBox::warning(this, s.message());
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const tw::Result<ImportedPicture> picture = importPicture(path, m_limits);
    // Starts as an error so that a failed read also fails the test below; the message comes from
    // whichever step failed.
    tw::Result<QString> stored = tw::Status::error(QString());
    if (picture)
        stored = replacePicture(cell, *m_project->supStore(), *picture, { m_rights, m_coder });
    QApplication::restoreOverrideCursor();
    if (!picture || !stored) {
        MessageBox::warning(this, picture ? stored.message() : picture.message());
        return false;
    }
    emit documentStored();
    // Reloading shows the stored picture and its margin from the store.
    LoadMMFile();
    return true;
}

void TMMEditDlg::afterEdit(const QStringList& lines)
{
    // The returned lines replace the margin's, then outlines and margins are redrawn and listeners
    // told.
    m_margin.setLines(lines);
    m_showFrames = true;
    RefreshGMarks();
    m_view->viewport()->update();
    updateButtons();
    emit codingsChanged();
}

bool TMMEditDlg::AddCodeImage(const QString& code, bool keepSelection)
{
    if (!m_project || !m_project->supStore() || !m_codebook)
        return false;
    const tw::Result<AreaEdit> r
        = addAreaCoding(currentCell(), *m_project->supStore(), m_sel, code, *m_codebook, { m_rights, m_coder });
    if (!r) {
        MessageBox::warning(this, r.message());
        return false;
    }
    afterEdit(r->lines);
    // The selection is cleared unless the caller keeps it, e.g. Ctrl held.
    if (!keepSelection)
        m_sel = {};
    DrawFrame();
    return true;
}

bool TMMEditDlg::RemoveCodingClick()
{
    const QString marker = m_margin.selectedMarker();
    if (!m_project || !m_project->supStore() || marker.isEmpty())
        return false;
    const tw::Result<AreaEdit> r
        = removeAreaCoding(currentCell(), *m_project->supStore(), marker, { m_rights, m_coder });
    if (!r) {
        MessageBox::warning(this, r.message());
        return false;
    }
    // The removed marker no longer exists, so nothing stays selected.
    m_margin.select(QString());
    m_sel = {};
    afterEdit(r->lines);
    return true;
}

bool TMMEditDlg::RecodeClick()
{
    const QString marker = m_margin.selectedMarker();
    if (!m_project || !m_project->supStore() || !m_codebook || marker.isEmpty())
        return false;
    const QString oldCode = GetCodeInfo(marker).code;
    // The tree opens on the coding's present code.
    const std::optional<QString> code
        = TSelectTreeForm::chooseCode(this, *m_codebook, m_codebook->indexOf(oldCode), false);
    if (!code)
        return false;
    const tw::Result<AreaEdit> r
        = recodeAreaCoding(currentCell(), *m_project->supStore(), marker, *code, *m_codebook, { m_rights, m_coder });
    if (!r) {
        MessageBox::warning(this, r.message());
        return false;
    }
    // The recoded coding may carry a new marker; that one is selected.
    m_margin.select(r->marker);
    afterEdit(r->lines);
    return true;
}

} // namespace tw::coding
