// What the controls give the keyboard and assistive technology: the focus
// ring around the focused control (3:1 against what is around it, taking
// no click), the status line's notification, and the labels that act as
// links or buttons from the keyboard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "click_label.h"
#include "colour_contrast.h"
#include "error_report.h"
#include "focus_ring.h"
#include "focus_pixels.h"
#include "status_notice.h"

namespace gravitaria::test {
namespace {

// The program's application object, which installs the focus ring.
QApplication& testApplication() {
    // argc and argv are static because the application object keeps them for its whole life. The
    // object is built on the first call only and never deleted, so every test here shares one
    // TApplication, made before any widget.
    static int argc = 1;
    static char name[] = "access_controls_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new TApplication(argc, argv);
    return *app;
}

// A 300 by 200 window with a line edit near the top and a button 100 pixels below it, far enough
// apart that a ring round one cannot touch the other.
class FocusRingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testApplication(); }
    void SetUp() override {
        window.resize(300, 200);
        first = new QLineEdit(&window);
        first->setGeometry(20, 20, 120, 24);
        second = new QPushButton(QStringLiteral("OK"), &window);
        second->setGeometry(20, 120, 80, 26);
        window.show();
        window.activateWindow();
        // A window that never becomes active fails the test here, instead of producing misleading
        // grabs later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Tab is given as the reason, then pending events are run so the ring has moved and repainted
    // before the next grab.
    void focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    QWidget window;
    QLineEdit* first = nullptr;
    QPushButton* second = nullptr;
};

TEST_F(FocusRingTest, AroundTheFocusedControlAndFollowingIt) {
    focus(first);
    const QImage onFirst = window.grab().toImage();
    QWidget* ring = focusRingWidget();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->parentWidget(), &window);
    // One pixel outside the control on every side: the line edit at (20, 20), sized 120 by 24,
    // gives a ring at (19, 19), sized 122 by 26.
    EXPECT_EQ(ring->geometry(), first->geometry().adjusted(-1, -1, 1, 1));
    focus(second);
    const QImage onSecond = window.grab().toImage();
    // Focus goes to the plain window, so neither control holds it and the ring must be gone;
    // onNone is the reference image with no ring.
    window.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(focusRingWidget(), nullptr);
    const QImage onNone = window.grab().toImage();
    // Round the focused control, a frame of changed colour at 3:1 at the
    // least one pixel wide all round; round the other, nothing.
    for (QWidget* control : {static_cast<QWidget*>(first), static_cast<QWidget*>(second)}) {
        const QImage& focused = control == first ? onFirst : onSecond;
        const QImage& other = control == first ? onSecond : onFirst;
        const QRect r = control->geometry();
        // At least the pixel count of a one-pixel frame: 2 × (120 + 24) = 288 for the line edit,
        // and 2 × (80 + 26) = 212 for the button.
        EXPECT_GE(changedAround(focused, onNone, r), 2 * (r.width() + r.height()))
            << control->metaObject()->className();
        // With the focus on the other control, nothing round this one may differ from the image
        // with no ring.
        EXPECT_EQ(changedAround(other, onNone, r), 0) << control->metaObject()->className();
    }

