// The small controls and the top-level error report.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <QToolTip>

#include "error_report.h"
#include "fonts.h"
#include "errors.h"
#include "radio_group.h"
#include "recording_platform.h"
#include "track_bar.h"

namespace gravitaria::test {
namespace {

// The program's application object, whose top-level handler reports errors.
QApplication& testApplication() {
    // argc and argv are static because the application keeps them. The object is made on the first
    // call only and is shared by every test in this file.
    static int argc = 1;
    static char name[] = "controls_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new TApplication(argc, argv);
    return *app;
}

// clicked fires once for each real change of selection, whether it comes from setItemIndex or a
// mouse click; choosing the current item again emits nothing.
TEST(RadioGroup, ClickedOnlyWhenTheSelectionChanges) {
    testApplication();
    TRadioGroup group(QStringLiteral("Choix"), {QStringLiteral("a"), QStringLiteral("b"),
                                               QStringLiteral("c")});
    QSignalSpy spy(&group, &TRadioGroup::clicked);
    // -2 is a value the group is not expected to report, so seeing it means the handler has not
    // run.
    int seenIndex = -2;
    QObject::connect(&group, &TRadioGroup::clicked, [&] { seenIndex = group.itemIndex(); });
    group.setItemIndex(1);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(seenIndex, 1);   // the new index is in force when the handler runs
    group.setItemIndex(1);
    EXPECT_EQ(spy.count(), 1);
    group.resize(200, 100);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    // Clicking the button that is already checked emits nothing. The click lands at (6, 6), near
    // the button's top-left corner.
    QTest::mouseClick(group.button(1), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseClick(group.button(2), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(group.itemIndex(), 2);
    // -1 leaves no item chosen and emits nothing, so clearing is silent while choosing is not.
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(2)->isChecked());
    EXPECT_EQ(spy.count(), 2);
    group.setItemIndex(0);
    EXPECT_EQ(spy.count(), 3);
    // Out-of-range values are clamped. 9 becomes the last index, 2, which is a change from 0 and
    // so emits. -5 becomes -1.
    group.setItemIndex(9);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(spy.count(), 4);
    group.setItemIndex(-5);
    EXPECT_EQ(group.itemIndex(), -1);
}

TEST(Fonts, TahomaWhenTheSystemHasIt) {
    testApplication();
    // tahomaFont takes a pixel size and a bold flag. When the font file checked below exists, the
    // family must resolve to that font; otherwise any non-empty substitute is accepted.
    const QFont font = tahomaFont(15, true);
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_TRUE(font.bold());
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
    } else {
        EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    }
}

// Dark pixels of a text drawn in black on white.
int inkOf(const QFont& font, const QString& text) {
    // Draws the text on a baseline at y = 150 in an 800 by 200 white image, then counts the pixels
    // whose grey level is below 128.
    QImage image(800, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 150, text);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
}

TEST(Fonts, BoldTextReadsAsBoldAtEverySize) {
    testApplication();
    const QString text = QStringLiteral("Gravitaria");
    for (int pixels : {11, 13, 15, 32, 43, 72}) {
        SCOPED_TRACE(pixels);
        const QFont bold = tahomaFont(pixels, true);
        // The bold font may come back smaller than asked, so the regular one is built at the size
        // actually used, which keeps the comparison fair.
        EXPECT_LE(bold.pixelSize(), pixels);
        const QFont regular = tahomaFont(bold.pixelSize(), false);
        // Bold must carry more than 6/5 of the regular ink, in integer arithmetic: 1000 dark
        // pixels in regular need more than 1200 in bold.
        EXPECT_GT(inkOf(bold, text), inkOf(regular, text) * 6 / 5);
    }
}

TEST(TrackBar, ShowsItsPositionWhileDragged) {
    testApplication();
    TTrackBar bar(0, 50, 5);
    bar.resize(281, 40);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Press on the thumb, drag it to the right: the tip follows the position.
    const QPoint thumb(bar.mapFromGlobal(bar.positionTipPlace()).x(), bar.height() / 2);
    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
    // This move is built by hand so that it carries the left button as held, which a drag needs,
    // and it goes straight to the bar.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, thumb.y()), bar.mapToGlobal(QPointF(200, thumb.y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
    // x = 200 on a 281-pixel bar must put the position strictly between 20 and 50.
    EXPECT_GT(bar.position(), 20);
    EXPECT_LT(bar.position(), 50);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::number(bar.position()));
    // Below the thumb.
    EXPECT_GT(bar.mapFromGlobal(bar.positionTipPlace()).y(), thumb.y());
    // Releasing the button ends the drag and must hide the tip.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(200, thumb.y()));
    EXPECT_FALSE(QToolTip::isVisible());
}

// A full stop is appended only when the last character's code is above '.'. Letters and digits all
// are, so a message ending in a word gains one, and an empty text stays empty.
TEST(ErrorReport, FullStopAddedAboveTheFullStopOnly) {
    EXPECT_EQ(reportText(QStringLiteral("Débordement d'entier")),
              QStringLiteral("Débordement d'entier."));
    EXPECT_EQ(reportText(QStringLiteral("Fini.")), QStringLiteral("Fini."));
    EXPECT_EQ(reportText(QStringLiteral("valeur !")), QStringLiteral("valeur !"));  // '!' < '.'
    EXPECT_EQ(reportText(QStringLiteral("x/")), QStringLiteral("x/."));            // '/' > '.'
    EXPECT_EQ(reportText(QStringLiteral("a-")), QStringLiteral("a-"));             // '-' < '.'
    EXPECT_EQ(reportText(QString()), QString());
}

// An error thrown in a nested handler is held until rethrowPending raises it in the outer code,
// which stops there, so step 4 never runs. Only one box appears.
TEST(ErrorReport, OneBoxForAnErrorEndingTheHandlerAndItsCaller) {
    ScopedRecordingPlatform platform;
    std::vector<int> steps;
    runHandler([&] {
        steps.push_back(1);
        // A nested handler (raised by a change made here) fails...
        runHandler([&] {
            steps.push_back(2);
            throw ZeroDivideError();
        });
        steps.push_back(3);
        rethrowPending();   // ...and ends this one right after the change.
        steps.push_back(4);
    });
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Division par zéro en virgule flottante."));
    EXPECT_EQ(platform.boxes[0].caption, QStringLiteral("Gravitaria"));
    EXPECT_EQ(platform.boxes[0].icon, MessageIcon::Stop);
    // Once every handler has returned, none is active.
    EXPECT_FALSE(inHandler());

    // A nested error no outer code rethrew is still reported, once.
    runHandler([&] { runHandler([] { throw RangeError(); }); });
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].text, QStringLiteral("Erreur de vérification d'étendue."));
    // An empty handler run afterwards shows no box, so a reported error does not stay pending.
    runHandler([] {});
    EXPECT_EQ(platform.boxes.size(), 2u);
}

TEST(ErrorReport, ApplicationReportsErrorsEscapingAnEvent) {
    testApplication();
    ScopedRecordingPlatform platform;
    // The tests run under the program's TApplication.
    ASSERT_NE(qobject_cast<TApplication*>(QCoreApplication::instance()), nullptr);
    class Thrower : public QObject {
    public:
        // Throws only for a user event and passes every other event on, so building and setting up
        // the object does not throw.
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) throw IntOverflowError();
            return QObject::event(e);
        }
    } thrower;
    QEvent event(QEvent::User);
    bool delivered = true;
    // The application must catch the error inside the dispatch. sendEvent then returns false and
    // one box is shown; reaching the catch block fails the test.
    try {
        delivered = QCoreApplication::sendEvent(&thrower, &event);
    } catch (...) {
        ADD_FAILURE() << "the error escaped the event dispatch";
    }
    EXPECT_FALSE(delivered);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Débordement d'entier."));
}

}  // namespace
}  // namespace gravitaria::test
