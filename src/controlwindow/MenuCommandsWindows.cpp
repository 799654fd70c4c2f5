// The menu commands that bring up the auxiliary windows.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteWindow.h"
#include "windows/AboutBox.h"
#include "windows/ScreenScalingWindow.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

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

bool ControlWindow::_ImageScreenScaling_Action()
{
    ScreenScalingWindow::Instance()->setVisible(true);
    return true;
}

bool ControlWindow::_ViewZoom_Action()
{
    ZoomWindow* zoom = ZoomWindow::Instance();
    zoom->show();
    zoom->raise();
    return false;
}

bool ControlWindow::_HelpSupport_Action()
{
    SupportWindow* support = SupportWindow::Instance();
    support->show();
    support->raise();
    return false;
}

// Made and shown on first use; an about box already up is repainted and brought forward.
bool ControlWindow::_HelpAbout_Action()
{
    AboutBox* about = AboutBox::Instance();
    about->repaint();
    about->setVisible(true);
    about->show();
    about->raise();
    VisibleStatusAW = true;
    return true;
}
