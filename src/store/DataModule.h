#pragma once

#include "platform/dbf/DbfTable.h"

#include <QLocale>

namespace tw::store {

// The case table's context, derived from the user's short date format: the order
// (year-month-day, month-day-year or day-month-year) and the separator the format uses.
// It travels with each open project (OpenEnvironment::tableContext) to its table.
//
//   dataModuleContext(QLocale("de_DE")).dateFormat -> "DD.MM.YYYY"
//   dataModuleContext(QLocale("en_US")).dateFormat -> "MM/DD/YYYY"
tw::dbf::TableContext dataModuleContext(const QLocale& locale = QLocale::system());

} // namespace tw::store
