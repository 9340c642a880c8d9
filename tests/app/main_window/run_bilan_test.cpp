// The flight report as a user meets it: the page "Bilan" between "Vitesse"
// and "A propos", its prediction following the fields, the last flight's
// measures after a run, the window "Bilan des vols" with its table, copy
// and energies, and the swept areas on the map only when asked for.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <set>

#include "bilan_page.h"
#include "chart.h"
#include "colour_contrast.h"
#include "flights_form.h"
#include "radio_group.h"
#include "run_window_support.h"
#include "spin_edit.h"
#include "map_items.h"
#include "method_comparison_panel.h"

namespace gravitaria::testing {
namespace {

const QString kDash = QStringLiteral("\u2014");

class RunBilanTest : public RunWindowTest {
protected:
    TBilanPage& page() { return *form->TabSheet6; }
    TFlightsForm& flights() { return *form->FlightsForm; }

    // A circular orbit of 7000 km around the Earth: 7561 m/s, dt 10 s,
    // 1000 positions (about 1.7 turns).
    void setCircularOrbit() {
        form->NumX->setValue(7000);
        form->NumY->setValue(0);
        form->NumVox->setValue(0);
        form->NumVoy->setValue(7561);
        form->NumDt->setValue(10);
        form->NumNombrePoints->setValue(1000);
    }
    void launch() { form->ButtonEuler->click(); }

    // Pixels of the given colour in an image.
    static int countColour(const QImage& image, const QColor& colour) {
        int n = 0;
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                if (QColor(rgb.pixel(x, y)) == colour) ++n;
        return n;
    }

