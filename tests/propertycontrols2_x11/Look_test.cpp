#include "support/Screen.h"
// The option controls on a real display: the guides chosen with the cross button show
// over the screen, the button's icon changes with each press, and a locked grid keeps its
// proportion on screen. Set QV_SHOT_DIR to keep the pictures.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace {

void settle(int ms = 300)
{
    SettleEvents(ms);
}

QImage grab(const QRect& area, const QString& name)
{
    settle();
    return GrabScreen(area, QStringLiteral("propertycontrols2-") + name);
}

// True when a pixel of the grid colour lies within two pixels of (x, y).
bool gridColourNear(const QImage& shot, int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (shot.rect().contains(p) && (shot.pixel(p) & 0xFFFFFF) == (ControlModule::GridColor & 0xFFFFFF))
                return true;
        }
    return false;
}

class OptionLook : public ProgramTest {};

TEST_F(OptionLook, GuidesIconAndLockedProportionShowOnScreen)
{
    Launch(QGuiApplication::primaryScreen()->size());
    ControlWindow* w = ControlWindow::Existing();
    ASSERT_NE(w, nullptr);
    MyOverlay& overlay = *ControlModule::o;
    // Keep the overlay clear of the palette window.
    overlay.Move(40, 40);
    w->move(700, 100);
    settle();

    const auto buttonArea = [&] {
        return QRect(w->CWCrossBttn->mapToGlobal(QPoint(0, 0)), w->CWCrossBttn->size());
    };
    const QImage iconNone = grab(buttonArea(), "cross-none");
    w->CWCrossBttn->click(); // HorVer
    w->CWCrossBttn->click(); // Diagonal
    ASSERT_EQ(ControlModule::CWCrossHair, "Diagonal");
    const QImage iconDiagonal = grab(buttonArea(), "cross-diagonal");
    EXPECT_NE(iconNone, iconDiagonal);

    const QRect frame(overlay.Left(), overlay.Top(), overlay.Width(), overlay.Height());
    const QImage diagonal = grab(frame, "diagonal");
    // Both diagonals cross the grid's middle; a point a quarter along lies on one only.
    const int W = int(ControlModule::GridWidth), H = int(ControlModule::GridHeight);
    EXPECT_TRUE(gridColourNear(diagonal, W / 2, H / 2));
    EXPECT_TRUE(gridColourNear(diagonal, W / 4, H / 4));
    EXPECT_TRUE(gridColourNear(diagonal, W / 4, H - 1 - H / 4));
    EXPECT_FALSE(gridColourNear(diagonal, W / 2, H / 4));

    // Lock the proportion, then widen the grid: it grows in proportion on the screen too.
    w->CWAspectLockBttn->click();
    overlay.ResizeGrid(W, 0);
    const QImage locked = grab(QRect(overlay.Left(), overlay.Top(), overlay.Width(), overlay.Height()), "locked");
    EXPECT_EQ(locked.width(), 2 * W);
    EXPECT_EQ(locked.height(), int(std::lround(2 * W * double(float(double(H) / W)))));
    EXPECT_TRUE(gridColourNear(locked, locked.width() / 4, locked.height() / 4));
    // The palette as the user sees it now (kept only with QV_SHOT_DIR).
    w->SetTop(0);
    w->SetHeight(ControlWindow::kExpertHeight);
    grab(w->geometry(), "palette");
    for (const QString& e : unhandled)
        ADD_FAILURE() << e.toStdString();
}

} // namespace
