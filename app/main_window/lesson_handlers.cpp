// Lessons in the main window: the "Leçon…" button and its window, Ctrl+O
// and Ctrl+S, a file dropped on the window. A lesson is checked whole before
// anything changes, then set through the fields and their handlers as the
// attractor presets are; a refused file changes nothing.
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "bilan_page.h"
#include "chart.h"
#include "error_report.h"
#include "float_edit.h"
#include "fonts.h"
#include "lesson_examples.h"
#include "lesson_file.h"
#include "lesson_form.h"
#include "main_window.h"
#include "manoeuvres_form.h"
#include "method_comparison_panel.h"
#include "nested_changes.h"
#include "platform.h"
#include "presets.h"
#include "radio_group.h"
#include "spin_edit.h"
#include "window_commands.h"
#include "track_bar.h"

namespace gravitaria {

namespace {

const QString kLessonFilter = QStringLiteral("Leçons Gravitaria (*.gravitaria)");

// The local file of a drag, if it carries one.
QString draggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

// Files dropped anywhere on the main window, its fields included (a field
// would otherwise take the file's name as text), open as lessons.
class TSatelliteForm::LessonDrops : public QObject {
public:
    explicit LessonDrops(TSatelliteForm& form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != &form_) return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = draggedFile(drop->mimeData());
        // (During a flight the run's own filter holds every input, drops
        // included, before they get here.)
        if (path.isEmpty()) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) runHandler([&] { form_.openLessonFile(path); });
        return true;
    }

private:
    TSatelliteForm& form_;
};

void TSatelliteForm::createLessonControls() {
    // Right of the distance unit, clear of its longest text (" Millions de
    // km"), aligned on the right edge of the boxes above and below.
    ButtonLecon = new QPushButton(QStringLiteral("L&eçon…"), GroupBoxAttracteur);
    ButtonLecon->setGeometry(232, 164, 69, 24);
    ButtonLecon->setFont(tahomaFont(11));
    ButtonLecon->setToolTip(QStringLiteral("Ouvrir (Ctrl+O) ou enregistrer (Ctrl+S) une leçon"));
    ButtonLecon->raise();
    lessonForm_ = std::make_unique<TLessonForm>();
    LessonForm = lessonForm_.get();
    connect(ButtonLecon, &QPushButton::clicked, this, [this] { runHandler([this] { showInFront(*LessonForm); }); });
    connect(LessonForm, &TLessonForm::openAsked, this, [this] { runHandler([this] { openLessonAsked(); }); });
    connect(LessonForm, &TLessonForm::saveAsked, this, [this] { runHandler([this] { saveLessonAsked(); }); });
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, [this] { runHandler([this] { openLessonAsked(); }); });
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this] { runHandler([this] { saveLessonAsked(); }); });
    setAcceptDrops(true);
    new LessonDrops(*this);
}

Lesson TSatelliteForm::currentLesson() const {
    Lesson l;
    l.title = LessonForm->title();
    l.text = LessonForm->text();
    l.attractor = attracteur->itemIndex();
    // The value the mantissa field shows, to its two decimals.
    l.massMantissa = std::round(static_cast<double>(NumMasseMantisse->Value()) * 100.0) / 100.0;
    l.massExponent = NumMasseExp->Value();
    l.radiusKm = NumRayon->Value();
    l.x = NumX->Value();
    l.y = NumY->Value();
    l.vx = NumVox->Value();
    l.vy = NumVoy->Value();
    l.duration = RadioGroup1->itemIndex();
    l.dt = NumDt->Value();
    l.n = NumNombrePoints->Value();
    l.satelliteMassKg = NumVide->Value();
    l.impulses = ManoeuvresForm->impulses();
    l.delayMs = TrackTemporisation->position();
    l.memoShown = CheckBoxMemo->isChecked();
    l.sweptAreas = TabSheet6->CheckBoxAires->isChecked();
    l.speedVector = CheckBoxVitesse->isChecked();
    l.eulerLine = MethodComparison->CheckEuler->isChecked();
    l.semiImplicitLine = MethodComparison->CheckSemiImplicit->isChecked();
    l.referenceLine = MethodComparison->CheckReference->isChecked();
    l.map = {Chart1->BottomAxis().Minimum(), Chart1->BottomAxis().Maximum(), Chart1->LeftAxis().Minimum(),
             Chart1->LeftAxis().Maximum()};
    return l;
}

