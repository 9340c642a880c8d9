/*
 * Shows a top-level window listing lessonExamples() by title. The current row drives the
 * description label and the button "Charger", and choosing a row emits exampleChosen with that
 * example. The rows are added in the order of lessonExamples(), so selected() maps the current row
 * straight back to an index in that same list. Both ways of choosing run through runHandler.
 */
#include "examples_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "error_report.h"
#include "lesson_examples.h"
#include "window_commands.h"

namespace gravitaria {

// Qt::Window makes the widget a window of its own even though it has a parent.
TExamplesForm::TExamplesForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setUpOwnWindow(*this, QStringLiteral("Exemples"));

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("&Exemples réels"), this);
    ListeExemples = new QListWidget(this);
    // The buddy gives the title's Alt+E shortcut to the list.
    title->setBuddy(ListeExemples);
    for (const LessonExample& e : lessonExamples()) ListeExemples->addItem(e.lesson.title);
    layout->addWidget(title);
    layout->addWidget(ListeExemples, 1);

    LabelDescription = new QLabel(this);
    LabelDescription->setWordWrap(true);
    // The label keeps room for at least four lines of description.
    LabelDescription->setMinimumHeight(LabelDescription->fontMetrics().lineSpacing() * 4);
    LabelDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelDescription->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(LabelDescription);

    auto* buttons = new QHBoxLayout;
    ButtonCharger = new QPushButton(QStringLiteral("&Charger l'exemple"), this);
    ButtonCharger->setDefault(true);
    ButtonFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    buttons->addStretch(1);
    buttons->addWidget(ButtonCharger);
    buttons->addWidget(ButtonFermer);
    layout->addLayout(buttons);

    // This is connected before setCurrentRow(0), so the first example is described, and the button
    // enabled, as soon as the window is built.
    connect(ListeExemples, &QListWidget::currentRowChanged, this, [this] { describeSelected(); });
    connect(ListeExemples, &QListWidget::itemActivated, this, [this] { runHandler([this] { chooseSelected(); }); });
    connect(ButtonCharger, &QPushButton::clicked, this, [this] { runHandler([this] { chooseSelected(); }); });
    connect(ButtonFermer, &QPushButton::clicked, this, &QWidget::close);
    ListeExemples->setCurrentRow(0);
    resize(520, 380);
}

const LessonExample* TExamplesForm::selected() const {
    const int row = ListeExemples->currentRow();
    const auto& all = lessonExamples();
    // currentRow() is -1 when no row is current (an empty list, say), which gives nullptr here.
    if (row < 0 || row >= static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<std::size_t>(row)];
}

void TExamplesForm::describeSelected() {
    const LessonExample* e = selected();
    // Without a selection "Charger" is disabled and the description is cleared.
    ButtonCharger->setEnabled(e != nullptr);
    if (e == nullptr) {
        LabelDescription->clear();
        return;
    }
    const QString& text = e->lesson.text;
    LabelDescription->setText(text);
    // The list also takes the text as its accessible description, so assistive technology reads it
    // with the list.
    ListeExemples->setAccessibleDescription(text);
}

void TExamplesForm::chooseSelected() {
    // With no selection nothing is emitted.
    if (const LessonExample* e = selected()) emit exampleChosen(*e);
}

}  // namespace gravitaria
