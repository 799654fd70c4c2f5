// The second row: circle and oval, triangle and pentagon, the wheel that re-anchors their
// figures, the market and face grids, the dental cycle and the grid-width wheel.
#include "PresetSupport.h"

using namespace ControlModule;
using namespace LanguageModule;

namespace {
// The phi value a figure press stores in Ratio by itself. It ends in fewer digits than kBoxPhi, so
// an exact comparison shows whether Ratio came from the press or from the ratio box.
constexpr double kShortPhi = 1.61803398874989;
// The phi value found in Ratio and RatioHold after a press turned the ratio box's text to phi. An
// exact match with it means the box changed during that press.
constexpr double kBoxPhi = 1.618033988749895;
} // namespace

// Fixture that adds checks shared by the figure tests. Each helper streams `where` after every
// assertion, so a failure names the button and the press that broke.
class FigurePresets : public PresetTest {
protected:
    // Checks the stored lock flag and the lock button's picture as a pair. The two can disagree:
    // the pentagon test expects an open flag under the closed picture.
    void expectLock(bool locked, const char* pictureName, const std::string& where)
    {
        EXPECT_EQ(AspectLockStatus, locked) << where;
        EXPECT_EQ(picture(cw->CWAspectLockBttn), pictureName) << where;
    }

    // The centred variant. The horizontal axis box shows centre with axis code 2 and mirror
    // symmetry 2. The vertical box shows none, stored as code 3 with symmetry 1.
    void expectCentred(const std::string& where)
    {
        EXPECT_EQ(text(cw->CWAxisH), WordCenter) << where;
        EXPECT_EQ(text(cw->CWAxisV), WordNone) << where;
        EXPECT_EQ(AxisH, 2) << where;
        EXPECT_EQ(SymmetryH, 2) << where;
        EXPECT_EQ(AxisV, 3) << where;
        EXPECT_EQ(SymmetryV, 1) << where;
    }

    // The sides variant. The boxes show top/bottom and left/right, both stored as axis code 2 with
    // symmetry 1, so neither axis is mirrored.
    void expectSides(const std::string& where)
    {
        EXPECT_EQ(text(cw->CWAxisH), WordTopBottom) << where;
        EXPECT_EQ(text(cw->CWAxisV), WordLeftRight) << where;
        EXPECT_EQ(AxisH, 2) << where;
        EXPECT_EQ(SymmetryH, 1) << where;
        EXPECT_EQ(AxisV, 2) << where;
        EXPECT_EQ(SymmetryV, 1) << where;
    }
};

// Both buttons run through one loop from the same start: rectangle shape, border 6 and nine
// horizontal lines. Any difference in what they leave therefore comes from the button. Press 1
// shows the centred variant, press 2 the sides and press 3 the centred one again.
TEST_F(FigurePresets, CircleAndOvalBothBeginCentredAndAlternate)
{
    for (QToolButton* button : {cw->PsBttnCircle, cw->PsBttnOval}) {
        const bool circle = button == cw->PsBttnCircle;
        const std::string name = button->objectName().toStdString();
        // These three writes are values the press must overwrite or, for the border, keep.
        qv::SetText(cw->CWShape, WordRectangle);
        qv::SetText(cw->CWBorder, "6");
        qv::SetText(cw->CWLineCountH, "9");
        hover(button);
        for (int k = 0; k < 3; ++k) {
            const std::string where = name + " press " + std::to_string(k + 1);
            // Hiding the overlay before each press lets the Visible check below prove that the
            // press shows it again.
            overlay().SetVisible(false);
            press(button);
            if (k % 2 == 0)
                expectCentred(where);
            else
                expectSides(where);
            // The circle's hover starts at 1 and its rows lie the other way round.
            EXPECT_EQ(PsState, circle ? (k % 2 == 0 ? 0 : 1) : (k % 2 == 0 ? 1 : 0)) << where;
            // Both buttons leave the shape box on the oval. The circle differs only in the 1:1
            // aspect and the closed lock.
            EXPECT_EQ(text(cw->CWShape), WordOval) << where;
            // The oval shape's own handler chose Light Only on the way in; the press ends
            // with Line/Light all the same.
            EXPECT_EQ(text(cw->CWBorderType), WordLineLight) << where;
            EXPECT_EQ(BorderType, WordLineLight) << where;
            EXPECT_EQ(text(cw->CWRatio), WordPhi) << where;
            EXPECT_EQ(text(cw->CWOrientation), WordLandscape) << where;
            // Both line counts come back as 4, whatever was typed before; the 9 set above is
            // replaced.
            EXPECT_EQ(cw->CWLineCountH->text(), "4") << where;
            EXPECT_EQ(cw->CWLineCountV->text(), "4") << where;
            EXPECT_EQ(ProgressionH, 1) << where;
            EXPECT_EQ(ProgressionV, 1) << where;
            // The border of 6 set before the loop survives every press, so these presses do not
            // write the band width.
            EXPECT_EQ(Border, 6) << where;
            EXPECT_TRUE(overlay().Visible()) << where;
            // The keyboard focus ends on the control window itself, not on one of its boxes.
            EXPECT_EQ(cw->focusWidget(), cw) << where;
            if (circle) {
                EXPECT_EQ(text(cw->CWAspect), "1:1") << where;
                expectLock(true, "qvicon15lockclosed", where);
                // With the 1:1 lock closed, the height follows the width.
                EXPECT_EQ(GridHeight, GridWidth) << where;
            } else {
                EXPECT_EQ(text(cw->CWAspect), WordVariable2) << where;
                expectLock(false, "qvicon15lockopen", where);
            }
        }
    }
}

