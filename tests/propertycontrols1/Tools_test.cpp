// The lock, visibility and palette buttons, the toolbar and the Options page.
#include "PropsSupport.h"

#include "app/FileTypes.h"
#include "localisation/LanguageModule.h"
#include "menubar/CWMenu.h"
#include "windows/DataWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QSet>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Dialog answers from the test; records the addresses handed to the browser.
class Answers : public platform::Dialogs {
public:
    // The paths the file dialogs hand back, and every address passed on to be opened, in order.
    QString savePath, openPath;
    QStringList opened;
    // Returns savePath whatever the caption, folder or filter.
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&) override { return savePath; }
    QString OpenFile(QWidget*, const QString&, const QString&) override { return openPath; }
    void Message(QWidget*, const QString&, const QString&) override {}
    // Records the address and reports success, so the program goes on as if the link had opened.
    bool OpenUrl(const QString& url) override
    {
        opened << url;
        return true;
    }
};

class Tools : public PropsTest {
protected:
    // Installs the test's Answers as the dialogs, so the buttons' file, message and link requests
    // are answered by this fixture.
    void SetUp() override
    {
        PropsTest::SetUp();
        platform::SetDialogsForTest(&answers);
        // menuText dereferences the item without a check, so both items must exist before any test
        // runs.
        for (const char* name : {"GridLock", "GridVisible"})
            ASSERT_NE(MenuItem(QString::fromLatin1(name)), nullptr) << name;
    }
    void TearDown() override
    {
        // Both seams are cleared before the program is closed. Only one test sets the screenshot
        // seam, but clearing it here covers it if that test stops early.
        platform::SetDialogsForTest(nullptr);
        platform::SetScreenshotForTest(nullptr);
        PropsTest::TearDown();
    }
    static QString menuText(const char* name) { return MenuItem(QString::fromLatin1(name))->text(); }
    // The icon name the button currently shows, read from its "picture" property.
    static QString picture(QWidget* button) { return button->property("picture").toString(); }

    Answers answers;
};

TEST_F(Tools, TheLockLetsClicksThroughAndTwoClicksUnlockAgain)
{
    using namespace LanguageModule;
    ASSERT_FALSE(ControlModule::GridLockStatus);
    const QRect before = overlayRect();
    RedrawWatch watch;
    // Locking makes the overlay let mouse clicks through. The icon and the menu text change, but
    // the overlay neither moves nor redraws.
    w->CWGridLockBttn->click();
    EXPECT_TRUE(ControlModule::GridLockStatus);
    EXPECT_TRUE(overlay().IgnoreMouseClicks());
    EXPECT_EQ(picture(w->CWGridLockBttn), "qvicon15lockclosed");
    EXPECT_EQ(menuText("GridLock"), WordUnlockActivate);
    EXPECT_EQ(overlayRect(), before);
    EXPECT_FALSE(watch.redrawn());

    // While locked the overlay's own mouse events do nothing; the controls still size it.
    EXPECT_TRUE(overlay().Event_MouseDown(5, 5, 1));
    EXPECT_TRUE(overlay().IgnoreMouseClicks());
    type(w->CWGridWidth, QStringLiteral("300"));
    EXPECT_EQ(overlay().Width(), 300);

    // The state is the program's own, whatever the menu item happens to say.
    MenuItem(QStringLiteral("GridLock"))->setText(WordLockDeactivate);
    w->CWGridLockBttn->click();
    EXPECT_FALSE(ControlModule::GridLockStatus);
    EXPECT_FALSE(overlay().IgnoreMouseClicks());
    EXPECT_EQ(picture(w->CWGridLockBttn), "qvicon15lockopen");
    EXPECT_EQ(menuText("GridLock"), WordLockDeactivate);
}

