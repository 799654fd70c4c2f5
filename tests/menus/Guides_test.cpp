// The View menu's guide-line modes and its border, orientation and aspect items.
#include "MenuSupport.h"

#include "controlwindow/MenuCommands.h"
#include "util/Numbers.h"

namespace {

using namespace LanguageModule;
using Command = bool (ControlWindow::*)();

// Drives the View menu's guide, border, orientation and aspect commands on the control window that
// the MenuTest fixture provides. After each call it checks the shared ControlModule state, the
// window's fields and the overlay. Most tests are tables of ControlWindow member-function
// pointers, called one row at a time, with SCOPED_TRACE naming the failing row. The two
// golden-matte searches are also tested on their own, as functions of width and height only. The
// expectations take the fixture's starting grid to be 324 x 200 in landscape with no border, so
// the overlay at first matches the grid.
class Guides : public MenuTest {};

// Each row gives a command, the mode string it must store in ControlModule::CWCrossHair, and the
// picture the cross button must then show. That picture belongs to the next mode in the button's
// cycle, not to the chosen one: choosing None shows the picture the Crosshair item carries in the
// menu. The five root items all store "0-xxx-1000" and show the None item's picture, which closes
// the cycle.
TEST_F(Guides, EachItemStoresItsModeAndTheButtonAnnouncesTheNext)
{
    struct Row {
        Command command;
        const char* mode;
        const char* buttonPicture;
    };
    const Row table[] = {
        {&ControlWindow::_DiagonalsNone_Action, "None", "qvicon15crosshorver"},
        {&ControlWindow::_DiagonalsCrosshair_Action, "HorVer", "qvicon15crossdiag"},
        {&ControlWindow::_DiagonalsCorners_Action, "Diagonal", "qvicon15diagavver"},
        {&ControlWindow::_DiagonalsAVVertical_Action, "AVVer", "qvicon15diagavhor"},
        {&ControlWindow::_DiagonalsAVHorizontal_Action, "AVHor", "qvicon15corner382"},
        {&ControlWindow::_DiagonalsCorner382_Action, "Corner382", "qvicon15corner382r"},
        {&ControlWindow::_DiagonalsCorner382Rev_Action, "Corner382r", "qvicon15corner618"},
        {&ControlWindow::_DiagonalsCorner618_Action, "Corner618", "qvicon15corner618r"},
        {&ControlWindow::_DiagonalsCorner618Rev_Action, "Corner618r", "qvicon15382382"},
        {&ControlWindow::_Diagonals382382_Action, "382-382", "qvicon15618618"},
        {&ControlWindow::_Diagonals382382R_Action, "382-382r", "qvicon15382618"},
        {&ControlWindow::_Diagonals382618_Action, "382-618", "qvicon15diag382a"},
        // The button's cycle runs 382-382, 618-618, 382-382r: not the menu's order.
        {&ControlWindow::_Diagonals618618_Action, "618-618", "qvicon15382382r"},
        {&ControlWindow::_DiagonalsDiag382a_Action, "Diag-382a", "qvicon15diag382b"},
        {&ControlWindow::_DiagonalsDiag382b_Action, "Diag-382b", "qvicon15diag382c"},
        {&ControlWindow::_DiagonalsDiag382c_Action, "Diag-382c", "qvicon15diag382d"},
        {&ControlWindow::_DiagonalsDiag382d_Action, "Diag-382d", "qvicon15diag618a"},
        {&ControlWindow::_DiagonalsDiag618a_Action, "Diag-618a", "qvicon15diag618b"},
        {&ControlWindow::_DiagonalsDiag618b_Action, "Diag-618b", "qvicon15diag618c"},
        {&ControlWindow::_DiagonalsDiag618c_Action, "Diag-618c", "qvicon15diag618d"},
        {&ControlWindow::_DiagonalsDiag618d_Action, "Diag-618d", "qvicon1503821000"},
        {&ControlWindow::_Diagonals03821000_Action, "0-382-1000", "qvicon1505001000"},
        {&ControlWindow::_Diagonals05001000_Action, "0-500-1000", "qvicon150xxx1000"},
        {&ControlWindow::_Diagonals0xxx1000v_Action, "0-xxx-1000", "qvicon15crossnone"},
        {&ControlWindow::_Diagonals0xxx10002_Action, "0-xxx-1000", "qvicon15crossnone"},
        {&ControlWindow::_Diagonals0xxx10003_Action, "0-xxx-1000", "qvicon15crossnone"},
        {&ControlWindow::_Diagonals0xxx10004_Action, "0-xxx-1000", "qvicon15crossnone"},
        {&ControlWindow::_Diagonals0xxx10005_Action, "0-xxx-1000", "qvicon15crossnone"},
    };
    // The rows run one after another on the same window, so each command starts from the mode the
    // row before left behind. The expected mode and picture are fixed per row, so neither may
    // depend on that earlier mode.
    for (const Row& row : table) {
        SCOPED_TRACE(row.mode);
        // DiagonalNow is read before every command and compared after it, so choosing a mode from
        // the menu must never move that value.
        const Integer wheel = ControlModule::DiagonalNow;
        // Every guide command must report true.
        EXPECT_TRUE((cw()->*row.command)());
        EXPECT_EQ(ControlModule::CWCrossHair, QString::fromLatin1(row.mode));
        EXPECT_EQ(picture(cw()->CWCrossBttn), QString::fromLatin1(row.buttonPicture));
        EXPECT_EQ(ControlModule::DiagonalNow, wheel);
    }
}

// The guide is drawn: the centre cross lies on the grid's middle row and column.
TEST_F(Guides, TheModeReachesTheOverlay)
{
    // Starting from None leaves both probe points clear before the crosshair is drawn.
    cw()->_DiagonalsNone_Action();
    // On the 324 x 200 grid the middle is column 162 and row 100.
    const int midX = int(ControlModule::GridWidth / 2), midY = int(ControlModule::GridHeight / 2);
    // The probes sit off the centre, 20 below it on the middle column and 30 right of it on the
    // middle row. Each one can then be hit by only one of the two lines, and both must be clear in
    // None mode.
    const bool before = Opaque(midX, midY + 20) && Opaque(midX + 30, midY);
    cw()->_DiagonalsCrosshair_Action();
    EXPECT_FALSE(before);
    bool column = false, row = false;
    // A line one pixel to either side of the computed middle still counts. The same tolerance is
    // used for the row below.
    for (int dx = -1; dx <= 1; ++dx)
        column = column || Opaque(midX + dx, midY + 20);
    for (int dy = -1; dy <= 1; ++dy)
        row = row || Opaque(midX + 30, midY + dy);
    EXPECT_TRUE(column);
    EXPECT_TRUE(row);
}

// Each root item sets the ratio to 1, sets the vertical line count to its root, and sets the
// aspect to one over that root's square root. The height is 324 times the aspect, rounded: 324 x
// 0.44721 is 144.9, which gives 145, so the height is rounded and not cut off. 324 x 0.70711 is
// 229.1, which gives 229.
TEST_F(Guides, RootRectanglesSetRatioLinesAndAspect)
{
    qv::SetChecked(cw()->CWIndicator, true);
    set(cw()->CWLineCountH, QStringLiteral("7"));
    struct Row {
        Command command;
        const char* lines;
        const char* aspect;
        int height; // of a landscape grid 324 wide
    };
    const Row table[] = {
        {&ControlWindow::_Diagonals0xxx10002_Action, "2", "0.70711", 229},
        {&ControlWindow::_Diagonals0xxx10003_Action, "3", "0.57735", 187},
        {&ControlWindow::_Diagonals0xxx10004_Action, "4", "0.50000", 162},
        {&ControlWindow::_Diagonals0xxx10005_Action, "5", "0.44721", 145},
    };
    // Before each row the ratio is set back to Phi and the indicator is checked again, so every
    // command has to reset both of them itself.
    for (const Row& row : table) {
        SCOPED_TRACE(row.lines);
        set(cw()->CWRatio, WordPhi);
        qv::SetChecked(cw()->CWIndicator, true);
        (cw()->*row.command)();
        EXPECT_EQ(text(cw()->CWRatio), QStringLiteral("1"));
        EXPECT_EQ(ControlModule::Ratio, 1.0);
        EXPECT_EQ(cw()->CWLineCountV->text(), QString::fromLatin1(row.lines));
        EXPECT_EQ(ControlModule::LineCountV, QString::fromLatin1(row.lines).toInt());
        // The horizontal count of 7 set earlier must survive, because these items change only the
        // vertical count.
        EXPECT_EQ(ControlModule::LineCountH, 7);
        EXPECT_EQ(text(cw()->CWAspect), QString::fromLatin1(row.aspect));
        EXPECT_EQ(ControlModule::GridWidth, 324);
        EXPECT_EQ(ControlModule::GridHeight, row.height);
        EXPECT_FALSE(cw()->CWIndicator->isChecked());
    }
    // In portrait the height follows the width the other way: 200 / 0.70711 is 283.
    set(cw()->CWAspect, WordVariable2);
    set(cw()->CWOrientation, WordPortrait);
    set(cw()->CWGridWidth, QStringLiteral("200"));
    cw()->_Diagonals0xxx10002_Action();
    // In portrait the entered width of 200 is kept and only the height is derived from it.
    EXPECT_EQ(ControlModule::GridWidth, 200);
    EXPECT_EQ(ControlModule::GridHeight, 283);
}

// Unlike the root items, Variable leaves the ratio, the aspect and the vertical line count exactly
// as they were, and only unchecks the indicator.
TEST_F(Guides, TheVariableItemOnlyClearsTheIndicators)
{
    set(cw()->CWRatio, WordPhi);
    set(cw()->CWAspect, Word1Phi);
    qv::SetChecked(cw()->CWIndicator, true);
    const QString lines = cw()->CWLineCountV->text();
    cw()->_Diagonals0xxx1000v_Action();
    EXPECT_EQ(text(cw()->CWRatio), WordPhi);
    EXPECT_EQ(text(cw()->CWAspect), Word1Phi);
    EXPECT_EQ(cw()->CWLineCountV->text(), lines);
    EXPECT_FALSE(cw()->CWIndicator->isChecked());
}

// With the grid hidden a guide command changes the mode and leaves the grid hidden.
TEST_F(Guides, AHiddenGridStaysHidden)
{
    // The guide mode changes even while the overlay is hidden, and the command must not show the
    // overlay again.
    overlay().SetVisible(false);
    cw()->_Diagonals382618_Action();
    EXPECT_EQ(ControlModule::CWCrossHair, QStringLiteral("382-618"));
    EXPECT_FALSE(overlay().Visible());
}

// ---- border ----

TEST(GoldenMattes, OutFromTheGridComesNearestToTheGoldenRatio)
{
    using menucommands::GoldenMatteOutFromGrid;
    struct Row {
        Integer width, height;
        std::optional<Integer> border;
    };
    // The expected border is the one whose overlay area divided by grid area lies nearest the
    // golden ratio, about 1.618. For 324 x 200 at 34 this is 392 x 268 / 64800 = 1.6212. A 2 x 2
    // grid at 1 gives 4 x 4 / 4 = 4, so it keeps 0. A negative width gives no result at all.
    const Row table[] = {
        {324, 200, 34}, // 1.6009 at 33, 1.6212 at 34
        {600, 400, 66},
        {3, 3, 1},      // 2.78 lies nearer than the starting value 0
        {2, 2, 0},      // 4 lies farther
        {0, 200, 0},    // an empty grid: the first ratio is infinite
        {0, 0, 0},
        {1, 16384, 1},
        {-1, 200, std::nullopt},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(testing::Message() << r.width << " x " << r.height);
        // The result is a std::optional, so a missing value and a border of 0 are told apart.
        EXPECT_EQ(GoldenMatteOutFromGrid(r.width, r.height), r.border);
    }
}

TEST(GoldenMattes, InFromTheBorderComesNearestToTheGoldenRatio)
{
    using menucommands::GoldenMatteInFromBorder;
    struct Row {
        Integer width, height;
        std::optional<Integer> border;
    };
    // Here the overlay is fixed and the grid is the overlay less twice the border on each axis.
    // For 324 x 200 at 26 the grid is 272 x 148, and 64800 / 40256 = 1.6097. For 4 x 4 at 1 the
    // grid is 2 x 2, the ratio is 4, and the border stays 0. An empty overlay gives no value.
    const Row table[] = {
        {324, 200, 26}, // 1.6097 at 26, 1.6438 at 27
        {404, 280, 35},
        {4, 4, 0},
        {2, 2, 0},      // no grid left at 1: the ratio is infinite
        {1, 5, std::nullopt}, // too small for any grid inside: the search ends
        {0, 0, std::nullopt},
        {16384, 16384, 1752},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(testing::Message() << r.width << " x " << r.height);
        EXPECT_EQ(GoldenMatteInFromBorder(r.width, r.height), r.border);
    }
}

class Borders : public MenuTest {};

TEST_F(Borders, FixedBordersGoRoundTheGridInPlace)
{
    // The position is taken while the border is 0, so every later offset is measured from the bare
    // grid.
    const int left = overlay().Left(), top = overlay().Top();
    struct Row {
        Command command;
        int border;
    };
    // The order grows, shrinks and then returns to 0, so each step starts from a different
    // non-zero border.
    const Row table[] = {
        {&ControlWindow::_BorderPixels50_Action, 50},
        {&ControlWindow::_BorderPixels150_Action, 150},
        {&ControlWindow::_BorderPixels100_Action, 100},
        {&ControlWindow::_BorderPixels0_Action, 0},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.border);
        (cw()->*r.command)();
        EXPECT_EQ(ControlModule::Border, r.border);
        EXPECT_EQ(qv::LeadingNumber(cw()->CWBorder->text()), r.border); // "####" writes 0 as ""
        EXPECT_EQ(ControlModule::GridWidth, 324);
        EXPECT_EQ(ControlModule::GridHeight, 200);
        // The overlay gains the border on every side, while left and top move out by the same
        // amount. This keeps the grid in its place on the screen.
        EXPECT_EQ(overlay().Width(), 324 + 2 * r.border);
        EXPECT_EQ(overlay().Height(), 200 + 2 * r.border);
        EXPECT_EQ(overlay().Left(), left - r.border);
        EXPECT_EQ(overlay().Top(), top - r.border);
        EXPECT_TRUE(overlay().Visible());
    }
}

