#pragma once
// The window "Exemples": real satellites and planets, lessons shipped with
// the program, each with a sentence of context and the published period to
// compare the measured one with. Choosing one ("Charger", Enter or a double
// click) opens it as any lesson: the main window's fields take its values;
// no flight starts.
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace gravitaria {

struct LessonExample;

class TExamplesForm : public QWidget {
    Q_OBJECT
public:
    explicit TExamplesForm(QWidget* parent = nullptr);

    QListWidget* ListeExemples = nullptr;
    QLabel* LabelDescription = nullptr;
    QPushButton* ButtonCharger = nullptr;  // "&Charger l'exemple"
    QPushButton* ButtonFermer = nullptr;

    // The example of the selected row, or nullptr.
    const LessonExample* selected() const;
    // Sends exampleChosen for the selected row.
    void chooseSelected();

signals:
    void exampleChosen(const gravitaria::LessonExample& example);

private:
    void describeSelected();
};

}  // namespace gravitaria
