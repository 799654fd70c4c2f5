#pragma once
// Helpers of the read-out tests: small line sets laid out and reported the way the phi
// and equal-grid generators do it, for driving the read-out independently of the
// generators; and the pixels a label covers.
#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/Graphics.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <vector>
#include <cmath>
#include <cstring>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace lines {

inline Integer Round(double v)
{
    return Integer(std::llround(v));
}

inline void StrokeColours()
{
    ControlModule::pg->ForeColor = ControlModule::GridColor | 0xFF000000u;
    ControlModule::mg->ForeColor = qRgb(0, 0, 0);
    for (Graphics* g : {ControlModule::pg.get(), ControlModule::mg.get()}) {
        g->PenWidth = ControlModule::Brush;
        g->PenHeight = ControlModule::Brush;
    }
}

// Inward phi progression of horizontal lines: offset Round(size / r^i), far edge first.
inline void InwardH(MyOverlay& o)
{
    using namespace ControlModule;
    const Integer origin = GridXYOrigin;
    for (Integer i = 1; i <= LineCountH; ++i) {
        ControlModule::x1 = origin;
        ControlModule::x2 = origin + GridWidth - 1;
        const double off = double(Round(double(GridHeight) / std::pow(Ratio, double(i))));
        ControlModule::y1 = ControlModule::y2 =
            Round(double(GridHeight * o.AxsH) + double(1 - 2 * o.AxsH) * off / double(SymmetryH) + double(origin)) - 1;
        StrokeColours();
        MyOverlay::DrawLineBoth();
        if (i == 1)
            o.ListYCoordinatesHor(GridHeight + origin - 1);
        if (DataWindow::Instance()->isVisible()) {
            o.ListYCoordinatesHor(ControlModule::y2);
            o.DrawGridPointsH();
        }
    }
}

// Inward phi progression of vertical lines (the offset is not rounded on its own).
inline void InwardV(MyOverlay& o)
{
    using namespace ControlModule;
    const Integer origin = GridXYOrigin;
    for (Integer i = 1; i <= LineCountV; ++i) {
        ControlModule::y1 = origin;
        ControlModule::y2 = origin + GridHeight - 1;
        const double off = double(GridWidth) / std::pow(Ratio, double(i));
        ControlModule::x1 = ControlModule::x2 =
            Round(double(GridWidth * o.AxsV) + double(1 - 2 * o.AxsV) * off / double(SymmetryV) + double(origin)) - 1;
        StrokeColours();
        MyOverlay::DrawLineBoth();
        if (i == 1)
            o.ListXCoordinatesVer(GridWidth + origin - 1);
        if (DataWindow::Instance()->isVisible()) {
            o.ListXCoordinatesVer(ControlModule::x2);
            o.DrawGridPointsV();
        }
    }
}

// Equal division: empties its list, no far edge, the last line on the far edge.
inline void EqualH(MyOverlay& o)
{
    using namespace ControlModule;
    const double step = double(GridHeight) / double(LineCountH);
    DataWindow::Instance()->DWCoordinatesY->setText(QString());
    for (Integer i = 1; i <= LineCountH; ++i) {
        ControlModule::x1 = GridXYOrigin;
        ControlModule::x2 = GridXYOrigin + GridWidth - 1;
        ControlModule::y1 = ControlModule::y2 = Round(step * double(i) + double(GridXYOrigin)) - 1;
        StrokeColours();
        MyOverlay::DrawLineBoth();
        if (DataWindow::Instance()->isVisible()) {
            o.ListYCoordinatesHor(ControlModule::y2);
            o.DrawGridPointsH();
        }
    }
}

