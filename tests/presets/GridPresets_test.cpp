// The first row's presses, each as a run of presses after the pointer entered the button:
// the texts every variant leaves in the controls, the settings that the controls' handlers
// store from them, and the index left for the next press.
#include "PresetSupport.h"

#include "app/StoredPictures.h"

using namespace ControlModule;
using LanguageModule::WordBottom;
using LanguageModule::WordCenter;
using LanguageModule::WordLeft;
using LanguageModule::WordLeftRight;
using LanguageModule::WordNone;
using LanguageModule::WordRight;
using LanguageModule::WordTop;
using LanguageModule::WordTopBottom;

namespace {

// The phi value a press stores by itself. It differs in its last digits from kBoxPhi, so exact
// comparisons show which path wrote Ratio.
constexpr double kShortPhi = 1.61803398874989;
// The phi value found after the ratio box's text changed to phi during a press.
constexpr double kBoxPhi = 1.618033988749895;

// One expected result: the texts of both axis boxes, the stored axis code and symmetry for each,
// and the PsState left for the next press.
struct Placement {
    const QString* axisH;
    const QString* axisV;
    Integer axisHCode, symmetryH, axisVCode, symmetryV;
    Integer next;
};

} // namespace

class GridPresets : public PresetTest {
protected:
    // Checks one Placement row. The PsState check also proves the index each press hands to the
    // next.
    void expectPlacement(const Placement& p, const std::string& where)
    {
        EXPECT_EQ(text(cw->CWAxisH), *p.axisH) << where;
        EXPECT_EQ(text(cw->CWAxisV), *p.axisV) << where;
        EXPECT_EQ(AxisH, p.axisHCode) << where;
        EXPECT_EQ(SymmetryH, p.symmetryH) << where;
        EXPECT_EQ(AxisV, p.axisVCode) << where;
        EXPECT_EQ(SymmetryV, p.symmetryV) << where;
        EXPECT_EQ(PsState, p.next) << where;
    }

    // What every press ends with: shown overlay and the keyboard on the window itself.
    void expectClosed(const std::string& where)
    {
        EXPECT_TRUE(overlay().Visible()) << where;
        EXPECT_EQ(cw->focusWidget(), cw) << where;
    }

    // The expected picture is derived from the flag: closed when locked, open otherwise.
    void expectLock(bool locked, const std::string& where)
    {
        EXPECT_EQ(AspectLockStatus, locked) << where;
        EXPECT_EQ(picture(cw->CWAspectLockBttn), locked ? "qvicon15lockclosed" : "qvicon15lockopen") << where;
    }

    // The aspect box is made variable before the two sizes are written, so the sizes are stored
    // with Aspect at 0, as the square test asserts.
    void portraitGrid(int w, int h)
    {
        qv::SetText(cw->CWAspect, LanguageModule::WordVariable2);
        qv::SetText(cw->CWOrientation, LanguageModule::WordPortrait);
        qv::SetText(cw->CWGridWidth, QString::number(w));
        qv::SetText(cw->CWGridHeight, QString::number(h));
    }
};

