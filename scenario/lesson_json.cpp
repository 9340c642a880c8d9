// The lesson's JSON text: what each key holds, read with a check of its
// presence and type, then of its field's bounds (lessonProblem).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <cmath>
#include <limits>

#include "lesson_file.h"
#include "presets.h"

namespace gravitaria {

namespace {

// Wraps a name in French guillemets with inner spaces, the form every message here uses for names
// and values.
QString quoted(const QString& s) { return QStringLiteral("« ") + s + QStringLiteral(" »"); }

// French phrase for each Qt parse error. NoError, and any code not listed, fall through to "erreur
// inconnue".
QString parseErrorText(QJsonParseError::ParseError e) {
    switch (e) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("une « , » manque entre deux valeurs, ou une « } » en fin d'objet");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("un « : » manque après un nom");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("une « , » manque entre deux valeurs, ou un « ] » en fin de liste");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("une « , » manque entre deux valeurs");
    case QJsonParseError::IllegalValue: return QStringLiteral("valeur incorrecte");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("le texte s'arrête au milieu d'un nombre");
    case QJsonParseError::IllegalNumber: return QStringLiteral("nombre incorrect");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("séquence d'échappement incorrecte");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("texte qui n'est pas en UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("un texte n'est pas fermé (un guillemet manque)");
    case QJsonParseError::MissingObject: return QStringLiteral("un objet était attendu");
    case QJsonParseError::DeepNesting: return QStringLiteral("trop de niveaux imbriqués");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("document trop grand");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("du texte suit la fin de la leçon");
    case QJsonParseError::NoError: break;
    }
    return QStringLiteral("erreur inconnue");
}

// Line and column (from 1, in characters) of a byte offset of UTF-8 text.
std::pair<int, int> lineAndColumn(const QByteArray& text, qsizetype offset) {
    int line = 1, column = 1;
    const qsizetype end = std::min(offset, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// What the file held instead of the expected type, for the error message. Texts are cut to 40
// characters and numbers use 17 significant digits.
QString describe(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QStringLiteral("le nombre ") + QString::number(v.toDouble(), 'g', 17);
    case QJsonValue::String: return QStringLiteral("le texte ") + quoted(v.toString().left(40));
    case QJsonValue::Array: return QStringLiteral("une liste");
    case QJsonValue::Object: return QStringLiteral("un objet");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("rien");
}

// Reads the values of an object, keeping the first problem met; once there
// is one, every later read leaves its target alone.
class Reader {
public:
    // The reader writes into the caller's string, which lessonFromJson returns as the problem. An
    // empty string means no failure yet, so failed() needs no flag of its own.
    explicit Reader(QString& problem) : problem_(problem) {}
    bool failed() const { return !problem_.isEmpty(); }

    // Gives an undefined value once a failure exists, or when the key is absent. An absent key
    // records "la valeur « masse.mantisse » manque." with its full dotted name.
    QJsonValue value(const QJsonObject& o, const QString& prefix, const char* key) {
        if (failed()) return {};
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) fail(QStringLiteral("la valeur ") + quoted(prefix + QLatin1String(key)) + QStringLiteral(" manque."));
        return v;
    }
    void mistyped(const QString& name, const QJsonValue& v, const char* expected) {
        fail(quoted(name) + QStringLiteral(" doit être ") + QString::fromUtf8(expected) + QStringLiteral(", pas ") +
             describe(v) + QStringLiteral("."));
    }
    // A non-object records the failure, and toObject() then gives an empty object. The reads of
    // its members that follow return at once because failed() is true, so the message stays about
    // the object itself.
    QJsonObject object(const QJsonObject& o, const QString& prefix, const char* key) {
        const QJsonValue v = value(o, prefix, key);
        if (failed()) return {};
        if (!v.isObject()) mistyped(prefix + QLatin1String(key), v, "un objet { … }");
        return v.toObject();
    }
    void integer(const QJsonObject& o, const QString& prefix, const char* key, std::int32_t& out) {
        const QJsonValue v = value(o, prefix, key);
        if (failed()) return;
        // Defaults to NaN so a non-number can never pass. The test refuses fractions (2.5
        // truncates to 2, and 2 ≠ 2.5) and values beyond int32, such as 3e9, before the cast,
        // which would otherwise be undefined behaviour.
        const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!v.isDouble() || !std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<std::int32_t>::min() ||
            d > std::numeric_limits<std::int32_t>::max()) {
            mistyped(prefix + QLatin1String(key), v, "un nombre entier");
            return;
        }
        out = static_cast<std::int32_t>(d);
    }
    void number(const QJsonObject& o, const QString& prefix, const char* key, double& out) {
        const QJsonValue v = value(o, prefix, key);
        if (failed()) return;
        // Accepts any finite number; its bounds and decimals are left to lessonProblem.
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            mistyped(prefix + QLatin1String(key), v, "un nombre");
            return;
        }
        out = v.toDouble();
    }
    void boolean(const QJsonObject& o, const QString& prefix, const char* key, bool& out) {
        const QJsonValue v = value(o, prefix, key);
        if (failed()) return;
        if (!v.isBool()) {
            mistyped(prefix + QLatin1String(key), v, "true ou false");
            return;
        }
        out = v.toBool();
    }
    // A text, optional when `required` is false (absent: empty).
    void text(const QJsonObject& o, const char* key, QString& out, bool required) {
        if (failed()) return;
        if (!required && !o.contains(QLatin1String(key))) return;
        const QJsonValue v = value(o, QString(), key);
        if (failed()) return;
        if (!v.isString()) {
            mistyped(QLatin1String(key), v, "un texte entre guillemets");
            return;
        }
        out = v.toString();
    }
    // One of `names`, stored as its index.
    void choice(const QJsonObject& o, const char* key, const QStringList& names, int& out) {
        // The match is exact and case-sensitive through indexOf. The message lists every allowed
        // name, such as "« a », « b » ou « c »", the last one joined by "ou".
        QString s;
        text(o, key, s, true);
        if (failed()) return;
        const int index = static_cast<int>(names.indexOf(s));
        if (index < 0) {
            QStringList options;
            for (const QString& n : names) options << quoted(n);
            fail(quoted(QLatin1String(key)) + QStringLiteral(" vaut ") + quoted(s) + QStringLiteral(" : la valeur doit être ") +
                 options.mid(0, options.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") +
                 options.last() + QStringLiteral("."));
            return;
        }
        out = index;
    }
    // Keeps only the first problem, so a cascade of later failures cannot hide the cause the user
    // must fix.
    void fail(const QString& problem) {
        if (!failed()) problem_ = problem;
    }

private:
    QString& problem_;
};

// Turns a fixed array of names into a QStringList, so choice can search it with indexOf.
template <std::size_t N>
QStringList listOf(const std::array<QString, N>& names) {
    return QStringList(names.begin(), names.end());
}

// The unit as the file writes it.
QString unitName(const QString& unite) { return unite.trimmed().toLower(); }

// The list's size is checked before any element is read, so an oversized list is refused without
// reading it. The loop stops at the first failing element. Element names count from 0
// ("manoeuvres[0].k"), and chopped(1) drops the trailing dot when the element itself is not an
// object.
void readImpulses(Reader& r, const QJsonObject& root, std::vector<Impulse>& out) {
    const QJsonValue v = r.value(root, QString(), "manoeuvres");
    if (r.failed()) return;
    if (!v.isArray()) {
        r.mistyped(QStringLiteral("manoeuvres"), v, "une liste [ … ]");
        return;
    }
    const QJsonArray list = v.toArray();
    if (list.size() > static_cast<qsizetype>(MaxImpulses)) {
        r.fail(QStringLiteral("« manoeuvres » : au plus ") + QString::number(MaxImpulses) +
               QStringLiteral(" manœuvres par vol, la leçon en a ") + QString::number(list.size()) + QStringLiteral("."));
        return;
    }
    for (qsizetype i = 0; i < list.size() && !r.failed(); ++i) {
        const QString prefix = QStringLiteral("manoeuvres[%1].").arg(i);
        if (!list[i].isObject()) {
            r.mistyped(prefix.chopped(1), list[i], "un objet { … }");
            return;
        }
        const QJsonObject o = list[i].toObject();
        Impulse m;
        r.integer(o, prefix, "k", m.sample);
        r.number(o, prefix, "dvTangentiel", m.tangential);
        r.number(o, prefix, "dvNormal", m.normal);
        // An element is appended even when one of its reads failed, but such a lesson is discarded
        // whole at the end.
        out.push_back(m);
    }
}

}  // namespace

// The checks go in order: JSON syntax, the root object, the format name, the version, then every
// key in a fixed order for presence and type. Only after all that come the field bounds through
// lessonProblem, so each file yields exactly one message.
LessonRead lessonFromJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // Qt gives a byte offset; it becomes a line and column a teacher can find in a text
        // editor.
        const auto [line, column] = lineAndColumn(json, error.offset);
        return {std::nullopt, QStringLiteral("ce n'est pas un texte JSON valide (ligne %1, colonne %2 : %3).")
                                  .arg(line)
                                  .arg(column)
                                  .arg(parseErrorText(error.error))};
    }
    if (!doc.isObject()) return {std::nullopt, QStringLiteral("le texte JSON n'est pas un objet { … }.")};
    const QJsonObject root = doc.object();
    const QString formatName = QString::fromLatin1(LessonFormatName);
    // Checked before anything else, so a JSON file of some other kind gets this one message rather
    // than "la valeur … manque". A missing or non-text "format" gives an empty string here, which
    // fails the comparison.
    if (root.value(QLatin1String("format")).toString() != formatName) {
        return {std::nullopt, QStringLiteral("ce n'est pas une leçon de Gravitaria (il y manque \"format\": \"") +
                                  formatName + QStringLiteral("\").")};
    }
    QString problem;
    Reader r(problem);
    int version = 0;
    r.integer(root, QString(), "version", version);
    // A newer version is refused at once with its own message, because its keys may differ from
    // the ones read below.
    if (!r.failed() && version > LessonFormatVersion) {
        return {std::nullopt,
                QStringLiteral("cette leçon est au format %1, écrit par une version plus récente de Gravitaria ; "
                               "cette version lit le format %2. Installez la dernière version de Gravitaria.")
                    .arg(version)
                    .arg(LessonFormatVersion)};
    }
    if (!r.failed() && version < 1) r.fail(QStringLiteral("« version » vaut %1 : la valeur doit être 1 ou plus.").arg(version));

    // Starts from the Lesson defaults. An absent optional title or text keeps its empty default;
    // every other key must be present to overwrite its field.
    Lesson l;
    r.text(root, "titre", l.title, false);
    r.text(root, "texte", l.text, false);
    // The attractor is read before the unit because lessonUnit depends on it.
    r.choice(root, "astre", listOf(attractorNames()), l.attractor);
    const QJsonObject mass = r.object(root, QString(), "masse");
    r.number(mass, QStringLiteral("masse."), "mantisse", l.massMantissa);
    r.integer(mass, QStringLiteral("masse."), "exposant", l.massExponent);
    r.integer(root, QString(), "rayonKm", l.radiusKm);
    QString unit;
    r.text(root, "unite", unit, true);
    // The unit only guards against a misread file. It must equal the attractor's unit, trimmed and
    // lower-cased, as lessonToJson writes it: " Millions de km" becomes "millions de km". Since
    // failed() is false, l.attractor is an index that choice found in attractorNames().
    if (!r.failed() && unit != unitName(lessonUnit(l))) {
        r.fail(QStringLiteral("« unite » vaut ") + quoted(unit) + QStringLiteral(" : autour de ") +
               attractorNames()[static_cast<std::size_t>(l.attractor)] + QStringLiteral(", les distances sont en ") +
               quoted(unitName(lessonUnit(l))) + QStringLiteral("."));
    }
    const QJsonObject start = r.object(root, QString(), "depart");
    r.integer(start, QStringLiteral("depart."), "x", l.x);
    r.integer(start, QStringLiteral("depart."), "y", l.y);
    r.integer(start, QStringLiteral("depart."), "vx", l.vx);
    r.integer(start, QStringLiteral("depart."), "vy", l.vy);
    r.choice(root, "duree", listOf(durationNames()), l.duration);
    r.integer(root, QString(), "dt", l.dt);
    r.integer(root, QString(), "n", l.n);
    r.integer(root, QString(), "masseSatelliteKg", l.satelliteMassKg);
    readImpulses(r, root, l.impulses);
    r.integer(root, QString(), "temporisationMs", l.delayMs);
    const QJsonObject shown = r.object(root, QString(), "affichage");
    const QString a = QStringLiteral("affichage.");
    r.boolean(shown, a, "memo", l.memoShown);
    r.boolean(shown, a, "airesBalayees", l.sweptAreas);
    r.boolean(shown, a, "vecteurVitesse", l.speedVector);
    r.boolean(shown, a, "euler", l.eulerLine);
    r.boolean(shown, a, "eulerSemiImplicite", l.semiImplicitLine);
    r.boolean(shown, a, "reference", l.referenceLine);
    const QJsonObject map = r.object(root, QString(), "carte");
    const QString c = QStringLiteral("carte.");
    r.number(map, c, "xMin", l.map.xMin);
    r.number(map, c, "xMax", l.map.xMax);
    r.number(map, c, "yMin", l.map.yMin);
    r.number(map, c, "yMax", l.map.yMax);
    // Presence and type problems win over bounds, so a file with both reports the missing or
    // mistyped value first.
    if (r.failed()) return {std::nullopt, problem};
    if (const auto p = lessonProblem(l)) return {std::nullopt, *p};
    return {l, QString()};
}

