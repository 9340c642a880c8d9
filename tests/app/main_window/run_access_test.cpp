// What assistive technology is told of the flights in the main window: the
// status line says how each flight ended (arrived, collision with its time,
// interrupted by Escape) and is drawn in its own band only; the map, the
// speed chart and the energy chart are described after each run and again
// when the map is cleared; the charts and their legends stand in the tab
// order where their pages stand; the star of "A propos" opens its message
// from the keyboard.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "bilan_page.h"
#include "click_label.h"
#include "flights_form.h"
#include "locale_separators.h"
#include "method_comparison_panel.h"
#include "run_window_support.h"
#include "spin_edit.h"
#include "status_notice.h"
#include "text_label.h"
#include "track_bar.h"

namespace gravitaria::testing {
namespace {

class RunAccessTest : public RunWindowTest {
protected:
    void launch() { form->ButtonEuler->click(); }
    // Starts a near-circular orbit at 42 000 km, no impact in 100 positions.
    void circularOrbit() {
        form->NumX->setValue(42000);
        form->NumY->setValue(0);
        form->NumVox->setValue(0);
        form->NumVoy->setValue(3087);
    }
    QString status() const { return form->StatusVol->message(); }
    QString description(QWidget* w) const {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
    // "20 000" and the like: the locale's separators.
    static QString number(const char* high, const char* low) { return grouped(high, low); }
    static QString dec() { return QString::fromStdString(systemSeparators().decimal); }
};

TEST_F(RunAccessTest, TheStatusLineSaysHowEachFlightEnded) {
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(form->StatusVol);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::Notification);
    EXPECT_TRUE(status().isEmpty()) << "nothing before a flight";

    // The Earth preset falls onto the Earth: the impact's time, as the page
    // "Bilan" gives it.
    launch();
    EXPECT_EQ(status(), QStringLiteral("Collision avec l'astre à t = ") + number("19", "234") + dec() +
                            QStringLiteral("7 s."));
    EXPECT_EQ(line->text(QAccessible::Name), status());
    EXPECT_TRUE(form->TabSheet6->VolImpact->text().contains(number("19", "234") + dec() + "7"));

    circularOrbit();
    launch();
    EXPECT_EQ(status(), QStringLiteral("Vol terminé à t = ") + number("20", "000") +
                            QStringLiteral(" s, sans collision."));

