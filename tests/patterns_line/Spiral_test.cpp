// Golden spirals: the cut lines of each step and the quarter arcs.
#include "LineFixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QComboBox>
#include <cmath>

using namespace ControlModule;

namespace {
using Lines = std::set<int>;

class Spiral : public LineTest {
protected:
    // Columns (rows) inside the outline that hold a run of at least 20 opaque pixels:
    // the vertical (horizontal) cut lines.
    Lines LongColumns() const
    {
        Lines found;
        for (int x = 1; x + 1 < m->width(); ++x) {
            int run = 0, best = 0;
            for (int y = 0; y < m->height(); ++y) {
                run = Opaque(x, y) ? run + 1 : 0;
                best = std::max(best, run);
            }
            if (best >= 20)
                found.insert(x);
        }
        return found;
    }
    Lines LongRows() const
    {
        Lines found;
        for (int y = 1; y + 1 < m->height(); ++y) {
            int run = 0, best = 0;
            for (int x = 0; x < m->width(); ++x) {
                run = Opaque(x, y) ? run + 1 : 0;
                best = std::max(best, run);
            }
            if (best >= 20)
                found.insert(y);
        }
        return found;
    }
    // Six steps on a grid of w x h, without arcs (both edges set on the generator's axis).
    void Cuts(bool horizontal, Integer w, Integer h, Integer orientation, Integer axis)
    {
        Canvas(w, h, 0);
        Orientation = orientation;
        LineCountH = LineCountV = 6;
        AxisH = AxisV = 2;
        Overlay().AxsH = Overlay().AxsV = axis;
        if (horizontal)
            Overlay().xDrawSpiralH();
        else
            Overlay().xDrawSpiralV();
    }
};
} // namespace

TEST_F(Spiral, CutsTheGridIntoSquaresStepByStep)
{
    struct Case {
        const char* name;
        bool horizontal;
        Integer w, h, orientation, axis;
        Lines columns, rows; // grid cuts less 1 (origin 0): x 618, 763, 707 give 617, 762, 706
    };
    const Case cases[] = {
        {"H landscape", true, 1000, 618, 0, 0, {617, 762, 706}, {235, 144, 178}},
        {"V landscape", false, 1000, 618, 0, 0, {617, 762, 706}, {380, 470, 435}},
        {"H portrait", true, 618, 1000, 1, 0, {380, 470, 435}, {380, 234, 289}},
        {"V portrait", false, 618, 1000, 1, 0, {235, 144, 178}, {380, 234, 289}},
        // Axis 1 turns the figure by half a turn: Round(1000 - 618) - 1 and so on.
        {"H landscape axis 1", true, 1000, 618, 0, 1, {381, 236, 292}, {381, 472, 438}},
    };
    for (const Case& c : cases) {
        Cuts(c.horizontal, c.w, c.h, c.orientation, c.axis);
        EXPECT_EQ(LongColumns(), c.columns) << c.name;
        EXPECT_EQ(LongRows(), c.rows) << c.name;
        // The outline is drawn with the steps.
        EXPECT_TRUE(Opaque(0, int(c.h / 2))) << c.name;
        EXPECT_TRUE(Opaque(int(c.w / 2), int(c.h - 1))) << c.name;
    }
}

TEST_F(Spiral, SymmetryPressesTheCutsIntoHalfTheGridAndAddsTheCentreLine)
{
    Canvas(1000, 618, 0);
    LineCountH = 6;
    AxisH = 2;
    SymmetryH = SymmetryV = 2;
    Overlay().xDrawSpiralH();
    // x / 2: 309, 381.5, 353.5; y / 2: 118, 72.5, 89.5; centre row Round(309) - 1.
    EXPECT_EQ(LongColumns(), (Lines {308, 353, 381}));
    EXPECT_EQ(LongRows(), (Lines {72, 89, 117, 308}));
}

