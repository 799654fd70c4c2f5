// Inward and outward phi progressions, Fibonacci series and equal grids: rows and
// columns of their lines, the centre line, and what they report to the data window.
#include "LineFixture.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"

using namespace ControlModule;
using Rows = std::vector<int>;

namespace {
constexpr double kPhi = 1.61803398874989;

struct Case {
    const char* name;
    void (MyOverlay::*generator)();
    bool horizontal;
    Integer size, origin, count, axis, symmetry;
    double ratio;
    Rows expected; // rows (columns) of the lines, centre line included, ascending
};

// Runs one generator on a square grid of the case's size and reads the rows (columns)
// that a line across the grid's middle meets.
class Generators : public LineTest {
protected:
    Rows Run(const Case& c)
    {
        Canvas(c.size, c.size, c.origin, int(std::max<Integer>(c.origin, 0)) + 2);
        LineCountH = LineCountV = c.count;
        AxisH = AxisV = c.axis;
        SymmetryH = SymmetryV = c.symmetry;
        Ratio = c.ratio;
        Overlay().AxsH = Overlay().AxsV = c.axis;
        (Overlay().*c.generator)();
        const int across = int(c.origin + c.size / 2 + 3);
        return c.horizontal ? OpaqueRows(across) : OpaqueColumns(across);
    }
};
} // namespace

