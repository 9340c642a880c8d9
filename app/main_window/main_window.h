#pragma once
// The main simulation window: the trajectory map, the five-page notebook and
// the three group boxes of the lower band. Every control is a public member
// named as in the window layout; every handler is a public method. The
// layout and parameter handlers are in main_window.cpp, main_window_layout.cpp
// and field_handlers.cpp; the flight run in flight_handlers.cpp; the map's
// handlers and pointer readout in map_handlers.cpp.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "flight_run.h"
#include "orbit_state.h"
#include "runge_kutta4.h"
#include "start_conditions_model.h"

class QCheckBox;
class QPainter;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace gravitaria {

class TChart;
class TFloatEdit;
class TLineSeries;
class TRadioGroup;
class TSpinEdit;
class TTrackBar;
class TClickLabel;
class TStatusNotice;
class TBilanPage;
class TFlightsForm;
class TMethodComparisonPanel;
class TManoeuvresForm;
class TExamplesForm;
class TLessonForm;
struct LessonExample;
struct Lesson;
struct SampleRecord;
struct FlightMeasures;
struct OrbitElements;

// What the window does once closing is asked for.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TSatelliteForm : public QWidget {
    Q_OBJECT
public:
    explicit TSatelliteForm(QWidget* parent = nullptr);
    ~TSatelliteForm() override;

    // ---- Direct children, bottom of the stacking order first.
    QGroupBox* Actions = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TChart* Chart1 = nullptr;
    QGroupBox* Conditions = nullptr;

    // ---- Conditions: launch conditions.
    TSpinEdit* NumX = nullptr;
    TSpinEdit* NumY = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    TSpinEdit* NumVox = nullptr;
    TSpinEdit* NumVoy = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;

    // ---- Actions: commands.
    QPushButton* ZoomMoins = nullptr;
    QLabel* Label28 = nullptr;
    QPushButton* ZoomPlus = nullptr;
    QPushButton* ButtonEffacer = nullptr;
    QCheckBox* CheckBoxMemo = nullptr;
    QPushButton* ButtonQuitter = nullptr;
    QPushButton* ButtonEuler = nullptr;

    // ---- GroupBox5: pointer readout.
    QLabel* Label1 = nullptr;
    QLabel* XEnCoursPos = nullptr;
    QLabel* YEnCoursPos = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* RpositionEnCours = nullptr;

    // ---- The notebook's pages.
    QWidget* TabSheet1 = nullptr;   // "Système"
    QWidget* TabSheet2 = nullptr;   // "Chrono"
    QWidget* TabSheet3 = nullptr;   // "Affichage"
    QWidget* TabSheet4 = nullptr;   // "Vitesse"
    QWidget* TabSheet5 = nullptr;   // "A propos"
    TBilanPage* TabSheet6 = nullptr;  // "Bilan", between "Vitesse" and "A propos"

    // The window "Bilan des vols": one instance, a top-level window owned
    // by this one (not one of its children).
    TFlightsForm* FlightsForm = nullptr;
    // Its method comparison panel (owned by the flights window).
    TMethodComparisonPanel* MethodComparison = nullptr;
    // The windows "Manœuvres" and "Exemples": top-level windows owned by
    // this one (not its children).
    TManoeuvresForm* ManoeuvresForm = nullptr;
    TExamplesForm* ExamplesForm = nullptr;
    // The window "Leçon": the lesson's title and text, open and save.
    TLessonForm* LessonForm = nullptr;

    // ---- "Système": attractor and satellite.
    QGroupBox* GroupBoxAttracteur = nullptr;
    TRadioGroup* attracteur = nullptr;
    // Beside the attractor items: the real examples and the impulses.
    QPushButton* ButtonExemples = nullptr;    // "E&xemples…"
    QPushButton* ButtonManoeuvres = nullptr;  // "Ma&nœuvres…"
    QCheckBox* CheckBoxVitesse = nullptr;     // "Montrer la &vitesse": the speed vector on the map
    QPushButton* ButtonLecon = nullptr;       // "L&eçon…": the window "Leçon"
    QLabel* Label14 = nullptr;
    QLabel* Label16 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label6 = nullptr;
    TFloatEdit* NumMasseMantisse = nullptr;
    QLabel* Label20 = nullptr;
    TSpinEdit* NumMasseExp = nullptr;
    QLabel* Label7 = nullptr;
    TSpinEdit* NumRayon = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label8 = nullptr;
    TSpinEdit* NumVide = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label9 = nullptr;

