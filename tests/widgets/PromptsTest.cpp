/*
 * Tests that a ScriptedPrompts, while it lives, is the object tw::ui::prompts() returns, and that
 * the earlier one comes back when it is destroyed. It records the text of every message box
 * instead of showing it, and each answer queued in advance (question, text, code, save file, open
 * file, sub-window) serves one call only. With no answer queued, a call takes its default: Ok, the
 * prefilled text, nullopt or Rejected. Print previews are counted and not painted, and
 * showOtherWindows lets a code question's own window run while message boxes stay scripted.
 */
#include "widgets/Prompts.h"
#include "widgets/MessageBox.h"

#include <QDialog>

#include <gtest/gtest.h>

using tw::ui::MessageBox;
using tw::ui::ScriptedPrompts;

TEST(Prompts, ScriptedPromptsAreInstalledWhileTheyLiveAndTheEarlierOnesComeBack)
{
    ScriptedPrompts outer;
    EXPECT_EQ(&tw::ui::prompts(), &outer);
    {
        // Nesting replaces outer, and the message shown here goes to inner only, so outer's record
        // is still empty once inner is gone.
        ScriptedPrompts inner;
        EXPECT_EQ(&tw::ui::prompts(), &inner);
        MessageBox::information(nullptr, QStringLiteral("to the inner one"));
        EXPECT_EQ(inner.shown(), QStringList { "to the inner one" });
    }
    EXPECT_EQ(&tw::ui::prompts(), &outer);
    EXPECT_TRUE(outer.shown().isEmpty());
}

TEST(Prompts, EveryMessageBoxIsRecordedAndAnAnswerGivenInAdvanceServesOneQuestion)
{
    ScriptedPrompts prompts;
    // One answer is queued, so the second question below falls back to Ok.
    prompts.answerNextQuestion(QMessageBox::No);
    EXPECT_EQ(MessageBox::question(nullptr, QStringLiteral("First?")), QMessageBox::No);
    EXPECT_EQ(MessageBox::question(nullptr, QStringLiteral("Second?")), QMessageBox::Ok);
    MessageBox::warning(nullptr, QStringLiteral("Careful"));
    // Questions and warnings share one record, kept in call order, whether or not an answer was
    // queued for them.
    EXPECT_EQ(prompts.shown(), (QStringList { "First?", "Second?", "Careful" }));
    prompts.clearShown();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST(Prompts, UnansweredQuestionsTakeTheirDefaultAndAnswersAreUsedOnce)
{
    ScriptedPrompts prompts;
    bool asked = false;
    const auto ask = [&]() -> std::optional<QString> {
        asked = true;
        return QStringLiteral("shown");
    };
    tw::ui::Prompts& p = tw::ui::prompts();

    // Unanswered: the prefilled text, a cancelled code or file question, a sub-window not run.
    EXPECT_EQ(p.text(nullptr, "Print title", "Title:", "List of codes"), std::optional<QString>("List of codes"));
    // The ask callback is never called while windows are scripted; an unanswered code question
    // gives nullopt.
    EXPECT_EQ(p.code("Code selection as", ask), std::nullopt);
    EXPECT_FALSE(p.saveFile(nullptr, "Save", QString(), { "a", "b" }).has_value());
    EXPECT_EQ(p.openFile(nullptr, "Open", "*.KRT"), std::nullopt);
    QDialog sub;
    // The dialog is never run; an unscripted sub-window counts as rejected.
    EXPECT_EQ(p.exec(sub), int(QDialog::Rejected));
    EXPECT_FALSE(asked) << "a scripted code question never shows its window";

    prompts.answerNextText("Mine");
    prompts.chooseNextCode(QStringLiteral("Park"));
    // The second argument is the chosen filter index, returned as SaveChoice::filter.
    prompts.pickNextSaveFile("out.csv", 2);
    prompts.pickNextOpenFile("chart.KRT");
    prompts.onSubWindow([](QDialog&) { return int(QDialog::Accepted); });
    EXPECT_EQ(p.text(nullptr, "Print title", "Title:", "List of codes"), std::optional<QString>("Mine"));
    EXPECT_EQ(p.code("Recode to...", ask), std::optional<QString>("Park"));
    const std::optional<tw::ui::SaveChoice> save = p.saveFile(nullptr, "Save", QString(), { "a", "b", "c" });
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->fileName, "out.csv");
    EXPECT_EQ(save->filter, 2);
    EXPECT_EQ(p.openFile(nullptr, "Open", "*.KRT"), std::optional<QString>("chart.KRT"));
    EXPECT_EQ(p.exec(sub), int(QDialog::Accepted));

    // Each answer served one question.
    EXPECT_EQ(p.text(nullptr, "Print title", "Title:", "Again"), std::optional<QString>("Again"));
    EXPECT_EQ(p.code("Recode to...", ask), std::nullopt);
    EXPECT_FALSE(p.saveFile(nullptr, "Save", QString(), {}).has_value());
    EXPECT_EQ(p.openFile(nullptr, "Open", "*.KRT"), std::nullopt);

    // Passing false queues a cancel rather than a text, so the next text question gives nullopt.
    prompts.answerNextText(QString(), false);
    EXPECT_EQ(p.text(nullptr, "Print title", "Title:", "List"), std::nullopt);

    // Text questions are recorded by their prefilled text (the fourth argument), code questions by
    // their title.
    EXPECT_EQ(prompts.textQuestions(), (QStringList { "List of codes", "List of codes", "Again", "List" }));
    EXPECT_EQ(prompts.codeQuestions(), (QStringList { "Code selection as", "Recode to...", "Recode to..." }));
}

TEST(Prompts, APrintPreviewIsRecordedNotShown)
{
    ScriptedPrompts prompts;
    bool painted = false;
    // Only the HTML is kept; the paint callback is never called.
    tw::ui::prompts().printPreview(nullptr, QStringLiteral("<p>page</p>"), [&](QPrinter*) { painted = true; });
    EXPECT_EQ(prompts.lastPrintedHtml(), "<p>page</p>");
    EXPECT_EQ(prompts.previews(), 1);
    EXPECT_FALSE(painted);
}

TEST(Prompts, ShowingOtherWindowsStillScriptsTheMessageBoxes)
{
    ScriptedPrompts prompts;
    // The code question now runs its own window, through the ask callback, while message boxes
    // below are still scripted.
    prompts.showOtherWindows(true);
    bool asked = false;
    EXPECT_EQ(tw::ui::prompts().code("Code selection as",
                  [&]() -> std::optional<QString> {
                      asked = true;
                      return QStringLiteral("Park");
                  }),
        std::optional<QString>("Park"));
    EXPECT_TRUE(asked) << "the code question's own window is shown";
    prompts.answerNextQuestion(QMessageBox::Yes);
    EXPECT_EQ(MessageBox::question(nullptr, QStringLiteral("Sure?")), QMessageBox::Yes);
    EXPECT_EQ(prompts.shown(), QStringList { "Sure?" });
}
