// Capturing the screen under the grid: save, copy, print.
#include "overlay/MyOverlay.h"

// Not drawn yet: the generators of this family are filled in by their own change.
void MyOverlay::ImageSave() {}
void MyOverlay::ImagePrint() {}
void MyOverlay::ImageCopy() {}
void MyOverlay::ImageScrape() {}
