// Handlers of the grid property controls that are bound already but not built yet: each
// comes with the work on its own control, which moves it out of this file. Until then a
// click, wheel step, arrow or key on such a control does nothing visible, and a wheel or
// key handler leaves the event to the control (answers false).
#include "controlwindow/ControlWindow.h"

#include <QString>

// Line counts
void ControlWindow::CWLineArrowH_Down() {}
void ControlWindow::CWLineArrowH_Up() {}
void ControlWindow::CWLineArrowV_Up() {}
void ControlWindow::CWLineArrowV_Down() {}
bool ControlWindow::CWLineCountH_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::CWLineCountH_KeyDown(const QString&) { return false; }
bool ControlWindow::CWLineCountV_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::CWLineCountV_KeyDown(const QString&) { return false; }
void ControlWindow::CWLineCountHBttn_Action() {}
bool ControlWindow::CWLineCountHBttn_MouseWheel(int, int, int, int) { return false; }
void ControlWindow::CWLineCountVBttn_Action() {}
bool ControlWindow::CWLineCountVBttn_MouseWheel(int, int, int, int) { return false; }

// Grid size
bool ControlWindow::CWGridWidth_KeyDown(const QString&) { return false; }
bool ControlWindow::CWGridWidth_MouseWheel(int, int, int, int) { return false; }
void ControlWindow::CWGridWidthArrow_Down() {}
void ControlWindow::CWGridWidthArrow_Up() {}
bool ControlWindow::CWGridHeight_KeyDown(const QString&) { return false; }
bool ControlWindow::CWGridHeight_MouseWheel(int, int, int, int) { return false; }
void ControlWindow::CWGridHeightArrow_Down() {}
void ControlWindow::CWGridHeightArrow_Up() {}
void ControlWindow::CWGridWidthBttn_Action() {}
bool ControlWindow::CWGridWidthBttn_MouseWheel(int, int, int, int) { return false; }
void ControlWindow::CWGridHeightBttn_Action() {}
bool ControlWindow::CWGridHeightBttn_MouseWheel(int, int, int, int) { return false; }

// Line width
bool ControlWindow::CWBrush_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::CWBrush_KeyDown(const QString&) { return false; }
void ControlWindow::CWBrushArrow_Down() {}
void ControlWindow::CWBrushArrow_Up() {}
void ControlWindow::CWBrushBttn_Action() {}
bool ControlWindow::CWBrushBttn_MouseWheel(int, int, int, int) { return false; }

// Border size
bool ControlWindow::CWBorder_KeyDown(const QString&) { return false; }
bool ControlWindow::CWBorder_MouseWheel(int, int, int, int) { return false; }
void ControlWindow::CWBorderArrow_Down() {}
void ControlWindow::CWBorderArrow_Up() {}
void ControlWindow::CWBorderBttn_Action() {}
bool ControlWindow::CWBorderBttn_MouseWheel(int, int, int, int) { return false; }

// Colour and transparency
bool ControlWindow::CWColor_MouseDown(int, int) { return false; }
void ControlWindow::CWColorBttn_Action() {}
bool ControlWindow::CWColorBttn_MouseWheel(int, int, int, int) { return false; }
void ControlWindow::CWTransparency_MouseDrag(int, int) {}
void ControlWindow::CWTransparencyBttn_Action() {}
bool ControlWindow::CWTransparencyBttn_MouseWheel(int, int, int, int) { return false; }

// Grid lock, grid visibility and palette
void ControlWindow::CWGridLockBttn_Action() {}
void ControlWindow::CWGridVisibleBttn_Action() {}
void ControlWindow::CWPaletteWindowBttn_Action() {}

// Toolbar and Options page
void ControlWindow::CWSnapshotBttn_Action() {}
void ControlWindow::CWCopyBttn_Action() {}
void ControlWindow::CWResetBttn_Action() {}
void ControlWindow::CWFileWriteBttn_Action() {}
void ControlWindow::CWFileReadBttn_Action() {}
void ControlWindow::CWDataWindowBttn_Action() {}
void ControlWindow::QuickStartBttn_Action() {}
void ControlWindow::QuorvaneBttn_Action() {}
void ControlWindow::BrevantaBttn_Action() {}
