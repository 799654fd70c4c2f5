#pragma once
// A fresh picture and mask for one figure generator at a time, and readers of the marks.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"

#include <QRgb>
#include <string>
#include <utility>
#include <vector>

// The data-window calls of the generators in order: ("ListY", row), ("PointsH", y2),
// ("ListX", column), ("PointsV", x2), ("Show", 0).
using Reports = std::vector<std::pair<std::string, Integer>>;

class FigureTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Grid of w x h with the border and line width; the picture is black and the mask
    // white (see-through), so every mark shows as black on the mask and in the grid
    // colour on the picture. Sets the origin as the border and line-width fields do.
    void Canvas(Integer w, Integer h, Integer border = 0, Integer brush = 1);
    void ShowDataWindow();

    // Every data-window call the generators made since the last Canvas.
    Reports reports;
};

inline constexpr QRgb kGridColor = 0xFF12AB34u;

// True when the mask is opaque at the pixel; pixels outside the picture have no ink.
bool Ink(int x, int y);
// True when some pixel within tol of (x, y) has ink.
bool InkNear(double x, double y, int tol = 1);
// Rows with ink in a column, and columns with ink in a row.
std::vector<int> InkRows(int x);
std::vector<int> InkColumns(int y);
// Number of pixels with ink in the whole mask.
int InkCount();
// Checks a straight run of ink from (x1, y1) to (x2, y2), one of them equal, and that the
// pixels just beyond both ends are clear.
::testing::AssertionResult Segment(int x1, int y1, int x2, int y2);
