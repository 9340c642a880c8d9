#pragma once
// The `.gravitaria` lesson file: UTF-8 JSON with a format name and a version,
// numbers written with a decimal point whatever the locale. A file is
// untrusted: the reader checks every value (presence, type, the bounds of
// its window field) and refuses the file whole with one French message that
// says what is wrong; the writer writes a file whole or not at all.
#include <QByteArray>
#include <QString>
#include <optional>

#include "lesson.h"

namespace gravitaria {

inline constexpr const char* LessonFormatName = "gravitaria-lecon";
inline constexpr int LessonFormatVersion = 1;
inline constexpr qint64 MaxLessonFileBytes = 1024 * 1024;
inline const QString kLessonExtension = QStringLiteral(".gravitaria");

// The lesson, or the French sentence that says what is wrong with it.
struct LessonRead {
    std::optional<Lesson> lesson;
    QString problem;
};

// The lesson in the file's text (problem without a file name: "la valeur
// « dt » manque.").
LessonRead lessonFromJson(const QByteArray& json);
// The file's text for a lesson.
QByteArray lessonToJson(const Lesson& lesson);

// The lesson file at `path`; the problem names the file ("La leçon « … »
// n'a pas pu être ouverte : …").
LessonRead readLessonFile(const QString& path);

// Writes the lesson to `path` through a temporary file in the same folder,
// renamed over it once complete, so an earlier file stays whole when
// anything fails. Nothing on success, else the French message naming the
// file and saying why.
std::optional<QString> writeLessonFile(const QString& path, const Lesson& lesson);

// `path` with ".gravitaria" added when its name has no extension.
QString withLessonExtension(const QString& path);

}  // namespace gravitaria
