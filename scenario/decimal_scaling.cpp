/*
 * Converts decimal text to long double: the digits are accumulated as an integer, then scaled by a
 * power of ten split into two factors, each parsed from text by extendedFromChars.
 * decimalTextValue reads the text and hands its digits and the scale, exponent minus fraction
 * digits, to scaledDigits.
 */
#include "decimal_scaling.h"

#include <charconv>
#include <cmath>
#include <string>

#include "extended_from_chars.h"

namespace gravitaria {

namespace {

// 10^n for 0 <= n, rounded once to the extended type; infinite beyond it.
long double powerOfTen(int n) {
    const std::string text = "1e" + std::to_string(n);
    long double p = 0.0L;
    const auto result = extendedFromChars(text.data(), text.data() + text.size(), p);
    if (result.ec != std::errc()) return HUGE_VALL;
    return p;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

long double scaledDigits(std::string_view digits, int scale) {
    long double v = 0.0L;
    for (char d : digits) v = v * 10.0L + static_cast<long double>(d - '0');
    // Scale 30 multiplies by 10^30, then by 10^0; scale −34 divides by 10^2, then by 10^32.
    const int magnitude = scale < 0 ? -scale : scale;
    const long double low = powerOfTen(magnitude % 32);
    const long double high = powerOfTen(magnitude - magnitude % 32);
    if (scale >= 0) {
        v *= low;
        v *= high;
    } else {
        v /= low;
        v /= high;
    }
    return v;
}

bool decimalTextValue(std::string_view text, long double& value) {
    std::size_t i = 0;
    // For "1.99E30" the digits are "199", with two fraction digits and exponent 30, so the scale
    // is 28.
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::string digits;
    int fraction = 0;
    while (i < text.size() && isDigit(text[i])) digits += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            digits += text[i++];
            ++fraction;
        }
    }
    if (digits.empty()) return false;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), exponent);
        if (ec != std::errc()) return false;
        i = static_cast<std::size_t>(end - text.data());
    }
    // Any trailing character refuses the text and leaves value untouched.
    if (i != text.size()) return false;
    const long double v = scaledDigits(digits, exponent - fraction);
    value = negative ? -v : v;
    return true;
}

}  // namespace gravitaria
