/*
 * Checks MyOverlay::ResizeGrid, which changes the overlay by a width and height step and keeps its
 * top-left corner in place. It keeps the grid at the overlay's size less the border band on each
 * side and rebuilds the picture p and the mask m at the new size. The cases cover a plain resize,
 * a fixed Aspect in both Orientation values, a zero step, and steps that would drive the grid
 * below zero.
 */
#include "OverlayTest.h"

using namespace ControlModule;

class ResizeGridTest : public OverlayTest {};

TEST_F(ResizeGridTest, KeepsTheTopLeftAndRemakesPictureAndMask)
{
    Shape(12, 348, 224);
    overlay().Move(300, 200);
    const QImage* oldPicture = p.get();
    // With a border of 12 on each side, 358 - 24 = 334 and 200 - 24 = 176 give the grid.
    overlay().ResizeGrid(10, -24);
    EXPECT_EQ(overlay().Left(), 300);
    EXPECT_EQ(overlay().Top(), 200);
    EXPECT_EQ(overlay().Width(), 358);
    EXPECT_EQ(overlay().Height(), 200);
    EXPECT_EQ(OverlayWidth, 358);
    EXPECT_EQ(OverlayHeight, 200);
    EXPECT_EQ(GridWidth, 334);
    EXPECT_EQ(GridHeight, 176);
    EXPECT_EQ(cw().CWGridWidth->text(), QStringLiteral("334"));
    EXPECT_EQ(cw().CWGridHeight->text(), QStringLiteral("176"));
    // A new picture object replaces the old one, and the overlay's Pict and Mask return the same p
    // and m.
    EXPECT_NE(p.get(), oldPicture);
    EXPECT_EQ(p->size(), QSize(358, 200));
    EXPECT_EQ(m->size(), QSize(358, 200));
    EXPECT_EQ(overlay().Pict(), p);
    EXPECT_EQ(overlay().Mask(), m);
    // Redrawn at the new size: the grid's outline runs along its right and bottom edges.
    EXPECT_TRUE(Opaque(int(GridXYOrigin + GridWidth - 1), 100));
    EXPECT_TRUE(Opaque(200, int(GridXYOrigin + GridHeight - 1)));
    EXPECT_EQ(PictureColor(int(GridXYOrigin + GridWidth - 1), 100), GridColor);
    EXPECT_EQ(overlay().Composed().size(), QSize(358, 200));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ResizeGridTest, UnderAFixedAspectTheHeightFollowsTheWidth)
{
    struct Case {
        Integer orientation;
        int startHeight;
        Integer expectedHeight;
    };
    // 310 x 0.618034 = 191.59; 310 / 0.618034 = 501.59.
    const Case cases[] = {{0, 185, 192}, {1, 485, 502}};
    for (const Case& c : cases) {
        // Orientation 0 makes the height the width times Aspect and 1 the width divided by it;
        // each start height sits near its result.
        Shape(0, 300, c.startHeight);
        Aspect = 0.618034;
        Orientation = c.orientation;
        overlay().ResizeGrid(10, 50); // the 50 plays no part
        EXPECT_EQ(GridWidth, 310);
        EXPECT_EQ(GridHeight, c.expectedHeight);
        EXPECT_EQ(overlay().Height(), int(c.expectedHeight));
        EXPECT_EQ(cw().CWGridHeight->text(), QString::number(c.expectedHeight));
    }
}

TEST_F(ResizeGridTest, NoChangeAppliesANewAspectOrOnlyRebuilds)
{
    Shape(20, 340, 240); // grid 300 x 200
    Aspect = 0.75;
    // A zero step still applies the new Aspect: the grid becomes 300 x 0.75 = 225 high and the
    // overlay 225 + 2 x 20 = 265.
    overlay().ResizeGrid(0, 0);
    EXPECT_EQ(GridWidth, 300);
    EXPECT_EQ(GridHeight, 225);
    EXPECT_EQ(overlay().Height(), 265);

    Aspect = 0;
    const QImage* before = p.get();
    // With Aspect 0 and no step the size stays the same, but p is rebuilt all the same.
    overlay().ResizeGrid(0, 0);
    EXPECT_EQ(overlay().Width(), 340);
    EXPECT_EQ(overlay().Height(), 265);
    EXPECT_NE(p.get(), before);
}

TEST_F(ResizeGridTest, ShrinkingFarBelowZeroStopsAtAOnePixelGrid)
{
    // The overlay stops at the border band plus one pixel of grid, so no negative grid
    // size reaches the drawing or the size fields.
    struct Case {
        Integer border;
        int smallest;
    };
    const Case cases[] = {{0, 1}, {12, 25}};
    for (const Case& c : cases) {
        Shape(c.border, 348, 224);
        // The smallest overlay is twice the border plus one pixel: 1 for border 0 and 25 for
        // border 12.
        overlay().ResizeGrid(-1000, -5000);
        EXPECT_EQ(overlay().Width(), c.smallest) << c.border;
        EXPECT_EQ(overlay().Height(), c.smallest) << c.border;
        EXPECT_EQ(GridWidth, 1) << c.border;
        EXPECT_EQ(GridHeight, 1) << c.border;
        EXPECT_EQ(cw().CWGridWidth->text(), QStringLiteral("1")) << c.border;
        EXPECT_EQ(p->size(), QSize(c.smallest, c.smallest)) << c.border;
    }
    // A redraw at the one-pixel grid must also go through with nothing in unhandled.
    overlay().RedrawGrid();
    EXPECT_TRUE(unhandled.empty());
}