// Seven presses: six placements, then the first again after PsState wraps from 5 to 0.
TEST_F(GridPresets, PhiStepsThroughSixPlacementsAndBackToTheFirst)
{
    const Placement run[] = {
        {&WordTop, &WordLeft, 0, 1, 0, 1, 1},
        {&WordTop, &WordRight, 0, 1, 1, 1, 2},
        {&WordBottom, &WordRight, 1, 1, 1, 1, 3},
        {&WordBottom, &WordLeft, 1, 1, 0, 1, 4},
        {&WordTopBottom, &WordLeftRight, 2, 1, 2, 1, 5},
        {&WordCenter, &WordCenter, 2, 2, 2, 2, 0},
        {&WordTop, &WordLeft, 0, 1, 0, 1, 1}, // from the centre, both symmetries back to 1
    };
    // The counts and border set here are what the phi press must keep; they are checked after the
    // loop.
    qv::SetText(cw->CWLineCountH, "4");
    qv::SetText(cw->CWLineCountV, "6");
    qv::SetText(cw->CWBorder, "4");
    const Integer width = GridWidth, height = GridHeight, border = Border;
    hover(cw->PsBttnPhi);
    for (int k = 0; k < 7; ++k) {
        // Hiding the overlay and moving focus to the grid-width box lets expectClosed prove that
        // the press reshows the overlay and takes the focus back.
        overlay().SetVisible(false);
        cw->CWGridWidth->setFocus();
        press(cw->PsBttnPhi);
        const std::string where = "press " + std::to_string(k + 1);
        expectPlacement(run[k], where);
        EXPECT_EQ(text(cw->CWAspect), LanguageModule::WordVariable2) << where;
        EXPECT_EQ(text(cw->CWProgressionH), LanguageModule::WordInward) << where;
        EXPECT_EQ(text(cw->CWProgressionV), LanguageModule::WordInward) << where;
        EXPECT_EQ(ProgressionH, 1);
        EXPECT_EQ(text(cw->CWRatio), LanguageModule::WordPhi) << where;
        EXPECT_EQ(text(cw->CWShape), LanguageModule::WordRectangle) << where;
        expectLock(false, where);
        expectClosed(where);
    }
    // What the press leaves alone.
    EXPECT_EQ(LineCountH, 4);
    EXPECT_EQ(LineCountV, 6);
    EXPECT_EQ(GridWidth, width);
    EXPECT_EQ(GridHeight, height);
    // Orientation stays 0, landscape, through all seven presses.
    EXPECT_EQ(Orientation, 0);
    EXPECT_EQ(Border, border);
    EXPECT_EQ(cw->CWBorder->text(), "4");
}

// An index past the last variant resumes at variant one, the second row, and PsState ends at 2 for
// every case.
TEST_F(GridPresets, AnIndexAboveTheLastVariantResumesAtVariantOne)
{
    struct Case {
        QToolButton* button;
        Integer index;
        const QString* axisH;
        const QString* axisV;
        const char* counts; // for the equal grids
    };
    // Phi is tried at 6 and 10, Fibonacci at 4, 5 and 10, and the square and rectangle at 5 and
    // up. Variant one is top/right for the first two buttons and three lines, bottom/centre for
    // the equal grids.
    const Case cases[] = {
        {cw->PsBttnPhi, 6, &WordTop, &WordRight, nullptr},
        {cw->PsBttnPhi, 10, &WordTop, &WordRight, nullptr},
        {cw->PsBttnFibonacci, 4, &WordTop, &WordRight, nullptr},
        {cw->PsBttnFibonacci, 5, &WordTop, &WordRight, nullptr},
        {cw->PsBttnFibonacci, 10, &WordTop, &WordRight, nullptr},
        {cw->PsBttnSquare, 5, &WordBottom, &WordCenter, "3"},
        {cw->PsBttnSquare, 8, &WordBottom, &WordCenter, "3"},
        {cw->PsBttnSquare, 10, &WordBottom, &WordCenter, "3"},
        {cw->PsBttnRectangle, 5, &WordBottom, &WordCenter, "3"},
        {cw->PsBttnRectangle, 10, &WordBottom, &WordCenter, "3"},
    };
    for (const Case& c : cases) {
        // The horizontal axis goes back to none each round, so the check sees what the press
        // wrote.
        qv::SetText(cw->CWAxisH, WordNone);
        PsState = c.index;
        press(c.button);
        const std::string where = c.button->objectName().toStdString() + " at " + std::to_string(c.index);
        EXPECT_EQ(text(cw->CWAxisH), *c.axisH) << where;
        EXPECT_EQ(text(cw->CWAxisV), *c.axisV) << where;
        if (c.counts) {
            EXPECT_EQ(cw->CWLineCountH->text(), c.counts) << where;
            EXPECT_EQ(cw->CWLineCountV->text(), c.counts) << where;
        }
        EXPECT_EQ(PsState, 2) << where;
    }
}

