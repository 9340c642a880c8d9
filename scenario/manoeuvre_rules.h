#pragma once
// The rules a list of impulses must follow before a flight, with the French
// message that says which one is broken. The window's "Manœuvres" list and
// the table tool's --impulse both check them here. Plain C++.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "manoeuvres.h"

namespace gravitaria {

// The largest |Δv| of an impulse, m/s.
inline constexpr double MaxImpulseSpeed = 99999.9;

// Nothing when the impulses (in the list's order, zero ones included) can be
// given in a flight of `positions` samples after the start: at most ten,
// each at a sample 0 to positions − 1, no two non-zero ones at the same
// sample, each Δv a
// number within ±MaxImpulseSpeed. Otherwise the first problem, in French,
// naming the impulse by its rank from 1.
std::optional<std::string> manoeuvreProblem(std::span<const Impulse> impulses, std::int32_t positions);

// The plan of those impulses (zero ones dropped); call after the check.
ManoeuvrePlan planOf(std::span<const Impulse> impulses);

}  // namespace gravitaria
