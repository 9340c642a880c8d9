// The lesson reader against damaged files: thousands of lessons cut short,
// with bytes flipped, removed, repeated or replaced by JSON tokens. None may
// crash the reader (the sanitizer build runs this too), and whatever it
// accepts must be a lesson every field can show, which writes and reads back
// the same. GRAVITARIA_FUZZ_ROUNDS sets the number of mutated files.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "lesson_examples.h"
#include "lesson_file.h"

namespace gravitaria {
namespace {

std::vector<QByteArray> seeds() {
    std::vector<QByteArray> out{lessonToJson(Lesson{})};
    QDirIterator it(QStringLiteral(":/lessons"));
    while (it.hasNext()) {
        QFile f(it.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        out.push_back(f.readAll());
    }
    return out;
}

QByteArray mutated(QByteArray text, std::mt19937& random) {
    static const std::array<QByteArray, 16> tokens{
        "{", "}", "[", "]", ",", ":", "\"", "\\u00", "null", "true", "-1e400", "1e308", "0.1", "-2147483649",
        "\"Soleil\"", "\xC3\xA9\xFF"};
    auto pick = [&](qsizetype n) { return std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(n - 1, 0))(random); };
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits && !text.isEmpty(); ++e) {
        const qsizetype at = pick(text.size());
        switch (pick(6)) {
        case 0: text.truncate(at); break;
        case 1: text[at] = static_cast<char>(text[at] ^ (1 << pick(8))); break;
        case 2: text.remove(at, 1 + pick(16)); break;
        case 3: text.insert(at, tokens[static_cast<std::size_t>(pick(tokens.size()))]); break;
        case 4: text.insert(at, text.mid(pick(text.size()), 1 + pick(64))); break;
        default: {  // a digit changed, to reach the bounds rather than the parser
            const qsizetype digit = text.indexOf(QByteArray::number(static_cast<int>(pick(10))), at);
            if (digit >= 0) text[digit] = static_cast<char>('0' + pick(10));
        }
        }
    }
    return text;
}

TEST(LessonFuzz, DamagedFilesNeverCrashAndWhatIsAcceptedIsSound) {
    const char* rounds = std::getenv("GRAVITARIA_FUZZ_ROUNDS");
    const long count = rounds != nullptr ? std::strtol(rounds, nullptr, 10) : 20000;
    const std::vector<QByteArray> inputs = seeds();
    ASSERT_GE(inputs.size(), 8u);
    std::mt19937 random(20261213);
    long accepted = 0, refused = 0, truncations = 0;
    auto check = [&](const QByteArray& text) {
        const LessonRead read = lessonFromJson(text);
        if (!read.lesson) {
            ++refused;
            EXPECT_FALSE(read.problem.isEmpty());
            return;
        }
        ++accepted;
        EXPECT_FALSE(lessonProblem(*read.lesson));
        const LessonRead again = lessonFromJson(lessonToJson(*read.lesson));
        ASSERT_TRUE(again.lesson) << again.problem.toStdString();
        EXPECT_EQ(*again.lesson, *read.lesson);
    };
    // Every cut of every seed.
    for (const QByteArray& seed : inputs) {
        for (qsizetype n = 0; n < seed.size(); ++n, ++truncations) check(seed.left(n));
    }
    for (long i = 0; i < count; ++i) check(mutated(inputs[static_cast<std::size_t>(i) % inputs.size()], random));
    std::printf("lesson reader: %ld files (%ld cut short, %ld mutated): %ld accepted, %ld refused\n",
                truncations + count, truncations, count, accepted, refused);
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace gravitaria