TEST_F(Generators, LinesLieWhereTheirOffsetsPutThem)
{
    const Case cases[] = {
        // Inward: 200 / phi^i = 123.61, 76.39, 47.21 from the axis edge, origin 10.
        {"inward H", &MyOverlay::xDrawInwardH, true, 200, 10, 3, 0, 1, kPhi, {56, 85, 133}},
        {"inward H axis 1", &MyOverlay::xDrawInwardH, true, 200, 10, 3, 1, 1, kPhi, {85, 133, 162}},
        {"inward V", &MyOverlay::xDrawInwardV, false, 200, 10, 3, 0, 1, kPhi, {56, 85, 133}},
        {"inward V axis 1", &MyOverlay::xDrawInwardV, false, 200, 10, 3, 1, 1, kPhi, {85, 133, 162}},
        // Symmetry 2: H rounds the offset before halving it (14.59 -> 15 -> 7.5 -> 17),
        // V does not (7.29 -> 16); centre line Round(50 + 10) - 1.
        {"inward H centre", &MyOverlay::xDrawInwardH, true, 100, 10, 4, 0, 2, kPhi, {17, 21, 28, 40, 59}},
        {"inward V centre", &MyOverlay::xDrawInwardV, false, 100, 10, 4, 0, 2, kPhi, {16, 21, 28, 40, 59}},
        // Ratio 1 puts every inward line on the far edge.
        {"inward H ratio 1", &MyOverlay::xDrawInwardH, true, 200, 10, 3, 0, 1, 1.0, {209}},
        // Outward: cells 21.11, 34.16, 55.28, 89.44.
        {"outward H", &MyOverlay::xDrawOutwardH, true, 200, 10, 3, 0, 1, kPhi, {30, 64, 120}},
        {"outward H axis 1", &MyOverlay::xDrawOutwardH, true, 200, 10, 3, 1, 1, kPhi, {98, 154, 188}},
        {"outward V", &MyOverlay::xDrawOutwardV, false, 200, 10, 3, 0, 1, kPhi, {30, 64, 120}},
        {"outward V axis 1", &MyOverlay::xDrawOutwardV, false, 200, 10, 3, 1, 1, kPhi, {98, 154, 188}},
        {"outward H centre", &MyOverlay::xDrawOutwardH, true, 200, 10, 3, 0, 2, kPhi, {20, 37, 64, 109}},
        {"outward H centre axis 1", &MyOverlay::xDrawOutwardH, true, 200, 10, 3, 1, 2, kPhi, {109, 154, 181, 198}},
        {"outward V centre", &MyOverlay::xDrawOutwardV, false, 200, 10, 3, 0, 2, kPhi, {20, 37, 64, 109}},
        // One outward line at 200 / (1 + phi) = 76.39.
        {"outward H one", &MyOverlay::xDrawOutwardH, true, 200, 10, 1, 0, 1, kPhi, {85}},
        // Ratio 1: count + 1 equal cells, the last line one cell short of the far edge.
        {"outward V ratio 1", &MyOverlay::xDrawOutwardV, false, 200, 0, 3, 0, 1, 1.0, {49, 99, 149}},
        // Fibonacci: cells 1, 1, 2, 3 of 7 (28.57, 57.14, 114.29); the axis edge has no line.
        {"fibonacci H", &MyOverlay::xDrawFibonacciSeriesH, true, 200, 10, 3, 0, 1, kPhi, {38, 66, 123}},
        {"fibonacci H axis 1", &MyOverlay::xDrawFibonacciSeriesH, true, 200, 10, 3, 1, 1, kPhi, {95, 152, 180}},
        {"fibonacci V", &MyOverlay::xDrawFibonacciSeriesV, false, 200, 10, 3, 0, 1, kPhi, {38, 66, 123}},
        {"fibonacci V axis 1", &MyOverlay::xDrawFibonacciSeriesV, false, 200, 10, 3, 1, 1, kPhi, {95, 152, 180}},
        // Symmetry 2: half the offsets; centre line Round(100) + 10 - 2.
        {"fibonacci H centre", &MyOverlay::xDrawFibonacciSeriesH, true, 200, 10, 3, 0, 2, kPhi, {23, 38, 66, 108}},
        {"fibonacci V centre axis 1", &MyOverlay::xDrawFibonacciSeriesV, false, 200, 10, 3, 1, 2, kPhi,
            {108, 152, 180, 195}},
        {"fibonacci H one", &MyOverlay::xDrawFibonacciSeriesH, true, 200, 10, 1, 0, 1, kPhi, {109}},
        {"fibonacci H one centre", &MyOverlay::xDrawFibonacciSeriesH, true, 200, 10, 1, 0, 2, kPhi, {59, 108}},
        // Equal grid: 66.67, 133.33, 200, whatever the axis; the last line on the end edge.
        {"equal H", &MyOverlay::xDrawRectanglesH, true, 200, 10, 3, 0, 1, kPhi, {76, 142, 209}},
        {"equal H axis 1", &MyOverlay::xDrawRectanglesH, true, 200, 10, 3, 1, 2, kPhi, {76, 142, 209}},
        {"equal V", &MyOverlay::xDrawRectanglesV, false, 200, 10, 3, 0, 1, kPhi, {76, 142, 209}},
        {"equal H one", &MyOverlay::xDrawRectanglesH, true, 200, 10, 1, 0, 1, kPhi, {209}},
        // Odd sizes: a whole-number division would put these lines a pixel too high.
        {"equal H odd", &MyOverlay::xDrawRectanglesH, true, 201, 0, 2, 0, 1, kPhi, {100, 200}},
        {"equal V odd", &MyOverlay::xDrawRectanglesV, false, 201, 0, 2, 0, 1, kPhi, {100, 200}},
        {"fibonacci V odd", &MyOverlay::xDrawFibonacciSeriesV, false, 201, 0, 1, 0, 1, kPhi, {100}},
        {"fibonacci H odd centre", &MyOverlay::xDrawFibonacciSeriesH, true, 201, 0, 1, 0, 2, kPhi, {49, 99}},
        {"inward H odd centre", &MyOverlay::xDrawInwardH, true, 201, 0, 1, 0, 2, kPhi, {61, 100}},
        {"outward V odd centre", &MyOverlay::xDrawOutwardV, false, 201, 0, 1, 0, 2, 1.0, {49, 100}},
        // A negative origin (border 0, line width 3) shifts every line by the same amount.
        {"inward V negative origin", &MyOverlay::xDrawInwardV, false, 200, -1, 2, 0, 1, kPhi, {74, 122}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c), c.expected) << c.name;
}

