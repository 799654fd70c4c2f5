// The price-and-time grid for market charts: the inward phi progression, four fixed
// retracement levels and the labels that name the levels, the high and low of each half,
// and split the chart at its middle into history and projection.
#include "overlay/MyOverlay.h"

#include "overlay/Graphics.h"
#include "util/Fault.h"
#include "util/Numbers.h"

#include <limits>

namespace {

// The fixed levels, as fractions of the grid's height from its top edge.
constexpr double kLevels[4] = {0.25, 0.75, 0.381966011, 0.618033989};

struct Label {
    const char* text;
    double x, y; // start and baseline, in picture pixels
};

// Labels stand at fixed places of the overlay picture, measured from its edges and its
// middle, so that they sit on the lines of the market layout (no border, both axes at the
// centre, ratio phi). Each is one word, or fits its wrap width, so each is one line.
void drawLabels(Graphics& pic, Graphics& mask, Integer handle)
{
    const double OW = double(ControlModule::OverlayWidth), OH = double(ControlModule::OverlayHeight);
    const double hw = OW / 2.0, hh = OH / 2.0;
    const double right = double(ControlModule::OverlayWidth - 35);
    const double rightWide = double(ControlModule::OverlayWidth - 40);
    const double bottom = double(ControlModule::OverlayHeight - 3);
    const double h = double(handle);

    const Label large[] = {
        {"High", 3, h},
        {"Low", 3, hh - 6},
        {"High", 3, hh + 15},
        {"Low", 3, bottom},
        {"< History-", hw - 56, hh + 15},
        {"-Projection >", hw + 1, hh + 15},
    };
    const Label small[] = {
        {" 100.0%", rightWide, 10},
        {"76.4%", right, hh * 0.236067977 - 2},
        {"61.8%", right, hh * 0.381966011 - 2},
        {"50.0%", right, hh * 0.5 - 2},
        {"38.2%", right, hh * 0.618033989 - 2},
        {"23.6%", right, hh * 0.763932023 - 2},
        {" 0.0%", right, hh * 1 - 2},
        {"23.6%", right, hh * 1.236067977 - 2},
        {"38.2%", right, hh * 1.381966011 - 2},
        {"50.0%", right, hh * 1.5 - 2},
        {"61.8%", right, hh * 1.618033989 - 2},
        {"76.4%", right, hh * 1.763932023 - 2},
        {" 100.0%", rightWide, hh * 2 - 2},
        {"38.2%", hw * 0.382 + 2, bottom},
        {"61.8%", hw * 0.618 + 2, bottom},
        {"38.2%", hw * 1.382 - 28, bottom},
        {"61.8%", hw * 1.618 - 28, bottom},
    };

    pic.ForeColor = ControlModule::GridColor | 0xFF000000u;
    mask.ForeColor = qRgb(0, 0, 0);
    auto draw = [&](const Label& label) {
        const QString text = QString::fromLatin1(label.text);
        pic.DrawString(text, label.x, label.y);
        mask.DrawString(text, label.x, label.y);
    };
    pic.TextSize = 12;
    mask.TextSize = 12;
    for (const Label& label : large)
        draw(label);
    pic.TextSize = 10;
    mask.TextSize = 10;
    for (const Label& label : small)
        draw(label);
}

} // namespace

void MyOverlay::xDrawPriceTimeV()
{
    xDrawInwardV();
}

void MyOverlay::xDrawPriceTimeH()
{
    xDrawInwardH();

    Graphics& pic = *qv::NilCheck(ControlModule::pg.get(), "ControlModule.pg");
    Graphics& mask = *qv::NilCheck(ControlModule::mg.get(), "ControlModule.mg");
    // The levels are strokes of the grid's pen, whether or not a progression line ran.
    pic.ForeColor = ControlModule::GridColor | 0xFF000000u;
    pic.PenHeight = ControlModule::Brush;
    pic.PenWidth = ControlModule::Brush;
    mask.ForeColor = qRgb(0, 0, 0);
    mask.PenHeight = ControlModule::Brush;
    mask.PenWidth = ControlModule::Brush;
    const double o = double(ControlModule::GridXYOrigin);
    const double H = double(ControlModule::GridHeight);
    for (double k : kLevels) {
        ControlModule::x1 = ControlModule::GridXYOrigin;
        ControlModule::x2 = ControlModule::GridXYOrigin + ControlModule::GridWidth - 1;
        ControlModule::y1 = qv::TruncClamped(o + H * k - 1.0, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        ControlModule::y2 = ControlModule::y1;
        MyOverlay::DrawLineBoth();
    }

    drawLabels(pic, mask, Handle);
}
