// The control window's palette modes.
#include "SettingsSupport.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"

#include <QToolButton>

using namespace ControlModule;

class SizeModes : public SettingsTest {
protected:
    // Reset before each step, so that every mode change must itself cause at least one redraw.
    int redraws = 0;
    void countRedraws()
    {
        // The probe is cleared again by ResetProgramState, so the lambda never outlives this
        // fixture.
        MyOverlay::GeneratorProbe = [this](const char*) { ++redraws; };
    }
};

TEST_F(SizeModes, TheModeButtonStepsBasicAdvancedExpertIconsAndBack)
{
    Launch();
    ControlWindow* cw = ControlWindow::Instance();
    ASSERT_EQ(CWHeight, QStringLiteral("Basic"));
    EXPECT_EQ(cw->Height(), 277); // as laid out
    countRedraws();
    struct Step {
        int height;
        const char* mode;
    };
    // The modes wrap from Icons back to Basic. Basic comes back at 278, one pixel more than the
    // 277 of the first layout.
    const Step steps[] = {{422, "Advanced"}, {541, "Expert"}, {672, "Icons"}, {278, "Basic"}, {422, "Advanced"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.mode);
        redraws = 0;
        cw->CWAppWidthBttn->click();
        // The width is 190 in every mode; only the height and the tab panel change.
        EXPECT_EQ(cw->Width(), 190);
        EXPECT_EQ(cw->Height(), step.height);
        EXPECT_EQ(cw->TabPanel->height(), step.height);
        EXPECT_EQ(CWHeight, QString::fromLatin1(step.mode));
        EXPECT_GT(redraws, 0);
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SizeModes, AnUnknownModeOnlyWidensANarrowWindowAndStillRedraws)
{
    Launch();
    ControlWindow* cw = ControlWindow::Instance();
    // An unknown mode name keeps its height and its name; only a width under 190 is raised.
    CWHeight = QStringLiteral("Huge");
    cw->SetWidth(150);
    cw->SetHeight(300);
    ASSERT_EQ(QSize(cw->Width(), cw->Height()), QSize(150, 300));
    countRedraws();
    CWDimensionSet();
    EXPECT_EQ(QSize(cw->Width(), cw->Height()), QSize(190, 300));
    EXPECT_EQ(CWHeight, QStringLiteral("Huge"));
    EXPECT_GT(redraws, 0);
    redraws = 0;
    // A second call changes nothing further but still redraws.
    CWDimensionSet();
    EXPECT_EQ(QSize(cw->Width(), cw->Height()), QSize(190, 300));
    EXPECT_GT(redraws, 0);
}

TEST_F(SizeModes, ModeNamesCompareIgnoringCase)
{
    Launch();
    // "EXPERT" is taken as Expert, so the step goes on to the next mode, Icons.
    CWHeight = QStringLiteral("EXPERT");
    CWDimensionSet();
    EXPECT_EQ(CWHeight, QStringLiteral("Icons"));
    EXPECT_EQ(ControlWindow::Instance()->Height(), 672);
}
