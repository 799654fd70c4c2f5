#include "support/Screen.h"
// The control palette on a real display in each palette mode: the window shows the page
// down to the end of the mode's band and no further. Set QV_SHOT_DIR to keep the pictures.
#include "support/Fixture.h"

#include "controlwindow/ControlWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWindow>
#include <set>

namespace {

void settle(int ms = 300)
{
    SettleEvents(ms);
}

// Distinct colours inside a rectangle of the picture.
int colours(const QImage& image, const QRect& area)
{
    std::set<QRgb> seen;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

class Look : public ProgramTest {};

TEST_F(Look, EachPaletteModeShowsItsBandsAndHidesTheRest)
{
    Launch(QGuiApplication::primaryScreen()->size());
    ControlWindow* w = ControlWindow::Existing();
    ASSERT_NE(w, nullptr);
    settle();
    const QString shots = qEnvironmentVariable("QV_SHOT_DIR");

    struct Mode {
        const char* name;
        QWidget* lastShown;  // lies wholly inside the window
        QWidget* firstCut;   // lies below the window's lower edge, or none
    };
    const Mode modes[] = {
        {"Basic", w->CWTransparencyBttn, w->CWBrushBttn},
        {"Advanced", w->CWBorderTypeBttn, w->CWRatioBttn},
        {"Expert", w->CWProgressionVBttn, w->PsBttnPhi},
        {"Icons", w->PsBttnAOT, nullptr},
    };
    // The tallest mode is taller than the space below the centred window.
    w->SetTop(0);
    auto grab = [&](const QString& picture) {
        settle();
        const QRect frame = w->geometry();
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            shot.save(shots + QStringLiteral("/controlwindow-%1.png").arg(picture));
        }
        return shot;
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        w->SetHeight(ControlWindow::PaletteModeHeight(m.name));
        const QImage shot = grab(QString::fromLatin1(m.name));
        ASSERT_EQ(shot.size(), QSize(190, w->MenuBarHeight() + ControlWindow::PaletteModeHeight(m.name)));
        // The last button of the band shows its picture: more than its face colour.
        const QRect last = m.lastShown->geometry().translated(0, w->MenuBarHeight());
        EXPECT_LE(last.bottom(), shot.height() - 1);
        EXPECT_GT(colours(shot, last.adjusted(3, 3, -3, -3)), 2);
        // The toolbar is in view in every mode, with its pictures.
        const QRect tool = w->CWAppWidthBttn->geometry().translated(0, w->MenuBarHeight());
        EXPECT_GT(colours(shot, tool.adjusted(3, 3, -3, -3)), 2);
        if (m.firstCut) {
            EXPECT_GE(m.firstCut->y() + w->MenuBarHeight(), shot.height());
        }
    }
    // The Options page at the Basic height: the product panel is in view, the link buttons
    // below it are not; the Keys text fits.
    w->SetHeight(ControlWindow::kBasicHeight);
    w->TabPanel->setCurrentIndex(1);
    const QImage options = grab(QStringLiteral("Options-Basic"));
    EXPECT_GT(colours(options, w->ImageWell1->geometry().translated(0, w->MenuBarHeight())), 2);
    EXPECT_GE(w->QuickStartBttn->y() + w->MenuBarHeight(), options.height());
    w->SetHeight(ControlWindow::kAdvancedHeight);
    grab(QStringLiteral("Options-Advanced"));
    w->SetHeight(ControlWindow::kBasicHeight);
    w->TabPanel->setCurrentIndex(2);
    grab(QStringLiteral("Keys-Basic"));
    EXPECT_LE(w->CWTabKeysText->geometry().bottom() + 1, ControlWindow::kBasicHeight);
    EXPECT_TRUE(unhandled.empty());
}

} // namespace
