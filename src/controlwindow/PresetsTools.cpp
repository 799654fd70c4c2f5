// The tool buttons at the end of the preset rows: zoom, print, save as defaults and always
// on top. None of them touches the presets' variant index.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "localisation/LanguageModule.h"
#include "menubar/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "windows/ZoomWindow.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>

using namespace ControlModule;

void ControlWindow::PsBttnZoom_Action()
{
    // The one zoom window, made when none is open, to the front without blocking.
    ZoomWindow* zoom = ZoomWindow::Instance();
    zoom->show();
    zoom->raise();
    zoom->activateWindow();
}

void ControlWindow::PsBttnPrinter_Action()
{
    Overlay().ImagePrint();
}

void ControlWindow::PsBttnDefaultSave_Action()
{
    // The save tells the user itself when it fails and marks the settings as the defaults
    // only when it succeeds; a failure is never confirmed as a success, and leaves the
    // mark as it was.
    const bool wereDefaults = DefaultSettings;
    DefaultSettings = false;
    SaveDefaultSub();
    if (!DefaultSettings) {
        DefaultSettings = wereDefaults;
        return;
    }
    platform::dialogs().Message(this, QStringLiteral("Save settings as default"),
                                QStringLiteral("Current settings saved as default. Use Ctrl-x to restore to original "
                                               "program defaults."));
}

void ControlWindow::PsBttnAOT_Action()
{
    // The state is kept as state, never read back from the menu item's text, which a
    // language switch rewrites.
    OnTop = !OnTop;
    ShowTopMostState();
}

void ControlWindow::ShowTopMostState()
{
    platform::SetTopMost(this, OnTop);
    const QString picture = OnTop ? QStringLiteral("qvicon20AOTOff") : QStringLiteral("qvicon20AOTOn");
    if (QAction* item = MenuItem(QStringLiteral("AlwaysOnTop"))) {
        item->setText(OnTop ? LanguageModule::WordAOTOff : LanguageModule::WordAOTOn);
        const QImage* image = StoredPictures::ByName(picture);
        item->setIcon(image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
        item->setProperty("picture", picture);
    }
    SetButtonPicture(PsBttnAOT, picture);
    LanguageModule::RefreshStateTexts();
}
