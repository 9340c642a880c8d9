/*
 * ManoeuvrePlan keeps up to MaxImpulses nonzero impulses in entry order. ImpulseApplier counts the
 * samples it is called for and, when the plan has an impulse for that index, turns the state's
 * velocity with velocityAfter and reports an ImpulseEvent. samplesAfterLastImpulse picks the
 * samples from which the energy and momentum drifts are measured.
 */
#include "manoeuvres.h"

#include <algorithm>
#include <cmath>

namespace gravitaria {

bool ManoeuvrePlan::add(const Impulse& impulse) {
    // Accepted but not stored: a plan of only zero impulses equals an empty plan.
    if (impulse.isZero()) return true;
    if (count_ == MaxImpulses) return false;
    items_[count_++] = impulse;
    return true;
}

const Impulse* ManoeuvrePlan::at(std::int32_t k) const {
    // A linear scan in entry order: of two impulses with the same K, only the first entered is
    // ever given.
    for (const Impulse& i : impulses())
        if (i.sample == k) return &i;
    return nullptr;
}

bool ManoeuvrePlan::operator==(const ManoeuvrePlan& other) const {
    const auto a = impulses();
    const auto b = other.impulses();
    // The four-iterator form also compares lengths, and only the stored rows count.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

double ImpulseEvent::distance() const { return std::hypot(x, y); }

PlaneVelocity velocityAfter(double x, double y, double vx, double vy, const Impulse& impulse) {
    const long double lvx = vx, lvy = vy;
    long double ux = 1.0L, uy = 0.0L;
    const long double speed = std::sqrt(lvx * lvx + lvy * lvy);
    if (speed > 0.0L) {
        ux = lvx / speed;
        uy = lvy / speed;
    } else {
        // At rest the motion has no direction: the tangential impulse points
        // away from the centre.
        const long double lx = x, ly = y;
        const long double r = std::sqrt(lx * lx + ly * ly);
        // At the centre and at rest, u stays (1, 0).
        if (r > 0.0L) {
            ux = lx / r;
            uy = ly / r;
        }
    }
    // u turned a quarter turn left. With u = (1, 0), n = (0, 1): v = (3000, 0), dt = 100 and dn =
    // 50 give (3100, 50).
    const long double nx = -uy, ny = ux;
    const long double dt = impulse.tangential, dn = impulse.normal;
    return {static_cast<double>(lvx + dt * ux + dn * nx), static_cast<double>(lvy + dt * uy + dn * ny)};
}

void ImpulseApplier::afterSample(TNvector& V) {
    // k is right only if the hook is called once per sample, starting with sample 0.
    const std::int32_t k = next_++;
    const Impulse* impulse = plan_.at(k);
    if (impulse == nullptr) return;
    ImpulseEvent e;
    e.sample = k;
    e.t = V[0].X;
    e.x = V[1].X;
    e.y = V[2].X;
    // Taken before V is overwritten below.
    e.speedBefore = std::hypot(V[1].XPrime, V[2].XPrime);
    const PlaneVelocity after = velocityAfter(V[1].X, V[2].X, V[1].XPrime, V[2].XPrime, *impulse);
    V[1].XPrime = after.vx;
    V[2].XPrime = after.vy;
    e.vxAfter = after.vx;
    e.vyAfter = after.vy;
    e.speedAfter = std::hypot(after.vx, after.vy);
    if (observer_) observer_(e);
}

TStateHook ImpulseApplier::hook() {
    // No hook at all, so a flight without impulses takes no extra call per sample.
    if (plan_.empty()) return {};
    return TStateHook::bind<&ImpulseApplier::afterSample>(*this);
}

std::span<const FlightSample> samplesAfterLastImpulse(std::span<const FlightSample> samples,
                                                      std::span<const ImpulseEvent> events) {
    if (events.empty()) return samples;
    // An impulse after sample K shows first in sample K+1, e.g. K = 10 keeps samples 11 onward;
    // nothing when K+1 is past the end.
    const auto first = static_cast<std::size_t>(events.back().sample) + 1;
    if (first >= samples.size()) return {};
    return samples.subspan(first);
}

}  // namespace gravitaria
