/*
 * Builds the French sentences that describe the last flight: its map, its speed and energy charts,
 * and how it ended. Each takes a FlightSummary or its samples plus the number separators.
 * flownSamples and collisionTime decide which samples count and when an impact happened, and
 * Extremes gathers the least and greatest finite values with their times for the chart sentences.
 * When there is nothing to describe, the no-flight texts are returned.
 */
#include "flight_descriptions.h"

#include <cmath>
#include <limits>

#include "flight_report.h"
#include "flight_run.h"

namespace gravitaria {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

QString timeText(double t, const NumberSeparators& seps) {
    return QStringLiteral("t = ") + secondsText(t, seps);
}

// "X = -40 000 km, Y = 30 000 km"
QString positionText(const FlightSample& s, const NumberSeparators& seps) {
    return QStringLiteral("X = ") + kmText(s.x, seps) + QStringLiteral(", Y = ") + kmText(s.y, seps);
}

// The samples the satellite really had: on a collision, those before it.
std::span<const FlightSample> flownSamples(const FlightSummary& f) {
    // Only the Collision end changes the selection; every other end passes false.
    return memoSamples(f.samples, f.end == FlightEnd::Collision);
}

// When the collision happened: at the surface when the measure found it,
// else at the sample past it.
double collisionTime(const FlightSummary& f) {
    // Example: an impact time of 1234.5 s is used over a last sample at 1300 s; without one the
    // last sample's time is used, and 0 when there are no samples.
    if (f.impact && f.impact->time) return *f.impact->time;
    return f.samples.empty() ? 0.0 : f.samples.back().t;
}

// The least and the greatest of a value over the samples, with their times.
struct Extremes {
    // Starting at plus and minus infinity lets the first finite value set both extremes.
    double least = std::numeric_limits<double>::infinity();
    double leastAt = 0.0;
    double greatest = -std::numeric_limits<double>::infinity();
    double greatestAt = 0.0;
    bool any = false;
    void add(double v, double t) {
        // Non-finite values are skipped, so any stays false when no value is finite.
        if (!std::isfinite(v)) return;
        any = true;
        // Strict comparisons keep the earliest time among equal extremes.
        if (v < least) {
            least = v;
            leastAt = t;
        }
        if (v > greatest) {
            greatest = v;
            greatestAt = t;
        }
    }
};

}  // namespace

QString noFlightMapDescription() {
    return QStringLiteral("Aucun vol tracé : la carte montre l'astre attracteur et le point de départ.");
}

QString noFlightSpeedDescription() { return QStringLiteral("Aucun vol : le graphe des vitesses est vide."); }

QString noFlightEnergyDescription() { return QStringLiteral("Aucun vol : le graphe des énergies est vide."); }

QString mapDescription(const FlightSummary& f, const NumberSeparators& seps) {
    const std::span<const FlightSample> flown = flownSamples(f);
    if (flown.empty()) {
        // Samples exist but none comes before the collision: this is described as a start inside
        // the body.
        if (f.end == FlightEnd::Collision && !f.samples.empty())
            return QStringLiteral("Le dernier vol part de l'intérieur de l'astre : collision à ") +
                   timeText(collisionTime(f), seps) + QLatin1Char('.');
        return noFlightMapDescription();
    }
    QString d = QStringLiteral("Trajectoire du dernier vol : ") + trajectoryText(f.kind) +
                QStringLiteral(", ") + QString::number(flown.size()) +
                (flown.size() == 1 ? QStringLiteral(" position") : QStringLiteral(" positions")) +
                QStringLiteral(". Départ : ") + positionText(flown.front(), seps) + QLatin1Char('.');
    // Collision uses collisionTime; Interrupted, Failed and every other end, Arrived included, use
    // the last flown sample's time.
    switch (f.end) {
    case FlightEnd::Collision:
        d += QStringLiteral(" Dernière position avant l'impact : ") + positionText(flown.back(), seps) +
             QStringLiteral(". Collision avec l'astre à ") + timeText(collisionTime(f), seps) +
             QLatin1Char('.');
        break;
    case FlightEnd::Interrupted:
        d += QStringLiteral(" Fin : ") + positionText(flown.back(), seps) +
             QStringLiteral(". Vol interrompu à ") + timeText(flown.back().t, seps) + QLatin1Char('.');
        break;
    case FlightEnd::Failed:
        d += QStringLiteral(" Dernière position : ") + positionText(flown.back(), seps) +
             QStringLiteral(". Vol arrêté par une erreur à ") + timeText(flown.back().t, seps) +
             QLatin1Char('.');
        break;
    default:
        d += QStringLiteral(" Fin : ") + positionText(flown.back(), seps) + QStringLiteral(" à ") +
             timeText(flown.back().t, seps) + QLatin1Char('.');
        break;
    }
    return d;
}

