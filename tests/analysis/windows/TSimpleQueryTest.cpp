/*
 * Exercises TSimpleQuery, the four-row filter dialog: each row picks a variable, an operator and a
 * criterion, and OKBtnClick joins the complete rows into the expression and condition of the
 * applied filter. openFixture builds a small project with text, number, labelled number, date and
 * document fields. After each choice, tests call Var1Change and Operator2Change, since those
 * handlers swap the criterion widgets and enable the next row. Filters are also stored in the
 * project settings and as named queries through TQueryDlg, then read back.
 */
#include "analysis/windows/TSimpleQuery.h"
#include "platform/ini/IniFile.h"
#include "store/Project.h"
#include "widgets/Prompts.h"
#include "widgets/TQueryDlg.h"

#include "StoreFixtures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tw::analysis;

namespace {

// Members are destroyed in reverse order, so the project closes before its temporary folder and
// fixture files are removed.
struct Open {
    std::unique_ptr<twtest::FixtureProject> fx;
    QTemporaryDir tmp;
    tw::store::Project p;
};

std::unique_ptr<Open> openFixture(bool readOnly = false)
{
    auto o = std::make_unique<Open>();
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;AGE,N,3,0;Q,N,1,0;BORN,D,8,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "Ann", 34, 1, QVariant(), QVariant() }, { "Bob", 51, 3, QVariant(), QVariant() } };
    // Value labels for Q: code 1 reads yes and code 3 reads no.
    spec.vlb = "Q\t3\r\n1 = 'yes'\r\n2 = '*unused'\r\n3 = 'no'\r\n";
    spec.wpj = "[OPTIONS]\r\nDescription={NAME}\r\n";
    o->fx = twtest::makeProject(spec);
    tw::store::OpenEnvironment env;
    env.tempFolder = o->tmp.path();
    env.readOnly = readOnly;
    EXPECT_TRUE(o->p.OpenTheFile(o->fx->wpj, env).ok);
    return o;
}

// Selects the entry with this text; if the text is not offered, the test fails and the helper
// returns early.
void choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
}

} // namespace

TEST(TSimpleQuery, FourRowsBuildTheExpressionAndRowsOpenOneByOne)
{
    tw::ui::ScriptedPrompts prompts;
    auto o = openFixture();
    TSimpleQuery dlg;
    dlg.beginFor(o->p);
    EXPECT_EQ(dlg.windowTitle(), "Filtering cases");
    EXPECT_TRUE(dlg.findChild<QPushButton*>("SaveQueryBtn")->isVisibleTo(&dlg)); // shown before the dialog is
    EXPECT_FALSE(dlg.varList(1)->isEnabled()); // row 2 waits for a complete row 1

    choose(dlg.varList(0), "NAME");
    dlg.Var1Change(0);
    choose(dlg.operatorList(0), "contains");
    dlg.Operator2Change(0);
    dlg.criteriaBox(0)->setEditText("abc");
    EXPECT_EQ(dlg.completeRows(), 1);
    EXPECT_TRUE(dlg.varList(1)->isEnabled());
    EXPECT_FALSE(dlg.varList(2)->isEnabled());

    choose(dlg.boolList(1), "OR");
    choose(dlg.varList(1), "AGE");
    dlg.Var1Change(1);
    choose(dlg.operatorList(1), "is greater than");
    dlg.Operator2Change(1);
    dlg.criteriaBox(1)->setEditText("30");

    choose(dlg.varList(2), "Q");
    dlg.Var1Change(2);
    EXPECT_TRUE(dlg.valueList(2)->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.criteriaBox(2)->isVisibleTo(&dlg));
    choose(dlg.operatorList(2), "does not equal");
    dlg.Operator2Change(2);
    // Checking yes and no means codes 1 and 3, which does not equal wraps as NOT ((Q=1)OR(Q=3)).
    dlg.setValueListChecked(2, { "yes", "no" });

    choose(dlg.varList(3), "TEXT1");
    dlg.Var1Change(3);
    choose(dlg.operatorList(3), "is coded");
    dlg.Operator2Change(3);
    EXPECT_EQ(dlg.completeRows(), 4);
    if (qEnvironmentVariableIsSet("TW_SCREENSHOT")) {
        dlg.show();
        dlg.grab().save(qEnvironmentVariable("TW_SCREENSHOT"));
    }

    ASSERT_TRUE(dlg.OKBtnClick());
    // Rows are joined by their boolean choice: OR for row 2 and AND for rows 3 and 4. contains
    // tests for the text inside TRIM(NAME), and is coded on a document field becomes @1, with the
    // field named in condition.
    EXPECT_EQ(dlg.applied().expression, "  ('abc' $ TRIM(NAME)) OR (AGE>30) AND NOT ((Q=1)OR(Q=3)) AND (@1)");
    EXPECT_EQ(dlg.applied().condition, "TEXT1\t");
}

