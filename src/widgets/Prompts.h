#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace tw::ui {

// A file name typed in a save dialog and the filter selected there (its index in the list).
struct SaveChoice {
    QString fileName;
    int filter = 0;
};

// Every modal question a window asks its user goes through one Prompts object: message boxes,
// one-line texts, code choices, file names, print previews and modal sub-windows. The program
// uses the one that shows real dialogs; a test installs ScriptedPrompts and answers in advance.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box; the button pressed.
    virtual QMessageBox::StandardButton message(
        QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
        = 0;
    // A one-line text prefilled with `initial`; nothing when cancelled.
    virtual std::optional<QString> text(
        QWidget* parent, const QString& title, const QString& label, const QString& initial)
        = 0;
    // A code question titled `caption`; `ask` shows the window that asks it (a list or the code tree).
    virtual std::optional<QString> code(const QString& caption, const std::function<std::optional<QString>()>& ask) = 0;
    // A file name to save under, starting in `folder`, with these name filters.
    virtual std::optional<SaveChoice> saveFile(
        QWidget* parent, const QString& title, const QString& folder, const QStringList& filters)
        = 0;
    // A file name to open.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) = 0;
    // The print preview of a page: `html` describes it (recorded by tests), `paint` draws it.
    virtual void printPreview(QWidget* parent, const QString& html, const std::function<void(QPrinter*)>& paint) = 0;
    // Runs a modal sub-window (the chart of the frequency table); its QDialog result.
    virtual int exec(QDialog& dialog) = 0;
};

// The prompts in use: the installed ones, else the real dialogs.
Prompts& prompts();
// The prompts that show real dialogs.
Prompts& dialogPrompts();

// Installs prompts for as long as it lives (the earlier ones come back after it).
class PromptsScope {
public:
    explicit PromptsScope(Prompts& prompts);
    ~PromptsScope();
    PromptsScope(const PromptsScope&) = delete;
    PromptsScope& operator=(const PromptsScope&) = delete;

private:
    Prompts* m_previous;
};

// Prompts answered in advance, for tests: nothing is ever shown. While it lives it is installed.
//
//   tw::ui::ScriptedPrompts prompts;
//   prompts.answerNextQuestion(QMessageBox::Yes);   // the next message box returns Yes
//   prompts.pickNextSaveFile(dir.filePath("codes.csv"), 2);
//   window.SaveItemClick();
//   EXPECT_EQ(prompts.shown(), QStringList {});      // the texts of the boxes shown so far
//
// Unanswered: a message box returns Ok, a text question keeps its prefilled text, a code or
// file question is cancelled, a preview is only recorded, a sub-window is not run (Rejected).
class ScriptedPrompts : public Prompts {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    void answerNextQuestion(QMessageBox::StandardButton answer) { m_answer = answer; }
    // The next text question gets this text (accepted = false cancels it).
    void answerNextText(const QString& text, bool accepted = true);
    // The next code question gets this code (nothing: cancelled).
    void chooseNextCode(std::optional<QString> code);
    void pickNextSaveFile(const QString& fileName, int filter);
    void pickNextOpenFile(const QString& fileName) { m_open = fileName; }
    // Sub-windows run through `run` instead of being shown (empty: not run).
    void onSubWindow(std::function<int(QDialog&)> run) { m_exec = std::move(run); }
    // Every question but the message boxes is shown as a real window (tests that read the
    // texts of every window the program shows).
    void showOtherWindows(bool on) { m_showOtherWindows = on; }

    const QStringList& shown() const { return m_shown; }
    void clearShown() { m_shown.clear(); }
    // The prefilled texts of the text questions asked so far.
    const QStringList& textQuestions() const { return m_textQuestions; }
    // The captions of the code questions asked so far.
    const QStringList& codeQuestions() const { return m_codeQuestions; }
    void clearCodeQuestions() { m_codeQuestions.clear(); }
    // The page of the last print preview asked for.
    const QString& lastPrintedHtml() const { return m_printed; }
    int previews() const { return m_previews; }

    QMessageBox::StandardButton message(
        QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) override;
    std::optional<QString> text(
        QWidget* parent, const QString& title, const QString& label, const QString& initial) override;
    std::optional<QString> code(const QString& caption, const std::function<std::optional<QString>()>& ask) override;
    std::optional<SaveChoice> saveFile(
        QWidget* parent, const QString& title, const QString& folder, const QStringList& filters) override;
    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) override;
    void printPreview(QWidget* parent, const QString& html, const std::function<void(QPrinter*)>& paint) override;
    int exec(QDialog& dialog) override;

private:
    PromptsScope m_scope;
    QMessageBox::StandardButton m_answer = QMessageBox::NoButton;
    std::optional<std::optional<QString>> m_text;
    std::optional<std::optional<QString>> m_code;
    std::optional<SaveChoice> m_save;
    std::optional<QString> m_open;
    std::function<int(QDialog&)> m_exec;
    bool m_showOtherWindows = false;
    QStringList m_shown;
    QStringList m_textQuestions;
    QStringList m_codeQuestions;
    QString m_printed;
    int m_previews = 0;
};

} // namespace tw::ui
