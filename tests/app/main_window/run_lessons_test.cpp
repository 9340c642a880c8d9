// Lessons in the main window: what is saved opens again as the same fields
// and flies the same memo; the file is the same bytes in every locale; a
// refused file, from the dialog, a drop or the start-up, leaves the window
// exactly as it was; a save that fails says why and writes nothing.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include "bilan_page.h"
#include "float_edit.h"
#include "lesson_file.h"
#include "lesson_form.h"
#include "manoeuvres_form.h"
#include "method_comparison_panel.h"
#include "radio_group.h"
#include "run_window_support.h"
#include "spin_edit.h"
#include "track_bar.h"

namespace gravitaria::testing {
namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class RunLessonsTest : public RunWindowTest {
public:
    // Everything a lesson sets or a refused one must leave alone, as shown.
    std::string shown() const { return shownValues().join(QStringLiteral(" | ")).toStdString(); }
    QStringList shownValues() const {
        const TSatelliteForm& f = *form;
        QStringList s;
        for (const TCustomEdit* field : {static_cast<const TCustomEdit*>(f.NumX), static_cast<const TCustomEdit*>(f.NumY),
                                         static_cast<const TCustomEdit*>(f.NumVox), static_cast<const TCustomEdit*>(f.NumVoy),
                                         static_cast<const TCustomEdit*>(f.NumMasseMantisse),
                                         static_cast<const TCustomEdit*>(f.NumMasseExp), static_cast<const TCustomEdit*>(f.NumRayon),
                                         static_cast<const TCustomEdit*>(f.NumDt),
                                         static_cast<const TCustomEdit*>(f.NumNombrePoints), static_cast<const TCustomEdit*>(f.NumVide)})
            s << field->Text();
        s << QString::number(f.attracteur->itemIndex()) << QString::number(f.RadioGroup1->itemIndex())
          << f.windowTitle() << f.Label2->text() << f.TempsDeVol->text()
          << QString::number(f.TrackTemporisation->position());
        // The prediction follows the start conditions.
        for (const QLabel* l : {f.TabSheet6->PrevDistance, f.TabSheet6->PrevVitesse, f.TabSheet6->PrevTrajectoire,
                                f.TabSheet6->PrevDemiGrandAxe, f.TabSheet6->PrevExcentricite})
            s << l->text();
        for (const QCheckBox* box : {f.CheckBoxMemo, f.CheckBoxVitesse, f.TabSheet6->CheckBoxAires,
                                     f.MethodComparison->CheckEuler, f.MethodComparison->CheckSemiImplicit,
                                     f.MethodComparison->CheckReference})
            s << (box->isChecked() ? QStringLiteral("coché") : QStringLiteral("non coché"));
        for (const Impulse& m : f.ManoeuvresForm->impulses())
            s << QStringLiteral("%1:%2:%3").arg(m.sample).arg(m.tangential).arg(m.normal);
        s << QString::number(f.Chart1->BottomAxis().Minimum()) << QString::number(f.Chart1->BottomAxis().Maximum())
          << QString::number(f.Chart1->LeftAxis().Minimum()) << QString::number(f.Chart1->LeftAxis().Maximum());
        const LaunchValues& v = f.startConditions.values();
        s << QString::number(static_cast<double>(v.attractorMassKg), 'g', 17)
          << QString::number(static_cast<double>(v.startXKm), 'g', 17)
          << QString::number(static_cast<double>(v.startYKm), 'g', 17);
        return s;
    }
    // The map's drawn points and the memo: what a flight left.
    std::string drawn() const {
        return (QString::number(form->Series1->Count()) + QStringLiteral(" ") + QString::number(form->Series2->Count()) +
                QStringLiteral("\n") + form->Memo1->toPlainText())
            .toStdString();
    }
    // Saves through Ctrl+S and the save dialog, answered with `path`.
    void saveAs(const QString& path, bool dialogShown = true) {
        recorder.fileChosen = [path](const FileDialogRequest&) { return path; };
        // Shortcuts act in the active window.
        QApplication::setActiveWindow(form.get());
        const std::size_t dialogs = recorder.fileDialogs.size();
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(recorder.fileDialogs.size(), dialogs + (dialogShown ? 1 : 0));
        recorder.fileChosen = nullptr;
    }
    // Opens through Ctrl+O and the open dialog.
    void open(const QString& path) {
        recorder.fileChosen = [path](const FileDialogRequest&) { return path; };
        QApplication::setActiveWindow(form.get());
        const std::size_t dialogs = recorder.fileDialogs.size();
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(recorder.fileDialogs.size(), dialogs + 1);
        recorder.fileChosen = nullptr;
    }
    // A file dropped on a start field; whether the field's window took it.
    bool drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path);
        const QPoint at = form->NumX->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->NumX, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->NumX, &dropped);
        return enter.isAccepted();
    }
    void chooseSun() {
        form->attracteur->setItemIndex(1);
        form->NumX->setValue(-20);
        form->NumY->setValue(140);
        form->NumVox->setValue(5000);
        form->NumVoy->setValue(21000);
    }
    void addImpulses() {
        form->NumNombrePoints->setValue(300);
        const std::vector<Impulse> impulses = {{20, 1500.5, 0}, {150, 0, -700}};
        form->ManoeuvresForm->setImpulses(impulses);
    }
    void chooseDisplay() {
        form->attracteur->setItemIndex(2);
        form->CheckBoxVitesse->setChecked(true);
        form->TabSheet6->CheckBoxAires->setChecked(true);
        form->MethodComparison->CheckEuler->setChecked(true);
        form->MethodComparison->CheckReference->setChecked(true);
        form->TrackTemporisation->setPosition(15);
        form->NumVide->setValue(1200);
        form->LessonForm->EditTitre->setText(QStringLiteral("Aires balayées"));
        form->LessonForm->MemoTexte->setPlainText(QStringLiteral("Lancez, puis comparez les secteurs.\nÉcrivez T²/a³."));
    }
    QTemporaryDir dir;
};

