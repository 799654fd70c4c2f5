// Coordinate labels beside the grid lines.
#include "overlay/MyOverlay.h"

// Not drawn yet: the generators of this family are filled in by their own change.
void MyOverlay::DrawGridPointsH() {}
void MyOverlay::DrawGridPointsV() {}
void MyOverlay::ListYCoordinatesHor(Integer) {}
void MyOverlay::ListXCoordinatesVer(Integer) {}
