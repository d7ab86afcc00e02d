/*
 * Shows one coded document: an RTF editor beside the coding margin, kept in step as the text
 * scrolls, resizes or changes, and the place where codings are added and removed. loadDocument
 * parses the RTF into a text model and a display document with a position map between them; model
 * offsets and editor positions pass through that map both ways. RefreshMarks syncs the scroll
 * geometry, has the MarginState rebuild or reposition its entries, may resize the margin, redraws
 * it and then recolours coded runs. Coding edits run on the stored RTF through applyCoding or
 * removeStoredCoding, and the result is reloaded with the scroll kept.
 */
#include "coding/windows/DocumentView.h"

#include "coding/Codebook.h"
#include "coding/windows/CodingMargin.h"
#include "platform/rtf/RtfReader.h"
#include "widgets/SafeOpen.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tw::coding {

CodingBarStates codingBarStates(const QString& selectedText, const QString& dropDownText)
{
    CodingBarStates s;
    // A selection of blanks alone counts as none.
    const bool hasSelection = !selectedText.trimmed().isEmpty();
    // Apply needs both a selection and a code in the drop-down; quote and plus need only the
    // selection.
    s.applyEnabled = hasSelection && !dropDownText.isEmpty();
    s.quoteEnabled = hasSelection;
    s.plusEnabled = hasSelection;
    return s;
}

namespace {
// Positions count from 1. For rights "0000101", position 5 checks the fifth character, '1'. A
// string shorter than the position yields false.
bool rightAt(const QString& rights, int position)
{
    return rights.size() >= position && rights.at(position - 1) == u'1';
}
} // namespace

DocumentView::DocumentView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter2"));

    // The editor's column: the ruler over the gutter and the text.
    auto* editorColumn = new QWidget(m_splitter);
    editorColumn->setObjectName(QStringLiteral("EditorColumn"));
    auto* ec = new QVBoxLayout(editorColumn);
    ec->setContentsMargins(0, 0, 0, 0);
    ec->setSpacing(0);
    m_editor = new TMemoEdit(editorColumn);
    // The ruler and gutter stay hidden until setRulerVisible or setLineNumbersVisible shows them.
    m_ruler = new TRuler(m_editor, editorColumn);
    m_ruler->hide();
    m_gutter = new TGutter(m_editor, editorColumn);
    m_gutter->hide();
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_gutter);
    row->addWidget(m_editor, 1);
    ec->addWidget(m_ruler);
    ec->addLayout(row, 1);

    // The code panel: the margin under a header as high as the ruler, so their tops stay level.
    m_codePanel = new QWidget(m_splitter);
    m_codePanel->setObjectName(QStringLiteral("CodePanel"));
    auto* cp = new QVBoxLayout(m_codePanel);
    cp->setContentsMargins(0, 0, 0, 0);
    cp->setSpacing(0);
    m_marginHeader = new QWidget(m_codePanel);
    m_marginHeader->setObjectName(QStringLiteral("MarginHeader"));
    m_marginHeader->setFixedHeight(TRuler::kHeight);
    m_marginHeader->hide();
    m_margin = new CodingMargin(m_codePanel);
    m_margin->setObjectName(QStringLiteral("CodingMargin"));
    // The margin paints this view's state, and the state measures labels with the margin's font
    // metrics.
    m_margin->setState(&m_state);
    m_state.setLabelMetrics(&m_margin->metrics());
    cp->addWidget(m_marginHeader);
    cp->addWidget(m_margin, 1);

    m_splitter->addWidget(editorColumn);
    m_splitter->addWidget(m_codePanel);
    // Extra width goes to the editor while the panel keeps its width; 400 and 120 set the starting
    // split.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setSizes({ 400, 120 });
    layout->addWidget(m_splitter);

    connect(m_editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentView::onScrolled);
    connect(m_editor, &QTextEdit::selectionChanged, this, &DocumentView::onSelectionChanged);
    // After a key the status shows the position without the leading blank of the margin's.
    connect(m_editor, &TMemoEdit::keyPressed, this, [this] { emit statusTextChanged(positionStatus().mid(1)); });
    connect(m_editor, &TMemoEdit::keyReleased, this, &DocumentView::onKeyReleased);
    // A mouse release or leaving the editor rebuilds the marks, since an edit may have moved text.
    connect(m_editor, &TMemoEdit::mouseReleased, this, [this] { RefreshMarks(true); });
    connect(m_editor, &TMemoEdit::focusLeft, this, [this] { RefreshMarks(true); });
    connect(m_editor, &TMemoEdit::linkActivated, this, &DocumentView::onLinkActivated);
    connect(m_editor, &TMemoEdit::removePicturesRequested, this, &DocumentView::removePicturesRequested);
    m_splitter->setCollapsible(1, false);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = m_splitter->sizes();
        // Dragging records the panel's share of the width, which applyMarginWidth keeps on later
        // refreshes. For example, 120 of 520 pixels gives about 0.23. A zero total leaves the old
        // share.
        if (const int total = sizes.value(0) + sizes.value(1); total > 0)
            m_marginShare = double(sizes.value(1)) / total;
        // The flag also makes the next scroll rebuild rather than just reposition.
        m_state.setDocumentChanged(true);
        RefreshMarks(true);
    });
    connect(m_margin, &CodingMargin::entryPressed, this, &DocumentView::onEntryPressed);
    connect(m_margin, &CodingMargin::plainClicked, this, [this] { RefreshMarks(true); });
    connect(m_margin, &CodingMargin::removeCodingRequested, this, [this] {
        // Removes the coding selected in the margin; an empty result means nothing was reported.
        const QString e = Deletebookmark1Click();
        if (!e.isEmpty())
            emit errorOccurred(e);
    });
    connect(m_margin, &CodingMargin::colourModeRequested, this, [this](bool byCoder) {
        m_state.setByCoder(byCoder);
        // The codebook's colour table is rebuilt for the new mode before the margin repaints;
        // without a codebook only the state switches.
        if (m_codebook) {
            m_codebook->setColourMode(byCoder ? ColourMode::ByCoder : ColourMode::ByCode);
            m_codebook->GetColorList();
        }
        RefreshMarks(true);
    });
}

