// The line colour and the overlay's transparency: the colour swatch with its picker, the
// colour button that steps through preset colours, the transparency slider and its button.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"

#include <QPainter>
#include <QSlider>
#include <array>

using namespace ControlModule;

namespace {

constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kAmber = 0xFFFFCC00u;
constexpr QRgb kGreen = 0xFF00FF00u;
constexpr QRgb kCyan = 0xFF00FFFFu;
constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kMagenta = 0xFFFF00FFu;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kGrey = 0xFF888888u;
constexpr QRgb kBlack = 0xFF000000u;

// The wheel's preset colours by index 1 to 9.
constexpr std::array<QRgb, 9> kPresets = {kRed, kAmber, kGreen, kCyan, kBlue, kMagenta, kWhite, kGrey, kBlack};

// The picker always opens at the program's own line colour, whatever the present one is.
constexpr QRgb kPickerStart = kAmber;

QRgb opaque(QRgb colour) { return colour | 0xFF000000u; }

} // namespace

bool ControlWindow::CWColor_MouseDown(int, int)
{
    const std::optional<QRgb> chosen
        = platform::dialogs().PickColor(this, QStringLiteral("Select a Text Color"), kPickerStart);
    if (chosen) {
        Overlay().SetGridColor(opaque(*chosen));
        GridColorHold = GridColor;
        CWColor->update();
    }
    return false;
}

// The line colour inside a one-pixel frame.
void ControlWindow::CWColor_Paint(QPainter& g)
{
    const int w = CWColor->width(), h = CWColor->height();
    g.fillRect(0, 0, w, h, QColor(127, 157, 185));
    g.fillRect(1, 1, w - 2, h - 2, QColor::fromRgb(GridColor));
}

// Red, amber, green, cyan, blue, magenta, white, grey, black, the user's own colour, and
// round again. The presets are tested first, so an own colour equal to one of them is
// taken as that preset.
void ControlWindow::CWColorBttn_Action()
{
    const QRgb now = opaque(GridColor);
    QRgb next;
    if (now == kRed)
        next = kAmber;
    else if (now == kAmber)
        next = kGreen;
    else if (now == kGreen)
        next = kCyan;
    else if (now == kCyan)
        next = kBlue;
    else if (now == kBlue)
        next = kMagenta;
    else if (now == kMagenta)
        next = kWhite;
    else if (now == kWhite)
        next = kGrey;
    else if (now == kGrey)
        next = kBlack;
    else if (now == kBlack)
        next = opaque(GridColorHold);
    else if (now == opaque(GridColorHold))
        next = kRed;
    else
        next = kAmber;
    GridColor = next;
    MyOverlay& overlay = Overlay();
    overlay.SetGridColor(GridColor);
    CWColor->update();
    overlay.RedrawGrid();
}

// The wheel walks the nine presets by a position of its own, wrapping at both ends; it
// does not start from the colour on show.
bool ControlWindow::CWColorBttn_MouseWheel(int, int, int, int deltaY)
{
    if (deltaY == 0)
        return true;
    if (deltaY > 0)
        GridColorNow = (GridColorNow >= 9 || GridColorNow < 1) ? 1 : GridColorNow + 1;
    else
        GridColorNow = (GridColorNow <= 1 || GridColorNow > 9) ? 9 : GridColorNow - 1;
    GridColor = kPresets[std::size_t(GridColorNow - 1)];
    MyOverlay& overlay = Overlay();
    overlay.SetGridColor(GridColor);
    CWColor->update();
    overlay.RedrawGrid();
    return true;
}

void ControlWindow::CWTransparency_ValueChanged()
{
    MyOverlay& overlay = Overlay();
    overlay.SetAlpha(double(CWTransparency->value()) / 100.0);
    overlay.RedrawGrid();
}

void ControlWindow::CWTransparency_MouseDrag(int, int)
{
    CWTransparency_ValueChanged();
}

void ControlWindow::CWTransparencyBttn_Action()
{
    int next;
    switch (CWTransparency->value()) {
    case 100: next = 67; break;
    case 67: next = 33; break;
    case 33: next = 16; break;
    case 16: next = 8; break;
    case 8: next = 0; break;
    default: next = 100; break;
    }
    qv::SetValue(CWTransparency, next);
}

// A roll toward the user makes the overlay more opaque, by five, wrapping from full to
// none and back; the slider keeps the value within its range.
bool ControlWindow::CWTransparencyBttn_MouseWheel(int, int, int, int deltaY)
{
    if (deltaY == 0)
        return false;
    const int v = CWTransparency->value();
    if (deltaY < 0)
        qv::SetValue(CWTransparency, v < 1 ? 100 : v - 5);
    else
        qv::SetValue(CWTransparency, v > 99 ? 0 : v + 5);
    MyOverlay& overlay = Overlay();
    overlay.SetAlpha(double(CWTransparency->value()) / 100.0);
    overlay.RedrawGrid();
    return false;
}
