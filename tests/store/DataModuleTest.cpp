/*
 * Checks that the table context made from a locale picks a date pattern in that locale's day,
 * month and year order, that formatting a date with it gives the expected text, and that a default
 * context uses month-first order.
 */
#include "store/DataModule.h"
#include "platform/dbf/DbfTable.h"

#include <gtest/gtest.h>

TEST(DataModule, TableDatesFollowTheLocaleOrder)
{
    struct Case {
        const char* locale;
        const char* format;
        const char* shown;
    };
    for (const Case c : { Case { "en_US", "MM/DD/YYYY", "05/17/1990" }, Case { "de_DE", "DD.MM.YYYY", "17.05.1990" },
             Case { "sv_SE", "YYYY-MM-DD", "1990-05-17" } }) {
        const tw::dbf::TableContext context = tw::store::dataModuleContext(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(context.dateFormat, QString::fromLatin1(c.format)) << c.locale;
        EXPECT_EQ(tw::dbf::formatEngineDate(QDate(1990, 5, 17), context.dateFormat), QString::fromLatin1(c.shown))
            << c.locale;
    }
    EXPECT_EQ(tw::dbf::TableContext().dateFormat, QStringLiteral("MM/DD/YYYY"));
}
