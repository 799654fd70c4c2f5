/*
 * Tests the pentagon generators. Setup makes a fresh 324 x 200 canvas with a border of 10 and sets
 * one direction's count, symmetry and axis, and Draw calls that direction's generator. Outline
 * checks a pentagon edge by edge in corner order, and each edge needs ink at both corners and near
 * its midpoint. The last test drives the control window instead, typing the shape, counts and
 * axes, and then reads the listed distances from the data window after a redraw.
 */
#include "FigureSupport.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QImage>
#include <QLineEdit>
#include <array>
#include <set>

namespace {
struct Pt {
    int x, y;
};
// Corners in the order apex, left (upper) shoulder, base left (upper), base right (lower),
// right (lower) shoulder.
using Corners = std::array<Pt, 5>;

::testing::AssertionResult Edge(Pt a, Pt b)
{
    // Corners must be inked exactly; the midpoint gets a one-pixel tolerance for the rounding of
    // slanted lines.
    if (!Ink(a.x, a.y) || !Ink(b.x, b.y))
        return ::testing::AssertionFailure() << "end of (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")";
    if (!InkNear((a.x + b.x) / 2.0, (a.y + b.y) / 2.0))
        return ::testing::AssertionFailure() << "middle of (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Outline(const Corners& c)
{
    // (k + 1) % 5 closes the outline from the right shoulder back to the apex.
    for (std::size_t k = 0; k < 5; ++k) {
        auto r = Edge(c[k], c[(k + 1) % 5]);
        if (!r)
            return r;
    }
    return ::testing::AssertionSuccess();
}
} // namespace

class Pentagon : public FigureTest {
protected:
    // The axis goes straight into the overlay's AxsH or AxsV, not through the axis box.
    void Setup(bool horizontal, Integer axis, Integer symmetry, Integer count)
    {
        Canvas(324, 200, 10);
        (horizontal ? ControlModule::LineCountH : ControlModule::LineCountV) = count;
        (horizontal ? ControlModule::SymmetryH : ControlModule::SymmetryV) = symmetry;
        (horizontal ? Overlay().AxsH : Overlay().AxsV) = axis;
    }
    void Draw(bool horizontal) { horizontal ? Overlay().xDrawPentagonH() : Overlay().xDrawPentagonV(); }
};

TEST_F(Pentagon, CornersPlacedByTheRatio)
{
    struct Case {
        bool horizontal;
        Integer axis, symmetry, count;
        std::vector<Corners> pentagons;
    };
    // Axis 0 puts the horizontal apex at the top (row 11) with the base on row 209, and axis 1
    // flips it. Symmetry 2 brings the apex down to row 111. Vertically, axis 0 puts the apex at
    // column 10, and axis 1 puts it at 333. The second horizontal pentagon shrinks inward: apex at
    // 87, base 110 to 233.
    const std::vector<Case> cases = {
        {true, 0, 1, 2,
         {{{{172, 11}, {10, 86}, {71, 209}, {272, 209}, {333, 86}}}, {{{172, 87}, {71, 133}, {110, 209}, {233, 209}, {271, 133}}}}},
        {true, 1, 1, 1, {{{{172, 210}, {10, 133}, {71, 10}, {272, 10}, {333, 133}}}}},
        {true, 0, 2, 1, {{{{172, 111}, {10, 148}, {71, 209}, {272, 209}, {333, 148}}}}},
        {false, 0, 1, 1, {{{{10, 110}, {133, 10}, {333, 48}, {333, 171}, {133, 209}}}}},
        {false, 1, 1, 1, {{{{333, 110}, {210, 10}, {10, 48}, {10, 171}, {210, 209}}}}},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        Setup(c.horizontal, c.axis, c.symmetry, c.count);
        Draw(c.horizontal);
        for (const Corners& p : c.pentagons)
            EXPECT_TRUE(Outline(p)) << "case " << k;
        // The first pentagon's apex pixel must be in the grid colour on the picture.
        EXPECT_EQ(PictureColor(c.pentagons[0][0].x, c.pentagons[0][0].y), kGridColor);
    }
    // The full-size horizontal pentagon reaches from row o + 1 to o + GridHeight - 1.
    Setup(true, 0, 1, 1);
    Draw(true);
    // Column 172 runs through the apex, so its ink spans the full pentagon from apex to base.
    EXPECT_EQ(InkRows(172).front(), 11);
    EXPECT_EQ(InkRows(172).back(), 209);
}

