// The dental grid: vertical lines at fixed golden-section fractions of the width, and
// horizontal lines in the inward golden progression of the height.
#include "overlay/MyOverlay.h"

#include "overlay/Graphics.h"
#include "util/Fault.h"
#include "util/Numbers.h"
#include "windows/DataWindow.h"

#include <cmath>
#include <optional>

namespace {

// Strokes ControlModule's x1, y1 -> x2, y2 in the grid colour on the picture, then in
// black on the mask, with the line-width pen.
void strokeEnds()
{
    const double ax = double(ControlModule::x1), ay = double(ControlModule::y1);
    const double bx = double(ControlModule::x2), by = double(ControlModule::y2);
    Graphics& pic = *qv::NilCheck(ControlModule::pg.get(), "ControlModule.pg");
    pic.ForeColor = ControlModule::GridColor | 0xFF000000u;
    pic.PenHeight = ControlModule::Brush;
    pic.PenWidth = ControlModule::Brush;
    pic.DrawLine(ax, ay, bx, by);
    Graphics& mask = *qv::NilCheck(ControlModule::mg.get(), "ControlModule.mg");
    mask.ForeColor = qRgb(0, 0, 0);
    mask.PenHeight = ControlModule::Brush;
    mask.PenWidth = ControlModule::Brush;
    mask.DrawLine(ax, ay, bx, by);
}

void probe(char kind, Integer position)
{
    if (MyOverlay::ReportProbe)
        MyOverlay::ReportProbe(kind, position);
}

// While the data window is shown: bring it to the front, list the line that the end
// points hold and label it beside the grid.
void reportLine(MyOverlay& overlay, bool horizontal)
{
    DataWindow* dw = qv::NilCheck(DataWindow::Instance(), "DataWindow");
    if (!dw->isVisible())
        return;
    probe('S', 0);
    dw->show();
    dw->raise();
    if (horizontal) {
        probe('Y', ControlModule::y2);
        overlay.ListYCoordinatesHor(ControlModule::y2);
        probe('H', ControlModule::y2);
        overlay.DrawGridPointsH();
    } else {
        probe('X', ControlModule::x2);
        overlay.ListXCoordinatesVer(ControlModule::x2);
        probe('V', ControlModule::x2);
        overlay.DrawGridPointsV();
    }
}

// Row or column of a line at offset d from the axis edge a of a side of the given size.
std::optional<Integer> linePosition(double size, Integer axis, double d)
{
    const double a = double(axis);
    const auto p = qv::RoundToInt(size * a + (1.0 - 2.0 * a) * d + double(ControlModule::GridXYOrigin));
    if (!p)
        return std::nullopt;
    return *p - 1;
}

// Widths of the four vertical lines, in drawing order.
constexpr double kWidthFractions[4] = {0.72360679775, 0.5527864045, 0.4472135955, 0.38196601125};
constexpr double kHeightFactor = 0.618033988749895;

} // namespace

void MyOverlay::xDrawLevinDentalH()
{
    const double H = double(ControlModule::GridHeight);
    const Integer O = ControlModule::GridXYOrigin;
    for (i = 1; i <= ControlModule::LineCountH; ++i) {
        // The offset is rounded before it is mirrored; the symmetry plays no part here.
        const std::optional<int64_t> d = qv::RoundToInt(H / std::pow(ControlModule::Ratio, double(i)));
        const std::optional<Integer> y = d ? linePosition(H, AxsH, double(*d)) : std::nullopt;
        if (y) {
            ControlModule::x1 = O;
            ControlModule::x2 = ControlModule::GridWidth + O - 1;
            ControlModule::y1 = *y;
            ControlModule::y2 = *y;
            strokeEnds();
        }
        if (i == 1) {
            probe('Y', ControlModule::GridHeight + O - 1);
            ListYCoordinatesHor(ControlModule::GridHeight + O - 1);
        }
        // A line that has no position (a ratio of 0 puts it at infinity) is not reported.
        if (y)
            reportLine(*this, true);
    }
}

void MyOverlay::xDrawLevinDentalV()
{
    const double W = double(ControlModule::GridWidth);
    const double H = double(ControlModule::GridHeight);
    const Integer O = ControlModule::GridXYOrigin;
    // The lines start at the height that the horizontal line count sets and run down to
    // the grid's bottom edge.
    const std::optional<int64_t> top
        = qv::RoundToInt(double(O) + (H - H * std::pow(kHeightFactor, double(ControlModule::LineCountH))));
    if (!top)
        return;
    const Integer Y0 = *top - 1;
    const Integer bottom = ControlModule::GridHeight + O - 1;
    const double symmetry = double(ControlModule::SymmetryV);
    for (j = 1; j <= 4; ++j) {
        const std::optional<int64_t> d = qv::RoundToInt(W * kWidthFractions[j - 1] / symmetry);
        const std::optional<Integer> x = d ? linePosition(W, AxsV, double(*d)) : std::nullopt;
        if (x) {
            ControlModule::x1 = *x;
            ControlModule::x2 = *x;
            ControlModule::y1 = Y0;
            ControlModule::y2 = bottom;
            strokeEnds();
        }
        if (j == 1) {
            probe('X', ControlModule::GridWidth + O - 1);
            ListXCoordinatesVer(ControlModule::GridWidth + O - 1);
        }
        if (x)
            reportLine(*this, false);
    }
    if (ControlModule::SymmetryV == 2) {
        const std::optional<int64_t> half = qv::RoundToInt(W / 2.0);
        if (half) {
            ControlModule::x1 = *half - 1 + O;
            ControlModule::x2 = ControlModule::x1;
            ControlModule::y1 = Y0;
            ControlModule::y2 = bottom;
            strokeEnds();
        }
    }
}