TEST_F(Borders, TheMatteOutFromTheGridKeepsTheGrid)
{
    const int left = overlay().Left(), top = overlay().Top();
    // 34 is GoldenMatteOutFromGrid(324, 200). The overlay is therefore 324 + 68 = 392 wide and 200
    // + 68 = 268 high.
    cw()->_BorderPixelsPhiGrid_Action();
    EXPECT_EQ(ControlModule::Border, 34);
    EXPECT_EQ(ControlModule::GridWidth, 324);
    EXPECT_EQ(ControlModule::GridHeight, 200);
    EXPECT_EQ(overlay().Width(), 392);
    EXPECT_EQ(overlay().Height(), 268);
    EXPECT_EQ(overlay().Left(), left - 34);
    EXPECT_EQ(overlay().Top(), top - 34);
    // The result is the setting already in force: nothing changes.
    cw()->_BorderPixelsPhiGrid_Action();
    EXPECT_EQ(ControlModule::Border, 34);
    EXPECT_EQ(overlay().Width(), 392);
}

TEST_F(Borders, TheMatteInFromTheBorderKeepsTheOverlay)
{
    const int left = overlay().Left(), top = overlay().Top();
    // 26 is GoldenMatteInFromBorder(324, 200). The overlay stays 324 x 200, and the grid shrinks
    // to 324 - 52 = 272 by 200 - 52 = 148.
    cw()->_BorderPixelsPhiBorder_Action();
    EXPECT_EQ(ControlModule::Border, 26);
    EXPECT_EQ(ControlModule::GridWidth, 272);
    EXPECT_EQ(ControlModule::GridHeight, 148);
    EXPECT_EQ(overlay().Width(), 324);
    EXPECT_EQ(overlay().Height(), 200);
    EXPECT_EQ(overlay().Left(), left);
    EXPECT_EQ(overlay().Top(), top);
    EXPECT_TRUE(overlay().Visible());
    EXPECT_EQ(ControlModule::p->size(), QSize(324, 200));

    // A grid of 324 x 200 inside a border of 40: border 35, grid 334 x 210, same overlay.
    cw()->_BorderPixels0_Action();
    set(cw()->CWGridWidth, QStringLiteral("324"));
    set(cw()->CWGridHeight, QStringLiteral("200"));
    cw()->_BorderPixels0_Action();
    set(cw()->CWBorder, QStringLiteral("40"));
    const int left40 = overlay().Left(), top40 = overlay().Top();
    // 324 + 2 x 40 = 404. This check guards the numbers that follow.
    ASSERT_EQ(overlay().Width(), 404);
    cw()->_BorderPixelsPhiBorder_Action();
    // This is the 404 x 280 row of the in-from-border table: 404 - 70 = 334 and 280 - 70 = 210.
    EXPECT_EQ(ControlModule::Border, 35);
    EXPECT_EQ(ControlModule::GridWidth, 334);
    EXPECT_EQ(ControlModule::GridHeight, 210);
    EXPECT_EQ(overlay().Width(), 404);
    EXPECT_EQ(overlay().Height(), 280);
    EXPECT_EQ(overlay().Left(), left40);
    EXPECT_EQ(overlay().Top(), top40);
}