// Writes the same keys the reader requires, so a written lesson reads back equal.
QByteArray lessonToJson(const Lesson& l) {
    QJsonArray impulses;
    for (const Impulse& m : l.impulses) {
        impulses.append(QJsonObject{{QStringLiteral("k"), m.sample},
                                    {QStringLiteral("dvTangentiel"), m.tangential},
                                    {QStringLiteral("dvNormal"), m.normal}});
    }
    // QJsonObject keeps its keys sorted, so the text lists them alphabetically, not in this order.
    const QJsonObject root{
        {QStringLiteral("format"), QString::fromLatin1(LessonFormatName)},
        {QStringLiteral("version"), LessonFormatVersion},
        {QStringLiteral("titre"), l.title},
        {QStringLiteral("texte"), l.text},
        {QStringLiteral("astre"), attractorNames().at(static_cast<std::size_t>(l.attractor))},
        {QStringLiteral("masse"),
         QJsonObject{{QStringLiteral("mantisse"), l.massMantissa}, {QStringLiteral("exposant"), l.massExponent}}},
        {QStringLiteral("rayonKm"), l.radiusKm},
        {QStringLiteral("unite"), unitName(lessonUnit(l))},
        {QStringLiteral("depart"), QJsonObject{{QStringLiteral("x"), l.x},
                                               {QStringLiteral("y"), l.y},
                                               {QStringLiteral("vx"), l.vx},
                                               {QStringLiteral("vy"), l.vy}}},
        {QStringLiteral("duree"), durationNames().at(static_cast<std::size_t>(l.duration))},
        {QStringLiteral("dt"), l.dt},
        {QStringLiteral("n"), l.n},
        {QStringLiteral("masseSatelliteKg"), l.satelliteMassKg},
        {QStringLiteral("manoeuvres"), impulses},
        {QStringLiteral("temporisationMs"), l.delayMs},
        {QStringLiteral("affichage"), QJsonObject{{QStringLiteral("memo"), l.memoShown},
                                                  {QStringLiteral("airesBalayees"), l.sweptAreas},
                                                  {QStringLiteral("vecteurVitesse"), l.speedVector},
                                                  {QStringLiteral("euler"), l.eulerLine},
                                                  {QStringLiteral("eulerSemiImplicite"), l.semiImplicitLine},
                                                  {QStringLiteral("reference"), l.referenceLine}}},
        {QStringLiteral("carte"), QJsonObject{{QStringLiteral("xMin"), l.map.xMin},
                                              {QStringLiteral("xMax"), l.map.xMax},
                                              {QStringLiteral("yMin"), l.map.yMin},
                                              {QStringLiteral("yMax"), l.map.yMax}}},
    };
    // Indented UTF-8 text that a teacher can read and edit by hand. Qt writes numbers with a
    // decimal point whatever the locale.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace gravitaria