DocumentView::~DocumentView()
{
    // The children outlive this view's members: their last signals (focus leaving the editor
    // as the window closes) must not reach it.
    for (QObject* child : { static_cast<QObject*>(m_editor), static_cast<QObject*>(m_editor->verticalScrollBar()),
             static_cast<QObject*>(m_margin), static_cast<QObject*>(m_splitter) })
        disconnect(child, nullptr, this, nullptr);
    // The editor must let go of the document before it is destroyed.
    m_editor->setDocument(new QTextDocument(m_editor));
}

void DocumentView::setCodebook(Codebook* codebook)
{
    m_codebook = codebook;
    m_margin->setCodebook(codebook);
    // The state's colour mode follows the codebook's stored mode; a null codebook keeps the
    // current mode.
    if (codebook)
        m_state.setByCoder(codebook->colourMode() == ColourMode::ByCoder);
}

void DocumentView::setAccess(const QString& rights, const QString& coder)
{
    m_rights = rights;
    m_coder = coder;
    // Re-applies visibility, because whether the panel shows also depends on the rights.
    setCodePanelVisible(m_codePanelVisible);
}

void DocumentView::setCodePanelVisible(bool on)
{
    m_codePanelVisible = on;
    // The panel shows only when asked for and rights position 5 is '1'; rights shorter than five
    // characters keep it hidden.
    const bool shown = on && rightAt(m_rights, 5);
    if (shown == m_codePanel->isVisibleTo(this))
        return;
    m_codePanel->setVisible(shown);
    if (shown) {
        // The splitter goes back to the panel's edge.
        const int total = std::max(2, m_splitter->width());
        const int panel = std::clamp(m_margin->sizeHint().width(), 1, total / 2);
        if (m_splitter->sizes().value(1) <= 0)
            m_splitter->setSizes({ total - panel, panel });
    }
    RefreshMarks(true);
}

void DocumentView::clearDocument()
{
    loadDocument(QByteArray("{\\rtf1}"), {});
    // With m_rtf empty, acceptsCodings is false and the coding buttons return early.
    m_rtf.clear();
}