// An overlay too small for any grid inside it keeps its border; nothing hangs.
TEST_F(Borders, ATinyOverlayKeepsItsBorder)
{
    set(cw()->CWGridHeight, QStringLiteral("1"));
    set(cw()->CWGridWidth, QStringLiteral("1"));
    // A 1 x 1 grid with no border makes a 1-pixel overlay.
    ASSERT_EQ(overlay().Width(), 1);
    // The search finds no border here, so the border that was set stays at 0. The fixture's
    // unhandled list must also stay empty.
    cw()->_BorderPixelsPhiBorder_Action();
    EXPECT_EQ(ControlModule::Border, 0);
    EXPECT_EQ(overlay().Width(), 1);
    EXPECT_TRUE(unhandled.empty());
}

// ---- orientation and aspect ----

TEST_F(Borders, OrientationTurnsTheGrid)
{
    set(cw()->CWOrientation, WordPortrait);
    // Switching to portrait turned the 324 x 200 grid so that it is now 200 wide.
    ASSERT_EQ(ControlModule::GridWidth, 200);
    cw()->_OrientationLandscape_Action();
    // Orientation stores 0 for landscape and 1 for portrait.
    EXPECT_EQ(ControlModule::Orientation, 0);
    EXPECT_EQ(text(cw()->CWOrientation), WordLandscape);
    EXPECT_EQ(ControlModule::GridWidth, 324);
    EXPECT_EQ(ControlModule::GridHeight, 200);
    cw()->_OrientationPortrait_Action();
    EXPECT_EQ(ControlModule::Orientation, 1);
    EXPECT_EQ(ControlModule::GridWidth, 200);
    EXPECT_EQ(ControlModule::GridHeight, 324);
    cw()->_OrientationLandscape_Action();
    cw()->_OrientationLandscape_Action(); // already wider than tall: nothing changes
    EXPECT_EQ(ControlModule::GridWidth, 324);
    EXPECT_EQ(ControlModule::GridHeight, 200);
}

