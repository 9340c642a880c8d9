#pragma once
// Manœuvres: impulses that change the satellite's velocity during a flight.
// An impulse is given right after sample K has been recorded (its table
// line written, the collision tested): the velocity v becomes
// v + dt·u + dn·n, u = v/|v| the direction of motion and n = (−uy, ux) its
// left normal, computed in extended precision and stored back as doubles;
// at zero speed u is the outward radial direction. The integration then
// goes on with the same step.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "bound_method.h"
#include "flight_sample.h"
#include "runge_kutta4.h"

namespace gravitaria {

inline constexpr std::size_t MaxImpulses = 10;

struct Impulse {
    std::int32_t sample = 0;   // K: given after sample K
    double tangential = 0.0;   // m/s along the velocity (negative brakes)
    double normal = 0.0;       // m/s to the left of the motion
    bool isZero() const { return tangential == 0.0 && normal == 0.0; }
    bool operator==(const Impulse&) const = default;
};

// The impulses of a flight, in the order they were entered; fixed storage,
// so a run's settings stay a plain value. Zero impulses are never kept: a
// flight with only zero impulses is the flight without any.
class ManoeuvrePlan {
public:
    // False (nothing kept) when the plan is full; a zero impulse is
    // accepted and dropped.
    bool add(const Impulse& impulse);
    std::span<const Impulse> impulses() const { return {items_.data(), count_}; }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    // The impulse given after sample k, if any (the first one entered).
    const Impulse* at(std::int32_t k) const;
    bool operator==(const ManoeuvrePlan& other) const;

private:
    std::array<Impulse, MaxImpulses> items_{};
    std::size_t count_ = 0;
};

// What one impulse did during a flight.
struct ImpulseEvent {
    std::int32_t sample = 0;
    double t = 0.0;             // s
    double x = 0.0, y = 0.0;    // m
    double speedBefore = 0.0;   // m/s
    double speedAfter = 0.0;    // m/s
    double vxAfter = 0.0, vyAfter = 0.0;  // m/s
    double distance() const;    // m from the centre
};

// The velocity (vx, vy) at position (x, y) after `impulse`.
struct PlaneVelocity {
    double vx = 0.0;
    double vy = 0.0;
};
PlaneVelocity velocityAfter(double x, double y, double vx, double vy, const Impulse& impulse);

// The impulses given during one flight, in time order.
class ImpulseLog {
public:
    void clear() { count_ = 0; }
    void add(const ImpulseEvent& e) {
        if (count_ < MaxImpulses) events_[count_++] = e;
    }
    std::span<const ImpulseEvent> events() const { return {events_.data(), count_}; }
    bool empty() const { return count_ == 0; }

private:
    std::array<ImpulseEvent, MaxImpulses> events_{};
    std::size_t count_ = 0;
};

// Told of each impulse as it is given.
using TImpulseObserver = BoundMethod<void(const ImpulseEvent&)>;

// Applies a plan during an integration: its hook, called after each sample
// was handed on (samples counted from 0, the start), gives the impulse of
// that sample to the state and tells the observer.
class ImpulseApplier {
public:
    ImpulseApplier(const ManoeuvrePlan& plan, TImpulseObserver observer)
        : plan_(plan), observer_(observer) {}
    void afterSample(TNvector& V);
    // Empty when the plan is: an integration without impulses runs as it
    // always did.
    TStateHook hook();

private:
    const ManoeuvrePlan& plan_;
    TImpulseObserver observer_;
    std::int32_t next_ = 0;
};

// The samples after the last impulse given (the first of them carries the
// velocity after it): all the samples when none was given.
std::span<const FlightSample> samplesAfterLastImpulse(std::span<const FlightSample> samples,
                                                      std::span<const ImpulseEvent> events);

}  // namespace gravitaria
