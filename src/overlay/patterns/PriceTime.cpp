// The price-and-time grid for market charts: the inward phi progression, four fixed
// retracement levels and the labels that name the levels, the high and low of each half,
// and split the chart at its middle into history and projection.
#include "overlay/MyOverlay.h"

#include "overlay/Graphics.h"
#include "overlay/patterns/Frame.h"
#include "util/Numbers.h"

namespace {

// The fixed levels, as fractions of the grid's height from its top edge.
constexpr double kLevels[4] = {0.25, 0.75, 0.381966011, 0.618033989};

struct Label {
    const char* text;
    double x, y; // start and baseline, in picture pixels
    double wrap; // wrap width; 0 for the labels that the handle's width would break
};

// Labels stand at fixed places of the overlay picture, measured from its edges and its
// middle, so that they sit on the lines of the market layout (no border, both axes at the
// centre, ratio phi). The labels along the left and bottom edges are given the handle's
// 8 pixels as their wrap width, narrower than any of their single words: a single word
// is never broken, so they stand on one line like the others.
void drawLabels(Graphics& pic, Graphics& mask, double handle)
{
    const double OW = double(ControlModule::OverlayWidth), OH = double(ControlModule::OverlayHeight);
    const double hw = OW / 2.0, hh = OH / 2.0;
    const double right = double(ControlModule::OverlayWidth - 35);
    const double rightWide = double(ControlModule::OverlayWidth - 40);
    const double bottom = double(ControlModule::OverlayHeight - 3);

    const Label large[] = {
        {"High", 3, handle, 0},
        {"Low", 3, hh - 6, 0},
        {"High", 3, hh + 15, 0},
        {"Low", 3, bottom, 0},
        {"< History-", hw - 56, hh + 15, 200},
        {"-Projection >", hw + 1, hh + 15, 200},
    };
    const Label small[] = {
        {" 100.0%", rightWide, 10, 200},
        {"76.4%", right, hh * 0.236067977 - 2, 200},
        {"61.8%", right, hh * 0.381966011 - 2, 200},
        {"50.0%", right, hh * 0.5 - 2, 200},
        {"38.2%", right, hh * 0.618033989 - 2, 200},
        {"23.6%", right, hh * 0.763932023 - 2, 200},
        {" 0.0%", right, hh * 1 - 2, 200},
        {"23.6%", right, hh * 1.236067977 - 2, 200},
        {"38.2%", right, hh * 1.381966011 - 2, 200},
        {"50.0%", right, hh * 1.5 - 2, 200},
        {"61.8%", right, hh * 1.618033989 - 2, 200},
        {"76.4%", right, hh * 1.763932023 - 2, 200},
        {" 100.0%", rightWide, hh * 2 - 2, 200},
        {"38.2%", hw * 0.382 + 2, bottom, 0},
        {"61.8%", hw * 0.618 + 2, bottom, 0},
        {"38.2%", hw * 1.382 - 28, bottom, 0},
        {"61.8%", hw * 1.618 - 28, bottom, 0},
    };

    pic.ForeColor = ControlModule::GridColor | 0xFF000000u;
    mask.ForeColor = qRgb(0, 0, 0);
    auto draw = [&](const Label& label) {
        const QString text = QString::fromLatin1(label.text);
        if (label.wrap > 0) {
            pic.DrawString(text, label.x, label.y, label.wrap);
            mask.DrawString(text, label.x, label.y, label.wrap);
        } else {
            pic.DrawString(text, label.x, label.y);
            mask.DrawString(text, label.x, label.y);
        }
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

    // The levels are strokes of the grid's pen, whether or not a progression line ran.
    patterns::SetStroke();
    const double o = double(ControlModule::GridXYOrigin);
    const double H = double(ControlModule::GridHeight);
    for (double k : kLevels) {
        patterns::HorizontalAt(qv::TruncClamped(o + H * k - 1.0, -(Integer(1) << 40), Integer(1) << 40));
        patterns::DrawAgain();
    }

    drawLabels(*ControlModule::pg, *ControlModule::mg, double(Handle));
}
