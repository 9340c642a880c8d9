/*
 * Builds the page "Bilan" as two compact grids of caption and value rows, then a line with the
 * areas switch and the flights button, and fills the value labels from texts it is given. Every
 * row comes from addRow, so each value label exists and reads kNotApplicable before any texts
 * arrive. The constructor ends by passing emptyLastFlightTexts() through showLastFlight, so the
 * box "Dernier vol" (including the combined distance row, the energy table and the impact line)
 * starts just as showLastFlight leaves it for those texts. showPrediction and showLastFlight
 * compute nothing: they copy strings into the labels and show or hide the red warning line.
 */
#include "bilan_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "colour_contrast.h"

namespace gravitaria {

namespace {

// The pure red asked for; readableOn may return a darker shade for the page's background, and that
// shade is what gets drawn.
const QColor kWarningRed(0xFF, 0x00, 0x00);

// A caption in rows packed without spacing: a capital's accent that rises
// above the font's ascent ("É", "À") gets the room it needs above the text.
QLabel* caption(const QString& text) {
    auto* l = new QLabel(text);
    const QFontMetrics fm(l->font());
    // tightBoundingRect puts the glyphs' top above the baseline as a negative y, so its negation
    // is the ink's height above the baseline. Take away the ascent and the remainder is how far
    // the ink pokes out. Example: ink 14 px high with an ascent of 12 gives a rise of 2 and a 2 px
    // top margin. Text that stays within the ascent gives zero or less, and no margin is set.
    const int rise = -fm.tightBoundingRect(text).top() - fm.ascent();
    if (rise > 0) l->setContentsMargins(0, rise, 0, 0);
    return l;
}

// The grid is installed on the box. Zero vertical spacing packs the rows tightly, which is why
// caption() adds room for accents. Only column 1 (the values) stretches, so the captions keep
// their width.
QGridLayout* compactGrid(QGroupBox* box) {
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 3);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace

// Appends a row after the rows already in the grid: the caption goes in column 0 and a new value
// label in column 1, starting at kNotApplicable. The value label is returned so the page can keep
// a pointer to it and later set its text.
QLabel* TBilanPage::addRow(QGridLayout& grid, const QString& text) {
    const int row = grid.rowCount();
    grid.addWidget(gravitaria::caption(text), row, 0);
    auto* value = new QLabel(kNotApplicable);
    // Mouse selection lets the user copy a value; the label still takes no keyboard focus.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid.addWidget(value, row, 1);
    return value;
}

TBilanPage::TBilanPage(QWidget* parent) : QWidget(parent) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 3, 4, 3);
    page->setSpacing(3);

    GroupBoxPrevision = new QGroupBox(QStringLiteral("Prévision (conditions initiales)"));
    QGridLayout* p = compactGrid(GroupBoxPrevision);
    PrevDistance = addRow(*p, QStringLiteral("Distance r0"));
    PrevVitesse = addRow(*p, QStringLiteral("Vitesse v0"));
    PrevVitesseCirculaire = addRow(*p, QStringLiteral("Vitesse circulaire"));
    PrevVitesseLiberation = addRow(*p, QStringLiteral("Vitesse de libération"));
    PrevTrajectoire = addRow(*p, QStringLiteral("Trajectoire"));
    PrevDemiGrandAxe = addRow(*p, QStringLiteral("Demi-grand axe a"));
    PrevExcentricite = addRow(*p, QStringLiteral("Excentricité e"));
    PrevPerigee = addRow(*p, QStringLiteral("Périgée"));
    PrevApogee = addRow(*p, QStringLiteral("Apogée"));
    PrevPeriode = addRow(*p, QStringLiteral("Période T"));
    PrevDureeSurPeriode = addRow(*p, QStringLiteral("Durée de vol / T"));
    // Built hidden and only shown by showPrediction when the texts say the trajectory meets the
    // attractor.
    LabelRencontre = new QLabel(kMeetsAttractorWarning);
    QPalette red = LabelRencontre->palette();
    // Red, dark enough to read on the page.
    red.setColor(QPalette::WindowText, readableOn(kWarningRed, red.color(QPalette::Window)));
    LabelRencontre->setPalette(red);
    // The line keeps its room when hidden, so the page does not jump.
    QSizePolicy keep = LabelRencontre->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    LabelRencontre->setSizePolicy(keep);
    LabelRencontre->hide();
    // On the row after the prediction rows, spanning both columns so the sentence is not squeezed
    // into the value column.
    p->addWidget(LabelRencontre, p->rowCount(), 0, 1, 2);
    page->addWidget(GroupBoxPrevision);

