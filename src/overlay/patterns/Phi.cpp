// Phi progressions: lines inward by 1/ratio and outward by ratio.
#include "overlay/MyOverlay.h"
#include "overlay/patterns/Frame.h"
#include "util/Numbers.h"

#include <cmath>

using namespace ControlModule;
using namespace patterns;

// Line i at GridHeight / ratio^i from the axis edge; the offset is rounded before it is
// halved and mirrored.
void MyOverlay::xDrawInwardH()
{
    const double size = double(GridHeight);
    const double symmetry = double(SymmetryH);
    const double a = double(AxsH);
    for (i = 1; i <= LineCountH; ++i) {
        const std::optional<int64_t> offset = qv::RoundToInt(size / std::pow(Ratio, double(i)));
        const std::optional<Integer> y = offset
            ? RoundLess1(size * a + (1.0 - 2.0 * a) * double(*offset) / symmetry + double(GridXYOrigin))
            : std::nullopt;
        if (y) {
            HorizontalAt(*y);
            Stroke();
        }
        if (i == 1)
            ReportEndEdgeH();
        if (y)
            ReportH();
        if (SymmetryH == 2) {
            HorizontalAt(MiddleRow());
            Stroke();
        }
    }
}

// As the horizontal one, with the offset not rounded on its own.
void MyOverlay::xDrawInwardV()
{
    const double size = double(GridWidth);
    const double symmetry = double(SymmetryV);
    for (i = 1; i <= LineCountV; ++i) {
        const std::optional<Integer> x = Position(size, AxsV, size / std::pow(Ratio, double(i)) / symmetry);
        if (x) {
            VerticalAt(*x);
            Stroke();
        }
        if (i == 1)
            ReportEndEdgeV();
        if (x)
            ReportV();
        if (SymmetryV == 2) {
            VerticalAt(MiddleColumn());
            Stroke();
        }
    }
}

namespace {
// 1 + r + r^2 + ... + r^count.
double ratioSum(MyOverlay& overlay, Integer count)
{
    double s = 0;
    for (overlay.n = 0; overlay.n <= count; ++overlay.n)
        s += std::pow(Ratio, double(overlay.n));
    return s;
}
} // namespace

// count lines between count + 1 cells that grow by the ratio away from the axis edge.
void MyOverlay::xDrawOutwardH()
{
    const double size = double(GridHeight);
    const double s = ratioSum(*this, LineCountH);
    double t = 0;
    for (i = 0; i <= LineCountH - 1; ++i) {
        t += size * (std::pow(Ratio, double(i)) / s) / double(SymmetryH);
        // A ratio that makes the sum 0 or overflows leaves no position: no mark, no report.
        const std::optional<Integer> y = Position(size, AxsH, t);
        if (y) {
            HorizontalAt(*y);
            Stroke();
        }
        if (i == 0)
            ReportEndEdgeH();
        if (y)
            ReportH();
        if (SymmetryH == 2) {
            HorizontalAt(HalfRounded(GridHeight) + GridXYOrigin - 1);
            DrawAgain();
        }
    }
}

// As the horizontal one; the centre line is drawn once, after the loop.
void MyOverlay::xDrawOutwardV()
{
    const double size = double(GridWidth);
    const double s = ratioSum(*this, LineCountV);
    double t = 0;
    for (i = 0; i <= LineCountV - 1; ++i) {
        t += size * (std::pow(Ratio, double(i)) / s) / double(SymmetryV);
        const std::optional<Integer> x = Position(size, AxsV, t);
        if (x) {
            VerticalAt(*x);
            Stroke();
        }
        if (i == 0)
            ReportEndEdgeV();
        if (x)
            ReportV();
    }
    if (SymmetryV == 2) {
        VerticalAt(HalfRounded(GridWidth) + GridXYOrigin - 1);
        DrawAgain();
    }
}
