// The window's impulses, real examples and speed vector: an example sets
// the fields and flies what the table tool flies for it; the list of
// impulses refuses what a flight cannot have; the map shows the impulses
// and, ticked, the speed vector, and is unchanged otherwise.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "examples_form.h"
#include "flights_form.h"
#include "lesson_examples.h"
#include "manoeuvres_form.h"
#include "radio_group.h"
#include "run_window_support.h"
#include "speed_arrow.h"
#include "spin_edit.h"

namespace gravitaria::testing {
namespace {

class RunManoeuvresTest : public RunWindowTest {
protected:
    void chooseExample(const char* name) {
        const auto& all = lessonExamples();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].name != QLatin1String(name)) continue;
            form->ExamplesForm->ListeExemples->setCurrentRow(static_cast<int>(i));
            form->ExamplesForm->ButtonCharger->click();
            return;
        }
        ADD_FAILURE() << "no example " << name;
    }
    void addImpulse(int k, double dt, double dn) {
        TManoeuvresForm& m = *form->ManoeuvresForm;
        m.NumK->setValue(k);
        m.NumDvTangentiel->setValue(dt);
        m.NumDvNormal->setValue(dn);
        m.ButtonAjouter->click();
    }
    QImage map() {
        form->Chart1->Repaint();
        return form->Chart1->ScreenImage().copy();
    }
    static int pixelsOf(const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
        return n;
    }
};

// An example sets the attractor, the mass, the radius, the start, dt, N
// and the impulses through the fields; its flight is the table tool's,
// line for line, around the Earth and around the Sun (millions of km).
TEST_F(RunManoeuvresTest, AnExampleFliesWhatTheTableToolFlies) {
    for (const char* name : {"hohmann-geo", "terre-soleil"}) {
        SCOPED_TRACE(name);
        const Lesson& e = lessonExampleNamed(QLatin1String(name))->lesson;
        chooseExample(name);
        EXPECT_EQ(form->attracteur->itemIndex(), e.attractor);
        EXPECT_EQ(form->NumX->Value(), e.x);
        EXPECT_EQ(form->NumVoy->Value(), e.vy);
        EXPECT_EQ(form->NumDt->Value(), e.dt);
        EXPECT_EQ(form->NumNombrePoints->Value(), e.n);
        EXPECT_EQ(form->startConditions.values().attractorMassKg, lessonMassKg(e));
        EXPECT_EQ(form->startConditions.values().manoeuvres, lessonRunInputs(e).manoeuvres);
        EXPECT_EQ(form->CheckImpact->isChecked(), false);
        EXPECT_EQ(form->orbit.samples.size(), 0u);  // no flight starts

        form->ButtonEuler->click();
        EXPECT_EQ(memoLines(), headlessMemo(lessonMassKg(e), lessonStartXKm(e), lessonStartYKm(e), lessonRunInputs(e)));
    }
    // The transfer's two impulses, told in the window "Manœuvres".
    const QString told = form->ManoeuvresForm->LabelDernierVol->text();
    chooseExample("hohmann-geo");
    form->ButtonEuler->click();
    const QStringList lines = form->ManoeuvresForm->LabelDernierVol->text().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("K = 45 : t = " + grouped("5", "400") + " s")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("K = 203 : t = ")) << lines[1].toStdString();
    EXPECT_EQ(told, "aucune manœuvre");  // the Earth around the Sun has none
}

