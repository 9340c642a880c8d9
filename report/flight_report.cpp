/*
 * Turns the orbit elements foreseen from the start conditions, a flight's measures and its samples
 * into the report's texts, and builds the flights' table as rows, cells and TAB-separated text.
 * Every number goes through generalText or groupedText with the caller's separators. The page's
 * values are always grouped, with six significant digits; the table's cells have seven and are
 * grouped only when asked. Missing values, and some non-finite ones, show kNotApplicable, through
 * orDash, energiesOf and finiteOrEmpty. lastFlightTexts fills the group that
 * markMeasuredAfterImpulse then extends, so the latter comes second; flightRow captures one run,
 * and flightTableText writes the rows under a header whose columns follow flightRowCells' order.
 */
#include "flight_report.h"

#include <algorithm>
#include <cmath>

namespace gravitaria {

namespace {

constexpr int kShownDigits = 6;      // significant digits of the page's values
// Significant digits of a percentage: a fraction of 0.012345 shows as 1.23 %, with the given
// separators.
constexpr int kPercentDigits = 3;
constexpr int kTableDigits = 7;      // significant digits of the flights' table
// Seconds in a day, the divisor of the day count that secondsText adds.
constexpr long double kDay = 86400.0L;

QString text(const std::string& s) { return QString::fromStdString(s); }

// The page's values always go out grouped; only flightRowCells can choose ungrouped text.
QString general(long double v, int digits, const NumberSeparators& seps) {
    return text(generalText(v, digits, true, seps));
}

// Formats a present value with `format` and shows the dash for an empty one, so double and long
// double measures share the same helper.
template <class T, class Format>
QString orDash(const std::optional<T>& v, Format format) {
    return v ? format(*v) : kNotApplicable;
}

// "7 000 km (h = 620 km)": the distance from the centre and the altitude
// above the surface.
QString distanceAndAltitude(long double metres, std::int32_t radiusKm, const NumberSeparators& seps) {
    // The altitude is the distance less the radius, both in metres: 7 000 000 m with a radius of
    // 6380 km gives 620 km, and a point inside the attractor gives a negative altitude.
    return kmText(metres, seps) + QStringLiteral(" (h = ") +
           kmText(metres - static_cast<long double>(radiusKm) * 1000, seps) + QStringLiteral(")");
}

std::array<QString, 3> energiesTexts(const std::optional<SampleEnergies>& e, const NumberSeparators& seps) {
    // Empty energies give three dashes, in the order Ec, Ep, Em that both energy arrays keep.
    if (!e) return {kNotApplicable, kNotApplicable, kNotApplicable};
    return {joulesText(e->kinetic, seps), joulesText(e->potential, seps), joulesText(e->mechanical, seps)};
}

std::optional<SampleEnergies> energiesOf(std::span<const FlightSample> samples, bool last,
                                         long double mu, long double massKg) {
    // No energies without samples or with a mass that is not positive; the negated test also
    // refuses a NaN mass.
    if (samples.empty() || !(massKg > 0.0L)) return std::nullopt;
    const FlightSample& s = last ? samples.back() : samples.front();
    // A sample at the centre would make Ep divide by a zero distance, so it is left out before
    // sampleEnergies is called.
    if (s.x == 0.0 && s.y == 0.0) return std::nullopt;
    const SampleEnergies e = sampleEnergies(s, mu, massKg);
    // Any infinite or NaN term drops all three, so a row never mixes numbers with dashes.
    if (!std::isfinite(e.kinetic) || !std::isfinite(e.potential) || !std::isfinite(e.mechanical))
        return std::nullopt;
    return e;
}

template <class T>
std::optional<long double> finiteOrEmpty(const std::optional<T>& v) {
    // Converts to long double before the test, so float, double and long double measures all pass
    // through; NaN and infinities become empty.
    if (!v || !std::isfinite(static_cast<long double>(*v))) return std::nullopt;
    return static_cast<long double>(*v);
}

}  // namespace

QString trajectoryText(std::optional<TrajectoryKind> kind) {
    if (!kind) return kNotApplicable;
    const std::string_view k = trajectoryKindText(*kind);
    // The view's size is passed, since a string_view need not end in a null.
    return QString::fromUtf8(k.data(), static_cast<qsizetype>(k.size()));
}

QString kmText(long double metres, const NumberSeparators& seps) {
    return general(metres / 1000, kShownDigits, seps) + QStringLiteral(" km");
}

QString speedText(long double v, const NumberSeparators& seps) {
    return general(v, kShownDigits, seps) + QStringLiteral(" m/s");
}

QString secondsText(long double seconds, const NumberSeparators& seps) {
    QString out = general(seconds, kShownDigits, seps) + QStringLiteral(" s");
    // Days are added only strictly past two days: 172 800 s shows alone, while 2 360 448 s also
    // shows 27.32 j.
    if (seconds > 2 * kDay) out += QStringLiteral(" (") + general(seconds / kDay, kShownDigits, seps) + QStringLiteral(" j)");
    return out;
}

QString ratioText(long double v, const NumberSeparators& seps) { return general(v, kShownDigits, seps); }

QString percentText(long double fraction, const NumberSeparators& seps) {
    return general(fraction * 100, kPercentDigits, seps) + QStringLiteral(" %");
}

QString joulesText(long double joules, const NumberSeparators& seps) {
    return text(groupedText(joules, 5, seps));
}

PredictionTexts predictionTexts(const OrbitElements& o, std::int32_t radiusKm,
                                long double plannedFlightSeconds, const NumberSeparators& seps) {
    PredictionTexts t;
    t.distance = kmText(o.r0, seps);
    t.speed = speedText(o.v0, seps);
    // These lambdas bind seps and the radius, so that orDash can format each optional element with
    // a single argument.
    const auto km = [&](long double m) { return kmText(m, seps); };
    const auto speed = [&](long double v) { return speedText(v, seps); };
    const auto altitude = [&](long double m) { return distanceAndAltitude(m, radiusKm, seps); };
    t.circularSpeed = orDash(o.circularSpeed, speed);
    t.escapeSpeed = orDash(o.escapeSpeed, speed);
    t.kind = trajectoryText(o.kind);
    t.semiMajorAxis = orDash(o.semiMajorAxis, km);
    t.eccentricity = orDash(o.eccentricity, [&](long double e) { return ratioText(e, seps); });
    t.perigee = orDash(o.perigee, altitude);
    t.apogee = orDash(o.apogee, altitude);
    t.period = orDash(o.period, [&](long double s) { return secondsText(s, seps); });
    t.flightOverPeriod = kNotApplicable;
    // The ratio needs a positive period: a planned 20 000 s over a 5425 s period gives 3.68664;
    // otherwise the dash stays.
    if (o.period && *o.period > 0.0L) t.flightOverPeriod = ratioText(plannedFlightSeconds / *o.period, seps);
    // meetsAttractor gets the radius in metres, the unit of the elements' distances given to
    // kmText.
    t.meetsAttractor = meetsAttractor(o, static_cast<long double>(radiusKm) * 1000);
    return t;
}

SampleEnergies sampleEnergies(const FlightSample& s, long double mu, long double massKg) {
    SampleEnergies e;
    const long double vx = s.vx, vy = s.vy;
    // Ec = m v²/2 and Ep = −mu m / r, with r from hypot; r = 0 is not checked here, because
    // energiesOf skips such a sample. With m = 1000 kg and v = 7726 m/s, Ec = 2.98455e10 J.
    e.kinetic = massKg * (vx * vx + vy * vy) / 2;
    e.potential = -mu * massKg / std::hypot(static_cast<long double>(s.x), static_cast<long double>(s.y));
    e.mechanical = e.kinetic + e.potential;
    return e;
}

LastFlightTexts emptyLastFlightTexts() {
    LastFlightTexts t;
    // Every text but impact shows the dash; impact stays empty and minIsImpact stays false, as
    // without a collision.
    for (QString* s : {&t.samples, &t.minDistance, &t.maxDistance, &t.period, &t.semiMajorAxis,
                       &t.periodSquaredOverCube, &t.keplerConstant, &t.keplerGap, &t.energyDrift,
                       &t.momentumDrift, &t.areaDeviation})
        *s = kNotApplicable;
    t.startEnergies = t.endEnergies = {kNotApplicable, kNotApplicable, kNotApplicable};
    return t;
}

LastFlightTexts lastFlightTexts(const FlightMeasures& m, std::span<const FlightSample> samples,
                                long double mu, long double satelliteMassKg,
                                const NumberSeparators& seps) {
    LastFlightTexts t;
    t.samples = QString::number(m.sampleCount);
    // Both distances stay dashes when no distances were measured.
    t.minDistance = t.maxDistance = kNotApplicable;
    if (m.distances) {
        // On a collision the least distance is the surface, where the flight
        // ended: the radius, said to be the impact, never a sample past it.
        t.minDistance = m.impact ? kmText(m.impact->distance, seps) + QStringLiteral(" (impact)")
                                 : kmText(m.distances->min, seps);
        t.maxDistance = kmText(m.distances->max, seps);
        t.minIsImpact = m.impact.has_value();
    }
    t.period = orDash(m.period, [&](double s) { return secondsText(s, seps); });
    t.semiMajorAxis = orDash(m.semiMajorAxis, [&](double a) { return kmText(a, seps); });
    const QString perKm3 = QStringLiteral(" s²/km³");
    t.periodSquaredOverCube =
        orDash(m.periodSquaredOverCube, [&](double v) { return general(v, kShownDigits, seps) + perKm3; });
    t.keplerConstant = kNotApplicable;
    t.keplerGap = kNotApplicable;
    // The constant and the gap need a positive mu and a finite constant. The gap is (measured −
    // k)/k shown in %, so a measured T²/a³ 1 % above k shows 1 %.
    if (mu > 0.0L) {
        const long double k = keplerThirdLawConstant(mu);
        if (std::isfinite(k)) {
            t.keplerConstant = general(k, kShownDigits, seps) + perKm3;
            if (m.periodSquaredOverCube) t.keplerGap = percentText((*m.periodSquaredOverCube - k) / k, seps);
        }
    }
    const auto percent = [&](double f) { return percentText(f, seps); };
    t.energyDrift = orDash(m.energyDrift, percent);
    t.momentumDrift = orDash(m.momentumDrift, percent);
    t.areaDeviation = orDash(m.areaDeviation, percent);
    if (m.impact) {
        // A collision without a known time keeps the dash between "t =" and "s".
        t.impact = QStringLiteral("Impact à t = ") +
                   (m.impact->time ? general(*m.impact->time, kShownDigits, seps) : kNotApplicable) +
                   QStringLiteral(" s à ") + general(m.impact->speed, kShownDigits, seps) +
                   QStringLiteral(" m/s");
    }
    // Start energies come from the first sample and end energies from the last, each in the order
    // Ec, Ep, Em.
    t.startEnergies = energiesTexts(energiesOf(samples, false, mu, satelliteMassKg), seps);
    t.endEnergies = energiesTexts(energiesOf(samples, true, mu, satelliteMassKg), seps);
    return t;
}

void markMeasuredAfterImpulse(LastFlightTexts& t, const FlightMeasures& m, double impulseTime,
                              const NumberSeparators& seps) {
    // Appends to the text that lastFlightTexts made, so it must run after it, and once, since each
    // call adds another note.
    t.samples += QStringLiteral(" (mesures après t = ") +
                 general(impulseTime, kShownDigits, seps) + QStringLiteral(" s)");
    // e comes from the extreme distances, and the positive sum guards the division: 42 164 km and
    // 6671 km give 35 493 / 48 835 = 0.726794.
    if (m.semiMajorAxis && m.distances && m.distances->max + m.distances->min > 0.0) {
        const double e = (m.distances->max - m.distances->min) / (m.distances->max + m.distances->min);
        if (std::isfinite(e)) t.semiMajorAxis += QStringLiteral(" (e = ") + general(e, kShownDigits, seps) + ')';
    }
}

QString impulseEventText(const ImpulseEvent& e, const NumberSeparators& seps) {
    return QStringLiteral("K = ") + QString::number(e.sample) + QStringLiteral(" : t = ") +
           general(e.t, kShownDigits, seps) + QStringLiteral(" s, r = ") + kmText(e.distance(), seps) +
           QStringLiteral(", v = ") + general(e.speedBefore, kShownDigits, seps) + QStringLiteral(" → ") +
           general(e.speedAfter, kShownDigits, seps) + QStringLiteral(" m/s");
}

FlightRow flightRow(int number, const StartConditions& start, std::int32_t timeStep,
                    std::int32_t positions, const OrbitElements& foreseen,
                    const FlightMeasures& measured, bool collision,
                    std::span<const ImpulseEvent> impulses, long double satelliteMassKg) {
    FlightRow r;
    // One entry per impulse, in order, so an empty list means no impulses, which anyImpulses
    // relies on. The jump is m (v_after² − v_before²)/2: 1000 kg going from 7726 to 10 153 m/s
    // gives 21 696 166 500 J. Without a positive mass, or for a non-finite jump, the entry is kept
    // but left empty.
    for (const ImpulseEvent& e : impulses) {
        const long double before = e.speedBefore, after = e.speedAfter;
        const long double jump = satelliteMassKg * (after * after - before * before) / 2;
        r.energyJumps.push_back(satelliteMassKg > 0.0L && std::isfinite(jump)
                                    ? std::optional<long double>(jump)
                                    : std::nullopt);
    }
    r.number = number;
    r.attractorMassKg = start.attractorMassKg;
    r.x0Km = start.xKm;
    r.y0Km = start.yKm;
    // The cast keeps whole m/s and drops any fraction of the start speeds.
    r.vx0 = static_cast<std::int32_t>(start.vx);
    r.vy0 = static_cast<std::int32_t>(start.vy);
    r.timeStep = timeStep;
    r.positions = positions;
    r.kind = foreseen.kind;
    // An orbit at the centre leaves the foreseen a, e and T empty; other kinds copy what the
    // elements hold, with a turned from m into km.
    if (foreseen.kind != TrajectoryKind::AtCentre) {
        if (foreseen.semiMajorAxis) r.semiMajorAxisKm = *foreseen.semiMajorAxis / 1000;
        r.eccentricity = foreseen.eccentricity;
        r.plannedPeriod = foreseen.period;
    }
    // Measures pass through finiteOrEmpty, so a NaN or infinite one shows the dash; a is turned
    // into km and the drift into %.
    r.measuredPeriod = finiteOrEmpty(measured.period);
    if (measured.semiMajorAxis)
        r.measuredSemiMajorAxisKm = finiteOrEmpty(
            std::optional<long double>(static_cast<long double>(*measured.semiMajorAxis) / 1000));
    r.periodSquaredOverCube = finiteOrEmpty(measured.periodSquaredOverCube);
    if (measured.energyDrift) r.energyDriftPercent = finiteOrEmpty(std::optional<double>(*measured.energyDrift * 100));
    r.collision = collision;
    return r;
}

bool anyImpulses(const std::vector<FlightRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const FlightRow& r) { return !r.energyJumps.empty(); });
}

