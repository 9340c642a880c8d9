#include "method_comparison.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "flight_measures.h"
#include "gravity.h"

namespace gravitaria {

namespace {

std::span<const FlightSample> samplesOf(const MethodTrajectory& t) { return t.samples; }

double distanceKm(const FlightSample& a, const FlightSample& b) {
    return std::hypot(a.x - b.x, a.y - b.y) / 1000;
}

double radiusOf(const FlightSample& s) { return std::hypot(s.x, s.y); }

// dr/dt, the radial speed.
double radialSpeedOf(const FlightSample& s) {
    const double r = radiusOf(s);
    return r > 0 ? (s.x * s.vx + s.y * s.vy) / r : 0.0;
}

// The distance at time t between samples a and b: the cubic through both
// distances with their radial speeds as slopes, exact to the fourth order
// in the time step (a straight line would be off by kilometres on a one-day
// step around the Sun).
double radiusBetween(const FlightSample& a, const FlightSample& b, double t) {
    const double h = b.t - a.t;
    if (!(h > 0)) return radiusOf(b);
    const double s = (t - a.t) / h;
    const double s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * radiusOf(a) + (s3 - 2 * s2 + s) * h * radialSpeedOf(a) +
           (-2 * s3 + 3 * s2) * radiusOf(b) + (s3 - s2) * h * radialSpeedOf(b);
}

// |r(T) - r0| at the measured period T: how far from its start the
// trajectory passes when it is back on the start direction after one turn.
std::optional<double> closureAfterOneTurn(const MethodTrajectory& t) {
    const std::optional<double> period = measuredPeriod(samplesOf(t));
    if (!period) return std::nullopt;
    const std::vector<FlightSample>& s = t.samples;
    for (std::size_t k = 1; k < s.size(); ++k) {
        if (s[k].t < *period) continue;
        const double r = radiusBetween(s[k - 1], s[k], *period);
        return std::fabs(r - radiusOf(s.front())) / 1000;
    }
    return std::nullopt;
}

std::optional<double> percent(std::optional<double> fraction) {
    if (!fraction) return std::nullopt;
    return *fraction * 100;
}

}  // namespace

MethodMeasures measureMethod(const MethodTrajectory& t, const MethodTrajectory& reference,
                             long double attractorMass) {
    MethodMeasures m;
    m.accelerationEvaluations = t.accelerationEvaluations;
    const std::size_t common = std::min(t.samples.size(), reference.samples.size());
    for (std::size_t k = 0; k < common; ++k) {
        const double gap = distanceKm(t.samples[k], reference.samples[k]);
        m.maxGapKm = std::max(m.maxGapKm, gap);
        m.finalGapKm = gap;
        m.lastCommonTime = t.samples[k].t;
    }
    const long double mu = -GravitationalConstant * attractorMass;
    // The conserved quantities are those of the orbit after the last impulse.
    const auto conserving = samplesAfterLastImpulse(samplesOf(t), t.impulses);
    m.energyDriftPercent = percent(energyDrift(conserving, mu));
    m.momentumDriftPercent = percent(angularMomentumDrift(conserving));
    m.closureKm = closureAfterOneTurn(t);
    m.collision = t.collision;
    if (t.collision && !t.samples.empty()) m.collisionTime = t.samples.back().t;
    return m;
}

MethodComparison compareMethods(const OrbitState& state, const RunInputs& inputs) {
    return compareMethods(state.AttractorMass, state.PosX, state.PosY, inputs);
}

MethodComparison compareMethods(long double attractorMassKg, long double startXKm,
                                long double startYKm, const RunInputs& inputs) {
    MethodComparison c;
    const RunSettings settings = makeRunSettings(startXKm, startYKm, inputs);
    const auto at = [](ComparedMethod m) { return static_cast<std::size_t>(m); };
    // RK4 first: its parameter checks decide whether there is anything to
    // compare.
    c.trajectories[at(ComparedMethod::RK4)] =
        methodTrajectory(ComparedMethod::RK4, attractorMassKg, settings, inputs.radiusKm, c.error);
    if (c.error != 0) return c;
    for (ComparedMethod m : {ComparedMethod::Euler, ComparedMethod::SemiImplicitEuler,
                             ComparedMethod::Reference}) {
        std::uint8_t error = 0;
        c.trajectories[at(m)] = methodTrajectory(m, attractorMassKg, settings, inputs.radiusKm, error);
    }
    for (ComparedMethod m : ComparedMethods) {
        c.measures[at(m)] = measureMethod(c.trajectory(m), c.trajectory(ComparedMethod::Reference),
                                          attractorMassKg);
    }
    return c;
}

}  // namespace gravitaria