TEST_F(GridPresets, TheRatioBoxDecidesWhichPhiValueStays)
{
    // The ratio starts at the square root of 2, so the first press changes the box to phi.
    qv::SetText(cw->CWRatio, LanguageModule::WordSqRoot2);
    hover(cw->PsBttnPhi);
    press(cw->PsBttnPhi);
    EXPECT_EQ(text(cw->CWRatio), LanguageModule::WordPhi);
    EXPECT_EQ(Ratio, kBoxPhi);
    EXPECT_EQ(RatioHold, kBoxPhi);
    // The box shows phi already: only the press's own, shorter value is stored.
    press(cw->PsBttnPhi);
    EXPECT_EQ(Ratio, kShortPhi);
    EXPECT_EQ(RatioHold, kBoxPhi);
    // The two constants must differ, or this test could not tell the two paths apart.
    EXPECT_NE(kShortPhi, kBoxPhi);
}

TEST_F(GridPresets, PhiAfterALockedSquareFreesTheAspectAndKeepsTheSize)
{
    hover(cw->PsBttnSquare);
    press(cw->PsBttnSquare);
    expectLock(true, "square");
    // The square press made the height equal the 324 width.
    ASSERT_EQ(GridHeight, 324);
    hover(cw->PsBttnPhi);
    press(cw->PsBttnPhi);
    expectLock(false, "phi");
    EXPECT_EQ(text(cw->CWAspect), LanguageModule::WordVariable2);
    // Aspect is stored as 0 once the box shows variable, and the 324 x 324 size stays.
    EXPECT_EQ(Aspect, 0.0);
    EXPECT_EQ(GridWidth, 324);
    EXPECT_EQ(GridHeight, 324);
    EXPECT_EQ(cw->CWGridHeight->text(), "324");
}

TEST_F(GridPresets, FibonacciMovesItsCornerClockwiseOnALandscapeSetting)
{
    // The corners move clockwise: top-left, top-right, bottom-right, bottom-left. PsState wraps
    // from 3 to 0, so the fifth press repeats the first.
    const Placement run[] = {
        {&WordTop, &WordLeft, 0, 1, 0, 1, 1},      {&WordTop, &WordRight, 0, 1, 1, 1, 2},
        {&WordBottom, &WordRight, 1, 1, 1, 1, 3},  {&WordBottom, &WordLeft, 1, 1, 0, 1, 0},
        {&WordTop, &WordLeft, 0, 1, 0, 1, 1},
    };
    // Ratio 2, outward horizontal progression and a 200 x 300 portrait grid are set up, so the
    // press can be seen keeping the progression and the size.
    qv::SetText(cw->CWRatio, LanguageModule::Word2);
    qv::SetText(cw->CWProgressionH, LanguageModule::WordOutward);
    portraitGrid(200, 300);
    hover(cw->PsBttnFibonacci);
    for (int k = 0; k < 5; ++k) {
        press(cw->PsBttnFibonacci);
        const std::string where = "press " + std::to_string(k + 1);
        expectPlacement(run[k], where);
        EXPECT_EQ(text(cw->CWRatio), LanguageModule::WordFibonacciSeries) << where;
        EXPECT_EQ(text(cw->CWShape), LanguageModule::WordRectangle) << where;
        expectLock(false, where);
        expectClosed(where);
        // The orientation is stored as landscape, while its box still shows portrait.
        EXPECT_EQ(Orientation, 0) << where;
        EXPECT_EQ(text(cw->CWOrientation), LanguageModule::WordPortrait) << where;
        if (k == 0) {
            // The first press changes the ratio box to the Fibonacci series, and 1.1235 is stored
            // in both Ratio and RatioHold. Later presses store 1.0 in Ratio while RatioHold keeps
            // 1.1235.
            EXPECT_EQ(Ratio, 1.1235);
            EXPECT_EQ(RatioHold, 1.1235);
        } else {
            EXPECT_EQ(Ratio, 1.0) << where;
            EXPECT_EQ(RatioHold, 1.1235) << where;
        }
    }
    EXPECT_EQ(text(cw->CWProgressionH), LanguageModule::WordOutward);
    // The grid keeps 200 x 300 even though Orientation is stored as landscape.
    EXPECT_EQ(GridWidth, 200);
    EXPECT_EQ(GridHeight, 300);
}