TEST_F(Pentagon, PentagramAddsTheFiveDiagonals)
{
    const Corners c = {{{172, 11}, {10, 86}, {71, 209}, {272, 209}, {333, 86}}};
    const int star[5] = {0, 2, 4, 1, 3}; // A, BL, R, L, BR
    Setup(true, 0, 1, 1);
    Draw(true);
    // The ink count of the plain outline is the baseline for the pentagram below.
    const int plain = InkCount();
    for (int k = 0; k < 5; ++k) {
        const Pt a = c[star[k]], b = c[star[(k + 1) % 5]];
        EXPECT_FALSE(Ink((a.x + b.x) / 2, (a.y + b.y) / 2)) << "diagonal " << k;
    }
    Setup(true, 0, 1, 1);
    ControlModule::Pentagram = true;
    Draw(true);
    EXPECT_TRUE(Outline(c));
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(Edge(c[star[k]], c[star[(k + 1) % 5]])) << "diagonal " << k;
    // The five long diagonals must add well over 500 pixels to the plain outline.
    EXPECT_GT(InkCount(), plain + 500);
}

TEST_F(Pentagon, ShownDataWindowListsEachPentagonAtItsApex)
{
    ShowDataWindow();
    Setup(true, 0, 1, 2);
    ControlModule::y2 = 777; // left over from an earlier mark: never reported
    Draw(true);
    // The end edge 209 is listed once before any pentagon. Each pentagon then gives Show, ListY
    // and PointsH at its apex row, so the stale y2 never appears.
    EXPECT_EQ(reports, (Reports{{"ListY", 209}, {"Show", 0}, {"ListY", 11}, {"PointsH", 11}, {"Show", 0}, {"ListY", 87}, {"PointsH", 87}}));

    // With vertical axis 1 the apexes sit on the right: 333 for the full pentagon, then 209.
    Setup(false, 1, 1, 2);
    ControlModule::x2 = 777;
    Draw(false);
    // Apex columns o + GridWidth / s - 1: 333, then 10 + 200.2 - 1 truncated to 209.
    EXPECT_EQ(reports, (Reports{{"ListX", 333}, {"Show", 0}, {"ListX", 333}, {"PointsV", 333}, {"Show", 0}, {"ListX", 209}, {"PointsV", 209}}));
}

TEST_F(Pentagon, CountZeroNothingAndRatioOneAGridSizedRectangle)
{
    Setup(true, 0, 1, 0);
    Draw(true);
    EXPECT_EQ(InkCount(), 0);
    EXPECT_TRUE(reports.empty());

    Setup(true, 0, 1, 3);
    ControlModule::Ratio = 1;
    Draw(true);
    // With the data window hidden, only the end edge is listed.
    EXPECT_EQ(reports, (Reports{{"ListY", 209}}));
    // With a ratio of 1 the shoulders rise to the top row, so the outline is the grid rectangle
    // with the apex one row below its top side.
    EXPECT_TRUE(Outline({{{172, 11}, {10, 10}, {10, 209}, {334, 209}, {333, 10}}}));
    // All three coincide: nothing inside the rectangle below its top side.
    EXPECT_EQ(InkRows(172), (std::vector<int>{11, 209}));
}

TEST_F(Pentagon, RedrawWithTheDataWindowShownListsTheApexDistances)
{
    using namespace LanguageModule;
    ControlWindow* cw = ControlWindow::Instance();
    // The fields are typed as a user would, so the control window's own handlers set the shape,
    // counts and axes. The asserts confirm a grid of height 200 with origin 0 before drawing.
    qv::SetText(cw->CWShape, WordPentagon);
    qv::SetText(cw->CWLineCountV, QStringLiteral("0"));
    qv::SetText(cw->CWAxisV, WordRight);
    qv::SetText(cw->CWAxisH, WordBottom);
    qv::SetText(cw->CWAxisH, WordTop);
    qv::SetText(cw->CWLineCountH, QStringLiteral("2"));
    ASSERT_EQ(ControlModule::GridHeight, 200);
    ASSERT_EQ(ControlModule::GridXYOrigin, 0);
    DataWindow::Instance()->show();
    // A stale y2 that must not show up among the listed distances.
    ControlModule::y2 = 150;
    Overlay().RedrawGrid();
    // Distances from the top edge: the end edge 200, then the apexes at rows 1 and 77.
    std::multiset<int> listed;
    // The list is split on spaces and gathered into a multiset, so only the values and their
    // counts matter, not their order.
    for (const QString& entry : DataWindow::Instance()->DWCoordinatesY->text().split(' ', Qt::SkipEmptyParts))
        listed.insert(entry.toInt());
    // Each listed value is the row plus one: the apex on row 1 appears as 2 and the end edge on
    // row 199 as 200.
    EXPECT_EQ(listed, (std::multiset<int>{200, 2, 78}));
    // Column 162 is the middle of the 324-wide grid with no border, where the apex lies.
    EXPECT_TRUE(Ink(162, 1)); // the apex of the full pentagon
}
