// Golden spirals.
#include "overlay/MyOverlay.h"

// Not drawn yet: the generators of this family are filled in by their own change.
void MyOverlay::xDrawSpiralH() {}
void MyOverlay::xDrawSpiralV() {}
void MyOverlay::DrawCircularArcH(Integer, Integer, Integer, Integer, Integer) {}
void MyOverlay::DrawCircularArcV(Integer, Integer, Integer, Integer, Integer) {}
