// Phi progressions: lines inward by 1/ratio and outward by ratio.
#include "overlay/MyOverlay.h"

// Not drawn yet: the generators of this family are filled in by their own change.
void MyOverlay::xDrawInwardH() {}
void MyOverlay::xDrawInwardV() {}
void MyOverlay::xDrawOutwardH() {}
void MyOverlay::xDrawOutwardV() {}