    // ---- "Chrono": durations.
    QGroupBox* GroupBoxChrono = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* TempsDeVol = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* NumLabTempsDeVol = nullptr;
    QCheckBox* CheckImpact = nullptr;
    QLabel* Label12 = nullptr;
    TSpinEdit* NumDt = nullptr;
    QLabel* Label13 = nullptr;
    TSpinEdit* NumNombrePoints = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;

    // ---- "Affichage": drawing delay, print and copy.
    QGroupBox* EchelleTemps = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label15 = nullptr;
    TTrackBar* TrackTemporisation = nullptr;
    QLabel* Label19 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* ButtonImprimer = nullptr;
    QLabel* Label17 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* label32 = nullptr;
    QLabel* LabelEchap = nullptr;      // Escape stops a run

    // ---- "Vitesse": speed chart.
    QGroupBox* GroupBox4 = nullptr;
    TChart* Chart2 = nullptr;

    // ---- "A propos": principles and information.
    TRadioGroup* methode = nullptr;
    QLabel* Label23 = nullptr;
    TClickLabel* Image1 = nullptr;
    QLabel* Label24 = nullptr;
    TClickLabel* Image2 = nullptr;
    QLabel* Label22 = nullptr;
    TClickLabel* Image4 = nullptr;
    QLabel* Label25 = nullptr;
    TClickLabel* Image3 = nullptr;
    QPushButton* ButtonWiki = nullptr;
    QPushButton* Licence = nullptr;
    QPushButton* Button1 = nullptr;

    // ---- Chart series: the map's marker and trail, the speed chart's V,
    // Vx and Vy. Owned by their charts.
    TLineSeries* Series1 = nullptr;
    TLineSeries* Series2 = nullptr;
    TLineSeries* Series3 = nullptr;
    TLineSeries* Series4 = nullptr;
    TLineSeries* Series5 = nullptr;
    // The map's lines of the methods compared with RK4 (under the trail):
    // explicit Euler, semi-implicit Euler, the reference. Cleared with the
    // map; a run leaves them.
    TLineSeries* EulerLine = nullptr;
    TLineSeries* SemiImplicitLine = nullptr;
    TLineSeries* ReferenceLine = nullptr;

    // ---- Run state.
    QString unite;                     // " km" or " Millions de km"
    double LowerLimit = 0.0;
    double UpperLimit = 0.0;
    double CalcInterval = 0.0;
    double ReturnInterval = 0.0;
    std::uint8_t Error = 0;
    TFuncVect TestFuncs;
    TNvector Initialvalues{};
    std::int32_t NUmEquations = 0;
    // The program-wide state of the flights (mass, start position, table).
    OrbitState orbit;
    // The start conditions of the next flight, kept by the field handlers;
    // the prediction, the comparison and the run read them.
    StartConditionsModel startConditions;

    // ---- Creation, size, close (main_window.cpp).
    void FormCreate(QObject* Sender);
    void SetAxisIsometric(QObject* Sender);
    void fermeture(QObject* Sender, TCloseAction& Action);
    // The outer size that the size limits refer to: the client size plus the
    // frame of a standard 96-dpi title bar and border, whatever the window
    // manager draws, so that the layout is the same everywhere.
    QSize outerSize() const;
    // The outer size the window system reports, frame and caption bar
    // included, that the map's sizing rule reads; the client size where the
    // window system reports no frame.
    QSize reportedOuterSize() const;

