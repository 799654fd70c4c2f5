// Golden spirals: the grid cut into ever smaller squares, a quarter arc in each.
#include "overlay/MyOverlay.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/Graphics.h"
#include "overlay/patterns/Frame.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QComboBox>
#include <cmath>

using namespace ControlModule;
using namespace patterns;

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kQuarter = 1.570796326794895;
constexpr double kSizeFactor = 0.6180339887498967;

struct Point {
    Integer x = 0;
    Integer y = 0;
};

// Half-way values go away from zero: Round(0.5) is 1, Round(1.5) is 2.
Integer roundSmall(double v)
{
    return Integer(std::round(v));
}

// The exponent of the ratio for step n.
int exponent(bool horizontal, bool landscape, Integer n)
{
    if (horizontal) {
        const Integer e = roundSmall(double(n % 4 + 1) / 2.0);
        return int(landscape ? e : 3 - e);
    }
    const Integer e = roundSmall(double((n + 1) % 4 + 1) / 2.0);
    return int(landscape ? 3 - e : e);
}

// Spiral in grid pixels, from the grid's top left corner. A generator draws one whole
// spiral; the V spiral is the H spiral's mirror image.
void drawSpiral(MyOverlay& overlay, bool horizontal)
{
    const Integer count = horizontal ? LineCountH : LineCountV;
    if (count < 1)
        return;
    const Integer W = GridWidth, H = GridHeight;
    const bool landscape = Orientation != 1;
    const double q = Ratio;
    const double a = double(horizontal ? overlay.AxsH : overlay.AxsV);
    const double origin = double(GridXYOrigin);
    const bool singleAxis = horizontal ? AxisH < 2 : AxisV < 2;

    Point first, second, third, fourth;
    if (landscape) {
        first = {0, 0};
        second = {0, H};
        third = {W, H};
        fourth = {W, 0};
    } else {
        first = {0, H};
        second = {W, H};
        third = {W, 0};
        fourth = {0, 0};
    }
    const auto mapX = [&](Integer x) {
        return RoundLess1(double(W) * a + (1.0 - 2.0 * a) * double(x) / double(SymmetryV) + origin);
    };
    const auto mapY = [&](Integer y) {
        return RoundLess1(double(H) * a + (1.0 - 2.0 * a) * double(y) / double(SymmetryH) + origin);
    };

    Integer steps = 0;
    for (Integer n = 1; n <= count; ++n) {
        const bool verticalCut = landscape ? (n % 2 == 1) : (n % 2 == 0);
        const double divisor = std::pow(q, double(exponent(horizontal, landscape, n)));
        Point start, end;
        if (verticalCut) {
            const double span = std::fabs(double(second.x) - double(third.x));
            const std::optional<int64_t> x = qv::TruncToInt(span / divisor + double(std::min(second.x, third.x)));
            // A ratio that leaves the cut without a place ends the spiral: every later
            // square is cut from this one.
            if (!x)
                break;
            start = {*x, second.y};
            end = {*x, first.y};
        } else {
            const double span = std::fabs(double(second.y) - double(third.y));
            const std::optional<int64_t> y = qv::TruncToInt(span / divisor + double(std::min(second.y, third.y)));
            if (!y)
                break;
            start = {third.x, *y};
            end = {first.x, *y};
        }

        const std::optional<Integer> sx = mapX(start.x), sy = mapY(start.y), ex = mapX(end.x), ey = mapY(end.y);
        if (sx && sy && ex && ey) {
            ControlModule::x1 = *sx;
            ControlModule::y1 = *sy;
            ControlModule::x2 = *ex;
            ControlModule::y2 = *ey;
            if (singleAxis) {
                if (horizontal)
                    overlay.DrawCircularArcH(*sx, *sy, *ex, *ey, n);
                else
                    overlay.DrawCircularArcV(*sx, *sy, *ex, *ey, n);
            }
            Stroke();
        }
        ++steps;

        if (horizontal == landscape) {
            // H landscape, V portrait.
            first = start;
            second = third;
            third = fourth;
            fourth = end;
        } else {
            // H portrait, V landscape.
            first = fourth;
            second = end;
            third = start;
            fourth = start;
        }
    }

    // The outline (and the centre line under symmetry 2) belongs after every step. All
    // marks share one colour and pen, so drawing them once after the last step leaves the
    // same pixels and the same end points, without redrawing the outline at every step.
    if (steps == 0)
        return;
    overlay.RedrawGridBorder();
    if (horizontal && SymmetryH == 2) {
        HorizontalAt(MiddleRow());
        Stroke();
    }
    if (!horizontal && SymmetryV == 2) {
        VerticalAt(MiddleColumn());
        Stroke();
    }
}

