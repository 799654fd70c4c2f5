// What all preset buttons share: the variant index that each hover restarts, the focus on
// mouse-down and the line-count wheel of the first row; and the common steps of a press.
// One index serves every button, so a press reads whatever the last hover or press left.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/Presets.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace ControlModule;

namespace presets {

// Hiding first keeps the redraws that each control write sets off out of sight, and Closing shows
// the overlay again.
void HideOverlay() { Overlay().SetVisible(false); }
void ShowOverlay() { Overlay().SetVisible(true); }

void ReleaseAspectLock(ControlWindow& cw)
{
    // The flag goes off before the aspect box is written, so whatever that write sets off already
    // finds the aspect free.
    AspectLockStatus = false;
    qv::SetText(cw.CWAspect, LanguageModule::WordVariable2);
    SetButtonPicture(cw.CWAspectLockBttn, QStringLiteral("qvicon15lockopen"));
}

void CloseAspectLock(ControlWindow& cw)
{
    AspectLockStatus = true;
    SetButtonPicture(cw.CWAspectLockBttn, QStringLiteral("qvicon15lockclosed"));
}

// With last 1, an index of 2, or the 10 a market hover leaves, becomes 1. A negative index passes
// through, and VariantOf then names no variant.
void BoundIndex(Integer last)
{
    if (PsState > last)
        PsState = 1;
}

// After BoundIndex only a negative index can fail here. With last 8, an index of 5 names variant 5
// and -2 gives -1, and the presses then skip their variant writes.
int VariantOf(Integer last)
{
    return (PsState >= 0 && PsState <= last) ? int(PsState) : -1;
}

// The grid is resized while the overlay is still hidden, then shown and redrawn with all that the
// press wrote. The keyboard moves last, away from the preset button.
void Closing(ControlWindow& cw)
{
    Overlay().ResizeGrid(0, 0);
    ShowOverlay();
    Overlay().RedrawGrid();
    FocusWindow(cw);
}

void FocusWindow(ControlWindow& cw)
{
    // activateWindow comes first because setFocus on a widget of an inactive window only takes
    // effect once that window is activated.
    cw.activateWindow();
    cw.setFocus(Qt::OtherFocusReason);
}

// A null button is skipped, as Refresh skips a null control. MouseFocusReason marks the focus as
// coming from the pointer.
void FocusButton(QWidget* button)
{
    if (button)
        button->setFocus(Qt::MouseFocusReason);
}

void Refresh(QWidget* control)
{
    // repaint paints at once instead of queuing the way update does, so a wheel's change shows
    // before the handler returns.
    if (control)
        control->repaint();
}

Integer WholeNumber(const QLineEdit* field)
{
    // Far beyond any count or size, and still exact after one more step either way.
    constexpr Integer kLimit = Integer(1) << 52;
    // A text such as -2.9 gives -2, and one with no leading number gives 0. Anything beyond plus
    // or minus 2^52 is clamped, so the wheels' one-step change stays exact.
    return qv::TruncClamped(qv::LeadingNumber(field->text()), -kLimit, kLimit);
}

QString CountText(Integer n)
{
    // n goes through double for the mask, which is exact for every value WholeNumber returns plus
    // or minus one.
    return qv::FormatMask(double(n), QStringLiteral("####"));
}

} // namespace presets

namespace {

// The hover: the eleven grid presets of the first two rows take the keyboard, then the
// cycle restarts at the button's start value.
void hover(QWidget* button, Integer startValue, bool takesFocus)
{
    if (takesFocus)
        presets::FocusButton(button);
    // Leaving a button and coming back restarts its cycle, because the index the last press
    // advanced is overwritten by this start value.
    PsState = startValue;
}

bool focusOnDown(QWidget* button)
{
    presets::FocusButton(button);
    // False leaves the event to the button itself.
    return false;
}

// Both counts follow the vertical one, one step per event; no bounds.
bool bothCountsWheel(ControlWindow& cw, QWidget* button, int deltaY)
{
    // An event with no vertical movement changes nothing and is left to the button.
    if (deltaY == 0)
        return false;
    // A positive delta counts down and a negative one up. With the vertical field at 4, one
    // positive event writes 3 to both fields, whatever the horizontal field showed.
    const Integer n = presets::WholeNumber(cw.CWLineCountV) + (deltaY > 0 ? -1 : 1);
    qv::SetText(cw.CWLineCountV, presets::CountText(n));
    qv::SetText(cw.CWLineCountH, presets::CountText(n));
    presets::Refresh(button);
    return false;
}

// The horizontal count alone, as the wheel over the count field itself.
bool horizontalCountWheel(ControlWindow& cw, QWidget* button, int deltaY)
{
    if (deltaY == 0)
        return false;
    // Only the horizontal field moves; the vertical count keeps its value.
    const Integer n = presets::WholeNumber(cw.CWLineCountH) + (deltaY > 0 ? -1 : 1);
    qv::SetText(cw.CWLineCountH, presets::CountText(n));
    presets::Refresh(button);
    return false;
}

} // namespace

// ---- hover resets ----