    // Escape during the flight: the clock's time, as the memo's last line.
    form->TrackTemporisation->setPosition(50);
    const std::size_t sleptBefore = recorder.sleeps.size();
    recorder.onSleep = [&](int) {
        // Ten samples of five slices into the flight.
        if (recorder.sleeps.size() == sleptBefore + 53) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form->NumX;
            QCoreApplication::postEvent(target,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
    };
    launch();
    recorder.onSleep = nullptr;
    const QString memoLast = memoLines().last();
    ASSERT_TRUE(memoLast.startsWith(QStringLiteral("Vol interrompu (touche Échap) à t = ")))
        << memoLast.toStdString();
    EXPECT_EQ(status(), QStringLiteral("Vol interrompu à t = ") + form->NumLabTempsDeVol->text() +
                            QStringLiteral(" s."));

    // Cleared with the map; a new flight clears it until it ends.
    form->ButtonEffacer->click();
    EXPECT_TRUE(status().isEmpty());
    QString duringTheFlight = QStringLiteral("never asked");
    recorder.onSleep = [&](int) { duringTheFlight = status(); };
    launch();
    recorder.onSleep = nullptr;
    EXPECT_TRUE(duringTheFlight.isEmpty()) << duringTheFlight.toStdString();
}

TEST_F(RunAccessTest, TheStatusLineDrawsInItsOwnBandOnly) {
    // In the free band of "Actions", between the memo switch and the
    // buttons under it: no other control there, nothing else moves.
    const QRect band = form->StatusVol->geometry();
    EXPECT_EQ(form->StatusVol->parentWidget(), form->Actions);
    for (QWidget* other : form->Actions->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == form->StatusVol) continue;
        EXPECT_FALSE(other->geometry().intersects(band)) << other->metaObject()->className();
    }
    EXPECT_TRUE(form->Actions->rect().contains(band));
    launch();
    ASSERT_FALSE(status().isEmpty());
    form->setFocus();  // no focus ring in the pictures
    QCoreApplication::processEvents();
    const QImage with = form->grab().toImage();
    form->StatusVol->clear();
    QCoreApplication::processEvents();
    const QImage without = form->grab().toImage();
    const QRect changed = differingPixels(with, without);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(form->Actions->mapTo(form.get(), band.topLeft()), band.size()).contains(changed))
        << changed.x() << ", " << changed.y() << " " << changed.width() << " x " << changed.height();
    // The whole text shows in the captions' font, none of it cut.
    form->StatusVol->announce(status());
    const auto* label = static_cast<const TLabel*>(form->StatusVol->label());
    EXPECT_EQ(label->drawnFont(), label->font());
    EXPECT_EQ(label->font(), form->CheckBoxMemo->font());
}

TEST_F(RunAccessTest, TheChartsAreDescribedAfterEachRunAndWhenCleared) {
    TChart* map = form->Chart1;
    TChart* speed = form->Chart2;
    TChart* energies = form->FlightsForm->ChartEnergies;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(map)->text(QAccessible::Name),
              QStringLiteral("Carte de la trajectoire"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(speed)->text(QAccessible::Name),
              QStringLiteral("Graphe de la vitesse V(m/s) au cours du temps t (s)"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(energies)->text(QAccessible::Name),
              QStringLiteral("Énergies au cours du temps"));
    const QString noFlight[] = {description(map), description(speed), description(energies)};
    for (const QString& d : noFlight)
        EXPECT_TRUE(d.startsWith(QStringLiteral("Aucun vol"))) << d.toStdString();

    launch();  // the Earth's fall
    EXPECT_TRUE(description(map).startsWith(
        QStringLiteral("Trajectoire du dernier vol : chute radiale, ") +
        QString::number(form->orbit.samples.size() - 1) + QStringLiteral(" positions. Départ : X = ") +
        number("30", "000") + QStringLiteral(" km, Y = ") + number("40", "000") + QStringLiteral(" km.")))
        << description(map).toStdString();
    EXPECT_TRUE(description(map).endsWith(status())) << description(map).toStdString();
    EXPECT_TRUE(description(speed).startsWith(QStringLiteral("Vitesse V du dernier vol, de t = 0 s à t = ") +
                                              number("19", "400") +
                                              QStringLiteral(" s : la plus faible 0 m/s")))
        << description(speed).toStdString();
    EXPECT_TRUE(description(energies).startsWith(
        QStringLiteral("Énergies du dernier vol pour un satellite de 600 kg")))
        << description(energies).toStdString();
    // The energies' drift is the one the page "Bilan" gives.
    const QString drift = form->TabSheet6->VolDeriveEnergie->text();
    EXPECT_TRUE(description(energies).contains(QStringLiteral("Em s'écarte au plus de ") + drift))
        << drift.toStdString() << " / " << description(energies).toStdString();

    circularOrbit();
    launch();
    EXPECT_TRUE(
        description(map).startsWith(QStringLiteral("Trajectoire du dernier vol : cercle, 101 positions")))
        << description(map).toStdString();
    EXPECT_TRUE(
        description(map).endsWith(QStringLiteral(" à t = ") + number("20", "000") + QStringLiteral(" s.")));

    form->ButtonEffacer->click();
    EXPECT_EQ(description(map), noFlight[0]);
    EXPECT_EQ(description(speed), noFlight[1]);
    EXPECT_EQ(description(energies), noFlight[2]);
}

TEST_F(RunAccessTest, ChartsAndLegendsStandInTheTabOrderWhereTheirPagesStand) {
    // After the page "Affichage"'s buttons: the speed chart, its legend,
    // then the page "Bilan".
    const std::vector<QAbstractButton*> legend = form->Chart2->LegendToggles();
    ASSERT_EQ(legend.size(), 3u);
    std::vector<QWidget*> expected = {form->ButtonImprimer,
                                      form->Chart2,
                                      legend[0],
                                      legend[1],
                                      legend[2],
                                      form->TabSheet6->CheckBoxAires,
                                      form->TabSheet6->ButtonBilanVols,
                                      form->Image3,
                                      form->ButtonWiki};
    for (std::size_t i = 1; i < expected.size(); ++i)
        EXPECT_EQ(expected[i - 1]->nextInFocusChain(), expected[i]) << "stop " << i;
    // The flights window reads from the top with Tab: table, comparison
    // (its copy button waits for a comparison), energies and their legend,
    // buttons.
    launch();
    TFlightsForm& flights = *form->FlightsForm;
    form->TabSheet6->ButtonBilanVols->click();
    flights.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&flights));
    QCoreApplication::processEvents();
    const std::vector<QAbstractButton*> energies = flights.ChartEnergies->LegendToggles();
    ASSERT_EQ(energies.size(), 3u);
    const TMethodComparisonPanel& comparison = *form->MethodComparison;
    expected = {comparison.ButtonComparer,
                comparison.CheckEuler,
                comparison.CheckSemiImplicit,
                comparison.CheckReference,
                flights.ChartEnergies,
                energies[0],
                energies[1],
                energies[2],
                flights.ButtonCopier,
                flights.ButtonCopierPositions,
                flights.ButtonFermer,
                flights.TableVols};
    flights.TableVols->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "flights window stop " << i;
    }
    flights.hide();

    // The star of "A propos" is a button that opens its message.
    QAccessibleInterface* star = QAccessible::queryAccessibleInterface(form->Image3);
    EXPECT_EQ(star->role(), QAccessible::Button);
    EXPECT_EQ(star->text(QAccessible::Name), QStringLiteral("Avertissement de la Force"));
    form->PageControl1->setCurrentWidget(form->TabSheet5);
    form->Image3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Image3, Qt::Key_Return);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].caption, QStringLiteral("Avertissement de la Force"));
    // The other pictures of the page stay pictures.
    for (QLabel* bullet : {static_cast<QLabel*>(form->Image1), static_cast<QLabel*>(form->Image2),
                           static_cast<QLabel*>(form->Image4)})
        EXPECT_EQ(bullet->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace gravitaria::testing
