/*
 * A dialog for saving or loading the queries of one kind letter, built in Save or Load mode. The
 * mode decides which name field (a line edit or an editable combo) and which accept button are
 * visible. LoadLists reads the project's saved queries into m_queries and fills the tree and the
 * combo with the entries of m_kind. Each change (save, delete, rename, description edit) updates
 * m_queries, writes it back through store and then reloads the lists. The static SaveQuery and
 * LoadQuery run the dialog modally; LoadQuery returns the chosen content or an empty string.
 */
#include "widgets/TQueryDlg.h"

#include "widgets/MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tw::analysis {

TQueryDlg::TQueryDlg(QWidget* parent, tw::store::Project& project, Mode mode, QChar kind)
    : QDialog(parent)
    , m_project(project)
    , m_mode(mode)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("QueryDlg"));
    setWindowTitle(mode == Mode::Save ? tr("Save Query") : tr("Load Query"));
    auto* lay = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("QList"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHeaderLabels({ tr("Name"), tr("Creation Date"), tr("Author"), tr("Description") });
    m_list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_list->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    lay->addWidget(m_list, 1);

    lay->addWidget(new QLabel(tr("Query name:"), this));
    m_nameS = new QLineEdit(this);
    m_nameS->setObjectName(QStringLiteral("QueryNameS"));
    m_nameL = new QComboBox(this);
    m_nameL->setObjectName(QStringLiteral("QueryNameL"));
    m_nameL->setEditable(true);
    lay->addWidget(m_nameS);
    lay->addWidget(m_nameL);
    m_nameS->setVisible(mode == Mode::Save);
    m_nameL->setVisible(mode == Mode::Load);

    lay->addWidget(new QLabel(tr("Description:"), this));
    m_desc = new QPlainTextEdit(this);
    m_desc->setObjectName(QStringLiteral("QueryDesc"));
    // In Load mode the description is read-only and painted in the button colour, so it does not
    // look editable.
    m_desc->setReadOnly(mode == Mode::Load);
    if (mode == Mode::Load) {
        QPalette pal = m_desc->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        m_desc->setPalette(pal);
    }
    lay->addWidget(m_desc);

    auto* buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    m_save->setObjectName(QStringLiteral("SaveBtn"));
    m_open = buttons->addButton(tr(" Open "), QDialogButtonBox::AcceptRole);
    m_open->setObjectName(QStringLiteral("OpenBtn"));
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_save->setVisible(mode == Mode::Save);
    m_open->setVisible(mode == Mode::Load);
    lay->addWidget(buttons);
    // Drops any connection from the button box to the dialog, so closing is decided by the
    // explicit button connections below.
    disconnect(buttons, nullptr, this, nullptr);
    // Save closes the dialog only when SaveBtnClick returns true; a refused overwrite or a failed
    // write leaves it open.
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (SaveBtnClick())
            accept();
    });
    connect(m_open, &QPushButton::clicked, this, &TQueryDlg::OpenBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_menu = new QMenu(this);
    QAction* del = m_menu->addAction(tr("Delete"));
    QAction* ren = m_menu->addAction(tr("Rename..."));
    QAction* desc = m_menu->addAction(tr("Edit description..."));
    connect(del, &QAction::triggered, this, &TQueryDlg::deleteSelected);
    connect(ren, &QAction::triggered, this, [this] {
        QTreeWidgetItem* it = m_list->currentItem();
        if (!it)
            return;
        // Prefilled with the current name; a cancel changes nothing, and an accepted text goes to
        // renameSelected, which trims it.
        bool ok = false;
        const QString n
            = QInputDialog::getText(this, tr("Rename Query"), tr("New name:"), QLineEdit::Normal, it->text(0), &ok);
        if (ok)
            renameSelected(n);
    });
    connect(desc, &QAction::triggered, this, [this] {
        QTreeWidgetItem* it = m_list->currentItem();
        if (!it)
            return;
        bool ok = false;
        const QString d = QInputDialog::getMultiLineText(
            this, tr("Edit description"), tr("Description:"), it->data(3, Qt::UserRole).toString(), &ok);
        if (ok)
            editSelectedDescription(d);
    });
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, [this, del, ren, desc](const QPoint& pos) {
        // The actions that need a row are disabled when no row is current, although the menu still
        // opens.
        const bool any = m_list->currentItem() != nullptr;
        del->setEnabled(any);
        ren->setEnabled(any);
        desc->setEnabled(any);
        m_menu->popup(m_list->viewport()->mapToGlobal(pos));
    });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TQueryDlg::selectionChanged);
    // Copies the row into the fields first, then acts. In Load mode it opens the query and closes
    // the dialog. In Save mode it saves over that name, asking before the overwrite, and the
    // dialog stays open because the return value is ignored.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        selectionChanged();
        if (m_mode == Mode::Load)
            OpenBtnClick();
        else
            SaveBtnClick();
    });
    connect(m_nameS, &QLineEdit::textChanged, this, &TQueryDlg::updateButtons);
    connect(m_nameL, &QComboBox::currentTextChanged, this, &TQueryDlg::updateButtons);
    m_list->installEventFilter(this);

    LoadLists();
    if (mode == Mode::Save)
        m_nameS->setText(savedQueryStem(kind) + QString::number(m_queries.countOfKind(kind) + 1));
    else
        m_nameL->setCurrentText(QString());
    updateButtons();
    resize(560, 420);
}