// Any index above 1 acts like index 1. The variant that would normally follow index 1 is written,
// and PsState ends at 0, exactly as after each button's second press in the alternation tests.
TEST_F(FigurePresets, FiguresTakeTheirSecondRowFromAnIndexAboveOne)
{
    // For the circle this gives the centred variant, because its rows lie the other way round from
    // the oval's.
    PsState = 3;
    press(cw->PsBttnCircle);
    expectCentred("circle");
    EXPECT_EQ(PsState, 0);
    PsState = 10;
    press(cw->PsBttnOval);
    expectSides("oval");
    EXPECT_EQ(PsState, 0);
    // Outside is the variant the triangle writes at index 1, the one that follows inside in the
    // alternation test.
    PsState = 2;
    press(cw->PsBttnTriangle);
    EXPECT_EQ(text(cw->CWShape), WordTriangleOutside);
    EXPECT_EQ(PsState, 0);
    // The pentagon's index-1 variant is the plain pentagon, so Pentagram ends false.
    PsState = 5;
    press(cw->PsBttnPentagon);
    EXPECT_FALSE(Pentagram);
    EXPECT_EQ(PsState, 0);
}

// The oval press keeps a landscape grid's size and turns a portrait one back to landscape.
TEST_F(FigurePresets, OvalKeepsAWideGridAndTurnsATallOne)
{
    // With the fixture's height of 200, a width of 400 gives a wide grid the press leaves alone.
    qv::SetText(cw->CWGridWidth, "400");
    hover(cw->PsBttnOval);
    press(cw->PsBttnOval);
    EXPECT_EQ(GridWidth, 400);
    EXPECT_EQ(GridHeight, 200);
    qv::SetText(cw->CWOrientation, WordPortrait); // turns it to 200 x 400
    press(cw->PsBttnOval);
    // The second press swaps the 200 x 400 portrait grid back to 400 x 200.
    EXPECT_EQ(GridWidth, 400);
    EXPECT_EQ(GridHeight, 200);
}