// Saved, then opened in a window that holds something else: the same
// fields, display choices and map, and a flight with the same memo, line
// for line.
TEST_F(RunLessonsTest, WhatIsSavedOpensAsTheSameFieldsAndFlight) {
    struct Case {
        const char* what;
        std::function<void(RunLessonsTest&)> prepare;
    };
    const std::vector<Case> cases = {
        {"the Earth defaults", [](RunLessonsTest&) {}},
        {"the Sun in millions of km", [](RunLessonsTest& t) { t.chooseSun(); }},
        {"two impulses", [](RunLessonsTest& t) { t.addImpulses(); }},
        {"the display choices", [](RunLessonsTest& t) { t.chooseDisplay(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form = std::make_unique<TSatelliteForm>();
        form->show();
        c.prepare(*this);
        // The planned flight time follows dt and N at the presets and the
        // start's drawing, as a lesson opened draws it.
        form->showPlannedFlightTime();
        const std::string before = shown();
        const QString path = dir.filePath(QString::fromUtf8(c.what));
        saveAs(path);
        ASSERT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text.toStdString();
        ASSERT_EQ(recorder.fileDialogs.back().kind, FileDialogRequest::Kind::Save);
        // The name had no extension: the lesson's is added.
        ASSERT_TRUE(QFile::exists(path + kLessonExtension));
        const QString title = form->LessonForm->title();
        form->ButtonEuler->click();
        const QString memo = form->Memo1->toPlainText();

        // Another window, somewhere else, then the lesson.
        form = std::make_unique<TSatelliteForm>();
        form->show();
        form->attracteur->setItemIndex(3);
        form->NumDt->setValue(77);
        form->ButtonEuler->click();
        open(path + kLessonExtension);
        ASSERT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text.toStdString();
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(form->LessonForm->title(), title);
        EXPECT_EQ(form->Series2->Count(), 1);  // no flight starts: the map shows the start alone
        form->ButtonEuler->click();
        EXPECT_EQ(form->Memo1->toPlainText().toStdString(), memo.toStdString());
    }
}

// The file a window saves is the same bytes in the French and the C locale
// (the fixture, saved under both), and the lesson read in either flies the
// table tool's flight for it.
TEST_F(RunLessonsTest, TheFileIsTheSameInEveryLocaleAndFliesTheToolsFlight) {
    const QString fixture = QStringLiteral(GRAVITARIA_LESSON_FIXTURES "/soleil-deux-poussees.gravitaria");
    open(fixture);
    ASSERT_TRUE(recorder.boxes.empty()) << recorder.boxes.front().text.toStdString();
    const QString path = dir.filePath(QStringLiteral("copie.gravitaria"));
    saveAs(path);
    EXPECT_EQ(readAll(path), lessonToJson(*readLessonFile(fixture).lesson));

    const Lesson lesson = *readLessonFile(path).lesson;
    EXPECT_EQ(lesson.impulses.size(), 2u);
    EXPECT_TRUE(lesson.sweptAreas);
    form->ButtonEuler->click();
    EXPECT_EQ(memoLines(),
              headlessMemo(lessonMassKg(lesson), lessonStartXKm(lesson), lessonStartYKm(lesson), lessonRunInputs(lesson)));
    // The pupils' text is shown.
    EXPECT_TRUE(form->LessonForm->isVisible());
    EXPECT_TRUE(form->LessonForm->text().startsWith(QStringLiteral("Une poussée vers l'avant")));
}

// Every kind of bad file, opened from the dialog or dropped on the window,
// gets its message naming the file and leaves the window as it was: fields,
// choices, map and memo.
TEST_F(RunLessonsTest, ABadFileChangesNothing) {
    chooseSun();
    addImpulses();
    form->ButtonEuler->click();
    const std::string before = shown();
    const std::string flown = drawn();

    QByteArray good = readAll(QStringLiteral(GRAVITARIA_LESSON_FIXTURES "/soleil-deux-poussees.gravitaria"));
    const auto replaced = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    struct Case {
        const char* name;
        QByteArray bytes;  // none: no file at all
        const char* message;
    };
    const std::vector<Case> cases = {
        {"pas-du-json", good.left(300), "ce n'est pas un texte JSON valide (ligne "},
        {"version-future", replaced("\"version\": 1", "\"version\": 3"), "cette leçon est au format 3"},
        {"sans-dt", replaced("\"dt\": 86400,", ""), "la valeur « dt » manque."},
        {"x-en-texte", replaced("\"x\": 150,", "\"x\": \"150\","), "« depart.x » doit être un nombre entier"},
        {"n-trop-grand", replaced("\"n\": 400,", "\"n\": 5000,"),
         "« n » (Nombre de positions calculées) vaut 5"},
        {"trop-grande", good + QByteArray(MaxLessonFileBytes, ' '), "le fichier fait plus de 1 Mio"},
        {"absente", QByteArray(), "le fichier n'existe pas."},
    };
    for (const Case& c : cases) {
        for (const bool dropped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (dropped ? " dropped" : " opened"));
            const QString path = dir.filePath(QString::fromLatin1(c.name) + kLessonExtension);
            if (!c.bytes.isNull()) writeAll(path, c.bytes);
            recorder.boxes.clear();
            if (dropped) {
                EXPECT_TRUE(drop(path));
            } else {
                open(path);
            }
            ASSERT_EQ(recorder.boxes.size(), 1u);
            const QString& box = recorder.boxes.front().text;
            EXPECT_TRUE(box.startsWith(QStringLiteral("La leçon « ") + QDir::toNativeSeparators(path) +
                                       QStringLiteral(" » n'a pas pu être ouverte : ")))
                << box.toStdString();
            EXPECT_TRUE(box.contains(QString::fromUtf8(c.message))) << box.toStdString();
            EXPECT_EQ(shown(), before);
            EXPECT_EQ(drawn(), flown);
        }
    }
    // A good file dropped on a field opens, and the field does not take
    // the file's name as text.
    const QString path = dir.filePath(QStringLiteral("bonne.gravitaria"));
    writeAll(path, good);
    recorder.boxes.clear();
    EXPECT_TRUE(drop(path));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(form->NumX->Text(), QStringLiteral("150"));
    EXPECT_EQ(form->NumY->Text(), QStringLiteral("0"));
}

// During a flight the window takes no input: a file dropped then is
// refused, neither opened nor typed into the field under it.
TEST_F(RunLessonsTest, AFileDroppedDuringAFlightIsRefused) {
    const QString path = QStringLiteral(GRAVITARIA_LESSON_FIXTURES "/soleil-deux-poussees.gravitaria");
    form->TrackTemporisation->setPosition(5);  // the run sleeps between samples
    int drops = 0;
    recorder.onSleep = [&](int) {
        if (drops++ == 0) drop(path);
    };
    form->ButtonEuler->click();
    recorder.onSleep = nullptr;
    EXPECT_GT(drops, 0);
    EXPECT_EQ(form->NumX->Text(), QStringLiteral("30000"));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("Terre")));
    EXPECT_FALSE(form->LessonForm->isVisible());
    EXPECT_TRUE(recorder.boxes.empty());
}

