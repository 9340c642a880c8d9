#pragma once
// How the program's run-time turns a decimal number text into the extended
// type: the digits accumulated exactly as an integer, then one
// multiplication (or division) by each of 10^(scale mod 32) and
// 10^(32 x (scale div 32)). The mass fields and the examples' masses both
// go through it, so that a mass gets the same bits either way. Plain C++.
#include <string_view>

namespace gravitaria {

// digits x 10^scale; `digits` holds '0' to '9' only. Infinite when it
// overflows.
long double scaledDigits(std::string_view digits, int scale);

// A plain decimal text ("1.99E30", "5.97E24", "-12.5"): sign, digits, an
// optional point and digits, an optional E and exponent; converted as
// above. Nothing for any other text.
bool decimalTextValue(std::string_view text, long double& value);

}  // namespace gravitaria
