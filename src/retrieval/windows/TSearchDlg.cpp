/*
 * Runs a non-modal text retrieval window with a tab for building a search and a tab listing its
 * hits in a grid. RunBtnClick reads the widgets into options, compiles the query, sets up the grid
 * columns and hands the search to the session's job runner. The worker posts each hit and progress
 * change back to this thread through queued calls, and finishSearch takes the final result, adds
 * any rows still missing and sizes the grid. The flag m_running spans that whole cycle: it
 * disables the buttons, drops late rows and blocks row display, and finishSearch or InitAll clears
 * it. Choosing a row turns the hidden key column into a target for m_showHit, and queries can be
 * saved and reloaded through TQueryDlg under kind 'T'.
 */
#include "retrieval/windows/TSearchDlg.h"

#include "coding/Codebook.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "retrieval/DocumentCache.h"
#include "retrieval/Thesaurus.h"
#include "retrieval/windows/CheckListRestore.h"
#include "retrieval/windows/TThesaurusDlg.h"
#include "store/CaseList.h"
#include "store/Project.h"
#include "store/ProjectSession.h"
#include "widgets/DialogSettings.h"
#include "widgets/GridModelFromView.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/Language.h"
#include "widgets/MessageBox.h"
#include "widgets/Navigation.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TQueryDlg.h"
#include "widgets/TSelectTreeForm.h"
#include "widgets/TableSaveDialog.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>
#include <limits>

using Unit = tw::retrieval::SearchUnit;
using tw::analysis::TQueryDlg;

namespace {

// "en", "fr", "es": the interface language now (the query language follows it).
QString interfaceLanguage()
{
    const int l = tw::ui::Language::instance()->current();
    // The current language value is compared with two fixed numbers, and any other value falls
    // back to English.
    return l == 12 ? QStringLiteral("fr") : l == 3082 ? QStringLiteral("es") : QStringLiteral("en");
}

// The hidden first grid column holds each hit's key, and its header holds the search unit number,
// which HitGridSelectCell reads back.
constexpr int kKeyColumn = 0;
// Role on the key item that stores the hit's start and end as a QPoint, while Qt::UserRole on the
// same item carries the marker.
constexpr int kRangeRole = Qt::UserRole + 1;

// Cell text with <B>...</B> marks, as rich text with everything else escaped.
QString markedToHtml(const QString& text)
{
    QString out;
    qsizetype at = 0;
    // Walks the text pair by pair: each <B> is matched with the first </B> after it, and the text
    // between is escaped and wrapped in <b>. Without a matching pair the rest, including any lone
    // <B>, is escaped as literal text. Example: "a<B>x&y</B>b" gives "a<b>x&amp;y</b>b".
    while (true) {
        const qsizetype b = text.indexOf(QStringLiteral("<B>"), at);
        // The search for the closing mark starts just after the three characters of <B>, so
        // "<B></B>" yields an empty bold run.
        const qsizetype e = b < 0 ? -1 : text.indexOf(QStringLiteral("</B>"), b + 3);
        if (b < 0 || e < 0) {
            out += text.mid(at).toHtmlEscaped();
            return out;
        }
        out += text.mid(at, b - at).toHtmlEscaped();
        out += QStringLiteral("<b>") + text.mid(b + 3, e - b - 3).toHtmlEscaped() + QStringLiteral("</b>");
        // Skips the four characters of </B>. A second <B> inside a pair is escaped as plain text,
        // because only the first </B> after the opening mark is sought.
        at = e + 4;
    }
}

// Draws the "Text" column with the found words in bold; wraps when the grid is multi-line.
class MarkedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by setUpColumns and applyMultiline. When false, the document is laid out on one line at
    // its natural width and clipped to the cell.
    bool wrap = false;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // The base item is drawn with empty text so the style paints the background, selection and
        // focus, and the marked text is then drawn over it.
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextDocument doc;
        doc.setDefaultFont(opt.font);
        if (wrap)
            doc.setTextWidth(opt.rect.width());
        doc.setHtml(markedToHtml(text));
        painter->save();
        // The document is painted in cell coordinates and clipped to the cell, so long unwrapped
        // text does not spill into neighbouring columns.
        painter->translate(opt.rect.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), opt.rect.size()));
        QAbstractTextDocumentLayout::PaintContext ctx;
        // The selected row is drawn with a white font.
        ctx.palette.setColor(QPalette::Text, (opt.state & QStyle::State_Selected) ? Qt::white : Qt::black);
        doc.documentLayout()->draw(painter, ctx);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        QTextDocument doc;
        doc.setDefaultFont(opt.font);
        // The wrapping width is at least 50 pixels, so a collapsed or not yet laid out cell still
        // gets a usable height.
        if (wrap)
            doc.setTextWidth(std::max(50, opt.rect.width()));
        doc.setHtml(markedToHtml(opt.text));
        // The width is the unwrapped natural width and the height is the laid-out height, which
        // resizeRowsToContents uses for multi-line rows.
        return QSize(int(doc.idealWidth()), int(doc.size().height()));
    }
};

} // namespace