TEST_F(FigurePresets, TriangleAlternatesInsideAndOutsideOnABareGrid)
{
    // Ratio 2, save-last checked, brush 4 and border 40 are all set beforehand, so each press can
    // be seen overriding them.
    qv::SetText(cw->CWRatio, Word2);
    qv::SetChecked(cw->CWSaveLast, true);
    qv::SetText(cw->CWBrush, "4");
    qv::SetText(cw->CWBorder, "40");
    // The overlay's position and the grid size are taken before the first press. The band of 40
    // goes away, so the overlay should start 40 pixels further right and lower, with the same grid
    // size.
    const int left = overlay().Left(), top = overlay().Top();
    const Integer width = GridWidth, height = GridHeight;
    hover(cw->PsBttnTriangle);
    // Press 1 writes inside, press 2 outside and press 3 inside again. PsState alternates 1, 0, 1
    // with them.
    const QString* shapes[] = {&WordTriangleInside, &WordTriangleOutside, &WordTriangleInside};
    for (int k = 0; k < 3; ++k) {
        const std::string where = "press " + std::to_string(k + 1);
        press(cw->PsBttnTriangle);
        EXPECT_EQ(text(cw->CWShape), *shapes[k]) << where;
        EXPECT_EQ(PsState, k % 2 == 0 ? 1 : 0) << where;
        EXPECT_EQ(text(cw->CWAxisH), WordBottom) << where;
        EXPECT_EQ(text(cw->CWAxisV), WordLeft) << where;
        EXPECT_EQ(AxisH, 1) << where;
        EXPECT_EQ(AxisV, 0) << where;
        // Three horizontal figure lines and none vertical, whatever the variant.
        EXPECT_EQ(cw->CWLineCountH->text(), "3") << where;
        EXPECT_EQ(cw->CWLineCountV->text(), "0") << where;
        EXPECT_EQ(cw->CWBorder->text(), "0") << where;
        // The brush goes to 1 both in the box and in the stored Brush, from the 4 set above.
        EXPECT_EQ(cw->CWBrush->text(), "1") << where;
        EXPECT_EQ(Brush, 1) << where;
        // The band goes and the grid stays where it was on the screen.
        EXPECT_EQ(overlay().Left(), left + 40) << where;
        EXPECT_EQ(overlay().Top(), top + 40) << where;
        EXPECT_EQ(GridWidth, width) << where;
        EXPECT_EQ(GridHeight, height) << where;
        // The ratio box keeps its text; the triangles are drawn with the press's phi.
        EXPECT_EQ(text(cw->CWRatio), Word2) << where;
        EXPECT_EQ(Ratio, kShortPhi) << where;
        // RatioHold still holds 2.0 from the box's Word2 text, while Ratio carries the press's
        // shorter phi.
        EXPECT_EQ(RatioHold, 2.0) << where;
        // The press unchecks save-last, and the stored SaveLastSettings flag follows the box.
        EXPECT_FALSE(cw->CWSaveLast->isChecked()) << where;
        EXPECT_FALSE(SaveLastSettings) << where;
        EXPECT_EQ(text(cw->CWAspect), WordVariable2) << where;
        expectLock(false, "qvicon15lockopen", where);
        EXPECT_TRUE(overlay().Visible()) << where;
    }
}

// The ratio starts at Word2 and the shape at rectangle, so the first press changes both boxes,
// while presses 2 and 3 find them already set.
TEST_F(FigurePresets, PentagonAlternatesPentagramAndPlainUnderAClosedLockPicture)
{
    qv::SetText(cw->CWRatio, Word2);
    qv::SetText(cw->CWShape, WordRectangle);
    hover(cw->PsBttnPentagon);
    for (int k = 0; k < 3; ++k) {
        const std::string where = "press " + std::to_string(k + 1);
        // The overlay is hidden before each press so that the check at the end of the loop proves
        // the press reshows it.
        overlay().SetVisible(false);
        press(cw->PsBttnPentagon);
        // Press 1 sets Pentagram, press 2 clears it and press 3 sets it again. PsState follows the
        // same alternation as 1, 0, 1.
        EXPECT_EQ(Pentagram, k % 2 == 0) << where;
        EXPECT_EQ(PsState, k % 2 == 0 ? 1 : 0) << where;
        EXPECT_EQ(text(cw->CWShape), WordPentagon) << where;
        EXPECT_EQ(text(cw->CWAxisH), WordTop) << where;
        EXPECT_EQ(text(cw->CWAxisV), WordLeft) << where;
        EXPECT_EQ(AxisH, 0) << where;
        EXPECT_EQ(AxisV, 0) << where;
        EXPECT_EQ(cw->CWLineCountH->text(), "1") << where;
        EXPECT_EQ(cw->CWLineCountV->text(), "0") << where;
        EXPECT_EQ(text(cw->CWRatio), WordPhi) << where;
        // RatioHold holds the box's phi on every press. It is written once, when the first press
        // changed the ratio box from 2 to phi.
        EXPECT_EQ(RatioHold, kBoxPhi) << where;
        // Only the press that turns the shape to the pentagon sets the ratio box's phi.
        EXPECT_EQ(Ratio, k == 0 ? kBoxPhi : kShortPhi) << where;
        EXPECT_EQ(text(cw->CWAspect), WordVariable2) << where;
        // The lock flag is false while the button shows the closed picture, unlike every other
        // figure, whose flag and picture agree on open.
        expectLock(false, "qvicon15lockclosed", where);
        EXPECT_TRUE(overlay().Visible()) << where;
    }
    // The lock button's next click therefore locks the present proportions.
    cw->CWAspectLockBttn->click();
    // The click flips the flag from false to true. The picture, already closed, stays the same.
    EXPECT_TRUE(AspectLockStatus);
    EXPECT_EQ(picture(cw->CWAspectLockBttn), "qvicon15lockclosed");
}

