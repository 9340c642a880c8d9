#pragma once
// A line of status text that assistive technology announces each time it
// changes. The toolkit here has no announcement call, so the line is what
// screen readers already speak on their own: a notification (its role)
// holding a label with the text; each new message names the notification
// after the text and shows it again, and a screen reader speaks a
// notification when it is shown. The label is also seen on screen, in the
// line's own rectangle; with nothing to say the line is hidden.
#include <QWidget>

class QLabel;

namespace gravitaria {

class TStatusNotice : public QWidget {
    Q_OBJECT
public:
    explicit TStatusNotice(QWidget* parent = nullptr);

    QString message() const;
    QLabel* label() const { return label_; }

    // Shows `text` and announces it (the same text again is announced
    // again: the same thing happened once more).
    void announce(const QString& text);
    // Hides the line and announces nothing.
    void clear();

private:
    QLabel* label_;
};

}  // namespace gravitaria
