// The File, Help and window commands, the toggles, the language items, the menu enabling
// and the way a chosen item reaches its command.
#include "MenuSupport.h"

#include "localisation/LanguageTable.h"
#include "menubar/CWMenu.h"
#include "palette/PaletteWindow.h"
#include "windows/AboutBox.h"
#include "windows/ScreenScalingWindow.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QStandardPaths>

namespace {

using namespace LanguageModule;
using Command = bool (ControlWindow::*)();

// Adds nothing to MenuTest; each test runs on that fixture's setup.
class Commands : public MenuTest {};

// ---- grid lock ----

TEST_F(Commands, GridLockTogglesByItsStateAndKeepsEveryPartInStep)
{
    struct State {
        bool locked;
        QString itemText;
        const char* buttonPicture;
    };
    // Three toggles from the unlocked start: locked, unlocked, locked. While locked, the item
    // offers to unlock, so its text names the next action, not the current state.
    const State states[] = {{true, WordUnlockActivate, "qvicon15lockclosed"},
                            {false, WordLockDeactivate, "qvicon15lockopen"},
                            {true, WordUnlockActivate, "qvicon15lockclosed"}};
    for (const State& s : states) {
        // The action must report true on each call.
        EXPECT_TRUE(cw()->_GridLock_Action());
        EXPECT_EQ(ControlModule::GridLockStatus, s.locked);
        EXPECT_EQ(cw()->GridLock()->text(), s.itemText);
        EXPECT_EQ(picture(cw()->CWGridLockBttn), QString::fromLatin1(s.buttonPicture));
        // The overlay ignores mouse clicks exactly while the grid is locked.
        EXPECT_EQ(overlay().IgnoreMouseClicks(), s.locked);
        // The item's own icon is the open lock in both states.
        EXPECT_EQ(cw()->GridLock()->property("picture").toString(), QStringLiteral("qvicon15lockopen"));
    }
}

// A language switch rewrites the item's text; the state alone decides the next toggle.
TEST_F(Commands, GridLockFollowsTheStateAfterALanguageSwitch)
{
    // After locking, the item's text is overwritten with unrelated words. The next toggle can then
    // only come out right by reading GridLockStatus, never the text.
    cw()->_GridLock_Action();
    cw()->GridLock()->setText(QStringLiteral("whatever a table wrote"));
    LanguageEnglish();
    // The English table writes the locked-state text, not the arbitrary one set above.
    EXPECT_EQ(cw()->GridLock()->text(), QStringLiteral("Unlock and Activate Grid"));
    cw()->_GridLock_Action();
    EXPECT_FALSE(ControlModule::GridLockStatus);
    EXPECT_FALSE(overlay().IgnoreMouseClicks());
    EXPECT_EQ(cw()->GridLock()->text(), QStringLiteral("Lock and Deactivate Grid"));
}

// ---- grid visibility ----

TEST_F(Commands, GridVisibleTogglesByTheOverlaysVisibility)
{
    // Precondition: the grid starts visible, so the first toggle hides it.
    ASSERT_TRUE(overlay().Visible());
    EXPECT_TRUE(cw()->_GridVisible_Action());
    EXPECT_FALSE(overlay().Visible());
    EXPECT_FALSE(ControlModule::GridVisibleStatus);
    EXPECT_EQ(cw()->GridVisible()->text(), QStringLiteral("Show the Grid"));
    EXPECT_EQ(picture(cw()->CWGridVisibleBttn), QStringLiteral("qvicon16onoff"));

    ControlModule::p->fill(Qt::white); // a redraw paints it again
    EXPECT_TRUE(cw()->_GridVisible_Action());
    EXPECT_TRUE(overlay().Visible());
    EXPECT_TRUE(ControlModule::GridVisibleStatus);
    EXPECT_EQ(cw()->GridVisible()->text(), QStringLiteral("Hide the Grid"));
    // Pixel (0, 0) is no longer white, so showing the grid repainted it.
    EXPECT_NE(ControlModule::p->pixel(0, 0), qRgb(255, 255, 255));

    // Hidden by anything else, the next choice shows it.
    overlay().SetVisible(false);
    // GridVisibleStatus is still true here, yet the toggle shows the grid. The choice follows the
    // overlay's visibility, not the stored flag.
    cw()->_GridVisible_Action();
    EXPECT_TRUE(overlay().Visible());
}

TEST_F(Commands, GridVisibleTextsComeFromTheLanguageInForce)
{
    // English writes "Show the grid" in lower case where the built-in word has "Grid". Hiding
    // therefore reads "Show the grid", and showing again gives "Hide the Grid".
    LanguageEnglish();
    cw()->_GridVisible_Action();
    EXPECT_EQ(cw()->GridVisible()->text(), QStringLiteral("Show the grid"));
    cw()->_GridVisible_Action();
    EXPECT_EQ(cw()->GridVisible()->text(), QStringLiteral("Hide the Grid"));
}

// ---- always on top ----

TEST_F(Commands, AlwaysOnTopTogglesTheStateNotTheText)
{
    // Precondition: the control window starts not on top.
    ASSERT_FALSE(ControlModule::OnTop);
    EXPECT_TRUE(cw()->_AlwaysOnTop_Action());
    EXPECT_TRUE(ControlModule::OnTop);
    // The platform's topmost flag follows OnTop on the window itself.
    EXPECT_TRUE(platform::IsTopMost(cw()));
    EXPECT_EQ(cw()->AlwaysOnTop()->text(), WordAOTOff);
    EXPECT_EQ(cw()->AlwaysOnTop()->property("picture").toString(), QStringLiteral("qvicon20AOTOff"));
    EXPECT_EQ(picture(cw()->PsBttnAOT), QStringLiteral("qvicon20AOTOff"));

    // English writes a text that names neither state; the next choice still turns it off.
    LanguageEnglish();
    // The text names neither state, so the next toggle can only decide from OnTop.
    EXPECT_EQ(cw()->AlwaysOnTop()->text(), QStringLiteral("'Always On Top'"));
    cw()->_AlwaysOnTop_Action();
    EXPECT_FALSE(ControlModule::OnTop);
    EXPECT_FALSE(platform::IsTopMost(cw()));
    // When off, the item's picture switches to the turn-on icon; the picture shows the action to
    // come.
    EXPECT_EQ(cw()->AlwaysOnTop()->property("picture").toString(), QStringLiteral("qvicon20AOTOn"));
    cw()->_AlwaysOnTop_Action();
    EXPECT_TRUE(ControlModule::OnTop);
}

// ---- reset and restore ----

TEST_F(Commands, ResetGoesToTheBuiltInDefaultsUnlessTheDefaultFileIsInForce)
{
    set(cw()->CWLineCountH, QStringLiteral("9"));
    set(cw()->CWShape, WordOval);
    // Reset brings both the line count (2) and the shape (the rectangle word) back to built-in
    // values.
    EXPECT_TRUE(cw()->_Reset_Action());
    EXPECT_EQ(ControlModule::LineCountH, 2);
    EXPECT_EQ(text(cw()->CWShape), WordRectangle);

    // The default file in force but gone: its routine falls back to the defaults itself.
    ControlModule::DefaultSettings = true;
    set(cw()->CWLineCountH, QStringLiteral("9"));
    // The overlay is hidden first, so the check at 572 shows that the reset makes it visible
    // again.
    overlay().SetVisible(false);
    cw()->_Reset_Action();
    EXPECT_EQ(ControlModule::LineCountH, 2);
    EXPECT_TRUE(overlay().Visible());
}

// With a default file saved, reset reads it again; after a settings file was opened (or
// the dialog cancelled) reset goes to the built-in defaults though the file is there.
TEST_F(Commands, ResetReadsTheDefaultFileAgainWhileItIsInForce)
{
    set(cw()->CWLineCountH, QStringLiteral("5"));
    // Saving defaults stores line count 5 and puts the default file in force.
    EXPECT_TRUE(cw()->_DefaultSave_Action());
    ASSERT_TRUE(ControlModule::DefaultSettings);
    set(cw()->CWLineCountH, QStringLiteral("9"));
    // With the file in force, reset reads 5 back instead of the built-in 2.
    cw()->_Reset_Action();
    EXPECT_EQ(ControlModule::LineCountH, 5);
    EXPECT_TRUE(ControlModule::DefaultSettings);

    // The test dialogs answer the file dialog as cancelled; even so the default file stops being
    // in force.
    EXPECT_TRUE(cw()->_SettingsOpen_Action()); // cancelled
    EXPECT_FALSE(ControlModule::DefaultSettings);
    set(cw()->CWLineCountH, QStringLiteral("9"));
    // With the flag cleared, reset ignores the still-present file and goes to 2.
    cw()->_Reset_Action();
    EXPECT_EQ(ControlModule::LineCountH, 2);

    // Save cancelled: nothing more happens.
    ControlModule::DefaultSettings = true;
    // A cancelled save leaves the flag as it was.
    EXPECT_TRUE(cw()->_SettingsSave_Action());
    EXPECT_TRUE(ControlModule::DefaultSettings);
    // Deletes the default file written at 580.
    cw()->_DefaultDelete_Action();
}

TEST_F(Commands, RestoreDeletesTheStoredDefaultsAndResets)
{
    // The settings folder under the platform's generic data location.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quorvane");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two of these names are the program's own files. The third stands for a user's file that
    // restore must leave alone.
    const QStringList names = {"default.qvs", "last.qvs", "mine.qvs"};
    for (const QString& name : names) {
        QFile f(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Save-last is switched on so the test can see restore clear it.
    qv::SetChecked(cw()->CWSaveLast, true);
    ControlModule::DefaultSettings = true;
    set(cw()->CWLineCountV, QStringLiteral("9"));

    EXPECT_TRUE(cw()->_DefaultDelete_Action());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/default.qvs")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/last.qvs")));
    // Only default.qvs and last.qvs are removed; other files and the folder itself remain.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/mine.qvs")));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_FALSE(cw()->CWSaveLast->isChecked());
    EXPECT_FALSE(ControlModule::DefaultSettings);
    EXPECT_EQ(ControlModule::LineCountV, 2);
    // Removes the leftover user file so the next run finds none.
    QFile::remove(folder + QStringLiteral("/mine.qvs"));

