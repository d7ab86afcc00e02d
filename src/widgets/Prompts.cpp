/*
 * Routes modal questions through whichever Prompts object is currently installed. DialogPrompts
 * shows real Qt dialogs, while ScriptedPrompts returns answers a test queued in advance and
 * records what was asked. A function-local static pointer holds the installed object, and
 * prompts() falls back to the static DialogPrompts when that pointer is null. PromptsScope swaps
 * the pointer in its constructor and puts the previous one back in its destructor. ScriptedPrompts
 * installs itself through its m_scope member for its whole lifetime; with showOtherWindows on, it
 * forwards every question except message boxes to the real dialogs.
 */
#include "widgets/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tw::ui {

namespace {

// The program's prompts: real dialogs.
class DialogPrompts : public Prompts {
public:
    // Titles the box with the application name; exec() returns the clicked button's value, which
    // is cast back to StandardButton.
    QMessageBox::StandardButton message(
        QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) override
    {
        QMessageBox box(icon, QApplication::applicationName(), text, buttons, parent);
        return QMessageBox::StandardButton(box.exec());
    }

    std::optional<QString> text(
        QWidget* parent, const QString& title, const QString& label, const QString& initial) override
    {
        // ok stays false when the user cancels, which separates a cancelled dialog from an
        // accepted empty text.
        bool ok = false;
        const QString typed = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
        if (!ok)
            return std::nullopt;
        return typed;
    }

    // The caption is not used here; the caller's ask function shows its own window, and its result
    // is passed through unchanged.
    std::optional<QString> code(const QString&, const std::function<std::optional<QString>()>& ask) override
    {
        return ask();
    }

    std::optional<SaveChoice> saveFile(
        QWidget* parent, const QString& title, const QString& folder, const QStringList& filters) override
    {
        QFileDialog dialog(parent, title, folder);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(filters);
        // Passing false keeps overwrite confirmation on, so choosing an existing file asks before
        // the dialog accepts.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // The filter index is found by looking up the selected filter's text; indexOf gives -1
        // when that text is not in the list, and std::max turns -1 into 0. For filters {"CSV
        // (*.csv)", "Text (*.txt)"} with Text selected, filter is 1.
        return SaveChoice { dialog.selectedFiles().constFirst(),
            int(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))) };
    }

    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) override
    {
        // getOpenFileName returns an empty string on cancel, so an empty name is reported as no
        // file.
        const QString name = QFileDialog::getOpenFileName(parent, title, QString(), filter);
        if (name.isEmpty())
            return std::nullopt;
        return name;
    }

    void printPreview(QWidget* parent, const QString&, const std::function<void(QPrinter*)>& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        // The printer is declared first, so it outlives the preview that points at it; the paint
        // connection uses the preview as its context and goes away with it.
        QPrintPreviewDialog preview(&printer, parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
        preview.exec();
    }

    int exec(QDialog& dialog) override { return dialog.exec(); }
};

// Returned by reference so that PromptsScope can both swap and restore the pointer; it starts
// null, which means the real dialogs are used.
Prompts*& installed()
{
    static Prompts* current = nullptr;
    return current;
}

} // namespace

Prompts& dialogPrompts()
{
    // Created on first use and shared by all callers; ScriptedPrompts forwards to it while
    // showOtherWindows is on.
    static DialogPrompts dialogs;
    return dialogs;
}

Prompts& prompts()
{
    Prompts* current = installed();
    return current ? *current : dialogPrompts();
}

// std::exchange installs the new prompts and keeps the old pointer in one step, so nested scopes
// behave like a stack.
PromptsScope::PromptsScope(Prompts& prompts)
    : m_previous(std::exchange(installed(), &prompts))
{ }

PromptsScope::~PromptsScope()
{
    // Restores the pointer seen at construction, so scopes must end in the reverse order of their
    // creation to leave the right object installed.
    installed() = m_previous;
}

// m_scope is the first data member, so it is constructed first and destroyed last; the object
// stays installed until its other members are gone.
ScriptedPrompts::ScriptedPrompts()
    : m_scope(*this)
{ }

ScriptedPrompts::~ScriptedPrompts() = default;

void ScriptedPrompts::answerNextText(const QString& text, bool accepted)
{
    // m_text is an optional of an optional: an empty outer value means nothing is queued, and an
    // empty inner value means the queued answer is a cancel.
    m_text = accepted ? std::optional<QString>(text) : std::nullopt;
}

void ScriptedPrompts::chooseNextCode(std::optional<QString> code)
{
    m_code = std::move(code);
}

void ScriptedPrompts::pickNextSaveFile(const QString& fileName, int filter)
{
    m_save = SaveChoice { fileName, filter };
}

QMessageBox::StandardButton ScriptedPrompts::message(
    QWidget*, QMessageBox::Icon, const QString& text, QMessageBox::StandardButtons)
{
    // Each message text is recorded, even when an answer was queued.
    m_shown << text;
    // A queued answer is used once and then cleared; otherwise Ok is returned, whatever buttons
    // were offered.
    if (m_answer != QMessageBox::NoButton)
        return std::exchange(m_answer, QMessageBox::NoButton);
    return QMessageBox::Ok;
}

std::optional<QString> ScriptedPrompts::text(
    QWidget* parent, const QString& title, const QString& label, const QString& initial)
{
    // The prefilled text is recorded before any forwarding, so textQuestions() also lists
    // questions that real dialogs answered.
    m_textQuestions << initial;
    if (m_showOtherWindows)
        return dialogPrompts().text(parent, title, label, initial);
    // With nothing queued, the prefilled text comes back as though the user accepted it unchanged.
    if (!m_text)
        return initial;
    // Copying and then resetting means each queued answer serves one question only.
    const std::optional<QString> answer = *m_text;
    m_text.reset();
    return answer;
}

std::optional<QString> ScriptedPrompts::code(const QString& caption, const std::function<std::optional<QString>()>& ask)
{
    // The caption is recorded before any forwarding, so codeQuestions() also lists questions asked
    // in real windows.
    m_codeQuestions << caption;
    if (m_showOtherWindows)
        return ask();
    // Nothing queued means cancelled; ask is not called, so no window opens.
    if (!m_code)
        return std::nullopt;
    const std::optional<QString> answer = *m_code;
    m_code.reset();
    return answer;
}

std::optional<SaveChoice> ScriptedPrompts::saveFile(
    QWidget* parent, const QString& title, const QString& folder, const QStringList& filters)
{
    if (m_showOtherWindows)
        return dialogPrompts().saveFile(parent, title, folder, filters);
    // exchange hands out the queued choice and empties it, so a second save question without a new
    // pick is cancelled.
    return std::exchange(m_save, std::nullopt);
}

std::optional<QString> ScriptedPrompts::openFile(QWidget* parent, const QString& title, const QString& filter)
{
    if (m_showOtherWindows)
        return dialogPrompts().openFile(parent, title, filter);
    return std::exchange(m_open, std::nullopt);
}

void ScriptedPrompts::printPreview(QWidget* parent, const QString& html, const std::function<void(QPrinter*)>& paint)
{
    // Recorded before the optional real preview, so lastPrintedHtml and the count also cover
    // previews shown to the user.
    m_printed = html;
    ++m_previews;
    if (m_showOtherWindows)
        dialogPrompts().printPreview(parent, html, paint);
}

int ScriptedPrompts::exec(QDialog& dialog)
{
    if (m_showOtherWindows)
        return dialogPrompts().exec(dialog);
    // With no run function the dialog is never executed and Rejected is reported.
    return m_exec ? m_exec(dialog) : int(QDialog::Rejected);
}

} // namespace tw::ui
