#include "positions_table.h"

#include <cmath>

namespace gravitaria {

std::string positionsTableText(std::span<const FlightSample> samples, const NumberSeparators& seps) {
    const char tab = '\t';
    std::string out = "n\tt (s)\tx (km)\ty (km)\tvx (m/s)\tvy (m/s)\tr (km)\tv (m/s)\n";
    // About 8 cells of up to 16 characters a row.
    out.reserve(out.size() + samples.size() * 8 * 16);
    const auto cell = [&](long double v) {
        out += tab;
        out += generalText(v, PositionDigits, false, seps);
    };
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const FlightSample& s = samples[k];
        const long double x = s.x, y = s.y, vx = s.vx, vy = s.vy;
        out += std::to_string(k);
        cell(s.t);
        cell(x / 1000);
        cell(y / 1000);
        cell(vx);
        cell(vy);
        // Square roots, correctly rounded everywhere, as the run's own speed:
        // the same digits from every build of the tool.
        cell(std::sqrt(x * x + y * y) / 1000);
        cell(std::sqrt(vx * vx + vy * vy));
        out += '\n';
    }
    return out;
}

}  // namespace gravitaria