    // ---- Presets and parameter fields (field_handlers.cpp).
    void attracteurClick(QObject* Sender);
    void NumMasseMantisChange(QObject* Sender);
    void NumMasseExpChange(QObject* Sender);
    void NumXChange(QObject* Sender);
    void NumYChange(QObject* Sender);
    void NumXExit(QObject* Sender);
    void NumYExit(QObject* Sender);
    void NumVoxExit(QObject* Sender);
    void NumVoyExit(QObject* Sender);
    void NumRayonExit(QObject* Sender);
    void NumVideExit(QObject* Sender);
    void NumMasseExpExit(QObject* Sender);
    void NumDtExit(QObject* Sender);
    void LanceGraf(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void RadioGroup1Click(QObject* Sender);
    void GrafInit(QObject* Sender);

    // ---- Steps several handlers share (field_handlers.cpp).
    // PosX and PosY in km from the start fields; the start marker follows.
    void updateStartPosition();
    // PosX and PosY set to a start position (km), the model with them.
    void setStartPosition(long double xKm, long double yKm);
    // The marker's points at (oldX, oldY) moved to (x, y), km.
    void moveStartMarker(double oldX, double oldY, double x, double y);
    // The start conditions read again from the velocity, radius, dt, N and
    // satellite mass fields.
    void followFields();
    // AttractorMass from the mantissa and exponent texts.
    void updateAttractorMass();
    // Whether every integer field holds a whole number; the first that
    // does not gets its message, the focus and its text selected.
    bool fieldsHoldWholeNumbers();
    // TempsDeVol shows dt x N.
    void showPlannedFlightTime();
    // The check box unticked and the clock back to yellow.
    void clearCollisionIndicator();
    // Series1 to Series5 emptied, in this order, then the comparison lines
    // (mapCleared).
    void clearAllSeries();

signals:
    // Everything drawn on the map was removed (clearing, attractor preset).
    void mapCleared();
    // "Version" and "Planètes": the start window and the extract window,
    // which the program's start-up shows.
    void startWindowAsked();
    void extractWindowAsked();

public:

    // ---- Flight run (flight_handlers.cpp).
    void ButtonEulerClick(QObject* Sender);
    double Test2UserFunc1(TNvector V);
    double Test2UserFunc2(TNvector V);
    bool Test2CallBackFunc(TNvector V);

    // ---- Map handlers and pointer readout (map_handlers.cpp).
    void Chart1AfterDraw(QObject* Sender);
    void ZoomPlusClick(QObject* Sender);
    void ZoomMoinsClick(QObject* Sender);
    void ButtonEffacerClick(QObject* Sender);
    void ButtonImprimerClick(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Chart1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void Chart1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);

    // ---- Flight report: the page "Bilan", the flights window and the
    // swept areas on the map (flight_report_handlers.cpp).
    // The orbit foreseen from the start state, the mass and the radius.
    void refreshPrediction();
    // A run begins: its start conditions are kept.
    void beginFlightReport();
    void logFlightCollision();
    // A run has ended (its last sample, a collision or an interruption):
    // the last flight's measures, a row of the flights table, the energies,
    // the swept areas.
    void endFlightReport();
    // A run ended by an error: no measure, no row.
    void abandonFlightReport();
    // The map was cleared: the flights and the last flight go with it.
    void clearFlightReport();
    void CheckBoxAiresClick(QObject* Sender);
    void ButtonBilanVolsClick(QObject* Sender);
    void Chart1DrawUnderSeries(QPainter& painter);

    // ---- Impulses, real examples and the speed vector
    // (manoeuvre_handlers.cpp).
    void ButtonExemplesClick(QObject* Sender);
    void ButtonManoeuvresClick(QObject* Sender);
    // The example opened as a lesson.
    void applyExample(const LessonExample& example);
    // The impulses of the list taken into the start conditions.
    void ManoeuvresChange();
    // Nothing when the list suits the flight's N; its French message and the
    // window "Manœuvres" shown otherwise.
    bool impulsesAccepted();
    void CheckBoxVitesseClick(QObject* Sender);
    // During a run: the satellite's sample (the speed vector follows it)
    // and each impulse given (its triangle on the map).
    void noteSatellite(const SampleRecord& rec);
    void noteImpulse(const ImpulseEvent& e);
    // What the end of a run shows of its impulses.
    void showFlightImpulses();
    // The impulse marks and the vector's place, drawn after the map's
    // drawing; removed with the map.
    void drawManoeuvreItems();
    void clearManoeuvreItems();

    // ---- Lessons (lesson_handlers.cpp).
    // What the fields, the display choices and the window "Leçon" hold now.
    Lesson currentLesson() const;
    // The lesson's attractor, mass, radius, map, start, dt, N, impulses and
    // display choices set through the fields and their handlers, as the
    // presets do; the map and the report cleared; no flight.
    void applyLesson(const Lesson& lesson);
    // The lesson applied, its title and text shown in the window "Leçon".
    void showLesson(const Lesson& lesson, const QString& path);
    // Reads and shows the lesson file; a refused file is reported (its
    // message names the file and what is wrong) and changes nothing.
    void openLessonFile(const QString& path);
    // "Ouvrir une leçon…" (Ctrl+O) and "Enregistrer la leçon…" (Ctrl+S),
    // through the platform's file dialogs.
    void openLessonAsked();
    void saveLessonAsked();

    // ---- What assistive technology is told of the flights
    // (accessibility.cpp): the charts' names and descriptions, the
    // status line at the end of each flight.
    // What happened at the end of the last flight, in the free band of
    // "Actions" under the memo switch: said by screen readers when it
    // changes.
    TStatusNotice* StatusVol = nullptr;
    // A run has ended: the charts describe it and the status line says
    // how it ended.
    void describeFlight(const FlightMeasures& measured, const OrbitElements& foreseen);
    // A run ended by an error.
    void describeFailedFlight();
    // The map was cleared: no flight to describe.
    void describeNoFlight();

    // ---- Navigation (main_window.cpp, through window_commands.h and the
    // signals above).
    void CheckBoxMemoClick(QObject* Sender);
    void ButtonQuitterClick(QObject* Sender);
    void Button1Click(QObject* Sender);
    void ButtonWikiClick(QObject* Sender);
    void LicenceClick(QObject* Sender);
    void Image3Click(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The frame a window manager adds after the window is shown arrives
    // with a move; the map is squared again when it changes the outer size.
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout (main_window_layout.cpp).
    void createControls();
    void createSystemPage();
    void createChronoPage();
    void createDisplayPage();
    void createSpeedPage();
    void createAboutPage();
    void createBilanPage();
    void buildTabOrder();
    // Accessible names: caption labels as buddies, names for the others.
    void nameControls();
    // The charts described, the status line, the legends' check boxes and
    // the pictures that act in the tab order (accessibility.cpp).
    void setUpAccessibility();
    // Event bindings and the resizing rules (main_window.cpp).
    void bindEvents();
    void placeChildren();

    struct FlightReport;
    std::unique_ptr<FlightReport> report_;
    void createManoeuvreControls();
    // The windows "Manœuvres" and "Exemples" (top-level, not children).
    std::unique_ptr<TManoeuvresForm> manoeuvresForm_;
    std::unique_ptr<TExamplesForm> examplesForm_;
    void createLessonControls();
    class LessonDrops;
    std::unique_ptr<TLessonForm> lessonForm_;
    // The lesson file opened or saved last: where the dialogs start.
    QString lessonPath_;

    // Where impulses were given since the map was last cleared: position
    // (km) and velocity after the impulse.
    struct ImpulseMark {
        double xKm, yKm, vx, vy;
    };
    std::vector<ImpulseMark> impulseMarks_;
    // The speed vector stands at the satellite of the last run until the
    // start conditions change, at the start point otherwise.
    bool arrowAtSatellite_ = false;
    FlightSample arrowSample_{};

    bool shownOnce_ = false;
    // The outer size the map was last squared for.
    QSize squaredForOuterSize_;
};

}  // namespace gravitaria
