/*
 * Each compared method is run here from the same start. methodTrajectory passes the run's settings
 * to integrateFlight with a TrajectoryRecorder whose callback stores each sample through
 * appendAndJudge and stops the method at a collision, while impulse events are added to the same
 * trajectory. toStateVector and fromStateVector map a sample onto the integrator's layout: slot 0
 * time, slots 1 and 2 x and y with their velocities.
 */
#include "method_trajectory.h"

#include "collision.h"
#include "flight_run.h"

namespace gravitaria {

FlightStart flightStartOf(long double attractorMass, const RunSettings& settings,
                          std::int32_t radiusKm) {
    FlightStart start;
    start.attractorMass = attractorMass;
    start.initial = settings.Initialvalues;
    start.timeStep = settings.ReturnInterval;
    // N is the whole number of steps in the span, e.g. 86400 / 3600 = 24, so samples 0..24; a step
    // that is not positive gives 0 and no division.
    start.positions = settings.ReturnInterval > 0
                          ? static_cast<std::int32_t>(settings.UpperLimit / settings.ReturnInterval)
                          : 0;
    start.radiusKm = radiusKm;
    return start;
}

MethodTrajectory methodTrajectory(IntegrationMethod method, long double attractorMass,
                                  const RunSettings& settings, std::int32_t radiusKm,
                                  std::uint8_t& error) {
    const FlightStart start = flightStartOf(attractorMass, settings, radiusKm);
    MethodTrajectory out;
    // N+1 samples, with N negative taken as 0.
    out.samples.reserve(static_cast<std::size_t>(start.positions > 0 ? start.positions : 0) + 1);
    TrajectoryRecorder recorder(out, radiusKm);
    error = integrateFlight(method, settings, attractorMass, recorder.callback(),
                            out.accelerationEvaluations,
                            TImpulseObserver::bind<&MethodTrajectory::addImpulse>(out));
    return out;
}

TNvector toStateVector(const FlightSample& s) {
    TNvector v{};
    v[0].X = s.t;
    v[1] = {s.x, s.vx};
    v[2] = {s.y, s.vy};
    return v;
}

FlightSample fromStateVector(const TNvector& v) {
    return FlightSample{v[0].X, v[1].X, v[2].X, v[1].XPrime, v[2].XPrime};
}

bool appendAndJudge(MethodTrajectory& trajectory, const FlightSample& s, std::int32_t radiusKm) {
    // The check comes before the push, so a sample that raises is never stored.
    checkSampleFinite(toStateVector(s));
    trajectory.samples.push_back(s);
    const std::size_t n = trajectory.samples.size() - 1;
    // For sample 0 the previous sample is the sample itself, so the tested segment is a single
    // point.
    const FlightSample& previous = trajectory.samples[n > 0 ? n - 1 : 0];
    const bool struck = hasStruck(PlanePoint{previous.x, previous.y}, PlanePoint{s.x, s.y},
                                  static_cast<std::int32_t>(n), radiusKm);
    // Set on every sample, so it tells of the last one only.
    trajectory.collision = struck;
    return struck;
}

}  // namespace gravitaria
