/*
 * Brings the program down and up between tests. ResetProgramState deletes each window that exists
 * and the two overlay objects, then restores module values, words and platform overrides.
 * ProgramTest runs it before and after every test, and collects exceptions that reach the
 * unhandled path into `unhandled`. Launch opens the program as its Open event does, on a chosen
 * screen size.
 */
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "app/QuorvaneVelora.h"
#include "app/StoredPictures.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "windows/AboutBox.h"
#include "windows/DataWindow.h"
#include "windows/ScreenScalingWindow.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

#include <QApplication>
#include <QCoreApplication>

void ResetProgramState()
{
    MyOverlay::GeneratorProbe = nullptr;
    if (ControlWindow* cw = ControlWindow::Existing()) {
        // The attribute is cleared before the window is deleted outright.
        cw->setAttribute(Qt::WA_DeleteOnClose, false);
        delete cw;
    }
    if (DataWindow* dw = DataWindow::Existing())
        delete dw;
    if (PaletteWindow* pw = PaletteWindow::Existing())
        delete pw;
    if (PaletteHelpWindow* ph = PaletteHelpWindow::Existing())
        delete ph;
    delete AboutBox::Existing();
    delete ZoomWindow::Existing();
    delete ScreenScalingWindow::Existing();
    delete SupportWindow::Existing();
    // Each pointer is nulled after deletion, so a later reset or Launch does not see a deleted
    // object.
    delete ControlModule::o;
    ControlModule::o = nullptr;
    delete ControlModule::SplashO;
    ControlModule::SplashO = nullptr;
    ControlModule::RestoreBuiltInDefaults();
    LanguageModule::RestoreDefaultWords();
    platform::SetMainScreenSizeForTest(std::nullopt);
    platform::SetMainScreenScaleForTest(std::nullopt);
    platform::SetModifiersForTest(Qt::NoModifier);
    // Runs pending events, including deferred deletions, before the next test begins.
    QCoreApplication::processEvents();
}

void ProgramTest::SetUp()
{
    ResetProgramState();
    unhandled.clear();
    // Each escaped exception is stored as its description, so a test can check it with
    // unhandled.empty().
    qv::SetUnhandledHook([this](std::exception_ptr e) { unhandled.push_back(qv::DescribeException(e)); });
}

void ProgramTest::TearDown()
{
    ResetProgramState();
    qv::SetUnhandledHook(nullptr);
}

void ProgramTest::Launch(QSize screen)
{
    platform::SetMainScreenSizeForTest(screen);
    App()->Event_Open();
}

int MaskGrey(int x, int y)
{
    return qGray(ControlModule::m->pixel(x, y));
}

QRgb PictureColor(int x, int y)
{
    // Alpha is forced to full, so colours compare by RGB alone.
    return ControlModule::p->pixel(x, y) | 0xFF000000u;
}

bool Opaque(int x, int y)
{
    // Black mask pixels (grey 0) are the opaque ones; any other grey counts as not opaque.
    return MaskGrey(x, y) == 0;
}