// With a negative index the press writes none of its variant rows. PsState, the axis boxes and
// Pentagram keep what they had, yet the overlay is still shown.
TEST_F(FigurePresets, ANegativeIndexLeavesTheFiguresRowsUnwritten)
{
    qv::SetText(cw->CWAxisH, WordNone);
    qv::SetText(cw->CWAxisV, WordRight);
    qv::SetText(cw->CWShape, WordRectangle);
    qv::SetText(cw->CWBorder, "9");
    // The four buttons run in turn against the same set-up, and each check names the button.
    for (QToolButton* button : {cw->PsBttnCircle, cw->PsBttnOval, cw->PsBttnTriangle, cw->PsBttnPentagon}) {
        const std::string where = button->objectName().toStdString();
        // Pentagram is set true again before every press, so a pentagon variant that cleared it
        // would fail the check below.
        Pentagram = true;
        PsState = -1;
        press(button);
        EXPECT_EQ(PsState, -1) << where;
        EXPECT_EQ(text(cw->CWAxisH), WordNone) << where;
        EXPECT_EQ(text(cw->CWAxisV), WordRight) << where;
        EXPECT_TRUE(Pentagram) << where;
        EXPECT_TRUE(overlay().Visible()) << where;
    }
    // The triangle skips its whole row; the others write their frame.
    EXPECT_EQ(text(cw->CWShape), WordPentagon);
    // The shape box ends on the pentagon because that button ran last and its frame writes the
    // shape. The border keeps 9 because the triangle's row, which writes 0, was skipped.
    EXPECT_EQ(cw->CWBorder->text(), "9");
}

// ---- the figure axis wheel ----

namespace {

// One wheel placement: the texts for the two line-count boxes and which axis box the row concerns.
// It also holds the word expected in that box, with the stored axis code and symmetry.
struct Placement {
    const char* countH;
    const char* countV;
    bool horizontal;
    const QString* word;
    Integer axis, symmetry;
};

// Index 1 to 8 with the figure count 4.
const Placement kPlacements[] = {
    {"4", "0", true, &WordTop, 0, 1},       {"4", "0", true, &WordBottom, 1, 1},
    {"4", "0", true, &WordTopBottom, 2, 1}, {"4", "0", true, &WordCenter, 2, 2},
    {"0", "4", false, &WordLeft, 0, 1},     {"0", "4", false, &WordRight, 1, 1},
    {"0", "4", false, &WordLeftRight, 2, 1}, {"0", "4", false, &WordCenter, 2, 2},
};

} // namespace

// Fixture that checks the shared AxisHNow index against the kPlacements row it selects.
class FigureWheel : public FigurePresets {
protected:
    void expectPlacement(int index, const std::string& where)
    {
        // Index 1 maps to row 0, so the index must lie in 1 to 8 here.
        const Placement& p = kPlacements[index - 1];
        EXPECT_EQ(AxisHNow, index) << where;
        EXPECT_EQ(cw->CWLineCountH->text(), p.countH) << where;
        EXPECT_EQ(cw->CWLineCountV->text(), p.countV) << where;
        // Only the axis box the row concerns is checked for its word. The other axis must end with
        // symmetry 1, which the other-axis test shows happens even when its text stays centred.
        if (p.horizontal) {
            EXPECT_EQ(text(cw->CWAxisH), *p.word) << where;
            EXPECT_EQ(AxisH, p.axis) << where;
            EXPECT_EQ(SymmetryH, p.symmetry) << where;
            EXPECT_EQ(SymmetryV, 1) << where;
        } else {
            EXPECT_EQ(text(cw->CWAxisV), *p.word) << where;
            EXPECT_EQ(AxisV, p.axis) << where;
            EXPECT_EQ(SymmetryV, p.symmetry) << where;
            EXPECT_EQ(SymmetryH, 1) << where;
        }
    }
};

// From 0, notches 1 to 8 reach placements 1 to 8. Notch 9 wraps to 1 again: (9 - 1) % 8 + 1 = 1.
TEST_F(FigureWheel, ForwardNotchesRunTheEightPlacementsAndWrap)
{
    ASSERT_EQ(AxisHNow, 0);
    for (int k = 1; k <= 9; ++k) {
        wheel(cw->PsBttnCircle, -1); // away from the user: forward
        expectPlacement((k - 1) % 8 + 1, "forward notch " + std::to_string(k));
    }
}

