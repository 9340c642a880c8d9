#include "euler_steppers.h"

#include "gravity.h"

namespace gravitaria {

namespace {

// One step of length h; `semiImplicit` updates the velocity first and moves
// with the new one.
void eulerStep(FlightSample& s, double h, long double mass, bool semiImplicit) {
    const PlaneAcceleration a = acceleration(mass, toStateVector(s));
    const long double lh = h;
    if (semiImplicit) {
        s.vx = static_cast<double>(s.vx + lh * a.x);
        s.vy = static_cast<double>(s.vy + lh * a.y);
        s.x = static_cast<double>(s.x + lh * s.vx);
        s.y = static_cast<double>(s.y + lh * s.vy);
    } else {
        s.x = static_cast<double>(s.x + lh * s.vx);
        s.y = static_cast<double>(s.y + lh * s.vy);
        s.vx = static_cast<double>(s.vx + lh * a.x);
        s.vy = static_cast<double>(s.vy + lh * a.y);
    }
    // The time accumulates the step, as the program's integrator does.
    s.t = static_cast<double>(static_cast<long double>(s.t) + h);
}

}  // namespace

void eulerFlight(const FlightStart& start, bool semiImplicit, TStepCallback onSample,
                 std::int64_t& evaluations, TStateHook afterSample) {
    FlightSample s = fromStateVector(start.initial);
    // Hands a sample on, then lets the hook change the state; false stops.
    auto handOn = [&] {
        TNvector v = toStateVector(s);
        if (!onSample(v)) return false;
        if (afterSample) {
            afterSample(v);
            s = fromStateVector(v);
        }
        return true;
    };
    if (!handOn()) return;
    const double h = start.timeStep / 2;
    for (std::int32_t k = 1; k <= start.positions; ++k) {
        for (int step = 0; step < 2; ++step) {
            eulerStep(s, h, start.attractorMass, semiImplicit);
            ++evaluations;
        }
        if (!handOn()) return;
    }
}

MethodTrajectory explicitEulerTrajectory(const FlightStart& start) {
    return trajectoryOf(start, [&](TStepCallback onSample, std::int64_t& evaluations) {
        eulerFlight(start, false, onSample, evaluations);
    });
}

MethodTrajectory semiImplicitEulerTrajectory(const FlightStart& start) {
    return trajectoryOf(start, [&](TStepCallback onSample, std::int64_t& evaluations) {
        eulerFlight(start, true, onSample, evaluations);
    });
}

}  // namespace gravitaria
