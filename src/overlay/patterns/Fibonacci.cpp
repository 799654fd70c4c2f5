// Fibonacci series and equal grids.
#include "overlay/MyOverlay.h"
#include "overlay/patterns/Frame.h"

#include <cmath>

using namespace ControlModule;
using namespace patterns;

namespace {
// F1 + F2 + ... + F(count + 1), with F1 = F2 = 1.
double fibonacciSum(Integer count)
{
    double a = 1, b = 0, s = 0;
    for (Integer k = 0; k <= count; ++k) {
        s += a;
        const double next = a + b;
        b = a;
        a = next;
    }
    return s;
}
} // namespace

// count lines between count + 1 cells proportional to 1, 1, 2, 3, 5 ... from the axis
// edge; the first pass lies on the axis edge and is only reported.
void MyOverlay::xDrawFibonacciSeriesH()
{
    const Integer count = LineCountH;
    const double size = double(GridHeight);
    const double s = fibonacciSum(count);
    double t = 0, c = 0, f = 1, g = 0;
    for (Integer pass = 1; pass <= count + 1; ++pass) {
        t += c;
        const std::optional<Integer> y = Position(size, AxsH, t);
        if (y) {
            HorizontalAt(*y);
            if (pass > 1)
                Stroke();
            if (DataWindowVisible() && ControlModule::y2 > 0)
                ListH();
        }
        c = f * size / s / double(SymmetryH);
        const double next = f + g;
        g = f;
        f = next;
    }
    if (count > 0 && SymmetryH == 2) {
        HorizontalAt(HalfRounded(GridHeight) + GridXYOrigin - 2);
        DrawAgain();
    }
}

void MyOverlay::xDrawFibonacciSeriesV()
{
    const Integer count = LineCountV;
    const double size = double(GridWidth);
    const double s = fibonacciSum(count);
    double t = 0, c = 0, f = 1, g = 0;
    for (j = 1; j <= count + 1; ++j) {
        t += c;
        const std::optional<Integer> x = Position(size, AxsV, t);
        if (x) {
            VerticalAt(*x);
            if (j > 1)
                Stroke();
            if (DataWindowVisible() && ControlModule::x2 > 0)
                ListV();
        }
        c = f * size / s / double(SymmetryV);
        const double next = f + g;
        g = f;
        f = next;
    }
    if (count > 0 && SymmetryV == 2) {
        VerticalAt(HalfRounded(GridWidth) + GridXYOrigin - 2);
        DrawAgain();
    }
}

// count equal parts; the last line lies on the end edge. Each call empties its list
// first, so two calls for both edges list one set of lines.
void MyOverlay::xDrawRectanglesH()
{
    const Integer count = LineCountH;
    ClearListY();
    if (count <= 0)
        return;
    const double step = double(GridHeight) / double(count);
    for (i = 1; i <= count; ++i) {
        const std::optional<Integer> y = RoundLess1(step * double(i) + double(GridXYOrigin));
        if (!y)
            continue;
        HorizontalAt(*y);
        Stroke();
        ReportH();
    }
}

// As the horizontal one, with the origin added after rounding.
void MyOverlay::xDrawRectanglesV()
{
    const Integer count = LineCountV;
    ClearListX();
    if (count <= 0)
        return;
    const double step = double(GridWidth) / double(count);
    for (i = 1; i <= count; ++i) {
        const std::optional<Integer> x = RoundLess1(step * double(i));
        if (!x)
            continue;
        VerticalAt(*x + GridXYOrigin);
        Stroke();
        ReportV();
    }
}
