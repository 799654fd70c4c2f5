/*
 * Checks how the overlay sorts a point into a named zone and how its mouse handlers act on that
 * zone. MyOverlay::HitZone is tested on its own over a table of points, with and without a border
 * band. The fixture tests set the pointer's screen position through the test seam and call
 * Event_MouseDown, Event_MouseMoved, Event_MouseDragged and Event_MouseUp with client coordinates.
 * They then read the shared ControlModule state (BorderSelect, LastX, LastY, the grid's size and
 * centre) along with the overlay's frame and cursor. A hover or press over a zone sets
 * BorderSelect, and a drag moves or resizes by the pointer's movement since the last recorded
 * position.
 */
#include "OverlayTest.h"

using namespace ControlModule;

namespace {
// Builds a grid that fills the overlay less a band of B on every side, so with B = 50 the 348 x
// 224 overlay holds a 248 x 124 grid; the last three arguments are the same for every case.
QString zoneAt(Integer x, Integer y, Integer W, Integer H, Integer B)
{
    return MyOverlay::HitZone(x, y, W, H, B, W - 2 * B, H - 2 * B, 12, 30, 10);
}
} // namespace

TEST(HitZone, ZonesOfAnOverlayWithAndWithoutABorderBand)
{
    struct Case {
        int x, y;
        Integer border;
        const char* zone; // "" where no zone holds
    };
    const Case cases[] = {
        // 348 x 224, no border: grid and overlay coincide.
        {5, 20, 0, "TopLeft"},       // "Left" holds too; the later corner wins
        {20, 20, 0, "AppTop"},       // the move strip outranks the corner square
        {20, 5, 0, "TopLeft"},
        {174, 5, 0, "Top"},
        {174, 20, 0, "AppTop"},
        {12, 100, 0, "Left"},
        {13, 100, 0, "AppTop"},
        {340, 100, 0, "Right"},
        {340, 220, 0, "BottomRight"},
        {5, 220, 0, "BottomLeft"},
        {340, 5, 0, "TopRight"},
        {174, 218, 0, "Bottom"},
        {174, 211, 0, "AppTop"},     // the grid's inside ends S pixels above the bottom
        // 348 x 224 with a border of 50 (grid 248 x 124).
        {30, 112, 50, ""},           // between the side band and the grid: no zone
        {50, 112, 50, "Left"},       // the grid's own left line
        {298, 112, 50, "Right"},     // x = W - B
        {174, 50, 50, "Top"},        // the grid's own top line
        {45, 45, 50, "TopLeft"},     // through the handle on the grid's corner
        {54, 54, 50, "TopLeft"},     // 4 < R: still the handle
        {60, 45, 50, ""},            // 10 is not less than R
        {298, 174, 50, "BottomRight"},
        {45, 170, 50, "BottomLeft"},
        {40, 170, 50, ""},           // 10 is not less than R
        {305, 55, 50, "TopRight"},
        {100, 20, 50, "AppTop"},     // the top strip lies across the border band
        {174, 174, 50, "Bottom"},    // y = H - B
        {174, 100, 50, "AppTop"},    // the grid's inside
    };
    // Each point is checked against the same 348 x 224 overlay; the streamed point and border name
    // the case that fails.
    for (const Case& c : cases) {
        EXPECT_EQ(zoneAt(c.x, c.y, 348, 224, c.border), QString::fromLatin1(c.zone))
            << "(" << c.x << ", " << c.y << ") border " << c.border;
    }
}

class Mouse : public OverlayTest {};

