#include "flight_measures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "collision.h"

namespace gravitaria {

namespace {

constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;
constexpr long double TurnTolerance = 1e-12L;  // rad
// Below this fraction of the triangles' largest possible area (|r_k| |r_k+1| / 2)
// the flight sweeps no area: a radial one, whose cross products are rounding.
constexpr long double NoAreaFraction = 1e-9L;

long double distance(const FlightSample& s) {
    return std::hypot(static_cast<long double>(s.x), static_cast<long double>(s.y));
}

long double speed(const FlightSample& s) {
    return std::hypot(static_cast<long double>(s.vx), static_cast<long double>(s.vy));
}

std::optional<double> finite(long double v) {
    const double d = static_cast<double>(v);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// max over the samples of |q - q0| / |q0| for a conserved quantity q.
template <class Quantity>
std::optional<double> relativeDrift(std::span<const FlightSample> samples, Quantity q) {
    if (samples.empty()) return std::nullopt;
    const long double q0 = q(samples.front());
    if (q0 == 0.0L || !std::isfinite(q0)) return std::nullopt;
    long double worst = 0.0L;
    for (const FlightSample& s : samples) {
        const long double gap = std::fabs(q(s) - q0);
        if (!std::isfinite(gap)) return std::nullopt;
        worst = std::fmax(worst, gap);
    }
    return finite(worst / std::fabs(q0));
}

long double triangleArea(const FlightSample& a, const FlightSample& b) {
    const long double cross = static_cast<long double>(a.x) * b.y - static_cast<long double>(b.x) * a.y;
    return std::fabs(cross) / 2;
}

// The way between two samples a (u = 0) and b (u = 1), h seconds apart:
// the cubic that has both samples' positions and velocities (Hermite),
// which the integrated trajectory follows to the third order, or the
// straight segment between them.
struct StepPath {
    const FlightSample& a;
    const FlightSample& b;
    long double h;
    bool cubic;

    // The point at u and its derivative d/du, m.
    void at(long double u, long double& x, long double& y, long double& dx, long double& dy) const {
        const long double ax = a.x, ay = a.y, bx = b.x, by = b.y;
        if (!cubic) {
            dx = bx - ax;
            dy = by - ay;
            x = ax + u * dx;
            y = ay + u * dy;
            return;
        }
        const long double tax = h * a.vx, tay = h * a.vy, tbx = h * b.vx, tby = h * b.vy;
        const long double u2 = u * u, u3 = u2 * u;
        const long double h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
        const long double h01 = 3 * u2 - 2 * u3, h11 = u3 - u2;
        const long double d00 = 6 * u2 - 6 * u, d10 = 3 * u2 - 4 * u + 1;
        const long double d01 = 6 * u - 6 * u2, d11 = 3 * u2 - 2 * u;
        x = h00 * ax + h10 * tax + h01 * bx + h11 * tbx;
        y = h00 * ay + h10 * tay + h01 * by + h11 * tby;
        dx = d00 * ax + d10 * tax + d01 * bx + d11 * tbx;
        dy = d00 * ay + d10 * tay + d01 * by + d11 * tby;
    }

    long double distanceAt(long double u) const {
        long double x = 0, y = 0, dx = 0, dy = 0;
        at(u, x, y, dx, dy);
        return std::hypot(x, y);
    }
};

// Where the cubic first comes inside the radius R: found in 256 steps of u,
// then narrowed by halving. Empty when it stays outside.
std::optional<long double> cubicEntersDisc(const StepPath& path, long double R) {
    constexpr int Steps = 256;
    long double outside = 0.0L;
    for (int i = 1; i <= Steps; ++i) {
        long double inside = static_cast<long double>(i) / Steps;
        if (!(path.distanceAt(inside) < R)) {
            outside = inside;
            continue;
        }
        for (int k = 0; k < 64; ++k) {
            const long double mid = (outside + inside) / 2;
            (path.distanceAt(mid) < R ? inside : outside) = mid;
        }
        return (outside + inside) / 2;
    }
    return std::nullopt;
}

// The time from the sample a to the point `end` of the path: the integral
// of the path's length over the speed the energy of a gives at each point,
// v^2 = v_a^2 + 2 mu (1/r - 1/r_a). Infinite where that leaves no speed.
// With u = end w^2 the integrand stays finite from a start at rest;
// 5-point Gauss-Legendre on 32 slices of w.
long double timeAlong(const StepPath& path, long double end, long double mu) {
    static constexpr std::array<long double, 5> nodes = {
        -0.906179845938663992797626878299392965L, -0.538469310105683091036314420700208805L, 0.0L,
        0.538469310105683091036314420700208805L, 0.906179845938663992797626878299392965L};
    static constexpr std::array<long double, 5> weights = {
        0.236926885056189087514264040719917363L, 0.478628670499366468041291514835638192L,
        0.568888888888888888888888888888888889L, 0.478628670499366468041291514835638192L,
        0.236926885056189087514264040719917363L};
    constexpr int Slices = 32;
    const long double va = speed(path.a);
    const long double ra = distance(path.a);
    long double sum = 0.0L;
    for (int i = 0; i < Slices; ++i) {
        const long double half = 0.5L / Slices;
        const long double mid = (i + 0.5L) / Slices;
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            const long double w = mid + half * nodes[j];
            long double x = 0, y = 0, dx = 0, dy = 0;
            path.at(end * w * w, x, y, dx, dy);
            const long double v2 = va * va + 2 * mu * (1 / std::hypot(x, y) - 1 / ra);
            if (!(v2 > 0.0L)) return std::numeric_limits<long double>::infinity();
            sum += weights[j] * half * std::hypot(dx, dy) * 2 * end * w / std::sqrt(v2);
        }
    }
    return sum;
}

}  // namespace

std::optional<double> measuredPeriod(std::span<const FlightSample> samples) {
    long double turned = 0.0L;  // unwrapped polar angle since the first sample
    for (std::size_t k = 1; k < samples.size(); ++k) {
        const FlightSample& a = samples[k - 1];
        const FlightSample& b = samples[k];
        if ((a.x == 0.0 && a.y == 0.0) || (b.x == 0.0 && b.y == 0.0)) return std::nullopt;
        // The angle from one position to the next, in (-pi, pi].
        const long double cross = static_cast<long double>(a.x) * b.y - static_cast<long double>(a.y) * b.x;
        const long double dot = static_cast<long double>(a.x) * b.x + static_cast<long double>(a.y) * b.y;
        const long double before = std::fabs(turned);
        turned += std::atan2(cross, dot);
        const long double after = std::fabs(turned);
        // A full turn, the rounding of the angles summed along it allowed for.
        if (after >= TwoPi - TurnTolerance && after > before) {
            const long double f = std::clamp((TwoPi - before) / (after - before), 0.0L, 1.0L);
            // From the first sample's time: a flight measured from an impulse
            // on does not start at t = 0.
            const long double t0 = samples.front().t;
            return finite((a.t - t0) + f * (static_cast<long double>(b.t) - a.t));
        }
    }
    return std::nullopt;
}

std::optional<DistanceRange> distanceRange(std::span<const FlightSample> samples) {
    if (samples.empty()) return std::nullopt;
    long double lo = distance(samples.front());
    long double hi = lo;
    for (const FlightSample& s : samples) {
        const long double r = distance(s);
        lo = std::fmin(lo, r);
        hi = std::fmax(hi, r);
    }
    const auto min = finite(lo);
    const auto max = finite(hi);
    if (!min || !max) return std::nullopt;
    return DistanceRange{*min, *max};
}

long double specificEnergy(const FlightSample& s, long double mu) {
    const long double v = speed(s);
    return v * v / 2 - mu / distance(s);
}

long double angularMomentum(const FlightSample& s) {
    return static_cast<long double>(s.x) * s.vy - static_cast<long double>(s.y) * s.vx;
}

std::optional<double> energyDrift(std::span<const FlightSample> samples, long double mu) {
    for (const FlightSample& s : samples)
        if (s.x == 0.0 && s.y == 0.0) return std::nullopt;
    return relativeDrift(samples, [mu](const FlightSample& s) { return specificEnergy(s, mu); });
}

std::optional<double> angularMomentumDrift(std::span<const FlightSample> samples) {
    return relativeDrift(samples, [](const FlightSample& s) { return angularMomentum(s); });
}

std::optional<double> sweptAreaDeviation(std::span<const FlightSample> samples) {
    if (samples.size() < 2) return std::nullopt;
    long double sum = 0.0L;
    long double largest = 0.0L;
    for (std::size_t k = 1; k < samples.size(); ++k) {
        sum += triangleArea(samples[k - 1], samples[k]);
        largest += distance(samples[k - 1]) * distance(samples[k]) / 2;
    }
    const long double mean = sum / static_cast<long double>(samples.size() - 1);
    if (!(sum > NoAreaFraction * largest) || !std::isfinite(mean)) return std::nullopt;
    long double worst = 0.0L;
    for (std::size_t k = 1; k < samples.size(); ++k)
        worst = std::fmax(worst, std::fabs(triangleArea(samples[k - 1], samples[k]) - mean));
    return finite(worst / mean);
}

std::optional<Impact> impactOnRadius(std::span<const FlightSample> samples, long double mu,
                                     double radius) {
    if (samples.empty()) return std::nullopt;
    Impact impact;
    const FlightSample& before = samples.size() == 1 ? samples.front() : samples[samples.size() - 2];
    const long double R = radius;
    const long double rk = distance(before);
    const long double vk = speed(before);
    impact.speed = static_cast<double>(vk);
    impact.distance = static_cast<double>(std::fmin(R, rk));
    // A flight that starts inside (or a sample already on the surface)
    // strikes at that sample, at its speed.
    if (samples.size() == 1 || !(rk > R)) {
        impact.time = before.t;
        return impact;
    }
    // Energy conservation from the last sample outside down to the surface.
    const long double vR = std::sqrt(vk * vk + 2 * mu * (1 / R - 1 / rk));
    if (std::isfinite(vR)) impact.speed = static_cast<double>(vR);

    // The time: where the way from that sample to the collision's meets the
    // surface, covered at the speed the same energy gives at each point.
    // The way is the cubic through both samples' positions and velocities,
    // which the integrated trajectory follows closely; the straight segment
    // cuts the corner of a curved path and meets the surface early (18 s of
    // 515 for a start at 7000 km with 5000 m/s, dt 200 s). A time
    // interpolated linearly along the segment comes early too: it assumes
    // the step's mean speed, whose far end lies inside the body, where the
    // point mass pulls ever harder. For the fall from rest at 50 000 km onto
    // 6380 km around 6E24 kg (dt 200 s): linear 19 231,7 s, the mean of the
    // two end speeds 19 234,68 s, this 19 234,69 s, the closed form of the
    // radial fall. That mean drifts on coarse steps (24 000 s early for a
    // fall onto the Sun at dt 1 day, where this is 0,1 s off).
    const FlightSample& last = samples.back();
    const long double step = static_cast<long double>(last.t) - before.t;
    StepPath path{before, last, step, true};
    std::optional<long double> end = cubicEntersDisc(path, R);
    if (!end) {  // the cubic passes by: the segment, which the collision rule judged
        path.cubic = false;
        end = segmentEntersDisc({before.x, before.y}, {last.x, last.y}, R);
    }
    if (!end) return impact;  // the time is not made up
    long double dt = *end * step;  // where no speed tells better: in proportion
    const long double along = timeAlong(path, *end, mu);
    if (std::isfinite(along)) dt = std::fmin(along, step);
    impact.time = finite(before.t + dt);
    return impact;
}

long double keplerThirdLawConstant(long double mu) {
    const long double muKm = mu / 1e9L;  // km^3/s^2
    return TwoPi * TwoPi / muKm;  // (2 pi)^2 = 4 pi^2
}

FlightMeasures measureFlight(std::span<const FlightSample> samples, long double mu, double radius,
                             bool collided) {
    FlightMeasures m;
    m.sampleCount = samples.size();
    // The collision's sample lies past the surface: the distances are those
    // the satellite had before the impact.
    m.distances = distanceRange(memoSamples(samples, collided));
    m.period = measuredPeriod(samples);
    if (m.period && m.distances) {
        m.semiMajorAxis = (m.distances->min + m.distances->max) / 2;
        const long double aKm = static_cast<long double>(*m.semiMajorAxis) / 1000;
        const long double t = *m.period;
        if (aKm > 0.0L) m.periodSquaredOverCube = finite(t * t / (aKm * aKm * aKm));
    }
    m.energyDrift = energyDrift(samples, mu);
    m.momentumDrift = angularMomentumDrift(samples);
    m.areaDeviation = sweptAreaDeviation(samples);
    if (collided) m.impact = impactOnRadius(samples, mu, radius);
    return m;
}

std::size_t sectorGroupSize(std::optional<double> period, double timeStep, double flightDuration) {
    const double span = period ? *period : flightDuration;
    if (!(timeStep > 0.0) || !(span > 0.0) || !std::isfinite(span)) return 1;
    const double k = std::round(span / 12 / timeStep);
    if (!(k >= 1.0)) return 1;
    if (k > static_cast<double>(FlightLog::Capacity)) return FlightLog::Capacity;
    return static_cast<std::size_t>(k);
}

}  // namespace gravitaria