    // Every label of the page shows its whole text inside the page.
    void expectNothingClipped() {
        const QRect pageRect(QPoint(0, 0), page().size());
        for (QWidget* w : page().findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QRect r(w->mapTo(&page(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(pageRect.contains(r)) << w->metaObject()->className() << " "
                                              << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text().toStdString() : std::string());
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // A label that wraps shows its text on as many lines as its height holds.
                if (l->wordWrap())
                    EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
                else
                    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
            }
        }
    }

    void savePage(const QString& name) {
        form->PageControl1->setCurrentWidget(form->TabSheet6);
        QCoreApplication::processEvents();
        const QString locale = frenchLocale() ? QStringLiteral("fr") : QStringLiteral("c");
        form->grab().save(QStringLiteral(GRAVITARIA_ARTIFACT_DIR "/bilan-%1-%2.png").arg(name, locale));
        // The notebook alone, twice as large, to read the small print.
        const QImage notebook = form->PageControl1->grab().toImage();
        notebook.scaled(notebook.size() * 2).save(
            QStringLiteral(GRAVITARIA_ARTIFACT_DIR "/bilan-%1-%2-x2.png").arg(name, locale));
    }
};

TEST_F(RunBilanTest, SixthPageBetweenSpeedAndAbout) {
    const QStringList captions = {QStringLiteral("Système"), QStringLiteral("Chrono"),
                                  QStringLiteral("Affichage"), QStringLiteral("Vitesse"),
                                  QStringLiteral("Bilan"), QStringLiteral("A propos")};
    ASSERT_EQ(form->PageControl1->count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(form->PageControl1->tabText(i), captions[i]);
    EXPECT_EQ(form->PageControl1->widget(4), form->TabSheet6);
    EXPECT_EQ(form->PageControl1->widget(5), form->TabSheet5);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
    // At the window's minimum size every tab shows, without scroll arrows.
    form->resize(form->minimumSize());
    QCoreApplication::processEvents();
    const QTabBar* bar = form->PageControl1->tabBar();
    EXPECT_LE(bar->tabRect(5).right(), bar->width() - 1);
    EXPECT_LE(bar->tabRect(5).right(), form->PageControl1->width() - 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(captions[i]) + 8) << i;
    // The page's controls fit its area without clipping, here and with the
    // longest values (the Sun's distances, a collision).
    form->PageControl1->setCurrentWidget(form->TabSheet6);
    QCoreApplication::processEvents();
    EXPECT_LE(page().width(), 340);
    EXPECT_LE(page().height(), 422);
    EXPECT_LE(page().layout()->minimumSize().height(), page().height());
    expectNothingClipped();
    launch();
    savePage(QStringLiteral("earth"));
    expectNothingClipped();
    form->attracteur->setItemIndex(1);  // the Sun
    launch();
    savePage(QStringLiteral("sun"));
    expectNothingClipped();
    form->NumVox->setValue(0);  // a fall onto the Sun: its impact's distances
    launch();
    ASSERT_TRUE(page().VolDistances->text().startsWith(QStringLiteral("impact / ")));
    savePage(QStringLiteral("sun-impact"));
    expectNothingClipped();
}

TEST_F(RunBilanTest, PredictionFollowsTheFields) {
    // The Earth preset: a radial fall onto the Earth.
    EXPECT_EQ(page().PrevTrajectoire->text(), QStringLiteral("chute radiale"));
    EXPECT_EQ(page().PrevDistance->text(), grouped("50", "000") + QStringLiteral(" km"));
    EXPECT_FALSE(page().LabelRencontre->isHidden());
    // The warning is red, dark enough to read on the page.
    const QPalette warning = page().LabelRencontre->palette();
    EXPECT_GE(contrastRatio(warning.color(QPalette::WindowText), warning.color(QPalette::Window)), 4.5);
    EXPECT_EQ(warning.color(QPalette::WindowText).hsvHue(), 0);
    setCircularOrbit();
    EXPECT_EQ(page().PrevTrajectoire->text(), QStringLiteral("cercle"));
    EXPECT_EQ(page().PrevDistance->text(), grouped("7", "000") + QStringLiteral(" km"));
    EXPECT_TRUE(page().LabelRencontre->isHidden());
    EXPECT_TRUE(page().PrevPeriode->text().startsWith(grouped("5", "816"))) << page().PrevPeriode->text().toStdString();
    // The radius: above the perigee the trajectory meets the body.
    form->NumRayon->setValue(7500);
    EXPECT_FALSE(page().LabelRencontre->isHidden());
    form->NumRayon->setValue(6380);
    EXPECT_TRUE(page().LabelRencontre->isHidden());
    // The mass: ten times lighter, the same speed escapes.
    form->NumMasseExp->setText(QStringLiteral("23"));
    EXPECT_EQ(page().PrevTrajectoire->text(), QStringLiteral("hyperbole"));
    EXPECT_EQ(page().PrevPeriode->text(), kDash);
    EXPECT_EQ(page().PrevApogee->text(), kDash);
    form->NumMasseExp->setText(QStringLiteral("24"));
    // The planned duration over T follows dt and N.
    const QString before = page().PrevDureeSurPeriode->text();
    form->NumDt->setValue(20);
    EXPECT_NE(page().PrevDureeSurPeriode->text(), before);
    // At the centre only the start applies.
    form->NumX->setValue(0);
    EXPECT_EQ(page().PrevTrajectoire->text(), QStringLiteral("au centre"));
    EXPECT_EQ(page().PrevExcentricite->text(), kDash);
}

TEST_F(RunBilanTest, OneModelOfTheStartFeedsPredictionComparisonAndRun) {
    setCircularOrbit();
    // A velocity typed while the X field is being retyped (empty) still
    // reaches the prediction; the start position stays the one before.
    form->NumX->setText(QString());
    form->NumVoy->setValue(9000);
    EXPECT_EQ(page().PrevVitesse->text(), grouped("9", "000") + QStringLiteral(" m/s"));
    EXPECT_EQ(form->startConditions.values().startVy, 9000);
    EXPECT_EQ(form->startConditions.values().startXKm, 7000.0L);
    form->NumX->setValue(7000);
    form->NumVoy->setValue(7561);

    // The comparison's RK4 and the run fly the same flight, sample for sample.
    form->MethodComparison->ComparerClick();
    ASSERT_TRUE(form->MethodComparison->comparison());
    const MethodTrajectory& rk4 = form->MethodComparison->comparison()->trajectory(ComparedMethod::RK4);
    launch();
    const std::span<const FlightSample> flown = form->orbit.samples.samples();
    ASSERT_EQ(flown.size(), 1001u);
    ASSERT_EQ(rk4.samples.size(), flown.size());
    for (std::size_t i = 0; i < flown.size(); i += 50) {
        EXPECT_EQ(rk4.samples[i].x, flown[i].x) << i;
        EXPECT_EQ(rk4.samples[i].vy, flown[i].vy) << i;
    }
}

TEST_F(RunBilanTest, LastFlightAfterACollision) {
    EXPECT_EQ(page().VolEchantillons->text(), kDash);
    launch();  // the Earth defaults: a fall, struck at t = 19 400 s
    EXPECT_EQ(page().VolEchantillons->text(), QStringLiteral("98"));
    EXPECT_EQ(page().VolPeriode->text(), kDash);
    // Where the fall meets the surface (19 234,69 s and 10 461,67 m/s in
    // closed form), not the last sample 357 km above it.
    const QString decimal = frenchLocale() ? QStringLiteral(",") : QStringLiteral(".");
    EXPECT_EQ(page().VolImpact->text(), QStringLiteral("Impact à t = ") + grouped("19", "234") + decimal +
                                            QStringLiteral("7 s à ") + grouped("10", "461") + decimal +
                                            QStringLiteral("7 m/s"));
    // The least distance is the surface, said to be the impact; the last
    // sample, inside the body, counts for nothing.
    EXPECT_EQ(page().VolDistances->text(), QStringLiteral("impact / ") + grouped("50", "000") + QStringLiteral(" km"));
    EXPECT_NE(page().VolEnergiesDebut[0]->text(), kDash);
    // The run itself is unchanged: the clock and the memo as always.
    EXPECT_EQ(form->NumLabTempsDeVol->text(), grouped("19", "400"));
    // Without a satellite mass the energies are not given.
    form->NumVide->setValue(0);
    launch();
    EXPECT_EQ(page().VolEnergiesDebut[1]->text(), kDash);
    EXPECT_EQ(page().VolEnergiesFin[2]->text(), kDash);
    EXPECT_NE(page().VolDeriveEnergie->text(), kDash);
}

TEST_F(RunBilanTest, LastFlightOfACircularOrbit) {
    setCircularOrbit();
    launch();
    EXPECT_EQ(page().VolEchantillons->text(), QStringLiteral("1001"));
    EXPECT_TRUE(page().VolImpact->text().isEmpty());
    EXPECT_TRUE(page().VolPeriode->text().startsWith(grouped("5", "81"))) << page().VolPeriode->text().toStdString();
    EXPECT_NE(page().VolDemiGrandAxe->text(), kDash);
    EXPECT_TRUE(page().VolEcart->text().endsWith(QStringLiteral(" %")));
    EXPECT_TRUE(page().VolDeriveEnergie->text().endsWith(QStringLiteral(" %")));
}

TEST_F(RunBilanTest, FlightsTableOverThreeRunsUntilCleared) {
    form->TabSheet6->ButtonBilanVols->click();
    ASSERT_TRUE(flights().isVisible());
    EXPECT_FALSE(flights().isModal());
    EXPECT_EQ(flights().windowTitle(), QStringLiteral("Bilan des vols"));
    EXPECT_EQ(flights().TableVols->rowCount(), 0);
    launch();
    setCircularOrbit();
    launch();
    launch();
    ASSERT_EQ(flights().TableVols->rowCount(), 3);
    EXPECT_EQ(flights().TableVols->item(2, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(flights().TableVols->item(0, 1)->text(), QStringLiteral("6E24"));
    EXPECT_EQ(flights().TableVols->item(0, 8)->text(), QStringLiteral("chute radiale"));
    EXPECT_EQ(flights().TableVols->item(0, 16)->text(), QStringLiteral("oui"));
    EXPECT_EQ(flights().TableVols->item(1, 2)->text(), grouped("7", "000"));
    EXPECT_EQ(flights().TableVols->item(1, 16)->text(), QStringLiteral("non"));
    // The circle's measured a (about 7000 km), beside its measured T.
    EXPECT_TRUE(flights().TableVols->item(1, 13)->text().startsWith(grouped("6", "999"))) <<
        flights().TableVols->item(1, 13)->text().toStdString();
    EXPECT_GT(flights().SeriesEm->Count(), 1000);
    flights().grab().save(QStringLiteral(GRAVITARIA_ARTIFACT_DIR "/bilan-des-vols-%1.png")
                              .arg(frenchLocale() ? QStringLiteral("fr") : QStringLiteral("c")));

    // The copy for a spreadsheet: a header line and a line per flight.
    flights().ButtonCopier->click();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Vol\tM (kg)\tX0 (km)\tY0 (km)\tVx0 (m/s)")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Dérive Em (%)\tCollision")));
    const QStringList first = lines[1].split(QLatin1Char('\t'));
    ASSERT_EQ(first.size(), 17);
    EXPECT_EQ(first[1], QStringLiteral("6E24"));
    EXPECT_EQ(first[2], QStringLiteral("30000"));  // no grouping in the copy
    EXPECT_EQ(first[11], frenchLocale() ? QStringLiteral("39260,09") : QStringLiteral("39260.09"));
    EXPECT_EQ(first[12], kDash);
    EXPECT_EQ(first[13], kDash);
    EXPECT_EQ(lines[3].split(QLatin1Char('\t'))[0], QStringLiteral("3"));

    // "E&ffacer", like the map's trail, empties the table; so does a preset.
    form->ButtonEffacer->click();
    EXPECT_EQ(flights().TableVols->rowCount(), 0);
    EXPECT_EQ(flights().SeriesEm->Count(), 0);
    EXPECT_EQ(page().VolEchantillons->text(), kDash);
    launch();
    EXPECT_EQ(flights().TableVols->rowCount(), 1);
    EXPECT_EQ(flights().TableVols->item(0, 0)->text(), QStringLiteral("1"));
    form->attracteur->setItemIndex(2);
    EXPECT_EQ(flights().TableVols->rowCount(), 0);
}

// The table compares flights around one mass: a flight around another
// starts a new table, numbered from 1 again.
TEST_F(RunBilanTest, FlightsTableStartsAnewAroundAnotherMass) {
    QTableWidget& table = *flights().TableVols;
    launch();
    launch();
    ASSERT_EQ(table.rowCount(), 2);
    form->NumMasseExp->setText(QStringLiteral("23"));
    launch();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("6E23"));
    launch();
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.item(1, 1)->text(), QStringLiteral("6E23"));
    // Back to the first mass: the table starts again too, and the copy
    // holds the flights of one mass only.
    form->NumMasseExp->setText(QStringLiteral("24"));
    launch();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("6E24"));
    flights().ButtonCopier->click();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\t6E24\t")));
}

