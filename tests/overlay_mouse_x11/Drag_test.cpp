// The overlay on a real X server with a compositing manager, driven by the system's own
// pointer (xdotool), as a user's mouse would.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

using namespace ControlModule;

namespace {

// Lets the event loop run until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Runs the event loop for a while, for what the window system still has to deliver.
void settle(int ms = 150)
{
    waitFor([] { return false; }, ms);
}

// Drives the X server's pointer; the events reach the program through the server.
void xdotool(const QStringList& args)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(' ').toStdString();
    settle(100);
}

void pointerTo(int x, int y) { xdotool({"mousemove", "--sync", QString::number(x), QString::number(y)}); }

// A plain window that counts the presses it receives.
class Beneath : public QWidget {
public:
    Beneath() : QWidget(nullptr, Qt::FramelessWindowHint) {}
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(20, 60, 200)); }
};

class AnswerSave : public platform::Dialogs {
public:
    QString path;
    QStringList messages;
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&) override { return path; }
    void Message(QWidget*, const QString&, const QString& text) override { messages << text; }
};

} // namespace

class OverlayOnScreen : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(QGuiApplication::platformName() == QLatin1String("xcb")) << "needs an X server";
        Launch(QSize(1440, 900));
        ASSERT_TRUE(waitFor([] { return o().windowHandle() && o().windowHandle()->isExposed(); }));
        settle();
    }
    void TearDown() override
    {
        QProcess::execute(QStringLiteral("xdotool"), {"mouseup", "1"});
        platform::SetDialogsForTest(nullptr);
        ProgramTest::TearDown();
    }
    static MyOverlay& o() { return *ControlModule::o; }
    QRect frame() const { return QRect(o().Left(), o().Top(), o().Width(), o().Height()); }
};

TEST_F(OverlayOnScreen, DraggingTheBandMovesTheOverlayByThePointersMovement)
{
    const QRect before = frame();
    const QPoint grip = before.topLeft() + QPoint(150, 20); // the move strip inside the top band
    pointerTo(grip.x(), grip.y());
    xdotool({"mousedown", "1"});
    ASSERT_TRUE(waitFor([] { return BorderSelect == QLatin1String("AppTop"); }));
    // In steps, as a hand moves.
    pointerTo(grip.x() + 20, grip.y() + 10);
    pointerTo(grip.x() + 50, grip.y() + 25);
    pointerTo(grip.x() - 70, grip.y() + 60);
    xdotool({"mouseup", "1"});
    const QRect expected = before.translated(-70, 60);
    EXPECT_TRUE(waitFor([&] { return frame() == expected; })) << frame().x() << "," << frame().y();
    // The window itself is where the program says it is.
    EXPECT_TRUE(waitFor([&] { return o().geometry().topLeft() == expected.topLeft(); }));
    EXPECT_EQ(GridCenterX, expected.x() + expected.width() / 2);
    EXPECT_EQ(GridCenterY, expected.y() + expected.height() / 2);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(OverlayOnScreen, DraggingTheBottomRightCornerGrowsTheGridAndTheSizeFieldsFollow)
{
    Aspect = 0; // a free aspect: width and height follow the pointer each
    const QRect before = frame();
    const QPoint corner = before.topLeft() + QPoint(before.width() - 4, before.height() - 4);
    pointerTo(corner.x(), corner.y());
    xdotool({"mousedown", "1"});
    ASSERT_TRUE(waitFor([] { return BorderSelect == QLatin1String("BottomRight"); }));
    pointerTo(corner.x() + 30, corner.y() + 15);
    pointerTo(corner.x() + 60, corner.y() + 40);
    xdotool({"mouseup", "1"});
    const QSize grown = before.size() + QSize(60, 40);
    EXPECT_TRUE(waitFor([&] { return frame().size() == grown; })) << frame().width() << "x" << frame().height();
    EXPECT_EQ(frame().topLeft(), before.topLeft());
    EXPECT_EQ(GridWidth, grown.width() - 2 * Border);
    EXPECT_EQ(GridHeight, grown.height() - 2 * Border);
    ControlWindow* cw = ControlWindow::Instance();
    EXPECT_EQ(cw->CWGridWidth->text(), QString::number(GridWidth));
    EXPECT_EQ(cw->CWGridHeight->text(), QString::number(GridHeight));
    EXPECT_EQ(o().Composed().size(), grown);
    EXPECT_TRUE(waitFor([&] { return o().geometry().size() == grown; }));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(OverlayOnScreen, ALockedGridLetsAClickThroughToTheWindowBeneath)
{
    Beneath beneath;
    beneath.setGeometry(frame().adjusted(-40, -40, 40, 40));
    beneath.show();
    ASSERT_TRUE(waitFor([&] { return beneath.windowHandle() && beneath.windowHandle()->isExposed(); }));
    o().raise();
    settle();
    const QPoint inside = frame().topLeft() + QPoint(frame().width() / 2, frame().height() / 2);

    // Unlocked, the overlay takes the click.
    pointerTo(inside.x(), inside.y());
    xdotool({"click", "1"});
    settle();
    EXPECT_EQ(beneath.presses, 0);
    EXPECT_FALSE(o().IgnoreMouseClicks());

    // Locked: the next press the overlay sees switches click-through on, and from then on
    // the clicks reach the window beneath.
    GridLockStatus = true;
    xdotool({"click", "1"});
    ASSERT_TRUE(waitFor([] { return o().IgnoreMouseClicks(); }));
    EXPECT_EQ(beneath.presses, 0);
    settle(300);
    xdotool({"click", "1"});
    EXPECT_TRUE(waitFor([&] { return beneath.presses == 1; })) << beneath.presses;
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(OverlayOnScreen, SavedCaptureShowsTheScreenAndTheGridWithoutTheBand)
{
    Beneath beneath;
    beneath.setGeometry(frame().adjusted(-40, -40, 40, 40));
    beneath.show();
    ASSERT_TRUE(waitFor([&] { return beneath.windowHandle() && beneath.windowHandle()->isExposed(); }));
    BorderType = LanguageModule::WordDarkOnly;
    o().RedrawGrid();
    o().raise();
    settle(300);

    QTemporaryDir dir;
    AnswerSave answers;
    answers.path = dir.filePath(QStringLiteral("shot.png"));
    platform::SetDialogsForTest(&answers);
    o().ImageSave();
    ASSERT_TRUE(answers.messages.isEmpty()) << answers.messages.join(' ').toStdString();
    const QImage shot(answers.path);
    ASSERT_EQ(shot.size(), QSize(o().Width(), o().Height()));
    // Inside the top band, away from every grid line: the window beneath, not the band's grey.
    EXPECT_EQ(shot.pixel(60, 15) | 0xFF000000u, qRgb(20, 60, 200));
    // The grid's outline along its left edge, in the grid colour.
    EXPECT_EQ(shot.pixel(int(GridXYOrigin), 100) | 0xFF000000u, GridColor | 0xFF000000u);
    // Afterwards the band is back, on the overlay and on the screen.
    EXPECT_EQ(BorderType, LanguageModule::WordDarkOnly);
    EXPECT_EQ(MaskGrey(60, 15), 136);
}
