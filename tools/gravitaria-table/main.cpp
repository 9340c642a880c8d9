// gravitaria-table MASS RADIUS X Y VX VY DT N [--impulse K:DT:DN]... [--positions]
// gravitaria-table --example NAME [--positions]
// gravitaria-table --lesson FILE [--positions]
// gravitaria-table --list-examples
// Runs one flight without a window and prints the table the memo would
// hold, one line per memo line, with the separators of the user's locale;
// with --positions, the same samples at full precision instead
// (positions_table.h), the memo's parameter error line going to the error
// output. Output is UTF-8 with LF line ends on every system.
// Exit 0 for a finished run (collision or parameter error line included),
// 1 for an error raised by the run, 2 for missing or malformed arguments
// (impulses a flight cannot have, an unknown example and a lesson file the
// program refuses included).
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "arguments.h"
#include "headless_flight.h"
#include "system_separators.h"

namespace {

// The memo, or with --positions the positions table, on the output.
void printTable(const gravitaria::HeadlessFlight& flight, bool positions) {
    std::string out;
    if (positions) {
        out = flight.positionsText();
    } else {
        for (const std::string& line : flight.memoLines()) {
            out += line;
            out += '\n';
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gravitaria;
#ifdef _WIN32
    // The same bytes as on Linux: UTF-8 lines ending in LF, without the C
    // run-time's CR LF translation, for a spreadsheet or a redirection.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const table_tool::Parsed parsed = table_tool::parseArguments(argc - 1, argv + 1);
    if (!parsed.arguments) {
        std::fprintf(stderr, "%s\n", parsed.problem.c_str());
        return 2;
    }
    const table_tool::Arguments* args = &*parsed.arguments;
    if (args->listExamples) {
        const std::string list = table_tool::exampleList();
        std::fwrite(list.data(), 1, list.size(), stdout);
        return 0;
    }
    HeadlessFlight flight(systemSeparators());
    std::uint8_t code = 0;
    try {
        code = flight.run(args->massKg, args->startXKm, args->startYKm, args->inputs);
    } catch (const std::exception& e) {  // the run's errors carry their French message
        printTable(flight, args->positions);
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    printTable(flight, args->positions);
    // The positions table has no room for the memo's parameter error line.
    if (args->positions) {
        if (const auto line = parameterErrorLine(code)) std::fprintf(stderr, "%s\n", line->c_str());
    }
    return 0;
}