TEST(TSimpleQuery, ARefusedExpressionAppliesNothing)
{
    tw::ui::ScriptedPrompts prompts;
    auto o = openFixture();
    o->p.filter().expression = "  (AGE>3)";
    TSimpleQuery dlg;
    dlg.beginFor(o->p);
    choose(dlg.varList(0), "AGE");
    dlg.Var1Change(0);
    choose(dlg.operatorList(0), "equals");
    dlg.Operator2Change(0);
    // Comparing a number field with quoted text is refused: one message is shown and the previous
    // filter stays applied.
    dlg.criteriaBox(0)->setEditText("'x'"); // a text compared with a number
    EXPECT_FALSE(dlg.OKBtnClick());
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(dlg.applied().expression, "  (AGE>3)");
}

TEST(TSimpleQuery, FilterSectionAndSavedFiltersRoundTrip)
{
    tw::ui::ScriptedPrompts prompts;
    auto o = openFixture();
    {
        TSimpleQuery dlg;
        dlg.beginFor(o->p);
        choose(dlg.varList(0), "BORN");
        dlg.Var1Change(0);
        EXPECT_TRUE(dlg.datePicker(0)->isVisibleTo(&dlg));
        choose(dlg.operatorList(0), "is lower than");
        dlg.Operator2Change(0);
        dlg.datePicker(0)->setDate(QDate(2001, 2, 3));
        ASSERT_TRUE(dlg.OKBtnClick());
        // The date criterion is written as STOD of its year, month and day digits.
        EXPECT_EQ(dlg.applied().expression, "  (BORN<STOD('20010203'))");
        dlg.SaveFilter(o->p);

        // Saved under a name in the store, then loaded back into a cleared dialog.
        TQueryDlg save(&dlg, o->p, TQueryDlg::Mode::Save, 'F');
        // The proposed name is the kind's stem followed by the next number.
        EXPECT_EQ(save.nameEdit()->text(), "Filtering #1");
        save.setContent(savedFilterContent(dlg.rows()));
        ASSERT_TRUE(save.SaveBtnClick());
        TQueryDlg load(&dlg, o->p, TQueryDlg::Mode::Load, 'F');
        ASSERT_EQ(load.queryList()->topLevelItemCount(), 1);
        // Open becomes enabled only once a saved name is chosen.
        EXPECT_FALSE(load.openButton()->isEnabled());
        load.nameCombo()->setCurrentText("Filtering #1");
        EXPECT_TRUE(load.openButton()->isEnabled());
        load.OpenBtnClick();
        dlg.loadSavedFilter(load.chosenContent());
        ASSERT_TRUE(dlg.OKBtnClick());
        EXPECT_EQ(dlg.applied().expression, "  (BORN<STOD('20010203'))");
    }
    tw::ini::IniFile ini;
    ASSERT_TRUE(ini.load(o->p.projectSettingsPath()));
    // Settings values are read back without their leading blanks.
    EXPECT_EQ(ini.readString(QStringLiteral("FILTER"), QStringLiteral("Expression")), "(BORN<STOD('20010203'))");
    EXPECT_EQ(ini.readString(QStringLiteral("FILTER"), QStringLiteral("Var1")), "BORN");

    // A fresh dialog restores the rows from FILTER.
    TSimpleQuery again;
    // The rows are rebuilt from the FILTER section written by the first dialog.
    again.beginFor(o->p);
    EXPECT_EQ(again.varList(0)->currentText(), "BORN");
    EXPECT_EQ(again.operatorList(0)->currentText(), "is lower than");
}
