#include "wiki_form.h"

#include <QShortcut>

#include "click_label.h"
#include "error_report.h"
#include "fonts.h"
#include "locale_separators.h"
#include "pictures.h"
#include "planet_table.h"
#include "window_placement.h"

namespace gravitaria {

namespace {

// A number of the table ("4 332,59") with the given separators.
QString numberText(const char* french, const NumberSeparators& seps) {
    QString out;
    for (const QChar c : QString::fromUtf8(french)) {
        if (c == QLatin1Char(','))
            out += QString::fromStdString(seps.decimal);
        else if (c == QLatin1Char(' '))
            out += QString::fromStdString(seps.group);
        else
            out += c;
    }
    return out;
}

// "Diamètre équatorial *" -> "diamètre équatorial"; the periods' unit
// goes after their values.
QString columnWords(const char* caption) {
    QString words = QString::fromUtf8(caption);
    words.remove(QStringLiteral(" *"));
    words.remove(QStringLiteral(" (jours)"));
    return words.left(1).toLower() + words.mid(1);
}

}  // namespace

QString planetTableDescription(const NumberSeparators& seps) {
    using namespace planets;
    QString d = QStringLiteral(
        "Diamètre équatorial, masse et demi-grand axe rapportés à ceux de la Terre, "
        "périodes en jours.");
    for (const Row& row : Rows) {
        const char* values[] = {row.diameter, row.mass, row.semiMajorAxis, row.rotation, row.siderealPeriod};
        d += QLatin1Char(' ') + QString::fromUtf8(row.name) + QStringLiteral(" : ");
        for (std::size_t c = 0; c < std::size(values); ++c) {
            const bool period = c >= 3;
            d += columnWords(Header[c + 2]) + QLatin1Char(' ') + numberText(values[c], seps) +
                 (period ? QStringLiteral(" jours") : QString()) +
                 (c + 1 < std::size(values) ? QStringLiteral(", ") : QStringLiteral("."));
        }
    }
    d += QStringLiteral(" Une période de rotation négative indique une rotation rétrograde.");
    return d;
}

TWikiForm::TWikiForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("extrait de ") + kExtractHost);
    setFont(tahomaFont(11));
    Image1 = new TClickLabel(this);
    Image1->setPixmap(QPixmap::fromImage(planetTablePicture()));
    Image1->move(0, 0);
    Image1->adjustSize();
    Image1->setToolTip(QStringLiteral("Cliquer pour faire disparaître."));
    // The picture's text alternative; the window gives it the focus when it
    // is activated, so that a screen reader reads it at once.
    Image1->setFocusPolicy(Qt::TabFocus);
    Image1->setAccessibleName(QString::fromUtf8(planets::Title));
    Image1->setAccessibleDescription(planetTableDescription(systemSeparators()));
    // The window sizes itself to the picture.
    setFixedSize(Image1->size());
    connect(Image1, &TClickLabel::clicked, this, [this] { runHandler([this] { Image1Click(Image1); }); });
    // Escape hides the window, as a click on the picture does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { runHandler([this] { Image1Click(Image1); }); });
}

void TWikiForm::Image1Click(QObject* /*Sender*/) { hide(); }

void TWikiForm::showEvent(QShowEvent* event) {
    if (!shownOnce_) {
        shownOnce_ = true;
        centreOnScreen(*this);
    }
    QWidget::showEvent(event);
}

}  // namespace gravitaria
