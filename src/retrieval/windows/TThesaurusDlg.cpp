/*
 * Two modal dialogs for keeping the thesaurus and picking a category from it. The category editor
 * takes a name and a content, drops typed characters that the thesaurus's character rules refuse,
 * and enables OK only while both trimmed fields are non-empty. The thesaurus editor lists the
 * sorted category names with the selected one's entries, and writes each New, Edit and Delete
 * straight into the shared Thesaurus. After each change it rebuilds the list with fill, which
 * keeps the affected name selected. Insert records the selected name and accepts, and
 * EditThesaurus returns that name, or an empty string when the dialog is closed.
 */
#include "retrieval/windows/TThesaurusDlg.h"

#include "retrieval/Thesaurus.h"
#include "widgets/MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using tw::retrieval::Thesaurus;

TCategoryEditorDlg::TCategoryEditorDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CategoryEditorDlg"));
    setWindowTitle(tr("Category Editor"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(tr("Name:")));
    m_name = new QLineEdit;
    // Routes key presses through eventFilter before the line edit sees them, so refused characters
    // never get in.
    m_name->installEventFilter(this);
    l->addWidget(m_name);
    l->addWidget(new QLabel(tr("Content:")));
    m_content = new QPlainTextEdit;
    m_content->installEventFilter(this);
    l->addWidget(m_content, 1);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = box->button(QDialogButtonBox::Ok);
    l->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // textEdited fires only for user edits, not for setText, so the upper-casing below does not
    // trigger itself again.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Typed letters become upper case.
        const int pos = m_name->cursorPosition();
        // setText moves the cursor to the end, so the position is put back: typing "x" into "AB|C"
        // gives "ABXC" with the cursor kept at 3.
        m_name->setText(t.toUpper());
        m_name->setCursorPosition(pos);
        refresh();
    });
    // textChanged also fires on setPlainText, so OK follows a category loaded through setCategory.
    connect(m_content, &QPlainTextEdit::textChanged, this, &TCategoryEditorDlg::refresh);
    refresh();
}

QString TCategoryEditorDlg::name() const
{
    return m_name->text().trimmed();
}
QString TCategoryEditorDlg::content() const
{
    return m_content->toPlainText();
}

void TCategoryEditorDlg::setCategory(const QString& name, const QString& content)
{
    m_name->setText(name);
    m_content->setPlainText(content);
    refresh();
}

void TCategoryEditorDlg::refresh()
{
    // Trimming keeps OK disabled for fields that hold only blanks.
    m_ok->setEnabled(!m_name->text().trimmed().isEmpty() && !m_content->toPlainText().trimmed().isEmpty());
}