TEST_F(Mouse, PressOutsideEveryZoneKeepsTheZoneOfTheLastHover)
{
    // Border 50 leaves a gap between the side band and the grid, so the press point (30, 112)
    // below lies in no zone.
    Shape(50, 348, 224);
    overlay().Move(200, 100);
    // The pointer is placed at the overlay's position plus the client point, where it would be on
    // screen.
    pointerAt(200 + 340, 100 + 100);
    EXPECT_TRUE(overlay().Event_MouseMoved(340, 100, 0));
    EXPECT_EQ(BorderSelect, QStringLiteral("Right"));
    EXPECT_EQ(overlay().cursor().shape(), Qt::SizeHorCursor);

    pointerAt(200 + 30, 100 + 112);
    // A press at a point with no zone leaves the Right zone from the hover in force, so the next
    // drag still resizes that edge.
    EXPECT_TRUE(overlay().Event_MouseDown(30, 112, 1));
    EXPECT_EQ(BorderSelect, QStringLiteral("Right"));
    EXPECT_EQ(LastX, 230); // the pointer's screen position, whatever x and y say
    EXPECT_EQ(LastY, 212);
    EXPECT_EQ(overlay().cursor().shape(), Qt::ArrowCursor); // the press's arrow stays

    // A drag now acts on the right edge.
    pointerAt(230 + 25, 212 + 40);
    // The drag's own coordinates are zero; the step comes from the pointer seam, 255 - 230 = 25,
    // so the width becomes 348 + 25 = 373 and the grid 373 - 2 x 50 = 273.
    EXPECT_TRUE(overlay().Event_MouseDragged(0, 0, 1));
    EXPECT_EQ(overlay().Width(), 373);
    EXPECT_EQ(overlay().Height(), 224);
    EXPECT_EQ(overlay().Left(), 200);
    EXPECT_EQ(GridWidth, 273);
    EXPECT_EQ(LastX, 255);
    EXPECT_EQ(LastY, 252);
    // The whole sequence must go through without anything landing in the fixture's unhandled list.
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Mouse, PointerShapesFollowTheZone)
{
    Shape(0, 348, 224);
    struct Case {
        int x, y;
        bool press;
        Qt::CursorShape shape;
    };
    // A press in the move zone shows a closed hand and a hover an open hand; top-left and
    // bottom-right use one diagonal shape, top-right and bottom-left the other.
    const Case cases[] = {
        {174, 100, true, Qt::ClosedHandCursor}, {174, 100, false, Qt::OpenHandCursor},
        {5, 100, false, Qt::SizeHorCursor},     {174, 5, false, Qt::SizeVerCursor},
        {5, 5, false, Qt::SizeFDiagCursor},     {340, 220, true, Qt::SizeFDiagCursor},
        {340, 5, false, Qt::SizeBDiagCursor},   {5, 220, true, Qt::SizeBDiagCursor},
    };
    for (const Case& c : cases) {
        pointerAt(c.x, c.y);
        if (c.press)
            overlay().Event_MouseDown(c.x, c.y, 1);
        else
            overlay().Event_MouseMoved(c.x, c.y, 0);
        EXPECT_EQ(overlay().cursor().shape(), c.shape) << c.x << "," << c.y;
    }
    // A release returns false and puts the arrow back, whatever shape was showing before.
    EXPECT_FALSE(overlay().Event_MouseUp(5, 220, 1));
    EXPECT_EQ(overlay().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Mouse, DragOnTheMoveZoneMovesTheOverlayAndRecordsItsCentre)
{
    Shape(0, 348, 224);
    overlay().Move(100, 100);
    pointerAt(100 + 174, 100 + 100);
    overlay().Event_MouseDown(174, 100, 1);
    EXPECT_EQ(BorderSelect, QStringLiteral("AppTop"));
    // Two drag steps add up: (+30, -20) then (+15, -30) move the overlay by (+45, -50) in all, so
    // each step must measure from the position the step before recorded.
    pointerAt(274 + 30, 200 - 20);
    overlay().Event_MouseDragged(0, 0, 1);
    pointerAt(274 + 45, 200 - 50);
    overlay().Event_MouseDragged(0, 0, 1);
    EXPECT_EQ(overlay().Left(), 145);
    EXPECT_EQ(overlay().Top(), 50);
    EXPECT_EQ(overlay().Width(), 348); // moved, not resized
    EXPECT_EQ(overlay().Height(), 224);
    // The centre comes from the moved frame: left plus half the width, top plus half the height.
    EXPECT_EQ(GridCenterX, 145 + 174);
    EXPECT_EQ(GridCenterY, 50 + 112);
}

TEST_F(Mouse, EdgeAndCornerDragsKeepTheOppositeSidesInPlace)
{
    // No fixed aspect: each zone moves only the edges it names.
    struct Case {
        const char* zone;
        int x, y; // press point inside the 348 x 224 overlay
        QRect expected; // after a drag of (+20, +10) with the overlay at (100, 100)
    };
    const Case cases[] = {
        {"TopLeft", 5, 5, QRect(120, 110, 328, 214)},
        {"BottomLeft", 5, 220, QRect(120, 100, 328, 234)},
        {"TopRight", 340, 5, QRect(100, 110, 368, 214)},
        {"BottomRight", 340, 220, QRect(100, 100, 368, 234)},
        {"Left", 5, 100, QRect(120, 100, 328, 224)},
        {"Right", 340, 100, QRect(100, 100, 368, 224)},
        {"Top", 174, 5, QRect(100, 110, 348, 214)},
        {"Bottom", 174, 220, QRect(100, 100, 348, 234)},
    };
    // The overlay is reshaped and placed again for each case so that no case builds on the one
    // before.
    for (const Case& c : cases) {
        Shape(0, 348, 224);
        overlay().Move(100, 100);
        pointerAt(100 + c.x, 100 + c.y);
        overlay().Event_MouseDown(c.x, c.y, 1);
        ASSERT_EQ(BorderSelect, QString::fromLatin1(c.zone));
        pointerAt(100 + c.x + 20, 100 + c.y + 10);
        overlay().Event_MouseDragged(0, 0, 1);
        EXPECT_EQ(QRect(overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height()), c.expected)
            << c.zone;
        EXPECT_EQ(GridWidth, c.expected.width()) << c.zone;
        EXPECT_EQ(GridHeight, c.expected.height()) << c.zone;
        // The control window's size fields, the picture p and the mask m must all follow the new
        // size after each drag.
        EXPECT_EQ(cw().CWGridWidth->text(), QString::number(c.expected.width())) << c.zone;
        EXPECT_EQ(cw().CWGridHeight->text(), QString::number(c.expected.height())) << c.zone;
        EXPECT_EQ(p->size(), c.expected.size()) << c.zone;
        EXPECT_EQ(m->size(), c.expected.size()) << c.zone;
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Mouse, TopEdgeUnderAFixedAspectWidensAndKeepsTheBottom)
{
    // A 300 x 185 grid already sits near the aspect, since 300 x 0.618034 = 185.4.
    Shape(0, 300, 185);
    overlay().Move(200, 100);
    Aspect = 0.618034;
    Orientation = 0;
    pointerAt(200 + 150, 100 + 5);
    overlay().Event_MouseDown(150, 5, 1);
    ASSERT_EQ(BorderSelect, QStringLiteral("Top"));
    pointerAt(200 + 150, 100 + 5 - 10);
    // Moving the top up by 10 widens the grid by 10 to 310, which gives a height of 191.59 rounded
    // to 192; the top moves up so that 93 + 192 keeps the bottom at 285.
    overlay().Event_MouseDragged(0, 0, 1);
    EXPECT_EQ(GridWidth, 310);
    EXPECT_EQ(GridHeight, 192);
    EXPECT_EQ(overlay().Top(), 93); // 100 - 6.18, cut toward zero
    EXPECT_EQ(overlay().Top() + overlay().Height(), 285);
    EXPECT_EQ(overlay().Left(), 200);

    // The bottom edge dragged down by 10 widens the grid by 10; the top stays.
    pointerAt(350, 300);
    // The client point (150, 190) lies in the bottom zone of the overlay, now 192 high.
    overlay().Event_MouseDown(150, 190, 1);
    ASSERT_EQ(BorderSelect, QStringLiteral("Bottom"));
    pointerAt(350, 310);
    overlay().Event_MouseDragged(0, 0, 1);
    EXPECT_EQ(GridWidth, 320);
    EXPECT_EQ(GridHeight, 198); // 197.77 rounded
    EXPECT_EQ(overlay().Top(), 93);
}

TEST_F(Mouse, CornerUnderAFixedAspectFollowsTheWidthOnly)
{
    Shape(0, 300, 185);
    overlay().Move(200, 100);
    Aspect = 0.618034;
    pointerAt(200 + 295, 100 + 180);
    overlay().Event_MouseDown(295, 180, 1);
    ASSERT_EQ(BorderSelect, QStringLiteral("BottomRight"));
    pointerAt(200 + 295 + 10, 100 + 180 + 50);
    // Only the horizontal 10 of the (10, 50) step counts: 310 x 0.618034 = 191.59 rounds to 192.
    overlay().Event_MouseDragged(0, 0, 1);
    EXPECT_EQ(GridWidth, 310);
    EXPECT_EQ(GridHeight, 192); // the vertical 50 plays no part
}

TEST_F(Mouse, LeftEdgeDraggedPastTheRightKeepsMovingAtTheSmallestWidth)
{
    Shape(0, 348, 224);
    overlay().Move(100, 100);
    pointerAt(105, 200);
    overlay().Event_MouseDown(5, 100, 1);
    ASSERT_EQ(BorderSelect, QStringLiteral("Left"));
    // The pointer goes 400 to the right, past the right edge at 448; the width stops at 1, but the
    // left edge still follows the pointer to 100 + 400 = 500.
    pointerAt(105 + 400, 200);
    overlay().Event_MouseDragged(0, 0, 1);
    EXPECT_EQ(overlay().Left(), 500);
    EXPECT_EQ(overlay().Width(), 1);
    pointerAt(105 + 450, 200);
    overlay().Event_MouseDragged(0, 0, 1);
    EXPECT_EQ(overlay().Left(), 550);
    EXPECT_EQ(overlay().Width(), 1);
    EXPECT_EQ(GridWidth, 1);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Mouse, DragBeforeAnyZoneOnlyRecordsThePointer)
{
    // With no Shape call, the overlay keeps the size and place the launch gave it.
    const QRect before(overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height());
    ASSERT_TRUE(BorderSelect.isEmpty());
    pointerAt(700, 400);
    // With BorderSelect empty the drag returns true and only stores the pointer's screen position.
    EXPECT_TRUE(overlay().Event_MouseDragged(0, 0, 1));
    EXPECT_EQ(QRect(overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height()), before);
    EXPECT_EQ(LastX, 700);
    EXPECT_EQ(LastY, 400);
}

TEST_F(Mouse, LockedGridOnlySwitchesClickThroughOn)
{
    Shape(0, 348, 224);
    overlay().Move(100, 100);
    BorderSelect = QStringLiteral("Right");
    LastX = 11;
    LastY = 22;
    // A zone and a last position are planted before the lock so that any change made by the
    // handlers would show.
    GridLockStatus = true;
    const QRect before(overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height());
    const Integer centreX = GridCenterX;

    const std::function<bool()> events[] = {
        [&] { return overlay().Event_MouseDown(174, 100, 1); },
        [&] { return overlay().Event_MouseMoved(5, 100, 0); },
        [&] { return overlay().Event_MouseDragged(0, 0, 1); },
        [&] { return overlay().Event_MouseUp(0, 0, 1); },
    };
    for (const auto& event : events) {
        overlay().SetIgnoreMouseClicks(false);
        pointerAt(400, 300);
        // Every handler, the release included, returns true under the lock and only switches
        // click-through on; click-through is cleared before each event so each one must set it
        // again.
        EXPECT_TRUE(event());
        EXPECT_TRUE(overlay().IgnoreMouseClicks());
        EXPECT_EQ(BorderSelect, QStringLiteral("Right"));
        EXPECT_EQ(LastX, 11);
        EXPECT_EQ(LastY, 22);
        EXPECT_EQ(QRect(overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height()), before);
        EXPECT_EQ(GridCenterX, centreX);
    }

    // Unlocked again, a press takes the clicks back.
    GridLockStatus = false;
    // Once unlocked, a press turns click-through off.
    EXPECT_TRUE(overlay().Event_MouseDown(174, 100, 1));
    EXPECT_FALSE(overlay().IgnoreMouseClicks());
}

TEST_F(Mouse, ReleaseRecordsTheCentreAfterAResize)
{
    Shape(0, 348, 224);
    overlay().Move(100, 100);
    pointerAt(100 + 340, 100 + 100);
    overlay().Event_MouseDown(340, 100, 1);
    pointerAt(100 + 340 + 52, 100 + 100);
    overlay().Event_MouseDragged(0, 0, 1);
    // The centre is zeroed so that only the release can set it.
    GridCenterX = GridCenterY = 0;
    EXPECT_FALSE(overlay().Event_MouseUp(0, 0, 1));
    // 348 + 52 = 400 wide, half of which is 200.
    EXPECT_EQ(GridCenterX, 100 + 200); // 400 wide
    EXPECT_EQ(GridCenterY, 100 + 112);
}
