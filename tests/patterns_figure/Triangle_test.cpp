/*
 * Tests the four triangle generators: inside and outside, each horizontal and vertical. Setup
 * gives a fresh 324 x 200 canvas with a border of 10 and sets the count, symmetry and axis of the
 * kind's direction, and Draw dispatches by Kind. Side checks a slanted side by ink at both ends
 * and near its midpoint. The tests cover sides from base corners to apexes, the undrawn base, the
 * centre line under symmetry 2, the data-window reports and the rounding of the horizontal apex.
 */
#include "FigureSupport.h"

#include <QImage>

namespace {
struct Pt {
    int x, y;
};

// A slanted side from a to b: both ends and the middle carry ink (the middle within a pixel).
::testing::AssertionResult Side(Pt a, Pt b)
{
    // End points must be inked exactly; only the midpoint gets a one-pixel tolerance.
    if (!Ink(a.x, a.y) || !Ink(b.x, b.y))
        return ::testing::AssertionFailure() << "end of (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")";
    if (!InkNear((a.x + b.x) / 2.0, (a.y + b.y) / 2.0))
        return ::testing::AssertionFailure() << "middle of (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")";
    return ::testing::AssertionSuccess();
}

enum Kind { InsideH, OutsideH, InsideV, OutsideV };

void Draw(Kind kind)
{
    switch (kind) {
    case InsideH: Overlay().xDrawTriangleInsideH(); break;
    case OutsideH: Overlay().xDrawTriangleOutsideH(); break;
    case InsideV: Overlay().xDrawTriangleInsideV(); break;
    case OutsideV: Overlay().xDrawTriangleOutsideV(); break;
    }
}
} // namespace

class Triangle : public FigureTest {
protected:
    void Setup(Kind kind, Integer axis, Integer symmetry, Integer count = 3)
    {
        Canvas(324, 200, 10);
        // Both horizontal kinds use the H fields; both vertical kinds use the V fields.
        const bool h = kind == InsideH || kind == OutsideH;
        (h ? ControlModule::LineCountH : ControlModule::LineCountV) = count;
        (h ? ControlModule::SymmetryH : ControlModule::SymmetryV) = symmetry;
        (h ? Overlay().AxsH : Overlay().AxsV) = axis;
    }
};

TEST_F(Triangle, SidesRunFromTheBaseCornersToTheApexes)
{
    struct Case {
        Kind kind;
        Integer axis, symmetry;
        std::vector<std::pair<Pt, Pt>> corners; // per triangle
        std::vector<Pt> apexes;
    };
    // Inside triangles narrow their base with each step (10 to 334, 71 to 272, 110 to 233), while
    // outside triangles all keep the full base and only the apex moves inward. Axis 1 moves the
    // base to the far edge (210 or 334). Symmetry 2 roughly halves each apex distance: 109, 71,
    // 47.
    const std::vector<Case> cases = {
        {InsideH, 0, 1, {{{10, 10}, {334, 10}}, {{71, 10}, {272, 10}}, {{110, 10}, {233, 10}}},
         {{172, 209}, {172, 133}, {172, 85}}},
        {OutsideH, 0, 1, {{{10, 10}, {334, 10}}, {{10, 10}, {334, 10}}, {{10, 10}, {334, 10}}},
         {{172, 209}, {172, 133}, {172, 85}}},
        {InsideH, 1, 1, {{{10, 210}, {334, 210}}, {{71, 210}, {272, 210}}, {{110, 210}, {233, 210}}},
         {{172, 9}, {172, 85}, {172, 133}}},
        {InsideH, 0, 2, {{{10, 10}, {334, 10}}, {{71, 10}, {272, 10}}, {{110, 10}, {233, 10}}},
         {{172, 109}, {172, 71}, {172, 47}}},
        {InsideV, 0, 1, {{{10, 10}, {10, 210}}, {{10, 48}, {10, 171}}, {{10, 71}, {10, 148}}},
         {{333, 110}, {209, 110}, {133, 110}}},
        {OutsideV, 1, 1, {{{334, 10}, {334, 210}}, {{334, 10}, {334, 210}}, {{334, 10}, {334, 210}}},
         {{9, 110}, {133, 110}, {209, 110}}},
        {InsideV, 0, 2, {{{10, 10}, {10, 210}}, {{10, 48}, {10, 171}}, {{10, 71}, {10, 148}}},
         {{171, 110}, {109, 110}, {71, 110}}},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        Setup(c.kind, c.axis, c.symmetry);
        Draw(c.kind);
        for (std::size_t t = 0; t < 3; ++t) {
            EXPECT_TRUE(Side(c.corners[t].first, c.apexes[t])) << "case " << k << " triangle " << t;
            EXPECT_TRUE(Side(c.corners[t].second, c.apexes[t])) << "case " << k << " triangle " << t;
        }
        // The first triangle's apex must be painted in the grid colour.
        EXPECT_EQ(PictureColor(c.apexes[0].x, c.apexes[0].y), kGridColor);
    }
}

