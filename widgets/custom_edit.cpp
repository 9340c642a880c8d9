/*
 * A QLineEdit that owns every change to its text. Writes made by the class bump suppress_ so that
 * onTextChanged treats whatever is left as program writes. notifyIfChanged compares against
 * lastText_, so OnChange fires once for each distinct text. Undo keeps a single saved text, and
 * runs of consecutive typing or deletion merge into one step until the caret moves or another kind
 * of edit comes. A key passes through stepKey, OnKeyDown, the clipboard shortcuts, typedChar with
 * filterChar, and finally runBaseKey. entered_ follows real focus entry and exit.
 */
#include "custom_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace gravitaria {

namespace {

// The character a key types, as the field filters it: Backspace 8, Enter 13
// (Ctrl+Enter 10), Escape 27, a printable character; null for keys that type
// nothing (navigation, Delete) and for shortcuts (Ctrl, Alt or Meta held).
QChar typedChar(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers();
    switch (e->key()) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace types nothing here, so it reaches runBaseKey as QLineEdit's word
        // deletion.
        return (mods & Qt::ControlModifier) ? QChar() : QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return (mods & Qt::ControlModifier) ? QChar(10) : QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QChar();
    default:
        break;
    }
    // Shortcuts type nothing even when the event carries a character, e.g. Ctrl+A.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QChar();
    const QString t = e->text();
    // Characters below 32 and DEL (127) are control codes, not text.
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127)
        return QChar();
    return t.at(0);
}

bool isDeletionKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
}

// A single-line box takes the first line of a pasted text.
QString firstLine(const QString& s) {
    // "12\r\n34" gives "12"; a text starting with a line break gives an empty string.
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == QLatin1Char('\r') || s[i] == QLatin1Char('\n'))
            return s.left(i);
    return s;
}

}  // namespace

TCustomEdit::TCustomEdit(QWidget* parent) : QLineEdit(parent) {
    // Every character goes through keyPressEvent and every insertion through
    // the field's own paths, so the filters see all of them.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &TCustomEdit::onTextChanged);
    // A caret moved by the mouse or by navigation ends a run of typing.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        // Caret moves made inside our own writes (suppress_ > 0) keep the run going, so
        // consecutive typed characters stay one undo step.
        if (suppress_ == 0)
            endEditRun();
    });
}

void TCustomEdit::setText(const QString& t) {
    // Writing the same text keeps the undo record and raises nothing.
    if (t == text())
        return;
    // The suppression keeps onTextChanged from handling this write a second time.
    ++suppress_;
    QLineEdit::setText(t);
    --suppress_;
    hasUndo_ = false;
    endEditRun();
    notifyIfChanged();
}

void TCustomEdit::Undo() {
    if (!hasUndo_)
        return;
    const QString before = text();
    ++suppress_;
    // Undo swaps texts: after typing "ab" into an empty field, Undo gives "" and stores "ab", so a
    // second Undo brings "ab" back; hasUndo_ stays true.
    QLineEdit::setText(undoText_);
    --suppress_;
    undoText_ = before;   // undoing again redoes
    endEditRun();
    notifyIfChanged();
}

void TCustomEdit::PasteFromClipboard() { pasteFrom(false); }

void TCustomEdit::CutToClipboard() {
    if (!editingAllowed() || !hasSelectedText())
        return;
    // The selection is copied before it is removed; the removal is its own undo step.
    copy();
    deleteSelection();
}

// ---- Change notification and undo.

void TCustomEdit::onTextChanged(const QString&) {
    // Our own writes are recorded by their callers; what reaches here is a write through
    // QLineEdit's interface, such as setText through a base pointer, clear or insert.
    if (suppress_ > 0)
        return;
    // A write through the QLineEdit interface: a program write.
    hasUndo_ = false;
    endEditRun();
    notifyIfChanged();
}

void TCustomEdit::notifyIfChanged() {
    const QString t = text();
    // lastText_ starts empty, so the first non-empty text notifies.
    if (t == lastText_)
        return;
    lastText_ = t;
    if (OnChange) {
        const TNotifyEvent handler = OnChange;   // the handler may reassign OnChange
        handler(this);
    }
}