QString DocumentView::loadDocument(const QByteArray& rtf, const DocumentCell& cell)
{
    tw::rtf::ReadOptions options;
    options.sourceName = cell.name;
    tw::rtf::ReadResult read = tw::rtf::readRtf(rtf, options);
    QString error;
    if (!read.ok()) {
        error = read.error;
        // On a parse error an empty document is still loaded and the message returned; m_rtf stays
        // empty, so that text cannot take codings.
        read = tw::rtf::readRtf(QByteArray("{\\rtf1}"));
    }
    tw::rtf::DisplayDocument display = tw::rtf::buildTextDocument(read.document);
    // The coloured runs belong to the old document: drop them before it goes.
    m_editor->setExtraSelections({});
    m_colourRuns.clear();
    // -1 matches no real applied range, so the next applyVisibleColours always writes the editor's
    // selections.
    m_appliedFirst = m_appliedLast = -1;
    // Switch the editor to the new document before the old one goes.
    m_editor->setDocument(display.document.get());
    m_display = std::move(display);
    m_model = std::move(read.document);
    m_rtf = error.isEmpty() ? rtf : QByteArray();
    m_cell = cell;
    // The geometry reads the new display document through its map; the state reads this view's
    // model.
    m_geometry = std::make_unique<TextDocumentGeometry>(m_display.document.get(), &m_display.map);
    m_state.setDocument(&m_model);
    // Cleared because the RefreshMarks(true) below already does the full rebuild.
    m_state.setDocumentChanged(false);
    applyLayoutMode();
    RefreshMarks(true);
    m_gutter->update();
    emit codingBarStatesChanged();
    return error;
}

void DocumentView::syncGeometry()
{
    if (!m_geometry)
        return;
    // Scroll value and viewport top let the state place entries level with their text lines.
    m_geometry->setScrollOffset(m_editor->verticalScrollBar()->value());
    // The margin's top is the splitter's; the text area starts below the editor's frame.
    m_geometry->setTopOffset(m_editor->viewport()->y());
}

void DocumentView::RefreshMarks(bool rebuild)
{
    // Nothing happens without a codebook or a loaded document, or while reloadKeepingScroll has
    // the state suspended.
    if (!m_codebook || !m_geometry || m_state.suspended())
        return;
    syncGeometry();
    m_state.refresh(*m_geometry, *m_codebook, m_rights, m_coder, rebuild);
    // A rebuild may change the margin width. When the splitter really moved, the text rewraps, so
    // the geometry is synced and the state rebuilt a second time.
    if (rebuild && applyMarginWidth()) {
        // The text was laid out again at its new width.
        syncGeometry();
        m_state.refresh(*m_geometry, *m_codebook, m_rights, m_coder, true);
    }
    m_margin->redraw();
    // The visible marker list is rebuilt with the entries; the colours follow it.
    if (rebuild)
        updateCodeColours();
    else
        applyVisibleColours();
}

void DocumentView::setMarginShare(double share)
{
    // A share of 0 makes applyMarginWidth fit the width to the entries; the 0.9 cap keeps a tenth
    // for the editor.
    m_marginShare = std::clamp(share, 0.0, 0.9);
    RefreshMarks(true);
}

bool DocumentView::applyMarginWidth()
{
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (m_codePanel->isHidden() || total <= 0)
        return false;
    // Example: share 0.25 of 520 pixels gives 130; share 0 asks marginFitWidth for a width from
    // the entries.
    const int wanted = m_marginShare > 0 ? qRound(m_marginShare * total) : marginFitWidth(m_state.entries(), total);
    if (wanted == sizes.value(1))
        return false;
    m_splitter->setSizes({ total - wanted, wanted });
    // True only when the splitter took the new sizes, which means the text was laid out again.
    return m_splitter->sizes() != sizes;
}

qsizetype DocumentView::selectionStart() const
{
    // Editor positions become model offsets, the units bookmarks and the stored text use.
    return m_display.map.toModel(m_editor->textCursor().selectionStart());
}

qsizetype DocumentView::selectionEnd() const
{
    return m_display.map.toModel(m_editor->textCursor().selectionEnd());
}