// "Copier les p&ositions": the last flight's samples as the memo lists
// them, at full precision, the very text the table tool writes with
// --positions for the same flight.
TEST_F(RunBilanTest, PositionsCopyIsTheTableToolsText) {
    struct Case {
        const char* what;
        bool circle;
        QStringList toolArguments;
        int rows;
    };
    const Case cases[] = {
        {"Earth defaults: no row for the collision's sample", false,
         {"6e24", "6380", "30000", "40000", "0", "0", "200", "100"}, 97},
        {"circle of 7000 km", true, {"6e24", "6380", "7000", "0", "0", "7561", "10", "1000"}, 1001},
    };
    for (const Case& c : cases) {
        if (c.circle) setCircularOrbit();
        launch();
        QApplication::clipboard()->clear();
        flights().ButtonCopierPositions->click();
        const QString copied = QApplication::clipboard()->text();
        const QStringList lines = copied.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 1 + c.rows + 1) << c.what;  // the empty rest after the last line feed
        EXPECT_EQ(lines[0], QStringLiteral("n\tt (s)\tx (km)\ty (km)\tvx (m/s)\tvy (m/s)\tr (km)\tv (m/s)"));
        // Row for row the memo's samples.
        const QStringList memo = memoLines();
        ASSERT_EQ(memo.size(), 11 + c.rows) << c.what;
        for (int k = 0; k < c.rows; ++k)
            ASSERT_EQ(lines[1 + k].section(QLatin1Char('\t'), 0, 0),
                      memo[11 + k].section(QLatin1Char('\t'), 0, 0))
                << c.what << " row " << k;
        // The locale's decimal separator, and no group separator.
        EXPECT_FALSE(copied.contains(frenchLocale() ? QLatin1Char('.') : QLatin1Char(','))) << c.what;
        EXPECT_FALSE(copied.contains(QChar(0x202F))) << c.what;

        QProcess tool;
        tool.start(QStringLiteral(GRAVITARIA_TABLE_TOOL), c.toolArguments + QStringList{"--positions"});
        ASSERT_TRUE(tool.waitForFinished(30000)) << c.what;
        EXPECT_EQ(tool.exitCode(), 0) << c.what;
        EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()), copied) << c.what;
    }
    // "E&ffacer": no flight, the titles alone.
    form->ButtonEffacer->click();
    flights().ButtonCopierPositions->click();
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')), 1);
}