TEST_F(Generators, OutwardVerticalDrawsItsCentreLineAlsoWithoutLines)
{
    Canvas(200, 200, 0);
    LineCountV = 0;
    SymmetryV = 2;
    patterns::SetStroke();
    Overlay().xDrawOutwardV();
    EXPECT_EQ(OpaqueColumns(100), Rows {99});
    // The other generators draw nothing for a count of 0.
    Canvas(200, 200, 0);
    LineCountH = 0;
    SymmetryH = 2;
    for (auto generator : {&MyOverlay::xDrawInwardH, &MyOverlay::xDrawOutwardH, &MyOverlay::xDrawFibonacciSeriesH,
             &MyOverlay::xDrawRectanglesH})
        (Overlay().*generator)();
    EXPECT_EQ(OpaqueCount(), 0);
}

TEST_F(Generators, LinesRunAcrossTheWholeGridInTheGridColour)
{
    Canvas(300, 200, 5, 5);
    LineCountH = 1;
    LineCountV = 1;
    Ratio = 2;
    Overlay().xDrawInwardH(); // row Round(100 + 5) - 1 = 104, columns 5 .. 304
    EXPECT_EQ(OpaqueColumns(104).front(), 5);
    EXPECT_EQ(OpaqueColumns(104).back(), 304);
    EXPECT_EQ(OpaqueColumns(104).size(), 300u);
    Overlay().xDrawInwardV(); // column Round(150 + 5) - 1 = 154, rows 5 .. 204
    const Rows rows = OpaqueRows(154);
    EXPECT_EQ(rows.front(), 5);
    EXPECT_EQ(rows.back(), 204);
    EXPECT_EQ(rows.size(), 200u);
}

// With a pen wider than one pixel the line hangs right and down from its row.
TEST_F(Generators, AWidePenHangsDownFromTheLinesRow)
{
    Canvas(200, 200, 10, 12);
    Brush = 3;
    LineCountH = 1;
    Ratio = 2;
    Overlay().xDrawInwardH(); // row Round(100 + 10) - 1 = 109
    EXPECT_EQ(OpaqueRows(100), (Rows {109, 110, 111}));
}

namespace {
using Calls = std::vector<std::pair<std::string, Integer>>;
}

TEST_F(Generators, ReportEveryLineToTheDataWindowAsTheyDrawIt)
{
    // Hidden window: only the end edge, from the generators that report it.
    Canvas(200, 200, 10, 12);
    LineCountH = LineCountV = 3;
    Overlay().xDrawInwardH();
    EXPECT_EQ(calls, (Calls {{"ListY", 209}}));
    calls.clear();
    Overlay().xDrawOutwardV();
    EXPECT_EQ(calls, (Calls {{"ListX", 209}}));
    calls.clear();
    Overlay().xDrawFibonacciSeriesH();
    EXPECT_TRUE(calls.empty());
    Overlay().xDrawRectanglesV();
    EXPECT_EQ(calls, (Calls {{"ClearX", 0}}));

    ShowDataWindow();
    Canvas(200, 200, 10, 12);
    LineCountH = LineCountV = 3;
    // Inward: the end edge, then from the line farthest from the axis edge inwards, each
    // with the window brought to the front; the centre line is never reported.
    SymmetryH = 2;
    Overlay().xDrawInwardH();
    EXPECT_EQ(calls,
        (Calls {{"ListY", 209}, {"Show", 0}, {"ListY", 71}, {"PointsH", 71}, {"Show", 0}, {"ListY", 47},
            {"PointsH", 47}, {"Show", 0}, {"ListY", 33}, {"PointsH", 33}}));
    calls.clear();
    // Outward from the bottom edge outwards.
    SymmetryH = 1;
    Overlay().AxsH = 1;
    Overlay().xDrawOutwardH();
    EXPECT_EQ(calls,
        (Calls {{"ListY", 209}, {"Show", 0}, {"ListY", 188}, {"PointsH", 188}, {"Show", 0}, {"ListY", 154},
            {"PointsH", 154}, {"Show", 0}, {"ListY", 98}, {"PointsH", 98}}));
    calls.clear();
    // Fibonacci: the axis edge first when it is above 0, no end edge, window not raised.
    Overlay().AxsH = 0;
    Overlay().xDrawFibonacciSeriesH();
    EXPECT_EQ(calls,
        (Calls {{"ListY", 9}, {"PointsH", 9}, {"ListY", 38}, {"PointsH", 38}, {"ListY", 66}, {"PointsH", 66},
            {"ListY", 123}, {"PointsH", 123}}));
    calls.clear();
    Overlay().AxsV = 1;
    Overlay().xDrawFibonacciSeriesV();
    EXPECT_EQ(calls,
        (Calls {{"ListX", 209}, {"PointsV", 209}, {"ListX", 180}, {"PointsV", 180}, {"ListX", 152}, {"PointsV", 152},
            {"ListX", 95}, {"PointsV", 95}}));
    calls.clear();
    // An axis edge on row 0 or above is not reported.
    Canvas(200, 200, 1, 2);
    LineCountH = 1;
    Overlay().AxsH = 0;
    Overlay().xDrawFibonacciSeriesH();
    EXPECT_EQ(calls, (Calls {{"ListY", 100}, {"PointsH", 100}}));
    calls.clear();
    // Equal grid: its list emptied first, then each line with the window raised.
    Canvas(200, 200, 10, 12);
    LineCountV = 3;
    Overlay().xDrawRectanglesV();
    EXPECT_EQ(calls,
        (Calls {{"ClearX", 0}, {"Show", 0}, {"ListX", 76}, {"PointsV", 76}, {"Show", 0}, {"ListX", 142},
            {"PointsV", 142}, {"Show", 0}, {"ListX", 209}, {"PointsV", 209}}));
}

