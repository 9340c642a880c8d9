/*
 * Checks a list of impulses against the flight's limits and turns it into a plan. manoeuvreProblem
 * walks the list in order and returns only the first broken rule, as a French message, so the
 * caller shows one problem at a time. planOf builds the plan by adding each impulse in turn and is
 * meant to run once the check has returned nothing.
 */
#include "manoeuvre_rules.h"

#include <cmath>

namespace gravitaria {

namespace {

// Ranks count from 1, so index 0 is named "Manœuvre n° 1".
std::string rank(std::size_t i) { return "Manœuvre n° " + std::to_string(i + 1); }

// A Δv passes only when it is finite and its magnitude is at most MaxImpulseSpeed; the bound
// itself passes.
bool withinBound(double v) { return std::isfinite(v) && std::fabs(v) <= MaxImpulseSpeed; }

}  // namespace

std::optional<std::string> manoeuvreProblem(std::span<const Impulse> impulses, std::int32_t positions) {
    if (impulses.size() > MaxImpulses)
        return "Au plus " + std::to_string(MaxImpulses) + " manœuvres par vol.";
    for (std::size_t i = 0; i < impulses.size(); ++i) {
        const Impulse& m = impulses[i];
        // When positions is 0 or less no sample fits, and the message then gives 0 as the upper
        // end rather than a negative number.
        if (m.sample < 0 || m.sample >= positions) {
            return rank(i) + " : l'échantillon K = " + std::to_string(m.sample) +
                   " doit être compris entre 0 et " + std::to_string(positions > 0 ? positions - 1 : 0) +
                   " (le nombre de positions moins un).";
        }
        if (!withinBound(m.tangential) || !withinBound(m.normal)) {
            return rank(i) + " : un Δv doit être compris entre -99999,9 et 99999,9 m/s.";
        }
        // A zero impulse is never compared, and zero earlier ones are skipped, so zero impulses
        // may share a sample; for a clash the earlier one is named first, e.g. impulses 2 and 5
        // both at K = 40 give "Manœuvre n° 2 et n° 5".
        for (std::size_t j = 0; j < i && !m.isZero(); ++j) {
            if (impulses[j].sample == m.sample && !impulses[j].isZero()) {
                return rank(j) + " et n° " + std::to_string(i + 1) + " : deux manœuvres au même échantillon K = " +
                       std::to_string(m.sample) + ".";
            }
        }
    }
    return std::nullopt;
}

ManoeuvrePlan planOf(std::span<const Impulse> impulses) {
    ManoeuvrePlan plan;
    for (const Impulse& m : impulses) plan.add(m);
    return plan;
}

}  // namespace gravitaria