void ControlWindow::PsBttnPhi_MouseEnter() { hover(PsBttnPhi, 0, true); }
void ControlWindow::PsBttnFibonacci_MouseEnter() { hover(PsBttnFibonacci, 0, true); }
void ControlWindow::PsBttnSquare_MouseEnter() { hover(PsBttnSquare, 0, true); }
void ControlWindow::PsBttnRectangle_MouseEnter() { hover(PsBttnRectangle, 0, true); }
void ControlWindow::PsBttnGoldenRectangle_MouseEnter() { hover(PsBttnGoldenRectangle, 0, true); }
void ControlWindow::PsBttnGoldenSpiralP_MouseEnter() { hover(PsBttnGoldenSpiralP, 0, true); }
void ControlWindow::PsBttnGoldenSpiralL_MouseEnter() { hover(PsBttnGoldenSpiralL, 0, true); }
void ControlWindow::PsBttnCircle_MouseEnter() { hover(PsBttnCircle, 1, true); }
void ControlWindow::PsBttnOval_MouseEnter() { hover(PsBttnOval, 0, true); }
void ControlWindow::PsBttnTriangle_MouseEnter() { hover(PsBttnTriangle, 0, true); }
void ControlWindow::PsBttnPentagon_MouseEnter() { hover(PsBttnPentagon, 0, true); }
void ControlWindow::PsBttnMarket_MouseEnter() { hover(PsBttnMarket, 10, false); }
void ControlWindow::PsBttnFace_MouseEnter() { hover(PsBttnFace, 0, false); }
void ControlWindow::PsBttnLevin_MouseEnter() { hover(PsBttnLevin, 0, false); }
void ControlWindow::PsBttnDiagNone_MouseEnter() { hover(PsBttnDiagNone, 1, false); }
void ControlWindow::PsBttnDiagCross_MouseEnter() { hover(PsBttnDiagCross, 1, false); }
void ControlWindow::PsBttnDiagAV_MouseEnter() { hover(PsBttnDiagAV, 1, false); }
void ControlWindow::PsBttnDiagL382_MouseEnter() { hover(PsBttnDiagL382, 1, false); }
void ControlWindow::PsBttnDiagL618_MouseEnter() { hover(PsBttnDiagL618, 1, false); }
void ControlWindow::PsBttnDiagV382_MouseEnter() { hover(PsBttnDiagV382, 1, false); }
void ControlWindow::PsBttnDiagV618_MouseEnter() { hover(PsBttnDiagV618, 1, false); }
void ControlWindow::PsBttnDiag382382_MouseEnter() { hover(PsBttnDiag382382, 1, false); }
void ControlWindow::PsBttnDiag3821000_MouseEnter() { hover(PsBttnDiag3821000, 1, false); }
void ControlWindow::PsBttnDiag5001000_MouseEnter() { hover(PsBttnDiag5001000, 1, false); }

// ---- focus on mouse-down ----

bool ControlWindow::PsBttnPhi_MouseDown(int, int) { return focusOnDown(PsBttnPhi); }
bool ControlWindow::PsBttnFibonacci_MouseDown(int, int) { return focusOnDown(PsBttnFibonacci); }
bool ControlWindow::PsBttnSquare_MouseDown(int, int) { return focusOnDown(PsBttnSquare); }
bool ControlWindow::PsBttnRectangle_MouseDown(int, int) { return focusOnDown(PsBttnRectangle); }
// Row 2's first four take the keyboard on mouse-down, as four of row 1's do. The golden rectangle
// and the two spirals have no mouse-down handler and rely on the hover.
bool ControlWindow::PsBttnCircle_MouseDown(int, int) { return focusOnDown(PsBttnCircle); }
bool ControlWindow::PsBttnOval_MouseDown(int, int) { return focusOnDown(PsBttnOval); }
bool ControlWindow::PsBttnTriangle_MouseDown(int, int) { return focusOnDown(PsBttnTriangle); }
bool ControlWindow::PsBttnPentagon_MouseDown(int, int) { return focusOnDown(PsBttnPentagon); }

// ---- line-count wheels of the first row ----

bool ControlWindow::PsBttnPhi_MouseWheel(int, int, int, int deltaY)
{
    return bothCountsWheel(*this, PsBttnPhi, deltaY);
}

bool ControlWindow::PsBttnFibonacci_MouseWheel(int, int, int, int deltaY)
{
    return bothCountsWheel(*this, PsBttnFibonacci, deltaY);
}

bool ControlWindow::PsBttnSquare_MouseWheel(int, int, int, int deltaY)
{
    return bothCountsWheel(*this, PsBttnSquare, deltaY);
}

bool ControlWindow::PsBttnRectangle_MouseWheel(int, int, int, int deltaY)
{
    return bothCountsWheel(*this, PsBttnRectangle, deltaY);
}

bool ControlWindow::PsBttnGoldenRectangle_MouseWheel(int, int, int, int deltaY)
{
    return bothCountsWheel(*this, PsBttnGoldenRectangle, deltaY);
}

// Both spiral buttons use the horizontal-only wheel, while the five buttons above step both
// counts.
bool ControlWindow::PsBttnGoldenSpiralP_MouseWheel(int, int, int, int deltaY)
{
    return horizontalCountWheel(*this, PsBttnGoldenSpiralP, deltaY);
}

bool ControlWindow::PsBttnGoldenSpiralL_MouseWheel(int, int, int, int deltaY)
{
    return horizontalCountWheel(*this, PsBttnGoldenSpiralL, deltaY);
}
