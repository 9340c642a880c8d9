#pragma once
// The flights the comparison tests compare: the Earth (6e24 kg, radius
// 6380 km) from a start position in km, with the run's fields.
#include <cstdint>

#include "method_comparison.h"

namespace gravitaria::testing {

inline OrbitState earth(long double xKm, long double yKm) {
    OrbitState s;
    s.AttractorMass = 6e24L;
    s.PosX = xKm;
    s.PosY = yKm;
    return s;
}

inline RunInputs inputs(std::int32_t dt, std::int32_t n, std::int32_t vx, std::int32_t vy) {
    RunInputs in;
    in.timeStep = dt;
    in.numberOfPoints = n;
    in.startVx = vx;
    in.startVy = vy;
    in.radiusKm = 6380;
    return in;
}

// 7000 km, v = sqrt(mu / r) = 7549 m/s: about 5825 s a turn; 60 s x 1000
// samples is a little over ten turns.
inline MethodComparison circle() { return compareMethods(earth(7000, 0), inputs(60, 1000, 0, 7549)); }

}  // namespace gravitaria::testing
