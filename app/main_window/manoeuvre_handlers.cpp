// The impulses, the real examples and the speed vector of the main window:
// the buttons beside the attractor items, the windows "Manœuvres" and
// "Exemples", and what the map draws of them after its drawing.
#include <QCheckBox>
#include <QPushButton>
#include <cmath>

#include "chart.h"
#include "error_report.h"
#include "lesson_examples.h"
#include "examples_form.h"
#include "locale_separators.h"
#include "main_window.h"
#include "main_window_layout.h"
#include "manoeuvre_rules.h"
#include "manoeuvres_form.h"
#include "nested_changes.h"
#include "presets.h"
#include "radio_group.h"
#include "speed_arrow.h"
#include "spin_edit.h"
#include "window_commands.h"
#include "float_edit.h"
#include "fonts.h"
#include "orbit_elements.h"

namespace gravitaria {

// Must run after createSystemPage, because the three controls are made as children of
// GroupBoxAttracteur.
void TSatelliteForm::createManoeuvreControls() {
    // Right of the attractor items, inside their group's free space.
    ButtonExemples = new QPushButton(QStringLiteral("E&xemples…"), GroupBoxAttracteur);
    ButtonExemples->setGeometry(180, 58, 104, 26);
    ButtonManoeuvres = new QPushButton(QStringLiteral("Ma&nœuvres…"), GroupBoxAttracteur);
    ButtonManoeuvres->setGeometry(180, 92, 104, 26);
    CheckBoxVitesse = new QCheckBox(QStringLiteral("Montrer la &vitesse"), GroupBoxAttracteur);
    CheckBoxVitesse->setGeometry(180, 126, 128, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonExemples, ButtonManoeuvres, CheckBoxVitesse}) {
        w->setFont(tahomaFont(11));
        // The controls at x 180..308 overlap the attractor radio group (22..303, 23..153), which
        // was created earlier. Raising them keeps them above it and clickable.
        w->raise();
    }

    // The unique_ptr members own both forms, while the raw pointers serve everywhere else. The
    // manoeuvres form asks for the current number of positions each time it checks a sample
    // number.
    manoeuvresForm_ = std::make_unique<TManoeuvresForm>(
        [this] { return startConditions.values().positions; });
    ManoeuvresForm = manoeuvresForm_.get();
    examplesForm_ = std::make_unique<TExamplesForm>();
    ExamplesForm = examplesForm_.get();

    // Each reaction is passed through runHandler.
    connect(ButtonExemples, &QPushButton::clicked, this,
            [this] { runHandler([this] { ButtonExemplesClick(ButtonExemples); }); });
    connect(ButtonManoeuvres, &QPushButton::clicked, this,
            [this] { runHandler([this] { ButtonManoeuvresClick(ButtonManoeuvres); }); });
    connect(ManoeuvresForm, &TManoeuvresForm::impulsesChanged, this,
            [this] { runHandler([this] { ManoeuvresChange(); }); });
    connect(ExamplesForm, &TExamplesForm::exampleChosen, this,
            [this](const LessonExample& e) { runHandler([this, &e] { applyExample(e); }); });
    connect(CheckBoxVitesse, &QCheckBox::toggled, this,
            [this] { runHandler([this] { CheckBoxVitesseClick(CheckBoxVitesse); }); });
    // A new start puts the speed vector back at the start point.
    connect(&startConditions, &StartConditionsModel::changed, this, [this] {
        // Only an arrow moved to the satellite needs to go back. The map is redrawn only when the
        // arrow is shown at all.
        if (!arrowAtSatellite_) return;
        arrowAtSatellite_ = false;
        if (CheckBoxVitesse->isChecked()) Chart1->Invalidate();
    });
}

void TSatelliteForm::ButtonExemplesClick(QObject* /*Sender*/) { showInFront(*ExamplesForm); }

void TSatelliteForm::ButtonManoeuvresClick(QObject* /*Sender*/) { showInFront(*ManoeuvresForm); }

