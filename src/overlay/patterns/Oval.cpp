// Phi ovals and circles: nested ovals, each the grid's box shrunk by a further power of
// the line ratio, placed by the axis box's choice. In a square grid they are circles.
#include "overlay/MyOverlay.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/Graphics.h"
#include "overlay/patterns/Frame.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <cmath>
#include <optional>

namespace {

// Where the boxes sit across and along the grid.
enum class Place { Start, Centre, End };

struct Placement {
    Place left;
    Place top;
};

// Box of oval i, (left, top, width, height), or nothing when the ratio puts it out of reach.
struct Box {
    Integer left, top, width, height;
};

std::optional<Integer> edgePosition(Place place, double gridSize, double size)
{
    const double o = double(ControlModule::GridXYOrigin);
    switch (place) {
    case Place::Start:
        return ControlModule::GridXYOrigin;
    case Place::Centre:
        return qv::TruncToInt(o + (gridSize - size) / 2.0);
    case Place::End:
        return qv::TruncToInt(o + gridSize - size);
    }
    return std::nullopt;
}

std::optional<Box> ovalBox(Integer index, Placement place)
{
    const double s = std::pow(ControlModule::Ratio, double(index - 1));
    const double gw = double(ControlModule::GridWidth), gh = double(ControlModule::GridHeight);
    const double W = gw / s, H = gh / s;
    // Sizes are rounded, positions truncated.
    const auto width = qv::RoundToInt(W);
    const auto height = qv::RoundToInt(H);
    const auto left = edgePosition(place.left, gw, W);
    const auto top = edgePosition(place.top, gh, H);
    if (!width || !height || !left || !top)
        return std::nullopt;
    return Box{*left, *top, *width - 1, *height - 1};
}

// Stores the box in the shared end points (left, top, width, height) and draws its oval
// on the picture in the grid colour and on the mask in black.
void drawOval(const std::optional<Box>& box)
{
    if (!box)
        return;
    ControlModule::x1 = box->left;
    ControlModule::y1 = box->top;
    ControlModule::x2 = box->width;
    ControlModule::y2 = box->height;
    patterns::SetStroke();
    const double x = double(box->left), y = double(box->top), w = double(box->width), h = double(box->height);
    ControlModule::pg->DrawOval(x, y, w, h);
    ControlModule::mg->DrawOval(x, y, w, h);
}

// The ovals of one direction. The single placement comes from the axis word; the
// both-ends word draws the full box and then, for every oval, one against each end.
// A word that names no placement (none, or a typed text) draws nothing.
void drawOvals(MyOverlay& overlay, bool horizontal)
{
    using namespace LanguageModule;
    ControlWindow* cw = qv::NilCheck(ControlWindow::Instance(), "ControlWindow");
    const QString axis = qv::TextOf(qv::NilCheck(horizontal ? cw->CWAxisH : cw->CWAxisV, "axis box"));
    const Integer count = horizontal ? ControlModule::LineCountH : ControlModule::LineCountV;

    std::optional<Placement> single;
    Placement first{}, second{};
    bool bothEnds = false;
    if (horizontal) {
        if (qv::SameText(axis, WordTop))
            single = Placement{Place::Centre, Place::Start};
        else if (qv::SameText(axis, WordBottom))
            single = Placement{Place::Centre, Place::End};
        else if (qv::SameText(axis, WordCenter))
            single = Placement{Place::Centre, Place::Centre};
        else if (qv::SameText(axis, WordTopBottom)) {
            bothEnds = true;
            first = Placement{Place::Centre, Place::Start};
            second = Placement{Place::Centre, Place::End};
        }
    } else {
        if (qv::SameText(axis, WordLeft))
            single = Placement{Place::Start, Place::Centre};
        else if (qv::SameText(axis, WordRight))
            single = Placement{Place::End, Place::Centre};
        else if (qv::SameText(axis, WordCenter))
            single = Placement{Place::Centre, Place::Centre};
        else if (qv::SameText(axis, WordLeftRight)) {
            bothEnds = true;
            first = Placement{Place::Start, Place::Centre};
            second = Placement{Place::End, Place::Centre};
        }
    }
    if (!single && !bothEnds)
        return;

    auto listEndEdge = [&] {
        if (horizontal)
            patterns::ReportEndEdgeH();
        else
            patterns::ReportEndEdgeV();
    };

    for (overlay.i = 1; overlay.i <= count; ++overlay.i) {
        if (bothEnds) {
            // The full box first (the first pass's own oval), then every oval at each end.
            drawOval(ovalBox(1, horizontal ? first : second));
            for (overlay.i = 1; overlay.i <= count; ++overlay.i) {
                drawOval(ovalBox(overlay.i, first));
                drawOval(ovalBox(overlay.i, second));
            }
            listEndEdge();
            return;
        }
        drawOval(ovalBox(overlay.i, *single));
        if (overlay.i == 1)
            listEndEdge();
    }
}

} // namespace

void MyOverlay::xDrawOvalH() { drawOvals(*this, true); }
void MyOverlay::xDrawOvalV() { drawOvals(*this, false); }