void TSatelliteForm::applyLesson(const Lesson& l) {
    // The attractor's item first, as a click on it: its preset, a cleared
    // map and report.
    if (attracteur->itemIndex() == l.attractor) attracteurClick(attracteur);
    else setItemIndex(attracteur, l.attractor);
    setValue(NumMasseMantisse, static_cast<long double>(l.massMantissa));
    setText(NumMasseExp, QString::number(l.massExponent));
    // A text, like the presets': the Sun's radius is above the field's bound.
    setText(NumRayon, QString::number(l.radiusKm));
    Chart1->hide();
    Chart1->BottomAxis().SetMinMax(l.map.xMin, l.map.xMax);
    Chart1->LeftAxis().SetMinMax(l.map.yMin, l.map.yMax);
    Chart1->show();
    // The duration's item, then the lesson's own dt and N.
    setItemIndex(RadioGroup1, l.duration);
    setValue(NumX, l.x);
    setValue(NumY, l.y);
    setValue(NumVox, l.vx);
    setValue(NumVoy, l.vy);
    setValue(NumDt, l.dt);
    setValue(NumNombrePoints, l.n);
    setValue(NumVide, l.satelliteMassKg);
    followFields();
    ManoeuvresForm->setImpulses(l.impulses);
    ManoeuvresForm->showLastFlight({}, false);
    TrackTemporisation->setPosition(l.delayMs);
    setChecked(CheckBoxVitesse, l.speedVector);
    setChecked(TabSheet6->CheckBoxAires, l.sweptAreas);
    setChecked(MethodComparison->CheckEuler, l.eulerLine);
    setChecked(MethodComparison->CheckSemiImplicit, l.semiImplicitLine);
    setChecked(MethodComparison->CheckReference, l.referenceLine);
    // The map starts afresh from the lesson's start.
    clearAllSeries();
    clearFlightReport();
    GrafInit(attracteur);
    setChecked(CheckBoxMemo, l.memoShown);
}

void TSatelliteForm::showLesson(const Lesson& lesson, const QString& path) {
    applyLesson(lesson);
    LessonForm->showLesson(lesson.title, lesson.text, path);
    if (!lesson.title.isEmpty() || !lesson.text.isEmpty()) showInFront(*LessonForm);
}

void TSatelliteForm::applyExample(const LessonExample& example) { showLesson(example.lesson, QString()); }

void TSatelliteForm::openLessonFile(const QString& path) {
    const LessonRead read = readLessonFile(path);
    if (!read.lesson) {
        reportError(read.problem);
        return;
    }
    lessonPath_ = path;
    showLesson(*read.lesson, path);
}

void TSatelliteForm::openLessonAsked() {
    const QString path = platform().chooseFile(
        this, {FileDialogRequest::Kind::Open, QStringLiteral("Ouvrir une leçon"), lessonPath_, kLessonFilter, {}});
    if (!path.isEmpty()) openLessonFile(path);
}

void TSatelliteForm::saveLessonAsked() {
    // A field whose text is not a whole number says so, as "Lancer" does.
    if (!fieldsHoldWholeNumbers()) return;
    const Lesson lesson = currentLesson();
    if (const auto problem = lessonProblem(lesson)) {
        reportError(QStringLiteral("La leçon ne peut pas être enregistrée : ") + *problem);
        return;
    }
    QString path = platform().chooseFile(
        LessonForm->isVisible() ? static_cast<QWidget*>(LessonForm) : this,
        {FileDialogRequest::Kind::Save, QStringLiteral("Enregistrer la leçon"), lessonPath_, kLessonFilter,
         QStringLiteral("gravitaria")});
    if (path.isEmpty()) return;
    path = withLessonExtension(path);
    if (const auto problem = writeLessonFile(path, lesson)) {
        reportError(*problem);
        return;
    }
    lessonPath_ = path;
    LessonForm->showFile(path);
}

}  // namespace gravitaria