void TQueryDlg::setDescription(const QString& d)
{
    m_desc->setPlainText(d);
}

void TQueryDlg::LoadLists()
{
    // Both views are cleared first, so a failed read leaves them empty and m_queries reset to an
    // empty list.
    m_list->clear();
    m_nameL->clear();
    QStringList notRead;
    auto r = loadSavedQueries(m_project, &notRead);
    if (!r) {
        tw::ui::MessageBox::warning(this, r.message());
        m_queries = SavedQueryList();
        return;
    }
    // The entries in notRead are reported in one warning, one per line, and loading carries on.
    if (!notRead.isEmpty())
        tw::ui::MessageBox::warning(this, notRead.join(QLatin1Char('\n')));
    m_queries = *r;
    QStringList skipped;
    QStringList names;
    const QLocale locale;
    // ofKind yields only the queries of m_kind; whatever it puts in skipped is reported after the
    // list is built.
    for (const SavedQuery& q : m_queries.ofKind(m_kind, &skipped)) {
        auto* it = new QTreeWidgetItem(m_list);
        it->setText(0, q.name);
        it->setText(1, locale.toString(q.created, QLocale::ShortFormat));
        it->setTextAlignment(1, Qt::AlignCenter);
        it->setText(2, q.author);
        it->setTextAlignment(2, Qt::AlignCenter);
        QString shown = q.description;
        // Only "\r\n" pairs become spaces in the column, while UserRole keeps the original text
        // for the description field and for editing.
        it->setText(3, shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        it->setData(3, Qt::UserRole, q.description);
        names << q.name;
    }
    // The combo is sorted by name, while the tree keeps the order ofKind returned.
    names.sort();
    m_nameL->addItems(names);
    // Only the first three columns are fitted; the description column keeps its width.
    for (int c = 0; c < 3; ++c)
        m_list->resizeColumnToContents(c);
    if (!skipped.isEmpty())
        tw::ui::MessageBox::warning(this, skipped.join(QLatin1Char('\n')));
}

void TQueryDlg::updateButtons()
{
    if (m_mode == Mode::Save)
        m_save->setEnabled(!m_nameS->text().trimmed().isEmpty());
    else
        m_open->setEnabled(m_queries.contains(m_kind, m_nameL->currentText()) && !m_nameL->currentText().isEmpty());
}

void TQueryDlg::selectionChanged()
{
    QTreeWidgetItem* it = m_list->currentItem();
    // Does nothing when no row is current, so clearing the selection leaves the fields as they
    // were.
    if (!it)
        return;
    if (m_mode == Mode::Save)
        m_nameS->setText(it->text(0));
    else
        m_nameL->setCurrentText(it->text(0));
    m_desc->setPlainText(it->data(3, Qt::UserRole).toString());
    updateButtons();
}

bool TQueryDlg::store()
{
    const tw::Status st = storeSavedQueries(m_project, m_queries);
    if (!st) {
        tw::ui::MessageBox::warning(this, st.message());
        return false;
    }
    return true;
}

bool TQueryDlg::SaveBtnClick()
{
    // The name is trimmed, so "  Q1 " is saved as "Q1"; a blank name is refused without a message.
    const QString name = m_nameS->text().trimmed();
    if (name.isEmpty())
        return false;
    // Overwriting an existing name needs an explicit Yes; any other answer cancels the save.
    if (m_queries.contains(m_kind, name)
        && tw::ui::MessageBox::question(this, tr("Name already exists! Do you want to overwrite it?"))
            != QMessageBox::Yes)
        return false;
    // The timestamp is taken now, and the first character of the current locale's decimal point is
    // passed along with the content.
    m_queries.save(m_kind, name, QDateTime::currentDateTime(), m_author, m_desc->toPlainText(), m_content,
        QLocale().decimalPoint().at(0));
    // A failed write shows a warning and returns false, so the views are not reloaded and the
    // dialog stays open.
    if (!store())
        return false;
    LoadLists();
    return true;
}

void TQueryDlg::OpenBtnClick()
{
    // Looks up the combo's text, whether typed or picked; an unknown name leaves the dialog open
    // with nothing chosen.
    const std::optional<QString> c = m_queries.content(m_kind, m_nameL->currentText());
    if (!c)
        return;
    m_chosen = *c;
    accept();
}

void TQueryDlg::deleteSelected()
{
    QTreeWidgetItem* it = m_list->currentItem();
    // When remove reports false, nothing is written and the lists are not reloaded.
    if (!it || !m_queries.remove(m_kind, it->text(0)))
        return;
    store();
    LoadLists();
}

void TQueryDlg::renameSelected(const QString& newName)
{
    QTreeWidgetItem* it = m_list->currentItem();
    if (!it)
        return;
    // The row position is kept because LoadLists deletes and rebuilds every item; the item at that
    // position is selected again afterwards.
    const int row = m_list->indexOfTopLevelItem(it);
    if (!m_queries.rename(m_kind, it->text(0), newName.trimmed()))
        return;
    store();
    LoadLists();
    if (QTreeWidgetItem* again = m_list->topLevelItem(row))
        m_list->setCurrentItem(again);
}

void TQueryDlg::editSelectedDescription(const QString& description)
{
    QTreeWidgetItem* it = m_list->currentItem();
    if (!it)
        return;
    const int row = m_list->indexOfTopLevelItem(it);
    // An empty description is passed on as is; when setDescription reports false, nothing is
    // written.
    if (!m_queries.setDescription(m_kind, it->text(0), description))
        return;
    store();
    LoadLists();
    if (QTreeWidgetItem* again = m_list->topLevelItem(row))
        m_list->setCurrentItem(again);
}

void TQueryDlg::SaveQuery(QWidget* parent, tw::store::Project& project, QChar kind, const QString& author,
    const QString& description, const QString& content)
{
    TQueryDlg dlg(parent, project, Mode::Save, kind);
    dlg.setAuthor(author);
    dlg.setDescription(description);
    dlg.setContent(content);
    // The result is not checked, because saving and storing happen inside the dialog.
    dlg.exec();
}

QString TQueryDlg::LoadQuery(QWidget* parent, tw::store::Project& project, QChar kind)
{
    TQueryDlg dlg(parent, project, Mode::Load, kind);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.chosenContent();
}

QString TQueryDlg::kindsPresent(const tw::store::Project& project)
{
    const auto r = readSavedQueries(project);
    // A failed read gives an empty string.
    return r ? r->list.kindsPresent() : QString();
}

} // namespace tw::analysis