TEST_F(GridPresets, SquareAndRectangleStepTheirEqualGridsThrough2358And10)
{
    // Both buttons step their line counts through 2, 3, 5, 8 and 10. After the fifth press the
    // index goes from 4 to 0, so the sixth writes 2 again.
    const char* const counts[] = {"2", "3", "5", "8", "10", "2"};
    const Integer next[] = {1, 2, 3, 4, 0, 1};
    for (QToolButton* button : {cw->PsBttnSquare, cw->PsBttnRectangle}) {
        const bool square = button == cw->PsBttnSquare;
        // The ratio is reset to the square root of 3 before each button's run, and every press
        // leaves it at 1 with Ratio and RatioHold 1.0.
        qv::SetText(cw->CWRatio, LanguageModule::WordSqRoot3);
        hover(button);
        for (int k = 0; k < 6; ++k) {
            press(button);
            const std::string where = button->objectName().toStdString() + " press " + std::to_string(k + 1);
            EXPECT_EQ(cw->CWLineCountH->text(), counts[k]) << where;
            EXPECT_EQ(cw->CWLineCountV->text(), counts[k]) << where;
            EXPECT_EQ(LineCountH, QString(counts[k]).toInt()) << where;
            EXPECT_EQ(LineCountV, QString(counts[k]).toInt()) << where;
            EXPECT_EQ(PsState, next[k]) << where;
            EXPECT_EQ(text(cw->CWAxisH), WordBottom) << where;
            EXPECT_EQ(text(cw->CWAxisV), WordCenter) << where;
            EXPECT_EQ(AxisH, 1);
            EXPECT_EQ(AxisV, 2);
            EXPECT_EQ(SymmetryV, 2);
            EXPECT_EQ(text(cw->CWOrientation), LanguageModule::WordLandscape) << where;
            EXPECT_EQ(text(cw->CWRatio), LanguageModule::Word1) << where;
            EXPECT_EQ(Ratio, 1.0) << where;
            EXPECT_EQ(RatioHold, 1.0) << where;
            EXPECT_EQ(Orientation, 0) << where;
            // The square leaves the aspect at 1:1 with the lock closed. The rectangle leaves it
            // variable and open.
            EXPECT_EQ(text(cw->CWAspect), square ? LanguageModule::Word11 : LanguageModule::WordVariable2) << where;
            expectLock(square, where);
            expectClosed(where);
        }
    }
}

TEST_F(GridPresets, SquareKeepsTheWidthAndTheHeightFollowsIt)
{
    qv::SetText(cw->CWBorder, "5");
    hover(cw->PsBttnSquare);
    press(cw->PsBttnSquare);
    EXPECT_EQ(GridWidth, 324);
    EXPECT_EQ(GridHeight, 324);
    EXPECT_EQ(cw->CWGridHeight->text(), "324");
    // The overlay adds the band on both sides: 324 + 2 × 5 = 334.
    EXPECT_EQ(overlay().Height(), 334);
    EXPECT_EQ(Border, 5);

    // A 200 x 324 portrait grid, unlocked, with Aspect 0.
    portraitGrid(200, 324);
    ASSERT_EQ(Aspect, 0.0);
    hover(cw->PsBttnSquare);
    press(cw->PsBttnSquare);
    // The width of 200 is kept and the height follows it down to 200.
    EXPECT_EQ(GridWidth, 200);
    EXPECT_EQ(GridHeight, 200);
    EXPECT_EQ(cw->CWGridWidth->text(), "200");
    EXPECT_EQ(cw->CWGridHeight->text(), "200");
}

TEST_F(GridPresets, RectangleTurnsATallGridToLandscapeAndKeepsAWideOne)
{
    portraitGrid(200, 300);
    hover(cw->PsBttnRectangle);
    // The 200 x 300 portrait grid is turned to 300 x 200.
    press(cw->PsBttnRectangle);
    EXPECT_EQ(GridWidth, 300);
    EXPECT_EQ(GridHeight, 200);
    qv::SetText(cw->CWGridWidth, "400");
    // A 400 x 200 grid is already wide, so the press keeps it.
    press(cw->PsBttnRectangle);
    EXPECT_EQ(GridWidth, 400);
    EXPECT_EQ(GridHeight, 200);
    EXPECT_EQ(Aspect, 0.0);
}