TEST_F(FigureWheel, BackNotchesRunTheOtherWayAndWriteTheSameRows)
{
    // Starting at 1, the first back notch wraps to 8.
    AxisHNow = 1;
    for (int k = 1; k <= 9; ++k) {
        wheel(cw->PsBttnOval, 1);
        // Back notch k expects index 8 - (k - 1) % 8. Notch 1 gives 8, notch 8 gives 1, and notch
        // 9 gives 8 again.
        const int index = 8 - (k - 1) % 8;
        expectPlacement(index, "back notch " + std::to_string(k));
    }
}

TEST_F(FigureWheel, AnIndexOutsideOneToEightOnlyMovesTheIndex)
{
    // Count 7 and the centred axis are what a placement would overwrite. They must survive the
    // out-of-range notches.
    qv::SetText(cw->CWLineCountH, "7");
    qv::SetText(cw->CWAxisH, WordCenter);
    ASSERT_EQ(SymmetryH, 2);
    wheel(cw->PsBttnCircle, 1); // back from 0
    EXPECT_EQ(AxisHNow, -1);
    EXPECT_EQ(cw->CWLineCountH->text(), "7");
    EXPECT_EQ(text(cw->CWAxisH), WordCenter);
    EXPECT_EQ(SymmetryH, 1); // reset by every event
    wheel(cw->PsBttnCircle, 1);
    wheel(cw->PsBttnCircle, 1);
    // Three back notches from 0 give -3. The index does not wrap below zero.
    EXPECT_EQ(AxisHNow, -3);
    for (int k = 0; k < 3; ++k)
        wheel(cw->PsBttnCircle, -1);
    // Three forward notches climb back to 0 without writing any row.
    EXPECT_EQ(AxisHNow, 0);
    EXPECT_EQ(cw->CWLineCountH->text(), "7");
    // The fourth forward notch reaches 1, the first index in the table, and only now is a row
    // written.
    wheel(cw->PsBttnCircle, -1);
    expectPlacement(1, "fourth forward notch");

    // From above 8 (the axis button's wheel can leave such values) back notches come down
    // one at a time.
    AxisHNow = 11;
    qv::SetText(cw->CWLineCountH, "7");
    wheel(cw->PsBttnCircle, -1);
    // Above 8 a forward notch keeps climbing, 11 to 12, with no wrap.
    EXPECT_EQ(AxisHNow, 12);
    wheel(cw->PsBttnCircle, 1);
    wheel(cw->PsBttnCircle, 1);
    wheel(cw->PsBttnCircle, 1);
    // Three back notches from 12 reach 9, still outside the table, so count 7 stays.
    EXPECT_EQ(AxisHNow, 9);
    EXPECT_EQ(cw->CWLineCountH->text(), "7");
    // One more back notch reaches 8, the vertical centred row, which is written.
    wheel(cw->PsBttnCircle, 1);
    expectPlacement(8, "down to 8");
}

TEST_F(FigureWheel, ASidewaysScrollOnlyResetsTheSymmetries)
{
    // Starting at 3, one forward notch lands on 4, the centred horizontal row with symmetry 2.
    AxisHNow = 3;
    wheel(cw->PsBttnCircle, -1);
    expectPlacement(4, "centre");
    ASSERT_EQ(SymmetryH, 2);
    // A zero-delta event leaves the index, axis code and axis text where they were, but resets
    // SymmetryH to 1.
    wheel(cw->PsBttnCircle, 0);
    EXPECT_EQ(AxisHNow, 4);
    EXPECT_EQ(SymmetryH, 1);
    EXPECT_EQ(AxisH, 2);
    EXPECT_EQ(text(cw->CWAxisH), WordCenter);
    // The handler returns false for this sideways event too.
    EXPECT_FALSE(cw->PsBttnCircle_MouseWheel(0, 0, 3, 0));
}

TEST_F(FigureWheel, TheOtherAxisKeepsItsPlaceButLosesItsMirror)
{
    // A centred vertical axis with symmetry 2 is set up before a horizontal placement is written.
    qv::SetText(cw->CWAxisV, WordCenter);
    ASSERT_EQ(SymmetryV, 2);
    wheel(cw->PsBttnCircle, -1); // a horizontal placement
    EXPECT_EQ(text(cw->CWAxisV), WordCenter);
    EXPECT_EQ(AxisV, 2);
    EXPECT_EQ(SymmetryV, 1);
    // With the index at 4 and a centred horizontal axis, the next forward notch reaches 5, the
    // first vertical row.
    AxisHNow = 4;
    qv::SetText(cw->CWAxisH, WordCenter);
    wheel(cw->PsBttnCircle, -1); // a vertical placement
    EXPECT_EQ(text(cw->CWAxisH), WordCenter);
    EXPECT_EQ(AxisH, 2);
    EXPECT_EQ(SymmetryH, 1);
}

