/*
 * Turns a MethodComparison into French text. methodName labels each method, comparisonCells
 * formats one row of its measures, comparisonText joins the header and one row per method with
 * tabs and line feeds, and comparisonSummary composes sentences on energy drift, final gaps and
 * collisions. Numbers go through generalText with the caller's separators: 7 significant digits in
 * the table, 3 grouped ones in sentences.
 */
#include "comparison_texts.h"

#include "flight_run.h"
#include "report_words.h"

namespace gravitaria {

const char* methodName(ComparedMethod m) {
    switch (m) {
    case ComparedMethod::Euler: return "Euler";
    case ComparedMethod::SemiImplicitEuler: return "Euler semi-implicite";
    case ComparedMethod::RK4: return "RK4";
    case ComparedMethod::Reference: return "Référence";
    }
    // Reached only for a value outside the four enumerators, which gets an empty name.
    return "";
}

namespace {

std::string number(double v, bool grouped, const NumberSeparators& seps) {
    return generalText(v, 7, grouped, seps);
}

std::string optionalNumber(const std::optional<double>& v, bool grouped, const NumberSeparators& seps) {
    // An absent measure shows the not-applicable word instead of a number.
    return v ? number(*v, grouped, seps) : std::string(words::NotApplicable);
}

}  // namespace

std::array<std::string, 8> comparisonCells(const MethodComparison& c, ComparedMethod m,
                                           bool grouped, const NumberSeparators& seps) {
    const MethodMeasures& r = c.measure(m);
    // Cells follow the order of ComparisonHeaders; the evaluation count is converted to double so
    // it shares the number formatting.
    return {
        methodName(m),
        number(static_cast<double>(r.accelerationEvaluations), grouped, seps),
        number(r.finalGapKm, grouped, seps),
        number(r.maxGapKm, grouped, seps),
        optionalNumber(r.energyDriftPercent, grouped, seps),
        optionalNumber(r.momentumDriftPercent, grouped, seps),
        optionalNumber(r.closureKm, grouped, seps),
        r.collision ? std::string(words::Yes) + ", t = " + number(r.collisionTime, grouped, seps) + " s"
                    : std::string(words::No),
    };
}

std::string comparisonText(const MethodComparison& c, const NumberSeparators& seps) {
    std::string text;
    // Generic so it takes both the header array of const char* and a row of strings; tabs go only
    // between cells.
    const auto line = [&](const auto& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += '\t';
            text += cells[i];
        }
        text += '\n';
    };
    line(ComparisonHeaders);
    // Rows are never grouped, so a spreadsheet reads the numbers without group separators.
    for (ComparedMethod m : ComparedMethods) line(comparisonCells(c, m, false, seps));
    return text;
}