// The running search: its progress and cancel flag, and the result it hands back.
class TSearchDlg::Job : public tw::CancelFlagProgress {
public:
    // Keeps a raw dialog pointer, and progress posts go through a QPointer so that a destroyed
    // dialog receives nothing.
    explicit Job(TSearchDlg* dlg)
        : m_dlg(dlg)
    { }
    // Forwards the start to the runner's progress and keeps the total, floored at 1 so that the
    // percent division in update never divides by zero.
    void start(const QString& message, qint64 total) override
    {
        tw::CancelFlagProgress::start(message, total);
        m_total = std::max<qint64>(total, 1);
        if (outer)
            outer->start(message, total);
    }
    void end() override
    {
        if (outer)
            outer->end();
    }
    // Runs on the worker thread. A false answer from the runner's progress becomes this job's
    // cancel, so the runner and the dialog's Cancel both stop the search.
    bool update(qint64 position) override
    {
        if (outer && !outer->update(position))
            cancel();
        // Rounds to the nearest percent. Example with a total of 3: position 1 gives (100+1)/3 =
        // 33, and position 2 gives (200+1)/3 = 67.
        const int percent = int((position * 100 + m_total / 2) / m_total);
        // exchange stores the new value and returns the old one, so a call is posted only when the
        // percent changes and repeated values do not flood the UI thread.
        if (percent != m_lastPercent.exchange(percent)) {
            QPointer<TSearchDlg> dlg(m_dlg);
            QMetaObject::invokeMethod(
                m_dlg,
                [dlg, percent] {
                    if (dlg)
                        dlg->onProgress(percent);
                },
                Qt::QueuedConnection);
        }
        // The base class's flag decides whether the search goes on, so a cancel from either source
        // is seen here.
        return tw::CancelFlagProgress::update(position);
    }
    tw::Progress* outer = nullptr; // the job runner's progress, when it runs the search
    // Starts as an error with an empty message. finishSearch shows no warning for an empty
    // message, so a job that never stored a result ends quietly.
    tw::Result<tw::retrieval::TextSearchResult> result = tw::Status::error(QString());

private:
    TSearchDlg* m_dlg;
    qint64 m_total = 1;
    // Atomic because update runs on the worker. The start value -1 makes the first update always
    // post.
    std::atomic<int> m_lastPercent { -1 };
};

