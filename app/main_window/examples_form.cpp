#include "examples_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "error_report.h"
#include "examples.h"
#include "fonts.h"

namespace gravitaria {

namespace {

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TExamplesForm::TExamplesForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Exemples"));
    setFont(tahomaFont(11));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("&Exemples réels"), this);
    ListeExemples = new QListWidget(this);
    title->setBuddy(ListeExemples);
    for (const Example& e : examples()) ListeExemples->addItem(fromUtf8(e.title));
    layout->addWidget(title);
    layout->addWidget(ListeExemples, 1);

    LabelDescription = new QLabel(this);
    LabelDescription->setWordWrap(true);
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

    connect(ListeExemples, &QListWidget::currentRowChanged, this, [this] { describeSelected(); });
    connect(ListeExemples, &QListWidget::itemActivated, this, [this] { runHandler([this] { chooseSelected(); }); });
    connect(ButtonCharger, &QPushButton::clicked, this, [this] { runHandler([this] { chooseSelected(); }); });
    connect(ButtonFermer, &QPushButton::clicked, this, &QWidget::close);
    ListeExemples->setCurrentRow(0);
    resize(520, 380);
}

const Example* TExamplesForm::selected() const {
    const int row = ListeExemples->currentRow();
    const auto all = examples();
    if (row < 0 || row >= static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<std::size_t>(row)];
}

void TExamplesForm::describeSelected() {
    const Example* e = selected();
    ButtonCharger->setEnabled(e != nullptr);
    if (e == nullptr) {
        LabelDescription->clear();
        return;
    }
    const QString text = fromUtf8(e->context) + QStringLiteral("\n") + fromUtf8(e->published);
    LabelDescription->setText(text);
    ListeExemples->setAccessibleDescription(text);
}

void TExamplesForm::chooseSelected() {
    if (const Example* e = selected()) emit exampleChosen(*e);
}

}  // namespace gravitaria