void TCustomEdit::recordUndo(const QString& before, EditKind kind) {
    // Consecutive typed characters, or consecutive deletions, make one edit;
    // anything else is an edit of its own.
    const bool continues = inRun_ && hasUndo_ && kind != EditKind::Other && kind == runKind_;
    if (!continues) {
        undoText_ = before;
        hasUndo_ = true;
    }
    runKind_ = kind;
    // An Other edit never starts a run, so the next edit always gets its own record.
    inRun_ = kind != EditKind::Other;
}

void TCustomEdit::endEditRun() { inRun_ = false; }

void TCustomEdit::applyUserEdit(const QString& t, int selStart, int selLength, EditKind kind) {
    const QString before = text();
    // Both the text and the caret are written under suppression, so neither the textChanged
    // handler nor the caret handler ends the run or notifies.
    ++suppress_;
    if (t != before)
        QLineEdit::setText(t);
    if (selLength > 0)
        setSelection(selStart, selLength);
    else
        setCursorPosition(selStart);
    --suppress_;
    // An unchanged text still gets its selection, but records no undo and raises nothing.
    if (t == before)
        return;
    recordUndo(before, kind);
    notifyIfChanged();
}

int TCustomEdit::insertPosition() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

QString TCustomEdit::candidateWith(const QString& insert) const {
    const QString t = text();
    const int start = insertPosition();
    const int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    // For "12345" with "23" selected, inserting "9" gives "1" + "9" + "45" = "1945".
    return t.left(start) + insert + t.mid(start + length);
}

void TCustomEdit::insertTyped(const QString& s) {
    if (isReadOnly())
        return;
    const QString candidate = candidateWith(s);
    const int limit = typingLimit();
    // A character that would pass the limit is dropped whole.
    if (limit > 0 && candidate.size() > limit)
        return;
    // Typing over a selection replaces it, so it is a separate undo step and does not join a
    // typing run.
    const EditKind kind = hasSelectedText() ? EditKind::Other : EditKind::Typing;
    // insertPosition is read before applyUserEdit changes the text, so the caret lands just after
    // the inserted characters.
    applyUserEdit(candidate, insertPosition() + static_cast<int>(s.size()), 0, kind);
}

void TCustomEdit::deleteSelection() {
    if (!hasSelectedText())
        return;
    // The caret is left where the selection started.
    applyUserEdit(candidateWith(QString()), selectionStart(), 0, EditKind::Other);
}

void TCustomEdit::pasteFrom(bool selectionClipboard) {
    if (!editingAllowed())
        return;
    const QClipboard* cb = QGuiApplication::clipboard();
    // The selection clipboard exists only on systems that support it, such as X11.
    if (selectionClipboard && !cb->supportsSelection())
        return;
    const QString clip =
        firstLine(cb->text(selectionClipboard ? QClipboard::Selection : QClipboard::Clipboard));
    // An empty clipboard with a selection still pastes, which deletes the selection.
    if (clip.isEmpty() && !hasSelectedText())
        return;
    pasteText(clip);
}

void TCustomEdit::pasteText(const QString& clip) {
    QString s = clip;
    const int limit = typingLimit();
    if (limit > 0) {
        const int kept = static_cast<int>(text().size() - selectedText().size());
        // Unlike typing, a paste is cut to the room left: with a limit of 10, 8 characters and 3
        // of them selected, 5 are kept and up to 5 characters are pasted.
        s = s.left(std::max(0, limit - kept));
    }
    applyUserEdit(candidateWith(s), insertPosition() + static_cast<int>(s.size()), 0,
                  EditKind::Other);
}

// ---- Keys.

bool TCustomEdit::stepKey(int) { return false; }

// The default lets every character in unchanged.
bool TCustomEdit::filterChar(QChar&) { return true; }

