/*
 * Shows a list of codes and returns the one picked. choose() does not open the dialog itself: it
 * hands a callback that builds and runs it to the installed prompts, which may answer without
 * showing anything.
 */
#include "widgets/CodeChoiceDlg.h"

#include "widgets/Prompts.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace tw::coding {

CodeChoiceDlg::CodeChoiceDlg(const QString& caption, const QStringList& codes, const QString& current, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget;
    m_list->addItems(codes);
    const int at = int(codes.indexOf(current));
    // A current code that is not in the list selects the first row instead.
    m_list->setCurrentRow(at >= 0 ? at : 0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click accepts the dialog just as OK does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(260, 360);
}

QString CodeChoiceDlg::chosen() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->text() : QString();
}

std::optional<QString> CodeChoiceDlg::choose(
    QWidget* parent, const QString& caption, const QStringList& codes, const QString& current)
{
    return tw::ui::prompts().code(caption, [&]() -> std::optional<QString> {
        CodeChoiceDlg dlg(caption, codes, current, parent);
        // Cancelling and an empty selection both give nullopt, so an empty list never yields a
        // code.
        if (dlg.exec() != QDialog::Accepted || dlg.chosen().isEmpty())
            return std::nullopt;
        return dlg.chosen();
    });
}

} // namespace tw::coding