    GroupBoxDernierVol = new QGroupBox(QStringLiteral("Dernier vol"));
    QGridLayout* v = compactGrid(GroupBoxDernierVol);
    VolEchantillons = addRow(*v, QStringLiteral("Échantillons"));
    // One row: the page has no room for another.
    VolDistances = addRow(*v, QStringLiteral("Distance min / max"));
    VolPeriode = addRow(*v, QStringLiteral("Période mesurée"));
    VolDemiGrandAxe = addRow(*v, QStringLiteral("Demi-grand axe mesuré"));
    VolTroisiemeLoi = addRow(*v, QStringLiteral("T²/a³ mesuré"));
    VolConstante = addRow(*v, QStringLiteral("4π²/GM"));
    VolEcart = addRow(*v, QStringLiteral("Écart à 4π²/GM"));
    VolDeriveEnergie = addRow(*v, QStringLiteral("Dérive de l'énergie"));
    VolDeriveMoment = addRow(*v, QStringLiteral("Dérive du moment cinétique"));
    VolAires = addRow(*v, QStringLiteral("Aire balayée par pas (2e loi)"));
    // The energies: a small table, a column each for Ec, Ep and Em.
    auto* energies = new QGridLayout;
    energies->setHorizontalSpacing(6);
    energies->setVerticalSpacing(0);
    const QString titles[] = {QStringLiteral("Ec (J)"), QStringLiteral("Ep (J)"), QStringLiteral("Em (J)")};
    // The headers go in row 0, columns 1 to 3; column 0 is left for the captions "Départ" and
    // "Fin". The three value columns stretch equally.
    for (int c = 0; c < 3; ++c) {
        energies->addWidget(new QLabel(titles[c]), 0, c + 1, Qt::AlignRight);
        energies->setColumnStretch(c + 1, 1);
    }
    energies->addWidget(caption(QStringLiteral("Départ")), 1, 0);
    energies->addWidget(caption(QStringLiteral("Fin")), 2, 0);
    for (int c = 0; c < 3; ++c) {
        // Each cell starts at kNotApplicable like the other rows; the casts match std::array's
        // size_t index.
        VolEnergiesDebut[static_cast<std::size_t>(c)] = new QLabel(kNotApplicable);
        VolEnergiesFin[static_cast<std::size_t>(c)] = new QLabel(kNotApplicable);
        energies->addWidget(VolEnergiesDebut[static_cast<std::size_t>(c)], 1, c + 1, Qt::AlignRight);
        energies->addWidget(VolEnergiesFin[static_cast<std::size_t>(c)], 2, c + 1, Qt::AlignRight);
    }
    // The nested table spans both columns of the group's grid, below the last measure row.
    v->addLayout(energies, v->rowCount(), 0, 1, 2);
    // No text here: showLastFlight at the end of the constructor sets it.
    VolImpact = new QLabel;
    v->addWidget(VolImpact, v->rowCount(), 0, 1, 2);
    page->addWidget(GroupBoxDernierVol);

    // The switch of the map's areas and the flights window, on one line.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    CheckBoxAires = new QCheckBox(QStringLiteral("Montrer les aires balayées (2e loi de Kepler)"));
    bottom->addWidget(CheckBoxAires);
    bottom->addStretch(1);
    ButtonBilanVols = new QPushButton(QStringLiteral("&Bilan des vols…"));
    // With autoDefault, Enter presses the button while it has the focus.
    ButtonBilanVols->setAutoDefault(true);
    bottom->addWidget(ButtonBilanVols);
    page->addLayout(bottom);
    // The final stretch takes the spare height, so the boxes stay packed at the top of the page.
    page->addStretch(1);

    // Puts every last-flight label, including the combined distance row and the impact line, in
    // the state that showLastFlight gives for the empty texts.
    showLastFlight(emptyLastFlightTexts());
}

void TBilanPage::showPrediction(const PredictionTexts& t) {
    PrevDistance->setText(t.distance);
    PrevVitesse->setText(t.speed);
    PrevVitesseCirculaire->setText(t.circularSpeed);
    PrevVitesseLiberation->setText(t.escapeSpeed);
    PrevTrajectoire->setText(t.kind);
    PrevDemiGrandAxe->setText(t.semiMajorAxis);
    PrevExcentricite->setText(t.eccentricity);
    PrevPerigee->setText(t.perigee);
    PrevApogee->setText(t.apogee);
    PrevPeriode->setText(t.period);
    PrevDureeSurPeriode->setText(t.flightOverPeriod);
    // Its size is retained while hidden (see above), so toggling it moves no other row.
    LabelRencontre->setVisible(t.meetsAttractor);
}

void TBilanPage::showLastFlight(const LastFlightTexts& t) {
    VolEchantillons->setText(t.samples);
    // On a collision the least distance is the surface: the row says
    // "impact" (the line under the energies gives its time and speed), so
    // that the Sun's distances fit the row too.
    const QString least = t.minIsImpact ? QStringLiteral("impact") : t.minDistance;
    // The row reads kNotApplicable only when both distances are kNotApplicable. Otherwise it is
    // "least / max": with minIsImpact true and maxDistance "X", it reads "impact / X".
    VolDistances->setText(t.minDistance == kNotApplicable && t.maxDistance == kNotApplicable
                              ? kNotApplicable
                              : least + QStringLiteral(" / ") + t.maxDistance);
    VolPeriode->setText(t.period);
    VolDemiGrandAxe->setText(t.semiMajorAxis);
    VolTroisiemeLoi->setText(t.periodSquaredOverCube);
    VolConstante->setText(t.keplerConstant);
    VolEcart->setText(t.keplerGap);
    VolDeriveEnergie->setText(t.energyDrift);
    VolDeriveMoment->setText(t.momentumDrift);
    VolAires->setText(t.areaDeviation);
    // Index 0, 1 and 2 are Ec, Ep and Em, matching the header columns built in the constructor.
    for (std::size_t c = 0; c < 3; ++c) {
        VolEnergiesDebut[c]->setText(t.startEnergies[c]);
        VolEnergiesFin[c]->setText(t.endEnergies[c]);
    }
    VolImpact->setText(t.impact);
}

}  // namespace gravitaria