TEST_F(GridPresets, GoldenRectangleAlternatesPortraitAndLandscape)
{
    struct Step {
        Integer next;
        const QString* orientation;
        Integer width, height;
    };
    // 324 x 200 to start: the portrait turn swaps the sides, then the height follows the
    // width through 1:Phi (200 / 0.618034 = 323.6); landscape is 324 x 0.618034 = 200.2.
    const Step run[] = {
        {1, &LanguageModule::WordPortrait, 200, 324},
        {0, &LanguageModule::WordLandscape, 324, 200},
        {1, &LanguageModule::WordPortrait, 200, 324},
    };
    // Ratio 3, save-last checked and dark-only border type are set beforehand; every press writes
    // phi and Line/Light over them.
    qv::SetText(cw->CWRatio, LanguageModule::Word3);
    qv::SetChecked(cw->CWSaveLast, true);
    qv::SetText(cw->CWBorderType, LanguageModule::WordDarkOnly);
    hover(cw->PsBttnGoldenRectangle);
    for (int k = 0; k < 3; ++k) {
        press(cw->PsBttnGoldenRectangle);
        const std::string where = "press " + std::to_string(k + 1);
        EXPECT_EQ(PsState, run[k].next) << where;
        EXPECT_EQ(text(cw->CWOrientation), *run[k].orientation) << where;
        EXPECT_EQ(GridWidth, run[k].width) << where;
        EXPECT_EQ(GridHeight, run[k].height) << where;
        EXPECT_EQ(text(cw->CWAspect), LanguageModule::Word1Phi) << where;
        EXPECT_EQ(cw->CWLineCountH->text(), "0") << where;
        EXPECT_EQ(cw->CWLineCountV->text(), "0") << where;
        EXPECT_EQ(LineCountH, 0);
        EXPECT_EQ(text(cw->CWRatio), LanguageModule::WordPhi) << where;
        EXPECT_EQ(text(cw->CWShape), LanguageModule::WordRectangle) << where;
        EXPECT_EQ(BorderType, LanguageModule::WordLineLight) << where;
        expectLock(true, where);
        expectClosed(where);
        if (k == 0) {
            // Only the landscape turn clears the hidden "open with last settings" box.
            EXPECT_TRUE(cw->CWSaveLast->isChecked());
            // The first press turns the ratio box to phi, so Ratio takes the box's value.
            EXPECT_EQ(Ratio, kBoxPhi);
        } else {
            EXPECT_FALSE(cw->CWSaveLast->isChecked());
            EXPECT_FALSE(SaveLastSettings);
            // On later presses the box already shows phi, so only the press's shorter value is
            // stored.
            EXPECT_EQ(Ratio, kShortPhi);
        }
    }
    // Above the last variant: landscape, and the next press is portrait.
    PsState = 4;
    // An index of 4 lies past the last variant. The press writes landscape and sets PsState to 0,
    // so the next press is portrait.
    press(cw->PsBttnGoldenRectangle);
    EXPECT_EQ(text(cw->CWOrientation), LanguageModule::WordLandscape);
    EXPECT_EQ(PsState, 0);
}

