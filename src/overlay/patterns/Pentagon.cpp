// Pentagon and pentagram: nested pentagons standing on one edge of the grid, their
// corners placed by the line ratio alone, with the five diagonals when asked.
#include "overlay/MyOverlay.h"

#include "overlay/Graphics.h"
#include "overlay/patterns/Frame.h"
#include "util/Numbers.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

struct Point {
    Integer x, y;
};

// Corners of one pentagon: apex, the two shoulders and the two base corners.
struct Pentagon {
    Point A, L, BL, BR, R;
};

void edge(const Point& from, const Point& to)
{
    patterns::SetStroke();
    ControlModule::pg->DrawLine(double(from.x), double(from.y), double(to.x), double(to.y));
    ControlModule::mg->DrawLine(double(from.x), double(from.y), double(to.x), double(to.y));
}

// Pentagon number index (from 1) of the family: the grid's box shrunk by the ratio to the
// power index - 1. The horizontal family stands on the bottom (axis 0) or hangs from the
// top edge (axis 1); the vertical one stands on the right (axis 0) or left edge (axis 1).
// Nothing when the ratio puts a corner out of reach.
std::optional<Pentagon> pentagon(bool horizontal, Integer index, Integer axis)
{
    const double s = std::pow(ControlModule::Ratio, double(index - 1));
    const double t = std::pow(ControlModule::Ratio, double(index));
    const double a = double(axis), b = 1.0 - a;
    const Integer bi = 1 - axis;
    const double gw = double(ControlModule::GridWidth), gh = double(ControlModule::GridHeight);
    const double o = double(ControlModule::GridXYOrigin);
    const Integer O = ControlModule::GridXYOrigin;
    if (horizontal) {
        const double m = double(ControlModule::SymmetryH);
        const double cx = o + gw / 2.0;
        const Integer yb = O + ControlModule::GridHeight * axis + (1 - 2 * axis) * ControlModule::GridHeight - bi;
        const auto ax = qv::TruncToInt(cx);
        const auto ay = qv::TruncToInt(o + gh * b + (1.0 - 2.0 * b) * (gh / s) / m + b);
        const auto ys = qv::TruncToInt(gh * b + o + (1.0 - 2.0 * b) * (gh / t) / m);
        const auto lx = qv::TruncToInt(cx - (gw / 2.0) / s);
        const auto rx = qv::TruncToInt(cx + (gw / 2.0) / s - 1.0);
        const auto blx = qv::TruncToInt(cx - (gw / 2.0) / t);
        const auto brx = qv::TruncToInt(cx + (gw / 2.0) / t);
        if (!ax || !ay || !ys || !lx || !rx || !blx || !brx)
            return std::nullopt;
        return Pentagon{{*ax, *ay}, {*lx, *ys}, {*blx, yb}, {*brx, yb}, {*rx, *ys}};
    }
    const double m = double(ControlModule::SymmetryV);
    const double cy = o + gh / 2.0;
    const Integer xb = O + ControlModule::GridWidth * axis + (1 - 2 * axis) * ControlModule::GridWidth - bi;
    const auto ax = qv::TruncToInt(o + gw * b + (1.0 - 2.0 * b) * (gw / s) / m - a);
    const auto ay = qv::TruncToInt(cy);
    const auto xs = qv::TruncToInt(gw * b + o + (1.0 - 2.0 * b) * (gw / t) / m);
    const auto ly = qv::TruncToInt(cy - (gh / 2.0) / s);
    const auto ry = qv::TruncToInt(cy + (gh / 2.0) / s - 1.0);
    const auto bly = qv::TruncToInt(cy - (gh / 2.0) / t);
    const auto bry = qv::TruncToInt(cy + (gh / 2.0) / t);
    if (!ax || !ay || !xs || !ly || !ry || !bly || !bry)
        return std::nullopt;
    return Pentagon{{*ax, *ay}, {*xs, *ly}, {xb, *bly}, {xb, *bry}, {*xs, *ry}};
}

void drawPentagons(MyOverlay& overlay, bool horizontal)
{
    const Integer count = horizontal ? ControlModule::LineCountH : ControlModule::LineCountV;
    const Integer axis = horizontal ? overlay.AxsH : overlay.AxsV;
    for (overlay.i = 1; overlay.i <= count; ++overlay.i) {
        const std::optional<Pentagon> p = pentagon(horizontal, overlay.i, axis);
        if (p) {
            const std::array<Point, 5> outline = {p->A, p->L, p->BL, p->BR, p->R};
            for (std::size_t k = 0; k < outline.size(); ++k)
                edge(outline[k], outline[(k + 1) % outline.size()]);
            if (ControlModule::Pentagram) {
                const std::array<Point, 5> star = {p->A, p->BL, p->R, p->L, p->BR};
                for (std::size_t k = 0; k < star.size(); ++k)
                    edge(star[k], star[(k + 1) % star.size()]);
            }
        }
        if (overlay.i == 1)
            horizontal ? patterns::ReportEndEdgeH() : patterns::ReportEndEdgeV();
        if (!p || !patterns::DataWindowVisible())
            continue;
        patterns::ShowDataWindow();
        // Each pentagon is listed and labelled at its apex, the point of the figure
        // farthest from its base edge, as a triangle is at its apex.
        if (horizontal) {
            ControlModule::y2 = p->A.y;
            patterns::ListH();
        } else {
            ControlModule::x2 = p->A.x;
            patterns::ListV();
        }
    }
}

} // namespace

void MyOverlay::xDrawPentagonH() { drawPentagons(*this, true); }
void MyOverlay::xDrawPentagonV() { drawPentagons(*this, false); }