    // Neither file there: no message, the reset all the same.
    set(cw()->CWLineCountV, QStringLiteral("9"));
    // With neither file present, restore still reports true and resets, and it shows no message.
    EXPECT_TRUE(cw()->_DefaultDelete_Action());
    EXPECT_EQ(ControlModule::LineCountV, 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// ---- images, data window, minimise ----

TEST_F(Commands, ImageCommandsActOnTheScreenUnderTheGrid)
{
    // The fake screenshot is a solid green image the size of the overlay; the hook ignores x and y
    // and crops the requested width and height.
    QImage screen(overlay().Width(), overlay().Height(), QImage::Format_RGB32);
    screen.fill(qRgb(10, 200, 30));
    platform::SetScreenshotForTest([&](int, int, int w, int h) { return screen.copy(0, 0, w, h); });
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(cw()->_ImageCopy_Action());
    // The clipboard's image is converted to RGB32 before comparing, because the clipboard may hand
    // back another format.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), screen);
    // Save and print stop at their dialogs, answered as cancelled; nothing escapes.
    EXPECT_TRUE(cw()->_ImageSave_Action());
    EXPECT_TRUE(cw()->_ImagePrint_Action());
    // Clearing the hook lets later tests capture the real screen.
    platform::SetScreenshotForTest(nullptr);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Commands, DataWindowCommandShowsAndHidesIt)
{
    // The same command alternates: the first call shows the data window, the second hides it.
    cw()->_DataWindowOpen_Action();
    EXPECT_TRUE(ControlModule::VisibleStatusDW);
    cw()->_DataWindowOpen_Action();
    EXPECT_FALSE(ControlModule::VisibleStatusDW);
}

TEST_F(Commands, MinimiseTakesTheOverlayAway)
{
    // Minimising also takes the overlay off the screen.
    EXPECT_TRUE(cw()->_CWMinimize_Action());
    EXPECT_TRUE(cw()->windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(overlay().Visible());
}

TEST_F(Commands, ThePaletteCommandAlwaysEndsWithThePaletteShown)
{
    ASSERT_FALSE(PaletteWindow::Exists());
    // The command returns false here; the test checks only the resulting window state.
    EXPECT_FALSE(cw()->_PaletteWindowOpen_Action());
    ASSERT_TRUE(PaletteWindow::Exists());
    EXPECT_TRUE(PaletteWindow::Existing()->isVisible());
    // While the palette is shown, the overlay is hidden.
    EXPECT_FALSE(overlay().Visible());
    // Chosen again it stays shown; the overlay stays out of the way.
    cw()->_PaletteWindowOpen_Action();
    EXPECT_TRUE(PaletteWindow::Existing()->isVisible());
    EXPECT_FALSE(overlay().Visible());
    // Closing the palette gives the overlay back.
    PaletteWindow::Existing()->close();
    // Closing the palette window makes the overlay visible again.
    EXPECT_TRUE(overlay().Visible());
}

TEST_F(Commands, WindowCommandsBringUpTheirWindows)
{
    EXPECT_TRUE(cw()->_ImageScreenScaling_Action());
    ASSERT_TRUE(ScreenScalingWindow::Exists());
    EXPECT_TRUE(ScreenScalingWindow::Existing()->isVisible());

    cw()->_ViewZoom_Action();
    ASSERT_TRUE(ZoomWindow::Exists());
    EXPECT_TRUE(ZoomWindow::Existing()->isVisible());

    cw()->_HelpSupport_Action();
    ASSERT_TRUE(SupportWindow::Exists());
    EXPECT_TRUE(SupportWindow::Existing()->isVisible());

    // The about box: shown and its flag set; chosen again, the same window.
    EXPECT_TRUE(cw()->_HelpAbout_Action());
    ASSERT_TRUE(AboutBox::Exists());
    // Keeps the instance so the second choice can be checked to reuse it rather than make another.
    AboutBox* about = AboutBox::Existing();
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(ControlModule::VisibleStatusAW);
    // Hidden by hand, the about box is shown again by the next choice.
    about->hide();
    cw()->_HelpAbout_Action();
    EXPECT_EQ(AboutBox::Existing(), about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(unhandled.empty());
}

// ---- help pages ----

TEST_F(Commands, HelpItemsOpenTheirPages)
{
    // Each entry pairs a pointer to a help command with the single page it must open.
    const std::pair<Command, const char*> table[] = {
        {&ControlWindow::_HelpHomePage_Action, "https://www.quorvane.com/"},
        {&ControlWindow::_HelpOnline_Action, "https://www.quorvane.com/help/"},
        {&ControlWindow::_HelpQuickStart_Action, "https://www.quorvane.com/quick-start-guide/"},
        {&ControlWindow::_HelpFacebook_Action, "https://www.facebook.com/quorvane"},
        {&ControlWindow::_HelpYouTube_Action, "https://www.youtube.com/@quorvane"},
        {&ControlWindow::_HelpTwitter_Action, "https://twitter.com/quorvane"},
    };
    // The recorded pages are cleared before each command, so exactly one page per command is
    // expected.
    for (const auto& [command, url] : table) {
        dialogs.urls.clear();
        EXPECT_TRUE((cw()->*command)());
        EXPECT_EQ(dialogs.urls, QStringList{QString::fromLatin1(url)});
    }
}

// ---- languages ----

TEST_F(Commands, LanguageItemsSwitchTheInterface)
{
    // An ampersand text lets the test see the switch write the menu title again as "File".
    MenuItem(QStringLiteral("FileMenu"))->setText(QStringLiteral("&File"));
    cw()->_LanguageEnglish_Action(1);
    EXPECT_EQ(LanguageSetting, QStringLiteral("English"));
    EXPECT_EQ(FileMenu()->text(), QStringLiteral("File"));
    EXPECT_EQ(cw()->FileQuit()->text(), QStringLiteral("Exit"));
    // The language items keep their own names; the separators and the screen-scaling
    // item keep what they were built with.
    EXPECT_EQ(cw()->LanguageGermanDeutsch(1)->text(), QStringLiteral("Deutsch (German)"));
    EXPECT_EQ(cw()->ImageScreenScaling()->text(), QStringLiteral("Adjust Screen Scaling"));
    EXPECT_TRUE(cw()->UntitledSeparator()->isSeparator());
    // Applied twice, the same.
    cw()->_LanguageEnglish_Action(1);
    EXPECT_EQ(FileMenu()->text(), QStringLiteral("File"));
}

// A language item switches to its language's table; one whose table the program does
// not hold yet changes nothing.
TEST_F(Commands, ALanguageItemSwitchesToItsTableOrChangesNothing)
{
    // Each entry pairs a language's table name with a call to its menu command; some commands take
    // an argument and some take none.
    const std::pair<const char*, std::function<bool()>> items[] = {
        {"German", [] { return ControlWindow::Existing()->_LanguageGermanDeutsch_Action(1); }},
        {"Spanish", [] { return ControlWindow::Existing()->_LanguageSpanishEspanol_Action(1); }},
        {"French", [] { return ControlWindow::Existing()->_LanguageFrenchFrancais_Action(1); }},
        {"Italian", [] { return ControlWindow::Existing()->_LanguageItalianItaliano_Action(1); }},
        {"Hungarian", [] { return ControlWindow::Existing()->_LanguageHungarianMagyar_Action(1); }},
        {"Polish", [] { return ControlWindow::Existing()->_LanguagePolishPolski_Action(1); }},
        {"Portuguese", [] { return ControlWindow::Existing()->_LanguagePortuguesePortugues_Action(1); }},
        {"Russian", [] { return ControlWindow::Existing()->_LanguageRussian_Action(); }},
        {"Turkish", [] { return ControlWindow::Existing()->_LanguageTurkish_Action(); }},
        {"Arabic", [] { return ControlWindow::Existing()->_LanguageArabic_Action(); }},
        {"Hindi", [] { return ControlWindow::Existing()->_LanguageHindi_Action(); }},
        {"Chinese", [] { return ControlWindow::Existing()->_LanguageChinese_Action(); }},
        {"Korean", [] { return ControlWindow::Existing()->_LanguageKorean_Action(); }},
    };
    for (const auto& [language, choose] : items) {
        // Each item starts from English, so an item without a table can be compared against the
        // English texts.
        cw()->_LanguageEnglish_Action(1);
        const QString fileText = FileMenu()->text();
        choose();
        const LanguageTable* table = FindTable(QString::fromLatin1(language));
        // With a table the setting takes that language's name; without one it stays "English" and
        // the File title is unchanged.
        EXPECT_EQ(LanguageSetting, table ? QString::fromLatin1(language) : QStringLiteral("English")) << language;
        if (!table) {
            EXPECT_EQ(FileMenu()->text(), fileText) << language;
        }
    }
    EXPECT_TRUE(unhandled.empty());
}

// ---- enabling ----

TEST_F(Commands, EnablingMakesTheAlwaysAvailableItemsUsable)
{
    // Every named item outside this list must end disabled.
    const QStringList always = {"HelpSupport", "DataWindowOpen", "DefaultSave", "HelpAbout", "HelpHomePage",
                                "HelpOnline", "HelpQuickStart", "ImageCopy", "ImagePrint", "ImageSave",
                                "Reset", "SettingsOpen", "SettingsSave", "FileQuit", "CWMinimize"};
    // Everything is disabled first, so only the enabling routine can turn items back on.
    for (QAction* item : CWMenuBar()->findChildren<QAction*>())
        item->setEnabled(false);
    cw()->Event_EnableMenuItems();
    for (QAction* item : CWMenuBar()->findChildren<QAction*>()) {
        // Unnamed actions are skipped; the rule applies only to named items.
        if (item->objectName().isEmpty())
            continue;
        SCOPED_TRACE(item->objectName().toStdString());
        EXPECT_EQ(item->isEnabled(), always.contains(item->objectName()));
    }
}

// Opening a menu runs the bar's automatic enabling, then the window's.
TEST_F(Commands, OpeningAMenuEnablesItsItems)
{
    QMenu* file = FileMenu()->menu();
    for (QAction* item : file->actions())
        item->setEnabled(false);
    // Emitting aboutToShow stands in for the user opening the menu.
    emit file->aboutToShow();
    EXPECT_TRUE(cw()->FileQuit()->isEnabled());
    EXPECT_TRUE(cw()->PaletteWindowOpen()->isEnabled());
    EXPECT_TRUE(cw()->ImageScreenScaling()->isEnabled());
    QMenu* border = ViewBorder()->menu();
    for (QAction* item : border->actions())
        item->setEnabled(false);
    emit border->aboutToShow();
    EXPECT_TRUE(BorderPixels50()->isEnabled());
    // Within the border menu the enabling is selective: the 50-pixel item comes back on, the
    // advanced size item stays off.
    EXPECT_FALSE(BorderSizeAdvanced()->isEnabled());
}

// ---- choosing an item ----

TEST_F(Commands, ChoosingAnItemRunsTheCommandOfItsName)
{
    GridLock()->trigger();
    EXPECT_TRUE(ControlModule::GridLockStatus);
    cw()->LanguageEnglish(1)->trigger();
    EXPECT_EQ(LanguageSetting, QStringLiteral("English"));
    cw()->Levin2LineCenter()->trigger();
    // The chosen item's command ran, setting the grid width to 600.
    EXPECT_EQ(ControlModule::GridWidth, 600);
    // An item without a command does nothing.
    const Integer width = ControlModule::GridWidth;
    BorderSizeAdvanced()->trigger();
    AspectRatioAdvanced()->trigger();
    // Items with no command leave the width unchanged.
    EXPECT_EQ(ControlModule::GridWidth, width);
    // RunMenuCommand reports false for a name that has no command.
    EXPECT_FALSE(ControlWindow::RunMenuCommand(QStringLiteral("BorderSizeAdvanced")));
    EXPECT_TRUE(unhandled.empty());
}

// A command that fails hands its error to the unhandled path; the program goes on.
TEST_F(Commands, AFailingCommandReachesTheUnhandledPath)
{
    // Deleting and nulling ControlModule::o makes every listed command fail with a nil-object
    // error.
    delete ControlModule::o;
    ControlModule::o = nullptr;
    const char* items[] = {"ViewPhiGrid", "PhiGridPhi1Inwardby618", "GridLock", "GridVisible", "ImageSave",
                           "BorderPixelsPhiGrid", "BorderPixelsPhiBorder", "DiagonalsCrosshair",
                           "OrientationPortrait", "SpiralsUpperLeftP", "Reset"};
    for (const char* item : items)
        MenuItem(QString::fromLatin1(item))->trigger();
    // Exactly one unhandled error per item, so each failure is caught and the following items
    // still run.
    EXPECT_EQ(unhandled.size(), std::size(items));
    for (const QString& error : unhandled)
        EXPECT_TRUE(error.contains(QStringLiteral("nil object"), Qt::CaseInsensitive)) << error.toStdString();
}

// Chosen while the control window is gone, nothing runs.
TEST_F(Commands, WithoutTheControlWindowNothingRuns)
{
    ControlWindow* w = cw();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    delete w;
    // With the control window deleted, the command does not run: the result is false and the lock
    // state is unchanged.
    EXPECT_FALSE(ControlWindow::RunMenuCommand(QStringLiteral("GridLock")));
    EXPECT_FALSE(ControlModule::GridLockStatus);
}

} // namespace