// Lets QLineEdit handle the key, then inspects the result so that the change is recorded for undo
// and notified, or refused.
void TCustomEdit::runBaseKey(QKeyEvent* e) {
    const QString before = text();
    const int cursor = cursorPosition();
    const int selStart = selectionStart();
    const int selLength = static_cast<int>(selectedText().size());
    ++suppress_;
    QLineEdit::keyPressEvent(e);
    --suppress_;
    // The text is unchanged, but a moved caret or selection ends the run, since
    // cursorPositionChanged was suppressed during the base call.
    if (text() == before) {
        if (cursorPosition() != cursor || selectionStart() != selStart)
            endEditRun();
        return;
    }
    // A subclass may refuse editing without being read-only; the text and selection are put back
    // before editRefused runs.
    if (!editingAllowed()) {
        ++suppress_;
        QLineEdit::setText(before);
        if (selLength > 0)
            setSelection(selStart, selLength);
        else
            setCursorPosition(cursor);
        --suppress_;
        editRefused();
        return;
    }
    // Only a plain Backspace or Delete with no selection joins a deleting run; word deletion and
    // selection deletion are Other.
    const EditKind kind =
        (isDeletionKey(e) && selLength == 0 && !(e->modifiers() & Qt::ControlModifier))
            ? EditKind::Deleting
            : EditKind::Other;
    recordUndo(before, kind);
    notifyIfChanged();
}

void TCustomEdit::keyPressEvent(QKeyEvent* e) {
    // OnKeyDown and filterChar may destroy the field, so alive is checked after each of them.
    QPointer<TCustomEdit> alive(this);
    int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool stepped = stepKey(key);
    if (OnKeyDown && alive) {
        const TKeyEvent handler = OnKeyDown;
        // The flag is true only while the handler runs.
        keyIsAutoRepeat_ = e->isAutoRepeat();
        handler(this, key, mods);
    }
    if (!alive)
        return;
    keyIsAutoRepeat_ = false;
    e->accept();
    // A handler that set key to 0 has consumed the key.
    if (stepped || key == 0)
        return;

    // The clipboard sequences are matched before typedChar, because Shift+Insert and Shift+Delete
    // carry no shortcut modifier and QLineEdit would otherwise paste or cut them past the field's
    // rules.
    if (e->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        return;
    }
    if (e->matches(QKeySequence::Cut)) {
        CutToClipboard();
        return;
    }
    if (e->matches(QKeySequence::Undo)) {
        if (!isReadOnly())
            Undo();
        return;
    }
    if (e->matches(QKeySequence::Redo))
        return;   // single-level undo: a second Undo redoes
    // Copy and Select All change no text, so the base handles them.
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(e);
        return;
    }

    QChar ch = typedChar(e);
    if (!ch.isNull()) {
        // filterChar may change ch, for example into another character, or may destroy the field.
        if (!filterChar(ch) || !alive)
            return;
        // Only printable characters are inserted; Backspace (8) goes to QLineEdit, which deletes
        // and records a Deleting run.
        if (ch.unicode() >= 32)
            insertTyped(QString(ch));
        else if (ch.unicode() == 8)
            runBaseKey(e);
        // Other control characters (Enter, Escape...) edit nothing.
        return;
    }
    // A key with a printable text and a modifier is a shortcut for someone else.
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint() &&
        (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        e->ignore();
        return;
    }
    // Navigation, Delete, word deletion and the other keys fall to QLineEdit, with the change
    // inspected afterwards.
    runBaseKey(e);
}

// ---- Focus.

bool TCustomEdit::autoSelectFor(Qt::FocusReason reason) const {
    if (!autoSelect_)
        return false;
    // The press that gave the focus will place the caret and would undo a select-all, so a left
    // press does not select.
    const bool leftPress =
        reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    return !leftPress;
}

void TCustomEdit::enterField(Qt::FocusReason reason) {
    if (autoSelectFor(reason))
        selectAll();
    if (OnEnter) {
        const TNotifyEvent handler = OnEnter;
        handler(this);
    }
}

void TCustomEdit::exitField() {
    if (OnExit) {
        const TNotifyEvent handler = OnExit;
        handler(this);
    }
}

