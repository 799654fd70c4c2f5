// Triangles inside and outside: isosceles triangles standing on one edge of the grid,
// their apexes stepping toward that edge by the line ratio. The inside family shrinks
// toward the middle of the base; the outside family shares the whole base edge.
#include "overlay/MyOverlay.h"

#include "overlay/Graphics.h"
#include "overlay/patterns/Frame.h"
#include "util/Numbers.h"

#include <cmath>
#include <optional>

namespace {

// A side from a base corner to the apex: on the picture, then on the mask.
void side(Integer ax, Integer ay, Integer bx, Integer by)
{
    patterns::SetStroke();
    ControlModule::pg->DrawLine(double(ax), double(ay), double(bx), double(by));
    ControlModule::mg->DrawLine(double(ax), double(ay), double(bx), double(by));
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
    for (overlay.i = 0; overlay.i <= count - 1; ++overlay.i) {
        const std::optional<Triangle> t = triangle(horizontal, inside, overlay.i, axis);
        if (t) {
            // Only the two slanted sides; the base lies on the grid's edge.
            ControlModule::x1 = t->apex.x;
            ControlModule::y1 = t->apex.y;
            side(t->first.x, t->first.y, t->apex.x, t->apex.y);
            side(t->second.x, t->second.y, t->apex.x, t->apex.y);
        }
        if (overlay.i == 0)
            horizontal ? patterns::ReportEndEdgeH() : patterns::ReportEndEdgeV();
        // The apex's row (column) is the pass's position.
        if (t && patterns::DataWindowVisible()) {
            patterns::ShowDataWindow();
            if (horizontal) {
                ControlModule::y2 = ControlModule::y1;
                patterns::ListH();
            } else {
                ControlModule::x2 = ControlModule::x1;
                patterns::ListV();
            }
        }
        if (symmetry == 2) {
            if (horizontal)
                patterns::HorizontalAt(patterns::MiddleRow());
            else
                patterns::VerticalAt(patterns::MiddleColumn());
            patterns::Stroke();
        }
    }
}

} // namespace

void MyOverlay::xDrawTriangleInsideH() { drawTriangles(*this, true, true); }
void MyOverlay::xDrawTriangleInsideV() { drawTriangles(*this, false, true); }
void MyOverlay::xDrawTriangleOutsideH() { drawTriangles(*this, true, false); }
void MyOverlay::xDrawTriangleOutsideV() { drawTriangles(*this, false, false); }
