#include "status_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <mutex>

#include "text_label.h"

namespace gravitaria {

namespace {

// A notification named after its message.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const TStatusNotice*>(widget())->message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* noticeFactory(const QString& /*className*/, QObject* object) {
    if (auto* notice = qobject_cast<TStatusNotice*>(object)) return new NoticeAccessible(notice);
    return nullptr;
}

}  // namespace

TStatusNotice::TStatusNotice(QWidget* parent) : QWidget(parent), label_(new TLabel(QString(), this)) {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(&noticeFactory); });
    // A long message is drawn smaller rather than cut.
    static_cast<TLabel*>(label_)->setShrinkToFit(true);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(label_);
    // Hidden while it has nothing to say: a screen reader would otherwise
    // announce an empty notification each time the window is shown.
    hide();
}

QString TStatusNotice::message() const { return label_->text(); }

void TStatusNotice::announce(const QString& text) {
    label_->setText(text);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // What a screen reader speaks: a notification being shown. Showing it
    // tells so; shown already, it is told again.
    if (isHidden()) {
        show();
    } else {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void TStatusNotice::clear() {
    if (isHidden() && label_->text().isEmpty()) return;
    label_->clear();
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

}  // namespace gravitaria