TSearchDlg::TSearchDlg(tw::store::ProjectSession& session, tw::ui::Navigation& navigation,
    tw::retrieval::Thesaurus& thesaurus, const QString& settingsFile, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_navigation(navigation)
    , m_thesaurus(thesaurus)
    , m_settingsFile(settingsFile)
{
    // The lists and hits belong to the project that is closing.
    connect(&m_session, &tw::store::ProjectSession::aboutToClose, this, [this] { InitAll(true); });
    // The object name is the settings section that restorePosition looks for.
    setObjectName(QStringLiteral("SearchDlg"));
    setWindowTitle(tr("Text Retrieval"));
    setModal(false);
    // Keeps the modeless window above the others. ThesaurusBtnClick lifts this flag while the
    // thesaurus editor is open.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);

    auto* outer = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    outer->addWidget(m_pages);

    // --- "Search Expression" ---
    auto* query = new QWidget;
    auto* ql = new QVBoxLayout(query);
    auto* inRow = new QHBoxLayout;
    inRow->addWidget(new QLabel(tr("Search in:")));
    m_memoList = new TCheckListEdit;
    m_memoList->setObjectName(QStringLiteral("MemoList"));
    inRow->addWidget(m_memoList, 1);
    inRow->addWidget(new QLabel(tr("Search unit:")));
    m_unit = new QComboBox;
    m_unit->setObjectName(QStringLiteral("SearchUnit"));
    inRow->addWidget(m_unit);
    ql->addLayout(inRow);

    m_retrieveAll = new QRadioButton(tr("Retrieve all units"));
    m_retrieveAll->setObjectName(QStringLiteral("isRetrieveAll"));
    m_isExpression = new QRadioButton(tr("Search for text:"));
    m_isExpression->setObjectName(QStringLiteral("IsExpression"));
    m_isExpression->setChecked(true);
    ql->addWidget(m_retrieveAll);
    auto* exprRow = new QHBoxLayout;
    exprRow->addWidget(m_isExpression);
    m_expression = new QComboBox;
    m_expression->setObjectName(QStringLiteral("ExpressionStr"));
    m_expression->setEditable(true);
    // With NoInsert, typing never adds entries; the history grows only in RunBtnClick, after a
    // query has compiled.
    m_expression->setInsertPolicy(QComboBox::NoInsert);
    m_expression->setEditText(QStringLiteral("(power OR conflict) AND NOT war"));
    m_expression->setMinimumWidth(320);
    exprRow->addWidget(m_expression, 1);
    m_thesaurusBtn = new QToolButton;
    m_thesaurusBtn->setObjectName(QStringLiteral("ThesaurusBtn"));
    m_thesaurusBtn->setText(QStringLiteral("@"));
    m_thesaurusBtn->setToolTip(tr("Thesaurus Search"));
    exprRow->addWidget(m_thesaurusBtn);
    ql->addLayout(exprRow);
    auto* optRow = new QHBoxLayout;
    m_caseSensitive = new QCheckBox(tr("Case sensitive"));
    m_caseSensitive->setObjectName(QStringLiteral("CaseSensitive"));
    m_wholeWord = new QCheckBox(tr("Whole words"));
    m_wholeWord->setObjectName(QStringLiteral("WholeWord"));
    m_wholeWord->setChecked(true);
    m_uncoded = new QCheckBox(tr("Uncoded text segments only"));
    m_uncoded->setObjectName(QStringLiteral("UncodedBtn"));
    optRow->addWidget(m_caseSensitive);
    optRow->addWidget(m_wholeWord);
    optRow->addStretch();
    optRow->addWidget(m_uncoded);
    ql->addLayout(optRow);

    // Shown only when the unit is coded segments, as RefreshButtons decides.
    m_codePanel = new QGroupBox;
    auto* cl = new QHBoxLayout(m_codePanel);
    m_codeAll = new QRadioButton(tr("All"));
    m_codeAll->setObjectName(QStringLiteral("CodeAll"));
    m_codeAll->setChecked(true);
    m_codeSelected = new QRadioButton(tr("Selected:"));
    m_codeSelected->setObjectName(QStringLiteral("CodeSelected"));
    m_codesList = new TCheckListEdit;
    m_codesList->setObjectName(QStringLiteral("CodesList"));
    m_codePickBtn = new QToolButton;
    m_codePickBtn->setText(QStringLiteral("..."));
    cl->addWidget(m_codeAll);
    cl->addWidget(m_codeSelected);
    cl->addWidget(m_codesList, 1);
    cl->addWidget(m_codePickBtn);
    ql->addWidget(m_codePanel);

    // Visible only with project right 14, and gatherOptions likewise passes the added variables
    // only then.
    m_varPanel = new QGroupBox(tr("Variables in report"));
    auto* vl = new QHBoxLayout(m_varPanel);
    vl->addWidget(new QLabel(tr("Add variables:")));
    m_varList = new TCheckListEdit;
    m_varList->setObjectName(QStringLiteral("VarList"));
    vl->addWidget(m_varList, 1);
    ql->addWidget(m_varPanel);
    ql->addStretch();

    auto* buttons = new QHBoxLayout;
    m_saveQueryBtn = new QToolButton;
    m_saveQueryBtn->setText(tr("Save"));
    m_saveQueryBtn->setToolTip(tr("Save query"));
    m_loadQueryBtn = new QToolButton;
    m_loadQueryBtn->setText(tr("Load"));
    m_loadQueryBtn->setToolTip(tr("Load a previously saved query"));
    m_runBtn = new QPushButton(tr("Search"));
    m_runBtn->setObjectName(QStringLiteral("RunBtn"));
    m_runBtn->setDefault(true);
    auto* close1 = new QPushButton(tr("Close"));
    close1->setToolTip(tr("Close dialog"));
    buttons->addWidget(m_saveQueryBtn);
    buttons->addWidget(m_loadQueryBtn);
    buttons->addStretch();
    buttons->addWidget(m_runBtn);
    buttons->addWidget(close1);
    ql->addLayout(buttons);
    m_pages->addTab(query, tr("Search Expression"));

    // --- " Search Hits" ---
    auto* hits = new QWidget;
    auto* hl = new QVBoxLayout(hits);
    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("HitGrid"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The dialog filters the grid's key presses to handle F2 and the Ctrl+Shift coding shortcuts
    // in eventFilter.
    m_grid->installEventFilter(this);
    hl->addWidget(m_grid, 1);
    auto* hitButtons = new QHBoxLayout;
    m_saveGridBtn = new QToolButton;
    m_saveGridBtn->setText(tr("Save"));
    m_saveGridBtn->setToolTip(tr("Save retrieved text to disk"));
    m_printGridBtn = new QToolButton;
    m_printGridBtn->setText(tr("Print"));
    m_printGridBtn->setToolTip(tr("Print retrieved text"));
    m_multiline = new QCheckBox(tr("Multilines grid"));
    auto* close2 = new QPushButton(tr("Close"));
    close2->setToolTip(tr("Close dialog"));
    hitButtons->addWidget(m_saveGridBtn);
    hitButtons->addWidget(m_printGridBtn);
    hitButtons->addWidget(m_multiline);
    hitButtons->addStretch();
    hitButtons->addWidget(close2);
    hl->addLayout(hitButtons);
    m_pages->addTab(hits, tr(" Search Hits"));
    // The hits tab stays disabled until a search lists at least one row.
    m_pages->setTabEnabled(1, false);
    m_gridMenu = new QMenu(this);
    connect(
        m_gridMenu->addAction(tr("Copy to clipboard")), &QAction::triggered, this, &TSearchDlg::CopyToClipboardClick);

    // Status bar with the progress meter and Cancel, shown while a search runs.
    m_statusBar = new QWidget;
    auto* sl = new QHBoxLayout(m_statusBar);
    sl->setContentsMargins(0, 0, 0, 0);
    m_progressBar = new QProgressBar;
    m_progressBar->setRange(0, 100);
    m_cancelBtn = new QPushButton(tr("Cancel"));
    m_cancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    sl->addWidget(m_progressBar, 1);
    sl->addWidget(m_cancelBtn);
    outer->addWidget(m_statusBar);
    // Shown by RunBtnClick and hidden again by finishSearch or InitAll.
    m_statusBar->hide();

    // Every input that affects what may run is wired to RefreshButtons, which recomputes all the
    // button states.
    connect(m_unit, &QComboBox::currentIndexChanged, this, &TSearchDlg::RefreshButtons);
    connect(m_retrieveAll, &QRadioButton::toggled, this, [this](bool on) {
        if (on && m_expression->lineEdit())
            m_expression->lineEdit()->deselect();
        RefreshButtons();
    });
    connect(m_expression, &QComboBox::editTextChanged, this, &TSearchDlg::RefreshButtons);
    connect(m_memoList, &TCheckListEdit::checkedChanged, this, &TSearchDlg::RefreshButtons);
    // Checking any code switches the panel to Selected, so checked codes are used as the filter.
    connect(m_codesList, &TCheckListEdit::checkedChanged, this, [this] {
        if (!m_codesList->checkedNames().isEmpty())
            m_codeSelected->setChecked(true);
        RefreshButtons();
    });
    connect(m_codeSelected, &QRadioButton::toggled, this, &TSearchDlg::RefreshButtons);
    connect(m_codePickBtn, &QToolButton::clicked, this, [this] {
        m_codeSelected->setChecked(true);
        // The code picker tree on the code list; OK copies its checks back.
        tw::coding::TSelectTreeForm picker(m_session.codebook(), this);
        picker.LoadItems(m_codesList);
        if (picker.exec() == QDialog::Accepted)
            picker.SaveItems(m_codesList);
        RefreshButtons();
    });
    connect(m_thesaurusBtn, &QToolButton::clicked, this, &TSearchDlg::ThesaurusBtnClick);
    connect(m_runBtn, &QPushButton::clicked, this, &TSearchDlg::RunBtnClick);
    connect(m_cancelBtn, &QPushButton::clicked, this, &TSearchDlg::cancelSearch);
    // Close only hides the dialog, so its settings and hits survive until InitAll clears them.
    connect(close1, &QPushButton::clicked, this, &QDialog::hide);
    connect(close2, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_multiline, &QCheckBox::toggled, this, &TSearchDlg::applyMultiline);
    connect(m_saveGridBtn, &QToolButton::clicked, this, &TSearchDlg::SaveGridClick);
    connect(m_printGridBtn, &QToolButton::clicked, this, &TSearchDlg::PrintGridClick);
    connect(m_saveQueryBtn, &QToolButton::clicked, this, &TSearchDlg::SaveQueryClick);
    connect(m_loadQueryBtn, &QToolButton::clicked, this, &TSearchDlg::LoadQueryClick);
    // Moving the current cell shows the hit. HitGridSelectCell skips a key equal to the last one
    // shown, so moving within the same row does nothing.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) { HitGridSelectCell(row); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        // A double click clears the last shown key first, so the same hit is shown again.
        m_lastKeyShown.clear();
        HitGridSelectCell(row);
    });
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A right click selects the row under the pointer so that the copy command acts on it.
        const int row = m_grid->rowAt(pos.y());
        if (row >= 0)
            m_grid->selectRow(row);
        m_gridMenu->popup(m_grid->viewport()->mapToGlobal(pos));
    });
    // Only a resize of the last column while the grid has focus refits the row heights in
    // multi-line mode.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        if (m_multiline->isChecked() && m_grid->hasFocus() && section == m_grid->columnCount() - 1)
            m_grid->resizeRowsToContents();
    });
    // Enter in the expression runs the search only when the Search button is enabled, so an
    // incomplete setup does not start.
    if (m_expression->lineEdit())
        connect(m_expression->lineEdit(), &QLineEdit::returnPressed, this, [this] {
            if (m_runBtn->isEnabled())
                RunBtnClick();
        });
}

