// The face grid: a fixed template of proportion marks at golden-section fractions of the
// grid's width and height, framed by an oval and a rounded rectangle of the whole grid.
#include "overlay/MyOverlay.h"
#include "overlay/Graphics.h"
#include "overlay/patterns/Frame.h"
#include "util/Numbers.h"

using namespace ControlModule;
using namespace patterns;

namespace {

constexpr double kA = 0.14589803375031718;
constexpr double kB = 0.38196601125010743;
constexpr double kC = 0.8541019662496828;
constexpr double kD = 0.6180339887498926;
constexpr double kE = 0.6180339887498967;
constexpr double kF = 0.3819660112501033;
constexpr double kG = 0.7639320225002082;

// A position stored into an Integer end point, its fraction dropped toward zero. The
// inputs are the grid's size and origin, so the value is always finite and small.
Integer T(double v)
{
    return qv::TruncClamped(v, -(Integer(1) << 40), Integer(1) << 40);
}

void mark(Integer ax, Integer ay, Integer bx, Integer by)
{
    ControlModule::x1 = ax;
    ControlModule::y1 = ay;
    ControlModule::x2 = bx;
    ControlModule::y2 = by;
    DrawAgain();
}

} // namespace

// No loop, count, axis, symmetry or ratio: every position follows from the grid's size.
void MyOverlay::xDrawFace()
{
    const double W = double(GridWidth);
    const double H = double(GridHeight);
    const double O = double(GridXYOrigin);
    SetStroke();

    const double midY = O + H / 2.0;
    const Integer L1 = T(O + kA * W), L2 = T(O + kB * W);
    const Integer R1 = T(O + kC * W), R2 = T(O + kD * W);
    const Integer ML = T(double(L1 + L2) / 2.0);
    const Integer MR = T(double(R1 + R2) / 2.0);

    // The centre cross.
    mark(T(O + W / 2.0), T(midY - 2.0), T(O + W / 2.0), T(midY + 2.0));
    mark(T(O + W / 2.0 - 2.0), T(midY), T(O + W / 2.0 + 2.0), T(midY));
    // The segments at mid-height, each with a tick at its middle.
    mark(L1, T(midY), L2, T(midY));
    mark(ML, T(midY - 5.0), ML, T(midY + 5.0));
    mark(R1, T(midY), R2, T(midY));
    mark(MR, T(midY - 5.0), MR, T(midY + 5.0));
    // The three lines of the lower half.
    mark(T(O + kB * W), T(midY + kB * H / 2.0), T(O + kD * W), T(midY + kB * H / 2.0));
    mark(T(O + kE * W / 2.0), T(midY + kE * H / 2.0), T(O + W / 2.0 + kF * W / 2.0), T(midY + kE * H / 2.0));
    mark(ML, T(O + kG * H), MR, T(O + kG * H));

    // The two outlines of the whole grid: an oval and a rounded rectangle.
    ControlModule::x1 = GridXYOrigin;
    ControlModule::y1 = GridXYOrigin;
    ControlModule::x2 = GridWidth;
    ControlModule::y2 = GridHeight;
    SetStroke();
    pg->DrawOval(O, O, W, H);
    mg->DrawOval(O, O, W, H);
    SetStroke();
    pg->DrawRoundRect(O, O, W, H, kG * W, kG * H);
    mg->DrawRoundRect(O, O, W, H, kG * W, kG * H);
}
