#pragma once
// The window "Bilan des vols": the table of the flights since the map was
// last cleared, the energies of the last flight against time, a copy of the
// table for a spreadsheet, a copy of the last flight's positions at full
// precision. Modeless and resizable; one instance, hidden by
// its close box and by "&Fermer", centred on the screen the first time.
#include <QWidget>
#include <span>
#include <vector>

#include "flight_report.h"

class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace gravitaria {

class TChart;
class TLineSeries;

class TFlightsForm : public QWidget {
    Q_OBJECT
public:
    explicit TFlightsForm(QWidget* parent = nullptr);

    QTableWidget* TableVols = nullptr;
    TChart* ChartEnergies = nullptr;
    TLineSeries* SeriesEc = nullptr;
    TLineSeries* SeriesEp = nullptr;
    TLineSeries* SeriesEm = nullptr;
    QPushButton* ButtonCopier = nullptr;   // "Copier le &tableau"
    QPushButton* ButtonCopierPositions = nullptr;  // "Copier les p&ositions"
    QPushButton* ButtonFermer = nullptr;   // "&Fermer"

    // Room for one more panel under the flights table: widgets added here
    // sit between the table and the energy chart.
    QVBoxLayout* Panels = nullptr;

    // The table shows these rows (numbers grouped, the locale's marks).
    void showFlights(const std::vector<FlightRow>& rows);
    // The energy chart shows Ec, Ep and Em of these samples for the mass
    // (kg); empty with a mass <= 0.
    void showEnergies(std::span<const FlightSample> samples, long double mu, long double massKg);

    // The last flight's samples that the memo has a line for
    // (flight_sample.h memoSamples); none before a flight. Like the
    // energies, they stay those of the flight before a run ended by an
    // error.
    void showPositions(std::span<const FlightSample> samples);

    // "Copier le &tableau": the table as TAB-separated text on the clipboard.
    void ButtonCopierClick(QObject* Sender);
    // "Copier les p&ositions": the last flight's positions at full precision
    // (positions_table.h) on the clipboard.
    void ButtonCopierPositionsClick(QObject* Sender);
    // "&Fermer": hides the window.
    void ButtonFermerClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<FlightRow> rows_;
    std::vector<FlightSample> positions_;
    bool shownOnce_ = false;
};

}  // namespace gravitaria
