#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace tw::ui {

// Every message box of the program goes through here so tests can answer in advance
// and read what would have been shown.
//
//   MessageBox::setNextAnswer(QMessageBox::Yes);   // the next question returns Yes unshown
//   MessageBox::setTestMode(true);                 // boxes are recorded, never shown
//   MessageBox::shown();                           // texts shown so far
class MessageBox {
public:
    static void information(QWidget* parent, const QString& text);
    static void warning(QWidget* parent, const QString& text);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);

    static void setTestMode(bool on);
    static void setNextAnswer(QMessageBox::StandardButton answer);
    static const QStringList& shown();
    static void clearShown();

private:
    static QMessageBox::StandardButton show(
        QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons);
};

} // namespace tw::ui
