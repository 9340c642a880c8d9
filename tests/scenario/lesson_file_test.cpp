// Lesson files: what is saved reads back the same, in any locale; every
// kind of bad file is refused whole with a message that says what is wrong;
// a failed save leaves an earlier file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <clocale>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "lesson_file.h"

namespace gravitaria {
namespace {

// Whether taking a permission away stops this process: not for the
// superuser, and not on Windows, where the permission bits are not access
// rights.
bool permissionsBind() {
#ifdef _WIN32
    return false;
#else
    return geteuid() != 0;
#endif
}

// Moves most fields away from Lesson's defaults. Map bounds of ±2e8 and a start of 150 in the
// Sun's distance unit make the round trip carry both large and small magnitudes.
Lesson sunInMillionsOfKm() {
    Lesson l;
    l.attractor = 1;
    l.massMantissa = 1.99;
    l.massExponent = 30;
    l.radiusKm = 696000;
    l.x = 0;
    l.y = 150;
    l.vx = 22000;
    l.duration = 2;
    l.dt = 86400;
    l.n = 365;
    l.map = {-2.0e8, 2.0e8, -2.0e8, 2.0e8};
    return l;
}

// Impulses at samples 45 and 203 fall inside the 945 positions. Their Δv values have at most one
// decimal, which the file reader requires.
Lesson twoImpulses() {
    Lesson l;
    l.x = 6671;
    l.y = 0;
    l.vy = 7726;
    l.dt = 120;
    l.n = 945;
    l.impulses = {{45, 2426.6, 0.0}, {203, -1466.8, 12.5}};
    return l;
}

// The title and text carry guillemets, double quotes, a newline, a tab, an em dash and π, so JSON
// escaping and UTF-8 must both survive. The map bound 7.0 / 3.0 has no short decimal form, so it
// reads back equal only if it is written with full precision.
Lesson displayChoices() {
    Lesson l;
    l.attractor = 3;
    l.massMantissa = 7.35;
    l.massExponent = 22;
    l.radiusKm = 1737;
    l.title = QStringLiteral("Les lois de « Kepler »");
    l.text = QStringLiteral("1. Lancez le vol.\n2. Cochez \"Montrer les aires\" ; comparez les secteurs.\tFin — π ≈ 3,14");
    l.satelliteMassKg = -5;
    l.delayMs = 50;
    l.memoShown = true;
    l.sweptAreas = true;
    l.speedVector = true;
    l.eulerLine = true;
    l.semiImplicitLine = false;
    l.referenceLine = true;
    l.map = {-12345.5, 2.5e-3, -1e9, 7.0 / 3.0};
    return l;
}

TEST(LessonFile, WhatIsSavedReadsBackTheSame) {
    struct Case {
        const char* what;
        Lesson lesson;
    };
    // Each case makes two round trips, one through text in memory and one through a file. Both
    // must give back a Lesson equal to the original.
    const std::vector<Case> cases = {{"the Earth defaults", Lesson{}},
                                     {"the Sun in millions of km", sunInMillionsOfKm()},
                                     {"two impulses", twoImpulses()},
                                     {"the display choices and a text", displayChoices()}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lesson must be valid first, so that a failure below points to writing or reading and
        // not to the lesson itself.
        ASSERT_FALSE(lessonProblem(c.lesson));
        const LessonRead fromText = lessonFromJson(lessonToJson(c.lesson));
        ASSERT_TRUE(fromText.lesson) << fromText.problem.toStdString();
        EXPECT_EQ(*fromText.lesson, c.lesson);
        // The case descriptions are distinct, so each case writes its own file; their spaces also
        // test names that contain spaces.
        const QString path = dir.filePath(QString::fromUtf8(c.what) + kLessonExtension);
        // writeLessonFile returns an optional message, and an empty one means the save succeeded.
        ASSERT_FALSE(writeLessonFile(path, c.lesson));
        const LessonRead fromFile = readLessonFile(path);
        ASSERT_TRUE(fromFile.lesson) << fromFile.problem.toStdString();
        EXPECT_EQ(*fromFile.lesson, c.lesson);
    }
}

// The C-locale text is made first. It is then written again, and read back, under a French locale
// whose decimal separator is a comma. The locale is set back to "C" before any skip or assertion
// can leave the test, so a failure does not leave the rest of the process in French.
TEST(LessonFile, NumbersAreWrittenTheSameInEveryLocale) {
    const Lesson l = twoImpulses();
    const QByteArray inC = lessonToJson(l);
    const char* french = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    const QByteArray inFrench = lessonToJson(l);
    const LessonRead back = lessonFromJson(inC);
    std::setlocale(LC_ALL, "C");
    // If setlocale returns nullptr, the locale did not change and the comparison would prove
    // nothing.
    if (french == nullptr) GTEST_SKIP() << "no French locale here";
    EXPECT_EQ(inFrench, inC);
    EXPECT_TRUE(inC.contains("2426.6")) << inC.toStdString();
    EXPECT_FALSE(inC.contains("2426,6"));
    ASSERT_TRUE(back.lesson);
    EXPECT_EQ(*back.lesson, l);
}

// The Earth defaults' file with one key's value replaced, or removed (an
// empty replacement); `key` may be "depart.x".
QByteArray withValue(const char* key, const char* json) {
    QByteArray text = lessonToJson(Lesson{});
    QByteArray k(key);
    const auto dot = k.indexOf('.');
    const QByteArray leaf = dot < 0 ? k : k.mid(dot + 1);
    // For a dotted key, the search starts at the parent object's name, so that "x" is found inside
    // "depart" and not at an earlier "x".
    qsizetype at = dot < 0 ? 0 : text.indexOf("\"" + k.left(dot) + "\"");
    // The trailing colon matches the key and not a string value with the same text.
    at = text.indexOf("\"" + leaf + "\":", at);
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_GE(at, 0) << key;
    // The +2 steps over the colon and the single space that lessonToJson writes after it.
    qsizetype end = text.indexOf(':', at) + 2;
    if (text[end] == '[') end = text.indexOf(']', end) + 1;   // the empty impulse list spans two lines
    while (text[end] != ',' && text[end] != '\n') ++end;
    if (*json == '\0') {
        // Removing also takes the trailing comma, when there is one, with the member.
        text.remove(at, end - at + (text[end] == ',' ? 1 : 0));
    } else {
        // The key is kept and the raw text is put in as its value, so a case can supply any JSON
        // type.
        text.replace(at, end - at, "\"" + leaf + "\": " + QByteArray(json));
    }
    return text;
}

TEST(LessonFile, BadContentIsRefusedWithWhatIsWrong) {
    struct Case {
        const char* what;
        QByteArray json;
        const char* message;
    };
    // The messages are fragments found with contains. Each pins the part that names the fault and
    // leaves the rest free.
    const std::vector<Case> cases = {
        {"not JSON", "{\n  \"format\": \"gravitaria-lecon\",\n  \"version\" 1\n}",
         "ce n'est pas un texte JSON valide (ligne 3, colonne 14 : un « : » manque après un nom)."},
        {"cut short", lessonToJson(Lesson{}).left(200), "ce n'est pas un texte JSON valide (ligne "},
        {"empty", "", "ce n'est pas un texte JSON valide (ligne 1, colonne 1"},
        {"a list", "[1, 2]", "le texte JSON n'est pas un objet { … }."},
        {"another JSON file", "{\"name\": \"package\"}", "ce n'est pas une leçon de Gravitaria"},
        {"a later version", withValue("version", "2"),
         "cette leçon est au format 2, écrit par une version plus récente de Gravitaria ; cette version lit le "
         "format 1."},
        {"version zero", withValue("version", "0"), "« version » vaut 0"},
        {"a missing value", withValue("dt", ""), "la valeur « dt » manque."},
        {"a missing start value", withValue("depart.vy", ""), "la valeur « depart.vy » manque."},
        {"a number as text", withValue("depart.x", "\"30000\""),
         "« depart.x » doit être un nombre entier, pas le texte « 30000 »."},
        {"a fraction", withValue("dt", "200.5"), "« dt » doit être un nombre entier, pas le nombre 200.5."},
        {"beyond 32 bits", withValue("depart.vx", "3e9"), "« depart.vx » doit être un nombre entier"},
        {"a boolean as number", withValue("affichage.memo", "1"), "« affichage.memo » doit être true ou false"},
        {"null", withValue("masse.mantisse", "null"), "« masse.mantisse » doit être un nombre, pas null."},
        {"dt zero", withValue("dt", "0"),
         "« dt » (Durée dt entre deux positions successives (s)) vaut 0 : la valeur doit être entre 1 et 864"},
        {"N too large", withValue("n", "1001"),
         "« n » (Nombre de positions calculées) vaut 1"},
        {"radius too large", withValue("rayonKm", "200000"), "ou le rayon d'un astre de la liste"},
        {"mantissa above 10", withValue("masse.mantisse", "10.5"), "la valeur doit être entre 1 et 10"},
        {"three decimals", withValue("masse.mantisse", "5.975"), "avec deux décimales au plus"},
        {"exponent 41", withValue("masse.exposant", "41"), "« masse.exposant » (Puissance de dix de la masse (kg)) vaut 41"},
        {"delay 60", withValue("temporisationMs", "60"), "« temporisationMs » (Temporisation (ms)) vaut 60"},
        {"an unknown attractor", withValue("astre", "\"Mars\""),
         "« astre » vaut « Mars » : la valeur doit être « Terre », « Soleil », « Lune » ou « Autre »."},
        {"an unknown duration", withValue("duree", "\"une heure\""), "« duree » vaut « une heure »"},
        {"the unit of another attractor", withValue("unite", "\"millions de km\""),
         "« unite » vaut « millions de km » : autour de Terre, les distances sont en « km »."},
        {"an impulse after the last sample", withValue("manoeuvres", "[{\"k\": 100, \"dvTangentiel\": 1, \"dvNormal\": 0}]"),
         "« manoeuvres » : Manœuvre n° 1 : l'échantillon K = 100 doit être compris entre 0 et 99"},
        {"an impulse with two decimals", withValue("manoeuvres", "[{\"k\": 1, \"dvTangentiel\": 1.25, \"dvNormal\": 0}]"),
         "la manœuvre n° 1 a un Δv avec plus d'une décimale."},
        {"an impulse without its normal", withValue("manoeuvres", "[{\"k\": 1, \"dvTangentiel\": 1}]"),
         "la valeur « manoeuvres[0].dvNormal » manque."},
        {"impulses not a list", withValue("manoeuvres", "{}"), "« manoeuvres » doit être une liste"},
        {"eleven impulses",
         withValue("manoeuvres", QByteArray("[") +
                                     QByteArray("{\"k\": 1, \"dvTangentiel\": 1, \"dvNormal\": 0},").repeated(10) +
                                     "{\"k\": 2, \"dvTangentiel\": 1, \"dvNormal\": 0}]"),
         "« manoeuvres » : au plus 10 manœuvres par vol, la leçon en a 11."},
        {"a map upside down", withValue("carte.yMax", "-60000"), "chaque minimum doit être plus petit que son maximum."},
    };
    // Each bad text must give no lesson, so nothing of a partly read file is used.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LessonRead read = lessonFromJson(c.json);
        EXPECT_FALSE(read.lesson);
        EXPECT_TRUE(read.problem.contains(QString::fromUtf8(c.message))) << read.problem.toStdString();
    }
}

TEST(LessonFile, FilesThatCannotBeReadAreRefusedByName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tooLarge = dir.filePath(QStringLiteral("grande.gravitaria"));
    {
        // The scope closes the QFile, and so writes its bytes to disk, before readLessonFile opens
        // the same path.
        QFile f(tooLarge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(MaxLessonFileBytes + 1, ' '));
    }
    const QString exactlyTheLimit = dir.filePath(QStringLiteral("limite.gravitaria"));
    {
        QFile f(exactlyTheLimit);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray text = lessonToJson(Lesson{});
        // The valid default file is padded with spaces to exactly MaxLessonFileBytes. Trailing
        // whitespace is valid JSON, so this file must read, which shows the limit itself is
        // allowed.
        text.append(QByteArray(MaxLessonFileBytes - text.size(), ' '));
        f.write(text);
    }
    struct Case {
        const char* what;
        QString path;
        const char* message;  // empty: read
    };
    const std::vector<Case> cases = {
        {"absent", dir.filePath(QStringLiteral("absente.gravitaria")), "le fichier n'existe pas."},
        {"a folder", dir.path(), "c'est un dossier, pas un fichier."},
        {"above 1 MiB", tooLarge, "le fichier fait plus de 1 Mio"},
        {"1 MiB exactly", exactlyTheLimit, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LessonRead read = readLessonFile(c.path);
        if (*c.message == '\0') {
            EXPECT_TRUE(read.lesson) << read.problem.toStdString();
            continue;
        }
        EXPECT_FALSE(read.lesson);
        // Every refusal starts with the path in native separators inside guillemets, so the user
        // can see which file failed.
        const QString start = QStringLiteral("La leçon « ") + QDir::toNativeSeparators(c.path) +
                              QStringLiteral(" » n'a pas pu être ouverte : ");
        EXPECT_TRUE(read.problem.startsWith(start)) << read.problem.toStdString();
        EXPECT_TRUE(read.problem.contains(QString::fromUtf8(c.message))) << read.problem.toStdString();
    }
    // A file written normally and then left with no permissions must be refused as unreadable.
    // This runs only where removing the permissions takes effect.
    if (permissionsBind()) {
        const QString locked = dir.filePath(QStringLiteral("verrouillee.gravitaria"));
        ASSERT_FALSE(writeLessonFile(locked, Lesson{}));
        QFile::setPermissions(locked, QFileDevice::Permissions{});
        const LessonRead read = readLessonFile(locked);
        EXPECT_FALSE(read.lesson);
        EXPECT_TRUE(read.problem.contains(QStringLiteral("ne peut pas être lu"))) << read.problem.toStdString();
    }
}

TEST(LessonFile, AFailedSaveKeepsTheEarlierFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cours.gravitaria"));
    ASSERT_FALSE(writeLessonFile(path, Lesson{}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray earlier = f.readAll();
    f.close();

    // A folder that is not there.
    const QString nowhere = dir.filePath(QStringLiteral("absent/cours.gravitaria"));
    // A path in a folder that does not exist is refused, and the message names that path.
    const auto missing = writeLessonFile(nowhere, twoImpulses());
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->contains(QStringLiteral("n'existe pas"))) << missing->toStdString();
    EXPECT_TRUE(missing->contains(QDir::toNativeSeparators(nowhere)));

    // A lesson no field could show is never written.
    Lesson bad = twoImpulses();
    // dt = 0 is out of range, so the save is refused before anything is written.
    bad.dt = 0;
    const auto refused = writeLessonFile(path, bad);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->startsWith(QStringLiteral("La leçon n'a pas pu être enregistrée dans « "))) << refused->toStdString();

    // A folder that takes no new file: the temporary file cannot be made.
    if (permissionsBind()) {
        // The folder becomes read and search only, so no new file can be created in it. Write
        // permission is given back right after the call, before an ASSERT could return, so the
        // temporary folder can still be cleaned up.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const auto locked = writeLessonFile(path, twoImpulses());
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(locked);
        EXPECT_TRUE(locked->contains(QStringLiteral("droits d'écriture"))) << locked->toStdString();
    }
    // After all three failures, the earlier file's bytes are unchanged.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), earlier);
    f.close();
    // Nothing left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cours.gravitaria")});

    // And a save that succeeds replaces it whole.
    ASSERT_FALSE(writeLessonFile(path, twoImpulses()));
    const LessonRead read = readLessonFile(path);
    ASSERT_TRUE(read.lesson);
    EXPECT_EQ(*read.lesson, twoImpulses());
}

// The extension is added only to a name without a suffix, so ".json" is kept. The dot in the
// folder "v1.2" does not count as the file's suffix.
TEST(LessonFile, TheExtensionIsAddedOnlyToANameWithout) {
    EXPECT_EQ(withLessonExtension(QStringLiteral("/tmp/cours")), QStringLiteral("/tmp/cours.gravitaria"));
    EXPECT_EQ(withLessonExtension(QStringLiteral("/tmp/cours.gravitaria")), QStringLiteral("/tmp/cours.gravitaria"));
    EXPECT_EQ(withLessonExtension(QStringLiteral("/tmp/cours.json")), QStringLiteral("/tmp/cours.json"));
    EXPECT_EQ(withLessonExtension(QStringLiteral("/tmp/v1.2/cours")), QStringLiteral("/tmp/v1.2/cours.gravitaria"));
}

}  // namespace
}  // namespace gravitaria
