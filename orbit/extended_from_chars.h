#pragma once
// std::from_chars for long double, exact with every compiler the project
// takes. MinGW-w64's libstdc++ 12 converts through double there (53 of the 64
// significand bits: 6e24 would not be the Linux program's 6e24), so on
// Windows MinGW-w64's own strtold, which is exact, does the work under
// from_chars' rules: no leading space or '+', no hexadecimal, a point.
#include <charconv>

namespace gravitaria {

std::from_chars_result extendedFromChars(const char* first, const char* last, long double& value);

}  // namespace gravitaria
