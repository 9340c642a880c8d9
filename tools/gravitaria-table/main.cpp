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

#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

#include "arguments.h"
#include "headless_flight.h"
#include "system_separators.h"

namespace {

// The arguments in UTF-8. Windows hands the C run-time's argv in the ANSI
// code page, where a lesson's file name may not fit: the command line is
// read again in UTF-16.
std::vector<std::string> utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string a(bytes > 0 ? static_cast<std::size_t>(bytes - 1) : 0, '\0');
            if (bytes > 1) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, a.data(), bytes, nullptr, nullptr);
            out.push_back(a);
        }
        LocalFree(wide);
        return out;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}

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
    const std::vector<std::string> arguments = utf8Arguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& a : arguments) pointers.push_back(a.c_str());
    const int given = pointers.empty() ? 0 : static_cast<int>(pointers.size()) - 1;  // without the program's name
    const table_tool::Parsed parsed = table_tool::parseArguments(given, pointers.data() + (pointers.empty() ? 0 : 1));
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
