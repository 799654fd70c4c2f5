// The preset and tool buttons' handlers. Each button is bound to its handler already; the
// presets themselves come with their own work, which replaces these bodies. Until then a
// click, the pointer entering, a wheel step or a press on a preset button does nothing
// visible, and a wheel or press handler leaves the event to the button (answers false).
#include "controlwindow/ControlWindow.h"

void ControlWindow::PsBttnPhi_Action() {}
void ControlWindow::PsBttnPhi_MouseEnter() {}
bool ControlWindow::PsBttnPhi_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::PsBttnPhi_MouseDown(int, int) { return false; }

void ControlWindow::PsBttnFibonacci_Action() {}
void ControlWindow::PsBttnFibonacci_MouseEnter() {}
bool ControlWindow::PsBttnFibonacci_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::PsBttnFibonacci_MouseDown(int, int) { return false; }

void ControlWindow::PsBttnSquare_Action() {}
void ControlWindow::PsBttnSquare_MouseEnter() {}
bool ControlWindow::PsBttnSquare_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::PsBttnSquare_MouseDown(int, int) { return false; }

void ControlWindow::PsBttnGoldenSpiralP_Action() {}
void ControlWindow::PsBttnGoldenSpiralP_MouseEnter() {}
bool ControlWindow::PsBttnGoldenSpiralP_MouseWheel(int, int, int, int) { return false; }

void ControlWindow::PsBttnGoldenSpiralL_Action() {}
void ControlWindow::PsBttnGoldenSpiralL_MouseEnter() {}
bool ControlWindow::PsBttnGoldenSpiralL_MouseWheel(int, int, int, int) { return false; }

void ControlWindow::PsBttnGoldenRectangle_Action() {}
void ControlWindow::PsBttnGoldenRectangle_MouseEnter() {}
bool ControlWindow::PsBttnGoldenRectangle_MouseWheel(int, int, int, int) { return false; }

void ControlWindow::PsBttnRectangle_Action() {}
void ControlWindow::PsBttnRectangle_MouseEnter() {}
bool ControlWindow::PsBttnRectangle_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::PsBttnRectangle_MouseDown(int, int) { return false; }

void ControlWindow::PsBttnCircle_Action() {}
void ControlWindow::PsBttnCircle_MouseEnter() {}
bool ControlWindow::PsBttnCircle_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::PsBttnCircle_MouseDown(int, int) { return false; }

void ControlWindow::PsBttnOval_Action() {}
void ControlWindow::PsBttnOval_MouseEnter() {}
bool ControlWindow::PsBttnOval_MouseWheel(int, int, int, int) { return false; }
bool ControlWindow::PsBttnOval_MouseDown(int, int) { return false; }

void ControlWindow::PsBttnTriangle_Action() {}
void ControlWindow::PsBttnTriangle_MouseEnter() {}
bool ControlWindow::PsBttnTriangle_MouseDown(int, int) { return false; }
bool ControlWindow::PsBttnTriangle_MouseWheel(int, int, int, int) { return false; }

void ControlWindow::PsBttnPentagon_Action() {}
void ControlWindow::PsBttnPentagon_MouseEnter() {}
bool ControlWindow::PsBttnPentagon_MouseDown(int, int) { return false; }
bool ControlWindow::PsBttnPentagon_MouseWheel(int, int, int, int) { return false; }

void ControlWindow::PsBttnMarket_Action() {}
void ControlWindow::PsBttnMarket_MouseEnter() {}
bool ControlWindow::PsBttnMarket_MouseWheel(int, int, int, int) { return false; }

void ControlWindow::PsBttnFace_Action() {}
void ControlWindow::PsBttnFace_MouseEnter() {}
bool ControlWindow::PsBttnFace_MouseWheel(int, int, int, int) { return false; }

void ControlWindow::PsBttnLevin_Action() {}
void ControlWindow::PsBttnLevin_MouseEnter() {}
bool ControlWindow::PsBttnLevin_MouseWheel(int, int, int, int) { return false; }

void ControlWindow::PsBttnDiagNone_Action() {}
void ControlWindow::PsBttnDiagNone_MouseEnter() {}

void ControlWindow::PsBttnDiagCross_Action() {}
void ControlWindow::PsBttnDiagCross_MouseEnter() {}

void ControlWindow::PsBttnDiagAV_Action() {}
void ControlWindow::PsBttnDiagAV_MouseEnter() {}

void ControlWindow::PsBttnDiagL382_Action() {}
void ControlWindow::PsBttnDiagL382_MouseEnter() {}

void ControlWindow::PsBttnDiagL618_Action() {}
void ControlWindow::PsBttnDiagL618_MouseEnter() {}

void ControlWindow::PsBttnDiagV382_Action() {}
void ControlWindow::PsBttnDiagV382_MouseEnter() {}

void ControlWindow::PsBttnDiagV618_Action() {}
void ControlWindow::PsBttnDiagV618_MouseEnter() {}

void ControlWindow::PsBttnDiag382382_Action() {}
void ControlWindow::PsBttnDiag382382_MouseEnter() {}

void ControlWindow::PsBttnDiag3821000_Action() {}
void ControlWindow::PsBttnDiag3821000_MouseEnter() {}

void ControlWindow::PsBttnDiag5001000_Action() {}
void ControlWindow::PsBttnDiag5001000_MouseEnter() {}

void ControlWindow::PsBttnZoom_Action() {}

void ControlWindow::PsBttnPrinter_Action() {}

void ControlWindow::PsBttnDefaultSave_Action() {}

void ControlWindow::PsBttnAOT_Action() {}
