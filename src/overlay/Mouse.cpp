// Moving and resizing the overlay with the mouse.
#include "overlay/MyOverlay.h"

// Not handled yet: moving and resizing come with their own change.
bool MyOverlay::Event_MouseDown(int, int, int) { return false; }
bool MyOverlay::Event_MouseDragged(int, int, int) { return false; }
bool MyOverlay::Event_MouseUp(int, int, int) { return false; }
bool MyOverlay::Event_MouseMoved(int, int, int) { return false; }
