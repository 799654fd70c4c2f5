// Cross-hair and diagonal guides over the grid.
#include "overlay/MyOverlay.h"

#include "overlay/patterns/Frame.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <cmath>
#include <optional>

using namespace ControlModule;

namespace {

using Coord = std::optional<Integer>;

// A point of the guides: the fraction dropped, toward zero.
Coord cut(double v)
{
    // TruncToInt's result is kept as it comes, so a point can be empty. line() tests for that
    // emptiness to leave a guide out; a ratio of 0 is one case, since 1/r is then infinite.
    return qv::TruncToInt(v);
}

// xL and yT hold the grid's first pixel and xR and yB its last. x382/x618 and y382/y618 split each
// side at 1 - 1/r and 1/r of its length. xRec and xRecR are filled only for the "0-xxx-1000" mode
// and stay empty otherwise.
struct Points {
    Coord xL, yT, xR, yB, xMid, yMid, x382, x618, y382, y618, xRec, xRecR;
};

// One guide line, first on the picture, then on the mask. A line with an end that has no
// place (a ratio of 0 leaves the golden points undefined) is left out.
void line(Coord xa, Coord ya, Coord xb, Coord yb)
{
    if (!xa || !ya || !xb || !yb)
        return;
    // DrawAgain reads the endpoints from these shared ControlModule coordinates, so all four are
    // set before each call. The last guide's endpoints stay in them afterwards.
    ControlModule::x1 = *xa;
    ControlModule::y1 = *ya;
    ControlModule::x2 = *xb;
    ControlModule::y2 = *yb;
    patterns::DrawAgain();
}

} // namespace