// Each button writes its own figure count in place of the table's 4. All of them step the one
// AxisHNow index.
TEST_F(FigureWheel, EachButtonWritesItsFigureCountAndTheIndexIsShared)
{
    // One button, the Pentagram state set before its notches, and the count it should write.
    struct Case {
        QToolButton* button;
        bool pentagram;
        const char* count;
    };
    // The pentagon's count depends on Pentagram: 1 with the pentagram, 3 without.
    const Case cases[] = {
        {cw->PsBttnCircle, false, "4"},  {cw->PsBttnOval, false, "4"},      {cw->PsBttnTriangle, false, "3"},
        {cw->PsBttnPentagon, true, "1"}, {cw->PsBttnPentagon, false, "3"},
    };
    for (const Case& c : cases) {
        Pentagram = c.pentagram;
        // The index goes back to 0 for each case, so the first forward notch always lands on the
        // top row.
        AxisHNow = 0;
        wheel(c.button, -1); // horizontal from the top
        EXPECT_EQ(cw->CWLineCountH->text(), c.count) << c.button->objectName().toStdString();
        EXPECT_EQ(cw->CWLineCountV->text(), "0");
        wheel(c.button, 1);
        wheel(c.button, 1); // back to 8: vertical, mirrored
        EXPECT_EQ(cw->CWLineCountH->text(), "0");
        EXPECT_EQ(cw->CWLineCountV->text(), c.count) << c.button->objectName().toStdString();
        // The notches leave Pentagram as it was set for the case.
        EXPECT_EQ(Pentagram, c.pentagram);
    }
    // The circle to placement 3, then one forward notch over the triangle: placement 4.
    AxisHNow = 2;
    wheel(cw->PsBttnCircle, -1);
    wheel(cw->PsBttnTriangle, -1);
    // The triangle's notch continues from the circle's 3 to 4, so the index is shared between
    // buttons.
    EXPECT_EQ(AxisHNow, 4);
    EXPECT_EQ(text(cw->CWAxisH), WordCenter);
    // Row 4's count is the triangle's 3, not the table's 4.
    EXPECT_EQ(cw->CWLineCountH->text(), "3");
    // A press does not reset it.
    hover(cw->PsBttnCircle);
    press(cw->PsBttnCircle);
    // The press leaves the index at 4, so the next notch moves on to 5.
    EXPECT_EQ(AxisHNow, 4);
    wheel(cw->PsBttnCircle, -1);
    EXPECT_EQ(AxisHNow, 5);
    // The horizontal-axis button's wheel steps the same index.
    AxisHNow = 1;
    // The horizontal-axis button's own handler moves the index from 1 to 2. The oval's next notch
    // then continues to 3.
    cw->CWAxisHBttn_MouseWheel(0, 0, 0, -1);
    EXPECT_EQ(AxisHNow, 2);
    wheel(cw->PsBttnOval, -1);
    EXPECT_EQ(AxisHNow, 3);

    // Every figure wheel handler returns false, forward or back.
    EXPECT_FALSE(cw->PsBttnCircle_MouseWheel(0, 0, 0, -1));
    EXPECT_FALSE(cw->PsBttnOval_MouseWheel(0, 0, 0, 1));
    EXPECT_FALSE(cw->PsBttnTriangle_MouseWheel(0, 0, 0, -1));
    EXPECT_FALSE(cw->PsBttnPentagon_MouseWheel(0, 0, 0, 1));
}

// ---- market, face and the grid-width wheel ----