TEST_F(Tools, TheVisibilityButtonActsOnTheOverlayAsItIsNow)
{
    ASSERT_TRUE(overlay().Visible());
    RedrawWatch hiding;
    // Hiding does not redraw the mask. The icon name is the same in both states; only the menu
    // text tells them apart.
    w->CWGridVisibleBttn->click();
    EXPECT_FALSE(overlay().Visible());
    EXPECT_FALSE(overlay().isVisible());
    EXPECT_EQ(menuText("GridVisible"), "Show the Grid");
    EXPECT_EQ(picture(w->CWGridVisibleBttn), "qvicon16onoff");
    EXPECT_FALSE(hiding.redrawn());

    RedrawWatch showing;
    // Showing again redraws.
    w->CWGridVisibleBttn->click();
    EXPECT_TRUE(overlay().Visible());
    EXPECT_EQ(menuText("GridVisible"), "Hide the Grid");
    EXPECT_EQ(picture(w->CWGridVisibleBttn), "qvicon16onoff");
    EXPECT_TRUE(showing.redrawn());

    // Shown again by someone else while the item still offers to show it: the next click
    // hides, since the overlay is what decides.
    w->CWGridVisibleBttn->click();
    // Hidden by the button, then shown directly on the overlay. The next click hides it, because
    // the button looks at the overlay and not at the menu item.
    overlay().Show(0);
    w->CWGridVisibleBttn->click();
    EXPECT_FALSE(overlay().Visible());
    EXPECT_EQ(menuText("GridVisible"), "Show the Grid");
}

TEST_F(Tools, ThePaletteButtonOnlyEverOpensThePaletteAndPutsTheOverlayAway)
{
    ASSERT_FALSE(PaletteWindow::Exists());
    // The first click creates the palette at (100, 100), sets VisibleStatusPW and hides the
    // overlay.
    w->CWPaletteWindowBttn->click();
    ASSERT_TRUE(PaletteWindow::Exists());
    PaletteWindow* palette = PaletteWindow::Existing();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->pos(), QPoint(100, 100));
    EXPECT_TRUE(ControlModule::VisibleStatusPW);
    EXPECT_FALSE(overlay().Visible());

    // Clicked again while shown: the same window stays shown, the overlay stays away.
    w->CWPaletteWindowBttn->click();
    EXPECT_EQ(PaletteWindow::Existing(), palette);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_FALSE(overlay().Visible());

    // Minimised, it gives the overlay back; the button brings it back.
    palette->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(ControlModule::VisibleStatusPW);
    EXPECT_TRUE(overlay().Visible());
    // The button restores the existing window from minimised instead of creating another one.
    w->CWPaletteWindowBttn->click();
    EXPECT_FALSE(palette->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(ControlModule::VisibleStatusPW);
    EXPECT_FALSE(overlay().Visible());

    // Closed, it gives the overlay back and keeps its place for next time.
    palette->move(140, 160);
    // Closing stores the window's last position in PositionPWLeft and PositionPWTop.
    palette->close();
    EXPECT_FALSE(PaletteWindow::Exists() && PaletteWindow::Existing()->isVisible());
    EXPECT_TRUE(overlay().Visible());
    EXPECT_FALSE(ControlModule::VisibleStatusPW);
    EXPECT_EQ(ControlModule::PositionPWLeft, 140);
    EXPECT_EQ(ControlModule::PositionPWTop, 160);
}

TEST_F(Tools, ResetReturnsToTheDefaultsAndShowsTheGridAgain)
{
    type(w->CWLineCountH, QStringLiteral("7"));
    type(w->CWBorder, QStringLiteral("30"));
    w->CWGridVisibleBttn->click();
    for (bool defaultsFile : {false, true}) {
        SCOPED_TRACE(defaultsFile ? "after a default file (now gone)" : "built-in defaults");
        // With DefaultSettings true but no defaults file present, the reset still ends on the
        // built-in values.
        ControlModule::DefaultSettings = defaultsFile;
        w->CWResetBttn->click();
        EXPECT_EQ(w->CWLineCountH->text(), "2");
        EXPECT_EQ(ControlModule::LineCountH, 2);
        EXPECT_EQ(ControlModule::Border, 0);
        EXPECT_TRUE(overlay().Visible());
        // The line count is changed again so that the second pass also starts away from the
        // defaults.
        type(w->CWLineCountH, QStringLiteral("7"));
    }
}

