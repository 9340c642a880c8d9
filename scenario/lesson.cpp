/*
 * Turns a lesson's field values into what a flight reads (distance unit, mass in kg, start in km,
 * run inputs) and checks every value against the bounds of the window field that holds it. The
 * mass and start pass through the same text-based conversions the window uses, so a lesson and a
 * window flight get the same numbers. lessonProblem tests the values in a fixed order and returns
 * only the first failure as a French sentence. The helpers above it build those sentences and test
 * decimals and radii.
 */
#include "lesson.h"

#include <cmath>

#include "manoeuvre_rules.h"
#include "parameter_rules.h"
#include "presets.h"
#include "system_separators.h"

namespace gravitaria {

namespace {

// Groups the digits with the system's separators, so bounds such as 864000 read as the fields show
// them.
QString integerText(std::int64_t v) { return QString::fromStdString(thousandsInteger(v, systemSeparators())); }

// "« dt » (Durée dt entre deux positions successives (s)) vaut 0 : il doit
// être entre 1 et 864 000."
QString outside(const QString& name, std::int64_t value, std::int64_t low, std::int64_t high,
                const QString& orElse = QString()) {
    // `orElse` goes just before the final period, so an extra clause can follow the bounds without
    // a second sentence.
    return name + QStringLiteral(" vaut ") + integerText(value) + QStringLiteral(" : la valeur doit être entre ") +
           integerText(low) + QStringLiteral(" et ") + integerText(high) + orElse + QStringLiteral(".");
}

// True when scaling by 10^decimals, rounding and scaling back gives exactly v. With 2 decimals,
// 5.97 gives 597, then 5.97, and passes; 1.234 gives 123.4, rounded to 123, then 1.23 ≠ 1.234, and
// fails. NaN and infinities fail through isfinite.
bool hasAtMostDecimals(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::isfinite(v) && std::round(v * scale) / scale == v;
}

// The radius field holds 10 to 100 000 km as typed, and an attractor
// item's own radius beyond it (the Sun's 696 000 km).
bool radiusFits(std::int32_t km) {
    if (km >= 10 && km <= 100000) return true;
    // A radius beyond the typed range passes only when its plain decimal text equals a preset's
    // radiusText exactly.
    for (int i = 0; i < kAttractorCount; ++i)
        if (attractorPreset(i)->radiusText == QString::number(km)) return true;
    return false;
}

}  // namespace

QString lessonUnit(const Lesson& lesson) { return attractorUnit(lesson.attractor); }

// The mantissa is printed with exactly two decimals and a point (6.0 becomes "6.00", with exponent
// "24"). Then the mass is converted from that text, so the result has the bits the mass fields
// give.
long double lessonMassKg(const Lesson& lesson) {
    return attractorMassFromTexts(QString::number(lesson.massMantissa, 'f', 2), QString::number(lesson.massExponent),
                                  QLatin1Char('.'));
}

// The unit text comes from the attractor, so x = 150 around the Sun is read as millions of km, and
// as km elsewhere.
long double lessonStartXKm(const Lesson& lesson) { return startPositionKm(lesson.x, lessonUnit(lesson)); }
long double lessonStartYKm(const Lesson& lesson) { return startPositionKm(lesson.y, lessonUnit(lesson)); }

// Copies dt, N, the start speeds and the radius unchanged; the impulse list becomes a manoeuvre
// plan through planOf.
RunInputs lessonRunInputs(const Lesson& lesson) {
    RunInputs in;
    in.timeStep = lesson.dt;
    in.numberOfPoints = lesson.n;
    in.startVx = lesson.vx;
    in.startVy = lesson.vy;
    in.radiusKm = lesson.radiusKm;
    in.manoeuvres = planOf(lesson.impulses);
    return in;
}

// Checks run in a fixed order, so when several values are wrong only the first in this order is
// reported.
std::optional<QString> lessonProblem(const Lesson& l) {
    if (attractorPreset(l.attractor) == nullptr)
        return outside(QStringLiteral("« astre » (Choix de l'attracteur central)"), l.attractor, 0, kAttractorCount - 1);
    // The test is written negated so that a NaN mantissa fails too, since every comparison with
    // NaN is false.
    if (!(l.massMantissa >= 1.0 && l.massMantissa <= 10.0) || !hasAtMostDecimals(l.massMantissa, 2)) {
        // 17 significant digits show the stored value exactly, such as 5.975 or 1.2345, with the
        // system's decimal separator in place of the point.
        const QString shown = QString::number(l.massMantissa, 'g', 17)
                                  .replace(QLatin1Char('.'), QString::fromStdString(systemSeparators().decimal));
        return QStringLiteral("« masse.mantisse » (Masse (kg) de l'attracteur) vaut ") + shown +
               QStringLiteral(" : la valeur doit être entre 1 et 10, avec deux décimales au plus.");
    }
    if (l.massExponent < 0 || l.massExponent > 40)
        return outside(QStringLiteral("« masse.exposant » (Puissance de dix de la masse (kg))"), l.massExponent, 0, 40);
    if (!radiusFits(l.radiusKm)) {
        return outside(QStringLiteral("« rayonKm » (Rayon (km) de l'attracteur)"), l.radiusKm, 10, 100000,
                       QStringLiteral(", ou le rayon d'un astre de la liste (696 000 pour le Soleil)"));
    }
    if (l.duration < 0 || l.duration >= kDurationCount)
        return outside(QStringLiteral("« duree » (Ajustement des durées)"), l.duration, 0, kDurationCount - 1);
    if (l.dt < 1 || l.dt > 864000)
        return outside(QStringLiteral("« dt » (Durée dt entre deux positions successives (s))"), l.dt, 1, 864000);
    if (l.n < 100 || l.n > 1000)
        return outside(QStringLiteral("« n » (Nombre de positions calculées)"), l.n, 100, 1000);
    if (l.delayMs < 0 || l.delayMs > 50)
        return outside(QStringLiteral("« temporisationMs » (Temporisation (ms))"), l.delayMs, 0, 50);
    for (std::size_t i = 0; i < l.impulses.size(); ++i) {
        const Impulse& m = l.impulses[i];
        if (!hasAtMostDecimals(m.tangential, 1) || !hasAtMostDecimals(m.normal, 1)) {
            // The manoeuvre is counted from 1 for the pupils, while the index i counts from 0.
            return QStringLiteral("« manoeuvres » : la manœuvre n° ") + QString::number(i + 1) +
                   QStringLiteral(" a un Δv avec plus d'une décimale.");
        }
    }
    // Only runs once every Δv has passed the one-decimal test. The sample order and the limits
    // tied to n are left to manoeuvreProblem.
    if (const auto problem = manoeuvreProblem(l.impulses, l.n))
        return QStringLiteral("« manoeuvres » : ") + QString::fromStdString(*problem);
    const MapRange& m = l.map;
    for (double v : {m.xMin, m.xMax, m.yMin, m.yMax})
        if (!std::isfinite(v) || std::fabs(v) > 1.0e30)
            return QStringLiteral("« carte » : les bornes de la carte doivent être des nombres entre -10^30 et 10^30 km.");
    // Written negated so equal bounds (xMin == xMax) are refused as well.
    if (!(m.xMin < m.xMax) || !(m.yMin < m.yMax))
        return QStringLiteral("« carte » : chaque minimum doit être plus petit que son maximum.");
    return std::nullopt;
}

}  // namespace gravitaria