TEST_F(FigurePresets, MarketWritesTheSameGridEveryTimeAndLeavesTheIndexAlone)
{
    // The ratio starts at the square root of 5, so the first press's change to phi shows as
    // kBoxPhi in Ratio.
    qv::SetText(cw->CWRatio, WordSqRoot5);
    hover(cw->PsBttnMarket);
    for (int k = 0; k < 2; ++k) {
        const std::string where = "press " + std::to_string(k + 1);
        press(cw->PsBttnMarket);
        // Both presses write the same rows and leave PsState at 10.
        EXPECT_EQ(PsState, 10) << where;
        EXPECT_EQ(text(cw->CWShape), WordPriceTime) << where;
        EXPECT_EQ(text(cw->CWAxisH), WordCenter) << where;
        EXPECT_EQ(text(cw->CWAxisV), WordCenter) << where;
        EXPECT_EQ(SymmetryH, 2) << where;
        EXPECT_EQ(SymmetryV, 2) << where;
        EXPECT_EQ(cw->CWLineCountH->text(), "3") << where;
        EXPECT_EQ(cw->CWLineCountV->text(), "2") << where;
        EXPECT_EQ(ProgressionH, 1) << where;
        EXPECT_EQ(text(cw->CWOrientation), WordLandscape) << where;
        EXPECT_EQ(Orientation, 0) << where;
        EXPECT_EQ(text(cw->CWRatio), WordPhi) << where;
        EXPECT_EQ(BorderType, WordLineLight) << where;
        // The first press turns the ratio box to phi and stores kBoxPhi. The second finds phi
        // already shown and stores the press's own value.
        EXPECT_EQ(Ratio, k == 0 ? kBoxPhi : kShortPhi) << where;
        expectLock(false, "qvicon15lockopen", where);
        EXPECT_TRUE(overlay().Visible()) << where;
    }
}

TEST_F(FigurePresets, FaceChangesOnlyTheShapeTheAspectAndTheRatio)
{
    hover(cw->PsBttnSquare);
    press(cw->PsBttnSquare); // a locked 1:1 grid to start from
    // The count, axis and ratio are set by hand after the square press, to see which of them the
    // face press keeps.
    qv::SetText(cw->CWLineCountH, "5");
    qv::SetText(cw->CWAxisH, WordTop);
    qv::SetText(cw->CWRatio, WordSqRoot3);
    hover(cw->PsBttnFace);
    press(cw->PsBttnFace);
    EXPECT_EQ(text(cw->CWShape), WordFace);
    EXPECT_EQ(text(cw->CWAspect), WordVariable2);
    EXPECT_EQ(text(cw->CWRatio), WordPhi);
    EXPECT_EQ(Ratio, kBoxPhi);
    expectLock(false, "qvicon15lockopen", "face");
    // Count 5 and the top axis survive. The vertical axis shows centre, as the square press left
    // it.
    EXPECT_EQ(cw->CWLineCountH->text(), "5");
    EXPECT_EQ(LineCountH, 5);
    EXPECT_EQ(text(cw->CWAxisH), WordTop);
    EXPECT_EQ(text(cw->CWAxisV), WordCenter);
    EXPECT_EQ(PsState, 0);
    press(cw->PsBttnFace); // the shape box shows the face already
    // This time Ratio takes the press's shorter phi.
    EXPECT_EQ(Ratio, kShortPhi);
}

TEST_F(FigurePresets, GridWidthWheelStepsTheWidthOrWithShiftMovesTheOverlay)
{
    // The market, face and Levin buttons share one grid-width wheel behaviour, checked for each in
    // turn.
    for (QToolButton* button : {cw->PsBttnMarket, cw->PsBttnFace, cw->PsBttnLevin}) {
        const std::string where = button->objectName().toStdString();
        // The modifier state comes from the test hook. Without shift the wheel changes the grid
        // width.
        platform::SetModifiersForTest(Qt::NoModifier);
        qv::SetText(cw->CWGridWidth, "324");
        // A back notch (positive delta) lowers the width by one: 324 to 323.
        wheel(button, 1);
        EXPECT_EQ(cw->CWGridWidth->text(), "323") << where;
        EXPECT_EQ(GridWidth, 323) << where;
        wheel(button, -3); // one pixel, however far it rolls
        wheel(button, -1);
        // Two forward events, each one pixel: 323 + 1 + 1 = 325.
        EXPECT_EQ(cw->CWGridWidth->text(), "325") << where;
        // The overlay's width follows the box.
        EXPECT_EQ(overlay().Width(), 325) << where;
        const int left = overlay().Left();
        // A zero delta changes nothing.
        wheel(button, 0);
        EXPECT_EQ(cw->CWGridWidth->text(), "325") << where;

        // With shift held, each notch moves the overlay's left edge by one pixel instead, and the
        // width box keeps 325.
        platform::SetModifiersForTest(Qt::ShiftModifier);
        wheel(button, 1);
        EXPECT_EQ(overlay().Left(), left - 1) << where;
        wheel(button, -1);
        wheel(button, -1);
        // One back and two forward notches: left - 1 + 2 = left + 1.
        EXPECT_EQ(overlay().Left(), left + 1) << where;
        wheel(button, 0);
        EXPECT_EQ(overlay().Left(), left + 1) << where;
        EXPECT_EQ(cw->CWGridWidth->text(), "325") << where;
    }
    // The modifiers are cleared so that the handler calls below, and later tests, start with none
    // held.
    platform::SetModifiersForTest(Qt::NoModifier);
    EXPECT_FALSE(cw->PsBttnMarket_MouseWheel(0, 0, 0, 1));
    EXPECT_FALSE(cw->PsBttnFace_MouseWheel(0, 0, 0, -1));
    EXPECT_FALSE(cw->PsBttnLevin_MouseWheel(0, 0, 0, 0));
}