TEST_F(GridPresets, GoldenSpiralsVisitTheFourCornersWithOneAxisNone)
{
    struct Corner {
        const QString* axisH;
        const QString* axisV;
        Integer axisHCode, axisVCode;
        bool bordersSet; // border "0" and line width "1"
        // Set when both counts are written as 10. When false, the 6 and 4 set before the press
        // stay.
        bool countsSet;
    };
    struct Spiral {
        QToolButton* button;
        bool portrait;
        Corner corners[5];
    };
    // Both spirals visit the same four corners in different orders. PsState wraps after 3 to 0, so
    // the fifth press repeats the first corner.
    const Spiral spirals[] = {
        {cw->PsBttnGoldenSpiralP,
         true,
         {{&WordBottom, &WordNone, 1, 3, false, true},
          {&WordNone, &WordRight, 3, 1, true, false}, // keeps the counts the wheel set
          {&WordNone, &WordLeft, 3, 0, true, true},
          {&WordTop, &WordNone, 0, 3, true, true},
          {&WordBottom, &WordNone, 1, 3, false, true}}},
        {cw->PsBttnGoldenSpiralL,
         false,
         {{&WordBottom, &WordNone, 1, 3, false, true},
          {&WordNone, &WordLeft, 3, 0, true, true},
          {&WordNone, &WordRight, 3, 1, true, true},
          {&WordTop, &WordNone, 0, 3, true, true},
          {&WordBottom, &WordNone, 1, 3, false, true}}},
    };
    for (const Spiral& s : spirals) {
        hover(s.button);
        for (int k = 0; k < 5; ++k) {
            const std::string where = s.button->objectName().toStdString() + " press " + std::to_string(k + 1);
            // Brush, border and counts are reset before every press, so each corner's own writes
            // show.
            qv::SetText(cw->CWBrush, "3");
            qv::SetText(cw->CWBorder, "7");
            qv::SetText(cw->CWLineCountH, "6");
            qv::SetText(cw->CWLineCountV, "4");
            press(s.button);
            const Corner& c = s.corners[k];
            EXPECT_EQ(text(cw->CWAxisH), *c.axisH) << where;
            EXPECT_EQ(text(cw->CWAxisV), *c.axisV) << where;
            EXPECT_EQ(AxisH, c.axisHCode) << where;
            EXPECT_EQ(AxisV, c.axisVCode) << where;
            // Corners with bordersSet leave border 0 and brush 1. The first corner keeps the 7 and
            // 3.
            EXPECT_EQ(cw->CWBorder->text(), c.bordersSet ? "0" : "7") << where;
            EXPECT_EQ(cw->CWBrush->text(), c.bordersSet ? "1" : "3") << where;
            EXPECT_EQ(Border, c.bordersSet ? 0 : 7) << where;
            EXPECT_EQ(cw->CWLineCountH->text(), c.countsSet ? "10" : "6") << where;
            EXPECT_EQ(cw->CWLineCountV->text(), c.countsSet ? "10" : "4") << where;
            // PsState after each press is (k + 1) % 4: 1, 2, 3, 0, 1.
            EXPECT_EQ(PsState, (k + 1) % 4) << where;
            EXPECT_EQ(text(cw->CWShape), LanguageModule::WordSpiral) << where;
            EXPECT_EQ(text(cw->CWOrientation),
                      s.portrait ? LanguageModule::WordPortrait : LanguageModule::WordLandscape)
                << where;
            EXPECT_EQ(Orientation, s.portrait ? 1 : 0) << where;
            EXPECT_EQ(text(cw->CWProgressionV), LanguageModule::WordInward) << where;
            EXPECT_EQ(text(cw->CWRatio), LanguageModule::WordPhi) << where;
            EXPECT_EQ(Aspect, 0.0) << where;
            expectLock(false, where);
            expectClosed(where);
        }
    }
}

TEST_F(GridPresets, GoldenSpiralTurnsTheGridOnlyWhenItLiesTheWrongWay)
{
    ASSERT_EQ(GridWidth, 324);
    ASSERT_EQ(GridHeight, 200);
    // RatioHold is saved so that the end of the test can show the spiral never writes it.
    const double held = RatioHold;
    hover(cw->PsBttnGoldenSpiralP);
    press(cw->PsBttnGoldenSpiralP);
    // The portrait spiral turns the 324 x 200 grid to 200 x 324. Pressing it again keeps that
    // size.
    EXPECT_EQ(GridWidth, 200);
    EXPECT_EQ(GridHeight, 324);
    press(cw->PsBttnGoldenSpiralP);
    EXPECT_EQ(GridWidth, 200);
    EXPECT_EQ(GridHeight, 324);
    hover(cw->PsBttnGoldenSpiralL);
    // The landscape spiral turns it back to 324 x 200, and its second press keeps it.
    press(cw->PsBttnGoldenSpiralL);
    EXPECT_EQ(GridWidth, 324);
    EXPECT_EQ(GridHeight, 200);
    press(cw->PsBttnGoldenSpiralL);
    EXPECT_EQ(GridWidth, 324);
    EXPECT_EQ(GridHeight, 200);
    // A square grid keeps its size under both.
    qv::SetText(cw->CWGridHeight, "324");
    // With width and height both 324, neither spiral swaps anything.
    press(cw->PsBttnGoldenSpiralP);
    EXPECT_EQ(GridWidth, 324);
    EXPECT_EQ(GridHeight, 324);
    press(cw->PsBttnGoldenSpiralL);
    EXPECT_EQ(GridWidth, 324);
    EXPECT_EQ(GridHeight, 324);
    // The spiral writes neither the ratio box nor the held ratio; its own value stays
    // while the box already shows phi.
    EXPECT_EQ(Ratio, kShortPhi);
    EXPECT_EQ(RatioHold, held);
}

