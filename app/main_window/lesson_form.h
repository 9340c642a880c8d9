#pragma once
// The window "Leçon": the lesson's title and the text for the pupils (what
// to do, what to look for), with the commands that open and save a lesson
// file. The teacher types the title and the text here before saving; a
// lesson opened shows them here for the pupils.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace gravitaria {

class TLessonForm : public QWidget {
    Q_OBJECT
public:
    explicit TLessonForm(QWidget* parent = nullptr);

    QLineEdit* EditTitre = nullptr;
    QPlainTextEdit* MemoTexte = nullptr;
    QLabel* LabelFichier = nullptr;               // the file opened or saved last
    QPushButton* ButtonOuvrir = nullptr;          // "&Ouvrir une leçon…" (Ctrl+O)
    QPushButton* ButtonEnregistrer = nullptr;     // "&Enregistrer la leçon…" (Ctrl+S)
    QPushButton* ButtonFermer = nullptr;

    QString title() const;
    QString text() const;
    // A lesson's title and text, and the file it came from or went to.
    void showLesson(const QString& title, const QString& text, const QString& path);
    void showFile(const QString& path);

signals:
    void openAsked();
    void saveAsked();
};

}  // namespace gravitaria