inline void EqualV(MyOverlay& o)
{
    using namespace ControlModule;
    const double step = double(GridWidth) / double(LineCountV);
    DataWindow::Instance()->DWCoordinatesX->setText(QString());
    for (Integer i = 1; i <= LineCountV; ++i) {
        ControlModule::y1 = GridXYOrigin;
        ControlModule::y2 = GridXYOrigin + GridHeight - 1;
        ControlModule::x1 = ControlModule::x2 = Round(step * double(i)) + GridXYOrigin - 1;
        StrokeColours();
        MyOverlay::DrawLineBoth();
        if (DataWindow::Instance()->isVisible()) {
            o.ListXCoordinatesVer(ControlModule::x2);
            o.DrawGridPointsV();
        }
    }
}

// The start-up's reset writes texts some boxes already show, so their handlers do not
// run and the state keeps the reset's first-layer values (both axes 2, aspect 1.618).
// Run them, so the state is what the boxes show: axes top and left, free aspect.
inline void SettleBoxes()
{
    ControlWindow* cw = ControlWindow::Instance();
    for (QComboBox* box : {cw->CWAspect, cw->CWAxisH, cw->CWAxisV, cw->CWBorderType})
        qv::RunHandler(box);
}

// Stands in for the generators in the redraw's dispatch.
inline void Install()
{
    MyOverlay::GeneratorProbe = [](const char* name) {
        MyOverlay& o = Overlay();
        if (!std::strcmp(name, "xDrawInwardH"))
            InwardH(o);
        else if (!std::strcmp(name, "xDrawInwardV"))
            InwardV(o);
        else if (!std::strcmp(name, "xDrawRectanglesH"))
            EqualH(o);
        else if (!std::strcmp(name, "xDrawRectanglesV"))
            EqualV(o);
    };
}

} // namespace lines

namespace labels {

using Pixels = QSet<QPair<int, int>>;

struct Text {
    QString text;
    double x, y; // left end and baseline
};

// The pixels that the texts cover when written at 9 pixels on a blank picture of the
// overlay's size: where a label must appear.
inline Pixels InkOf(const std::vector<Text>& texts)
{
    auto image = std::make_shared<QImage>(ControlModule::m->size(), QImage::Format_RGB32);
    image->fill(Qt::white);
    Graphics g(image);
    g.TextSize = 9;
    g.ForeColor = qRgb(0, 0, 0);
    for (const Text& t : texts)
        g.DrawString(t.text, t.x, t.y);
    Pixels ink;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            if (qGray(image->pixel(x, y)) == 0)
                ink.insert({x, y});
    return ink;
}

inline double WidthAt9(const QString& text)
{
    Graphics g(std::make_shared<QImage>(8, 8, QImage::Format_RGB32));
    g.TextSize = 9;
    return g.StringWidth(text);
}

// Where a horizontal label stands: ending 3 pixels left of the grid, never starting left
// of column 2, baseline 4 rows below the line.
inline Text HLabel(const QString& text, Integer y2)
{
    const Integer w = Integer(WidthAt9(text));
    return {text, double(std::max<Integer>(2, ControlModule::GridXYOrigin - w - 3)), double(y2 + 4)};
}

// A vertical label: centred on the line, baseline 2 rows above the grid.
inline Text VLabel(const QString& text, Integer x2)
{
    const Integer w = Integer(WidthAt9(text));
    return {text, double(std::max<Integer>(2, x2)) - double(w) / 2.0, double(ControlModule::GridXYOrigin - 2)};
}

// A grid's size written at its far bottom edge, placed by the width of size + 1.
inline Text HeightAtFarEdge()
{
    using namespace ControlModule;
    const Integer w = Integer(WidthAt9(QString::number(GridHeight + 1)));
    return {QString::number(GridHeight), double(std::max<Integer>(2, GridXYOrigin - w - 3)),
            double(GridHeight + GridXYOrigin)};
}

// A grid's width written above its right edge, centred by the width of width - origin + 1.
inline Text WidthAtFarEdge()
{
    using namespace ControlModule;
    const Integer w = Integer(WidthAt9(QString::number(GridWidth - GridXYOrigin + 1)));
    return {QString::number(GridWidth), double(GridWidth + GridXYOrigin) - double(w) / 2.0, double(GridXYOrigin - 2)};
}

} // namespace labels