// The list refuses an impulse at or past N, and two at one sample, with the
// rule's message and the list kept; "Lancer" refuses a list that N no longer
// allows, and flies nothing.
TEST_F(RunManoeuvresTest, TheListRefusesWhatAFlightCannotHave) {
    form->NumNombrePoints->setValue(200);
    addImpulse(10, 100.5, 0);
    addImpulse(150, 0, -20);
    ASSERT_EQ(form->ManoeuvresForm->impulses().size(), 2u);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(form->startConditions.values().manoeuvres.size(), 2u);
    EXPECT_EQ(form->ManoeuvresForm->TableManoeuvres->item(0, 1)->text(),
              frenchLocale() ? "100,5" : "100.5");

    addImpulse(200, 1, 0);
    addImpulse(10, 0, 5);
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].text,
              "Manœuvre n° 3 : l'échantillon K = 200 doit être compris entre 0 et 199 (le nombre de "
              "positions moins un).");
    EXPECT_EQ(recorder.boxes[1].text, "Manœuvre n° 1 et n° 3 : deux manœuvres au même échantillon K = 10.");
    EXPECT_EQ(form->ManoeuvresForm->impulses().size(), 2u);

    // Fewer positions: K = 150 is past the flight.
    form->NumNombrePoints->setValue(100);
    form->ButtonEuler->click();
    ASSERT_EQ(recorder.boxes.size(), 3u);
    EXPECT_TRUE(recorder.boxes[2].text.startsWith("Manœuvre n° 2 : l'échantillon K = 150"));
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(form->ManoeuvresForm->isVisible());

    // Removed, it flies.
    form->ManoeuvresForm->TableManoeuvres->selectRow(1);
    form->ManoeuvresForm->ButtonSupprimer->click();
    EXPECT_EQ(form->startConditions.values().manoeuvres.size(), 1u);
    form->ButtonEuler->click();
    EXPECT_FALSE(form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form->orbit.impulses.events().size(), 1u);
}

// Without impulses and with the speed vector unticked the map is the
// map without them: a list of zero impulses flies and draws as none.
// Impulses leave their triangles; the ticked vector draws its arrow and
// scale, on the copied bitmap too, and unticking takes them away.
TEST_F(RunManoeuvresTest, TheMapShowsImpulsesAndTheSpeedVectorOnlyWhenAsked) {
    form->NumX->setValue(7000);
    form->NumY->setValue(0);
    form->NumVoy->setValue(7561);
    form->NumDt->setValue(20);
    form->NumNombrePoints->setValue(300);
    form->ButtonEuler->click();
    const QImage plain = map();
    const QString plainMemo = form->Memo1->toPlainText();
    EXPECT_EQ(pixelsOf(plain, kImpulseMarkColour), 0);
    EXPECT_EQ(pixelsOf(plain, kSpeedArrowColour), 0);

    form->ButtonEffacer->click();
    addImpulse(50, 0, 0);
    form->ButtonEuler->click();
    EXPECT_EQ(form->Memo1->toPlainText(), plainMemo);
    EXPECT_EQ(map(), plain);

    form->CheckBoxVitesse->setChecked(true);
    const QImage withVector = map();
    EXPECT_GT(pixelsOf(withVector, kSpeedArrowColour), 40);
    form->Chart1->CopyToClipboardBitmap();
    form->CheckBoxVitesse->setChecked(false);
    EXPECT_EQ(map(), plain);

    form->ButtonEffacer->click();
    form->ManoeuvresForm->ButtonEffacer->click();
    addImpulse(50, 800, 0);
    form->ButtonEuler->click();
    const QImage withImpulse = map();
    EXPECT_GT(pixelsOf(withImpulse, kImpulseMarkColour), 10);
    EXPECT_NE(form->Memo1->toPlainText(), plainMemo);
    // The flights table gains the column of the jumps of Em.
    EXPECT_EQ(form->FlightsForm->TableVols->horizontalHeaderItem(17)->text(), "Sauts de Em (J)");
    // Cleared, the map forgets the impulses.
    form->ButtonEffacer->click();
    EXPECT_EQ(pixelsOf(map(), kImpulseMarkColour), 0);
}

// The speed scale: 1, 2 or 5 times a power of ten, not above the typical
// speed; a start at rest takes the circular speed.
TEST(SpeedScale, RoundValues) {
    const std::pair<double, double> cases[] = {{7561, 5000}, {29747, 20000}, {1018, 1000},
                                               {1999, 1000}, {2000, 2000},   {0.3, 1}};
    for (const auto& [speed, scale] : cases) EXPECT_EQ(speedScaleOf(speed), scale) << speed;
    EXPECT_NEAR(typicalSpeed(0, 4.002e14, 7e6), 7561.2, 0.1);
    EXPECT_EQ(typicalSpeed(0, 0, 0), 1000);
}

}  // namespace
}  // namespace gravitaria::testing
