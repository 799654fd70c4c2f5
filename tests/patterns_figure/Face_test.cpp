#include "FigureSupport.h"

#include <QImage>
#include <cmath>

class Face : public FigureTest {};

TEST_F(Face, MarksAtTheGoldenFractionsOfTheGrid)
{
    Canvas(400, 500);
    Overlay().xDrawFace();
    // The centre cross.
    EXPECT_TRUE(Segment(200, 248, 200, 252));
    EXPECT_TRUE(Segment(198, 250, 202, 250));
    // The segments at mid-height and their ticks.
    EXPECT_TRUE(Segment(58, 250, 152, 250));
    EXPECT_TRUE(Segment(105, 245, 105, 255));
    EXPECT_TRUE(Segment(247, 250, 341, 250));
    EXPECT_TRUE(Segment(294, 245, 294, 255));
    // The three lines of the lower half.
    EXPECT_TRUE(Segment(152, 345, 247, 345));
    EXPECT_TRUE(Segment(123, 404, 276, 404));
    EXPECT_TRUE(Segment(105, 381, 294, 381));
    // The gaps between the marks at mid-height stay clear.
    EXPECT_FALSE(Ink(175, 250));
    EXPECT_FALSE(Ink(225, 250));
    // After the call the end points hold the outline's origin and size.
    EXPECT_EQ(ControlModule::x1, 0);
    EXPECT_EQ(ControlModule::y1, 0);
    EXPECT_EQ(ControlModule::x2, 400);
    EXPECT_EQ(ControlModule::y2, 500);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Face, OvalAndRoundedRectangleOutlineTheWholeGrid)
{
    Canvas(400, 500);
    Overlay().xDrawFace();
    // Both outlines touch the grid's four sides at their middles.
    EXPECT_TRUE(Ink(200, 0));
    EXPECT_TRUE(Ink(200, 499));
    EXPECT_TRUE(Ink(0, 250));
    EXPECT_TRUE(Ink(399, 250));
    // The oval at 45 degrees from its centre (200, 250), radii 200 and 250.
    const double c = std::cos(M_PI / 4);
    EXPECT_TRUE(InkNear(200 - 200 * c, 250 - 250 * c));
    EXPECT_TRUE(InkNear(200 + 200 * c, 250 + 250 * c));
    // The rounded rectangle's corner arc: radii 152.79 and 190.98 (corner arcs of
    // 305.57 x 381.97), centred that far in from the corner.
    const double rx = 0.7639320225002082 * 400 / 2, ry = 0.7639320225002082 * 500 / 2;
    EXPECT_TRUE(InkNear(rx - rx * c, ry - ry * c));
    EXPECT_TRUE(InkNear(400 - rx + rx * c, 500 - ry + ry * c));
    // Its straight sides run between the arcs, where the oval has left the edge.
    EXPECT_TRUE(Ink(0, 200));
    EXPECT_TRUE(Ink(399, 300));
    // The corner itself stays clear: both outlines round it off.
    EXPECT_FALSE(InkNear(2, 2, 2));
    EXPECT_FALSE(InkNear(397, 497, 2));
}

TEST_F(Face, NegativeOriginShiftsEveryMarkUpAndLeft)
{
    Canvas(400, 500, 0, 3); // origin -1
    Overlay().xDrawFace();
    // The upright stroke of the cross at x 199 from y 247 to 251; the pen of 3 hangs right and down.
    EXPECT_TRUE(Ink(199, 247));
    EXPECT_TRUE(Ink(201, 253));
    EXPECT_FALSE(Ink(199, 246));
    EXPECT_FALSE(Ink(198, 248));
    EXPECT_FALSE(Ink(202, 248));
}

TEST_F(Face, IgnoresLineCountsRatioSymmetryAndAxes)
{
    Canvas(300, 360, 12);
    Overlay().xDrawFace();
    const QImage first = ControlModule::m->copy();
    Canvas(300, 360, 12);
    ControlModule::LineCountH = 9;
    ControlModule::LineCountV = 0;
    ControlModule::Ratio = 3;
    ControlModule::SymmetryH = 2;
    ControlModule::SymmetryV = 2;
    Overlay().AxsH = 1;
    Overlay().AxsV = 1;
    Overlay().xDrawFace();
    EXPECT_TRUE(*ControlModule::m == first);
    EXPECT_GT(InkCount(), 1000);
}
