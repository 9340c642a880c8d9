#pragma once
// The real examples: lessons shipped in the program's resources
// (scenario/lessons/NAME.gravitaria), read by the lesson reader like any
// lesson file. Satellites and planets pupils meet in their exercises, each
// a complete flight with its published period in the pupils' text.
#include <QString>
#include <vector>

#include "lesson.h"

namespace gravitaria {

struct LessonExample {
    QString name;    // "iss": the table tool's --example NAME
    Lesson lesson;
};

// Every example, in the list's order. The first call reads them; each is
// checked by the tests, so none is ever left out.
const std::vector<LessonExample>& lessonExamples();

// The example of that name, or nullptr.
const LessonExample* lessonExampleNamed(const QString& name);

// The resource path of an example's file.
QString lessonExamplePath(const QString& name);

}  // namespace gravitaria