TEST_F(Borders, AspectItemsFixTheHeightByTheWidth)
{
    cw()->_AspectRatioPhi_Action();
    EXPECT_EQ(text(cw()->CWAspect), Word1Phi);
    // The aspect is a float 0.618034 widened to double, so it compares exactly only against
    // double(0.618034f). 324 x 0.618034 is 200.2, which keeps the height at 200.
    EXPECT_EQ(ControlModule::Aspect, double(0.618034f));
    EXPECT_EQ(ControlModule::GridHeight, 200);
    // Portrait with 1:Phi: 200 x 324.
    cw()->_OrientationPortrait_Action();
    // In portrait the width stays 200 and the height is 200 / 0.618034 = 323.6, which rounds to
    // 324.
    EXPECT_EQ(ControlModule::GridWidth, 200);
    EXPECT_EQ(ControlModule::GridHeight, 324);
    // 1:1 keeps the width and sets the height equal to it.
    cw()->_AspectRatio1_Action();
    EXPECT_EQ(ControlModule::GridWidth, 200);
    EXPECT_EQ(ControlModule::GridHeight, 200);
    // Variable keeps the present height.
    cw()->_AspectVariable_Action();
    EXPECT_EQ(ControlModule::Aspect, 0.0);
    EXPECT_EQ(ControlModule::GridHeight, 200);
}

TEST_F(Borders, OnePhiInPortraitIsTallerThanWide)
{
    set(cw()->CWOrientation, WordPortrait);
    set(cw()->CWGridWidth, QStringLiteral("324"));
    // With the width kept at 324, the height is 324 / 0.618034 = 524.2, which rounds to 524.
    cw()->_AspectRatioPhi_Action();
    EXPECT_EQ(ControlModule::GridWidth, 324);
    EXPECT_EQ(ControlModule::GridHeight, 524);
}

} // namespace
