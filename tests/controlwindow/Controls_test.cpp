// The control kinds of our own and the relay of raw events to handlers: key codes, the
// wheel's sign, the up/down arrows and the lists that ignore the wheel.
#include "support/Fixture.h"

#include "controlwindow/ControlWindow.h"
#include "controlwindow/Controls.h"
#include "util/Fault.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QThread>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

namespace {

// Only the angle delta is set: there is no pixel delta, no button, no modifier and no inversion,
// so the step count rests on the angle alone.
QWheelEvent wheelEvent(QPoint angle, QPointF at = QPointF(4, 5))
{
    return QWheelEvent(at, at, QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
}

QMouseEvent mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // A move carries no triggering button, while buttons still tells what is held. With the
    // default left button held, a move is a drag; with NoButton it is a hover.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    return QMouseEvent(type, at, at, at, button, buttons, Qt::NoModifier);
}

TEST(KeyText, CursorKeysArriveAsCodes28To31AndOtherKeysAsTheirCharacter)
{
    struct Case {
        int key;
        QString text;
        int code; // 0: the key gives no text
    };
    const Case cases[] = {
        {Qt::Key_Left, {}, 28},  {Qt::Key_Right, {}, 29}, {Qt::Key_Up, {}, 30},       {Qt::Key_Down, {}, 31},
        {Qt::Key_A, "a", 'a'},   {Qt::Key_Return, "\r", 13}, {Qt::Key_Escape, {}, 27}, {Qt::Key_Shift, {}, 0},
    };
    for (const Case& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        const QString key = qv::KeyText(&e);
        if (c.code == 0) {
            EXPECT_TRUE(key.isEmpty()) << c.key;
        } else {
            ASSERT_EQ(key.size(), 1) << c.key;
            EXPECT_EQ(key.at(0).unicode(), c.code) << c.key;
        }
    }
}

TEST(WheelSteps, ARollTowardTheUserIsPositiveAndAnyMovementCountsAtLeastOne)
{
    struct Case {
        int angleY, steps;
    };
    // Each 120 is one notch and the sign flips: -360 gives 3 and 240 gives -2. A part notch of 15
    // still counts as one step of its sign.
    const Case cases[] = {{-120, 1}, {120, -1}, {-360, 3}, {240, -2}, {-15, 1}, {15, -1}, {0, 0}};
    for (const Case& c : cases) {
        QWheelEvent e = wheelEvent(QPoint(0, c.angleY));
        EXPECT_EQ(qv::WheelStepsY(&e), c.steps) << c.angleY;
    }
}

TEST(ShownHelpTag, CarriageReturnsBecomeLineBreaksWithoutATrailingOne)
{
    EXPECT_EQ(qv::ShownHelpTag("Border size\r"), "Border size");
    // Every carriage return becomes a newline and inner runs are kept, but all trailing ones are
    // dropped, two of them here.
    EXPECT_EQ(qv::ShownHelpTag("a:\r\rb\rc\r\r"), "a:\n\nb\nc");
    EXPECT_EQ(qv::ShownHelpTag("plain"), "plain");
}

class Relay : public ::testing::Test {
protected:
    // The host owns the buttons made with it as parent and deletes them along with itself when
    // each test ends.
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
};

TEST_F(Relay, WheelReachesTheHandlerWithThePositionAndSignAndItsAnswerDecides)
{
    auto* button = new QToolButton(host.get());
    int calls = 0, gotX = 0, gotY = 0, gotDy = 0;
    bool answer = true;
    ControlEvents::Of(button)->wheel = [&](int x, int y, int, int dy) {
        ++calls;
        gotX = x;
        gotY = y;
        gotDy = dy;
        return answer;
    };
    QWheelEvent toward = wheelEvent(QPoint(0, -120), QPointF(7, 9));
    // The event starts unaccepted, so the true from sendEvent shows the relay took it on the
    // handler's true answer.
    toward.setAccepted(false);
    EXPECT_TRUE(QCoreApplication::sendEvent(button, &toward));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gotX, 7);
    EXPECT_EQ(gotY, 9);
    // A roll of -120 reaches the handler as dy 1, with the position passed through unchanged.
    EXPECT_EQ(gotDy, 1);
    answer = false;
    QWheelEvent away = wheelEvent(QPoint(0, 120));
    QCoreApplication::sendEvent(button, &away);
    EXPECT_EQ(gotDy, -1);
    EXPECT_EQ(ControlEvents::Of(button), ControlEvents::Of(button)); // one relay per control
}

