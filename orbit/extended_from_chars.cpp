/*
 * Parses a long double from a character range and returns a std::from_chars result. Outside
 * Windows it defers to std::from_chars. On Windows it copies the text into a string and calls
 * MinGW's strtold, after refusing input that from_chars would refuse.
 */
#include "extended_from_chars.h"

#ifdef _WIN32
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace gravitaria {

std::from_chars_result extendedFromChars(const char* first, const char* last, long double& value) {
#ifndef _WIN32
    return std::from_chars(first, last, value);
#else
    // The copy lets strtold stop at a terminating zero instead of reading past the caller's range.
    const std::string text(first, last);  // strtold needs the terminating zero
    const std::size_t lead = !text.empty() && text[0] == '-' ? 1 : 0;
    const char c = lead < text.size() ? text[lead] : '\0';
    const bool hex = c == '0' && lead + 1 < text.size() && (text[lead + 1] == 'x' || text[lead + 1] == 'X');
    const bool starts = (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
    // Only an optional '-' followed by a digit, '.', or i/n (inf, nan) may start the text, so a
    // leading '+', a space, or a hexadecimal prefix such as "0x1p3" returns invalid_argument.
    if (!starts || hex) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const long double v = __mingw_strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // The length strtold consumed in the copy is the same offset in the caller's range.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
#endif
}

}  // namespace gravitaria