namespace {

// Numbers inside a sentence: three significant digits, grouped.
std::string roughly(double v, const NumberSeparators& seps) { return generalText(v, 3, true, seps); }

std::string energySentence(const MethodComparison& c, const NumberSeparators& seps) {
    const auto& e = c.measure(ComparedMethod::Euler);
    const auto& s = c.measure(ComparedMethod::SemiImplicitEuler);
    const auto& k = c.measure(ComparedMethod::RK4);
    // The whole sentence is dropped if any of the three drifts is missing; the reference's drift
    // is never used.
    if (!e.energyDriftPercent || !s.energyDriftPercent || !k.energyDriftPercent) return {};
    std::string out = "L'énergie mécanique dérive de " + roughly(*e.energyDriftPercent, seps) +
                      " % avec Euler, de " + roughly(*s.energyDriftPercent, seps) +
                      " % avec Euler semi-implicite et de " + roughly(*k.energyDriftPercent, seps) +
                      " % avec RK4";
    // A zero RK4 drift would divide by zero below; RK4 is then said to conserve the energy when
    // Euler drifts upward, and with both zero only the figures are given.
    if (*k.energyDriftPercent == 0.0) {
        if (*e.energyDriftPercent > 0.0) out += " : RK4 la conserve aux chiffres près du calcul";
        return out + ".";
    }
    // Example: Euler at 12 % and RK4 at 0.03 % give 400, the first branch; 0.2 % against 0.3 %
    // give 0.67, the branch saying both drift alike.
    const double ratio = *e.energyDriftPercent / *k.energyDriftPercent;
    if (ratio >= 2) {
        out += " : la dérive d'Euler est " + roughly(ratio, seps) + " fois celle de RK4";
        // The cost clause appears only when RK4 used more evaluations than a non-zero Euler count.
        if (e.accelerationEvaluations > 0 && k.accelerationEvaluations > e.accelerationEvaluations) {
            const double cost = static_cast<double>(k.accelerationEvaluations) /
                                static_cast<double>(e.accelerationEvaluations);
            out += ", qui fait " + roughly(cost, seps) + " fois plus d'évaluations de a";
        }
    } else if (ratio <= 0.5) {
        // Inverting turns a ratio of 0.25 into 4 times.
        out += " : la dérive de RK4 est " + roughly(1 / ratio, seps) + " fois celle d'Euler";
    } else {
        out += " : Euler et RK4 dérivent autant l'un que l'autre";
    }
    return out + ".";
}

std::string gapSentence(const MethodComparison& c, const NumberSeparators& seps) {
    const auto gap = [&](ComparedMethod m) { return roughly(c.measure(m).finalGapKm, seps) + " km"; };
    return "Au dernier échantillon commun avec la référence, Euler en est à " +
           gap(ComparedMethod::Euler) + ", Euler semi-implicite à " +
           gap(ComparedMethod::SemiImplicitEuler) + " et RK4 à " + gap(ComparedMethod::RK4) + ".";
}

std::string collisionSentences(const MethodComparison& c, const NumberSeparators& seps) {
    const MethodMeasures& ref = c.measure(ComparedMethod::Reference);
    const auto at = [&](double t) { return "t = " + roughly(t, seps) + " s"; };
    std::string out;
    for (ComparedMethod m : {ComparedMethod::Euler, ComparedMethod::SemiImplicitEuler, ComparedMethod::RK4}) {
        const MethodMeasures& r = c.measure(m);
        const std::string name = methodName(m);
        // A sentence is written for three cases: only the method collides, only the reference
        // does, or both at different times. Both at the same time, or neither, adds nothing. Each
        // sentence starts with a space to follow the gap sentence.
        if (r.collision && !ref.collision) {
            out += " " + name + " rencontre l'astre à " + at(r.collisionTime) +
                   ", la référence ne le rencontre pas.";
        } else if (!r.collision && ref.collision) {
            out += " " + name + " ne rencontre pas l'astre, la référence le rencontre à " +
                   at(ref.collisionTime) + ".";
        } else if (r.collision && r.collisionTime != ref.collisionTime) {
            out += " " + name + " rencontre l'astre à " + at(r.collisionTime) + ", la référence à " +
                   at(ref.collisionTime) + ".";
        }
    }
    return out;
}

}  // namespace

std::string comparisonSummary(const MethodComparison& c, const NumberSeparators& seps) {
    // A parameter error replaces the whole summary; a code with no line gives an empty one.
    if (c.error != 0) return parameterErrorLine(c.error).value_or(std::string());
    const MethodTrajectory& ref = c.trajectory(ComparedMethod::Reference);
    // A reference with at most its start sample stopped at once; only the start-inside sentence is
    // given.
    if (ref.samples.size() <= 1) {
        return "Le satellite part de l'intérieur de l'astre : toutes les méthodes s'arrêtent dès le "
               "départ.";
    }
    std::string out = energySentence(c, seps);
    // The space separates the energy sentence from the gap sentence only when the former exists.
    if (!out.empty()) out += " ";
    out += gapSentence(c, seps);
    out += collisionSentences(c, seps);
    return out;
}

}  // namespace gravitaria
