// The dental grid: vertical lines at fixed golden-section fractions of the width, and
// horizontal lines in the inward golden progression of the height.
#include "overlay/MyOverlay.h"
#include "overlay/patterns/Frame.h"
#include "util/Numbers.h"

#include <cmath>

using namespace ControlModule;
using namespace patterns;

namespace {
// Widths of the four vertical lines, in drawing order.
constexpr double kWidthFractions[4] = {0.72360679775, 0.5527864045, 0.4472135955, 0.38196601125};
constexpr double kHeightFactor = 0.618033988749895;
} // namespace

// The inward progression without the symmetry: with the centre axis the lines keep their
// full spacing from each edge, and there is no middle line.
void MyOverlay::xDrawLevinDentalH()
{
    const double size = double(GridHeight);
    for (i = 1; i <= LineCountH; ++i) {
        // The offset is rounded before it is mirrored.
        const std::optional<int64_t> offset = qv::RoundToInt(size / std::pow(Ratio, double(i)));
        const std::optional<Integer> y = offset ? Position(size, AxsH, double(*offset)) : std::nullopt;
        if (y) {
            HorizontalAt(*y);
            Stroke();
        }
        if (i == 1)
            ReportEndEdgeH();
        // A line without a position (a ratio of 0 puts it at infinity) is not reported.
        if (y)
            ReportH();
    }
}

// Always four lines, whatever the vertical count. They start at the height that the
// horizontal count sets and run down to the grid's bottom edge.
void MyOverlay::xDrawLevinDentalV()
{
    const double W = double(GridWidth);
    const double H = double(GridHeight);
    const std::optional<Integer> top
        = RoundLess1(double(GridXYOrigin) + (H - H * std::pow(kHeightFactor, double(LineCountH))));
    if (!top)
        return;
    const Integer bottom = GridHeight + GridXYOrigin - 1;
    for (j = 1; j <= 4; ++j) {
        // The symmetry divides before the offset is rounded.
        const std::optional<int64_t> offset = qv::RoundToInt(W * kWidthFractions[j - 1] / double(SymmetryV));
        const std::optional<Integer> x = offset ? Position(W, AxsV, double(*offset)) : std::nullopt;
        if (x) {
            ControlModule::x1 = *x;
            ControlModule::x2 = *x;
            ControlModule::y1 = *top;
            ControlModule::y2 = bottom;
            Stroke();
        }
        if (j == 1)
            ReportEndEdgeV();
        if (x)
            ReportV();
    }
    if (SymmetryV == 2) {
        ControlModule::x1 = HalfRounded(GridWidth) - 1 + GridXYOrigin;
        ControlModule::x2 = ControlModule::x1;
        ControlModule::y1 = *top;
        ControlModule::y2 = bottom;
        Stroke();
    }
}
