// The trajectory map's handlers: the attractor disc drawn after every
// drawing, zoom, clearing, printing and copying, and the pointer readout and
// start placement of the map used as an input.
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "chart.h"
#include "chart_setup.h"
#include "errors.h"
#include "locale_separators.h"
#include "map_items.h"
#include "nested_changes.h"
#include "pointer_readout.h"
#include "main_window.h"
#include "main_window_layout.h"
#include "spin_edit.h"

namespace gravitaria {

namespace {


// Both axes scaled about the origin by f, each end in turn; with the map
// hidden meanwhile, it is drawn once with the new ranges.
void zoomMap(TChart& chart, double f) {
    chart.hide();
    TChartAxis& bottom = chart.BottomAxis();
    TChartAxis& left = chart.LeftAxis();
    bottom.SetMinimum(f * bottom.Minimum());
    bottom.SetMaximum(f * bottom.Maximum());
    left.SetMinimum(f * left.Minimum());
    left.SetMaximum(f * left.Maximum());
    chart.show();
}

// The system pointer in the map's client coordinates: the readout follows
// the pointer itself, not the coordinates an event carries.
QPoint pointerOnMap(const TChart& chart) { return chart.mapFromGlobal(QCursor::pos()); }

void setCaption(QLabel& label, const QString& text) {
    label.setText(text);
    fitLabel(&label);  // the readout labels size themselves to their text
}

}  // namespace

void TSatelliteForm::Chart1AfterDraw(QObject* /*Sender*/) {
    if (Chart1->SeriesCount() == 0) return;
    drawAttractorDisc(Chart1->Canvas(), Series1->GetHorizAxis().Mapping(),
                      Series1->GetVertAxis().Mapping(), NumRayon->Value());
    drawManoeuvreItems();
}

void TSatelliteForm::ZoomPlusClick(QObject* /*Sender*/) { zoomMap(*Chart1, 0.5); }

void TSatelliteForm::ZoomMoinsClick(QObject* /*Sender*/) { zoomMap(*Chart1, 2.0); }

void TSatelliteForm::ButtonEffacerClick(QObject* Sender) {
    clearCollisionIndicator();
    NumLabTempsDeVol->setText(QStringLiteral("0"));
    Memo1->clear();
    clearAllSeries();
    clearFlightReport();
    // Unticking the memo switch runs its handler, which brings the map back
    // in front of the memo.
    setChecked(CheckBoxMemo, false);
    GrafInit(Sender);
}

void TSatelliteForm::ButtonImprimerClick(QObject* /*Sender*/) { Chart1->Print(); }

void TSatelliteForm::Button2Click(QObject* /*Sender*/) { Chart1->CopyToClipboardBitmap(); }

void TSatelliteForm::Chart1MouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/,
                                     int /*X*/, int /*Y*/) {
    const PointerReadout readout =
        pointerReadout(Series1->GetHorizAxis().Mapping(), Series1->GetVertAxis().Mapping(),
                       pointerOnMap(*Chart1), NumRayon->Value(), unite);
    const PointerCaptions c = pointerCaptions(readout, unite, systemSeparators());
    setCaption(*Label1, c.positionTitle);
    setCaption(*Label26, c.distanceTitle);
    setCaption(*XEnCoursPos, c.x);
    setCaption(*YEnCoursPos, c.y);
    setCaption(*RpositionEnCours, c.distance);
}

void TSatelliteForm::Chart1MouseDown(QObject* /*Sender*/, Qt::MouseButton Button,
                                     Qt::KeyboardModifiers /*Shift*/, int /*X*/, int /*Y*/) {
    // Only a left click places the start: the right button pans the map.
    if (Button != Qt::LeftButton) return;
    const QPoint pixel = pointerOnMap(*Chart1);
    const double mapX = Series1->GetHorizAxis().CalcPosPoint(pixel.x());
    const double mapY = Series1->GetVertAxis().CalcPosPoint(pixel.y());
    // On a map zoomed out near the largest double the 64-bit value can
    // overflow: that is past the fields' range too, and the start keeps its
    // finite value.
    if (!std::isfinite(mapX) || !std::isfinite(mapY)) throw RangeError();
    const LaunchValues before = startConditions.values();
    setStartPosition(mapX, mapY);
    // Each field's change handler runs inside the setting; a value past the
    // fields' 32-bit range stops here with what was done before it kept.
    setValue(NumX, startFieldValue(mapX, unite));
    setValue(NumY, startFieldValue(mapY, unite));
    ButtonEuler->setFocus();
    Series1->Delete(Series1->Count() - 1);
    Series1->AddXY(static_cast<double>(orbit.PosX), static_cast<double>(orbit.PosY));
    // The other points of the start marker follow.
    moveStartMarker(static_cast<double>(before.startXKm), static_cast<double>(before.startYKm),
                    static_cast<double>(orbit.PosX), static_cast<double>(orbit.PosY));
}

}  // namespace gravitaria