void MyOverlay::DrawCrossHair()
{
    const double o = double(GridXYOrigin);
    const double W = double(GridWidth), H = double(GridHeight);
    const double r = Ratio;
    const QString& mode = CWCrossHair;
    // The mode names are compared with SameText. Each name below selects exactly one else-if
    // branch, and a name that matches none draws no guides.
    const auto is = [&](const char* code) { return qv::SameText(mode, QLatin1String(code)); };

    Points p;
    p.xL = GridXYOrigin;
    p.yT = GridXYOrigin;
    p.xR = GridXYOrigin + GridWidth - 1;
    p.yB = GridXYOrigin + GridHeight - 1;
    // The - 1 makes these points the last pixel of the first part rather than the first pixel of
    // the second. For example, with origin 10 and width 200, xMid is cut(10 + 100 - 1) = 109,
    // while xL is 10 and xR is 209.
    p.xMid = cut(o + W * 0.5 - 1);
    p.yMid = cut(o + H * 0.5 - 1);
    // Worked example with r = 1.618, origin 10 and width 200: x382 = cut(10 + 200 × 0.38195 - 1) =
    // 85 and x618 = cut(10 + 123.6 - 1) = 132. With r = 2 both land on 109, the same as xMid.
    p.x382 = cut(o + W * (1 - 1 / r) - 1);
    p.x618 = cut(o + W * (1 / r) - 1);
    p.y382 = cut(o + H * (1 - 1 / r) - 1);
    p.y618 = cut(o + H * (1 / r) - 1);
    if (is("0-xxx-1000")) {
        // The line through a corner perpendicular to the diagonal that misses it meets the
        // opposite side at H^2 / W from the corner.
        const double D = std::pow(W * W + H * H, 0.5);
        // The expression reduces to H × H / W. For example, W = 200 and H = 100 give f = 50, so
        // xRec = cut(10 + 50 - 1) = 59 and xRecR = cut(10 + 200 - 50 - 1) = 159.
        const double f = (H / (W / D)) * (H / D);
        p.xRec = cut(o + f - 1);
        p.xRecR = cut(o + W - f - 1);
    }

    patterns::SetStroke();

    const auto& [xL, yT, xR, yB, xMid, yMid, x382, x618, y382, y618, xRec, xRecR] = p;
    if (is("HorVer")) {
        line(xMid, yT, xMid, yB);
        line(xL, yMid, xR, yMid);
    } else if (is("Diagonal")) {
        line(xL, yT, xR, yB);
        line(xL, yB, xR, yT);
    } else if (is("Corner382")) {
        // Each line runs from a corner to a golden point on the next side, going round the grid
        // clockwise. The "r" variants go round the other way, and the 618 variants swap which
        // golden point is used.
        line(xL, yT, xR, y382);
        line(xR, yT, x618, yB);
        line(xR, yB, xL, y618);
        line(xL, yB, x382, yT);
    } else if (is("Corner382r")) {
        line(xL, yT, x382, yB);
        line(xR, yT, xL, y382);
        line(xR, yB, x618, yT);
        line(xL, yB, xR, y618);
    } else if (is("Corner618")) {
        line(xL, yT, x618, yB);
        line(xR, yT, xL, y618);
        line(xR, yB, x382, yT);
        line(xL, yB, xR, y382);
    } else if (is("Corner618r")) {
        line(xL, yT, xR, y618);
        line(xR, yT, x382, yB);
        line(xR, yB, xL, y382);
        line(xL, yB, x618, yT);
    } else if (is("382-382")) {
        // The four lines join one golden point on each side, so they enclose a tilted
        // quadrilateral rather than meeting at the corners.
        line(x382, yT, xR, y382);
        line(xR, y382, x618, yB);
        line(x618, yB, xL, y618);
        line(xL, y618, x382, yT);
    } else if (is("618-618")) {
        line(x618, yT, xR, y618);
        line(xR, y618, x382, yB);
        line(x382, yB, xL, y382);
        line(xL, y382, x618, yT);
    } else if (is("382-382r")) {
        line(x382, yT, xL, y382);
        line(x618, yT, xR, y382);
        line(xR, y618, x618, yB);
        line(x382, yB, xL, y618);
    } else if (is("382-618")) {
        line(x382, yT, xR, y618);
        line(xR, y382, x382, yB);
        line(x618, yB, xL, y382);
        line(xL, y618, x618, yT);
    } else if (is("Diag-382a")) {
        // Each "Diag" mode draws one full diagonal plus two lines parallel to the other diagonal.
        // The parallels are cut short at the golden points on opposite sides.
        line(xL, yB, xR, yT);
        line(xL, yT, x382, yB);
        line(x618, yT, xR, yB);
    } else if (is("Diag-382b")) {
        line(xL, yT, xR, yB);
        line(xL, yB, x382, yT);
        line(x618, yB, xR, yT);
    } else if (is("Diag-382c")) {
        line(xL, yB, xR, yT);
        line(xL, yT, xR, y382);
        line(xL, y618, xR, yB);
    } else if (is("Diag-382d")) {
        line(xL, yT, xR, yB);
        line(xL, y382, xR, yT);
        line(xL, yB, xR, y618);
    } else if (is("Diag-618a")) {
        line(xL, yB, xR, yT);
        line(xL, yT, x618, yB);
        line(x382, yT, xR, yB);
    } else if (is("Diag-618b")) {
        line(xL, yT, xR, yB);
        line(xL, yB, x618, yT);
        line(x382, yB, xR, yT);
    } else if (is("Diag-618c")) {
        line(xL, yB, xR, yT);
        line(xL, yT, xR, y618);
        line(xL, y382, xR, yB);
    } else if (is("Diag-618d")) {
        line(xL, yT, xR, yB);
        line(xL, y618, xR, yT);
        line(xL, yB, xR, y382);
    } else if (is("0-382-1000")) {
        line(xL, yT, x382, yB);
        line(xL, yT, xR, yB);
        line(xR, yT, xL, yB);
        line(xR, yT, x618, yB);
        line(xL, yB, x382, yT);
        line(xR, yB, x618, yT);
    } else if (is("0-500-1000")) {
        // Lines run from every corner to the midpoints of the two far sides, plus both diagonals
        // and the centre cross, for twelve lines in all.
        line(xL, yT, xMid, yB);
        line(xL, yT, xR, yB);
        line(xL, yT, xR, yMid);
        line(xR, yT, xL, yB);
        line(xR, yT, xMid, yB);
        line(xR, yT, xL, yMid);
        line(xL, yB, xMid, yT);
        line(xL, yB, xR, yMid);
        line(xR, yB, xMid, yT);
        line(xR, yB, xL, yMid);
        line(xMid, yB, xMid, yT);
        line(xL, yMid, xR, yMid);
    } else if (is("AVVer")) {
        line(xL, yT, xMid, yB);
        line(xR, yT, xMid, yB);
        line(xL, yB, xMid, yT);
        line(xR, yB, xMid, yT);
    } else if (is("AVHor")) {
        line(xL, yT, xR, yMid);
        line(xL, yB, xR, yMid);
        line(xR, yT, xL, yMid);
        line(xR, yB, xL, yMid);
    } else if (is("0-xxx-1000")) {
        // Both diagonals and the midpoint lines are drawn, plus lines from each corner to xRec or
        // xRecR on the opposite side. Those meet the far side where the perpendicular to the other
        // diagonal does.
        line(xL, yT, xRec, yB);
        line(xL, yT, xR, yB);
        line(xL, yT, xMid, yB);
        line(xR, yT, xL, yB);
        line(xR, yT, xRecR, yB);
        line(xR, yT, xMid, yB);
        line(xL, yB, xRec, yT);
        line(xL, yB, xMid, yT);
        line(xR, yB, xMid, yT);
        line(xR, yB, xRecR, yT);
    }
}