TEST_F(Tools, SettingsButtonsGoThroughTheDialogsAndTheResetFollowsTheLastDefaults)
{
    // The fixed defaults file is removed first, so that an earlier run cannot decide the reset.
    const QString defaults = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             + QStringLiteral("/Quorvane/default.qvs");
    QFile::remove(defaults);
    // The default file must not outlive the test, whatever happens in it.
    const std::unique_ptr<const QString, void (*)(const QString*)> removeAfter(
        &defaults, [](const QString* file) { QFile::remove(*file); });
    _InitFileTypes(); // as the process start does, before the application exists
    QTemporaryDir dir;
    type(w->CWLineCountH, QStringLiteral("7"));
    answers.savePath = dir.filePath(QStringLiteral("mine.qvs"));
    // Saving under a chosen name leaves DefaultSettings false.
    w->CWFileWriteBttn->click();
    ASSERT_TRUE(QFileInfo::exists(answers.savePath));
    EXPECT_FALSE(ControlModule::DefaultSettings);

    type(w->CWLineCountH, QStringLiteral("9"));
    answers.openPath = answers.savePath;
    // Reading the saved file puts 7 back into both the field and the setting.
    w->CWFileReadBttn->click();
    EXPECT_EQ(w->CWLineCountH->text(), "7");
    EXPECT_EQ(ControlModule::LineCountH, 7);

    // After the settings were kept as the defaults, the reset reads them again ...
    type(w->CWLineCountH, QStringLiteral("5"));
    // Keeping the settings as defaults sets DefaultSettings, so the reset reads 5 from that file.
    ControlModule::SaveDefaultSub();
    ASSERT_TRUE(ControlModule::DefaultSettings);
    type(w->CWLineCountH, QStringLiteral("8"));
    w->CWResetBttn->click();
    EXPECT_EQ(ControlModule::LineCountH, 5);
    // ... and after a named file was saved, it goes to the built-in values.
    w->CWFileWriteBttn->click();
    type(w->CWLineCountH, QStringLiteral("8"));
    w->CWResetBttn->click();
    EXPECT_EQ(ControlModule::LineCountH, 2);
}

TEST_F(Tools, FourClicksOfThePaletteModeButtonComeBackToTheStart)
{
    const QString mode = ControlModule::CWHeight;
    const int height = w->Height();
    QStringList modes;
    // Each click moves CWHeight to the next mode. Four clicks must show four distinct modes and
    // end on the one they started from.
    for (int k = 0; k < 4; ++k) {
        w->CWAppWidthBttn->click();
        modes << ControlModule::CWHeight;
    }
    EXPECT_EQ(QSet<QString>(modes.begin(), modes.end()).size(), 4);
    EXPECT_EQ(ControlModule::CWHeight, mode);
    EXPECT_NEAR(w->Height(), height, 1); // stepping gives the basic mode one pixel more
}