    // It follows a move of the control and takes no click.
    focus(first);
    ring = focusRingWidget();
    ASSERT_NE(ring, nullptr);
    first->move(40, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(ring->geometry(), first->geometry().adjusted(-1, -1, 1, 1));
    // The pixel just outside the control's top-left corner lies under the ring, so childAt must
    // see through the ring to what is beneath it.
    EXPECT_NE(window.childAt(first->geometry().topLeft() - QPoint(1, 1)), ring);
    EXPECT_TRUE(ring->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(ring->focusPolicy(), Qt::NoFocus);
    // Hidden, the control gives the focus up and the ring goes.
    first->hide();
    QCoreApplication::processEvents();
    // Either outcome passes: the ring is gone, or the hidden control no longer has the focus. In
    // both cases the ring may not stay on the hidden control's frame.
    EXPECT_TRUE(focusRingWidget() == nullptr || !first->hasFocus());
    EXPECT_NE(focusRingWidget() ? focusRingWidget()->geometry() : QRect(),
              first->geometry().adjusted(-1, -1, 1, 1));
}

// focusRingColour is asked for a control inside a parent whose window colour is each background in
// turn, and the result must reach kFocusRingContrast against that background.
TEST(FocusRing, ItsColourReadsAt3To1OnTheBackgroundAroundTheControl) {
    testApplication();
    // The windows' faces, the charts' white, a light yellow; a mid blue.
    const struct {
        QColor background;
        bool light;
    } cases[] = {{QColor(0xEF, 0xEF, 0xEF), true},
                 {QColor(255, 255, 255), true},
                 {QColor(0xFF, 0xFF, 0x80), true},
                 {QColor(0x90, 0xC0, 0xFF), false}};
    for (const auto& [background, light] : cases) {
        QWidget parent;
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, background);
        parent.setPalette(p);
        QLineEdit control(&parent);
        EXPECT_GE(contrastRatio(focusRingColour(control), background), kFocusRingContrast)
            << background.name().toStdString();
        // On a light face, 3:1 against a black control inside it too.
        if (light) {
            EXPECT_GE(contrastRatio(focusRingColour(control), QColor(0, 0, 0)), 3.0)
                << background.name().toStdString();
        }
    }
}

// The notice stays hidden and nameless until something is announced, and clearing it returns it to
// that state, so only real messages are read out.
TEST(StatusNotice, ANotificationNamedAfterItsMessageWithTheMessageInALabel) {
    testApplication();
    QWidget window;
    auto* notice = new TStatusNotice(&window);
    notice->setGeometry(7, 64, 202, 16);
    window.show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Notification);
    EXPECT_EQ(a->text(QAccessible::Name), QString());
    // Nothing to say: hidden, so that showing the window announces nothing.
    EXPECT_FALSE(notice->isVisible());
    notice->announce(QStringLiteral("Vol terminé à t = 20 000 s, sans collision."));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Vol terminé à t = 20 000 s, sans collision."));
    // The label a screen reader reads in a notification, over the whole line.
    ASSERT_EQ(a->childCount(), 1);
    EXPECT_EQ(a->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(a->child(0)->text(QAccessible::Name), notice->message());
    EXPECT_EQ(notice->label()->geometry(), notice->rect());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
    // After clear, the name, the label text and the visibility are all back to how they were
    // before the announcement.
    notice->clear();
    EXPECT_EQ(a->text(QAccessible::Name), QString());
    EXPECT_TRUE(notice->label()->text().isEmpty());
    EXPECT_FALSE(notice->isVisible());
}

// A link activates only on a plain Enter or a keypad Enter, while a button also takes Space.
// Ctrl+Enter, an auto-repeated Enter, and any key on a label with no role never click.
TEST(ClickLabel, LinksAndPicturesActFromTheKeyboard) {
    testApplication();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
    };
    const Key enter{Qt::Key_Return, Qt::NoModifier, false};
    const Key keypadEnter{Qt::Key_Enter, Qt::KeypadModifier, false};
    const Key space{Qt::Key_Space, Qt::NoModifier, false};
    const Key ctrlEnter{Qt::Key_Return, Qt::ControlModifier, false};
    const Key heldEnter{Qt::Key_Return, Qt::NoModifier, true};
    const struct {
        TClickRole role;
        Key key;
        bool clicks;
    } cases[] = {
        {TClickRole::Link, enter, true},      {TClickRole::Link, keypadEnter, true},
        {TClickRole::Link, space, false},     {TClickRole::Link, ctrlEnter, false},
        {TClickRole::Link, heldEnter, false}, {TClickRole::Button, enter, true},
        {TClickRole::Button, space, true},    {TClickRole::None, enter, false},
    };
    for (const auto& c : cases) {
        // A fresh label for each case, so each spy starts at zero and no state carries over
        // between cases.
        TClickLabel label;
        label.setText(QStringLiteral("Le système solaire"));
        label.setKeyboardActivation(c.role);
        QSignalSpy clicked(&label, &TClickLabel::clicked);
        QKeyEvent press(QEvent::KeyPress, c.key.key, c.key.modifiers, QString(), c.key.autoRepeat);
        // sendEvent hands the press straight to the label, whether or not it has the focus, and
        // clicked is counted right after it returns.
        QCoreApplication::sendEvent(&label, &press);
        EXPECT_EQ(clicked.count(), c.clicks ? 1 : 0)
            << static_cast<int>(c.role) << " key " << c.key.key << " modifiers " << c.key.modifiers;
        // Link and Button labels are reachable with Tab; with no role, the label stays out of the
        // tab chain.
        EXPECT_EQ(label.focusPolicy(), c.role == TClickRole::None ? Qt::NoFocus : Qt::TabFocus);
    }
}

// The link takes its accessible name from its text, and the picture from the name passed with its
// role. Both must be focusable and expose press as their only action.
TEST(ClickLabel, ALinkOrAButtonForAssistiveTechnologyWithItsPressAction) {
    testApplication();
    TClickLabel link;
    link.setText(QStringLiteral("contact@brumadel.example.org"));  // the text first, as the windows do
    link.setKeyboardActivation(TClickRole::Link);
    TClickLabel picture;
    picture.setKeyboardActivation(TClickRole::Button, QStringLiteral("Ouvrir la simulation"));
    TClickLabel bullet;  // a picture that does nothing stays a picture
    bullet.setPixmap(QPixmap(8, 8));
    const struct {
        TClickLabel* label;
        QAccessible::Role role;
        const char* name;
    } cases[] = {{&link, QAccessible::Link, "contact@brumadel.example.org"},
                 {&picture, QAccessible::Button, "Ouvrir la simulation"}};
    for (const auto& c : cases) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.label);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_TRUE(a->state().focusable);
        ASSERT_NE(a->actionInterface(), nullptr);
        EXPECT_EQ(a->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        QSignalSpy clicked(c.label, &TClickLabel::clicked);
        // Pressing through the action interface must emit clicked exactly once, as an activating
        // key does.
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicked.count(), 1);
    }
    // A label with a pixmap and no keyboard role reports itself as a graphic, not a button.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&bullet)->role(), QAccessible::Graphic);
}

}  // namespace
}  // namespace gravitaria::test
