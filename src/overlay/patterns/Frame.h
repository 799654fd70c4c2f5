#pragma once
// What every pattern generator shares: the stroke, the position of a line measured from
// an axis edge, the line geometry across the grid, and the report of a line to the data
// window. Generators run only inside a redraw, on the surfaces it opened.
#include "app/ControlModule.h"

#include <functional>
#include <optional>

namespace patterns {

// The stroke's settings: the picture surface in the grid colour, the mask surface in
// opaque black, both with a pen of the line width.
void SetStroke();
// Draws ControlModule x1,y1 - x2,y2 on the picture and then on the mask with whatever
// colour and pen the surfaces hold.
void DrawAgain();
// SetStroke, then DrawAgain.
void Stroke();

// Round(value) - 1, or nothing when the value is not finite or does not fit an Integer:
// a mark without a position is skipped, never cast.
std::optional<Integer> RoundLess1(double value);
// The row (column) of a line at offset d from its axis edge:
// Round(size * axs + (1 - 2 * axs) * d + GridXYOrigin) - 1.
std::optional<Integer> Position(double size, Integer axs, double d);

// End points of a horizontal line at row y across the grid's width, and of a vertical
// line at column x over the grid's height.
void HorizontalAt(Integer y);
void VerticalAt(Integer x);
// Round(size / 2), exact for every Integer size.
Integer HalfRounded(Integer size);
// The centre line's row (column): Round(GridHeight / 2 + GridXYOrigin) - 1.
Integer MiddleRow();
Integer MiddleColumn();

// The data window as the generators see it.
bool DataWindowVisible();
void ShowDataWindow();

// The grid's end edge, reported to the Y (X) list whether the data window is shown or
// not.
void ReportEndEdgeH();
void ReportEndEdgeV();
// The line in y2 (x2) reported to the Y (X) list and labelled beside the grid, when the
// data window is shown; bringToFront first brings the window to the front.
void ReportH(bool bringToFront = true);
void ReportV(bool bringToFront = true);
// The same without the visibility test, for generators that test it themselves.
void ListH();
void ListV();

// Seam for tests: when set, sees every call the helpers make to the data window, in
// order, as ("Show", 0), ("ListY", y), ("PointsH", y2), ("ListX", x), ("PointsV", x2),
// ("ClearY", 0), ("ClearX", 0). The calls are made all the same.
inline std::function<void(const char* call, Integer value)> ReportProbe;

// Empties the data window's Y (X) list.
void ClearListY();
void ClearListX();

} // namespace patterns