void DocumentView::setSelection(qsizetype start, qsizetype end)
{
    QTextCursor c(m_editor->document());
    c.setPosition(m_display.map.toDocument(start));
    c.setPosition(m_display.map.toDocument(end), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(c);
}

QString DocumentView::selectedText() const
{
    const qsizetype a = selectionStart(), b = selectionEnd();
    // Read from the model text by model offsets; empty when nothing is selected.
    return b > a ? m_model.text.mid(a, b - a) : QString();
}

bool DocumentView::selectCoding(const QString& marker)
{
    const tw::rtf::Bookmark* bm = m_model.findBookmark(marker);
    if (!bm)
        return false;
    // An unclosed bookmark runs to the end of the text.
    setSelection(bm->start, bm->closed ? bm->end : m_model.text.size());
    return true;
}

QString DocumentView::positionStatus() const
{
    const qsizetype pos = m_display.map.toModel(m_editor->textCursor().position());
    const int par = m_model.paragraphAt(pos);
    const qsizetype col = par >= 0 ? pos - m_model.paragraphs.at(par).start : 0;
    // One-based, with a leading blank and two trailing. For example, three characters into the
    // second paragraph gives " Par 2, Col 4  ". A position outside every paragraph gives " Par 0,
    // Col 1  ".
    return QStringLiteral(" Par %1, Col %2  ").arg(par + 1).arg(col + 1);
}

void DocumentView::onScrolled()
{
    emit statusTextChanged(positionStatus());
    // Scrolling only repositions entries, unless a resize, ruler or page change flagged the
    // document. In that case there is one full rebuild and the flag is cleared.
    const bool rebuild = m_state.documentChanged();
    RefreshMarks(rebuild);
    if (rebuild)
        m_state.setDocumentChanged(false);
}

void DocumentView::onSelectionChanged()
{
    // A selection change not made by onEntryPressed drops the margin's selected coding;
    // m_inSelectionChange shields the view's own selectCoding.
    if (!m_inSelectionChange && !m_state.selectedMarker().isEmpty()) {
        m_state.clearSelection();
        RefreshMarks(false);
    }
    emit codingBarStatesChanged();
}

void DocumentView::onEntryPressed(int index, bool onGrip, Qt::MouseButton button)
{
    // The old selection tells a first click on an entry from a repeated one.
    const qsizetype oldStart = selectionStart(), oldEnd = selectionEnd();
    if (index < 0 || index >= m_state.entries().size()) {
        m_state.clearSelection();
    } else {
        // Copied, because the refreshes below rebuild the entry list.
        const LocationSet entry = m_state.entries().at(index);
        m_inSelectionChange = true;
        selectCoding(entry.marker);
        m_inSelectionChange = false;
        const bool unchanged = selectionStart() == oldStart && selectionEnd() == oldEnd;
        if (button == Qt::LeftButton && onGrip && entry.hasComment) {
            // The coding's comment window is not part of this edition.
        } else if ((unchanged || button == Qt::RightButton) && rightAt(m_rights, 7) && rightAt(m_rights, 5)) {
            m_state.select(entry.marker);
            RefreshMarks(false);
        } else {
            // A first click selects the coding's text; the next click on it selects the coding.
            m_state.clearSelection();
        }
    }
    emit statusTextChanged(positionStatus());
    emit codingBarStatesChanged();
}

void DocumentView::reloadKeepingScroll(const QByteArray& rtf)
{
    // The scroll is saved because loading resets it. Suspending the state makes the RefreshMarks
    // inside loadDocument do nothing until the scroll is back. Then one full rebuild follows.
    const int scroll = m_editor->verticalScrollBar()->value();
    const DocumentCell cell = m_cell;
    m_state.setSuspended(true);
    loadDocument(rtf, cell);
    m_state.setSuspended(false);
    m_editor->verticalScrollBar()->setValue(scroll);
    m_state.setDocumentChanged(true);
    RefreshMarks(true);
}

void DocumentView::showStored(const QByteArray& rtf)
{
    // documentStored is emitted only for a cell that has a table.
    if (m_cell.table)
        emit documentStored();
    reloadKeepingScroll(rtf);
}

bool DocumentView::acceptsCodings() const
{
    return !m_rtf.isEmpty() && canEdit(m_cell, { m_rights, m_coder });
}

QString DocumentView::AddCodeInmemo(const QString& code, bool selectAfterwards)
{
    // When no codebook is set, applyCoding gets an empty one.
    static const Codebook noCodebook;
    ApplyCodingRequest request;
    request.code = code;
    request.start = selectionStart();
    request.end = selectionEnd();
    int step = 0;
    const tw::Result<CodingEdit> added
        = applyCoding(m_cell, request, m_codebook ? *m_codebook : noCodebook, { m_rights, m_coder }, m_rtf, &step);
    // step tells where applyCoding stopped. At ApplyRefused only the message is returned; any
    // other step prefixes "Error on line #n".
    if (!added)
        return step == ApplyRefused ? added.message()
                                    : QStringLiteral("Error on line #%1\n").arg(step) + added.message();
    showStored(added->rtf);
    // With Ctrl held, the new coding's text is selected after the reload.
    if (selectAfterwards)
        selectCoding(added->marker);
    return {};
}

QString DocumentView::CodeBtnClick(const QString& dropDownText, bool ctrlHeld)
{
    // With no stored RTF (nothing loaded, or a failed parse) the click does nothing.
    if (m_rtf.isEmpty())
        return {};
    return AddCodeInmemo(dropDownText, ctrlHeld);
}

QString DocumentView::Deletebookmark1Click()
{
    const QString marker = m_state.selectedMarker();
    if (marker.isEmpty() || m_rtf.isEmpty())
        return {};
    const tw::Result<CodingEdit> removed = removeStoredCoding(m_cell, marker, { m_rights, m_coder }, m_rtf);
    if (!removed)
        return removed.message();
    showStored(removed->rtf);
    // The removed marker no longer exists, so it cannot stay selected.
    m_state.clearSelection();
    RefreshMarks(true);
    return {};
}

void DocumentView::onKeyReleased(int key)
{
    // Keys that can add, remove or move text rebuild the marks; other keys leave them as they are.
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Delete:
    case Qt::Key_V:
    case Qt::Key_X:
        RefreshMarks(true);
        break;
    default:
        break;
    }
}