TEST_F(Relay, AnEscapedErrorInAHandlerGoesToTheUnhandledPathNotThroughQt)
{
    std::vector<QString> escaped;
    qv::SetUnhandledHook([&](std::exception_ptr e) { escaped.push_back(qv::DescribeException(e)); });
    auto* button = new QToolButton(host.get());
    ControlEvents::Of(button)->keyDown = [](const QString&) -> bool { throw std::runtime_error("boom"); };
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &e);
    // The hook is cleared before the asserts, which may end the test early, so it never outlives
    // the vector it writes to.
    qv::SetUnhandledHook(nullptr);
    ASSERT_EQ(escaped.size(), 1u);
    EXPECT_TRUE(escaped[0].contains("boom"));
}

TEST_F(Relay, OptionListsAndTheSliderIgnoreTheWheel)
{
    auto window = std::make_unique<ControlWindow>();
    window->CWAspect->addItems({"1:Phi", "1:1"});
    QWheelEvent overList = wheelEvent(QPoint(0, -120));
    // The list holds more than one row, so a wheel step that got through would move its index off
    // 0. The slider starts at 100, and a roll away would lower it.
    QCoreApplication::sendEvent(window->CWAspect, &overList);
    EXPECT_EQ(window->CWAspect->currentIndex(), 0);
    QWheelEvent overSlider = wheelEvent(QPoint(0, 120));
    QCoreApplication::sendEvent(window->CWTransparency, &overSlider);
    EXPECT_EQ(window->CWTransparency->value(), 100);
}

TEST_F(Relay, EnterMoveAndPressReachTheirHandlers)
{
    auto* button = new QToolButton(host.get());
    button->setMouseTracking(true); // as the binding of a move handler sets it
    int entered = 0, moved = 0, pressed = 0, dragged = 0;
    ControlEvents* relay = ControlEvents::Of(button);
    relay->enter = [&] { ++entered; };
    relay->move = [&](int, int) { ++moved; };
    relay->drag = [&](int, int) { ++dragged; };
    relay->down = [&](int, int) {
        ++pressed;
        return false; // the button still sees the press
    };
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(button, &enter);
    QMouseEvent hover = mouse(QEvent::MouseMove, QPointF(2, 2), Qt::NoButton);
    QCoreApplication::sendEvent(button, &hover);
    QMouseEvent press = mouse(QEvent::MouseButtonPress, QPointF(2, 2));
    QCoreApplication::sendEvent(button, &press);
    // With the left button held, this move counts as a drag, not a second move.
    QMouseEvent drag = mouse(QEvent::MouseMove, QPointF(3, 3));
    QCoreApplication::sendEvent(button, &drag);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(dragged, 1);
    // The down handler answered false, so the button handled the press as well. With no release
    // sent, it is still down.
    EXPECT_TRUE(button->isDown());
}

TEST(UpDownArrows, APressOnAHalfStepsOnceAtOnceAndRepeatsWhileHeld)
{
    UpDownArrows arrows;
    // The presses at y 4 and y 18 fall in the upper and lower halves of this 22-pixel height.
    arrows.resize(13, 22);
    int ups = 0, downs = 0;
    QObject::connect(&arrows, &UpDownArrows::up, [&] { ++ups; });
    QObject::connect(&arrows, &UpDownArrows::down, [&] { ++downs; });
    // Taking no focus means a click on the arrows leaves the keyboard where it was.
    EXPECT_EQ(arrows.focusPolicy(), Qt::NoFocus);

    QMouseEvent pressUp = mouse(QEvent::MouseButtonPress, QPointF(6, 4));
    QCoreApplication::sendEvent(&arrows, &pressUp);
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, QPointF(6, 4), Qt::NoButton);
    QCoreApplication::sendEvent(&arrows, &release);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 0);

    QMouseEvent pressDown = mouse(QEvent::MouseButtonPress, QPointF(6, 18));
    QCoreApplication::sendEvent(&arrows, &pressDown);
    EXPECT_EQ(downs, 1);
    // Held: the step repeats after the delay.
    QElapsedTimer clock;
    clock.start();
    // Events are pumped for the repeat delay plus three intervals. Timing varies, so only a lower
    // bound on the step count is checked.
    while (clock.elapsed() < UpDownArrows::kRepeatDelayMs + 3 * UpDownArrows::kRepeatIntervalMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    QCoreApplication::sendEvent(&arrows, &release);
    const int held = downs;
    EXPECT_GE(held, 3);
    // Released: no further steps.
    clock.restart();
    // After the release, waiting three more intervals must bring no further step.
    while (clock.elapsed() < 3 * UpDownArrows::kRepeatIntervalMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(downs, held);
    EXPECT_EQ(ups, 1);
}

} // namespace
