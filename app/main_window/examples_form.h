#pragma once
// The window "Exemples": real satellites and planets, each with a sentence
// of context and the published period to compare the measured one with.
// Choosing one ("Charger", Enter or a double click) sets the main window's
// fields to it; no flight starts.
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace gravitaria {

struct Example;

class TExamplesForm : public QWidget {
    Q_OBJECT
public:
    explicit TExamplesForm(QWidget* parent = nullptr);

    QListWidget* ListeExemples = nullptr;
    QLabel* LabelDescription = nullptr;
    QPushButton* ButtonCharger = nullptr;  // "&Charger l'exemple"
    QPushButton* ButtonFermer = nullptr;

    // The example of the selected row, or nullptr.
    const Example* selected() const;
    // Sends exampleChosen for the selected row.
    void chooseSelected();

signals:
    void exampleChosen(const gravitaria::Example& example);

private:
    void describeSelected();
};

}  // namespace gravitaria
