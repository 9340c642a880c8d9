#pragma once
// Command-line arguments of gravitaria-table, read with a point as decimal
// separator whatever the locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flight_run.h"

namespace gravitaria::table_tool {

struct Arguments {
    // --list-examples: the examples' names and titles, no flight.
    bool listExamples = false;
    long double massKg = 0.0L;
    long double startXKm = 0.0L;
    long double startYKm = 0.0L;
    RunInputs inputs;
    // --positions: the positions at full precision instead of the memo.
    bool positions = false;
};

inline constexpr std::string_view PositionsOption = "--positions";
inline constexpr std::string_view ImpulseOption = "--impulse";
inline constexpr std::string_view ExampleOption = "--example";
inline constexpr std::string_view ListExamplesOption = "--list-examples";
inline constexpr std::string_view LessonOption = "--lesson";

inline constexpr std::string_view Usage =
    "utilisation : gravitaria-table MASSE RAYON X Y VX VY DT N [--impulse K:DT:DN]... [--positions]\n"
    "              gravitaria-table --example NOM [--positions]\n"
    "              gravitaria-table --lesson FICHIER [--positions]\n"
    "              gravitaria-table --list-examples\n"
    "(masse en kg, rayon, X et Y en km, VX et VY en m/s, pas DT en s, N positions ; "
    "--impulse : après l'échantillon K, Δv tangentiel DT et normal DN en m/s, une décimale au plus, "
    "jusqu'à 10 fois ; --positions : les positions à 10 chiffres au lieu du tableau du mémo ; "
    "--example : un exemple réel de --list-examples ; --lesson : une leçon enregistrée par Gravitaria, "
    "fichier .gravitaria)";

// A finite real number ("6e24", "-40000", "1.99e30"), or nothing.
std::optional<long double> parseReal(std::string_view text);
// A signed 32-bit integer ("200", "-3"), or nothing.
std::optional<std::int32_t> parseInteger(std::string_view text);
// "K:DT:DN": a whole sample number, two speeds with one decimal at most.
std::optional<Impulse> parseImpulse(std::string_view text);

// What the command line asks (argv without the program name), or the French
// message that says what is wrong with it (the usage for a missing, extra,
// misplaced or malformed argument; the broken rule for impulses a flight
// cannot have; the unknown example's name; why a lesson file is refused).
struct Parsed {
    std::optional<Arguments> arguments;
    std::string problem;
};
Parsed parseArguments(int argc, const char* const* argv);

// One line per example: its name, a TAB and its French title.
std::string exampleList();

}  // namespace gravitaria::table_tool