// Ratios and sizes that leave a formula without a value: what can be drawn is drawn,
// a line without a place is neither drawn nor reported, and nothing hangs.
TEST_F(Generators, DegenerateInputsDrawWhatCanBeDrawn)
{
    const double ratios[] = {0.0, -1.0, -kPhi, 1.0, 1e-300, 1e300, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    const Integer sizes[] = {0, 1, 2, 201};
    const Integer counts[] = {0, 1, 100};
    void (MyOverlay::*generators[])() = {&MyOverlay::xDrawInwardH, &MyOverlay::xDrawInwardV, &MyOverlay::xDrawOutwardH,
        &MyOverlay::xDrawOutwardV, &MyOverlay::xDrawFibonacciSeriesH, &MyOverlay::xDrawFibonacciSeriesV,
        &MyOverlay::xDrawRectanglesH, &MyOverlay::xDrawRectanglesV};
    ShowDataWindow();
    for (Integer size : sizes)
        for (Integer count : counts)
            for (double ratio : ratios)
                for (Integer symmetry : {1, 2})
                    for (Integer axis : {0, 1})
                        for (auto generator : generators) {
                            Canvas(size, size, 3, 3);
                            LineCountH = LineCountV = count;
                            Ratio = ratio;
                            SymmetryH = SymmetryV = symmetry;
                            Overlay().AxsH = Overlay().AxsV = axis;
                            (Overlay().*generator)();
                            // With a ratio of 0 and up every reported line lies in reach
                            // of the grid; a negative ratio may put lines outside it.
                            for (const auto& [call, value] : calls)
                                if (ratio >= 0 && call != "Show" && call.rfind("Clear", 0) != 0) {
                                    EXPECT_GE(value, 3 - 2) << call;
                                    EXPECT_LE(value, 3 + size) << call;
                                }
                        }
    EXPECT_TRUE(unhandled.empty());

    // Ratio 0: every inward offset is infinite, so nothing is drawn or listed but the end
    // edge; the outward cells all lie at the far edge (0^0 = 1, the rest 0).
    Canvas(200, 200, 0);
    LineCountH = 3;
    Ratio = 0;
    Overlay().xDrawInwardH();
    EXPECT_EQ(OpaqueCount(), 0);
    EXPECT_EQ(calls, (Calls {{"ListY", 199}}));
    Overlay().xDrawOutwardH();
    EXPECT_EQ(OpaqueRows(50), Rows {199});
    // A ratio of -1 makes the outward sum 0 for an odd count: no place for any line.
    Canvas(200, 200, 0);
    LineCountH = 1;
    Ratio = -1;
    Overlay().xDrawOutwardH();
    EXPECT_EQ(OpaqueCount(), 0);
}
