/*
 * Tests SaveDialogSettings and RestoreDialogSettings, which keep the values of a dialog's tagged
 * child controls under the dialog's object name, and FitFormToMonitors, which moves a saved form
 * rectangle back onto the given work areas. Form builds a dialog named SearchDlg with widgets w0
 * to w4, where only w4 carries tag 0.
 */
#include "widgets/DialogSettings.h"
#include "platform/ini/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Each widget is added to the dialog's layout, which reparents it, so the dialog deletes them all
// when a Form is destroyed.
struct Form {
    QDialog dlg;
    QCheckBox* check = new QCheckBox;
    QComboBox* combo = new QComboBox;
    QLineEdit* edit = new QLineEdit;
    QDoubleSpinBox* num = new QDoubleSpinBox;
    QLineEdit* untagged = new QLineEdit;
    Form()
    {
        dlg.setObjectName("SearchDlg");
        auto* l = new QVBoxLayout(&dlg);
        int i = 0;
        for (QWidget* w : std::initializer_list<QWidget*> { check, combo, edit, num, untagged }) {
            w->setObjectName(QStringLiteral("w%1").arg(i++));
            w->setProperty("tag", w == untagged ? 0 : 1);
            l->addWidget(w);
        }
        combo->addItems({ "a", "b", "c" });
        num->setDecimals(2);
    }
};

} // namespace

TEST(DialogSettings, TaggedControlsRoundTripAndOthersAreLeftAlone)
{
    tw::ini::IniFile ini;
    {
        Form f;
        f.check->setChecked(true);
        f.combo->setCurrentIndex(2);
        f.edit->setText("war OR peace");
        f.num->setValue(0.5);
        f.untagged->setText("not kept");
        tw::ui::SaveDialogSettings(&f.dlg, ini);
    }
    // Keys are the widgets' object names under the section SearchDlg, and the untagged w4 writes
    // none.
    EXPECT_FALSE(ini.hasKey(u"SearchDlg", u"w4"));
    Form g;
    tw::ui::RestoreDialogSettings(&g.dlg, ini);
    EXPECT_TRUE(g.check->isChecked());
    EXPECT_EQ(g.combo->currentIndex(), 2);
    EXPECT_EQ(g.edit->text(), QStringLiteral("war OR peace"));
    EXPECT_DOUBLE_EQ(g.num->value(), 0.5);
    EXPECT_TRUE(g.untagged->text().isEmpty());

    // A stored value that is not a number is restored to the spin box as 0.01.
    ini.writeString(u"SearchDlg", u"w3", "abc");
    tw::ui::RestoreDialogSettings(&g.dlg, ini);
    EXPECT_DOUBLE_EQ(g.num->value(), 0.01);
}

TEST(DialogSettings, FormOnAMissingMonitorComesBackToTheWorkArea)
{
    const QList<QRect> primary { QRect(0, 0, 1280, 800) };
    struct Case {
        QRect in;
        QRect out;
    };
    // Each rectangle is pulled inside 1280 by 800 without resizing. An x of 1500 or 1000 becomes
    // 1280 - 400 = 880, a y of 600 becomes 800 - 300 = 500, and a negative top becomes 0.
    const Case cases[] = {
        { QRect(1500, 100, 400, 300), QRect(880, 100, 400, 300) }, // was on a second monitor
        { QRect(1000, 600, 400, 300), QRect(880, 500, 400, 300) }, // hangs past the right and bottom
        { QRect(100, -50, 400, 300), QRect(100, 0, 400, 300) }, // negative top
        { QRect(100, 100, 400, 300), QRect(100, 100, 400, 300) }, // fully visible: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(tw::ui::FitFormToMonitors(c.in, primary), c.out) << c.in.x() << "," << c.in.y();
}
