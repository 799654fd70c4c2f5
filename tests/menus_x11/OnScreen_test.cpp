/*
 * Each test drives the real control window with QTest mouse clicks and key presses, waits for
 * events to settle, then checks geometry, visibility or program state. Before every test the
 * fixture launches the program at the primary screen's size, then shows and activates the control
 * window and settles events. Every action is followed by a settle before its effects are read.
 * Screen grabs get names with a menu- prefix.
 */
#include "support/Screen.h"
// The menu bar on a real display: shown across the top of the control window, its menus
// open with their items, and a shortcut typed in the control window runs its command.
// Set QV_SHOT_DIR to keep the pictures.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "menubar/CWMenu.h"
#include "overlay/MyOverlay.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <set>

namespace {

// The default of 300 ms follows showing windows and opening menus; tests pass 100 where only a
// menu closes or a key is handled.
void settle(int ms = 300)
{
    SettleEvents(ms);
}

// The prefix keeps this file's pictures apart from others: the grab of the bar is named menu-bar.
QImage grab(const QRect& area, const QString& name)
{
    return GrabScreen(area, QStringLiteral("menu-") + name);
}


class OnScreen : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch(QGuiApplication::primaryScreen()->size());
        cw()->show();
        // Activation gives the control window keyboard focus, which the key clicks in the shortcut
        // test need in order to reach it.
        cw()->activateWindow();
        settle();
    }
    // Returns the instance created by Launch, so it is only meaningful after SetUp has run.
    static ControlWindow* cw() { return ControlWindow::Existing(); }
};

TEST_F(OnScreen, TheBarStandsAtTheTopOfTheControlWindow)
{
    CWMenu* bar = CWMenuBar();
    ASSERT_TRUE(bar->isVisible());
    // The bar sits at the window's own origin, and its height equals the height the window
    // reserves for it.
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_GT(cw()->MenuBarHeight(), 0);
    EXPECT_EQ(bar->height(), cw()->MenuBarHeight());
    // The three titles lie side by side in the bar.
    const QRect file = bar->actionGeometry(FileMenu());
    const QRect view = bar->actionGeometry(ViewMenu());
    const QRect help = bar->actionGeometry(HelpMenu());
    // Strict comparisons: neighbouring titles may not touch or overlap, and the last title must
    // end within the bar's width.
    EXPECT_LT(file.right(), view.left());
    EXPECT_LT(view.right(), help.left());
    EXPECT_LE(help.right(), bar->width());
    // The bar shows text: more than its background colour.
    const QImage shot = grab(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()), QStringLiteral("bar"));
    EXPECT_GT(CountColours(shot), 4);
}

TEST_F(OnScreen, EachMenuOpensWithItsVisibleItems)
{
    CWMenu* bar = CWMenuBar();
    struct Menu {
        QAction* title;
        int shown; // items shown, separators included
    };
    // Counts take only visible actions, separators included, so hiding or adding an item changes
    // these numbers.
    const Menu menus[] = {{FileMenu(), 15}, {ViewMenu(), 23}, {HelpMenu(), 24}};
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.title->objectName().toStdString());
        QMenu* menu = m.title->menu();
        // Clicking the centre of the title opens the menu as a user would; the popup itself is
        // reached through the title action's menu().
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(m.title).center());
        settle();
        ASSERT_TRUE(menu->isVisible());
        int shown = 0, withIcon = 0;
        for (QAction* item : menu->actions()) {
            if (!item->isVisible())
                continue;
            ++shown;
            // Every visible item must have been laid out with a non-empty rectangle.
            EXPECT_FALSE(menu->actionGeometry(item).isEmpty());
            if (!item->icon().isNull())
                ++withIcon;
        }
        EXPECT_EQ(shown, m.shown);
        EXPECT_GT(withIcon, 0);
        // A popup menu is a top-level window, so its geometry is already in screen coordinates and
        // needs no mapping.
        const QImage shot = grab(menu->geometry(), m.title->objectName());
        EXPECT_GT(CountColours(shot), 8);
        // Closed before the next title is clicked, so only one popup is open for each grab.
        menu->hide();
        settle(100);
    }
}

TEST_F(OnScreen, ShortcutsRunTheirCommands)
{
    // Grid lock must start off, so that a change to true proves the Ctrl+L shortcut ran.
    ASSERT_FALSE(ControlModule::GridLockStatus);
    QTest::keyClick(cw(), Qt::Key_L, Qt::ControlModifier);
    settle(100);
    EXPECT_TRUE(ControlModule::GridLockStatus);
    // Locking the grid also makes the overlay ignore mouse clicks.
    EXPECT_TRUE(ControlModule::o->IgnoreMouseClicks());
    // Ctrl+H twice: the first press hides the overlay and the second shows it again, so the
    // shortcut toggles.
    QTest::keyClick(cw(), Qt::Key_H, Qt::ControlModifier);
    settle(100);
    EXPECT_FALSE(ControlModule::o->Visible());
    QTest::keyClick(cw(), Qt::Key_H, Qt::ControlModifier);
    settle(100);
    EXPECT_TRUE(ControlModule::o->Visible());
    EXPECT_TRUE(unhandled.empty());
}

} // namespace
