#include "ui/TMain.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

TEST(TMain, ShowsDesignCaptionAndTopLevelMenusInOrder)
{
    TMain w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tallyweave Reader v3.2"));
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&Project", "&Cases", "&Variables", "&Codes", "Image", "&Document",
                                   "&Analyze", "&Help"}));
}