TEST_F(Spiral, QuarterArcsJoinTheCornersOfEachSquare)
{
    struct Probe {
        int x, y;
        bool drawn;
    };
    struct Case {
        const char* name;
        bool horizontal;
        Integer w, h, orientation, axis;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // First square on the left, arc centred at its top right corner (617, 0), radius
        // about 616, from its top left corner down round to its bottom right corner.
        {"H landscape", true, 1000, 618, 0, 0, {{181, 435, true}, {510, 606, true}, {925, 533, false}}},
        // V: centred at the bottom right corner (617, 618), from the left up to the top.
        {"V landscape", false, 1000, 618, 0, 0, {{181, 183, true}, {510, 12, true}, {925, 85, false}}},
        // Axis 1: the square on the right, centred at (381, 617), from the right up.
        {"H landscape axis 1", true, 1000, 618, 0, 1, {{816, 182, true}, {489, 11, true}, {75, 84, false}}},
        // Portrait: the first square at the top, centred at (617, 381), from below round
        // to the left.
        {"H portrait", true, 618, 1000, 1, 0, {{181, 816, true}, {12, 488, true}, {11, 274, false}}},
    };
    for (const Case& c : cases) {
        Canvas(c.w, c.h, 0);
        Orientation = c.orientation;
        LineCountH = LineCountV = 1;
        AxisH = AxisV = c.axis;
        Overlay().AxsH = Overlay().AxsV = c.axis;
        if (c.horizontal)
            Overlay().xDrawSpiralH();
        else
            Overlay().xDrawSpiralV();
        for (const Probe& p : c.probes)
            EXPECT_EQ(OpaqueNear(p.x, p.y), p.drawn) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(Spiral, ArcsOnlyForPhiAndWithoutACentreAxis)
{
    const auto firstArcDrawn = [this] {
        Canvas(1000, 618, 0);
        LineCountH = 1;
        AxisH = 0;
        Overlay().xDrawSpiralH();
        return OpaqueNear(181, 435);
    };
    ASSERT_TRUE(firstArcDrawn());
    Ratio = 1.6;
    Canvas(1000, 618, 0);
    Ratio = 1.6;
    LineCountH = 1;
    AxisH = 0;
    Overlay().xDrawSpiralH();
    EXPECT_FALSE(OpaqueNear(181, 435));
    EXPECT_EQ(LongColumns(), Lines {624}); // 1000 / 1.6 = 625
    // The centre word in either axis box suppresses the arcs of both generators.
    qv::SetText(ControlWindow::Instance()->CWAxisV, LanguageModule::WordCenter);
    EXPECT_FALSE(firstArcDrawn());
    qv::SetText(ControlWindow::Instance()->CWAxisV, LanguageModule::WordLeft);
    EXPECT_TRUE(firstArcDrawn());
}

TEST_F(Spiral, NoStepsDrawNothing)
{
    Canvas(1000, 618, 0);
    LineCountH = 0;
    Overlay().xDrawSpiralH();
    LineCountV = -3;
    Overlay().xDrawSpiralV();
    EXPECT_EQ(OpaqueCount(), 0);
}

// Sizes of 0 to 2, ratios without a usable value and 100 steps: whatever can be drawn is
// drawn, in finite time, with no escaped error.
TEST_F(Spiral, DegenerateInputsDrawWhatCanBeDrawn)
{
    const double ratios[] = {0.0, -1.0, 1.0, 1e-300, 1e300, 1.61803398874989, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()};
    for (Integer size : {0, 1, 2, 50})
        for (Integer count : {1, 100})
            for (double ratio : ratios)
                for (Integer orientation : {0, 1})
                    for (Integer axis : {0, 1, 2}) {
                        Canvas(size, size + 1, 1, 2);
                        Ratio = ratio;
                        Orientation = orientation;
                        LineCountH = LineCountV = count;
                        AxisH = AxisV = axis;
                        Overlay().AxsH = Overlay().AxsV = axis % 2;
                        Overlay().xDrawSpiralH();
                        Overlay().xDrawSpiralV();
                    }
    EXPECT_TRUE(unhandled.empty());
    // Ratio 1 cuts every square at the far side of what is left: the cut lines lie on the
    // outline and no line falls inside the grid.
    Canvas(100, 60, 0);
    Ratio = 1;
    LineCountH = 8;
    AxisH = 2;
    Overlay().xDrawSpiralH();
    EXPECT_TRUE(LongColumns().empty());
    EXPECT_TRUE(LongRows().empty());
}