// A save that cannot be made says why, naming the file, and writes
// nothing; a field that does not hold a whole number is refused first, as
// "Lancer" refuses it, without a dialog.
TEST_F(RunLessonsTest, ASaveThatFailsSaysWhyAndWritesNothing) {
    const QString nowhere = dir.filePath(QStringLiteral("absent/cours.gravitaria"));
    saveAs(nowhere);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_TRUE(recorder.boxes.front().text.startsWith(QStringLiteral("La leçon n'a pas pu être enregistrée dans « ") +
                                                       QDir::toNativeSeparators(nowhere)))
        << recorder.boxes.front().text.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));

    recorder.boxes.clear();
    const std::size_t dialogs = recorder.fileDialogs.size();
    form->NumX->setText(QStringLiteral("7000,5"));
    saveAs(dir.filePath(QStringLiteral("jamais.gravitaria")), false);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_TRUE(recorder.boxes.front().text.contains(QStringLiteral("n'est pas un nombre entier")));
    EXPECT_EQ(recorder.fileDialogs.size(), dialogs);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Cancelled: nothing.
    recorder.boxes.clear();
    form->NumX->setValue(7000);
    saveAs(QString());
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(recorder.fileDialogs.back().kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(recorder.fileDialogs.back().defaultSuffix, QStringLiteral("gravitaria"));
}

}  // namespace
}  // namespace gravitaria::testing
