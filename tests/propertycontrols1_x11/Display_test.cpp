// The transparency and lock controls acting on the real overlay window of an X server
// with a compositing manager, and the overlay following the controls on the screen.
// Set QV_SHOT_DIR to keep a screenshot of each step.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSlider>
#include <QThread>
#include <QToolButton>
#include <QWheelEvent>

namespace {

void settle(int ms = 300)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// A plain window of one colour beneath the overlay that counts the presses it gets.
class Backdrop : public QWidget {
public:
    explicit Backdrop(const QRect& at) : QWidget(nullptr, Qt::FramelessWindowHint) { setGeometry(at); }
    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 255)); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class OnScreen : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(OverlayWindow::CompositorActive()) << "the display tests need a compositing manager";
        Launch(QGuiApplication::primaryScreen()->size());
        w = ControlWindow::Existing();
        ASSERT_NE(w, nullptr);
        // Keep the control window clear of the overlay.
        w->SetLeft(10);
        w->SetTop(10);
        backdrop = std::make_unique<Backdrop>(overlayRect().adjusted(-40, -40, 40, 40));
        backdrop->show();
        overlay().UpdateShow();
        overlay().raise();
        settle();
    }
    void TearDown() override
    {
        backdrop.reset();
        ProgramTest::TearDown();
    }
    MyOverlay& overlay() { return *ControlModule::o; }
    QRect overlayRect() { return {overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height()}; }
    // A point on the grid's left frame line, opaque in the mask, on the screen.
    QPoint onLine() { return {overlay().Left() + int(ControlModule::GridXYOrigin), overlay().Top() + overlay().Height() / 2}; }
    void keep(const QString& name)
    {
        const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        screen().save(dir + QStringLiteral("/props-%1.png").arg(name));
    }

    ControlWindow* w = nullptr;
    std::unique_ptr<Backdrop> backdrop;
};

TEST_F(OnScreen, TransparencyFadesTheWholeOverlayOverWhatLiesBeneath)
{
    const QRgb line = ControlModule::GridColor | 0xFF000000u;
    QPoint at = onLine();
    ASSERT_EQ(qGray(ControlModule::m->pixel(at - QPoint(overlay().Left(), overlay().Top()))), 0);
    EXPECT_LE(distance(screen().pixel(at), line), 6);
    keep("opaque");

    // The button's steps: 67, then 33 percent of the line over the blue beneath.
    for (int percent : {67, 33}) {
        w->CWTransparencyBttn->click();
        ASSERT_EQ(w->CWTransparency->value(), percent);
        settle();
        const double a = percent / 100.0;
        const QRgb expected = qRgb(int(qRed(line) * a + 0 * (1 - a)), int(qGreen(line) * a),
                                   int(qBlue(line) * a + 255 * (1 - a)));
        EXPECT_LE(distance(screen().pixel(at), expected), 9) << percent << " " << std::hex << screen().pixel(at);
        keep(QStringLiteral("transparency-%1").arg(percent));
    }
    // A roll toward the user over the button makes it more opaque again.
    QWheelEvent roll(QPointF(3, 3), QPointF(3, 3), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w->CWTransparencyBttn, &roll);
    EXPECT_EQ(w->CWTransparency->value(), 38);

    // At 0 the overlay is gone from the screen: only the blue beneath shows.
    qv::SetValue(w->CWTransparency, 0);
    settle();
    EXPECT_EQ(screen().pixel(at), qRgb(0, 0, 255));
    qv::SetValue(w->CWTransparency, 100);
    settle();
    EXPECT_LE(distance(screen().pixel(at), line), 6);
}

TEST_F(OnScreen, TheLockedGridLetsClicksThroughToTheWindowBeneath)
{
    const QPoint at = overlayRect().center();
    auto click = [&] {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        settle(150);
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
        settle();
    };
    click();
    EXPECT_EQ(backdrop->presses, 0); // the overlay takes the click

    w->CWGridLockBttn->click();
    settle();
    EXPECT_TRUE(overlay().isVisible());
    click();
    EXPECT_EQ(backdrop->presses, 1);

    w->CWGridLockBttn->click();
    settle();
    click();
    EXPECT_EQ(backdrop->presses, 1);
}

TEST_F(OnScreen, TheOverlayFollowsTheControls)
{
    // Count the grid's lines crossing a column of the screen: dark-on-blue changes.
    auto linesAcross = [&](int x) {
        const QImage shot = screen();
        const QRgb line = ControlModule::GridColor | 0xFF000000u;
        int runs = 0;
        bool in = false;
        for (int y = overlay().Top() + 31; y < overlay().Top() + overlay().Height() - 13; ++y) {
            const bool on = distance(shot.pixel(x, y), line) <= 6;
            if (on && !in)
                ++runs;
            in = on;
        }
        return runs;
    };
    const int x = overlay().Left() + overlay().Width() / 3;
    settle();
    const int before = linesAcross(x);
    keep("start");
    for (int k = 0; k < 3; ++k)
        w->CWLineCountHBttn->click(); // 2 → 3 → 4 → 5
    settle();
    EXPECT_GT(linesAcross(x), before);
    keep("lines");

    const QRect grid = overlayRect();
    w->CWBorderBttn->click();
    settle();
    EXPECT_EQ(overlayRect(), grid.adjusted(-12, -12, 12, 12));
    keep("border");

    w->CWColorBttn->click();
    settle();
    EXPECT_LE(distance(screen().pixel(onLine()), ControlModule::GridColor | 0xFF000000u), 6);
    keep("colour");

    QLineEdit* width = w->CWGridWidth;
    width->setText(QStringLiteral("400"));
    emit width->textEdited(width->text());
    settle();
    EXPECT_EQ(overlay().Width(), 400 + 24);
    keep("width");

    w->CWGridVisibleBttn->click();
    settle();
    EXPECT_EQ(screen().pixel(onLine()), qRgb(0, 0, 255));
    keep("hidden");
    w->CWGridVisibleBttn->click();
    settle();
    EXPECT_LE(distance(screen().pixel(onLine()), ControlModule::GridColor | 0xFF000000u), 6);
}

} // namespace