TEST_F(Triangle, BaseIsNotDrawnAndTheCentreLineOnlyWithSymmetryTwo)
{
    Setup(InsideH, 0, 1);
    Draw(InsideH);
    EXPECT_FALSE(Ink(172, 10)); // middle of the base edge
    EXPECT_EQ(InkColumns(50).size(), 6u); // two sides of each of three triangles cross row 50

    Setup(InsideH, 0, 2);
    Draw(InsideH);
    // Symmetry 2 adds a full-width centre line on row 109, end to end.
    EXPECT_TRUE(Segment(10, 109, 333, 109));

    Setup(OutsideV, 0, 2);
    Draw(OutsideV);
    // The vertical centre line under symmetry 2 is column 171, spanning the grid height.
    EXPECT_TRUE(Segment(171, 10, 171, 209));
}

TEST_F(Triangle, ShownDataWindowListsTheEndEdgeThenEveryApex)
{
    ShowDataWindow();
    Setup(InsideH, 0, 1);
    Draw(InsideH);
    // The end edge 209 comes first, then Show, ListY and PointsH for each apex in drawing order.
    EXPECT_EQ(reports, (Reports{{"ListY", 209}, {"Show", 0}, {"ListY", 209}, {"PointsH", 209}, {"Show", 0}, {"ListY", 133}, {"PointsH", 133},
                                {"Show", 0}, {"ListY", 85}, {"PointsH", 85}}));

    // The centre line under symmetry 2 is drawn but never reported.
    Setup(OutsideV, 0, 2);
    Draw(OutsideV);
    EXPECT_EQ(reports, (Reports{{"ListX", 333}, {"Show", 0}, {"ListX", 171}, {"PointsV", 171}, {"Show", 0}, {"ListX", 109}, {"PointsV", 109},
                                {"Show", 0}, {"ListX", 71}, {"PointsV", 71}}));
}

TEST_F(Triangle, HiddenDataWindowGetsOnlyTheEndEdge)
{
    for (Kind kind : {InsideH, OutsideH, InsideV, OutsideV}) {
        Setup(kind, 0, 1);
        Draw(kind);
        const bool h = kind == InsideH || kind == OutsideH;
        // Every kind, shown data window or not, lists its end edge: 209 for horizontal kinds, 333
        // for vertical ones.
        EXPECT_EQ(reports, (Reports{{h ? "ListY" : "ListX", h ? 209 : 333}}));
    }
}

TEST_F(Triangle, HorizontalApexRoundsTheScaledHeightBeforeHalvingIt)
{
    // A scaled size of 100.6 (503 / 5): the horizontal apex rounds it to 101 first.
    Canvas(503, 503, 10);
    ControlModule::Ratio = 5;
    ControlModule::LineCountH = 2;
    ControlModule::LineCountV = 2;
    ControlModule::SymmetryH = 2;
    ControlModule::SymmetryV = 2;
    Overlay().AxsH = 0;
    Overlay().AxsV = 0;
    ShowDataWindow();
    Overlay().xDrawTriangleInsideH();
    // Seven reports: the end edge, then Show, List and Points for each of the two triangles, so
    // index 5 is the second triangle's List entry.
    ASSERT_EQ(reports.size(), 7u);
    EXPECT_EQ(reports[5], std::make_pair(std::string("ListY"), Integer(60)));
    // The canvas is not remade, so the vertical triangles draw over the horizontal ones; only the
    // fresh reports are checked.
    reports.clear();
    Overlay().xDrawTriangleInsideV();
    ASSERT_EQ(reports.size(), 7u);
    // Every other input matches the horizontal call, so the difference between 60 and 59 comes
    // only from the rounding of 100.6.
    EXPECT_EQ(reports[5], std::make_pair(std::string("ListX"), Integer(59)));
}

TEST_F(Triangle, CountZeroDrawsNothingAndRatioOneStacksEveryTriangle)
{
    Setup(OutsideH, 0, 1, 0);
    Draw(OutsideH);
    EXPECT_EQ(InkCount(), 0);
    EXPECT_TRUE(reports.empty());

    Setup(InsideV, 1, 1, 1);
    Draw(InsideV);
    const QImage one = ControlModule::m->copy();
    Setup(InsideV, 1, 1, 4);
    // With a ratio of 1 all four triangles coincide with the single one, so the mask must match it
    // exactly.
    ControlModule::Ratio = 1;
    Draw(InsideV);
    EXPECT_TRUE(*ControlModule::m == one);
}
