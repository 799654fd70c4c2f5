// The face grid: a fixed template of proportion marks at golden-section fractions of the
// grid's width and height, framed by an oval and a rounded rectangle of the whole grid.
#include "overlay/MyOverlay.h"

#include "overlay/Graphics.h"
#include "util/Fault.h"
#include "util/Numbers.h"

#include <limits>

namespace {

constexpr double kA = 0.14589803375031718;
constexpr double kB = 0.38196601125010743;
constexpr double kC = 0.8541019662496828;
constexpr double kD = 0.6180339887498926;
constexpr double kE = 0.6180339887498967;
constexpr double kF = 0.3819660112501033;
constexpr double kG = 0.7639320225002082;

// A position stored into an Integer end point: its fraction dropped, toward zero. The
// inputs are grid sizes and the origin, so the value is always finite.
Integer T(double v)
{
    return qv::TruncClamped(v, std::numeric_limits<Integer>::min() / 2, std::numeric_limits<Integer>::max() / 2);
}

void line(Graphics& pic, Graphics& mask, Integer ax, Integer ay, Integer bx, Integer by)
{
    ControlModule::x1 = ax;
    ControlModule::y1 = ay;
    ControlModule::x2 = bx;
    ControlModule::y2 = by;
    pic.DrawLine(double(ax), double(ay), double(bx), double(by));
    mask.DrawLine(double(ax), double(ay), double(bx), double(by));
}

void setPens(Graphics& pic, Graphics& mask)
{
    pic.ForeColor = ControlModule::GridColor | 0xFF000000u;
    pic.PenHeight = ControlModule::Brush;
    pic.PenWidth = ControlModule::Brush;
    mask.ForeColor = qRgb(0, 0, 0);
    mask.PenHeight = ControlModule::Brush;
    mask.PenWidth = ControlModule::Brush;
}

} // namespace

void MyOverlay::xDrawFace()
{
    Graphics& pic = *qv::NilCheck(ControlModule::pg.get(), "ControlModule.pg");
    Graphics& mask = *qv::NilCheck(ControlModule::mg.get(), "ControlModule.mg");
    const double W = double(ControlModule::GridWidth);
    const double H = double(ControlModule::GridHeight);
    const double O = double(ControlModule::GridXYOrigin);
    setPens(pic, mask);

    const double midY = O + H / 2.0;
    const Integer L1 = T(O + kA * W), L2 = T(O + kB * W);
    const Integer R1 = T(O + kC * W), R2 = T(O + kD * W);
    const Integer ML = T(double(L1 + L2) / 2.0);
    const Integer MR = T(double(R1 + R2) / 2.0);

    // The centre cross.
    line(pic, mask, T(O + W / 2.0), T(midY - 2.0), T(O + W / 2.0), T(midY + 2.0));
    line(pic, mask, T(O + W / 2.0 - 2.0), T(midY), T(O + W / 2.0 + 2.0), T(midY));
    // The segments at mid-height with a tick at the middle of each.
    line(pic, mask, L1, T(midY), L2, T(midY));
    line(pic, mask, ML, T(midY - 5.0), ML, T(midY + 5.0));
    line(pic, mask, R1, T(midY), R2, T(midY));
    line(pic, mask, MR, T(midY - 5.0), MR, T(midY + 5.0));
    // The three lines of the lower half.
    line(pic, mask, T(O + kB * W), T(midY + kB * H / 2.0), T(O + kD * W), T(midY + kB * H / 2.0));
    line(pic, mask, T(O + kE * W / 2.0), T(midY + kE * H / 2.0), T(O + W / 2.0 + kF * W / 2.0), T(midY + kE * H / 2.0));
    line(pic, mask, ML, T(O + kG * H), MR, T(O + kG * H));

    // The two outlines of the whole grid: an oval and a rounded rectangle.
    ControlModule::x1 = ControlModule::GridXYOrigin;
    ControlModule::y1 = ControlModule::GridXYOrigin;
    ControlModule::x2 = ControlModule::GridWidth;
    ControlModule::y2 = ControlModule::GridHeight;
    setPens(pic, mask);
    pic.DrawOval(O, O, W, H);
    mask.DrawOval(O, O, W, H);
    setPens(pic, mask);
    pic.DrawRoundRect(O, O, W, H, kG * W, kG * H);
    mask.DrawRoundRect(O, O, W, H, kG * W, kG * H);
}
