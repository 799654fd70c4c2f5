#pragma once
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"

#include <QLineEdit>
#include <QPrinter>
#include <QStringList>

// Dialog answers for the tests: what the save dialog returns, whether the printer
// dialogs are confirmed, and every message shown.
class ScriptedDialogs : public platform::Dialogs {
public:
    QString saveAnswer;
    int saveCalls = 0;
    bool pageSetupAnswer = true;
    bool printAnswer = true;
    QString pdfPath; // the printer prints to this PDF file once the print dialog is confirmed
    int printerResolution = 0;
    QPageLayout::Orientation printerOrientation = QPageLayout::Portrait;
    QStringList messages;

    QString SaveFile(QWidget*, const QString&, const QString&, const QString&) override
    {
        ++saveCalls;
        return saveAnswer;
    }
    void Message(QWidget*, const QString&, const QString& text) override { messages << text; }
    bool PageSetup(QWidget*, QPrinter*) override { return pageSetupAnswer; }
    bool Print(QWidget*, QPrinter* printer) override
    {
        printerResolution = printer->resolution();
        printerOrientation = printer->pageLayout().orientation();
        if (printAnswer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfPath);
        }
        return printAnswer;
    }
};

// The program launched on a 1440 x 900 screen, with the pointer and the screen read
// through test seams.
class OverlayTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetDialogsForTest(&dialogs);
        Launch(QSize(1440, 900));
    }
    void TearDown() override
    {
        platform::SetPointerPositionForTest(std::nullopt);
        platform::SetScreenshotForTest(nullptr);
        ProgramTest::TearDown();
        platform::SetDialogsForTest(nullptr);
    }

    MyOverlay& overlay() { return *ControlModule::o; }
    ControlWindow& cw() { return *ControlWindow::Instance(); }

    // Border band, then the overlay's size, with no fixed aspect.
    void Shape(Integer border, int overlayWidth, int overlayHeight)
    {
        ControlModule::Aspect = 0;
        ControlModule::Border = border;
        ControlModule::GridXYOrigin = border - ControlModule::Brush / 2;
        overlay().ResizeGrid(overlayWidth - overlay().Width(), overlayHeight - overlay().Height());
    }

    void pointerAt(int x, int y) { platform::SetPointerPositionForTest(QPoint(x, y)); }

    ScriptedDialogs dialogs;
};