// Cancels and waits for any running search so the worker no longer posts to this dialog, then
// stores the window position.
TSearchDlg::~TSearchDlg()
{
    cancelSearch();
    waitForSearch();
    savePosition();
}

void TSearchDlg::restorePosition()
{
    // Runs once, on the first show. Without a section for this window, the default geometry stays.
    if (m_positionRestored || m_settingsFile.isEmpty())
        return;
    m_positionRestored = true;
    tw::ini::IniFile ini(m_settingsFile);
    if (ini.hasSection(objectName()))
        tw::ui::RestoreDialogSettings(this, ini);
}

void TSearchDlg::savePosition()
{
    // Saving is skipped until the position has been restored once, so a dialog that was never
    // shown does not overwrite the stored settings.
    if (m_settingsFile.isEmpty() || !m_positionRestored)
        return;
    tw::ini::IniFile ini(m_settingsFile);
    tw::ui::SaveDialogSettings(this, ini);
    (void)ini.save(); // a window position that cannot be kept is not worth a message
}

void TSearchDlg::showEvent(QShowEvent* event)
{
    restorePosition();
    QDialog::showEvent(event);
}

void TSearchDlg::closeEvent(QCloseEvent* event)
{
    // Closing only hides the dialog; it keeps its settings and hits.
    QDialog::closeEvent(event);
}

void TSearchDlg::initialize()
{
    tw::store::Project* p = &m_session.project();
    if (!p || !p->isOpen())
        return;
    // An exception from the project or the codebook stops the refresh at that point, and it is
    // only reported by a warning.
    try {
        // Document variables: new ones added, removed ones dropped, checks kept.
        const QStringList docs = p->documentVariables();
        const QStringList checked = m_memoList->checkedNames();
        QStringList current;
        for (int i = 0; i < m_memoList->count(); ++i)
            current.append(m_memoList->itemText(i));
        // The list is rebuilt only when its items differ from the project's variables, or on the
        // first opening after InitAll.
        if (m_firstOpening || current != docs) {
            m_memoList->setItems(docs);
            // With nothing checked, the document shown in navigation is checked, or the first
            // variable when no document is shown. Example: variables {A, B} and no document shown
            // check A.
            if (m_firstOpening || checked.isEmpty()) {
                const QString shown = m_navigation.shownDocument();
                m_memoList->setCheckedNames(QStringList { shown.isEmpty() && !docs.isEmpty() ? docs.first() : shown });
            } else {
                m_memoList->setCheckedNames(checked);
            }
        }
        // Codes, when the codebook changed since the last refresh.
        if (m_firstOpening || m_codebookCount != int(m_session.codebook().items().size())) {
            const QStringList keep = m_codesList->checkedNames();
            QStringList codes;
            for (const tw::coding::CodebookItem& it : m_session.codebook().items())
                if (it.isCode())
                    codes.append(it.name);
            m_codesList->setItems(codes);
            m_codesList->setCheckedNames(keep);
            // The stored count is compared at the next refresh, and the -1 set by InitAll forces a
            // rebuild.
            m_codebookCount = int(m_session.codebook().items().size());
        }
        // The added-variable list is filled from the table's non-memo fields once per opening, or
        // whenever it is empty.
        if (m_firstOpening || m_varList->count() == 0) {
            QStringList vars;
            for (const tw::dbf::FieldDescriptor& f : p->table()->fields())
                if (!f.isMemo())
                    vars.append(f.name);
            m_varList->setItems(vars);
        }
        // Units: "Coded Segments" only with rights position 5.
        const int unit = m_unit->currentIndex();
        // Signals are blocked while the combo is refilled, so RefreshButtons does not run on a
        // passing index.
        m_unit->blockSignals(true);
        m_unit->clear();
        m_unit->addItems({ tw::retrieval::searchUnitText(Unit::Documents),
            tw::retrieval::searchUnitText(Unit::Paragraphs), tw::retrieval::searchUnitText(Unit::Sentences) });
        if (p->right(5))
            m_unit->addItem(tw::retrieval::searchUnitText(Unit::CodedSegments));
        // The previous unit is kept when it still exists. Otherwise, for example on the first fill
        // (index -1) or when coded segments are no longer offered, index 1 (Paragraphs) is chosen.
        m_unit->setCurrentIndex(unit >= 0 && unit < m_unit->count() ? unit : 1);
        m_unit->blockSignals(false);
        m_firstOpening = false;
        refreshSavedQueries();
    } catch (...) {
        tw::ui::MessageBox::warning(this, tr("Error in SearchDlg.FormActivate"));
    }
}

