/*
 * Turns gravitaria-table's command line, given without the program name, into Arguments or into
 * the message that refuses it. parseArguments picks one of three forms from the first argument:
 * --list-examples, which must stand alone; --example or --lesson, handed to namedLessonArguments;
 * or eight numbers followed by options. Each number must be read whole by parseReal or
 * parseInteger, so "12a" fails instead of reading 12. Impulses are gathered first and checked as a
 * set by manoeuvreProblem before any field of the flight is filled.
 */
#include "arguments.h"

#include <charconv>
#include <cmath>

#include "extended_from_chars.h"
#include "lesson_examples.h"
#include "lesson_file.h"
#include "manoeuvre_rules.h"

namespace gravitaria::table_tool {

namespace {

// from_chars takes no leading '+'; accept it like a typed number would.
std::string_view withoutPlus(std::string_view text) {
    // "+5" becomes "5". A lone "+" and "+-5" are kept as they are, so the parse after this fails
    // on them.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// A Δv as the window's fields take it: a number with one decimal at most.
std::optional<double> parseSpeedChange(std::string_view text) {
    const auto point = text.find('.');
    // The count of characters after the point decides: "2.5" leaves 1 and passes, "2.55" leaves 2
    // and is refused, and "2." leaves 0 and passes.
    if (point != std::string_view::npos && text.size() - point - 1 > 1) return std::nullopt;
    // An exponent could hide more decimals ("25e-2"), so any 'e' is refused.
    if (text.find_first_of("eE") != std::string_view::npos) return std::nullopt;
    const auto v = parseReal(text);
    if (!v) return std::nullopt;
    return static_cast<double>(*v);
}

Parsed usage() { return {std::nullopt, std::string(Usage)}; }

// The flight of a lesson, as the window would fly it once opened.
Arguments lessonArguments(const Lesson& lesson, bool positions) {
    Arguments a;
    a.massKg = lessonMassKg(lesson);
    a.startXKm = lessonStartXKm(lesson);
    a.startYKm = lessonStartYKm(lesson);
    a.inputs = lessonRunInputs(lesson);
    a.positions = positions;
    return a;
}

// --example NAME [--positions] and --lesson FILE [--positions].
Parsed namedLessonArguments(int argc, const char* const* argv) {
    // The only forms taken are the option plus a name (argc 2), or the option, a name and
    // --positions as the third argument.
    const bool positions = argc == 3 && std::string_view(argv[2]) == PositionsOption;
    if (argc != 2 && !positions) return usage();
    const QString name = QString::fromUtf8(argv[1]);  // main() hands UTF-8 on every system
    if (std::string_view(argv[0]) == ExampleOption) {
        const LessonExample* e = lessonExampleNamed(name);
        if (e == nullptr) {
            return {std::nullopt, "exemple inconnu : « " + std::string(argv[1]) +
                                      " » (gravitaria-table --list-examples donne la liste)"};
        }
        return {lessonArguments(e->lesson, positions), {}};
    }
    // Only --lesson reaches this line, because the caller sends just --example and --lesson here.
    const LessonRead read = readLessonFile(name);
    if (!read.lesson) return {std::nullopt, read.problem.toStdString()};
    return {lessonArguments(*read.lesson, positions), {}};
}

}  // namespace

std::optional<long double> parseReal(std::string_view text) {
    text = withoutPlus(text);
    long double value = 0.0L;
    const auto [end, ec] = extendedFromChars(text.data(), text.data() + text.size(), value);
    // The empty check comes after the plus is stripped, so "" and "+" both give nothing. A partial
    // read such as "1.5x" also fails on the end check.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    // A number that reads as infinity or NaN is refused, so only finite values come back.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> parseInteger(std::string_view text) {
    text = withoutPlus(text);
    std::int32_t value = 0;
    // A value outside int32, such as "2147483648", sets an error code and gives nothing.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<Impulse> parseImpulse(std::string_view text) {
    const auto first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = text.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto k = parseInteger(text.substr(0, first));
    const auto dt = parseSpeedChange(text.substr(first + 1, second - first - 1));
    // The third part runs to the end, so "1:2:3:4" leaves "3:4", which parseReal cannot read
    // whole, and the impulse is refused.
    const auto dn = parseSpeedChange(text.substr(second + 1));
    if (!k || !dt || !dn) return std::nullopt;
    return Impulse{*k, *dt, *dn};
}

Parsed parseArguments(int argc, const char* const* argv) {
    if (argc >= 1 && std::string_view(argv[0]) == ListExamplesOption) {
        if (argc != 1) return usage();
        Arguments a;
        a.listExamples = true;
        return {a, {}};
    }
    if (argc >= 1 && (std::string_view(argv[0]) == ExampleOption || std::string_view(argv[0]) == LessonOption))
        return namedLessonArguments(argc, argv);
    // The eight numbers are mass, radius, X, Y, VX, VY, DT and N, in that order.
    if (argc < 8) return usage();
    const auto mass = parseReal(argv[0]);
    const auto radius = parseInteger(argv[1]);
    const auto x = parseReal(argv[2]);
    const auto y = parseReal(argv[3]);
    const auto vx = parseInteger(argv[4]);
    const auto vy = parseInteger(argv[5]);
    const auto dt = parseInteger(argv[6]);
    const auto n = parseInteger(argv[7]);
    if (!mass || !radius || !x || !y || !vx || !vy || !dt || !n) return usage();
    Arguments a;
    std::vector<Impulse> impulses;
    for (int i = 8; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // --positions is accepted only as the very last argument. Each --impulse must be followed
        // by its K:DT:DN value, which the loop consumes by advancing i.
        if (arg == PositionsOption && i == argc - 1) {
            a.positions = true;
        } else if (arg == ImpulseOption && i + 1 < argc && !a.positions) {
            const auto impulse = parseImpulse(argv[++i]);
            if (!impulse) return usage();
            impulses.push_back(*impulse);
        } else {
            return usage();
        }
    }
    // Problems with the impulses as a set are returned as the message itself, not as the usage
    // text.
    if (const auto problem = manoeuvreProblem(impulses, *n)) return {std::nullopt, *problem};
    a.massKg = *mass;
    a.startXKm = *x;
    a.startYKm = *y;
    a.inputs.radiusKm = *radius;
    a.inputs.startVx = *vx;
    a.inputs.startVy = *vy;
    a.inputs.timeStep = *dt;
    a.inputs.numberOfPoints = *n;
    a.inputs.manoeuvres = planOf(impulses);
    return {a, {}};
}

std::string exampleList() {
    std::string out;
    for (const LessonExample& e : lessonExamples()) {
        out += e.name.toStdString();
        out += '\t';
        out += e.lesson.title.toStdString();
        out += '\n';
    }
    return out;
}

}  // namespace gravitaria::table_tool