QStringList flightTableHeader(bool withImpulses) {
    QStringList header = {QStringLiteral("Vol"),            QStringLiteral("M (kg)"),
            QStringLiteral("X0 (km)"),        QStringLiteral("Y0 (km)"),
            QStringLiteral("Vx0 (m/s)"),      QStringLiteral("Vy0 (m/s)"),
            QStringLiteral("dt (s)"),         QStringLiteral("Positions"),
            QStringLiteral("Trajectoire"),    QStringLiteral("a prévu (km)"),
            QStringLiteral("e"),              QStringLiteral("T prévue (s)"),
            QStringLiteral("T mesurée (s)"),  QStringLiteral("a mesuré (km)"),
            QStringLiteral("T²/a³ (s²/km³)"), QStringLiteral("Dérive Em (%)"),
            QStringLiteral("Collision")};
    // The optional column comes after "Collision", so FlightKindColumn (8) and
    // FlightCollisionColumn (16) hold either way; this order must match flightRowCells'.
    if (withImpulses) header << QStringLiteral("Sauts de Em (J)");
    return header;
}

QStringList flightRowCells(const FlightRow& row, bool grouped, const NumberSeparators& seps,
                           bool withImpulses) {
    const auto number = [&](long double v) { return text(generalText(v, kTableDigits, grouped, seps)); };
    const auto optional = [&](const std::optional<long double>& v) { return v ? number(*v) : kNotApplicable; };
    const QString kind = trajectoryText(row.kind);
    // The cells follow flightTableHeader column for column; integer fields are widened to long
    // double for `number`.
    QStringList cells = {number(row.number),
            number(row.attractorMassKg),
            number(row.x0Km),
            number(row.y0Km),
            number(row.vx0),
            number(row.vy0),
            number(row.timeStep),
            number(row.positions),
            kind,
            optional(row.semiMajorAxisKm),
            optional(row.eccentricity),
            optional(row.plannedPeriod),
            optional(row.measuredPeriod),
            optional(row.measuredSemiMajorAxisKm),
            optional(row.periodSquaredOverCube),
            optional(row.energyDriftPercent),
            QString::fromStdString(words::yesNo(row.collision))};
    if (withImpulses) {
        QStringList jumps;
        for (const auto& j : row.energyJumps) jumps << optional(j);
        // Each jump shows its value or the dash, joined by " ; "; a row without impulses gets one
        // dash in a table that has the column.
        cells << (jumps.isEmpty() ? kNotApplicable : jumps.join(QStringLiteral(" ; ")));
    }
    return cells;
}

QString flightTableText(const std::vector<FlightRow>& rows, const NumberSeparators& seps) {
    const QString tab = QStringLiteral("\t");
    // The column is decided once for all rows, so the header and every line have the same count of
    // cells.
    const bool withImpulses = anyImpulses(rows);
    QString out = flightTableHeader(withImpulses).join(tab) + QLatin1Char('\n');
    for (const FlightRow& r : rows)
        out += flightRowCells(r, false, seps, withImpulses).join(tab) + QLatin1Char('\n');
    return out;
}

}  // namespace gravitaria
