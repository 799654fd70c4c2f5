/*
 * Shared helpers for the pattern generators: setting the stroke on both surfaces, drawing the line
 * held in ControlModule's x1,y1,x2,y2, turning an offset from an axis edge into a row or column,
 * and reporting lines to the data window. A generator fills the end points through HorizontalAt or
 * VerticalAt, calls Stroke, then ReportH or ReportV, which read y2 or x2 of those same shared end
 * points, so the report must come after the end points are set. Each show, list, points and clear
 * call passes through probe first, so a set ReportProbe sees them in order.
 */
#include "overlay/patterns/Frame.h"

#include "overlay/Graphics.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"
#include "util/Numbers.h"
#include "windows/DataWindow.h"

#include <QLineEdit>

namespace patterns {

using namespace ControlModule;

namespace {
    void probe(const char* call, Integer value)
    {
        if (ReportProbe)
            ReportProbe(call, value);
    }

    DataWindow& dataWindow()
    {
        return *qv::NilCheck(DataWindow::Instance(), "DataWindow");
    }
} // namespace

void SetStroke()
{
    Graphics& picture = *qv::NilCheck(pg.get(), "ControlModule.pg");
    Graphics& mask = *qv::NilCheck(mg.get(), "ControlModule.mg");
    // The OR sets the alpha byte to opaque whatever GridColor holds.
    picture.ForeColor = GridColor | 0xFF000000u;
    picture.PenHeight = Brush;
    picture.PenWidth = Brush;
    mask.ForeColor = qRgb(0, 0, 0);
    mask.PenHeight = Brush;
    mask.PenWidth = Brush;
}

void DrawAgain()
{
    qv::NilCheck(pg.get(), "ControlModule.pg");
    qv::NilCheck(mg.get(), "ControlModule.mg");
    MyOverlay::DrawLineBoth();
}

void Stroke()
{
    SetStroke();
    DrawAgain();
}

std::optional<Integer> RoundLess1(double value)
{
    const std::optional<int64_t> r = qv::RoundToInt(value);
    // INT64_MIN is refused because subtracting 1 from it would overflow.
    if (!r || *r == INT64_MIN)
        return std::nullopt;
    return Integer(*r - 1);
}

std::optional<Integer> Position(double size, Integer axs, double d)
{
    const double a = double(axs);
    // With size 100, d 10 and origin 0: axs 0 gives Round(10) - 1 = 9, axs 1 gives Round(90) - 1 =
    // 89, the same offset measured from the far edge.
    return RoundLess1(size * a + (1.0 - 2.0 * a) * d + double(GridXYOrigin));
}

void HorizontalAt(Integer y)
{
    ControlModule::x1 = GridXYOrigin;
    ControlModule::x2 = GridXYOrigin + GridWidth - 1;
    ControlModule::y1 = y;
    ControlModule::y2 = y;
}

void VerticalAt(Integer x)
{
    ControlModule::x1 = x;
    ControlModule::x2 = x;
    ControlModule::y1 = GridXYOrigin;
    ControlModule::y2 = GridXYOrigin + GridHeight - 1;
}

Integer HalfRounded(Integer size)
{
    // Half of an Integer is a whole or a half number: rounding it can never fail.
    return size / 2 + (size % 2 == 0 ? 0 : (size > 0 ? 1 : -1));
}

Integer MiddleRow()
{
    // A row that cannot be rounded falls back to the grid's origin.
    return RoundLess1(double(GridHeight) / 2.0 + double(GridXYOrigin)).value_or(GridXYOrigin);
}

Integer MiddleColumn()
{
    return RoundLess1(double(GridWidth) / 2.0 + double(GridXYOrigin)).value_or(GridXYOrigin);
}

bool DataWindowVisible()
{
    return dataWindow().isVisible();
}

void ShowDataWindow()
{
    probe("Show", 0);
    DataWindow& dw = dataWindow();
    dw.show();
    dw.raise();
}

void ReportEndEdgeH()
{
    const Integer y = GridHeight + GridXYOrigin - 1;
    probe("ListY", y);
    Overlay().ListYCoordinatesHor(y);
}

void ReportEndEdgeV()
{
    const Integer x = GridWidth + GridXYOrigin - 1;
    probe("ListX", x);
    Overlay().ListXCoordinatesVer(x);
}

void ListH()
{
    MyOverlay& overlay = Overlay();
    probe("ListY", ControlModule::y2);
    overlay.ListYCoordinatesHor(ControlModule::y2);
    probe("PointsH", ControlModule::y2);
    overlay.DrawGridPointsH();
}

void ListV()
{
    MyOverlay& overlay = Overlay();
    probe("ListX", ControlModule::x2);
    overlay.ListXCoordinatesVer(ControlModule::x2);
    probe("PointsV", ControlModule::x2);
    overlay.DrawGridPointsV();
}

void ReportH(bool bringToFront)
{
    // A hidden window gets no call at all, not even the probe's "Show".
    if (!DataWindowVisible())
        return;
    if (bringToFront)
        ShowDataWindow();
    ListH();
}

void ReportV(bool bringToFront)
{
    if (!DataWindowVisible())
        return;
    if (bringToFront)
        ShowDataWindow();
    ListV();
}

void ClearListY()
{
    probe("ClearY", 0);
    qv::NilCheck(dataWindow().DWCoordinatesY, "DataWindow.DWCoordinatesY")->setText(QString());
}

void ClearListX()
{
    probe("ClearX", 0);
    qv::NilCheck(dataWindow().DWCoordinatesX, "DataWindow.DWCoordinatesX")->setText(QString());
}

} // namespace patterns