TEST_F(GridPresets, TurningTheShapeToTheSpiralPutsTheRatioBoxsPhiInForce)
{
    qv::SetText(cw->CWRatio, LanguageModule::Word2);
    hover(cw->PsBttnGoldenSpiralL);
    // The ratio box starts at 2, so Ratio and RatioHold both end with the box's phi.
    press(cw->PsBttnGoldenSpiralL); // the shape box's handler writes phi into the ratio box
    EXPECT_EQ(Ratio, kBoxPhi);
    EXPECT_EQ(RatioHold, kBoxPhi);
}

// With a negative index only the press's frame runs: the overlay is shown, the focus returns and
// the lock is set. PsState, axis, shape and ratio boxes keep their values.
TEST_F(GridPresets, ANegativeIndexRunsOnlyThePressFrame)
{
    struct Case {
        QToolButton* button;
        bool locked;
    };
    const Case cases[] = {
        {cw->PsBttnPhi, false},        {cw->PsBttnFibonacci, false},     {cw->PsBttnSquare, true},
        {cw->PsBttnRectangle, false},  {cw->PsBttnGoldenRectangle, true}, {cw->PsBttnGoldenSpiralP, false},
        {cw->PsBttnGoldenSpiralL, false},
    };
    for (const Case& c : cases) {
        const std::string where = c.button->objectName().toStdString();
        // Aspect 4:3, axis none, shape oval and ratio square root of 2 are set beforehand, so any
        // written variant row would show.
        qv::SetText(cw->CWAspect, LanguageModule::WordDigital4x3);
        qv::SetText(cw->CWAxisH, WordNone);
        qv::SetText(cw->CWShape, LanguageModule::WordOval);
        qv::SetText(cw->CWRatio, LanguageModule::WordSqRoot2);
        Ratio = 3.0; // as a preset might have left it alone
        overlay().SetVisible(false);
        PsState = -2;
        press(c.button);
        EXPECT_EQ(PsState, -2) << where;
        EXPECT_EQ(text(cw->CWAxisH), WordNone) << where;
        EXPECT_EQ(text(cw->CWShape), LanguageModule::WordOval) << where;
        EXPECT_EQ(text(cw->CWRatio), LanguageModule::WordSqRoot2) << where;
        // The square and golden rectangle still close the lock at a negative index. The others
        // open it and set the aspect box to variable.
        expectLock(c.locked, where);
        if (!c.locked) {
            EXPECT_EQ(text(cw->CWAspect), LanguageModule::WordVariable2) << where;
        }
        expectClosed(where);
    }
    // The phi press puts the ratio box's choice back when no variant stores its own.
    Ratio = 3.0;
    press(cw->PsBttnPhi);
    // This is the square root of 2 as a double, the value stored for the ratio box's choice.
    EXPECT_EQ(Ratio, 1.4142135623730951);
}

TEST_F(GridPresets, InTheEnglishTableThePressesWriteThatTablesWords)
{
    // Switches the word table to English. The assertions confirm the words the press is expected
    // to write.
    LanguageModule::LanguageEnglish();
    ASSERT_EQ(LanguageModule::WordTopBottom, "Top/Bottom");
    ASSERT_EQ(LanguageModule::WordInward, "In");
    // Index 4 gives phi's fifth row: top/bottom and left/right, both inward.
    PsState = 4;
    press(cw->PsBttnPhi);
    EXPECT_EQ(text(cw->CWAxisH), "Top/Bottom");
    EXPECT_EQ(text(cw->CWAxisV), "Left/Right");
    EXPECT_EQ(text(cw->CWProgressionH), "In");
    // The stored codes match the other table's, so only the box texts depend on the language.
    EXPECT_EQ(AxisH, 2);
    EXPECT_EQ(AxisV, 2);
    EXPECT_EQ(ProgressionH, 1);
    EXPECT_EQ(ProgressionV, 1);
}
