#pragma once

#include <QStringView>

// Finding a needle in a long UTF-16 text, many times over: the candidates are the places
// where the needle's first and last units both stand, tested eight places at a time; only
// those are compared whole.
//
//   findUnits(u"a power, powers", u"POWER")       // -1 (units compare exactly)
//   findUnits(u"A POWER, POWERS", u"POWER")       //  2
//   findUnits(u"A POWER, POWERS", u"POWER", 3)    //  9
namespace tw::text {

// The first place at or after `from` where `needle` occurs in `text`; -1 when none (or when
// the needle is empty).
qsizetype findUnits(QStringView text, QStringView needle, qsizetype from = 0);

} // namespace tw::text