TEST_F(Tools, TheDataWindowButtonShowsAndHidesItWithRoomForItsLabels)
{
    struct Case {
        const char* border;
        Integer whileShown;
    };
    // While the data window is shown, the border is at least 28: 12 and 0 are raised to 28, and 50
    // stays. The grid keeps its place either way.
    for (const Case& c : {Case{"12", 28}, Case{"50", 50}, Case{"0", 28}}) {
        SCOPED_TRACE(c.border);
        type(w->CWBorder, QString::fromLatin1(c.border));
        const QRect grid = gridOnScreen();
        w->CWDataWindowBttn->click();
        ASSERT_NE(DataWindow::Existing(), nullptr);
        EXPECT_TRUE(DataWindow::Existing()->isVisible());
        EXPECT_TRUE(ControlModule::VisibleStatusDW);
        EXPECT_EQ(ControlModule::Border, c.whileShown);
        EXPECT_EQ(gridOnScreen(), grid);
        w->CWDataWindowBttn->click();
        EXPECT_FALSE(DataWindow::Existing()->isVisible());
        EXPECT_FALSE(ControlModule::VisibleStatusDW);
        // Once the window is hidden, the field holds the typed border again. The comparison is by
        // number, because 0 may be written as empty.
        EXPECT_EQ(qv::LeadingNumber(w->CWBorder->text()), qv::LeadingNumber(QString::fromLatin1(c.border)));
        EXPECT_EQ(gridOnScreen(), grid);
    }
}

TEST_F(Tools, SnapshotAndCopyTakeTheScreenUnderTheGrid)
{
    // Stands in for the screen capture with a solid image of the requested size, so the saved and
    // copied pictures can be checked.
    platform::SetScreenshotForTest([](int, int, int w, int h) {
        QImage shot(w, h, QImage::Format_RGB32);
        shot.fill(qRgb(20, 140, 60));
        return shot;
    });
    QTemporaryDir dir;
    answers.savePath = dir.filePath(QStringLiteral("shot.png"));
    w->CWSnapshotBttn->click();
    QImageReader reader(answers.savePath);
    const QImage saved = reader.read();
    ASSERT_FALSE(saved.isNull()) << reader.errorString().toStdString();
    // The snapshot covers the overlay's whole area and is written to the path the save dialog
    // returned.
    EXPECT_EQ(saved.size(), QSize(overlay().Width(), overlay().Height()));
    EXPECT_EQ(saved.pixel(5, 5), qRgb(20, 140, 60));

    // The clipboard is cleared first, so that an image left in it earlier cannot pass the check.
    QGuiApplication::clipboard()->clear();
    w->CWCopyBttn->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(overlay().Width(), overlay().Height()));
}

TEST_F(Tools, TheOptionsPageRedrawsForTitleFooterAndIndicatorAndOpensTheLinks)
{
    {
        // Each block has its own watch, so a redraw in an earlier block does not count for the
        // next one.
        RedrawWatch watch;
        w->CWGridTitle->setPlainText(QStringLiteral("T")); // the user's edit
        EXPECT_TRUE(watch.redrawn());
    }
    {
        RedrawWatch watch;
        qv::SetText(w->CWGridTitle, QString());
        EXPECT_TRUE(watch.redrawn());
    }
    {
        RedrawWatch watch;
        type(w->CWGridFooter, QStringLiteral("F"));
        EXPECT_TRUE(watch.redrawn());
    }
    {
        RedrawWatch watch;
        w->CWIndicator->click();
        EXPECT_TRUE(watch.redrawn());
    }
    {
        RedrawWatch watch;
        qv::SetChecked(w->CWSaveLast, true);
        EXPECT_TRUE(ControlModule::SaveLastSettings);
        EXPECT_TRUE(watch.redrawn());
        qv::SetChecked(w->CWSaveLast, false);
        EXPECT_FALSE(ControlModule::SaveLastSettings);
    }
    {
        RedrawWatch watch;
        // This action does not redraw.
        w->CWWidthSetting_Action();
        EXPECT_FALSE(watch.redrawn());
    }

    // Each of the three buttons must hand the dialogs a different https address.
    w->QuickStartBttn->click();
    w->QuorvaneBttn->click();
    w->BrevantaBttn->click();
    ASSERT_EQ(answers.opened.size(), 3);
    for (const QString& address : answers.opened)
        EXPECT_TRUE(address.startsWith(QStringLiteral("https://"))) << address.toStdString();
    EXPECT_EQ(QSet<QString>(answers.opened.begin(), answers.opened.end()).size(), 3);
}

} // namespace
