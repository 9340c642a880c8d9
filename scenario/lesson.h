#pragma once
// A lesson: everything that makes a situation the teacher prepares for the
// pupils (the attractor, the start, dt, N, the impulses, what the window
// shows) with a title and a text for the pupils. It holds the values as the
// fields show them; lesson_file.h reads and writes it as a `.gravitaria`
// file, and the same reader serves the real examples shipped with the
// program (lesson_examples.h).
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "flight_run.h"
#include "manoeuvres.h"

namespace gravitaria {

struct MapRange {
    double xMin = -50000.0, xMax = 50000.0;   // km
    double yMin = -50000.0, yMax = 50000.0;
    bool operator==(const MapRange&) const = default;
};

struct Lesson {
    QString title;
    QString text;                     // for the pupils: what to do, what to look for
    int attractor = 0;                // the "Système" item: 0 Terre, 1 Soleil, 2 Lune, 3 Autre
    double massMantissa = 6.0;        // as the mass fields show it: 6,00 x10^24
    std::int32_t massExponent = 24;
    std::int32_t radiusKm = 6380;
    std::int32_t x = 30000, y = 40000;  // the start, in the attractor's distance unit
    std::int32_t vx = 0, vy = 0;      // m/s
    int duration = 4;                 // the "Chrono" item (4: "non ajustée")
    std::int32_t dt = 200;            // s
    std::int32_t n = 100;             // positions
    std::int32_t satelliteMassKg = 600;
    std::vector<Impulse> impulses;    // in the list's order, none zero
    int delayMs = 0;                  // the drawing delay, 0 to 50 ms
    bool memoShown = false;
    bool sweptAreas = false;
    bool speedVector = false;
    bool eulerLine = false;           // the methods ticked for the comparison
    bool semiImplicitLine = false;
    bool referenceLine = false;
    MapRange map;

    bool operator==(const Lesson&) const = default;
};

// The distance unit of the start fields for that attractor (" km", or
// " Millions de km" around the Sun), as the window's attractor items set it.
QString lessonUnit(const Lesson& lesson);

// The attractor's mass in kg, converted from the mass fields' text as the
// window converts it: the same bits a flight of the window gets.
long double lessonMassKg(const Lesson& lesson);
// The start position in km.
long double lessonStartXKm(const Lesson& lesson);
long double lessonStartYKm(const Lesson& lesson);
// What a run of the lesson reads.
RunInputs lessonRunInputs(const Lesson& lesson);

// The first value of the lesson a window field cannot hold (a value outside
// its field's bounds, a mantissa with more decimals than its field shows,
// an impulse its list refuses), in French, naming the value and its bounds;
// nothing when every value fits. The reader refuses such a lesson whole.
std::optional<QString> lessonProblem(const Lesson& lesson);

}  // namespace gravitaria