// ---- dental ----

TEST_F(FigurePresets, DentalCyclesNineGridsAndStartsAgain)
{
    // One dental variant: the horizontal count, the vertical axis word and the PsState the press
    // leaves.
    struct Variant {
        const char* countH;
        const QString* axisV;
        Integer next;
    };
    // Nine variants, counts 0, 1 and 2, each with the vertical axis centred, left and right. The
    // index wraps from 8 to 0, so the tenth press repeats the first.
    const Variant run[] = {
        {"0", &WordCenter, 1}, {"0", &WordLeft, 2}, {"0", &WordRight, 3}, {"1", &WordCenter, 4}, {"1", &WordLeft, 5},
        {"1", &WordRight, 6},  {"2", &WordCenter, 7}, {"2", &WordLeft, 8}, {"2", &WordRight, 0}, {"0", &WordCenter, 1},
    };
    // Ratio 3 and border 12 are set beforehand, so each press can be seen writing phi and border
    // 0.
    qv::SetText(cw->CWRatio, Word3);
    qv::SetText(cw->CWBorder, "12");
    const Integer width = GridWidth, height = GridHeight;
    hover(cw->PsBttnLevin);
    for (int k = 0; k < 10; ++k) {
        const std::string where = "press " + std::to_string(k + 1);
        press(cw->PsBttnLevin);
        EXPECT_EQ(cw->CWLineCountH->text(), run[k].countH) << where;
        EXPECT_EQ(text(cw->CWAxisV), *run[k].axisV) << where;
        EXPECT_EQ(PsState, run[k].next) << where;
        EXPECT_EQ(cw->CWLineCountV->text(), "2") << where;
        EXPECT_EQ(text(cw->CWAxisH), WordBottom) << where;
        EXPECT_EQ(cw->CWBorder->text(), "0") << where;
        EXPECT_EQ(cw->CWBrush->text(), "1") << where;
        EXPECT_EQ(text(cw->CWProgressionH), WordInward) << where;
        EXPECT_EQ(text(cw->CWProgressionV), WordInward) << where;
        EXPECT_EQ(text(cw->CWOrientation), WordLandscape) << where;
        EXPECT_EQ(text(cw->CWShape), WordLevinDental) << where;
        EXPECT_EQ(text(cw->CWAspect), WordVariable2) << where;
        EXPECT_EQ(Orientation, 0) << where;
        // The first press changes the ratio box to phi. Later presses find it there and store the
        // shorter value.
        EXPECT_EQ(Ratio, k == 0 ? kBoxPhi : kShortPhi) << where;
        expectLock(false, "qvicon15lockopen", where);
        // No size of its own: the grid keeps its place and size as the band goes.
        EXPECT_EQ(GridWidth, width) << where;
        EXPECT_EQ(GridHeight, height) << where;
        EXPECT_TRUE(overlay().Visible()) << where;
    }
    // Index 10 gives the second variant (count 0, axis left) and leaves PsState at 2.
    PsState = 10;
    press(cw->PsBttnLevin);
    EXPECT_EQ(cw->CWLineCountH->text(), "0");
    EXPECT_EQ(text(cw->CWAxisV), WordLeft);
    EXPECT_EQ(PsState, 2);

    qv::SetText(cw->CWAxisV, WordRight);
    qv::SetText(cw->CWLineCountH, "7");
    // With a negative index nothing of the rows is written, and the index stays at -4.
    PsState = -4;
    press(cw->PsBttnLevin);
    EXPECT_EQ(PsState, -4);
    EXPECT_EQ(text(cw->CWAxisV), WordRight);
    EXPECT_EQ(cw->CWLineCountH->text(), "7");
}