void TSearchDlg::InitAll(bool clear)
{
    // Does nothing when clear is false. With clear true, it stops the search, empties the cache,
    // grid and lists, and resets the counters so that the next initialize rebuilds everything.
    if (clear) {
        cancelSearch();
        waitForSearch();
        // A search stopped by the project's close never finishes: forget it.
        m_running = false;
        m_statusBar->hide();
        // Cached document data belongs to the project that is closing.
        m_cache->clear();
        m_grid->clear();
        m_grid->setRowCount(0);
        m_grid->setColumnCount(0);
        m_pages->setCurrentIndex(0);
        m_pages->setTabEnabled(1, false);
        m_memoList->clearItems();
        m_varList->clearItems();
        // The codes list is not emptied here; the -1 count and m_firstOpening make initialize
        // rebuild it.
        m_codebookCount = -1;
        m_firstOpening = true;
        m_lastCaseShown = 0;
        m_lastKeyShown.clear();
        refreshSavedQueries();
    }
}

void TSearchDlg::RefreshButtons()
{
    // The combo index is compared directly with SearchUnit values, which relies on initialize
    // adding the units in that order.
    const bool codePanel = m_unit->currentIndex() == int(Unit::CodedSegments);
    m_codePanel->setVisible(codePanel);
    const int unit = m_unit->currentIndex();
    m_uncoded->setVisible(unit == int(Unit::Paragraphs) || unit == int(Unit::Sentences));
    m_varPanel->setVisible(m_session.project().right(14));
    // A search needs at least one checked document variable, at least one checked code when
    // filtering by selected codes, and a non-blank expression unless all units are retrieved.
    // Example: "Retrieve all units" with an empty expression is allowed.
    bool run = !m_memoList->checkedNames().isEmpty();
    if (codePanel && m_codeSelected->isChecked() && m_codesList->checkedNames().isEmpty())
        run = false;
    if (!m_retrieveAll->isChecked() && m_expression->currentText().trimmed().isEmpty())
        run = false;
    // Nothing can start while a search is running.
    m_runBtn->setEnabled(run && !m_running);
    // Save follows Search, so a query that could not run cannot be saved.
    m_saveQueryBtn->setEnabled(m_runBtn->isEnabled());
    m_loadQueryBtn->setEnabled(m_savedQueries && !m_running);
    const bool anyHit = m_grid->rowCount() > 0 && !m_running;
    m_saveGridBtn->setEnabled(anyHit);
    m_printGridBtn->setEnabled(anyHit);
    const bool expr = m_isExpression->isChecked();
    m_expression->setEnabled(expr);
    m_wholeWord->setEnabled(expr);
    m_caseSensitive->setEnabled(expr);
    m_thesaurusBtn->setEnabled(expr);
    QPalette pal = m_codesList->palette();
    // The codes list stays enabled; only its text colour shows whether the codes are used.
    pal.setColor(QPalette::Text, m_codeSelected->isChecked() ? Qt::black : Qt::gray);
    m_codesList->setPalette(pal);
    // Hidden for the document unit, for which applyMultiline also leaves the rows at their default
    // height.
    m_multiline->setVisible(unit != int(Unit::Documents));
}

tw::retrieval::TextSearchOptions TSearchDlg::gatherOptions() const
{
    tw::retrieval::TextSearchOptions o;
    o.documentVariables = m_memoList->checkedNames();
    // An index of -1 from an empty combo is mapped to unit value 0.
    o.unit = Unit(std::max(0, m_unit->currentIndex()));
    o.retrieveAll = m_retrieveAll->isChecked();
    o.expression = m_expression->currentText();
    o.caseSensitive = m_caseSensitive->isChecked();
    o.wholeWords = m_wholeWord->isChecked();
    o.uncodedOnly = m_uncoded->isChecked();
    // The code filter applies only to the coded segments unit; SaveQueryClick overrides this to
    // save the radio as it stands.
    o.selectedCodes = o.unit == Unit::CodedSegments && m_codeSelected->isChecked();
    o.codes = m_codesList->checkedNames();
    if (m_session.project().right(14))
        o.addVariables = m_varList->checkedNames();
    o.language = tw::retrieval::queryLanguageFromCode(interfaceLanguage());
    o.access = { m_session.project().rights(), m_navigation.coderName() };
    return o;
}

// Rebuilds the grid for a new search with one hidden key column plus the given columns. The key
// column header stores the unit number, which HitGridSelectCell uses to interpret the keys.
void TSearchDlg::setUpColumns(Unit unit, const QStringList& columns)
{
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(int(columns.size()) + 1);
    QStringList headers { QString::number(int(unit)) };
    headers += columns;
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setColumnHidden(kKeyColumn, true);
    // The wrap setting follows the checkbox when the delegate is created, and applyMultiline
    // updates it later.
    auto* delegate = new MarkedTextDelegate(m_grid);
    delegate->wrap = m_multiline->isChecked();
    // The "Text" column (the last visible one before added variables) shows bold marks.
    const int textColumn = int(columns.indexOf(tr("Text"))) + 1;
    // Delegates from an earlier search are first removed from every column.
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setItemDelegateForColumn(c, nullptr);
    if (textColumn > 0)
        m_grid->setItemDelegateForColumn(textColumn, delegate);
}

