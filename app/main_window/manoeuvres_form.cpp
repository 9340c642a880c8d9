/*
 * Lets the user build a list of speed changes, each applied just after a numbered sample, and
 * shows the manoeuvres of the last flight. The K and Δv fields feed addImpulse, which checks the
 * lengthened list with manoeuvreProblem against the sample count returned by the positions
 * callback before accepting it. Every change to the list goes through setImpulses, which redraws
 * the table with showList and then emits impulsesChanged. The main window keeps its start
 * conditions in step through that signal and fills the last-flight text through showLastFlight.
 */
#include "manoeuvres_form.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "error_report.h"
#include "flight_report.h"
#include "locale_separators.h"
#include "manoeuvre_rules.h"
#include "window_commands.h"

namespace gravitaria {

namespace {

// Range ±MaxImpulseSpeed, one decimal, steps of 10 m/s. The system locale makes the field read and
// write the same decimal separator as the table's texts.
QDoubleSpinBox* speedChangeField(QWidget* parent) {
    auto* f = new QDoubleSpinBox(parent);
    f->setDecimals(1);
    f->setRange(-MaxImpulseSpeed, MaxImpulseSpeed);
    f->setSingleStep(10.0);
    f->setSuffix(QString());
    f->setLocale(QLocale::system());
    f->setAlignment(Qt::AlignRight);
    return f;
}

// Same format as the fields: one decimal in the system locale, so 12.5 shows as "12,5" in a French
// locale.
QString speedChangeText(double v) {
    return QLocale::system().toString(v, 'f', 1);
}

}  // namespace

TManoeuvresForm::TManoeuvresForm(std::function<std::int32_t()> positions, QWidget* parent)
    : QWidget(parent, Qt::Window), positions_(std::move(positions)) {
    setUpOwnWindow(*this, QStringLiteral("Manœuvres"));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("Une manœuvre change la vitesse du satellite juste après la position "
                       "numéro K du tableau : Δv tangentiel le long du mouvement (négatif pour "
                       "freiner), Δv normal perpendiculaire, vers la gauche du mouvement."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* fields = new QGridLayout;
    auto* labelK = new QLabel(QStringLiteral("Échantillon &K"), this);
    NumK = new QSpinBox(this);
    // 0..999 only bounds the typing; whether K fits the flight is left to manoeuvreProblem.
    NumK->setRange(0, 999);
    NumK->setLocale(QLocale::system());
    labelK->setBuddy(NumK);
    auto* labelT = new QLabel(QStringLiteral("Δv &tangentiel (m/s)"), this);
    NumDvTangentiel = speedChangeField(this);
    labelT->setBuddy(NumDvTangentiel);
    auto* labelN = new QLabel(QStringLiteral("Δv &normal (m/s)"), this);
    NumDvNormal = speedChangeField(this);
    labelN->setBuddy(NumDvNormal);
    fields->addWidget(labelK, 0, 0);
    fields->addWidget(labelT, 0, 1);
    fields->addWidget(labelN, 0, 2);
    fields->addWidget(NumK, 1, 0);
    fields->addWidget(NumDvTangentiel, 1, 1);
    fields->addWidget(NumDvNormal, 1, 2);
    ButtonAjouter = new QPushButton(QStringLiteral("&Ajouter"), this);
    fields->addWidget(ButtonAjouter, 1, 3);
    layout->addLayout(fields);

    TableManoeuvres = new QTableWidget(0, 3, this);
    TableManoeuvres->setHorizontalHeaderLabels({QStringLiteral("K"), QStringLiteral("Δv tangentiel (m/s)"),
                                                QStringLiteral("Δv normal (m/s)")});
    TableManoeuvres->verticalHeader()->hide();
    // The table can't be edited; it changes only through setImpulses, and its single row selection
    // picks the row for Supprimer.
    TableManoeuvres->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableManoeuvres->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableManoeuvres->setSelectionMode(QAbstractItemView::SingleSelection);
    TableManoeuvres->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab leaves the table rather than moving from cell to cell.
    TableManoeuvres->setTabKeyNavigation(false);
    TableManoeuvres->setAccessibleName(QStringLiteral("Liste des manœuvres"));
    layout->addWidget(TableManoeuvres, 1);

    auto* buttons = new QHBoxLayout;
    ButtonSupprimer = new QPushButton(QStringLiteral("&Supprimer"), this);
    ButtonEffacer = new QPushButton(QStringLiteral("Tout &effacer"), this);
    ButtonFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    buttons->addWidget(ButtonSupprimer);
    buttons->addWidget(ButtonEffacer);
    buttons->addStretch(1);
    buttons->addWidget(ButtonFermer);
    layout->addLayout(buttons);

    auto* lastTitle = new QLabel(QStringLiteral("Dernier vol :"), this);
    LabelDernierVol = new QLabel(this);
    LabelDernierVol->setWordWrap(true);
    LabelDernierVol->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Strong focus lets keyboard users reach the last-flight text and select it.
    LabelDernierVol->setFocusPolicy(Qt::StrongFocus);
    LabelDernierVol->setAccessibleName(QStringLiteral("Manœuvres du dernier vol"));
    layout->addWidget(lastTitle);
    layout->addWidget(LabelDernierVol);
    // Before any flight, the label shows the "not flown yet" text.
    showLastFlight({}, false);

    connect(ButtonAjouter, &QPushButton::clicked, this, [this] { runHandler([this] { addImpulse(); }); });
    connect(ButtonSupprimer, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(ButtonEffacer, &QPushButton::clicked, this, [this] { setImpulses({}); });
    connect(ButtonFermer, &QPushButton::clicked, this, &QWidget::close);
    resize(560, 420);
}

void TManoeuvresForm::setImpulses(std::span<const Impulse> impulses) {
    impulses_.assign(impulses.begin(), impulses.end());
    showList();
    emit impulsesChanged();
}

void TManoeuvresForm::addImpulse() {
    // Commits text typed but not yet interpreted, so value() matches what the fields show.
    NumK->interpretText();
    NumDvTangentiel->interpretText();
    NumDvNormal->interpretText();
    // The check runs on a copy, so a refused impulse leaves the list and the table unchanged.
    std::vector<Impulse> next = impulses_;
    next.push_back(Impulse{NumK->value(), NumDvTangentiel->value(), NumDvNormal->value()});
    if (const auto problem = manoeuvreProblem(next, positions_())) {
        reportError(QString::fromStdString(*problem));
        return;
    }
    setImpulses(next);
    // The new impulse is the last row and becomes the selected one.
    TableManoeuvres->selectRow(static_cast<int>(impulses_.size()) - 1);
}

void TManoeuvresForm::removeSelected() {
    const int row = TableManoeuvres->currentRow();
    // currentRow() is -1 when no row is current; nothing is removed then.
    if (row < 0 || row >= static_cast<int>(impulses_.size())) return;
    std::vector<Impulse> next = impulses_;
    next.erase(next.begin() + row);
    setImpulses(next);
    // The selection stays at the same index, or moves to the new last row. Example: with 3 rows,
    // removing row 2 leaves 2 and selects row 1; removing the only row selects nothing.
    if (!impulses_.empty()) TableManoeuvres->selectRow(std::min(row, static_cast<int>(impulses_.size()) - 1));
}

void TManoeuvresForm::showList() {
    // The row count follows the list, and every cell gets a new item on each call.
    TableManoeuvres->setRowCount(static_cast<int>(impulses_.size()));
    for (int r = 0; r < static_cast<int>(impulses_.size()); ++r) {
        const Impulse& m = impulses_[static_cast<std::size_t>(r)];
        const QString cells[] = {QLocale::system().toString(m.sample), speedChangeText(m.tangential),
                                 speedChangeText(m.normal)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TableManoeuvres->setItem(r, c, item);
        }
    }
    // Both buttons are enabled only while the list has an impulse.
    ButtonSupprimer->setEnabled(!impulses_.empty());
    ButtonEffacer->setEnabled(!impulses_.empty());
}

void TManoeuvresForm::showLastFlight(std::span<const ImpulseEvent> events, bool flown) {
    // There are three cases: no flight yet, a flight without manoeuvres, and one line per event in
    // system number format.
    if (!flown) {
        LabelDernierVol->setText(QStringLiteral("pas encore de vol"));
        return;
    }
    if (events.empty()) {
        LabelDernierVol->setText(QStringLiteral("aucune manœuvre"));
        return;
    }
    const NumberSeparators seps = systemSeparators();
    QStringList lines;
    for (const ImpulseEvent& e : events) lines << impulseEventText(e, seps);
    LabelDernierVol->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace gravitaria
