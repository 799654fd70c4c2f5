// The tool buttons: always on top as a kept state, printing through the printer dialogs'
// seam, and saving the settings as the defaults with its confirmation.
#include "PresetSupport.h"

#include "menubar/CWMenu.h"
#include "windows/ZoomWindow.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace ControlModule;

class ToolButtons : public PresetTest {
protected:
    QAction* item() { return MenuItem(QStringLiteral("AlwaysOnTop")); }
};

TEST_F(ToolButtons, ZoomShowsTheOneZoomWindowAndLeavesTheGridAlone)
{
    ASSERT_FALSE(ZoomWindow::Exists());
    const Integer width = GridWidth, height = GridHeight;
    PsState = 2;
    press(cw->PsBttnZoom);
    ZoomWindow* first = ZoomWindow::Existing();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Zoom Factor");
    first->ZoomFactorPercent->setText(QStringLiteral("150"));
    press(cw->PsBttnZoom); // the same window again, with what was typed in it
    EXPECT_EQ(ZoomWindow::Existing(), first);
    EXPECT_EQ(first->ZoomFactorPercent->text(), "150");
    EXPECT_EQ(GridWidth, width);
    EXPECT_EQ(GridHeight, height);
    EXPECT_EQ(PsState, 2);
    // After it was closed the button makes a new one.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(ZoomWindow::Exists());
    press(cw->PsBttnZoom);
    ASSERT_TRUE(ZoomWindow::Exists());
    EXPECT_TRUE(ZoomWindow::Existing()->isVisible());
    EXPECT_TRUE(ZoomWindow::Existing()->ZoomFactorPercent->text().isEmpty());
}

TEST_F(ToolButtons, AlwaysOnTopTogglesTheWindowAndShowsTheStateOnButtonAndItem)
{
    ASSERT_FALSE(OnTop);
    EXPECT_EQ(picture(cw->PsBttnAOT), "qvicon20AOTOn");
    for (int k = 0; k < 4; ++k) {
        PsState = 6;
        press(cw->PsBttnAOT);
        const bool on = k % 2 == 0;
        const std::string where = "press " + std::to_string(k + 1);
        EXPECT_EQ(OnTop, on) << where;
        EXPECT_EQ(platform::IsTopMost(cw), on) << where;
        EXPECT_EQ(item()->text(), on ? LanguageModule::WordAOTOff : LanguageModule::WordAOTOn) << where;
        EXPECT_EQ(item()->property("picture").toString(), on ? "qvicon20AOTOff" : "qvicon20AOTOn") << where;
        EXPECT_FALSE(item()->icon().isNull()) << where;
        EXPECT_EQ(picture(cw->PsBttnAOT), on ? "qvicon20AOTOff" : "qvicon20AOTOn") << where;
        EXPECT_TRUE(cw->isVisible()) << where; // changing the window's level keeps it shown
        EXPECT_EQ(PsState, 6) << where;
    }
}

TEST_F(ToolButtons, AlwaysOnTopFollowsItsStateNotTheItemsText)
{
    // A language table writes its own title into the item; the next press still turns
    // the window top-most rather than reading the title as "on".
    LanguageModule::LanguageEnglish();
    ASSERT_NE(item()->text(), LanguageModule::WordAOTOn);
    press(cw->PsBttnAOT);
    EXPECT_TRUE(OnTop);
    EXPECT_TRUE(platform::IsTopMost(cw));
    EXPECT_EQ(picture(cw->PsBttnAOT), "qvicon20AOTOff");
    item()->setText(QStringLiteral("anything"));
    press(cw->PsBttnAOT);
    EXPECT_FALSE(OnTop);
    EXPECT_FALSE(platform::IsTopMost(cw));
    EXPECT_EQ(picture(cw->PsBttnAOT), "qvicon20AOTOn");
}

TEST_F(ToolButtons, PrintGoesThroughThePrinterDialogsAndPutsTheBorderTypeBack)
{
    platform::SetScreenshotForTest([](int, int, int w, int h) {
        QImage shot(w, h, QImage::Format_RGB32);
        shot.fill(Qt::gray);
        return shot;
    });
    qv::SetText(cw->CWBorderType, LanguageModule::WordDarkOnly);
    PsState = 3;
    press(cw->PsBttnPrinter); // the page setup is cancelled
    EXPECT_EQ(dialogs.pageSetups, 1);
    EXPECT_EQ(dialogs.prints, 0);
    EXPECT_EQ(BorderType, LanguageModule::WordDarkOnly);
    EXPECT_EQ(PsState, 3);
    dialogs.printAnswer = true; // then the print dialog is cancelled
    press(cw->PsBttnPrinter);
    EXPECT_EQ(dialogs.pageSetups, 2);
    EXPECT_EQ(dialogs.prints, 1);
    EXPECT_EQ(BorderType, LanguageModule::WordDarkOnly);
    platform::SetScreenshotForTest(nullptr);
}

namespace {
const QString kConfirmation =
    QStringLiteral("Current settings saved as default. Use Ctrl-x to restore to original program defaults.");

// Points the per-user data folder somewhere else for one test.
class DataHome {
public:
    explicit DataHome(const QString& path) : m_before(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", path.toUtf8()); }
    ~DataHome() { qputenv("XDG_DATA_HOME", m_before); }

private:
    QByteArray m_before;
};
} // namespace

TEST_F(ToolButtons, SaveAsDefaultWritesTheDefaultFileAndConfirmsEveryTime)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    DataHome data(home.path());
    const QString file = home.path() + QStringLiteral("/Quorvane/default.qvs");
    qv::SetText(cw->CWLineCountH, "7");
    PsState = 4;
    DefaultSettings = false;
    press(cw->PsBttnDefaultSave);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_TRUE(DefaultSettings);
    const QDateTime first = QFileInfo(file).lastModified();
    press(cw->PsBttnDefaultSave);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const QString& m : dialogs.messages)
        EXPECT_EQ(m, kConfirmation);
    EXPECT_GE(QFileInfo(file).lastModified(), first);
    EXPECT_EQ(PsState, 4);
}

TEST_F(ToolButtons, AFailedSaveIsNotConfirmed)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    DataHome data(home.path());
    // A file where the program's folder should be: the folder cannot be made.
    QFile blocker(home.path() + QStringLiteral("/Quorvane"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (bool wereDefaults : {false, true}) {
        dialogs.messages.clear();
        DefaultSettings = wereDefaults;
        press(cw->PsBttnDefaultSave);
        ASSERT_EQ(dialogs.messages.size(), 1u) << wereDefaults;
        EXPECT_NE(dialogs.messages.front(), kConfirmation);
        EXPECT_EQ(DefaultSettings, wereDefaults);
    }
}
