// The menu commands that bring up the auxiliary windows.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteWindow.h"

using namespace ControlModule;

// Always ends with the palette shown (hidden and shown again when it was up already) and
// the overlay out of its way; a new palette is shown as it is made.
bool ControlWindow::_PaletteWindowOpen_Action()
{
    PaletteWindow* palette = PaletteWindow::Instance();
    if (palette->isVisible()) {
        palette->setVisible(false);
        palette->hide();
        Overlay().SetVisible(true);
    }
    if (!palette->isVisible()) {
        palette->setVisible(true);
        palette->Restore();
        palette->show();
        palette->raise();
        Overlay().SetVisible(false);
    }
    return false;
}

// These windows are not part of the program yet; until they come the commands open
// nothing.
bool ControlWindow::_ImageScreenScaling_Action() { return false; }
bool ControlWindow::_ViewZoom_Action() { return false; }
bool ControlWindow::_HelpAbout_Action() { return false; }
bool ControlWindow::_HelpSupport_Action() { return false; }