void TSearchDlg::RunBtnClick()
{
    // Ignored while a search runs or when no session is open, for example when reached through the
    // Enter shortcut.
    if (m_running || !m_session.isOpen())
        return;
    tw::retrieval::TextSearchOptions options = gatherOptions();
    // The search reads through the dialog's cache, which InitAll clears when the project closes.
    options.cache = m_cache.get();
    // Query errors are shown and nothing is searched; the hit list stays as it was.
    tw::Result<tw::retrieval::TextQuery> q = tw::retrieval::compileSearch(options, &m_thesaurus);
    if (!q) {
        tw::ui::MessageBox::warning(this, q.message());
        return;
    }
    // Only an expression that compiled enters the history, and one already listed is not added
    // again.
    const QString expr = m_expression->currentText();
    if (m_expression->findText(expr) < 0) {
        m_expression->addItem(expr);
        m_expression->setEditText(expr);
    }
    setUpColumns(options.unit, tw::retrieval::hitGridColumns(options.unit, options.addVariables));
    // From here until finishSearch, m_running blocks further runs, hit display and the grid
    // buttons.
    m_lastCaseShown = 0;
    m_progressBar->setValue(0);
    m_statusBar->show();
    m_running = true;
    RefreshButtons();

    // The case list and the pointers are taken now and copied into the worker, so the worker reads
    // no widgets.
    const std::vector<int> cases = m_navigation.visibleCases();
    tw::store::Project* project = &m_session.project();
    tw::store::CaseList* list = &m_session.caseList();
    const tw::retrieval::Thesaurus* thesaurus = &m_thesaurus;
    QPointer<TSearchDlg> self(this);
    // The worker stores its result on the job and posts each hit to this thread. The QPointer
    // turns a posted row into a no-op once the dialog is gone.
    startSearchJob([=, this](tw::Progress& progress) {
        m_job->result = tw::retrieval::RunTextSearch(
            *project, *list, cases, thesaurus, options, progress, [self](const tw::retrieval::TextHit& hit) {
                QMetaObject::invokeMethod(
                    self,
                    [self, hit] {
                        if (self)
                            self->addHitRow(hit);
                    },
                    Qt::QueuedConnection);
            });
    });
}

void TSearchDlg::startSearchJob(std::function<void(tw::Progress&)> work)
{
    // Each search gets a fresh job, with its own cancel flag and percent state.
    m_job = std::make_unique<Job>(this);
    Job* job = m_job.get();
    tw::ui::JobRunner& jobs = tw::ui::JobRunner::of(m_session);
    // This dialog shows the progress and Cancel itself.
    jobs.setDialogDelay(std::numeric_limits<int>::max());
    const bool started = jobs.run(
        this, tr("Text Retrieval"),
        [job, work](tw::Progress& outer) {
            // Links the runner's progress so that a cancel there reaches this job's update.
            job->outer = &outer;
            work(*job);
            // Always reports success; the real outcome travels in job->result.
            return true;
        },
        [this](bool) { finishSearch(); });
    // When the runner refuses to start, the error is stored as the result and finishSearch runs at
    // once to show it and hide the status bar.
    if (!started) {
        m_job->result = tw::Status::error(tr("Another task is running; try again when it has finished."));
        finishSearch();
    }
}

void TSearchDlg::cancelSearch()
{
    // Only sets the job's flag; the worker sees it at its next update. Nothing happens when no
    // search is running.
    if (m_job && m_running)
        m_job->cancel();
}

void TSearchDlg::waitForSearch()
{
    if (!m_running || !m_job)
        return;
    tw::ui::JobRunner::of(m_session).wait();
    // Rows and the finish are queued to this thread; deliver them now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // If the posted finish has not run yet, it is run here so the dialog does not stay in the
    // running state.
    if (m_running)
        finishSearch();
}

void TSearchDlg::onProgress(int percent)
{
    // Progress that arrives after the finish is ignored.
    if (m_running)
        m_progressBar->setValue(percent);
}

void TSearchDlg::addHitRow(const tw::retrieval::TextHit& hit)
{
    // Rows posted after the search ended are dropped; finishSearch adds any missing hits itself
    // from the result.
    if (!m_running)
        return;
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    // HitGridSelectCell splits the key text on tabs, taking the case number first and the variable
    // second. The marker and the character range are stored on the same item.
    auto* key = new QTableWidgetItem(hit.key);
    key->setData(Qt::UserRole, hit.marker);
    key->setData(kRangeRole, QPoint(hit.start, hit.end));
    m_grid->setItem(row, kKeyColumn, key);
    for (int c = 0; c < hit.cells.size(); ++c) {
        auto* item = new QTableWidgetItem(hit.cells.at(c));
        // Only the Text column keeps its default alignment, and other cells are centred. The index
        // c+1 skips the key column.
        const bool text
            = m_grid->horizontalHeaderItem(c + 1) && m_grid->horizontalHeaderItem(c + 1)->text() == tr("Text");
        if (!text)
            item->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(row, c + 1, item);
    }
}