// The button as a keyboard and a screen reader reach it.
TEST_F(RunBilanTest, PositionsButtonByKeyboard) {
    QPushButton& button = *flights().ButtonCopierPositions;
    EXPECT_EQ(button.text(), QStringLiteral("Copier les p&ositions"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Copier les positions"));

    launch();
    form->TabSheet6->ButtonBilanVols->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&flights()));
    // Alt+O copies the positions (a mnemonic clicks once the button has
    // shown itself pressed).
    QApplication::clipboard()->clear();
    QTest::keyClick(&flights(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::clipboard()->text().isEmpty(); }, 2000));
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')), 1 + 97);
    // Tab reaches it from "Copier le tableau", and it shows its focus.
    const QImage unfocused = button.grab().toImage();
    flights().ButtonCopier->setFocus(Qt::TabFocusReason);
    QTest::keyClick(flights().ButtonCopier, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &button);
    EXPECT_NE(button.grab().toImage(), unfocused);
    flights().grab().save(QStringLiteral(GRAVITARIA_ARTIFACT_DIR "/bilan-des-vols-focus-%1.png")
                              .arg(frenchLocale() ? QStringLiteral("fr") : QStringLiteral("c")));
    // Space on the focused button copies as well.
    QApplication::clipboard()->clear();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')), 1 + 97);
}

