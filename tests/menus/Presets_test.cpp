// The View menu's grid presets: from one unsettled state, each command leaves the
// controls, the shared settings and the overlay's geometry of its one grid.
#include "MenuSupport.h"

#include "windows/DataWindow.h"

#include <QImage>

namespace {

using namespace LanguageModule;
using Command = bool (ControlWindow::*)();

constexpr double kPhiDirect = 1.61803398874989;    // what a preset stores itself
constexpr double kPhiBox = 1.618033988749895;      // what the ratio box's handler stores
constexpr double kPhiAspect = double(0.618034f);   // the aspect box's 1:Phi
const double kPentagonAspect = double(0.95105652f);

struct Expect {
    const char* item;
    Command command;
    int lineCountH, lineCountV;
    int axisH, symmetryH, axisV, symmetryV;
    int progression;
    double aspect;
    bool aspectLock;
    double ratio, ratioHold;
    const QString* shape;
    const QString* ratioText;  // nullptr: the ratio box is left as it was
    const QString* borderType; // nullptr: the border type is left as it was
    int orientation;
    int gridWidth, gridHeight;
};

class Presets : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // An unsettled state: every control a preset writes shows something else.
        set(cw()->CWRatio, Word2);
        set(cw()->CWLineCountH, QStringLiteral("7"));
        set(cw()->CWLineCountV, QStringLiteral("7"));
        set(cw()->CWAxisH, WordNone);
        set(cw()->CWAxisV, WordRight);
        set(cw()->CWProgressionH, WordOutward);
        set(cw()->CWProgressionV, WordOutward);
        set(cw()->CWBorderType, WordDarkOnly);
        set(cw()->CWShape, WordPriceTime);
        qv::SetChecked(cw()->CWSaveLast, true);
        ASSERT_EQ(ControlModule::GridWidth, 324);
        ASSERT_EQ(ControlModule::GridHeight, 200);
        ASSERT_EQ(ControlModule::Border, 0);
        ASSERT_EQ(ControlModule::Ratio, 2.0);
    }
};

