// Triangles inside and outside: isosceles triangles standing on one edge of the grid,
// their apexes stepping toward that edge by the line ratio. The inside family shrinks
// toward the middle of the base; the outside family shares the whole base edge.
#include "overlay/MyOverlay.h"

#include "overlay/Graphics.h"
#include "util/Fault.h"
#include "util/Numbers.h"
#include "windows/DataWindow.h"

#include <cmath>
#include <optional>

namespace {

// Bounds for positions made from grid sizes alone, which are always finite and small.
constexpr Integer kLow = -(Integer(1) << 40);
constexpr Integer kHigh = Integer(1) << 40;

void strokeLine(Integer ax, Integer ay, Integer bx, Integer by)
{
    Graphics& pic = *qv::NilCheck(ControlModule::pg.get(), "ControlModule.pg");
    pic.ForeColor = ControlModule::GridColor | 0xFF000000u;
    pic.PenHeight = ControlModule::Brush;
    pic.PenWidth = ControlModule::Brush;
    pic.DrawLine(double(ax), double(ay), double(bx), double(by));
    Graphics& mask = *qv::NilCheck(ControlModule::mg.get(), "ControlModule.mg");
    mask.ForeColor = qRgb(0, 0, 0);
    mask.PenHeight = ControlModule::Brush;
    mask.PenWidth = ControlModule::Brush;
    mask.DrawLine(double(ax), double(ay), double(bx), double(by));
}

void probe(char kind, Integer position)
{
    if (MyOverlay::ReportProbe)
        MyOverlay::ReportProbe(kind, position);
}

void reportLine(MyOverlay& overlay, bool horizontal)
{
    DataWindow* dw = qv::NilCheck(DataWindow::Instance(), "DataWindow");
    if (!dw->isVisible())
        return;
    probe('S', 0);
    dw->show();
    dw->raise();
    if (horizontal) {
        ControlModule::y2 = ControlModule::y1;
        probe('Y', ControlModule::y2);
        overlay.ListYCoordinatesHor(ControlModule::y2);
        probe('H', ControlModule::y2);
        overlay.DrawGridPointsH();
    } else {
        ControlModule::x2 = ControlModule::x1;
        probe('X', ControlModule::x2);
        overlay.ListXCoordinatesVer(ControlModule::x2);
        probe('V', ControlModule::x2);
        overlay.DrawGridPointsV();
    }
}

struct Point {
    Integer x, y;
};

struct Triangle {
    Point apex, first, second;
};

// Triangle number index (from 0) of the family. The horizontal families stand on the top
// (axis 0) or bottom edge (axis 1) and step their apexes vertically, the vertical ones on
// the left or right edge. Nothing when the ratio puts the triangle out of reach.
std::optional<Triangle> triangle(bool horizontal, bool inside, Integer index, Integer axis)
{
    const double s = std::pow(ControlModule::Ratio, double(index));
    const double a = double(axis);
    const double gw = double(ControlModule::GridWidth), gh = double(ControlModule::GridHeight);
    const double o = double(ControlModule::GridXYOrigin);
    const Integer O = ControlModule::GridXYOrigin;
    if (horizontal) {
        const double m = double(ControlModule::SymmetryH);
        // The scaled height is rounded to whole pixels before the symmetry divides it.
        const auto scaled = qv::RoundToInt(gh / s);
        const auto row = scaled ? qv::RoundToInt(gh * a + (1.0 - 2.0 * a) * double(*scaled) / m + o) : std::nullopt;
        const auto apexX = qv::TruncToInt(o + gw / 2.0);
        if (!row || !apexX)
            return std::nullopt;
        const Point apex{*apexX, *row - 1};
        const Integer base = ControlModule::GridHeight * axis + O;
        if (!inside)
            return Triangle{apex, {O, base}, {ControlModule::GridWidth + O, base}};
        const double h = (gh / s) * (gw / 2.0) / gh;
        const auto left = qv::TruncToInt(o + gw / 2.0 - h);
        const auto right = qv::TruncToInt(o + gw / 2.0 + h);
        if (!left || !right)
            return std::nullopt;
        return Triangle{apex, {*left, base}, {*right, base}};
    }
    const double m = double(ControlModule::SymmetryV);
    const auto column = qv::RoundToInt(gw * a + (1.0 - 2.0 * a) * (gw / s) / m + o);
    const auto apexY = qv::TruncToInt(o + gh / 2.0);
    if (!column || !apexY)
        return std::nullopt;
    const Point apex{*column - 1, *apexY};
    const Integer base = ControlModule::GridWidth * axis + O;
    if (!inside)
        return Triangle{apex, {base, O}, {base, O + ControlModule::GridHeight}};
    const double h = (gw / s) * (gh / 2.0) / gw;
    const auto top = qv::TruncToInt(o + gh / 2.0 - h);
    const auto bottom = qv::TruncToInt(o + gh / 2.0 + h);
    if (!top || !bottom)
        return std::nullopt;
    return Triangle{apex, {base, *top}, {base, *bottom}};
}

void drawTriangles(MyOverlay& overlay, bool horizontal, bool inside)
{
    const Integer count = horizontal ? ControlModule::LineCountH : ControlModule::LineCountV;
    const Integer axis = horizontal ? overlay.AxsH : overlay.AxsV;
    const Integer symmetry = horizontal ? ControlModule::SymmetryH : ControlModule::SymmetryV;
    const Integer O = ControlModule::GridXYOrigin;
    for (overlay.i = 0; overlay.i <= count - 1; ++overlay.i) {
        const std::optional<Triangle> t = triangle(horizontal, inside, overlay.i, axis);
        if (t) {
            // Only the two slanted sides; the base lies on the grid's edge.
            ControlModule::x1 = t->apex.x;
            ControlModule::y1 = t->apex.y;
            strokeLine(t->first.x, t->first.y, t->apex.x, t->apex.y);
            strokeLine(t->second.x, t->second.y, t->apex.x, t->apex.y);
        }
        if (overlay.i == 0) {
            if (horizontal) {
                probe('Y', ControlModule::GridHeight + O - 1);
                overlay.ListYCoordinatesHor(ControlModule::GridHeight + O - 1);
            } else {
                probe('X', ControlModule::GridWidth + O - 1);
                overlay.ListXCoordinatesVer(ControlModule::GridWidth + O - 1);
            }
        }
        // The apex's row (column) is the pass's position.
        if (t)
            reportLine(overlay, horizontal);
        if (symmetry == 2) {
            if (horizontal) {
                const Integer c = qv::RoundClamped(double(ControlModule::GridHeight) / 2.0 + double(O), kLow, kHigh) - 1;
                ControlModule::x1 = O;
                ControlModule::y1 = c;
                ControlModule::x2 = ControlModule::GridWidth - 1 + O;
                ControlModule::y2 = c;
            } else {
                const Integer c = qv::RoundClamped(double(ControlModule::GridWidth) / 2.0 + double(O), kLow, kHigh) - 1;
                ControlModule::x1 = c;
                ControlModule::y1 = O;
                ControlModule::x2 = c;
                ControlModule::y2 = ControlModule::GridHeight - 1 + O;
            }
            strokeLine(ControlModule::x1, ControlModule::y1, ControlModule::x2, ControlModule::y2);
        }
    }
}

} // namespace

void MyOverlay::xDrawTriangleInsideH() { drawTriangles(*this, true, true); }
void MyOverlay::xDrawTriangleInsideV() { drawTriangles(*this, false, true); }
void MyOverlay::xDrawTriangleOutsideH() { drawTriangles(*this, true, false); }
void MyOverlay::xDrawTriangleOutsideV() { drawTriangles(*this, false, false); }
