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
    Integer w = std::clamp<Integer>(Integer(Width()) + dW, 1, kMaxSide);
    Integer h;
    if (Aspect == 0) {
        h = Integer(Height()) + dH;
    } else {
        const double factor = std::pow(Aspect, 1.0 - 2.0 * double(Orientation));
        GridHeight = qv::RoundClamped(double(w - 2 * Border) * factor, -kMaxSide, kMaxSide);
        h = GridHeight + 2 * Border;
    }
    h = std::clamp<Integer>(h, 1, kMaxSide);

    p = std::make_shared<QImage>(int(w), int(h), QImage::Format_RGB32);
    m = std::make_shared<QImage>(int(w), int(h), QImage::Format_RGB32);
    SetPict(p);
    SetMask(m);
    Resize(int(w), int(h));
    OverlayWidth = w;
    OverlayHeight = h;
    GridWidth = w - 2 * Border;
    GridHeight = h - 2 * Border;
    ControlWindow* cw = ControlWindow::Instance();
    qv::SetText(cw->CWGridWidth, qv::FormatMask(double(w - 2 * Border), QStringLiteral("####")));
    qv::SetText(cw->CWGridHeight, qv::FormatMask(double(h - 2 * Border), QStringLiteral("####")));
    RedrawGrid();
    Update();
}