void TSearchDlg::finishSearch()
{
    // The guard makes a second call, such as the runner's callback after waitForSearch has already
    // finished the search, return at once.
    if (!m_running || !m_job)
        return;
    // Gives the runner back its own progress dialog for other tasks.
    tw::ui::JobRunner::of(m_session).setDialogDelay(400);
    // Rows still queued from the worker come before the finish.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_running = false;
    m_statusBar->hide();
    m_lastCaseShown = 0;
    // The result is moved out, so the job keeps no hits afterwards.
    tw::Result<tw::retrieval::TextSearchResult> r = std::move(m_job->result);
    if (!r) {
        // An error with an empty message ends the search without a warning.
        if (!r.message().isEmpty())
            tw::ui::MessageBox::warning(this, r.message());
        RefreshButtons();
        emit searchFinished();
        return;
    }
    m_result = std::move(*r);
    // Rows queued after the dialog stopped listening: make sure every hit is listed.
    while (m_grid->rowCount() < int(m_result.hits.size())) {
        // addHitRow ignores rows unless m_running is set, so the flag is raised around each call.
        // Example: 120 hits with 117 rows listed add rows 117 to 119 from the result.
        m_running = true;
        addHitRow(m_result.hits[size_t(m_grid->rowCount())]);
        m_running = false;
    }
    const int n = m_grid->rowCount();
    if (!m_result.error.isEmpty()) {
        // The evaluation error stops the search: hits stay, the caption is not updated.
        tw::ui::MessageBox::warning(this, m_result.error);
        // The hits tab is enabled only if some rows were listed.
        m_pages->setTabEnabled(1, n > 0);
        RefreshButtons();
        emit searchFinished();
        return;
    }
    setWindowTitle(m_result.caption);
    m_grid->resizeColumnsToContents();
    // "Nb hits" and "Text" are kept to the grid's width when wider than 300 pixels.
    if (m_result.unit != Unit::Documents) {
        // others sums the widths of the visible columns other than 5 and 6, plus one pixel each. A
        // column wider than 300 shrinks to the viewport width minus 17 and minus others, but never
        // below 300. Example: a viewport of 900 and others of 400 give 483.
        int others = 0;
        for (int c = 1; c < m_grid->columnCount(); ++c)
            if (c != 5 && c != 6)
                others += m_grid->columnWidth(c) + 1;
        for (int c : { 5, 6 })
            if (c < m_grid->columnCount() && m_grid->columnWidth(c) > 300)
                m_grid->setColumnWidth(c, std::max(300, m_grid->viewport()->width() - 17 - others));
    }
    m_lastKeyShown.clear();
    m_pages->setTabEnabled(1, n > 0);
    if (n > 0) {
        m_pages->setCurrentIndex(1);
        // Column 1 avoids the hidden key column. The explicit call covers a current cell that did
        // not change, and a repeat is skipped by the last-key check.
        m_grid->setCurrentCell(0, 1);
        HitGridSelectCell(0);
    }
    applyMultiline();
    RefreshButtons();
    emit searchFinished();
}

void TSearchDlg::applyMultiline()
{
    const bool on = m_multiline->isChecked();
    m_grid->setWordWrap(on);
    // The text column is taken as grid column 6, counting the hidden key column. The document unit
    // has none, and -1 finds no delegate.
    const int textColumn = m_result.unit == Unit::Documents ? -1 : 6;
    if (auto* d = dynamic_cast<MarkedTextDelegate*>(m_grid->itemDelegateForColumn(textColumn)))
        d->wrap = on;
    // Wrapping widens column 6 to fill the viewport as finishSearch does, caps column 5 at the
    // same width, and fits the row heights.
    if (on && textColumn > 0 && textColumn < m_grid->columnCount()) {
        int others = 0;
        for (int c = 1; c < m_grid->columnCount(); ++c)
            if (c != textColumn)
                others += m_grid->columnWidth(c) + 1;
        const int width = std::max(300, m_grid->viewport()->width() - 17 - others);
        m_grid->setColumnWidth(textColumn, width);
        if (m_grid->columnWidth(5) > width)
            m_grid->setColumnWidth(5, width);
        m_grid->resizeRowsToContents();
        // Heights are clamped to 15 to 150 pixels so one long segment cannot fill the grid.
        // Example: a 400-pixel row becomes 150.
        for (int r = 0; r < m_grid->rowCount(); ++r)
            m_grid->setRowHeight(r, std::clamp(m_grid->rowHeight(r), 15, 150));
    } else {
        // Turning wrapping off returns every row to the default height.
        for (int r = 0; r < m_grid->rowCount(); ++r)
            m_grid->setRowHeight(r, m_grid->verticalHeader()->defaultSectionSize());
    }
}

void TSearchDlg::HitGridSelectCell(int row)
{
    // Nothing is shown while a search runs, for a row out of range, or when no show callback is
    // set.
    if (m_running || row < 0 || row >= m_grid->rowCount() || !m_showHit)
        return;
    QTableWidgetItem* keyItem = m_grid->item(row, kKeyColumn);
    // A key equal to the last one shown is skipped; a double click clears m_lastKeyShown to force
    // a repeat.
    if (!keyItem || keyItem->text() == m_lastKeyShown)
        return;
    try {
        const QStringList key = keyItem->text().split(u'\t');
        TextHitTarget t;
        // The unit comes from the key column header written by setUpColumns, and 1 is used if that
        // header is missing.
        t.unit
            = m_grid->horizontalHeaderItem(kKeyColumn) ? m_grid->horizontalHeaderItem(kKeyColumn)->text().toInt() : 1;
        t.caseNumber = key.value(0).toInt();
        // Document hits need only the case. Other units add the variable and the range, and coded
        // segments also add their marker. Example: the key "12\tNotes" gives case 12 and variable
        // Notes.
        if (t.unit != int(Unit::Documents)) {
            t.variable = key.value(1);
            const QPoint range = keyItem->data(kRangeRole).toPoint();
            t.start = range.x();
            t.end = range.y();
            if (t.unit == int(Unit::CodedSegments))
                t.marker = keyItem->data(Qt::UserRole).toString();
        }
        // Recorded before m_showHit is called, so if the call throws, this row still counts as
        // shown.
        m_lastKeyShown = keyItem->text();
        m_lastCaseShown = t.caseNumber;
        m_showHit(t);
    } catch (...) {
        // A failure while showing a hit is ignored.
    }
}

