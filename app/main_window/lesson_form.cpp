/*
 * Builds the "Leçon" window, which holds a title field, a multi-line text, a label naming the file
 * and three buttons. Opening and saving are not done here. The buttons and the Ctrl+O and Ctrl+S
 * shortcuts only emit openAsked or saveAsked, and whatever connects those signals does the file
 * work. title() and text() read the fields back. showLesson fills all three displays, and showFile
 * updates the file label alone, as after a save.
 */
#include "lesson_form.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "error_report.h"
#include "window_commands.h"

namespace gravitaria {

TLessonForm::TLessonForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setUpOwnWindow(*this, QStringLiteral("Leçon"));

    auto* layout = new QVBoxLayout(this);
    auto* titleCaption = new QLabel(QStringLiteral("&Titre de la leçon"), this);
    EditTitre = new QLineEdit(this);
    // The buddy makes the label's mnemonic (Alt+T) move the focus to the title field.
    titleCaption->setBuddy(EditTitre);
    EditTitre->setAccessibleName(QStringLiteral("Titre de la leçon"));
    layout->addWidget(titleCaption);
    layout->addWidget(EditTitre);

    auto* textCaption = new QLabel(QStringLiteral("Texte pour les é&lèves : ce qu'il faut faire, ce qu'il faut observer"), this);
    textCaption->setWordWrap(true);
    MemoTexte = new QPlainTextEdit(this);
    // Tab moves the focus to the next control instead of typing a tab character into the text.
    MemoTexte->setTabChangesFocus(true);
    textCaption->setBuddy(MemoTexte);
    MemoTexte->setAccessibleName(QStringLiteral("Texte pour les élèves"));
    layout->addWidget(textCaption);
    layout->addWidget(MemoTexte, 1);

    LabelFichier = new QLabel(this);
    LabelFichier->setWordWrap(true);
    // The path can be selected with the mouse, so it can be copied.
    LabelFichier->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(LabelFichier);

    auto* buttons = new QHBoxLayout;
    ButtonOuvrir = new QPushButton(QStringLiteral("&Ouvrir une leçon…"), this);
    ButtonEnregistrer = new QPushButton(QStringLiteral("&Enregistrer la leçon…"), this);
    ButtonFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    ButtonOuvrir->setToolTip(QStringLiteral("Ctrl+O"));
    ButtonEnregistrer->setToolTip(QStringLiteral("Ctrl+S"));
    buttons->addWidget(ButtonOuvrir);
    buttons->addWidget(ButtonEnregistrer);
    buttons->addStretch(1);
    buttons->addWidget(ButtonFermer);
    layout->addLayout(buttons);

    connect(ButtonOuvrir, &QPushButton::clicked, this, &TLessonForm::openAsked);
    connect(ButtonEnregistrer, &QPushButton::clicked, this, &TLessonForm::saveAsked);
    connect(ButtonFermer, &QPushButton::clicked, this, &QWidget::close);
    // These shortcuts belong to this window, so Ctrl+O and Ctrl+S work while it has the focus and
    // emit the same signals as the buttons.
    for (const auto& [keys, signal] : {std::pair{QKeySequence::Open, &TLessonForm::openAsked},
                                       std::pair{QKeySequence::Save, &TLessonForm::saveAsked}}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, this, signal);
    }
    // An empty path shows "Leçon non enregistrée." until a lesson is opened or saved.
    showFile(QString());
    resize(520, 400);
}

QString TLessonForm::title() const { return EditTitre->text(); }

QString TLessonForm::text() const { return MemoTexte->toPlainText(); }

void TLessonForm::showLesson(const QString& title, const QString& text, const QString& path) {
    EditTitre->setText(title);
    MemoTexte->setPlainText(text);
    showFile(path);
}

void TLessonForm::showFile(const QString& path) {
    // The path is shown with the platform's own separators, which are backslashes on Windows.
    LabelFichier->setText(path.isEmpty() ? QStringLiteral("Leçon non enregistrée.")
                                         : QStringLiteral("Fichier : ") + QDir::toNativeSeparators(path));
}

}  // namespace gravitaria