TEST_F(Presets, EachPresetLeavesItsGrid)
{
    // Shared by all: border 0, line width 1, "Open with last settings used" cleared, the
    // overlay shown and exactly the grid.
    const QString kept = WordDarkOnly;
    const Expect table[] = {
        {"ViewPhiGrid", &ControlWindow::_ViewPhiGrid_Action, 20, 20, 0, 1, 0, 1, 1, 0, false, kPhiBox, kPhiBox,
         &WordRectangle, &WordPhi, nullptr, 0, 324, 200},
        {"PhiGridPhi1Inwardby618", &ControlWindow::_PhiGridPhi1Inwardby618_Action, 2, 2, 0, 1, 0, 1, 1, 0, false,
         kPhiBox, kPhiBox, &WordRectangle, &WordPhi, nullptr, 0, 324, 200},
        {"PhiGridPhiGrid1Outwardby1618", &ControlWindow::_PhiGridPhiGrid1Outwardby1618_Action, 2, 2, 0, 1, 0, 1, 2,
         0, false, kPhiBox, kPhiBox, &WordRectangle, &WordPhi, nullptr, 0, 324, 200},
        {"ViewFibonacci", &ControlWindow::_ViewFibonacci_Action, 5, 5, 0, 1, 0, 1, 1, 0, false, 1.1235, 1.1235,
         &WordRectangle, &WordFibonacciSeries, nullptr, 0, 324, 200},
        {"ViewRuleofThirds", &ControlWindow::_ViewRuleofThirds_Action, 3, 3, 1, 1, 2, 2, 1, 0, false, 1, 1,
         &WordRectangle, &Word1, &WordLineLight, 0, 324, 200},
        // The golden rectangles leave axes and progressions alone (None, Right, Outward).
        {"GoldenRectangleLandscape", &ControlWindow::_GoldenRectangleLandscape_Action, 0, 0, 3, 1, 1, 1, 2,
         kPhiAspect, true, kPhiBox, kPhiBox, &WordRectangle, &WordPhi, &WordLineLight, 0, 324, 200},
        {"GoldenRectanglePortrait", &ControlWindow::_GoldenRectanglePortrait_Action, 0, 0, 3, 1, 1, 1, 2,
         kPhiAspect, true, kPhiBox, kPhiBox, &WordRectangle, &WordPhi, &WordLineLight, 1, 200, 324},
        {"ViewSquares", &ControlWindow::_ViewSquares_Action, 10, 10, 1, 1, 2, 2, 1, 1, true, 1, 1, &WordRectangle,
         &Word1, &WordLineLight, 0, 320, 320},
        // Circles and ovals draw at phi without touching the ratio box ("2" stays).
        {"PhiCirclesCentered", &ControlWindow::_PhiCirclesCentered_Action, 10, 10, 2, 2, 3, 1, 1, 1, true,
         kPhiDirect, 2, &WordOval, nullptr, &WordLightOnly, 0, 324, 324},
        {"PhiCirclesSides", &ControlWindow::_PhiCirclesSides_Action, 10, 10, 2, 1, 2, 1, 1, 1, true, kPhiDirect, 2,
         &WordOval, nullptr, &WordLightOnly, 0, 324, 324},
        {"PhiOvalsCentered", &ControlWindow::_PhiOvalsCentered_Action, 10, 10, 2, 2, 3, 1, 1, 0, false, kPhiDirect,
         2, &WordOval, nullptr, &WordLightOnly, 0, 324, 200},
        {"PhiOvalsSides", &ControlWindow::_PhiOvalsSides_Action, 10, 10, 2, 1, 2, 1, 1, 0, false, kPhiDirect, 2,
         &WordOval, nullptr, &WordLightOnly, 0, 324, 200},
        {"SpiralsUpperLeftL", &ControlWindow::_SpiralsUpperLeftL_Action, 10, 10, 3, 1, 1, 1, 1, kPhiAspect, true,
         kPhiBox, kPhiBox, &WordSpiral, &WordPhi, nullptr, 0, 324, 200},
        {"SpiralsUpperRightL", &ControlWindow::_SpiralsUpperRightL_Action, 10, 10, 0, 1, 3, 1, 1, kPhiAspect, true,
         kPhiBox, kPhiBox, &WordSpiral, &WordPhi, nullptr, 0, 324, 200},
        {"SpiralsLowerLeftL", &ControlWindow::_SpiralsLowerLeftL_Action, 10, 10, 1, 1, 3, 1, 1, kPhiAspect, true,
         kPhiBox, kPhiBox, &WordSpiral, &WordPhi, nullptr, 0, 324, 200},
        {"SpiralsLowerRightL", &ControlWindow::_SpiralsLowerRightL_Action, 10, 10, 3, 1, 0, 1, 1, kPhiAspect, true,
         kPhiBox, kPhiBox, &WordSpiral, &WordPhi, nullptr, 0, 324, 200},
        // Portrait spirals keep the width: 324 / 0.618034 rounds to 524.
        {"SpiralsLowerLeftP", &ControlWindow::_SpiralsLowerLeftP_Action, 10, 10, 1, 1, 3, 1, 1, kPhiAspect, true,
         kPhiBox, kPhiBox, &WordSpiral, &WordPhi, nullptr, 1, 324, 524},
        {"SpiralsLowerRightP", &ControlWindow::_SpiralsLowerRightP_Action, 7, 7, 3, 1, 1, 1, 1, kPhiAspect, true,
         kPhiBox, kPhiBox, &WordSpiral, &WordPhi, nullptr, 1, 324, 524},
        {"SpiralsUpperLeftP", &ControlWindow::_SpiralsUpperLeftP_Action, 10, 10, 3, 1, 0, 1, 1, kPhiAspect, true,
         kPhiBox, kPhiBox, &WordSpiral, &WordPhi, nullptr, 1, 324, 524},
        {"SpiralsUpperRightP", &ControlWindow::_SpiralsUpperRightP_Action, 10, 10, 0, 1, 3, 1, 1, kPhiAspect, true,
         kPhiBox, kPhiBox, &WordSpiral, &WordPhi, nullptr, 1, 324, 524},
        {"ViewRectangles", &ControlWindow::_ViewRectangles_Action, 10, 8, 1, 1, 2, 2, 1, 0, false, 1, 1,
         &WordRectangle, &Word1, &WordLineLight, 0, 320, 200},
        // The face grid turns the grid to portrait and gives it its fixed size.
        {"ViewFace", &ControlWindow::_ViewFace_Action, 20, 20, 0, 1, 0, 1, 1, 0, false, kPhiBox, kPhiBox, &WordFace,
         &WordPhi, &WordLightOnly, 1, 200, 324},
        {"ViewTriangleInside", &ControlWindow::_ViewTriangleInside_Action, 3, 0, 1, 1, 0, 1, 1, 0, false,
         kPhiDirect, 2, &WordTriangleInside, nullptr, nullptr, 0, 324, 200},
        {"ViewTriangleOutside", &ControlWindow::_ViewTriangleOutside_Action, 3, 0, 1, 1, 0, 1, 1, 0, false,
         kPhiDirect, 2, &WordTriangleOutside, nullptr, nullptr, 0, 324, 200},
        {"ViewPriceTime", &ControlWindow::_ViewPriceTime_Action, 3, 2, 2, 2, 2, 2, 1, 0, false, kPhiBox, kPhiBox,
         &WordPriceTime, &WordPhi, &WordLineLight, 0, 324, 200},
        // 324 x 0.95105652 rounds to 308.
        {"ViewPentagon", &ControlWindow::_ViewPentagon_Action, 1, 0, 0, 1, 0, 1, 1, kPentagonAspect, true, kPhiBox,
         kPhiBox, &WordPentagon, &WordPhi, nullptr, 0, 324, 308},
        {"ViewPentagram", &ControlWindow::_ViewPentagram_Action, 1, 0, 0, 1, 0, 1, 1, kPentagonAspect, true,
         kPhiBox, kPhiBox, &WordPentagon, &WordPhi, nullptr, 0, 324, 308},
        // Dental grids: 600 wide when centred, 300 one-sided; 100, 162 or 262 high.
        {"Levin0LineLeft", &ControlWindow::_Levin0LineLeft_Action, 0, 2, 1, 1, 0, 1, 1, 0, false, kPhiBox, kPhiBox,
         &WordLevinDental, &WordPhi, nullptr, 0, 300, 100},
        {"Levin0LineRight", &ControlWindow::_Levin0LineRight_Action, 0, 2, 1, 1, 1, 1, 1, 0, false, kPhiBox,
         kPhiBox, &WordLevinDental, &WordPhi, nullptr, 0, 300, 100},
        {"Levin0LineCenter", &ControlWindow::_Levin0LineCenter_Action, 0, 2, 1, 1, 2, 2, 1, 0, false, kPhiBox,
         kPhiBox, &WordLevinDental, &WordPhi, nullptr, 0, 600, 100},
        {"Levin1LineLeft", &ControlWindow::_Levin1LineLeft_Action, 1, 2, 1, 1, 0, 1, 1, 0, false, kPhiBox, kPhiBox,
         &WordLevinDental, &WordPhi, nullptr, 0, 300, 162},
        {"Levin1LineRight", &ControlWindow::_Levin1LineRight_Action, 1, 2, 1, 1, 1, 1, 1, 0, false, kPhiBox,
         kPhiBox, &WordLevinDental, &WordPhi, nullptr, 0, 300, 162},
        {"Levin1LineCenter", &ControlWindow::_Levin1LineCenter_Action, 1, 2, 1, 1, 2, 2, 1, 0, false, kPhiBox,
         kPhiBox, &WordLevinDental, &WordPhi, nullptr, 0, 600, 162},
        {"Levin2LineLeft", &ControlWindow::_Levin2LineLeft_Action, 2, 2, 1, 1, 0, 1, 1, 0, false, kPhiBox, kPhiBox,
         &WordLevinDental, &WordPhi, nullptr, 0, 300, 262},
        {"Levin2LineRight", &ControlWindow::_Levin2LineRight_Action, 2, 2, 1, 1, 1, 1, 1, 0, false, kPhiBox,
         kPhiBox, &WordLevinDental, &WordPhi, nullptr, 0, 300, 262},
        {"Levin2LineCenter", &ControlWindow::_Levin2LineCenter_Action, 2, 2, 1, 1, 2, 2, 1, 0, false, kPhiBox,
         kPhiBox, &WordLevinDental, &WordPhi, nullptr, 0, 600, 262},
    };
    for (const Expect& e : table) {
        SetUp(); // each preset from the same unsettled state
        SCOPED_TRACE(e.item);
        ControlWindow* w = cw();
        EXPECT_TRUE((w->*e.command)());

        using namespace ControlModule;
        EXPECT_EQ(LineCountH, e.lineCountH);
        EXPECT_EQ(LineCountV, e.lineCountV);
        EXPECT_EQ(w->CWLineCountH->text(), QString::number(e.lineCountH));
        EXPECT_EQ(w->CWLineCountV->text(), QString::number(e.lineCountV));
        EXPECT_EQ(AxisH, e.axisH);
        EXPECT_EQ(SymmetryH, e.symmetryH);
        EXPECT_EQ(AxisV, e.axisV);
        EXPECT_EQ(SymmetryV, e.symmetryV);
        EXPECT_EQ(ProgressionH, e.progression);
        EXPECT_EQ(ProgressionV, e.progression);
        EXPECT_EQ(Border, 0);
        EXPECT_EQ(Brush, 1);
        EXPECT_EQ(GridXYOrigin, 0);
        EXPECT_EQ(Aspect, e.aspect);
        EXPECT_EQ(AspectLockStatus, e.aspectLock);
        EXPECT_EQ(picture(w->CWAspectLockBttn), e.aspectLock ? "qvicon15lockclosed" : "qvicon15lockopen");
        EXPECT_EQ(Ratio, e.ratio);
        EXPECT_EQ(RatioHold, e.ratioHold);
        EXPECT_EQ(text(w->CWShape), *e.shape);
        EXPECT_EQ(text(w->CWRatio), e.ratioText ? *e.ratioText : Word2);
        EXPECT_EQ(text(w->CWBorderType), e.borderType ? *e.borderType : kept);
        EXPECT_EQ(BorderType, text(w->CWBorderType));
        EXPECT_EQ(Orientation, e.orientation);
        EXPECT_EQ(text(w->CWOrientation), e.orientation ? WordPortrait : WordLandscape);
        EXPECT_FALSE(w->CWSaveLast->isChecked());
        EXPECT_FALSE(SaveLastSettings);

        EXPECT_EQ(GridWidth, e.gridWidth);
        EXPECT_EQ(GridHeight, e.gridHeight);
        EXPECT_EQ(w->CWGridWidth->text(), QString::number(e.gridWidth));
        EXPECT_EQ(w->CWGridHeight->text(), QString::number(e.gridHeight));
        EXPECT_EQ(overlay().Width(), e.gridWidth);
        EXPECT_EQ(overlay().Height(), e.gridHeight);
        EXPECT_EQ(OverlayWidth, e.gridWidth);
        EXPECT_EQ(OverlayHeight, e.gridHeight);
        EXPECT_EQ(p->size(), QSize(e.gridWidth, e.gridHeight));
        EXPECT_TRUE(overlay().Visible());
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Presets, ThePentagonAndPentagramDifferInTheStarOnly)
{
    cw()->_ViewPentagram_Action();
    EXPECT_TRUE(ControlModule::Pentagram);
    // The number through "##.########": eight decimals, no leading zero.
    EXPECT_EQ(text(cw()->CWAspect), QStringLiteral(".95105652"));
    cw()->_ViewPentagon_Action();
    EXPECT_FALSE(ControlModule::Pentagram);
}

// The grid keeps its place on the screen while its border goes.
TEST_F(Presets, ABorderGoesAndTheGridStaysWhereItWas)
{
    const int left = overlay().Left(), top = overlay().Top();
    set(cw()->CWBorder, QStringLiteral("40"));
    ASSERT_EQ(overlay().Left(), left - 40);
    ASSERT_EQ(overlay().Width(), 404);
    for (Command c : {&ControlWindow::_ViewPhiGrid_Action, &ControlWindow::_PhiOvalsCentered_Action}) {
        set(cw()->CWBorder, QStringLiteral("40"));
        (cw()->*c)();
        EXPECT_EQ(overlay().Left(), left);
        EXPECT_EQ(overlay().Top(), top);
        EXPECT_EQ(overlay().Width(), 324);
        EXPECT_EQ(overlay().Height(), 200);
        EXPECT_EQ(ControlModule::Border, 0);
    }
    // The squares: the border goes first, then the grid becomes 320 x 320 at that corner.
    set(cw()->CWBorder, QStringLiteral("40"));
    cw()->_ViewSquares_Action();
    EXPECT_EQ(overlay().Left(), left);
    EXPECT_EQ(overlay().Top(), top);
    EXPECT_EQ(overlay().Width(), 320);
    EXPECT_EQ(overlay().Height(), 320);
}

// Circles centred keep the border and line width; the grid becomes square.
TEST_F(Presets, CentredCirclesKeepTheBorder)
{
    set(cw()->CWBorder, QStringLiteral("12"));
    cw()->_PhiCirclesCentered_Action();
    EXPECT_EQ(ControlModule::Border, 12);
    EXPECT_EQ(ControlModule::GridWidth, 324);
    EXPECT_EQ(ControlModule::GridHeight, 324);
    EXPECT_EQ(overlay().Width(), 348);
    EXPECT_EQ(overlay().Height(), 348);
}

// Rectangles do not write the border: a narrow one goes through the line width's handler
// when the line width changes to 1, a wide one stays and the grid is 320 less twice it.
TEST_F(Presets, RectanglesKeepAWideBorder)
{
    set(cw()->CWBorder, QStringLiteral("8"));
    set(cw()->CWBrush, QStringLiteral("3"));
    cw()->_ViewRectangles_Action();
    EXPECT_EQ(ControlModule::Border, 0);
    EXPECT_EQ(overlay().Width(), 320);
    EXPECT_EQ(ControlModule::GridWidth, 320);

    // The line width already 1: no change, no handler, the border stays.
    set(cw()->CWBorder, QStringLiteral("8"));
    cw()->_ViewRectangles_Action();
    EXPECT_EQ(ControlModule::Border, 8);
    EXPECT_EQ(ControlModule::GridWidth, 304);

    set(cw()->CWBorder, QStringLiteral("20"));
    cw()->_ViewRectangles_Action();
    EXPECT_EQ(ControlModule::Border, 20);
    EXPECT_EQ(overlay().Width(), 320);
    EXPECT_EQ(ControlModule::GridWidth, 280);
}

TEST_F(Presets, APortraitGridEndsLandscape)
{
    set(cw()->CWOrientation, WordPortrait);
    ASSERT_EQ(ControlModule::GridWidth, 200);
    ASSERT_EQ(ControlModule::GridHeight, 324);
    cw()->_ViewPhiGrid_Action();
    EXPECT_EQ(ControlModule::GridWidth, 324);
    EXPECT_EQ(ControlModule::GridHeight, 200);
    EXPECT_EQ(ControlModule::Orientation, 0);

    // A landscape golden rectangle from a portrait grid 200 wide: 324 x 200.
    set(cw()->CWOrientation, WordPortrait);
    cw()->_GoldenRectangleLandscape_Action();
    EXPECT_EQ(ControlModule::GridWidth, 324);
    EXPECT_EQ(ControlModule::GridHeight, 200);
}

TEST_F(Presets, TheGoldenRectangleKeepsTheWidth)
{
    set(cw()->CWGridWidth, QStringLiteral("500"));
    cw()->_GoldenRectangleLandscape_Action();
    EXPECT_EQ(ControlModule::GridWidth, 500);
    EXPECT_EQ(ControlModule::GridHeight, 309);
    // Chosen twice, the same grid.
    cw()->_GoldenRectangleLandscape_Action();
    EXPECT_EQ(ControlModule::GridWidth, 500);
    EXPECT_EQ(ControlModule::GridHeight, 309);
}

// The portrait rectangle keeps a border in force around its 200 x 324 grid.
TEST_F(Presets, ThePortraitRectangleKeepsItsGridInsideABorder)
{
    set(cw()->CWBorder, QStringLiteral("12"));
    cw()->_GoldenRectanglePortrait_Action();
    EXPECT_EQ(ControlModule::Border, 12);
    EXPECT_EQ(ControlModule::GridWidth, 200);
    EXPECT_EQ(ControlModule::GridHeight, 324);
    EXPECT_EQ(overlay().Width(), 224);
    EXPECT_EQ(overlay().Height(), 348);
}

// A shown data window closes first and gives back the border it had widened; the dental
// grids leave it as it is.
TEST_F(Presets, TheDataWindowClosesExceptForDentalGrids)
{
    ControlModule::DataWindowOpenSub();
    ASSERT_TRUE(ControlModule::VisibleStatusDW);
    ASSERT_EQ(ControlModule::Border, 28);
    cw()->_ViewFibonacci_Action();
    EXPECT_FALSE(ControlModule::VisibleStatusDW);
    EXPECT_FALSE(DataWindow::Instance()->isVisible());
    EXPECT_EQ(ControlModule::Border, 0);
    EXPECT_EQ(ControlModule::GridWidth, 324);

    ControlModule::DataWindowOpenSub();
    cw()->_Levin1LineCenter_Action();
    EXPECT_TRUE(ControlModule::VisibleStatusDW);
    EXPECT_TRUE(DataWindow::Instance()->isVisible());

    // Hidden, it stays hidden.
    ControlModule::DataWindowOpenSub();
    cw()->_SpiralsLowerLeftL_Action();
    EXPECT_FALSE(ControlModule::VisibleStatusDW);
}

// The lock, the grid-visible item and the click-through are not the presets' business;
// a hidden grid is shown again.
TEST_F(Presets, LockAndVisibilityTogglesStayAsTheyWere)
{
    cw()->_GridLock_Action();
    cw()->_GridVisible_Action();
    ASSERT_FALSE(overlay().Visible());
    const QString visibleText = cw()->GridVisible()->text();
    cw()->_ViewSquares_Action();
    EXPECT_TRUE(overlay().Visible());
    EXPECT_TRUE(ControlModule::GridLockStatus);
    EXPECT_TRUE(overlay().IgnoreMouseClicks());
    EXPECT_EQ(picture(cw()->CWGridLockBttn), "qvicon15lockclosed");
    EXPECT_EQ(cw()->GridVisible()->text(), visibleText);
}

// The face preset leaves a closed aspect lock closed.
TEST_F(Presets, TheFaceLeavesTheAspectLockAlone)
{
    cw()->_ViewSquares_Action();
    ASSERT_TRUE(ControlModule::AspectLockStatus);
    cw()->_ViewFace_Action();
    EXPECT_TRUE(ControlModule::AspectLockStatus);
    EXPECT_EQ(picture(cw()->CWAspectLockBttn), "qvicon15lockclosed");
    EXPECT_EQ(text(cw()->CWAspect), WordVariable2);
}

// Without an overlay a preset stops at once: nothing has changed.
TEST_F(Presets, WithoutAnOverlayNothingChanges)
{
    delete ControlModule::o;
    ControlModule::o = nullptr;
    EXPECT_THROW(cw()->_ViewSquares_Action(), qv::NilObjectException);
    EXPECT_THROW(cw()->_Levin0LineLeft_Action(), qv::NilObjectException);
    EXPECT_FALSE(ControlModule::AspectLockStatus);
    EXPECT_EQ(cw()->CWLineCountH->text(), QStringLiteral("7"));
    EXPECT_EQ(ControlModule::Ratio, 2.0);
}

} // namespace
