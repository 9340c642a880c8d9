#pragma once
// The words and signs every report of the program shares (the page
// "Bilan", the table of flights, the method comparison), in UTF-8.
#include <string>

namespace gravitaria::words {

// What a value that does not apply shows: an em dash.
inline constexpr const char* NotApplicable = "\u2014";
inline constexpr const char* Yes = "oui";
inline constexpr const char* No = "non";

inline std::string yesNo(bool v) { return v ? Yes : No; }

}  // namespace gravitaria::words
