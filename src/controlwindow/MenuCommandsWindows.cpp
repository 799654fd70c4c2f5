// The menu commands that bring up the auxiliary windows.
#include "controlwindow/ControlWindow.h"

// These windows are not part of the program yet; until they come the commands open
// nothing.
bool ControlWindow::_ImageScreenScaling_Action() { return false; }
bool ControlWindow::_PaletteWindowOpen_Action() { return false; }
bool ControlWindow::_ViewZoom_Action() { return false; }
bool ControlWindow::_HelpAbout_Action() { return false; }
bool ControlWindow::_HelpSupport_Action() { return false; }