TEST_F(RunBilanTest, FlightsWindowIsOneInstanceHiddenOnClose) {
    TFlightsForm* window = form->FlightsForm;
    form->TabSheet6->ButtonBilanVols->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->isWindow());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(form->FlightsForm, window);
    form->TabSheet6->ButtonBilanVols->click();
    EXPECT_TRUE(window->isVisible());
    window->ButtonFermer->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(RunBilanTest, FlightsWindowHasNoKeyboardTrapAndClosesWithEscape) {
    launch();
    launch();
    TFlightsForm* window = form->FlightsForm;
    form->TabSheet6->ButtonBilanVols->click();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(window->TableVols->rowCount(), 2);
    EXPECT_EQ(window->TableVols->accessibleName(), QStringLiteral("Bilan des vols"));
    // Tab leaves the table, and every control of the window comes in turn.
    window->TableVols->setFocus(Qt::TabFocusReason);
    std::set<QWidget*> reached;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(reached.count(window->ButtonFermer));
    EXPECT_TRUE(reached.count(window->ButtonCopier));
    EXPECT_TRUE(reached.count(form->MethodComparison->ButtonComparer));
    EXPECT_TRUE(reached.count(form->MethodComparison->CheckEuler));
    EXPECT_TRUE(reached.count(form->MethodComparison->CheckReference));
    // Escape closes it, as "Fermer" does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(form->isVisible());
}

