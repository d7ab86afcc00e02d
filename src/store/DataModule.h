#pragma once

#include <QLocale>

namespace tw::store {

// Set-up done once when the program's data layer starts: the case table's date format is
// derived from the user's short date format (year-month-day, month-day-year or
// day-month-year, with the separator the format uses).
void initialiseDataModule(const QLocale& locale = QLocale::system());

} // namespace tw::store
