#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace tw::ui {

// Every message box of the program goes through here, and so through the installed prompts
// (widgets/Prompts.h): a test answers in advance and reads what would have been shown.
//
//   tw::ui::ScriptedPrompts prompts;
//   prompts.answerNextQuestion(QMessageBox::Yes);
//   if (MessageBox::question(this, tr("Delete?")) == QMessageBox::Yes) ...   // Yes, unshown
class MessageBox {
public:
    static void information(QWidget* parent, const QString& text);
    static void warning(QWidget* parent, const QString& text);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);
};

} // namespace tw::ui
