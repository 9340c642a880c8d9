#pragma once
// The window "Manœuvres": the impulses of the next flights, entered as a
// list (sample K, tangential and normal Δv), and under it what the last
// flight did at each of them. The list is checked against the flight's
// number of positions by the impulse rules before it is taken.
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "manoeuvres.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace gravitaria {

class TManoeuvresForm : public QWidget {
    Q_OBJECT
public:
    // `positions` gives the flight's number of positions N (K goes to N − 1).
    explicit TManoeuvresForm(std::function<std::int32_t()> positions, QWidget* parent = nullptr);

    QSpinBox* NumK = nullptr;                 // "Échantillon K"
    QDoubleSpinBox* NumDvTangentiel = nullptr; // "Δv tangentiel (m/s)"
    QDoubleSpinBox* NumDvNormal = nullptr;     // "Δv normal (m/s)"
    QPushButton* ButtonAjouter = nullptr;      // "&Ajouter"
    QPushButton* ButtonSupprimer = nullptr;    // "&Supprimer"
    QPushButton* ButtonEffacer = nullptr;      // "Tout &effacer"
    QTableWidget* TableManoeuvres = nullptr;
    QLabel* LabelDernierVol = nullptr;         // what the last flight did
    QPushButton* ButtonFermer = nullptr;

    // The list as entered, in its order.
    const std::vector<Impulse>& impulses() const { return impulses_; }
    // Replaces the list (an example sets its own).
    void setImpulses(std::span<const Impulse> impulses);
    // The impulses the last flight gave; none: a line that says so.
    void showLastFlight(std::span<const ImpulseEvent> events, bool flown);

    // The fields' impulse added to the list, when the rules accept the list
    // with it (a French message otherwise, and the list as it was).
    void addImpulse();
    // The selected row removed.
    void removeSelected();

signals:
    // The list changed (added, removed, cleared or replaced).
    void impulsesChanged();

private:
    void showList();
    std::function<std::int32_t()> positions_;
    std::vector<Impulse> impulses_;
};

}  // namespace gravitaria