// While retaking_ is set, focusInEvent treats this as no new entry and OnEnter stays silent;
// entered_ is restored by hand because focusOutEvent cleared it.
void TCustomEdit::takeFocusBack() {
    if (!isVisible() || !isEnabled())
        return;
    retaking_ = true;
    setFocus(Qt::OtherFocusReason);
    retaking_ = false;
    entered_ = true;
    selectAll();
}

void TCustomEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Coming back from another application or from the context menu, and
    // the take-back of a refused exit, are no entry.
    if (retaking_ || entered_)
        return;
    entered_ = true;
    endEditRun();
    // With AutoSelect off, the selection QLineEdit makes on a Tab entry is removed.
    if (!autoSelect_ && hasSelectedText())
        deselect();
    // True only when AutoSelect is on and a left press skipped it; mousePressEvent clears it once
    // the press reaches the text.
    enteredByLeftPress_ = !autoSelectFor(e->reason()) && autoSelect_;
    enterField(e->reason());
}

void TCustomEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    const Qt::FocusReason reason = e->reason();
    // Switching windows or opening a popup, including this field's context menu, leaves entered_
    // set, so the matching focus-in returns early.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // A field that never got its entry (focus taken back by another field
    // while it was arriving) has nothing to leave.
    if (!entered_)
        return;
    entered_ = false;
    enteredByLeftPress_ = false;
    exitField();
}

// ---- Mouse and context menu.

void TCustomEdit::mousePressEvent(QMouseEvent* e) {
    // Only a left press arms OnClick.
    if (e->button() == Qt::LeftButton)
        clickArmed_ = true;
    enteredByLeftPress_ = false;   // the press was in the text: no selection
    QLineEdit::mousePressEvent(e);
}

void TCustomEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    // The release that ends a double click raises no OnClick.
    clickArmed_ = false;
    QLineEdit::mouseDoubleClickEvent(e);
}

void TCustomEdit::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button is handled entirely here and the base is not called, so QLineEdit's own
    // selection paste never runs.
    if (e->button() == Qt::MiddleButton) {
        // The X11 selection paste follows the paste rules too.
        if (rect().contains(e->position().toPoint()))
            pasteFrom(true);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && clickArmed_) {
        clickArmed_ = false;
        if (rect().contains(e->position().toPoint()) && OnClick) {
            const TNotifyEvent handler = OnClick;
            handler(this);
        }
    }
}

QMenu* TCustomEdit::buildContextMenu() {
    // The enabled states are read when the menu is built, each time it is opened.
    auto* menu = new QMenu(this);
    const bool selection = hasSelectedText();
    QAction* a = menu->addAction(QStringLiteral("&Annuler"), this, [this] { Undo(); });
    a->setEnabled(hasUndo_ && editingAllowed());
    menu->addSeparator();
    a = menu->addAction(QStringLiteral("Co&uper"), this, [this] { CutToClipboard(); });
    a->setEnabled(selection && editingAllowed());
    a = menu->addAction(QStringLiteral("&Copier"), this, [this] { copy(); });
    a->setEnabled(selection);
    a = menu->addAction(QStringLiteral("C&oller"), this, [this] { PasteFromClipboard(); });
    // Paste is offered only when the standard clipboard holds text.
    a->setEnabled(editingAllowed() &&
                  !QGuiApplication::clipboard()->text().isEmpty());
    a = menu->addAction(QStringLiteral("&Supprimer"), this, [this] { deleteSelection(); });
    a->setEnabled(selection && editingAllowed());
    menu->addSeparator();
    a = menu->addAction(QStringLiteral("Sélectionner &tout"), this, [this] { selectAll(); });
    a->setEnabled(!text().isEmpty());
    return menu;
}

void TCustomEdit::contextMenuEvent(QContextMenuEvent* e) {
    // The menu is a child of the field; if an action destroys the field, the QPointer becomes null
    // and the delete does nothing.
    QPointer<QMenu> menu = buildContextMenu();
    menu->exec(e->globalPos());
    delete menu;
}

}  // namespace gravitaria
