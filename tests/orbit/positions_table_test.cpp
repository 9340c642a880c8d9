// The positions at full precision: the samples the memo has a line for,
// each value to 10 significant digits with the locale's decimal separator
// and no group separator, read back against the run's own samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "errors.h"
#include "headless_flight.h"
#include "positions_table.h"

namespace gravitaria {
namespace {

const NumberSeparators French{",", "\u202F"};
const NumberSeparators C{".", ","};

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// The significant digits a cell writes ("-1,5E-6" has 2).
int significantDigits(std::string cell) {
    if (const auto e = cell.find('E'); e != std::string::npos) cell.resize(e);
    std::string digits;
    for (char c : cell)
        if (c >= '0' && c <= '9') digits.push_back(c);
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? 1 : static_cast<int>(digits.size() - first);
}

// Checks that `cell` writes `exact` rounded to 10 significant digits: read
// back, it is within half a unit of the 10th digit, and it has no more.
void expectTenDigits(const std::string& cell, long double exact, const NumberSeparators& seps,
                     const std::string& where) {
    EXPECT_EQ(cell.find(seps.group), std::string::npos) << where << ": " << cell;
    const char* foreign = seps.decimal == "," ? "." : ",";
    EXPECT_EQ(cell.find(foreign), std::string::npos) << where << ": " << cell;
    EXPECT_LE(significantDigits(cell), PositionDigits) << where << ": " << cell;
    std::string c = cell;
    if (const auto d = c.find(seps.decimal); d != std::string::npos) c.replace(d, seps.decimal.size(), ".");
    char* end = nullptr;
    const long double read = std::strtold(c.c_str(), &end);
    ASSERT_EQ(*end, '\0') << where << ": " << cell;
    const long double unit =
        exact == 0 ? 0.0L : std::pow(10.0L, std::floor(std::log10(std::fabs(exact))) - (PositionDigits - 1));
    EXPECT_LE(std::fabs(read - exact), unit / 2 * (1 + 1e-12L)) << where << ": " << cell;
}

const std::string Header = "n\tt (s)\tx (km)\ty (km)\tvx (m/s)\tvy (m/s)\tr (km)\tv (m/s)";

TEST(PositionsTable, TheMemosSamplesToTenDigits) {
    struct Case {
        const char* what;
        long double massKg;
        double xKm, yKm;
        RunInputs inputs;  // dt, N, vx, vy, radius
        std::size_t rows;
        bool collided;
    };
    const Case cases[] = {
        {"Earth defaults: a fall, struck at sample 97", 6e24L, 30000, 40000, {200, 100, 0, 0, 6380, {}}, 97, true},
        {"circle of 7000 km, 1000 positions", 6e24L, 7000, 0, {10, 1000, 0, 7561, 6380, {}}, 1001, false},
        {"the Earth around the Sun, km in the hundred millions", 1.99e30L, 149600000, 0,
         {86400, 400, 0, 29780, 696000, {}}, 401, false},
        {"start at the centre: no line at all", 6e24L, 0, 0, {200, 100, 0, 0, 6380, {}}, 0, true},
    };
    for (const Case& c : cases) {
        for (const NumberSeparators& seps : {French, C}) {
            const std::string where = std::string(c.what) + (seps.decimal == "," ? " (fr)" : " (C)");
            HeadlessFlight flight(seps);
            flight.run(c.massKg, c.xKm, c.yKm, c.inputs);
            ASSERT_EQ(flight.collided(), c.collided) << where;
            const std::vector<std::string> lines = split(flight.positionsText(), '\n');
            ASSERT_EQ(lines.size(), 1 + c.rows) << where;
            EXPECT_EQ(lines[0], Header) << where;
            // The memo's lines: the same samples, numbered alike.
            const std::vector<std::string>& memo = flight.memoLines();
            ASSERT_EQ(memo.size(), HeaderLineCount + c.rows) << where;
            const auto samples = flight.state().samples.samples();
            ASSERT_EQ(samples.size(), c.rows + (c.collided ? 1 : 0)) << where;
            for (std::size_t k = 0; k < c.rows; ++k) {
                const std::vector<std::string> cells = split(lines[1 + k], '\t');
                ASSERT_EQ(cells.size(), 8u) << where << " row " << k;
                EXPECT_EQ(cells[0], split(memo[HeaderLineCount + k], '\t')[0]) << where;
                const FlightSample& s = samples[k];
                const long double x = s.x, y = s.y, vx = s.vx, vy = s.vy;
                const long double exact[] = {s.t, x / 1000, y / 1000, vx, vy,
                                             std::sqrt(x * x + y * y) / 1000, std::sqrt(vx * vx + vy * vy)};
                for (std::size_t col = 0; col < 7; ++col)
                    expectTenDigits(cells[col + 1], exact[col], seps,
                                    where + " row " + std::to_string(k) + " col " + std::to_string(col + 1));
            }
        }
    }
}

TEST(PositionsTable, NumberFormsAndTheCollisionSample) {
    // Made-up samples: the scientific form below 0,0001, plain above, no
    // group separator however large, and 10 digits kept.
    const std::vector<FlightSample> samples = {
        {0, 1.5e-3, -123456789012.3456, -0.0, 2.5e-5},
        {86400, 1234.5678901234, 3e11, 29780.123456789, -7.0000000004},
    };
    EXPECT_EQ(positionsTableText(samples, French),
              Header + "\n"
                       "0\t0\t1,5E-6\t-123456789\t0\t2,5E-5\t123456789\t2,5E-5\n"
                       "1\t86400\t1,23456789\t300000000\t29780,12346\t-7\t300000000\t29780,12428\n");
    EXPECT_EQ(positionsTableText({}, C), Header + "\n");

    // The collision's sample has no memo line, and so no row.
    EXPECT_EQ(memoSamples(samples, true).size(), 1u);
    EXPECT_EQ(memoSamples(samples, false).size(), 2u);
    EXPECT_TRUE(memoSamples({}, true).empty());

    // A value that is no number never reaches the table.
    const std::vector<FlightSample> nan = {{0, std::nan(""), 0, 0, 0}};
    EXPECT_THROW(positionsTableText(nan, C), InvalidOpError);
    const std::vector<FlightSample> inf = {{0, 0, 0, HUGE_VAL, 0}};
    EXPECT_THROW(positionsTableText(inf, C), FloatOverflowError);
}

}  // namespace
}  // namespace gravitaria
