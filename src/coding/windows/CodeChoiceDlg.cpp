/*
 * Provides a modal list dialog for choosing one code, plus process-wide state that lets tests
 * answer the next question without showing anything. The three globals are shared by every caller.
 * setNextAnswer arms one answer, answeredInAdvance records each caption and consumes that answer
 * once, and choose consults it before building any dialog.
 */
#include "coding/windows/CodeChoiceDlg.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace tw::coding {

namespace {
// Kept apart from g_answer because an armed answer may itself be nullopt, meaning cancel.
bool g_hasAnswer = false;
std::optional<QString> g_answer;
QStringList g_asked;
} // namespace

CodeChoiceDlg::CodeChoiceDlg(const QString& caption, const QStringList& codes, const QString& current, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget;
    m_list->addItems(codes);
    const int at = int(codes.indexOf(current));
    // A current code not in the list selects the first row.
    m_list->setCurrentRow(at >= 0 ? at : 0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(260, 360);
}

QString CodeChoiceDlg::chosen() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->text() : QString();
}

bool CodeChoiceDlg::answeredInAdvance(const QString& caption, std::optional<QString>* answer)
{
    g_asked << caption;
    if (!g_hasAnswer)
        return false;
    g_hasAnswer = false;
    *answer = std::exchange(g_answer, std::nullopt);
    return true;
}

std::optional<QString> CodeChoiceDlg::choose(
    QWidget* parent, const QString& caption, const QStringList& codes, const QString& current)
{
    if (std::optional<QString> answer; answeredInAdvance(caption, &answer))
        return answer;
    CodeChoiceDlg dlg(caption, codes, current, parent);
    // An accept with no current item, as with an empty list, counts as a cancel.
    if (dlg.exec() != QDialog::Accepted || dlg.chosen().isEmpty())
        return std::nullopt;
    return dlg.chosen();
}

void CodeChoiceDlg::setNextAnswer(std::optional<QString> answer)
{
    g_hasAnswer = true;
    g_answer = std::move(answer);
}

QStringList CodeChoiceDlg::asked()
{
    return g_asked;
}

void CodeChoiceDlg::clearAsked()
{
    g_asked.clear();
}

} // namespace tw::coding
