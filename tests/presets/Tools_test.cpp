// The tool buttons: always on top as a kept state, printing through the printer dialogs'
// seam, and saving the settings as the defaults with its confirmation.
#include "PresetSupport.h"

#include "menubar/CWMenu.h"

#include <QAction>

using namespace ControlModule;

class ToolButtons : public PresetTest {
protected:
    QAction* item() { return MenuItem(QStringLiteral("AlwaysOnTop")); }
};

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

TEST_F(ToolButtons, SaveAsDefaultConfirmsEveryTime)
{
    PsState = 4;
    press(cw->PsBttnDefaultSave);
    press(cw->PsBttnDefaultSave);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const QString& m : dialogs.messages)
        EXPECT_EQ(m, "Current settings saved as default. Use Ctrl-x to restore to original program defaults.");
    EXPECT_EQ(PsState, 4);
}
