#pragma once
// A small catalogue for the power inductor tests. Tables in this order:
// "Shapes" (no size table), "E cores", "Planar E cores", "Ring cores", BHmath.
//
// BHmath rows (the coefficients of a real 25, 100 and 140 °C loop):
//   025_MK21 025_MK22 025_MK23 025_BAD  100_MK21 100_MK23  140_MK23
//   (BAD's lower power term has no value, so its table is not finite)
// "E cores" sizes, in stored order:
//   E1 "MK21,MK22"  le 24.016 mm, Ae 40.004, Amin 38.996, leg 10.016
//   E2 "MK210,MK21" (MK210 has no row; MK21 stands second)
//   E3 "MK21,BAD"
//   E4 "MK21"       Ae 0 (no curve can be calculated)
//   E5 "MK21"       le 124 mm, Ae 353 mm², leg 30 mm
//   E6 "MK21"       le 5 mm, Ae 10 mm²: a low maximum µe
//   E7 "MK21"       le 100 mm, Ae 1 mm²: a small AL
//   E8 "MK21"       le 10 mm, Ae 0.5 mm², Amin 0.5 mm², leg 5 mm: areas below the typed limit
// "Planar E cores": PE1 "MK23,MK21", PE2 "MK21" with an infinite le (no box can
// show it). "Ring cores": R1 "MK21".

#include "catalogue/catalogue.h"

#include <QTemporaryDir>

#include <memory>

namespace kelmora::power_inductor::test {

QString FixtureSql();

/// Writes the fixture into dir and opens it.
std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir);

} // namespace kelmora::power_inductor::test
