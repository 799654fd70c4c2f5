// Resizing the grid by a number of pixels.
#include "overlay/MyOverlay.h"

#include "controlwindow/ControlWindow.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QLineEdit>
#include <cmath>

using namespace ControlModule;

void MyOverlay::ResizeGrid(Integer dW, Integer dH)
{
    // The grid keeps at least one pixel each way, so the overlay keeps at least the
    // border band on both sides plus that pixel: a zero or negative grid size would reach
    // the generators and the coordinate lists as a divisor or a count.
    const Integer smallest = 2 * Border + 1;
    const auto side = [&](Integer v) { return std::max(std::min(v, kMaxSide), smallest); };

    const Integer w = side(Integer(Width()) + dW);
    Integer h;
    if (Aspect == 0) {
        h = Integer(Height()) + dH;
    } else {
        // A fixed aspect: the height follows the new width; the height change plays no part.
        const double factor = std::pow(Aspect, 1.0 - 2.0 * double(Orientation));
        h = qv::RoundClamped(double(w - 2 * Border) * factor, -kMaxSide, kMaxSide) + 2 * Border;
    }
    h = side(h);

    p = std::make_shared<QImage>(int(w), int(h), QImage::Format_RGB32);
    m = std::make_shared<QImage>(int(w), int(h), QImage::Format_RGB32);
    SetPict(p);
    SetMask(m);
    Resize(int(w), int(h));
    OverlayWidth = w;
    OverlayHeight = h;
    const Integer gw = w - 2 * Border, gh = h - 2 * Border;
    GridWidth = gw;
    GridHeight = gh;
    // The fields' change handlers store the same sizes again.
    ControlWindow* cw = ControlWindow::Instance();
    qv::SetText(cw->CWGridWidth, qv::FormatMask(double(gw), QStringLiteral("####")));
    qv::SetText(cw->CWGridHeight, qv::FormatMask(double(gh), QStringLiteral("####")));
    RedrawGrid();
    Update();
}