void TSatelliteForm::ManoeuvresChange() {
    // Every change in the form's list replaces the manoeuvre plan of the start conditions.
    startConditions.setManoeuvres(planOf(ManoeuvresForm->impulses()));
}

bool TSatelliteForm::impulsesAccepted() {
    // The list is checked against the number of positions in force now, which may have changed
    // since the impulses were added. On a problem, the form is brought to the front before the
    // error is reported, and the caller gets false.
    const auto problem = manoeuvreProblem(ManoeuvresForm->impulses(), startConditions.values().positions);
    if (!problem) return true;
    showInFront(*ManoeuvresForm);
    reportError(QString::fromStdString(*problem));
    return false;
}

void TSatelliteForm::CheckBoxVitesseClick(QObject* /*Sender*/) { Chart1->Invalidate(); }

void TSatelliteForm::noteSatellite(const SampleRecord& rec) {
    // From now on, drawManoeuvreItems draws the arrow at this sample rather than at the start
    // point, until clearManoeuvreItems or a new start.
    arrowAtSatellite_ = true;
    arrowSample_ = rec.sample;
}

void TSatelliteForm::noteImpulse(const ImpulseEvent& e) {
    // The chart is in km and the event in metres, hence / 1000. The mark is drawn at once and also
    // kept, so that every later drawing can repeat it.
    const ImpulseMark mark{e.x / 1000, e.y / 1000, e.vxAfter, e.vyAfter};
    impulseMarks_.push_back(mark);
    drawImpulseMark(Chart1->Canvas(), Series1->GetHorizAxis().Mapping(), Series1->GetVertAxis().Mapping(),
                    mark.xKm, mark.yKm, mark.vx, mark.vy);
}

void TSatelliteForm::showFlightImpulses() { ManoeuvresForm->showLastFlight(orbit.impulses.events(), true); }

void TSatelliteForm::drawManoeuvreItems() {
    const AxisMapping& x = Series1->GetHorizAxis().Mapping();
    const AxisMapping& y = Series1->GetVertAxis().Mapping();
    // The impulse marks are always redrawn; the speed arrow and its scale are drawn only when the
    // check box is ticked.
    for (const ImpulseMark& m : impulseMarks_) drawImpulseMark(Chart1->Canvas(), x, y, m.xKm, m.yKm, m.vx, m.vy);
    if (!CheckBoxVitesse->isChecked()) return;
    const LaunchValues& v = startConditions.values();
    // mu = G x M, and the start distance goes from km to metres. typicalSpeed turns these and the
    // start speed into the speed that sets the arrow's scale.
    const double mu = static_cast<double>(GravitationalConstantMagnitude * v.attractorMassKg);
    const double startDistance = static_cast<double>(std::hypot(v.startXKm, v.startYKm) * 1000);
    const double scale = speedScaleOf(
        typicalSpeed(std::hypot(static_cast<double>(v.startVx), static_cast<double>(v.startVy)), mu, startDistance));
    if (arrowAtSatellite_) {
        drawSpeedArrow(Chart1->Canvas(), x, y, arrowSample_.x / 1000, arrowSample_.y / 1000, arrowSample_.vx,
                       arrowSample_.vy, scale);
    } else {
        // With no satellite sample noted, the arrow starts at the launch point with the launch
        // speed.
        drawSpeedArrow(Chart1->Canvas(), x, y, static_cast<double>(v.startXKm), static_cast<double>(v.startYKm),
                       v.startVx, v.startVy, scale);
    }
    drawSpeedScale(Chart1->Canvas(), x, y, speedScaleText(scale, systemSeparators()));
}

void TSatelliteForm::clearManoeuvreItems() {
    // Forgets the marks and puts the arrow back at the start point for the next drawing.
    impulseMarks_.clear();
    arrowAtSatellite_ = false;
}

}  // namespace gravitaria
