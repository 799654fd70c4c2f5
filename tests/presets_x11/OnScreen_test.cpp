/*
 * Runs the program on the real display and checks preset buttons through the real pointer and
 * screen grabs. SetUp launches at the primary screen's size, gives the control window the Icons
 * palette height, and places it and the overlay apart. pointTo and leave move the system cursor
 * and let events settle, so entering a button goes through genuine enter events rather than a
 * direct call. shot grabs the screen under the overlay and keeps a PNG when QV_SHOT_DIR is set.
 * gridColoured counts pixels in the grid colour, and the tests compare that count against the
 * length of the grid's outline.
 */
#include "support/Screen.h"
// The preset buttons on a real display: the pointer entering a button restarts its cycle,
// and a press's grid and guides reach the screen. Set QV_SHOT_DIR to keep the pictures.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

using namespace ControlModule;

namespace {

// Every cursor move and every grab waits here, 250 ms by default, so posted events and repaints
// have reached the screen before anything is checked.
void settle(int ms = 250)
{
    SettleEvents(ms);
}

class OnScreen : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch(QGuiApplication::primaryScreen()->size());
        cw = ControlWindow::Existing();
        ASSERT_NE(cw, nullptr);
        // The tallest palette mode shows the preset rows; the overlay well apart from it.
        cw->SetHeight(ControlWindow::PaletteModeHeight(QStringLiteral("Icons")));
        // The control window sits at 20,20 and the overlay at 400,150, keeping the control window
        // out of the area that shot grabs.
        cw->SetLeft(20);
        cw->SetTop(20);
        o->Move(400, 150);
        settle();
    }

    void pointTo(QToolButton* button)
    {
        // Uses the button's centre in global coordinates, so the pointer lands inside the button
        // and an enter event fires.
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        settle();
    }

    void leave()
    {
        // Parks the pointer at a fixed point away from the buttons, so the next pointTo counts as
        // a fresh entry.
        QCursor::setPos(QPoint(1400, 880));
        settle();
    }

    // The screen under the overlay, kept when QV_SHOT_DIR names a folder.
    QImage shot(const QString& name)
    {
        settle();
        // Window id 0 grabs the whole screen, cropped to the overlay's rectangle. Converting to
        // RGB32 gives every pixel() read the same format.
        const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, o->Left(), o->Top(), o->Width(), o->Height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + QStringLiteral("/preset-%1.png").arg(name));
        }
        return image;
    }

    static int gridColoured(const QImage& image)
    {
        // Only the RGB bits are compared, because both sides are masked with 0xFFFFFF. An amber of
        // 0xFFFFCC00 therefore matches any pixel whose colour is 0xFFCC00, whatever its alpha.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFFu) == (GridColor & 0xFFFFFFu);
        return n;
    }

    ControlWindow* cw = nullptr;
};

} // namespace

TEST_F(OnScreen, ThePointerEnteringAButtonRestartsItsCycle)
{
    // Entering a button sets PsState to that button's starting index, overwriting the 5: Market
    // starts at 10, Circle at 1 and Phi at 0. Two clicks on Phi from 0 leave 2.
    PsState = 5;
    pointTo(cw->PsBttnMarket);
    EXPECT_EQ(PsState, 10);
    leave();
    pointTo(cw->PsBttnCircle);
    EXPECT_EQ(PsState, 1);
    leave();
    pointTo(cw->PsBttnPhi);
    EXPECT_EQ(PsState, 0);
    // Entering Phi also gives it keyboard focus.
    EXPECT_EQ(cw->focusWidget(), cw->PsBttnPhi);
    cw->PsBttnPhi->click();
    cw->PsBttnPhi->click();
    EXPECT_EQ(PsState, 2);
    leave();
    pointTo(cw->PsBttnPhi); // entering again starts over
    EXPECT_EQ(PsState, 0);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(OnScreen, AGuidePresetsLinesShowOverTheScreen)
{
    // The enter handler is called directly here instead of moving the pointer. Its effect on the
    // cycle is the same, and the two clicks that follow reach the landscape outline.
    cw->PsBttnGoldenRectangle_MouseEnter();
    cw->PsBttnGoldenRectangle->click();
    cw->PsBttnGoldenRectangle->click(); // landscape, no pattern lines: the outline alone
    cw->PsBttnDiagNone->click();
    const int outline = gridColoured(shot("golden-rectangle"));
    // The outline alone must exceed the perimeter minus 8. For a 300 × 200 grid that is more than
    // 992 pixels.
    EXPECT_GT(outline, 2 * (GridWidth + GridHeight) - 8);

    cw->PsBttnDiagCross_MouseEnter();
    cw->PsBttnDiagCross->click();
    cw->PsBttnDiagCross->click(); // the centre cross
    ASSERT_EQ(CWCrossHair, "HorVer");
    const int cross = gridColoured(shot("golden-rectangle-cross"));
    // The centre cross adds one horizontal and one vertical line. It must add at least W + H - 8
    // pixels, for example 492 on a 300 × 200 grid.
    EXPECT_GE(cross - outline, int(GridWidth + GridHeight) - 8);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(OnScreen, PresetGridsForTheEye)
{
    // Only kept as pictures; each must at least draw more than the outline.
    struct Step {
        QToolButton* button;
        void (ControlWindow::*hover)();
        int presses;
        const char* name;
    };
    // Each step names a button, its enter handler, how many clicks reach the wanted variant, and
    // the file name its picture is saved under.
    const Step steps[] = {
        {cw->PsBttnPhi, &ControlWindow::PsBttnPhi_MouseEnter, 1, "phi-top-left"},
        {cw->PsBttnFibonacci, &ControlWindow::PsBttnFibonacci_MouseEnter, 3, "fibonacci-bottom-right"},
        {cw->PsBttnSquare, &ControlWindow::PsBttnSquare_MouseEnter, 3, "square-5"},
        {cw->PsBttnGoldenSpiralL, &ControlWindow::PsBttnGoldenSpiralL_MouseEnter, 1, "spiral-landscape-lower-left"},
        {cw->PsBttnCircle, &ControlWindow::PsBttnCircle_MouseEnter, 1, "circle-centred"},
        {cw->PsBttnTriangle, &ControlWindow::PsBttnTriangle_MouseEnter, 1, "triangle-inside"},
        {cw->PsBttnPentagon, &ControlWindow::PsBttnPentagon_MouseEnter, 1, "pentagram"},
        {cw->PsBttnMarket, &ControlWindow::PsBttnMarket_MouseEnter, 1, "market"},
        {cw->PsBttnLevin, &ControlWindow::PsBttnLevin_MouseEnter, 7, "dental-2-lines-center"},
    };
    for (const Step& s : steps) {
        (cw->*s.hover)();
        for (int k = 0; k < s.presses; ++k)
            s.button->click();
        const QImage image = shot(QString::fromLatin1(s.name));
        // Every picture must draw more than the bare perimeter, so a preset that drew only the
        // outline fails.
        EXPECT_GT(gridColoured(image), 2 * (GridWidth + GridHeight)) << s.name;
    }
    EXPECT_TRUE(unhandled.empty());
}
