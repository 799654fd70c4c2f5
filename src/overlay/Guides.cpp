// Cross-hair and diagonal guides.
#include "overlay/MyOverlay.h"

// Not drawn yet: the generators of this family are filled in by their own change.
void MyOverlay::DrawCrossHair() {}
