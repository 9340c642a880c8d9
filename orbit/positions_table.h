#pragma once
// The positions of a flight at full precision, for a spreadsheet: the
// samples the memo table has a line for, one row each, TAB-separated, with
// 10 significant digits (the memo's 3 are too few to check the conservation
// of the energy or the areas swept). The window's "Copier les positions"
// and the table tool's --positions write this same text.
#include <span>
#include <string>

#include "flight_sample.h"
#include "number_text.h"

namespace gravitaria {

inline constexpr int PositionDigits = 10;

// The header row "n", "t (s)", "x (km)", "y (km)", "vx (m/s)", "vy (m/s)",
// "r (km)", "v (m/s)", then a row per sample: its number n from 0 (the
// memo's first column: a run's samples come every dt from t = 0), then t,
// x, y, vx, vy, the distance from the centre r and the speed v, each as
// G(v) with 10 significant digits, the given decimal separator and no group
// separator. Every row ends with a line feed. InvalidOpError /
// FloatOverflowError for a sample that is not finite (a run records none).
std::string positionsTableText(std::span<const FlightSample> samples, const NumberSeparators& seps);

}  // namespace gravitaria
