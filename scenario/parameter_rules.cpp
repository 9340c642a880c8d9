/*
 * Turns the parameter fields' texts and values into the numbers and captions a flight uses.
 * convertDecimalText is the core: it parses a decimal text with a given separator and an optional
 * exponent, throws ConvertError on anything it cannot take, and hands the kept digits and a power
 * of ten to scaledDigits. The mass helpers join the mantissa and exponent fields into one text
 * before converting it, and the planned flight duration is dt times N through checkedProduct.
 */
#include "parameter_rules.h"

#include <cmath>
#include <string>

#include "decimal_scaling.h"
#include "errors.h"
#include "flight_run.h"

namespace gravitaria {

long double startPositionKm(std::int32_t fieldValue, const QString& unite) {
    return static_cast<long double>(fieldValue) * unitToKm(unite);
}

QString startXCaption(const QString& unite) {
    // No space is inserted because the unit text carries its own leading space, as the presets' "
    // km" does.
    return QStringLiteral("X initial en") + unite;
}

QString startYCaption(const QString& unite) {
    return QStringLiteral("Y initial en") + unite;
}

QString attractorWindowCaption(const QString& attractorName) {
    return QStringLiteral("Simulateur du mouvement des satellites - Attracteur en cours : ") +
           attractorName;
}

QString massText(const QString& mantissa, const QString& exponent) {
    // For example "7.35" and "22" give "7.35E22", which convertDecimalText reads with '.' as the
    // separator.
    return mantissa + QLatin1Char('E') + exponent;
}

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Appends the run of digits starting at `i` to `out`; returns how many.
int takeDigits(const QString& text, qsizetype& i, std::string& out) {
    int n = 0;
    while (i < text.size() && isDigit(text[i])) {
        out.push_back(static_cast<char>(text[i].unicode()));
        ++i;
        ++n;
    }
    return n;
}

}  // namespace

long double convertDecimalText(const QString& text, QChar decimalSeparator) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string digits;
    const int intDigits = takeDigits(text, i, digits);
    bool separator = false;
    int fracDigits = 0;
    if (i < n && text[i] == decimalSeparator) {
        separator = true;
        ++i;
        fracDigits = takeDigits(text, i, digits);
    }
    // At least one integer digit or the separator must come before any exponent, so an empty text
    // or "E5" throws.
    if (intDigits == 0 && !separator) throw ConvertError(text.toStdString());
    long exponent = 0;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            ++i;
        }
        std::string exponentDigits;
        // An exponent marker with no digits after it, as in "1E", leaves the exponent at 0.
        takeDigits(text, i, exponentDigits);
        // Beyond the extended range the text does not convert either.
        if (exponentDigits.size() > 5) throw ConvertError(text.toStdString());
        if (!exponentDigits.empty()) exponent = std::stol(exponentDigits);
        if (negativeExponent) exponent = -exponent;
    }
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
    if (i != n) throw ConvertError(text.toStdString());

    // Leading zeros add nothing; very long digit runs keep their first 19.
    const std::size_t first = digits.find_first_not_of('0');
    // Digits that are all zeros give a zero that keeps the text's sign.
    if (first == std::string::npos) return negative ? -0.0L : 0.0L;
    std::string significant = digits.substr(first);
    // The kept digits are an integer, so the power of ten is the exponent less the fraction
    // digits: "1,99E30" with ',' gives digits "199", fracDigits 2 and scale 28.
    long scale = exponent - fracDigits;
    // Digits past the 19th are dropped without rounding, and the scale rises by their count so
    // that the magnitude stays the same.
    if (significant.size() > 19) {
        scale += static_cast<long>(significant.size() - 19);
        significant.resize(19);
    }
    // A coarse bound with a margin beyond long double's exponent range; a value inside it may
    // still overflow in scaledDigits, which the isfinite test below catches.
    if (scale > 4932 + 40 || scale < -4951 - 40) throw ConvertError(text.toStdString());
    // The run-time's own conversion (1,99E30 gives ...626CB, one unit in the
    // last place below the nearest value), bit for bit.
    const long double v = scaledDigits(significant, static_cast<int>(scale));
    if (!std::isfinite(v)) throw ConvertError(text.toStdString());
    return negative ? -v : v;
}

long double attractorMassFromTexts(const QString& mantissa, const QString& exponent,
                                   QChar decimalSeparator) {
    return convertDecimalText(massText(mantissa, exponent), decimalSeparator);
}

std::int32_t plannedFlightSeconds(std::int32_t dt, std::int32_t points) {
    return checkedProduct(dt, points);
}

QString plannedFlightText(std::int32_t dt, std::int32_t points, const NumberSeparators& seps) {
    return QString::fromStdString(
        groupedText(static_cast<long double>(plannedFlightSeconds(dt, points)), 9, seps));
}

}  // namespace gravitaria
