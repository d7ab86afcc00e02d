#include "coding/windows/DocumentView.h"

#include "coding/Codebook.h"
#include "coding/windows/CodingMargin.h"
#include "platform/rtf/RtfReader.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace tw::coding {

CodingBarStates codingBarStates(const QString& selectedText, const QString& dropDownText)
{
    CodingBarStates s;
    const bool hasSelection = !selectedText.trimmed().isEmpty();
    s.applyEnabled = hasSelection && !dropDownText.isEmpty();
    s.quoteEnabled = hasSelection;
    s.plusEnabled = hasSelection;
    return s;
}

namespace {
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
    m_editor = new QTextEdit(m_splitter);
    m_editor->setObjectName(QStringLiteral("TheMemo"));
    m_editor->setReadOnly(true);
    m_editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_margin = new CodingMargin(m_splitter);
    m_margin->setObjectName(QStringLiteral("CodePanel"));
    m_margin->setState(&m_state);
    m_state.setLabelMetrics(&m_margin->metrics());
    m_splitter->addWidget(m_editor);
    m_splitter->addWidget(m_margin);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setSizes({ 400, 120 });
    layout->addWidget(m_splitter);

    connect(m_editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentView::onScrolled);
    connect(m_editor, &QTextEdit::selectionChanged, this, &DocumentView::onSelectionChanged);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        m_state.setDocumentChanged(true);
        RefreshMarks(true);
    });
    connect(m_margin, &CodingMargin::entryPressed, this, &DocumentView::onEntryPressed);
    connect(m_margin, &CodingMargin::plainClicked, this, [this] { RefreshMarks(true); });
    connect(m_margin, &CodingMargin::removeCodingRequested, this, [this] {
        const QString e = Deletebookmark1Click();
        if (!e.isEmpty())
            emit errorOccurred(e);
    });
    connect(m_margin, &CodingMargin::colourModeRequested, this, [this](bool byCoder) {
        m_state.setByCoder(byCoder);
        if (m_codebook) {
            m_codebook->setColourMode(byCoder ? ColourMode::ByCoder : ColourMode::ByCode);
            m_codebook->GetColorList();
        }
        RefreshMarks(true);
    });
}

DocumentView::~DocumentView()
{
    // The editor must let go of the document before it is destroyed.
    m_editor->setDocument(new QTextDocument(m_editor));
}

void DocumentView::setCodebook(Codebook* codebook)
{
    m_codebook = codebook;
    m_margin->setCodebook(codebook);
    if (codebook)
        m_state.setByCoder(codebook->colourMode() == ColourMode::ByCoder);
}

void DocumentView::setAccess(const QString& rights, const QString& coder)
{
    m_rights = rights;
    m_coder = coder;
    setCodePanelVisible(m_codePanelVisible);
}

void DocumentView::setCodePanelVisible(bool on)
{
    m_codePanelVisible = on;
    m_margin->setVisible(on && rightAt(m_rights, 5));
}

void DocumentView::clearDocument()
{
    loadDocument(QByteArray("{\\rtf1}"), {});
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
        read = tw::rtf::readRtf(QByteArray("{\\rtf1}"));
    }
    tw::rtf::DisplayDocument display = tw::rtf::buildTextDocument(read.document);
    // Switch the editor to the new document before the old one goes.
    m_editor->setDocument(display.document.get());
    m_display = std::move(display);
    m_model = std::move(read.document);
    m_rtf = error.isEmpty() ? rtf : QByteArray();
    m_cell = cell;
    m_geometry = std::make_unique<TextDocumentGeometry>(m_display.document.get(), &m_display.map);
    m_state.setDocument(&m_model);
    m_state.setDocumentChanged(false);
    RefreshMarks(true);
    emit codingBarStatesChanged();
    return error;
}

void DocumentView::syncGeometry()
{
    if (!m_geometry)
        return;
    m_geometry->setScrollOffset(m_editor->verticalScrollBar()->value());
    // The margin's top is the splitter's; the text area starts below the editor's frame.
    m_geometry->setTopOffset(m_editor->viewport()->y());
}

void DocumentView::RefreshMarks(bool rebuild)
{
    if (!m_codebook || !m_geometry || m_state.suspended())
        return;
    syncGeometry();
    m_state.refresh(*m_geometry, *m_codebook, m_rights, m_coder, rebuild);
    m_margin->redraw();
}

qsizetype DocumentView::selectionStart() const
{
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
    return b > a ? m_model.text.mid(a, b - a) : QString();
}

bool DocumentView::selectCoding(const QString& marker)
{
    const tw::rtf::Bookmark* bm = m_model.findBookmark(marker);
    if (!bm)
        return false;
    setSelection(bm->start, bm->closed ? bm->end : m_model.text.size());
    return true;
}

QString DocumentView::positionStatus() const
{
    const qsizetype pos = m_display.map.toModel(m_editor->textCursor().position());
    const int par = m_model.paragraphAt(pos);
    const qsizetype col = par >= 0 ? pos - m_model.paragraphs.at(par).start : 0;
    return QStringLiteral(" Par %1, Col %2  ").arg(par + 1).arg(col + 1);
}

void DocumentView::onScrolled()
{
    emit statusTextChanged(positionStatus());
    const bool rebuild = m_state.documentChanged();
    RefreshMarks(rebuild);
    if (rebuild)
        m_state.setDocumentChanged(false);
}

void DocumentView::onSelectionChanged()
{
    if (!m_inSelectionChange && !m_state.selectedMarker().isEmpty()) {
        m_state.clearSelection();
        RefreshMarks(false);
    }
    emit codingBarStatesChanged();
}

void DocumentView::onEntryPressed(int index, bool onGrip, Qt::MouseButton button)
{
    const qsizetype oldStart = selectionStart(), oldEnd = selectionEnd();
    if (index < 0 || index >= m_state.entries().size()) {
        m_state.clearSelection();
    } else {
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
    if (m_cell.table)
        emit documentStored();
    reloadKeepingScroll(rtf);
}

QString DocumentView::AddCodeInmemo(const QString& code, bool selectAfterwards)
{
    static const Codebook noCodebook;
    ApplyCodingRequest request;
    request.code = code;
    request.start = selectionStart();
    request.end = selectionEnd();
    int step = 0;
    const tw::Result<CodingEdit> added
        = applyCoding(m_cell, request, m_codebook ? *m_codebook : noCodebook, { m_rights, m_coder }, m_rtf, &step);
    if (!added)
        return step == ApplyRefused ? added.message()
                                    : QStringLiteral("Error on line #%1\n").arg(step) + added.message();
    showStored(added->rtf);
    if (selectAfterwards)
        selectCoding(added->marker);
    return {};
}

QString DocumentView::CodeBtnClick(const QString& dropDownText, bool ctrlHeld)
{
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
    m_state.clearSelection();
    RefreshMarks(true);
    return {};
}

void DocumentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_state.setDocumentChanged(true);
    RefreshMarks(true);
}

} // namespace tw::coding