struct ArcPlacement {
    double arc = 0, start = 0;
    double width = 0, height = 0;
    Integer x = 0, y = 0;
};

// The quarter arc of step n, centred on one end of the step's cut line; nothing unless
// the ratio is phi and neither axis is the centre.
void drawArc(bool horizontal, Integer x1, Integer y1, Integer x2, Integer y2, Integer n)
{
    using namespace LanguageModule;
    const std::optional<int64_t> thousand = qv::RoundToInt(1000.0 * Ratio);
    if (!thousand || *thousand != 1618)
        return;
    ControlWindow* cw = ControlWindow::Instance();
    if (qv::SameText(qv::TextOf(cw->CWAxisH), WordCenter))
        return;
    if (qv::SameText(qv::TextOf(cw->CWAxisV), WordCenter))
        return;

    const double W = double(GridWidth), H = double(GridHeight), step = double(n);
    const auto Fw = [&](double m) { return std::floor(2.0 * (W - 2.0) * std::pow(kSizeFactor, m)); };
    const auto Fh = [&](double m) { return std::floor(2.0 * (H - 2.0) * std::pow(kSizeFactor, m)); };
    const Integer c = Orientation * 10 + (horizontal ? AxisH : AxisV);
    ArcPlacement arc;
    if (horizontal) {
        switch (c) {
        case 0: arc = {-kQuarter, -kPi - (step - 1) * kQuarter, Fw(step), Fh(step - 1), x2, y2 + 1}; break;
        case 1: arc = {-kQuarter, -kPi - (step + 1) * kQuarter, Fw(step), Fh(step - 1), x2, y2}; break;
        case 10: arc = {kQuarter, kQuarter + (step - 1) * kQuarter, Fw(step - 1), Fh(step), x1, y1 + 1}; break;
        case 11: arc = {kQuarter, kQuarter + (step + 1) * kQuarter, Fw(step - 1), Fh(step), x1, y1}; break;
        default: return;
        }
    } else {
        switch (c) {
        case 0: arc = {kQuarter, kPi + (step - 1) * kQuarter, Fw(step), Fh(step - 1), x1, y1 + 1}; break;
        case 1: arc = {kQuarter, (step - 1) * kQuarter, Fw(step), Fh(step - 1), x1, y1}; break;
        case 10: arc = {kQuarter, kQuarter - step * kQuarter, Fw(step - 1), Fh(step), x2, y2 + 1}; break;
        case 11: arc = {kQuarter, -(step + 1) * kQuarter, Fw(step - 1), Fh(step), x2, y2}; break;
        default: return;
        }
    }

    SetStroke();
    // Our angles turn from the x axis toward +y (clockwise on the screen); the surface
    // counts degrees the other way round.
    const double toDegrees = -180.0 / kPi;
    const double left = double(arc.x) - arc.width / 2.0;
    const double top = double(arc.y) - arc.height / 2.0;
    pg->DrawArc(left, top, arc.width, arc.height, arc.start * toDegrees, arc.arc * toDegrees);
    mg->DrawArc(left, top, arc.width, arc.height, arc.start * toDegrees, arc.arc * toDegrees);
}

} // namespace

void MyOverlay::xDrawSpiralH()
{
    drawSpiral(*this, true);
}
void MyOverlay::xDrawSpiralV()
{
    drawSpiral(*this, false);
}

void MyOverlay::DrawCircularArcH(Integer x1, Integer y1, Integer x2, Integer y2, Integer step)
{
    drawArc(true, x1, y1, x2, y2, step);
}

void MyOverlay::DrawCircularArcV(Integer x1, Integer y1, Integer x2, Integer y2, Integer step)
{
    drawArc(false, x1, y1, x2, y2, step);
}
