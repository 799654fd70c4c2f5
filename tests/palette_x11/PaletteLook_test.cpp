/*
 * Launches the program at the primary screen's size and compares grabs of the real screen with the
 * images the palette code produced. Dialogs are swapped for a recorder that keeps message texts,
 * so a test can count them. The first test checks the canvases, a hue change and a tile click. The
 * second opens the instructions window and counts white and dark pixels in its text area.
 */
#include "support/Screen.h"
// The palette window and its instructions on a real display: what reaches the screen is
// the palette the computation drew, pixel for pixel. Set QV_SHOT_DIR to keep the pictures.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteColors.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/Seams.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

namespace {

void settle(int ms = 400)
{
    // Waits through SettleEvents so pending paints reach the screen before a grab; 400 ms unless
    // the caller asks otherwise.
    SettleEvents(ms);
}

QImage screenOf(const QWidget* w)
{
    // Grabs the desktop (window id 0) at the widget's global rectangle, so the grab holds whatever
    // is on top there. RGB32 makes it comparable with the pictures converted the same way.
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void keep(const QImage& shot, const QString& name)
{
    // Pictures are written only when QV_SHOT_DIR is set; the directory is created as needed and a
    // file of the same name is overwritten.
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    shot.save(dir + QStringLiteral("/%1.png").arg(name));
}

class MessagesOnly : public platform::Dialogs {
public:
    // Only Message is overridden: each text is recorded instead of shown, so a click that would
    // raise a message box doesn't block.
    void Message(QWidget*, const QString&, const QString& text) override { messages << text; }
    QStringList messages;
};

class PaletteLook : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Installed after the base setup and cleared after the base teardown, so the recorder is
        // in place for everything in between.
        platform::SetDialogsForTest(&dialogs);
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        platform::SetDialogsForTest(nullptr);
    }
    MessagesOnly dialogs;
};

} // namespace

TEST_F(PaletteLook, TheScreenShowsThePaletteTheStripsAndTheHueBand)
{
    Launch(QGuiApplication::primaryScreen()->size());
    PaletteWindow* pw = PaletteWindow::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pw));
    settle();
    EXPECT_FALSE(ControlModule::o->isVisible()); // the overlay is out of sight

    const QImage window = screenOf(pw);
    keep(window, QStringLiteral("palette-window"));
    // Exact equality needs each canvas unobstructed and painted unscaled.
    EXPECT_EQ(screenOf(pw->Canvas1), pw->Picture1->convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(screenOf(pw->CanvasSaturation), pw->PictureSaturation->convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(screenOf(pw->CanvasLuminosity), pw->PictureLuminosity->convertToFormat(QImage::Format_RGB32));
    // The hue band is compared with a freshly computed 512 x 60 band, not a stored picture.
    EXPECT_EQ(screenOf(pw->CanvasHue), palette::HueBand(512, 60).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(window.pixel(650, 8), qRgb(0, 0, 0)); // the window's own black

    // A new hue reaches the screen with the next paint.
    pw->SliderColor2->setValue(170);
    // The slider change must repaint before the grab, hence the wait.
    settle();
    const QImage moved = screenOf(pw->Canvas1);
    keep(moved, QStringLiteral("palette-canvas-hue2-170"));
    EXPECT_EQ(moved, pw->Picture1->convertToFormat(QImage::Format_RGB32));
    // The same canvas pixel in the first window grab lies at the canvas's offset inside the
    // window.
    EXPECT_NE(moved.pixel(5, 59), window.pixel(pw->Canvas1->x() + 5, pw->Canvas1->y() + 59));

    // Picking a tile on screen recolours the grid.
    QTest::mouseClick(pw->Canvas1, Qt::LeftButton, {}, QPoint(12, 70)); // row 2, pure hue
    // The expected colour comes from the same palette functions, with the slider value 170 scaled
    // into 0..1.
    EXPECT_EQ(ControlModule::GridColor, palette::PureHue(palette::HSV(170 / 255.0, 460 / 511.0, 460 / 511.0)));
    // The click leaves exactly one recorded message.
    EXPECT_EQ(dialogs.messages.size(), 1);

    // The palette picture as it would be copied or saved.
    pw->PalettePicture();
    keep(*ControlModule::PalettePic, QStringLiteral("palette-picture"));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteLook, TheInstructionsShowBlackTextOnWhite)
{
    Launch(QGuiApplication::primaryScreen()->size());
    // Set before the button click that opens the instructions window.
    ControlModule::PositionPHLeft = 700;
    ControlModule::PositionPHTop = 300;
    PaletteWindow* pw = PaletteWindow::Instance();
    pw->HelpPaletteBttn->click();
    PaletteHelpWindow* help = PaletteHelpWindow::Existing();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    settle();
    // Only the text viewport is grabbed, leaving out the frame and scroll bars.
    const QImage area = screenOf(help->PWInstructions->viewport());
    keep(screenOf(help), QStringLiteral("palette-instructions"));
    int white = 0, dark = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const int grey = qGray(area.pixel(x, y));
            // Pixels with grey from 80 to 254 (anti-aliased edges) count as neither white nor
            // dark.
            white += grey == 255;
            dark += grey < 80;
        }
    EXPECT_GT(white, area.width() * area.height() / 2);
    EXPECT_GT(dark, 1000); // eight paragraphs of text
    EXPECT_TRUE(unhandled.empty());
}
