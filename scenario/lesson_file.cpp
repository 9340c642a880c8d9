// Reading and writing lesson files: the size limit, the reasons a file
// cannot be read or written, in French, and the whole-or-nothing write.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "lesson_file.h"

namespace gravitaria {

namespace {

QString shownPath(const QString& path) {
    return QStringLiteral("« ") + QDir::toNativeSeparators(path) + QStringLiteral(" »");
}

QString openProblem(const QString& path, const QString& why) {
    return QStringLiteral("La leçon ") + shownPath(path) + QStringLiteral(" n'a pas pu être ouverte : ") + why;
}

QString saveProblem(const QString& path, const QString& why) {
    return QStringLiteral("La leçon n'a pas pu être enregistrée dans ") + shownPath(path) + QStringLiteral(" : ") +
           why + QStringLiteral(" Aucun fichier n'a été modifié.");
}

// Why a file could not be written, from what is known of its folder.
QString writeFailure(const QString& path, const QFileDevice& file) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists()) return QStringLiteral("le dossier ") + shownPath(folder.filePath()) + QStringLiteral(" n'existe pas.");
    if (!folder.isDir()) return shownPath(folder.filePath()) + QStringLiteral(" n'est pas un dossier.");
    if (QFileInfo(path).isDir()) return QStringLiteral("c'est le nom d'un dossier.");
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("le dossier n'accepte pas de nouveau fichier (droits d'écriture insuffisants ?).");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("l'écriture a échoué (disque plein ou retiré ?).");
    case QFileDevice::RenameError:
        return QStringLiteral("le fichier existant n'a pas pu être remplacé (protégé en écriture ou ouvert ailleurs ?).");
    default:
        return QStringLiteral("l'écriture a échoué.");
    }
}

}  // namespace

LessonRead readLessonFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {std::nullopt, openProblem(path, QStringLiteral("le fichier n'existe pas."))};
    if (info.isDir()) return {std::nullopt, openProblem(path, QStringLiteral("c'est un dossier, pas un fichier."))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, openProblem(path, QStringLiteral("le fichier ne peut pas être lu (droits insuffisants ?)."))};
    }
    // A lesson is a few kilobytes: anything above the limit is refused
    // unread, and a device without a size is read no further than that.
    const auto tooLarge = [&] {
        return LessonRead{std::nullopt, openProblem(path, QStringLiteral("le fichier fait plus de 1 Mio ; une leçon "
                                                                         "est bien plus petite."))};
    };
    if (info.size() > MaxLessonFileBytes) return tooLarge();
    const QByteArray bytes = file.read(MaxLessonFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, openProblem(path, QStringLiteral("la lecture du fichier a échoué."))};
    if (bytes.size() > MaxLessonFileBytes) return tooLarge();
    LessonRead read = lessonFromJson(bytes);
    if (!read.lesson) read.problem = openProblem(path, read.problem);
    return read;
}

std::optional<QString> writeLessonFile(const QString& path, const Lesson& lesson) {
    if (const auto problem = lessonProblem(lesson)) return saveProblem(path, *problem);
    const QByteArray bytes = lessonToJson(lesson);
    QSaveFile file(path);
    // Never write in place: the rename of a complete temporary file is what
    // keeps an earlier lesson whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return saveProblem(path, writeFailure(path, file));
    if (file.write(bytes) != bytes.size()) {
        const QString why = writeFailure(path, file);
        file.cancelWriting();
        return saveProblem(path, why);
    }
    if (!file.commit()) return saveProblem(path, writeFailure(path, file));
    return std::nullopt;
}

QString withLessonExtension(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + kLessonExtension : path;
}

}  // namespace gravitaria