void DocumentView::onLinkActivated(const QString& target)
{
    // Hyperlinks go to the desktop's "open" action, web and mail addresses only.
    tw::ui::openUrlSafely(QUrl(target), tw::ui::LocalFiles::Refused);
}

// --- code display modes ---------------------------------------------------------------

void DocumentView::setCodeViewMode(int mode)
{
    // Out-of-range modes are clamped to the nearest valid one.
    m_codeViewMode = std::clamp(mode, 0, kCodeViewModes - 1);
    updateCodeColours();
}

void DocumentView::setHighlightColours(const HighlightColours& colours)
{
    m_highlight = colours;
    updateCodeColours();
}

void DocumentView::repaintCodeColours()
{
    updateCodeColours();
}

void DocumentView::updateCodeColours()
{
    QList<ColourRun> runs;
    // Runs exist only above CodeViewNormal with a codebook; otherwise the list is empty and the
    // colouring is cleared.
    if (m_codebook && m_codeViewMode > CodeViewNormal)
        runs = codeViewRuns(m_model, m_codeViewMode, m_state.visibleMarkers(), *m_codebook, m_highlight);
    // The applied range is forgotten only when the runs really changed, so unchanged runs on
    // screen are not rewritten.
    if (runs != m_colourRuns) {
        m_colourRuns = std::move(runs);
        m_appliedFirst = m_appliedLast = -1;
    }
    applyVisibleColours();
}

