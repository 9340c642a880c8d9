/*
 * Implements the decimal field: a line edit whose text holds one bounded long double, formatted by
 * fixedText with the separators read at construction. Value() parses and bounds the text on each
 * call; setValue() bounds, shows ErrorMessage when it had to, and rewrites the text. Changing Min,
 * Max, Digits or the thousands flag reapplies the current value so the text follows the new
 * settings. While loading_ is set, values go to held_ instead, until Loaded(). Typing, pasting and
 * leaving the field all test the would-be text with parse and refuse or roll back what fails.
 */
#include "float_edit.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "errors.h"
#include "field_accessibility.h"
#include "locale_separators.h"
#include "number_text.h"
#include "parameter_rules.h"
#include "platform.h"

namespace gravitaria {

namespace {

// Only '0' to '9': QChar::isDigit would also accept digits of other scripts.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

TCustomFloatEdit::TCustomFloatEdit(QWidget* parent)
    : TCustomEdit(parent),
      decimalSeparator_(systemDecimalSeparator()),
      thousandSeparator_(systemGroupSeparator()) {
    installFieldAccessibility();
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Written through TCustomEdit because setValue, while loading, would only store held_ and
    // leave the text empty.
    TCustomEdit::setText(CFloatToText(min_));
}

QString TCustomFloatEdit::CFloatToText(long double v) const {
    NumberSeparators seps;
    seps.decimal = QString(decimalSeparator_).toStdString();
    seps.group = QString(thousandSeparator_).toStdString();
    return QString::fromStdString(fixedText(v, digits_, thousands_, seps));
}

bool TCustomFloatEdit::parse(const QString& text, long double& out) const {
    QString t = text;
    // Group separators are dropped first, so with space and comma as separators "1 234,5" parses
    // as 1234.5.
    t.remove(thousandSeparator_);
    try {
        out = convertDecimalText(t, decimalSeparator_);
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

long double TCustomFloatEdit::Value() const {
    // During loading the held value is returned unbounded.
    if (loading_)
        return held_;
    QString t = text();
    t.remove(thousandSeparator_);
    long double v = 0.0L;
    // Texts met mid-typing read as 0 before bounding, not as unparsable: with Min 5 an empty field
    // reads 5.
    const bool zeroText = t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("E") ||
                          t == QString(decimalSeparator_);
    // Any other unparsable text reads as Min.
    if (!zeroText && !parse(t, v))
        v = min_;
    // With Min 0 and Max 100, a text of 150 reads 100; the text itself is not changed.
    if (v < min_)
        v = min_;
    if (v > max_)
        v = max_;
    return v;
}

void TCustomFloatEdit::showError() const {
    if (!errorMessage_.isEmpty())
        platform().showMessage(errorMessage_, QCoreApplication::applicationName());
}

void TCustomFloatEdit::setValue(long double v) {
    // Held unbounded; Loaded() bounds and formats it.
    if (loading_) {
        held_ = v;
        return;
    }
    if (v > max_) {
        showError();
        v = max_;
    }
    if (v < min_) {
        showError();
        v = min_;
    }
    TCustomEdit::setText(CFloatToText(v));
}

void TCustomFloatEdit::setMin(long double x) {
    if (x == min_)
        return;
    // Skipped while loading, where properties may come in any order; Loaded() swaps crossed
    // bounds.
    if (x > max_ && !loading_)
        throw GeneralError("Minimum value must not be greater than maximum value !");
    min_ = x;
    // Value() already bounds into the new range, so this only reformats and never shows the
    // message.
    setValue(Value());
}

void TCustomFloatEdit::setMax(long double x) {
    if (x == max_)
        return;
    if (x < min_ && !loading_)
        throw GeneralError("Maximum value must not be less than minimum value !");
    max_ = x;
    setValue(Value());
}

void TCustomFloatEdit::setDigits(int digits) {
    // Out-of-range counts are clamped: -1 becomes 0 and 25 becomes 18.
    digits = std::clamp(digits, 0, MaxDigits);
    if (digits == digits_)
        return;
    digits_ = digits;
    setValue(Value());
}

void TCustomFloatEdit::setSupportsThousandSeparator(bool on) {
    if (on == thousands_)
        return;
    thousands_ = on;
    setValue(Value());
}

void TCustomFloatEdit::setAlignment(FieldAlignment a) {
    alignment_ = a;
    const Qt::Alignment h = a == FieldAlignment::Left    ? Qt::AlignLeft
                            : a == FieldAlignment::Right ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    QLineEdit::setAlignment(h | Qt::AlignVCenter);
}

void TCustomFloatEdit::Loaded() {
    if (!loading_)
        return;
    // Min 10 and Max 5 become Min 5 and Max 10.
    if (max_ < min_)
        std::swap(min_, max_);
    loading_ = false;
    // Now bounded and formatted; ErrorMessage shows if the held value lies outside.
    setValue(held_);
}

bool TCustomFloatEdit::filterChar(QChar& ch) {
    // Rewritten in place, so the checks below and the caller see the real decimal separator.
    if (!additionalSeparator_.isNull() && ch == additionalSeparator_)
        ch = decimalSeparator_;
    if (ch == thousandSeparator_ && !thousands_)
        return false;
    const char16_t c = ch.unicode();
    // Enter (CR or LF) is never typed; it only raises OnEnterPress.
    if (c == 13 || c == 10) {
        if (OnEnterPress) {
            const TKeyPressEvent handler = OnEnterPress;
            QChar key = ch;
            handler(this, key);
        }
        return false;
    }
    // Escape restores the value remembered at focus entry.
    if (c == 27) {
        setValue(enterValue_);
        selectAll();
        return false;
    }
    if (c < 32)
        return true;   // Backspace and the other control characters
    // Every printable character, whatever its code, is checked: a numeric
    // text never takes a letter or symbol from outside the Latin-1 range.
    if (isReadOnly())
        return false;
    // Only ASCII digits, minus, E or e and the two separators can be typed.
    if (!(ch == QLatin1Char('-') || isAsciiDigit(ch) || ch == QLatin1Char('E') ||
          ch == QLatin1Char('e') || ch == decimalSeparator_ || ch == thousandSeparator_))
        return false;
    const QString candidate = candidateWith(QString(ch));
    // A lone minus or separator would not parse, so it is expanded to "-0" or "0", separator, "0"
    // instead of being refused.
    if (candidate == QLatin1String("-")) {
        applyUserEdit(QStringLiteral("-0"), 1, 1, EditKind::Other);
        return false;
    }
    if (candidate == QString(decimalSeparator_)) {
        applyUserEdit(QStringLiteral("0") + decimalSeparator_ + QStringLiteral("0"), 2, 1,
                      EditKind::Other);
        return false;
    }
    long double v = 0.0L;
    // Only Max is enforced while typing: with Min 10, the "1" on the way to "15" must pass;
    // exitField checks Min.
    if (!parse(candidate, v) || v > max_)
        return false;
    if (ch == decimalSeparator_ && digits_ == 0)
        return false;
    // Decimals are counted in fixed notation only: with Digits 2, "3.145" is refused, while
    // exponent texts are not counted.
    if (!candidate.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
        const qsizetype sep = candidate.indexOf(decimalSeparator_);
        if (sep >= 0 && candidate.size() - sep - 1 > digits_)
            return false;
    }
    return true;
}

void TCustomFloatEdit::pasteText(const QString& clip) {
    long double v = 0.0L;
    // An unparsable result drops the paste whole.
    if (!parse(candidateWith(clip), v))
        return;   // the text and selection stay as they were
    // A paste above Max writes Max without a message, since setValue then finds it in range.
    if (v > max_) {
        setValue(max_);
        return;
    }
    TCustomEdit::pasteText(clip);
}

void TCustomFloatEdit::enterField(Qt::FocusReason reason) {
    if (autoSelectFor(reason))
        selectAll();
    // Used by Escape and by the rollback of a failed exit.
    enterValue_ = Value();
    if (OnEnter) {
        const TNotifyEvent handler = OnEnter;
        handler(this);
    }
}

void TCustomFloatEdit::exitField() {
    QString t = text();
    if (t.isEmpty())
        t = CFloatToText(min_);
    long double v = 0.0L;
    // Unlike Value(), leaving refuses out-of-range text instead of bounding it.
    if (!parse(t, v) || v < min_ || v > max_) {
        // The focus comes back first, so that a message box shown now hands
        // it back to this field when it closes, not to the one being entered.
        takeFocusBack();
        showError();
        setValue(enterValue_);
        selectAll();
        return;
    }
    TCustomEdit::setText(CFloatToText(v));
    long double shown = v;
    // Read back from the formatted text, so the stored value is the rounded one shown: with Digits
    // 1, 2.34 becomes 2.3.
    parse(text(), shown);
    setValue(shown);
    if (OnExit) {
        const TNotifyEvent handler = OnExit;
        handler(this);
    }
}

}  // namespace gravitaria