// The window carries the method comparison: its button, found inside the
// window a user opens, compares the start conditions and draws the lines.
TEST_F(RunBilanTest, FlightsWindowHoldsTheMethodComparison) {
    form->TabSheet6->ButtonBilanVols->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&flights()));
    QPushButton* compare = nullptr;
    for (QPushButton* b : flights().findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Comparer les &m\u00e9thodes")) compare = b;
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(compare->isVisible());
    EXPECT_EQ(form->EulerLine->Count(), 0);
    QTest::mouseClick(compare, Qt::LeftButton);
    EXPECT_GT(form->EulerLine->Count(), 1);
    EXPECT_GT(form->ReferenceLine->Count(), 1);
    QTableWidget* table = nullptr;
    for (QTableWidget* t : flights().findChildren<QTableWidget*>())
        if (t != flights().TableVols) table = t;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 4);
}

TEST_F(RunBilanTest, SweptAreasOnlyWhenTicked) {
    // A circle of 20 000 km (4473 m/s), 1.8 turns: the sectors lie well
    // outside the Earth's disc.
    form->NumX->setValue(20000);
    form->NumY->setValue(0);
    form->NumVox->setValue(0);
    form->NumVoy->setValue(4473);
    form->NumDt->setValue(50);
    form->NumNombrePoints->setValue(1000);
    launch();
    form->Chart1->Repaint();
    const QImage plain = form->Chart1->RenderImage();
    // Unticked, the map is exactly what it is without the report.
    const auto hook = form->Chart1->OnDrawUnderSeries;
    form->Chart1->OnDrawUnderSeries = nullptr;
    EXPECT_EQ(form->Chart1->RenderImage(), plain);
    form->Chart1->OnDrawUnderSeries = hook;
    EXPECT_EQ(countColour(plain, kSectorColourA), 0);

    form->TabSheet6->CheckBoxAires->setChecked(true);
    form->Chart1->Repaint();
    const QImage screen = form->Chart1->ScreenImage();
    EXPECT_GT(countColour(screen, kSectorColourA), 100);
    EXPECT_GT(countColour(screen, kSectorColourB), 100);
    // The copied bitmap shows them too, and the trail stays over them.
    form->Button2->click();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_GT(countColour(copied, kSectorColourA), 100);
    EXPECT_EQ(countColour(copied, QColor(0, 0, 0)), countColour(plain, QColor(0, 0, 0)));
    form->Chart1->grab().save(QStringLiteral(GRAVITARIA_ARTIFACT_DIR "/bilan-sectors.png"));

    // A new run shows the areas of the flight that has ended.
    form->NumVoy->setValue(5000);
    launch();
    form->Chart1->Repaint();
    EXPECT_GT(countColour(form->Chart1->ScreenImage(), kSectorColourA), 100);
    savePage(QStringLiteral("ellipse"));
    form->TabSheet6->CheckBoxAires->setChecked(false);
    form->Chart1->Repaint();
    EXPECT_EQ(countColour(form->Chart1->ScreenImage(), kSectorColourA), 0);
}

}  // namespace
}  // namespace gravitaria::testing
