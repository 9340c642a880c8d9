#pragma once
// The French texts of the method comparison: the methods' names, the table's
// headers and cells, its clipboard text and the sentences that sum it up,
// built from the numbers of orbit/method_comparison.h.
#include <array>
#include <string>

#include "method_comparison.h"
#include "number_text.h"

namespace gravitaria {

// "Euler", "Euler semi-implicite", "RK4", "Référence".
const char* methodName(ComparedMethod m);

// The column headers, in order.
inline constexpr std::array<const char*, 8> ComparisonHeaders = {
    "Méthode",       "Évaluations de a", "Écart final (km)", "Écart max (km)",
    "Dérive Em (%)", "Dérive h (%)",     "Fermeture après 1 tour (km)", "Collision"};

// The cells of one row, numbers as G(v) to 7 significant digits, grouped
// or not; "—" where a value does not apply; "oui, t = ... s" or "non".
std::array<std::string, 8> comparisonCells(const MethodComparison& c, ComparedMethod m,
                                           bool grouped, const NumberSeparators& seps);

// The table as TAB-separated text for a spreadsheet: the header line, then
// a line per method, each ended by a line break.
std::string comparisonText(const MethodComparison& c, const NumberSeparators& seps);

// What the numbers show, in French sentences built from them.
std::string comparisonSummary(const MethodComparison& c, const NumberSeparators& seps);

}  // namespace gravitaria
