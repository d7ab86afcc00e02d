#pragma once

#include <QString>

// Messages of failed window set-up steps.
//
//   errorIn("Main", "FormCreate")        -> "Error in Main.FormCreate"
//   errorIn("Main", "FormActivate", 3)   -> "Error in Main.FormActivate #3"
namespace tw::text {

QString errorIn(const QString& window, const QString& handler);
QString errorIn(const QString& window, const QString& handler, int step);

} // namespace tw::text
