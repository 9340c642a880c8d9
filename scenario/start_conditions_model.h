#pragma once
// The start conditions of the next flight, as the parameter fields give
// them: the attractor's mass and radius, the start position (km) and
// velocity, the time step, the number of positions and the satellite's
// mass, and the impulses during the flight. The main window's field handlers keep it up to date; the
// prediction, the method comparison and the run read it, never the fields.
// One notification, changed(), follows any change of any value.
#include <QObject>
#include <cstdint>

#include "flight_run.h"
#include "orbit_elements.h"

namespace gravitaria {

struct LaunchValues {
    long double attractorMassKg = 0.0L;
    long double startXKm = 0.0L;   // the start position, always in km
    long double startYKm = 0.0L;
    std::int32_t startVx = 0;      // m/s
    std::int32_t startVy = 0;      // m/s
    std::int32_t timeStep = 0;     // dt, s
    std::int32_t positions = 0;    // N
    std::int32_t radiusKm = 0;     // the attractor's radius
    std::int32_t satelliteMassKg = 0;
    ManoeuvrePlan manoeuvres;      // impulses during the flight

    bool operator==(const LaunchValues&) const = default;
};

// The state the orbit elements are foreseen from.
StartConditions orbitStartOf(const LaunchValues& v);

class StartConditionsModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const LaunchValues& values() const { return values_; }

    // Each setter raises changed() once when it changes a value, and not
    // when the value is what it was.
    void setAttractorMass(long double kg);
    void setStartPosition(long double xKm, long double yKm);
    void setStartVelocity(std::int32_t vx, std::int32_t vy);
    void setTimeStep(std::int32_t dt);
    void setPositions(std::int32_t n);
    void setRadius(std::int32_t km);
    void setSatelliteMass(std::int32_t kg);
    void setManoeuvres(const ManoeuvrePlan& plan);
    // All at once, with one notification at most.
    void setValues(const LaunchValues& v);

    // What a run reads: the velocity, dt, N, the radius and the impulses.
    RunInputs runInputs() const;
    StartConditions orbitStart() const { return orbitStartOf(values_); }
    // dt x N in extended precision (s): the planned flight duration.
    long double plannedFlightSeconds() const;

signals:
    void changed();

private:
    void update(const LaunchValues& v);
    template <class T>
    void set(T LaunchValues::*field, T value) {
        LaunchValues v = values_;
        v.*field = value;
        update(v);
    }
    LaunchValues values_;
};

}  // namespace gravitaria