bool TCategoryEditorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(event)->text();
        // Only key presses that yield exactly one character are checked; keys with no text, such
        // as arrows, pass through.
        if (t.size() == 1) {
            // Returning true consumes the key press, so the character is not inserted.
            if (watched == m_name && !Thesaurus::nameCharAllowed(t.at(0)))
                return true;
            if (watched == m_content && !Thesaurus::contentCharAllowed(t.at(0)))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TThesaurusDlg::TThesaurusDlg(Thesaurus& thesaurus, QWidget* parent)
    : QDialog(parent)
    , m_thesaurus(thesaurus)
{
    setObjectName(QStringLiteral("ThesaurusDlg"));
    setWindowTitle(tr("Thesaurus Editor"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(tr("Categories:")), 0, 0);
    g->addWidget(new QLabel(tr("Content:")), 0, 1);
    m_categories = new QListWidget;
    m_content = new QListWidget;
    // The entry list is for display only and takes no focus or selection.
    m_content->setFocusPolicy(Qt::NoFocus);
    m_content->setSelectionMode(QAbstractItemView::NoSelection);
    g->addWidget(m_categories, 1, 0);
    g->addWidget(m_content, 1, 1);
    auto* buttons = new QVBoxLayout;
    m_new = new QPushButton(tr("New"));
    m_edit = new QPushButton(tr("Edit"));
    m_delete = new QPushButton(tr("Delete"));
    m_insert = new QPushButton(tr("Insert"));
    auto* close = new QPushButton(tr("&Close"));
    for (QPushButton* b : { m_new, m_edit, m_delete, m_insert, close })
        buttons->addWidget(b);
    buttons->addStretch();
    g->addLayout(buttons, 1, 2);
    connect(m_new, &QPushButton::clicked, this, [this] { NewClick(); });
    connect(m_edit, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(m_delete, &QPushButton::clicked, this, &TThesaurusDlg::DeleteClick);
    connect(m_insert, &QPushButton::clicked, this, &TThesaurusDlg::InsertClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_categories, &QListWidget::currentRowChanged, this, &TThesaurusDlg::refresh);
    fill();
}

void TThesaurusDlg::fill(const QString& select)
{
    m_categories->clear();
    m_categories->addItems(m_thesaurus.sortedNames());
    // An empty select matches no name, so the first row is selected instead, as after Delete.
    const auto found = m_categories->findItems(select, Qt::MatchExactly);
    if (!found.isEmpty())
        m_categories->setCurrentItem(found.first());
    else if (m_categories->count() > 0)
        m_categories->setCurrentRow(0);
    refresh();
}

void TThesaurusDlg::refresh()
{
    QListWidgetItem* cur = m_categories->currentItem();
    m_content->clear();
    if (cur) {
        // The row is looked up by name because the list is sorted and its rows need not match the
        // thesaurus's own order.
        const int i = m_thesaurus.FindThesaurusCategory(cur->text());
        if (i >= 0)
            m_content->addItems(m_thesaurus.entries(i));
    }
    m_edit->setEnabled(cur);
    m_delete->setEnabled(cur);
    m_insert->setEnabled(cur);
}

void TThesaurusDlg::NewClick(TCategoryEditorDlg* prepared)
{
    // A prepared editor skips exec and is used as already accepted; the local one is built either
    // way.
    TCategoryEditorDlg own(this);
    TCategoryEditorDlg* ed = prepared ? prepared : &own;
    if (!prepared && ed->exec() != QDialog::Accepted)
        return;
    const QString name = ed->name();
    // A duplicate name leaves the thesaurus unchanged, and the text entered in the editor is
    // discarded.
    if (m_thesaurus.FindThesaurusCategory(name) >= 0) {
        tw::ui::MessageBox::warning(this, tr("A category with this name already exists!"));
        return;
    }
    m_thesaurus.append(name, Thesaurus::normaliseContent(ed->content()));
    fill(name);
}

void TThesaurusDlg::EditClick(TCategoryEditorDlg* prepared)
{
    QListWidgetItem* cur = m_categories->currentItem();
    if (!cur)
        return;
    const QString old = cur->text();
    const int index = m_thesaurus.FindThesaurusCategory(old);
    if (index < 0)
        return;
    TCategoryEditorDlg own(this);
    TCategoryEditorDlg* ed = prepared ? prepared : &own;
    if (!prepared) {
        // The entries are joined with single spaces, so the editor shows them as one editable
        // text.
        ed->setCategory(old, m_thesaurus.entries(index).join(u' '));
        if (ed->exec() != QDialog::Accepted)
            return;
    }
    const QString name = ed->name();
    // Keeping the old name is allowed; renaming onto another existing category is refused.
    if (name != old && m_thesaurus.FindThesaurusCategory(name) >= 0) {
        tw::ui::MessageBox::warning(this, tr("A category with this name already exists"));
        return;
    }
    // The category is replaced at its index, so its place in the thesaurus is kept.
    m_thesaurus.replace(index, name, Thesaurus::normaliseContent(ed->content()));
    fill(name);
}

void TThesaurusDlg::DeleteClick()
{
    QListWidgetItem* cur = m_categories->currentItem();
    if (!cur)
        return;
    const int index = m_thesaurus.FindThesaurusCategory(cur->text());
    if (index >= 0)
        m_thesaurus.remove(index);
    fill();
}

void TThesaurusDlg::InsertClick()
{
    if (QListWidgetItem* cur = m_categories->currentItem()) {
        // m_inserted is set only here, so closing with Close (reject) leaves it empty.
        m_inserted = cur->text();
        accept();
    }
}

QString EditThesaurus(Thesaurus& thesaurus, QWidget* parent)
{
    TThesaurusDlg dlg(thesaurus, parent);
    // Any outcome other than Accepted, which only Insert produces, returns an empty name.
    if (dlg.exec() == QDialog::Accepted)
        return dlg.inserted();
    return {};
}
