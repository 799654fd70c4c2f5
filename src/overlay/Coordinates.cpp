// The coordinate read-out: each grid line's distance from the grid's top or left edge,
// listed in the data window in the chosen unit, and written as a small pixel label in
// the border band beside the line while the data window is shown.
#include "overlay/MyOverlay.h"

#include "localisation/LanguageModule.h"
#include "overlay/Graphics.h"
#include "util/Fault.h"
#include "util/Numbers.h"
#include "util/Text.h"
#include "windows/DataWindow.h"

#include <QLineEdit>
#include <cmath>
#include <cstdlib>

using namespace ControlModule;

namespace {

// A number for a list entry. A value the masks would leave without an integer digit
// (0, or 0.4 as ".4") is written with its leading zero, and a value without a finite
// quotient (a grid of size 0) is listed as 0.
QString listNumber(double value, const QString& mask)
{
    if (!std::isfinite(value))
        value = 0.0;
    QString text = qv::FormatMask(value, mask);
    if (text.isEmpty())
        text = QStringLiteral("0");
    else if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, QLatin1Char('0'));
    return text;
}

// Equal grids (ratio 1) and the Fibonacci series (1.1235) report their lines from the
// axis edge outwards, so an inward one appends; every other grid reports the far edge
// first and then lines ever nearer the axis edge, so it prepends.
bool appends(Integer progression)
{
    return (Ratio == 1.0 || Ratio == 1.1235) && progression == 1;
}

void addEntry(const QString& unit, QLineEdit* list, Integer position, Integer size, const QLineEdit* userSize,
              Integer progression)
{
    using namespace LanguageModule;
    const bool append = appends(progression);
    const double v = double(position - GridXYOrigin + 1);
    // Percent and user units are shares of the grid's size; a grid of size 0 has none.
    const double share = size != 0 ? v / double(size) : 0.0;

    QString entry;
    if (qv::SameText(unit, WordPixels)) {
        entry = listNumber(v, QStringLiteral("#####")) + QStringLiteral("  ");
    } else if (qv::SameText(unit, WordPercent)) {
        entry = listNumber(share * 100.0, QStringLiteral("#####.0")) + QStringLiteral("%  ");
    } else if (qv::SameText(unit, WordUser)) {
        const double u = qv::LeadingNumber(qv::NilCheck(userSize, "DataWindow user size")->text());
        entry = listNumber(share * u, QStringLiteral("#####.0")) + (append ? QStringLiteral(" ") : QStringLiteral("  "));
    } else {
        return; // a unit word of another language lists nothing until a unit is chosen again
    }

    const QString before = list->text();
    list->setText(append ? before + entry : entry + before);
}

// The whole-number part of a label's stored text.
Integer storedNumber(const QString& text)
{
    return qv::TruncClamped(qv::LeadingNumber(text), INT32_MIN, INT32_MAX);
}

Integer widthOf(const QString& text)
{
    return qv::TruncClamped(pg->StringWidth(text), 0, INT32_MAX);
}

void drawBoth(const QString& text, double x, double y)
{
    pg->DrawString(text, x, y);
    mg->DrawString(text, x, y);
}

bool growingGrid()
{
    return Ratio != 1.0 && Ratio != 1.1235;
}

} // namespace

void MyOverlay::ListYCoordinatesHor(Integer y)
{
    DataWindow* dw = DataWindow::Instance();
    addEntry(dw->DisplayChoice, qv::NilCheck(dw->DWCoordinatesY, "DataWindow.DWCoordinatesY"), y, GridHeight, dw->DWUserHeight, ProgressionH);
}

void MyOverlay::ListXCoordinatesVer(Integer x)
{
    DataWindow* dw = DataWindow::Instance();
    addEntry(dw->DisplayChoice, qv::NilCheck(dw->DWCoordinatesX, "DataWindow.DWCoordinatesX"), x, GridWidth, dw->DWUserWidth, ProgressionV);
}

void MyOverlay::DrawGridPointsH()
{
    qv::NilCheck(pg.get(), "ControlModule.pg");
    qv::NilCheck(mg.get(), "ControlModule.mg");
    LastGridPointY = storedNumber(GridPointY);
    const Integer d = ControlModule::y2 - GridXYOrigin + 1;
    GridPointY = qv::FormatMask(double(d), QStringLiteral("####"));
    pg->TextSize = 9;
    mg->TextSize = 9;
    GridPointWidth = widthOf(GridPointY);
    if (!VisibleStatusDW)
        return;

    // Left of the grid, ending 3 pixels short of its first column, baseline 4 rows below
    // the line; a line too close to the one before it gets no label.
    const double h = pg->TextHeight();
    if (double(std::abs(LastGridPointY - d)) > h - 4.0 && d >= 1) {
        const Integer x = std::max<Integer>(2, GridXYOrigin - GridPointWidth - 3);
        drawBoth(GridPointY, double(x), double(ControlModule::y2 + 4));
    }

    // Grids whose lines stop short of the far edge get the grid's height written there.
    if (growingGrid()) {
        GridPointWidth = widthOf(qv::FormatMask(double(GridHeight + 1), QStringLiteral("#####")));
        const Integer x = std::max<Integer>(2, GridXYOrigin - GridPointWidth - 3);
        drawBoth(qv::FormatMask(double(GridHeight), QStringLiteral("####")), double(x), double(GridHeight + GridXYOrigin));
    }
}

void MyOverlay::DrawGridPointsV()
{
    qv::NilCheck(pg.get(), "ControlModule.pg");
    qv::NilCheck(mg.get(), "ControlModule.mg");
    LastGridPointX = storedNumber(GridPointX);
    const Integer d = ControlModule::x2 - GridXYOrigin + 1;
    GridPointX = qv::FormatMask(double(d), QStringLiteral("#####"));
    pg->TextSize = 9;
    mg->TextSize = 9;
    GridPointWidth = widthOf(GridPointX);
    if (!VisibleStatusDW)
        return;

    // Above the grid, centred on the line, baseline 2 rows above its first row.
    if (std::abs(LastGridPointX - d) > GridPointWidth && d >= 1) {
        const double x = double(std::max<Integer>(2, ControlModule::x2)) - double(GridPointWidth) / 2.0;
        drawBoth(GridPointX, x, double(GridXYOrigin - 2));
    }

    if (growingGrid()) {
        GridPointWidth = widthOf(qv::FormatMask(double(GridWidth - GridXYOrigin + 1), QStringLiteral("#####")));
        const double x = double(GridWidth + GridXYOrigin) - double(GridPointWidth) / 2.0;
        drawBoth(qv::FormatMask(double(GridWidth), QStringLiteral("#####")), x, double(GridXYOrigin - 2));
    }
}
