#pragma once
// The encyclopedia-extract window: a picture of the table of the eight
// planets. A click on the picture, Escape or the close box hides it; it
// keeps its place between showings. The picture is a tab stop that
// assistive technology reads as the table's title and, for description,
// the table in words.
#include <QString>
#include <QWidget>

#include "number_text.h"

namespace gravitaria {

class TClickLabel;

// The planets' table in words (app/planet_table.h), numbers with the
// given separators: the picture's text alternative.
QString planetTableDescription(const NumberSeparators& seps);

// The host named in the caption, where such an extract would come from.
inline const QString kExtractHost = QStringLiteral("encyclopedie.example.org");

class TWikiForm : public QWidget {
    Q_OBJECT
public:
    explicit TWikiForm(QWidget* parent = nullptr);

    TClickLabel* Image1 = nullptr;

    // Click on the picture: hides the window.
    void Image1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shownOnce_ = false;
};

}  // namespace gravitaria
