#pragma once
// Real examples: satellites and planets pupils meet in their exercises,
// each a complete flight (attractor, start, dt, N, impulses) with the
// published period to compare the measured one with. Plain C++ (the
// headless table tool runs them too); texts are UTF-8 French.
#include <cstdint>
#include <array>
#include <span>
#include <string_view>

#include "flight_run.h"

namespace gravitaria {

struct Example {
    std::string_view name;          // "iss": the table tool's --example NAME
    std::string_view title;         // the list's French title
    std::string_view context;       // one sentence of context
    std::string_view published;     // "Période réelle : 92,7 min"
    double publishedPeriodSeconds;  // the same value in seconds
    int attractorIndex;             // the "Système" page's item: 0 Terre, 1 Soleil
    std::string_view massText;      // mantissa "E" exponent, decimal point ("5.97E24")
    double massMantissa;            // what the mass fields show
    std::int32_t massExponent;
    std::int32_t radiusKm;
    double mapHalfRangeKm;          // the map from -r to +r on both axes
    std::int32_t x, y;              // start, in the attractor's distance unit
    std::int32_t vx, vy;            // m/s
    std::int32_t dt, n;
    std::array<Impulse, 2> impulses;  // zero ones are none
};

std::span<const Example> examples();
// The example of that name, or nullptr.
const Example* exampleNamed(std::string_view name);

// Kilometres per unit of the start fields for the example's attractor
// (millions of km around the Sun, km otherwise).
long double exampleUnitKm(const Example& e);
// The attractor's mass in kg, read from its text with the mass fields' own
// conversion (decimal_scaling.h): the bits a run gets from those fields.
long double exampleMassKg(const Example& e);
// What a run of the example reads.
RunInputs exampleRunInputs(const Example& e);

}  // namespace gravitaria