QString speedChartDescription(std::span<const FlightSample> samples, const NumberSeparators& seps) {
    Extremes v;
    // std::hypot gives the speed from vx and vy without overflow in the squares.
    for (const FlightSample& s : samples) v.add(std::hypot(s.vx, s.vy), s.t);
    // Empty samples or no finite speed give the empty-chart text; once any is true, front and back
    // below exist.
    if (!v.any) return noFlightSpeedDescription();
    return QStringLiteral("Vitesse V du dernier vol, de ") + timeText(samples.front().t, seps) +
           QStringLiteral(" à ") + timeText(samples.back().t, seps) + QStringLiteral(" : la plus faible ") +
           speedText(v.least, seps) + QStringLiteral(" à ") + timeText(v.leastAt, seps) +
           QStringLiteral(", la plus forte ") + speedText(v.greatest, seps) + QStringLiteral(" à ") +
           timeText(v.greatestAt, seps) + QLatin1Char('.');
}

QString energyChartDescription(std::span<const FlightSample> samples, long double mu,
                               long double satelliteMassKg, std::optional<double> energyDrift,
                               const NumberSeparators& seps) {
    if (samples.empty()) return noFlightEnergyDescription();
    // The negated test also sends a NaN mass to this text.
    if (!(satelliteMassKg > 0.0L))
        return QStringLiteral("Aucune courbe : la masse du satellite est nulle (page « Système »).");
    Extremes ec, ep, em;
    double first = 0.0, last = 0.0;
    bool any = false;
    // The samples the chart draws: none at the centre, only finite energies.
    for (const FlightSample& s : samples) {
        // Skipped samples also narrow the time range, so first may come after samples.front().
        if (s.x == 0.0 && s.y == 0.0) continue;
        const SampleEnergies e = sampleEnergies(s, mu, satelliteMassKg);
        if (!std::isfinite(e.kinetic) || !std::isfinite(e.potential) || !std::isfinite(e.mechanical))
            continue;
        // first is the time of the first kept sample, last that of the latest one.
        if (!any) first = s.t;
        any = true;
        last = s.t;
        ec.add(static_cast<double>(e.kinetic), s.t);
        ep.add(static_cast<double>(e.potential), s.t);
        em.add(static_cast<double>(e.mechanical), s.t);
    }
    if (!any) return noFlightEnergyDescription();
    const auto range = [&](const Extremes& x) {
        return QStringLiteral(" de ") + joulesText(x.least, seps) + QStringLiteral(" J à ") +
               joulesText(x.greatest, seps) + QStringLiteral(" J");
    };
    // The satellite's mass is grouped with 8 significant digits.
    QString d = QStringLiteral("Énergies du dernier vol pour un satellite de ") +
                text(groupedText(satelliteMassKg, 8, seps)) + QStringLiteral(" kg, de ") +
                timeText(first, seps) + QStringLiteral(" à ") + timeText(last, seps) + QStringLiteral(" : ") +
                QStringLiteral("cinétique Ec") + range(ec) + QStringLiteral(", potentielle Ep") + range(ep) +
                QStringLiteral(", mécanique Em") + range(em) + QLatin1Char('.');
    // The drift sentence is added only for a finite drift; a missing or infinite one is left out.
    if (energyDrift && std::isfinite(*energyDrift))
        d += QStringLiteral(" Em s'écarte au plus de ") + percentText(*energyDrift, seps) +
             QStringLiteral(" de sa valeur de départ.");
    return d;
}

QString flightEndText(const FlightSummary& f, const NumberSeparators& seps) {
    switch (f.end) {
    case FlightEnd::Collision:
        return QStringLiteral("Collision avec l'astre à ") + timeText(collisionTime(f), seps) +
               QLatin1Char('.');
    case FlightEnd::Interrupted:
        // The interrupted time uses flightClockText rather than timeText; with no samples it shows
        // 0.
        return QStringLiteral("Vol interrompu à t = ") +
               text(flightClockText(f.samples.empty() ? 0.0 : f.samples.back().t, seps)) +
               QStringLiteral(" s.");
    case FlightEnd::ParameterError:
        // A code with no line falls back to a generic refusal.
        if (const auto line = parameterErrorLine(f.parameterError)) return text(*line);
        return QStringLiteral("Aucun vol : paramètres refusés.");
    case FlightEnd::Failed:
        return QStringLiteral("Vol arrêté par une erreur.");
    // Arrived breaks to the shared tail, where a flight with no samples reads as no flight and
    // otherwise ends at the last sample's time.
    case FlightEnd::Arrived:
        break;
    }
    if (f.samples.empty()) return QStringLiteral("Aucun vol.");
    return QStringLiteral("Vol terminé à ") + timeText(f.samples.back().t, seps) +
           QStringLiteral(", sans collision.");
}

}  // namespace gravitaria
