// Triangles inside and outside.
#include "overlay/MyOverlay.h"

// Not drawn yet: the generators of this family are filled in by their own change.
void MyOverlay::xDrawTriangleInsideH() {}
void MyOverlay::xDrawTriangleInsideV() {}
void MyOverlay::xDrawTriangleOutsideH() {}
void MyOverlay::xDrawTriangleOutsideV() {}
