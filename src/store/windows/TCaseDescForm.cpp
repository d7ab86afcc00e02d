/*
 * A dialog that edits the case descriptor text and how the case list is grouped or sorted.
 * ReadCaseDescriptor fills it from the project's dictionary and options. Typing a descriptor or
 * choosing tree or list writes into the project options at once, while the grouping is stored only
 * by Apply. Apply rebuilds the case list, writes the description and grouping to the project
 * settings file, and emits applied with any messages. While the descriptor is blank, Apply and
 * Close are disabled and the dialog refuses to close.
 */
#include "store/windows/TCaseDescForm.h"

#include "platform/ini/IniFile.h"
#include "store/CaseList.h"
#include "store/Project.h"
#include "store/windows/CasePane.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tw::store {

namespace {

// An exact match is selected; otherwise the first entry is, for example when the stored grouping
// names a choice that is no longer offered.
void selectOrNone(QComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly);
    box->setCurrentIndex(i >= 0 ? i : 0);
}

} // namespace

TCaseDescForm::TCaseDescForm(CaseList& list, CasePane* pane, QWidget* parent)
    : QDialog(parent)
    , m_caseList(list)
    , m_pane(pane)
{
    setObjectName(QStringLiteral("CaseDescForm"));
    setWindowTitle(tr("Case description"));

    m_desc = new QLineEdit(this);
    m_desc->setObjectName(QStringLiteral("DescString"));
    m_varList = new QListWidget(this);
    m_varList->setObjectName(QStringLiteral("VarList"));

    m_frame = new QGroupBox(tr("        Sorting"), this);
    m_groupBy = new QComboBox(m_frame);
    m_groupBy->setObjectName(QStringLiteral("GroupBy"));
    m_secondary = new QComboBox(m_frame);
    m_secondary->setObjectName(QStringLiteral("Secondary"));
    m_secondaryLabel = new QLabel(tr("Secondary:"), m_frame);
    m_tree = new QRadioButton(tr("Tree"), m_frame);
    m_tree->setObjectName(QStringLiteral("isTree"));
    m_list = new QRadioButton(tr("List"), m_frame);
    m_list->setObjectName(QStringLiteral("isList"));
    m_list->setChecked(true);
    auto* frameLayout = new QGridLayout(m_frame);
    frameLayout->addWidget(m_tree, 0, 0);
    frameLayout->addWidget(m_list, 0, 1);
    frameLayout->addWidget(new QLabel(tr("Main:"), m_frame), 1, 0);
    frameLayout->addWidget(m_groupBy, 1, 1);
    frameLayout->addWidget(m_secondaryLabel, 2, 0);
    frameLayout->addWidget(m_secondary, 2, 1);

    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setObjectName(QStringLiteral("BitBtn2"));
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("CloseBtn"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Descriptor:"), this));
    layout->addWidget(m_desc);
    layout->addWidget(m_varList, 1);
    layout->addWidget(m_frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    connect(m_varList, &QListWidget::itemClicked, this, &TCaseDescForm::VarListClick);
    connect(m_groupBy, &QComboBox::currentIndexChanged, this, [this](int) { GroupByChange(); });
    connect(m_desc, &QLineEdit::textChanged, this, [this](const QString&) { DescStringChange(); });
    connect(m_tree, &QRadioButton::clicked, this, &TCaseDescForm::isTreeClick);
    connect(m_list, &QRadioButton::clicked, this, &TCaseDescForm::isTreeClick);
    connect(m_apply, &QPushButton::clicked, this, &TCaseDescForm::BitBtn2Click);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
}

// Returns empty when the project is closed or all goes well, and returns an error text if anything
// throws. Signal blockers keep the group box and the text from running their handlers on each
// change. GroupByChange and DescStringChange then run once each.
QString TCaseDescForm::ReadCaseDescriptor()
{
    Project& project = m_caseList.project();
    if (!project.isOpen())
        return {};
    try {
        const VariableDictionary& dict = project.dictionary();
        m_varList->clear();
        m_varList->addItems(descriptorDialogVariables(dict));
        const QStringList choices = groupingChoices(dict);
        const Grouping g = Grouping::parse(project.options().group);
        {
            const QSignalBlocker block(m_groupBy);
            m_groupBy->clear();
            m_groupBy->addItems(choices);
            selectOrNone(m_groupBy, g.main);
        }
        m_secondary->clear();
        m_secondary->addItems(choices);
        selectOrNone(m_secondary, g.secondary);
        GroupByChange();
        const QSignalBlocker block(m_desc);
        m_desc->setText(project.options().description);
        (project.options().caseTree ? m_tree : m_list)->setChecked(true);
        isTreeClick();
        DescStringChange();
    } catch (...) {
        return QStringLiteral("Error in CaseDescForm.ReadCaseDescriptor");
    }
    return {};
}

// Inserts "{name}" in place of the selection, or at the cursor, and selects it. With the cursor at
// 5 and AGE, "{AGE}" fills 5 to 9 and stays selected. The insert goes through textChanged to
// DescStringChange.
void TCaseDescForm::VarListClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString placeholder = QLatin1Char('{') + item->text() + QLatin1Char('}');
    const int at = m_desc->hasSelectedText() ? m_desc->selectionStart() : m_desc->cursorPosition();
    if (m_desc->hasSelectedText())
        m_desc->del();
    m_desc->insert(placeholder);
    m_desc->setSelection(at, int(placeholder.size()));
    m_desc->setFocus();
    m_varList->clearSelection();
    m_varList->setCurrentItem(nullptr);
}

void TCaseDescForm::GroupByChange()
{
    const QString main = m_groupBy->currentText();
    // The secondary box is hidden for the none text or an empty main choice, and its items are not
    // rebuilt.
    const bool visible = main != noneGroupingText() && !main.isEmpty();
    m_secondary->setVisible(visible);
    m_secondaryLabel->setVisible(visible);
    if (!visible)
        return;
    QStringList mainItems;
    for (int i = 0; i < m_groupBy->count(); ++i)
        mainItems << m_groupBy->itemText(i);
    // The previous secondary choice is kept when it survives the rebuilt list.
    const QString previous = m_secondary->currentText();
    m_secondary->clear();
    m_secondary->addItems(secondaryChoices(mainItems, main));
    const int i = m_secondary->findText(previous, Qt::MatchExactly);
    if (i >= 0)
        m_secondary->setCurrentIndex(i);
}

// Every edit goes straight into the options and the case list. Whitespace-only text disables Apply
// and Close, which FormCloseQuery reads.
void TCaseDescForm::DescStringChange()
{
    const QString text = m_desc->text();
    m_caseList.project().options().description = text;
    m_caseList.ActivateDesc(text);
    const bool usable = !text.trimmed().isEmpty();
    m_apply->setEnabled(usable);
    m_close->setEnabled(usable);
}

void TCaseDescForm::isTreeClick()
{
    const bool tree = m_tree->isChecked();
    m_frame->setTitle(tree ? tr("        Grouping") : tr("        Sorting"));
    m_caseList.project().options().caseTree = tree;
}

void TCaseDescForm::BitBtn2Click()
{
    Project& project = m_caseList.project();
    m_lastMessage.clear();
    // This does nothing while the project is closed or the descriptor is blank.
    if (!project.isOpen() || !m_apply->isEnabled())
        return;
    ProjectOptions& opts = project.options();
    // Stored as main, tab, secondary; the secondary is stored even when its box is hidden.
    opts.group = m_groupBy->currentText() + QLatin1Char('\t') + m_secondary->currentText();
    opts.caseTree = m_tree->isChecked();
    m_caseList.ActivateDesc(opts.description);
    // Marking the list for rebuild before loading makes the load build again. Going through the
    // pane also refills its views.
    project.setListRebuild(true);
    const CaseListResult r = m_pane ? m_pane->LoadRecordList(0) : m_caseList.LoadRecordList(0);
    QStringList messages;
    if (!r.indexMessage.isEmpty())
        messages << r.indexMessage;
    if (!r.message.isEmpty())
        messages << r.message;

    tw::ini::IniFile ini;
    QString err;
    // Only Description and Group are written into the loaded settings file. A load or save failure
    // becomes a message, while the in-memory options are already changed.
    if (ini.load(project.projectSettingsPath(), &err)) {
        ini.writeString(u"OPTIONS", u"Description", opts.description);
        ini.writeString(u"OPTIONS", u"Group", opts.group);
        if (const tw::Status saved = ini.save(); !saved)
            messages << saved.message();
    } else {
        messages << err;
    }
    m_lastMessage = messages.join(QLatin1Char('\n'));
    emit applied(m_lastMessage);
}

bool TCaseDescForm::FormCloseQuery() const
{
    // Closing is allowed only while Apply is enabled, that is, while the descriptor is not blank.
    return m_apply->isEnabled();
}

void TCaseDescForm::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape goes through reject, so it is held to the same rule as the close button.
void TCaseDescForm::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

void TCaseDescForm::showEvent(QShowEvent* event)
{
    // On each showing, the text is reloaded from the options without the signal, and the options,
    // list and buttons are updated once.
    const QSignalBlocker block(m_desc);
    m_desc->setText(m_caseList.project().options().description);
    DescStringChange();
    QDialog::showEvent(event);
}

} // namespace tw::store
