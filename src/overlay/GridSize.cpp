// Recreating the grid at its window's size, the border band's size, and the grid's centre.
#include "overlay/MyOverlay.h"

#include "controlwindow/ControlWindow.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QLineEdit>
#include <cmath>

using namespace ControlModule;

namespace {
int toSide(Integer v)
{
    return int(std::clamp<Integer>(v, 1, MyOverlay::kMaxSide));
}
} // namespace

void MyOverlay::RecreateGrid()
{
    if (Aspect != 0) {
        const double factor = std::pow(Aspect, 1.0 - 2.0 * double(Orientation));
        GridHeight = qv::RoundClamped(double(GridWidth) * factor, -kMaxSide, kMaxSide);
        SetHeight(toSide(GridHeight + 2 * Border));
    }
    const int w = toSide(Width());
    const int h = toSide(Height());
    Resize(w, h);
    p = std::make_shared<QImage>(w, h, QImage::Format_RGB32);
    m = std::make_shared<QImage>(w, h, QImage::Format_RGB32);
    SetPict(p);
    SetMask(m);
    OverlayWidth = w;
    OverlayHeight = h;
    GridWidth = w - 2 * Border;
    GridHeight = h - 2 * Border;
    ControlWindow* cw = ControlWindow::Instance();
    qv::SetText(cw->CWGridWidth, qv::FormatMask(double(GridWidth), QStringLiteral("####")));
    qv::SetText(cw->CWGridHeight, qv::FormatMask(double(GridHeight), QStringLiteral("####")));
    RedrawGrid();
}


void MyOverlay::BorderSize(Integer px)
{
    // Hidden while the sizes change, so that no intermediate state is seen.
    Hide();
    OverlayWidth = Width();
    OverlayHeight = Height();
    ControlWindow* cw = ControlWindow::Instance();
    const Integer gw = GridWidth, gh = GridHeight;
    qv::SetText(cw->CWGridWidth, qv::FormatMask(double(gw), QStringLiteral("####")));
    qv::SetText(cw->CWGridHeight, qv::FormatMask(double(gh), QStringLiteral("####")));
    // The border field's change handler is the one place that applies a new border.
    qv::SetText(cw->CWBorder, qv::FormatMask(double(px), QStringLiteral("####")));
    ResizeGrid(0, 0);
    RedrawGrid();
    Show(0);
}

void MyOverlay::GridCenter()
{
    GridCenterX = qv::TruncClamped(double(Left()) + double(Width()) / 2.0, INT32_MIN, INT32_MAX);
    GridCenterY = qv::TruncClamped(double(Top()) + double(Height()) / 2.0, INT32_MIN, INT32_MAX);
}

