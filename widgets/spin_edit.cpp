/*
 * Implements the integer spin field: a text field holding a signed 32-bit whole number, with a
 * TSpinButton at its right edge. Arrow clicks and the Up and Down keys step the value by the
 * increment, clamped to the range. Typed characters are filtered as they come. On leaving the
 * field, unreadable text brings a warning and the value held on entry back, while readable text
 * outside the range is pulled inside it. The geometry code keeps a minimum height and ends the
 * text area before the buttons.
 */
#include "spin_edit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>

#include "field_accessibility.h"
#include "locale_separators.h"
#include "platform.h"
#include "spin_button.h"

namespace gravitaria {

namespace {

// Optional sign and decimal digits, within the signed 32-bit range.
bool readWholeNumber(const QString& t, std::int32_t& out) {
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i == t.size())
        return false;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
        // The bound is 2^31, not 2^31 - 1, so "-2147483648" reads; "+2147483648" passes here and
        // is refused by the range check below.
        if (v > std::int64_t{1} << 31)
            return false;
    }
    if (negative)
        v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : TCustomEdit(parent), button_(new TSpinButton(this)), decimalSeparator_(systemDecimalSeparator()) {
    installFieldAccessibility();
    button_->setFocusControl(this);
    button_->OnUpClick = [this] { UpClick(); };
    button_->OnDownClick = [this] { DownClick(); };
    // Qt focuses the field with a mouse reason before the press reaches the
    // button; a press on the arrows is no press in the text, so the entry
    // still selects the whole text.
    button_->OnPress = [this] {
        if (enteredByLeftPress_) {
            enteredByLeftPress_ = false;
            selectAll();
        }
    };
    TCustomEdit::setText(QStringLiteral("0"));
    layoutButton();
}

std::int32_t TSpinEdit::Value() const {
    std::int32_t v = 0;
    // Text that does not read counts as the minimum.
    return readWholeNumber(text(), v) ? v : minValue_;
}

void TSpinEdit::setValue(std::int32_t v) { TCustomEdit::setText(QString::number(CheckValue(v))); }

std::int32_t TSpinEdit::CheckValue(std::int64_t v) const {
    // Equal bounds mean no range. With min 0 and max 10, 15 gives 10; with both at 0, any value
    // goes on to the 32-bit clamp.
    if (minValue_ != maxValue_) {
        if (v < minValue_)
            return minValue_;
        if (v > maxValue_)
            return maxValue_;
    }
    // Unbounded steps stop at the ends of the 32-bit range instead of wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void TSpinEdit::step(std::int64_t delta) {
    if (ReadOnly()) {
        platform().beep();
        return;
    }
    // The sum is taken in 64 bits, so the maximum plus one clamps to the maximum instead of
    // wrapping.
    setValue(CheckValue(std::int64_t{Value()} + delta));
}

void TSpinEdit::UpClick() { step(increment_); }
// The increment is negated in 64 bits, so an increment at the 32-bit minimum negates without
// overflow.
void TSpinEdit::DownClick() { step(-std::int64_t{increment_}); }

// Returns true only for Up and Down, each of which steps once.
bool TSpinEdit::stepKey(int key) {
    if (key == Qt::Key_Up) {
        UpClick();
        return true;
    }
    if (key == Qt::Key_Down) {
        DownClick();
        return true;
    }
    return false;
}

bool TSpinEdit::filterChar(QChar& ch) {
    const char16_t c = ch.unicode();
    // Accepts digits, both signs, the system's decimal separator, and control characters other
    // than 13 (carriage return).
    bool valid = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || ch == decimalSeparator_ ||
                 (c < 32 && c != 13);
    // With the editor disabled, printable characters and backspace (8) are refused, while other
    // control characters still pass.
    if (valid && !editorEnabled_ && (c >= 32 || c == 8))
        valid = false;
    if (!valid)
        platform().beep();
    return valid;
}

bool TSpinEdit::editingAllowed() const { return editorEnabled_ && !isReadOnly(); }

void TSpinEdit::editRefused() { platform().beep(); }

void TSpinEdit::enterField(Qt::FocusReason reason) {
    enterValue_ = Value();
    TCustomEdit::enterField(reason);
}

QString TSpinEdit::CaptionText() const {
    return captionLabel_ ? captionLabel_->text().simplified() : caption_;
}

bool TSpinEdit::HoldsWholeNumber() const {
    std::int32_t v = 0;
    return readWholeNumber(text(), v);
}

bool TSpinEdit::AcceptsItsText() const {
    // Empty text, or a readable whole number, passes without a message.
    if (text().isEmpty() || HoldsWholeNumber()) return true;
    const QString shown = QStringLiteral("\u00AB %1 \u00BB").arg(text());
    const QString caption = CaptionText();
    const QString field = caption.isEmpty() ? QStringLiteral("ce champ")
                                            : QStringLiteral("\u00AB %1 \u00BB").arg(caption);
    // Digits alone that do not read are past the 32-bit integers.
    bool digitsOnly = true;
    for (const QChar c : text())
        digitsOnly = digitsOnly && (c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-'));
    // Digits and signs longer than one character, such as "99999999999", get the too-large
    // message; a lone "-" or any letter gets the not-a-number message.
    const QString message =
        digitsOnly && text().size() > 1
            ? QStringLiteral("%1 est trop grand : %2 attend un nombre entier entre %3 et %4.")
                  .arg(shown, field, QString::number(std::numeric_limits<std::int32_t>::min()),
                       QString::number(std::numeric_limits<std::int32_t>::max()))
            : QStringLiteral("%1 n'est pas un nombre entier : %2 attend un nombre entier.").arg(shown, field);
    platform().messageBox(message, QCoreApplication::applicationName(), MessageIcon::Warning);
    return false;
}

void TSpinEdit::exitField() {
    if (!text().isEmpty() && !HoldsWholeNumber()) {
        // The focus comes back first, so that the message box hands it back
        // to this field when it closes, not to the one being entered.
        takeFocusBack();
        AcceptsItsText();
        // The text goes back to the value that enterField stored on entry.
        setValue(enterValue_);
        selectAll();
        return;
    }
    TCustomEdit::exitField();   // OnExit first: the handlers may restore the text
    const std::int32_t v = Value();
    // Readable text outside the range is pulled in: with range 1 to 10, "15" becomes "10".
    if (CheckValue(v) != v)
        setValue(v);
}

// ---- Geometry.

int TSpinEdit::MinHeight() const {
    const int h = QFontMetrics(font()).height();
    const int system = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    // Font height, plus a quarter of the smaller of it and the system font's height, plus the
    // borders and 2: heights 16 and 15 give 16 + 3 + 4·BorderWidth + 2.
    return h + std::min(h, system) / 4 + 4 * BorderWidth + 2;
}

QRect TSpinEdit::ClientRect() const {
    // The client area is the widget rectangle less Border3D on each side when framed.
    const int b = hasFrame() ? Border3D : 0;
    return rect().adjusted(b, b, -b, -b);
}

QRect TSpinEdit::lineEditContents() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
}

QRect TSpinEdit::TextArea() const { return lineEditContents().marginsRemoved(textMargins()); }

void TSpinEdit::layoutButton() {
    // At least MinWidth, matching the clamp in TSpinButton::resizeEvent.
    const int w = std::max(button_->width(), TSpinButton::MinWidth);
    const QRect client = ClientRect();
    // Placement in client coordinates, as stated for the two border kinds.
    QRect r = hasFrame() ? QRect(width() - w - 5, 0, w, height() - 5)
                         : QRect(width() - w, 1, w, height() - 3);
    r.translate(client.topLeft());
    button_->setGeometry(r);
    // Text area right edge = client width - buttons' width - 2.
    const QRect contents = lineEditContents();
    const int wantedRight = client.left() + client.width() - w - 2;   // exclusive
    const int contentsRight = contents.left() + contents.width();
    QMargins m = textMargins();
    // For a frameless field 100 wide, with 15-wide buttons and style contents ending at 100, the
    // wanted edge is 83, so the right margin is 17; the margin is never negative.
    m.setRight(std::max(0, contentsRight - wantedRight));
    setTextMargins(m);
}

void TSpinEdit::setFrame(bool on) {
    QLineEdit::setFrame(on);
    // The frame changes the client rectangle, so the button and the text margin are placed again.
    layoutButton();
}

void TSpinEdit::keepMinHeightAndLayout() {
    const int minH = MinHeight();
    // Growing the height raises another resizeEvent, which lays the button out again.
    if (height() < minH)
        resize(width(), minH);
    layoutButton();
}

void TSpinEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    keepMinHeightAndLayout();
}

void TSpinEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    // A new font or style changes the minimum height and the style's contents rectangle.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        keepMinHeightAndLayout();
}

}  // namespace gravitaria
