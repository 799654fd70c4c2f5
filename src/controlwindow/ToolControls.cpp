// The buttons that act on the overlay as a whole (lock, show or hide, colour palette),
// the toolbar across the top of the Controls page and the Options page's controls.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "localisation/LanguageModule.h"
#include "menubar/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteWindow.h"
#include "platform/Seams.h"
#include "windows/DataWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QToolButton>

using namespace ControlModule;

namespace {

// The View menu's items that name what the lock and visibility buttons do next. The menu
// bar is built elsewhere; an item it does not hold yet is left alone.
void setMenuText(const char* item, const QString& text)
{
    if (QAction* action = MenuItem(QString::fromLatin1(item)))
        action->setText(text);
}

const QString kQuickStartAddress = QStringLiteral("https://www.quorvane.com/quickstart");
const QString kHomeAddress = QStringLiteral("https://www.quorvane.com");
const QString kPhiAddress = QStringLiteral("https://www.brevanta.com");

} // namespace

// ======== lock, visibility, palette ========

// Locked, the overlay lets every click through to the windows beneath, so it can be
// neither dragged nor resized; the controls here still move and size it.
void ControlWindow::CWGridLockBttn_Action()
{
    using namespace LanguageModule;
    MyOverlay& overlay = Overlay();
    if (GridLockStatus) {
        GridLockStatus = false;
        setMenuText("GridLock", WordLockDeactivate);
        SetButtonPicture(CWGridLockBttn, QStringLiteral("qvicon15lockopen"));
        overlay.SetIgnoreMouseClicks(false);
    } else {
        GridLockStatus = true;
        setMenuText("GridLock", WordUnlockActivate);
        SetButtonPicture(CWGridLockBttn, QStringLiteral("qvicon15lockclosed"));
        overlay.SetIgnoreMouseClicks(true);
    }
}

// Acts on the overlay's visibility at the moment of the click, whoever changed it last.
void ControlWindow::CWGridVisibleBttn_Action()
{
    MyOverlay& overlay = Overlay();
    if (overlay.Visible()) {
        overlay.Hide();
        setMenuText("GridVisible", QStringLiteral("Show the Grid"));
        SetButtonPicture(CWGridVisibleBttn, QStringLiteral("qvicon16onoff"));
    } else {
        overlay.Show(0);
        setMenuText("GridVisible", QStringLiteral("Hide the Grid"));
        SetButtonPicture(CWGridVisibleBttn, QStringLiteral("qvicon16onoff"));
        overlay.RedrawGrid();
    }
}

// Only opens: the palette window ends up shown, in front and un-minimised, with the
// overlay out of the way; closing or minimising it gives the overlay back.
void ControlWindow::CWPaletteWindowBttn_Action()
{
    PaletteWindow* palette = PaletteWindow::Instance();
    palette->setVisible(true);
    palette->Restore();
    VisibleStatusPW = true;
    palette->show();
    palette->raise();
    palette->activateWindow();
    Overlay().Hide();
}

// ======== toolbar ========

void ControlWindow::CWAppWidthBttn_Action() { CWDimensionSet(); }
void ControlWindow::CWSnapshotBttn_Action() { Overlay().ImageSave(); }
void ControlWindow::CWCopyBttn_Action() { Overlay().ImageCopy(); }
void ControlWindow::CWFileWriteBttn_Action() { SaveSettingsSub(); }
void ControlWindow::CWFileReadBttn_Action() { OpenSettingsSub(); }

// Back to the default settings file when one was read or written last, else to the
// program's own defaults; the overlay is out of sight while the controls change.
void ControlWindow::CWResetBttn_Action()
{
    Overlay().Hide();
    if (DefaultSettings)
        OpenDefaultSub();
    else
        ResetAllSub();
    MyOverlay& overlay = Overlay();
    overlay.Show(0);
    overlay.RedrawGrid();
}

void ControlWindow::CWDataWindowBttn_Action()
{
    if (VisibleStatusDW) {
        VisibleStatusDW = false;
    } else {
        VisibleStatusDW = true;
        DataWindow* dw = DataWindow::Instance();
        // Un-minimise only; showing is the toggle's work below.
        if (dw->windowState() & Qt::WindowMinimized)
            dw->setWindowState(dw->windowState() & ~Qt::WindowMinimized);
    }
    DataWindowOpenSub();
}

// ======== Options page ========

// The redraw reads the title, footer and indicator itself.
void ControlWindow::CWGridTitle_TextChange() { Overlay().RedrawGrid(); }
void ControlWindow::CWGridFooter_TextChange() { Overlay().RedrawGrid(); }
void ControlWindow::CWIndicator_Action() { Overlay().RedrawGrid(); }

void ControlWindow::QuickStartBttn_Action() { platform::dialogs().OpenUrl(kQuickStartAddress); }
void ControlWindow::QuorvaneBttn_Action() { platform::dialogs().OpenUrl(kHomeAddress); }
void ControlWindow::BrevantaBttn_Action() { platform::dialogs().OpenUrl(kPhiAddress); }

void ControlWindow::CWSaveLast_Action()
{
    SaveLastSettings = CWSaveLast->isChecked();
    update();
    Overlay().RedrawGrid();
}

// The hidden "descriptions" option is kept by nothing; its click changes nothing.
void ControlWindow::CWWidthSetting_Action() {}
