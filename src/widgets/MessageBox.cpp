#include "widgets/MessageBox.h"

#include <QApplication>

namespace tw::ui {

namespace {
bool g_testMode = false;
QMessageBox::StandardButton g_nextAnswer = QMessageBox::NoButton;
QStringList g_shown;
} // namespace

void MessageBox::information(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void MessageBox::warning(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBox::question(
    QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons)
{
    return show(parent, QMessageBox::Question, text, buttons);
}

void MessageBox::setTestMode(bool on)
{
    g_testMode = on;
}
void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    g_nextAnswer = answer;
}
const QStringList& MessageBox::shown()
{
    return g_shown;
}
void MessageBox::clearShown()
{
    g_shown.clear();
}

QMessageBox::StandardButton MessageBox::show(
    QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    g_shown << text;
    if (g_nextAnswer != QMessageBox::NoButton) {
        const auto a = g_nextAnswer;
        g_nextAnswer = QMessageBox::NoButton;
        return a;
    }
    if (g_testMode)
        return QMessageBox::Ok;
    QMessageBox box(icon, QApplication::applicationName(), text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace tw::ui
