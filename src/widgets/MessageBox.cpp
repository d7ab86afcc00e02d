/*
 * Forwards every message box to the installed prompts' message() with its icon. information and
 * warning offer only Ok; question passes the caller's buttons and returns the one chosen.
 */
#include "widgets/MessageBox.h"

#include "widgets/Prompts.h"

namespace tw::ui {

void MessageBox::information(QWidget* parent, const QString& text)
{
    prompts().message(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void MessageBox::warning(QWidget* parent, const QString& text)
{
    prompts().message(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBox::question(
    QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons)
{
    return prompts().message(parent, QMessageBox::Question, text, buttons);
}

} // namespace tw::ui