void DocumentView::applyVisibleColours()
{
    if (m_colourRuns.isEmpty()) {
        // Clears at most once: an applied range of 0..0 marks that the editor holds no extra
        // selections.
        if (m_appliedFirst != 0 || m_appliedLast != 0) {
            m_editor->setExtraSelections({});
            m_appliedFirst = m_appliedLast = 0;
        }
        return;
    }
    // The model range in view, from the characters at the viewport's corners.
    const QRect vp = m_editor->viewport()->rect();
    const qsizetype from = m_display.map.toModel(m_editor->cursorForPosition(vp.topLeft()).position());
    // The +1 makes to exclusive. Both lower_bound searches need the runs ordered by position.
    const qsizetype to = m_display.map.toModel(m_editor->cursorForPosition(vp.bottomRight()).position()) + 1;
    auto first = std::lower_bound(
        m_colourRuns.cbegin(), m_colourRuns.cend(), from, [](const ColourRun& r, qsizetype p) { return r.end <= p; });
    // first is the first run ending after from; last is the first run starting at or after to.
    auto last
        = std::lower_bound(first, m_colourRuns.cend(), to, [](const ColourRun& r, qsizetype p) { return r.start < p; });
    // A few runs either side, so that a small scroll shows no uncoloured edge.
    const qsizetype firstIndex = std::max<qsizetype>(0, (first - m_colourRuns.cbegin()) - 8);
    const qsizetype lastIndex = std::min<qsizetype>(m_colourRuns.size(), (last - m_colourRuns.cbegin()) + 8);
    if (firstIndex == m_appliedFirst && lastIndex == m_appliedLast)
        return;
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(lastIndex - firstIndex);
    QTextDocument* doc = m_editor->document();
    for (qsizetype i = firstIndex; i < lastIndex; ++i) {
        const ColourRun& r = m_colourRuns.at(i);
        QTextEdit::ExtraSelection sel;
        sel.cursor = QTextCursor(doc);
        sel.cursor.setPosition(m_display.map.toDocument(r.start));
        sel.cursor.setPosition(m_display.map.toDocument(r.end), QTextCursor::KeepAnchor);
        sel.format.setBackground(windowsColour(r.colour.background));
        sel.format.setForeground(windowsColour(r.colour.character));
        selections.append(sel);
    }
    m_editor->setExtraSelections(selections);
    m_appliedFirst = firstIndex;
    m_appliedLast = lastIndex;
}

AttrColor DocumentView::shownColoursAt(qsizetype position) const
{
    // upper_bound finds the first run starting after position; the run before it colours position
    // only if position is before its end. For example, a run over [5,10) colours 9 but not 10.
    auto it = std::upper_bound(m_colourRuns.cbegin(), m_colourRuns.cend(), position,
        [](qsizetype p, const ColourRun& r) { return p < r.start; });
    if (it == m_colourRuns.cbegin())
        return {};
    --it;
    return position < it->end ? it->colour : AttrColor {};
}

// --- view options ---------------------------------------------------------------------

void DocumentView::applyLayoutMode()
{
    // A printed page: 8.5 inches less two 1-inch margins.
    const int dpi = m_editor->logicalDpiX();
    if (m_pageMode) {
        m_editor->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // At 96 dpi: a line width of 624 pixels (6.5 inches) and a document margin of 48 pixels.
        m_editor->setLineWrapColumnOrWidth(dpi * 13 / 2);
        m_editor->document()->setDocumentMargin(dpi / 2.0);
    } else {
        m_editor->setLineWrapMode(QTextEdit::WidgetWidth);
        m_editor->document()->setDocumentMargin(4);
    }
}

void DocumentView::setPageMode(bool on)
{
    if (on == m_pageMode)
        return;
    m_pageMode = on;
    applyLayoutMode();
    // The ruler repaints because the line width changed.
    m_ruler->update();
    m_state.setDocumentChanged(true);
    RefreshMarks(true);
}

void DocumentView::setRulerVisible(bool on)
{
    m_rulerVisible = on;
    m_ruler->setVisible(on);
    m_marginHeader->setVisible(on);
    m_state.setDocumentChanged(true);
    RefreshMarks(true);
}

void DocumentView::setLineNumbersVisible(bool on)
{
    m_lineNumbersVisible = on;
    m_gutter->setVisible(on);
}

void DocumentView::setReadOnly(bool on)
{
    m_editor->setReadOnly(on);
    // Read-only still allows selecting by mouse and keyboard.
    m_editor->setTextInteractionFlags(
        on ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction);
}

bool DocumentView::isReadOnly() const
{
    return m_editor->isReadOnly();
}

void DocumentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text rewraps at the new width; the flag also makes the next scroll rebuild.
    m_state.setDocumentChanged(true);
    RefreshMarks(true);
}

} // namespace tw::coding
