/*
 * Holds the launch values and emits changed() only when a write alters them. Every setter copies
 * the current values, changes its fields in the copy and passes it to update, which compares the
 * whole struct; so a two-field setter or setValues raises at most one notification.
 */
#include "start_conditions_model.h"

namespace gravitaria {

void StartConditionsModel::update(const LaunchValues& v) {
    // The defaulted == compares every field, the plan included; equal values leave values_
    // untouched and emit nothing.
    if (v == values_) return;
    values_ = v;
    emit changed();
}

void StartConditionsModel::setAttractorMass(long double kg) { set(&LaunchValues::attractorMassKg, kg); }

void StartConditionsModel::setStartPosition(long double xKm, long double yKm) {
    LaunchValues v = values_;
    v.startXKm = xKm;
    v.startYKm = yKm;
    update(v);
}

void StartConditionsModel::setStartVelocity(std::int32_t vx, std::int32_t vy) {
    LaunchValues v = values_;
    v.startVx = vx;
    v.startVy = vy;
    update(v);
}

void StartConditionsModel::setTimeStep(std::int32_t dt) { set(&LaunchValues::timeStep, dt); }
void StartConditionsModel::setPositions(std::int32_t n) { set(&LaunchValues::positions, n); }
void StartConditionsModel::setRadius(std::int32_t km) { set(&LaunchValues::radiusKm, km); }
void StartConditionsModel::setSatelliteMass(std::int32_t kg) { set(&LaunchValues::satelliteMassKg, kg); }

void StartConditionsModel::setManoeuvres(const ManoeuvrePlan& plan) {
    set(&LaunchValues::manoeuvres, plan);
}

void StartConditionsModel::setValues(const LaunchValues& v) { update(v); }

RunInputs StartConditionsModel::runInputs() const {
    // The attractor mass, the start position and the satellite mass are not among a run's inputs;
    // the orbit start carries the mass and the position instead.
    return RunInputs{values_.timeStep, values_.positions, values_.startVx, values_.startVy,
                     values_.radiusKm, values_.manoeuvres};
}

StartConditions orbitStartOf(const LaunchValues& v) {
    return {v.attractorMassKg, v.startXKm, v.startYKm, static_cast<long double>(v.startVx),
            static_cast<long double>(v.startVy)};
}

long double StartConditionsModel::plannedFlightSeconds() const {
    // Both factors are widened before the multiplication, so no int32 product can overflow; dt
    // 86400 and N 365 give 31 536 000 s.
    return static_cast<long double>(values_.timeStep) * static_cast<long double>(values_.positions);
}

}  // namespace gravitaria
