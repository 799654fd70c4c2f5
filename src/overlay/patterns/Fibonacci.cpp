// Fibonacci series and equal grids.
#include "overlay/MyOverlay.h"

// Not drawn yet: the generators of this family are filled in by their own change.
void MyOverlay::xDrawFibonacciSeriesH() {}
void MyOverlay::xDrawFibonacciSeriesV() {}
void MyOverlay::xDrawRectanglesH() {}
void MyOverlay::xDrawRectanglesV() {}