bool TSearchDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // F2 on the grid runs the shortcut list callback, when one is set, and the key is
        // consumed.
        if (k->key() == Qt::Key_F2 && m_shortcutList) {
            m_shortcutList();
            return true;
        }
        // Only Control and Shift are compared, so other modifiers held at the same time do not
        // prevent a match.
        const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        const bool letterOrDigit
            = (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) || (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9);
        // Ctrl+Shift with a letter or digit passes that character to the coding shortcut and
        // consumes the key even when no callback is set. Qt key codes for A to Z and 0 to 9 equal
        // the upper-case letters and digits, so QChar(key) gives, for example, 'K'.
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && letterOrDigit) {
            if (m_shortcutCoding)
                m_shortcutCoding(QChar(k->key()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSearchDlg::ThesaurusBtnClick()
{
    QLineEdit* edit = m_expression->lineEdit();
    // The insertion point is the start of the selection, or the caret when nothing is selected, in
    // which case the length is 0.
    const int caret = edit->selectionStart() >= 0 ? edit->selectionStart() : edit->cursorPosition();
    const int length = edit->selectionLength();
    const int unit = m_unit->currentIndex();
    // Dropping stay-on-top lets the thesaurus editor appear above this dialog. Changing a window
    // flag hides the window, hence the show() after each change.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    show();
    const QString name = EditThesaurus(m_thesaurus, this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    // An empty name leaves the expression unchanged.
    if (!name.isEmpty()) {
        const tw::retrieval::InsertedReference ins
            = tw::retrieval::insertReference(m_expression->currentText(), caret, length, name);
        m_expression->setEditText(ins.text);
        edit->setCursorPosition(ins.caret);
    }
    // The unit index read before the editor opened is set back.
    m_unit->setCurrentIndex(unit);
}

void TSearchDlg::refreshSavedQueries()
{
    tw::store::Project* p = &m_session.project();
    // Load is enabled only when the project has at least one saved query of kind 'T'.
    m_savedQueries = p && p->isOpen() && TQueryDlg::kindsPresent(*p).contains(QLatin1Char('T'));
    RefreshButtons();
}

tw::analysis::GridModel TSearchDlg::exportGrid() const
{
    tw::analysis::GridModel g = tw::analysis::gridModelFromView(*m_grid, kKeyColumn);
    // Only marked cells become markup: unmarked text stays plain so that it is escaped once.
    const qsizetype text = g.headers.indexOf(tr("Text"));
    // Example: "a<B>x</B>" becomes "a<b>x</b>", while text without marks, such as "a<b", is left
    // for the exporter to escape.
    if (text >= 0)
        for (QStringList& row : g.rows)
            if (text < row.size() && row[text].contains(QStringLiteral("<B>")))
                row[text] = markedToHtml(row[text]);
    return g;
}

void TSearchDlg::SaveGridClick()
{
    tw::analysis::SaveTableToDisk(this, m_grid->rowCount() > 0, tr("Text retrieval listing"), exportGrid());
}

void TSearchDlg::PrintGridClick()
{
    if (m_grid->rowCount() == 0)
        return;
    tw::analysis::GridPrintOptions o;
    // Multi-line printing follows the checkbox, except for the document unit, whose grid is never
    // wrapped.
    o.multiLine = m_multiline->isChecked() && m_result.unit != Unit::Documents;
    o.invertedHeader = true;
    tw::analysis::PrintTheGrid(this, tr("List of retrieved text segments"), exportGrid(), o);
}

void TSearchDlg::CopyToClipboardClick()
{
    // Rows are taken from the exported model by their grid row index, with the hidden columns
    // dropped and the markup stripped, giving one tab-separated line per selected row.
    const tw::analysis::GridModel g = tw::analysis::visibleColumns(exportGrid());
    QStringList lines;
    for (const QModelIndex& i : m_grid->selectionModel()->selectedRows()) {
        QStringList cells;
        for (const QString& cell : g.rows.value(i.row()))
            cells << tw::analysis::stripMarkup(cell);
        lines << cells.join(u'\t');
    }
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(u'\n'));
}

void TSearchDlg::SaveQueryClick()
{
    tw::store::Project* p = &m_session.project();
    if (!p || !p->isOpen() || !m_saveQueryBtn->isEnabled())
        return;
    tw::retrieval::TextSearchOptions o = gatherOptions();
    // Unlike a search, the saved query keeps the Selected radio and the checked variables whatever
    // the unit and rights, so loading it restores the panels as they were.
    o.selectedCodes = m_codeSelected->isChecked();
    o.addVariables = m_varList->checkedNames();
    TQueryDlg::SaveQuery(this, *p, QLatin1Char('T'), m_navigation.coderName(),
        tw::retrieval::savedTextQueryDescription(o), tw::retrieval::savedTextQueryContent(o));
    // Refreshed so that Load becomes available after the first save.
    refreshSavedQueries();
}

void TSearchDlg::LoadQueryClick()
{
    tw::store::Project* p = &m_session.project();
    if (!p || !p->isOpen())
        return;
    // With empty content, only the saved-query state is refreshed.
    const QString content = TQueryDlg::LoadQuery(this, *p, QLatin1Char('T'));
    refreshSavedQueries();
    if (!content.isEmpty())
        applySavedQuery(content);
}

void TSearchDlg::applySavedQuery(const QString& content)
{
    const tw::retrieval::SavedTextQuery s = tw::retrieval::parseSavedTextQuery(content);
    // The lambda lets each missing field end the restore early. s.fields counts the fields parsed,
    // so shorter saved queries restore only their leading settings. Example: 3 fields set the unit
    // and the codes radio but leave the expression as it was.
    [&] {
        tw::retrieval::restoreChecks(*m_memoList, s.documents);
        tw::retrieval::restoreChecks(*m_codesList, s.codes);
        tw::retrieval::restoreChecks(*m_varList, s.addVariables);
        // A unit out of range also ends the restore here, so none of the later fields are applied.
        if (s.fields < 2 || s.unit < 0 || s.unit >= m_unit->count())
            return;
        m_unit->setCurrentIndex(s.unit);
        if (s.fields < 3)
            return;
        (s.selectedCodes ? m_codeSelected : m_codeAll)->setChecked(true);
        // A count of 4 still stops here, because the expression needs at least 5 fields.
        if (s.fields < 5)
            return;
        m_expression->setEditText(s.expression);
        if (s.fields < 6)
            return;
        m_wholeWord->setChecked(s.wholeWords);
        m_caseSensitive->setChecked(s.caseSensitive);
    }();
    // Runs after every exit from the lambda, so the buttons match whatever was restored.
    RefreshButtons();
}
