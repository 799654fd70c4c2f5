// The option controls after a language switch: the handlers and buttons work with the
// words the switch brought, whatever the lists now hold.
#include "Support.h"

#include "menubar/CWMenu.h"

using namespace LanguageModule;
namespace CM = ControlModule;

namespace {

class AfterSwitch : public PropertyTest {
protected:
    void SetUp() override
    {
        // Every test starts from a menu bar with its built texts, as the tables expect.
        delete CWMenuBar();
        CWMenuBar();
        PropertyTest::SetUp();
    }
};

TEST_F(AfterSwitch, TheRatioButtonStepsThroughTheNewWords)
{
    qv::SetText(w->CWRatio, "Sq Root 2");
    LanguageEnglish();
    EXPECT_EQ(WordSqRoot2, "Square Root 2");
    EXPECT_EQ(CM::Ratio, 1.4142135623730951);
    w->CWRatioBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWRatio), WordPhi);
    for (const char* next : {"Square Root Phi", "Marquardt Ratio", "Silver Ratio"}) {
        w->CWRatioBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWRatio), next);
    }
    EXPECT_EQ(CM::Ratio, 1.3247179577);
    qv::SetText(w->CWRatio, "Sq Root 3"); // the old word is a number-less text now
    EXPECT_EQ(CM::Ratio, 1.3247179577);
}

TEST_F(AfterSwitch, TheShapeButtonStillReachesTheFaceThatIsNoRowOfTheList)
{
    qv::SetText(w->CWShape, "Pentagon");
    LanguageEnglish();
    ASSERT_EQ(w->CWShape->count(), 8);
    EXPECT_EQ(w->CWShape->findText(WordFace), -1);
    w->CWShapeBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWShape), WordFace);
    w->CWShapeBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWShape), WordLevinDental);
}

TEST_F(AfterSwitch, ChoicesAreStoredFromTheNewWords)
{
    qv::SetText(w->CWAxisH, "Center");
    qv::SetText(w->CWBorderType, "Dark Only");
    qv::SetText(w->CWAspect, "Digital 16:9");
    LanguageEnglish();
    EXPECT_EQ(CM::AxisH, 2);
    EXPECT_EQ(CM::SymmetryH, 2);
    EXPECT_EQ(CM::BorderType, qv::TextOf(w->CWBorderType));
    EXPECT_EQ(CM::Aspect, double(0.5625f));
    w->CWAxisHBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWAxisH), WordNone);
    EXPECT_EQ(CM::AxisH, 3);
}

} // namespace
