// Showing and hiding the data window. While it is shown the border band is at least
// 28 pixels wide, room for the coordinate labels beside the grid lines; hiding it gives
// the band back the width it had when the window was shown.
#include "app/ControlModule.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "windows/DataWindow.h"

#include <QLineEdit>

namespace ControlModule {

namespace {
constexpr Integer kLabelBorder = 28;
}

void DataWindowOpenSub()
{
    // The windows are being shut: leave the border and the closing overlay alone.
    if (ClosingFlag)
        return;
    DataWindow::ArrowPointer();

    DataWindow* dw = DataWindow::Instance();
    if (!dw->isVisible()) {
        BorderHold = Border;
        if (Border < kLabelBorder)
            Overlay().BorderSize(kLabelBorder);
        dw->DisplayChoice = LanguageModule::WordPixels;
        dw->SelectDisplayMode(0);
        dw->setVisible(true);
        dw->show();
        VisibleStatusDW = true;
    } else {
        dw->setVisible(false);
        dw->hide();
        VisibleStatusDW = false;
        qv::SetText(ControlWindow::Instance()->CWBorder, qv::FormatMask(double(BorderHold), QStringLiteral("####")));
        Border = BorderHold;
        Overlay().BorderSize(Border);
    }

    dw->update();
    ControlWindow::Instance()->update();
    MyOverlay& overlay = Overlay();
    overlay.RedrawGrid();
    overlay.Update();
}

} // namespace ControlModule
