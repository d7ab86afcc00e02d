/*
 * Checks the wording of error captions: "Error in", then the window and handler joined by a dot,
 * with an optional step number appended after " #".
 */
#include "platform/text/ErrorText.h"

#include <gtest/gtest.h>

using namespace tw::text;

TEST(ErrorText, NamesWindowHandlerAndStep)
{
    EXPECT_EQ(
        errorIn(QStringLiteral("Main"), QStringLiteral("FormCreate")), QStringLiteral("Error in Main.FormCreate"));
    EXPECT_EQ(errorIn(QStringLiteral("SimpleQuery"), QStringLiteral("FormActivate")),
        QStringLiteral("Error in SimpleQuery.FormActivate"));
    EXPECT_EQ(errorIn(QStringLiteral("Main"), QStringLiteral("FormActivate"), 3),
        QStringLiteral("Error in Main.FormActivate #3"));
}
