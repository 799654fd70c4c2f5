// Axis, progression, orientation and border type: the list's text in, the stored setting
// and the overlay out; the cycling buttons and their wheels.
#include "Support.h"

#include <QSignalSpy>

using namespace LanguageModule;
namespace CM = ControlModule;

namespace {

// One row of an axis table: the text put in the list, and the code and symmetry expected in
// AxisH/AxisV (or SymmetryH/SymmetryV) afterwards.
struct AxisCase {
    QString text;
    Integer axis, symmetry;
};

// Adds nothing to PropertyTest, so every test starts from its state. The expectations below rely
// on that state: a landscape 324 × 200 grid, Top on the horizontal axis, and ProgressionV 1.
class Lists : public PropertyTest {};

// ---------------------------------------------------------------------------- axes

TEST_F(Lists, EveryOptionListTakesTypedTextsThatAreNoRow)
{
    // All nine option lists must be editable, so text outside their rows can be entered;
    // SCOPED_TRACE names the list that fails.
    for (QComboBox* box : {w->CWAxisH, w->CWAxisV, w->CWProgressionH, w->CWProgressionV, w->CWOrientation,
                           w->CWBorderType, w->CWAspect, w->CWRatio, w->CWShape}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->isEditable());
    }
    // Typed key by key, the text shows in the list while findText still finds no row holding it.
    Type(w->CWAspect, "1.25");
    EXPECT_EQ(qv::TextOf(w->CWAspect), "1.25");
    EXPECT_EQ(w->CWAspect->findText("1.25"), -1); // typing adds no row
}

TEST_F(Lists, AxisTextGivesCodeAndSymmetryIgnoringCaseAndFallsBackToTheFirstEdge)
{
    // Matching ignores case but needs the whole word. "Bot" and "Left" (a vertical word) fall back
    // to code 0 with symmetry 1, the same as Top. Center alone gives symmetry 2, and Top&Bottom
    // shares Center's code 2.
    const AxisCase horizontal[] = {
        {"Center", 2, 2}, {"Top&Bottom", 2, 1}, {"Bottom", 1, 1}, {"None", 3, 1}, {"Top", 0, 1},
        {"bOTTOM", 1, 1}, {"CENTER", 2, 2},     {"Bot", 0, 1},    {"", 0, 1},     {"Left", 0, 1},
    };
    for (const AxisCase& c : horizontal) {
        SCOPED_TRACE(c.text.toStdString());
        // Setting 99 before each row shows that every text stores its own result rather than
        // keeping the previous row's.
        CM::AxisH = 99;
        CM::SymmetryH = 99;
        qv::SetText(w->CWAxisH, c.text);
        qv::RunHandler(w->CWAxisH); // the same text twice in a row raises no change event
        EXPECT_EQ(CM::AxisH, c.axis);
        EXPECT_EQ(CM::SymmetryH, c.symmetry);
        EXPECT_EQ(qv::TextOf(w->CWAxisH), c.text); // an unknown text stays on show
    }
    // The vertical words map like the horizontal ones: Right takes Bottom's code 1 and Left takes
    // Top's 0. "Top" is no vertical word and falls back to 0.
    const AxisCase vertical[] = {
        {"Right", 1, 1}, {"Left&Right", 2, 1}, {"center", 2, 2}, {"NONE", 3, 1}, {"Left", 0, 1}, {"Top", 0, 1},
    };
    for (const AxisCase& c : vertical) {
        SCOPED_TRACE(c.text.toStdString());
        qv::SetText(w->CWAxisV, c.text);
        EXPECT_EQ(CM::AxisV, c.axis);
        EXPECT_EQ(CM::SymmetryV, c.symmetry);
    }
}

TEST_F(Lists, TypedAxisIsStoredAtEveryKeyAndComparedWithTheCurrentLanguagesWords)
{
    // The code is stored at each key: "bottom" gives 1, and the shorter "Bott" drops back to 0
    // with symmetry 1.
    Type(w->CWAxisH, "bottom");
    EXPECT_EQ(CM::AxisH, 1);
    Type(w->CWAxisH, "Bott");
    EXPECT_EQ(CM::AxisH, 0);
    EXPECT_EQ(CM::SymmetryH, 1);

    // Assigning new words changes what the handlers compare against, so "unten" and "MITTE" now
    // match ignoring case.
    WordBottom = "Unten";
    WordCenter = "Mitte";
    qv::SetText(w->CWAxisH, "unten");
    EXPECT_EQ(CM::AxisH, 1);
    qv::SetText(w->CWAxisH, "Bottom"); // the English word is no longer one
    EXPECT_EQ(CM::AxisH, 0);
    qv::SetText(w->CWAxisV, "MITTE");
    EXPECT_EQ(CM::AxisV, 2);
    EXPECT_EQ(CM::SymmetryV, 2);
}

TEST_F(Lists, AxisChoiceMovesTheLinesToTheChosenEdge)
{
    // With one horizontal line and no vertical axis, an opaque mask pixel at x = 100 can only come
    // from the horizontal line.
    qv::SetText(w->CWLineCountH, "1");
    qv::SetText(w->CWAxisV, WordNone); // no vertical lines in the way
    // One inward phi line at GridHeight / phi from its edge, the pen hanging below it.
    const int offset = int(std::lround(200 / 1.618033988749895));
    // 200 / phi ≈ 123.6 rounds to 124, so the row checked for a line drawn from the top is 123 and
    // from the bottom 200 − 124 − 1 = 75.
    const int fromTop = offset - 1, fromBottom = 200 - offset - 1;
    // Bottom measures the line from the lower edge, so only row 75 is opaque; Top mirrors that,
    // and Top&Bottom draws both lines.
    qv::SetText(w->CWAxisH, WordBottom);
    EXPECT_FALSE(Opaque(100, fromTop));
    EXPECT_TRUE(Opaque(100, fromBottom));
    qv::SetText(w->CWAxisH, WordTop);
    EXPECT_TRUE(Opaque(100, fromTop));
    EXPECT_FALSE(Opaque(100, fromBottom));
    qv::SetText(w->CWAxisH, WordTopBottom);
    EXPECT_TRUE(Opaque(100, fromTop));
    EXPECT_TRUE(Opaque(100, fromBottom));
}

TEST_F(Lists, AxisButtonStepsThroughTheFiveRowsAndLeavesAnUnknownText)
{
    // From the starting Top the button walks Bottom, Top&Bottom, Center, None and back to Top,
    // each click also storing the row's code and symmetry.
    const QString rowsH[] = {"Bottom", "Top&Bottom", "Center", "None", "Top"};
    const Integer codes[] = {1, 2, 2, 3, 0};
    const Integer symmetries[] = {1, 1, 2, 1, 1};
    for (int k = 0; k < 5; ++k) {
        w->CWAxisHBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWAxisH), rowsH[k]);
        EXPECT_EQ(CM::AxisH, codes[k]);
        EXPECT_EQ(CM::SymmetryH, symmetries[k]);
    }
    // The vertical button keeps the same order, with Right and Left in place of Bottom and Top.
    const QString rowsV[] = {"Right", "Left&Right", "Center", "None", "Left"};
    for (const QString& row : rowsV) {
        w->CWAxisVBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWAxisV), row);
    }
    // A text that is no row stays on show after the click, and AxisH keeps the 0 that text gave
    // it.
    qv::SetText(w->CWAxisH, "diagonal");
    w->CWAxisHBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWAxisH), "diagonal");
    EXPECT_EQ(CM::AxisH, 0);
}

TEST_F(Lists, AxisWheelKeepsItsOwnPositionAndWraps)
{
    // From the start position a roll toward the user goes down past the first row to None.
    Roll(w->CWAxisHBttn, 1);
    // Wheel positions run 1 Top, 2 Bottom, 3 Top&Bottom, 4 Center, 5 None. A roll toward the user
    // lowers the position and a roll away raises it, each wrapping at the ends.
    EXPECT_EQ(CM::AxisHNow, 5);
    EXPECT_EQ(qv::TextOf(w->CWAxisH), "None");
    EXPECT_EQ(CM::AxisH, 3);
    Roll(w->CWAxisHBttn, -1); // 5 wraps to 1
    EXPECT_EQ(CM::AxisHNow, 1);
    EXPECT_EQ(qv::TextOf(w->CWAxisH), "Top");
    Roll(w->CWAxisHBttn, -3); // a large roll is one step
    EXPECT_EQ(CM::AxisHNow, 2);
    EXPECT_EQ(qv::TextOf(w->CWAxisH), "Bottom");
    Roll(w->CWAxisHBttn, -1);
    Roll(w->CWAxisHBttn, -1);
    EXPECT_EQ(qv::TextOf(w->CWAxisH), "Center");
    EXPECT_EQ(CM::AxisH, 2);
    EXPECT_EQ(CM::SymmetryH, 2);

    // A click changes the row on show, not the wheel's position.
    w->CWAxisHBttn->click();
    // The click moved the text from Center to None but left AxisHNow at 4, so the next roll toward
    // the user lands on 3.
    EXPECT_EQ(qv::TextOf(w->CWAxisH), "None");
    Roll(w->CWAxisHBttn, 1);
    EXPECT_EQ(CM::AxisHNow, 3);
    EXPECT_EQ(qv::TextOf(w->CWAxisH), "Top&Bottom");
    EXPECT_EQ(CM::SymmetryH, 1);

    // Sideways movement steps nothing.
    Roll(w->CWAxisHBttn, 0);
    EXPECT_EQ(CM::AxisHNow, 3);
    EXPECT_EQ(qv::TextOf(w->CWAxisH), "Top&Bottom");
    EXPECT_FALSE(w->CWAxisHBttn_MouseWheel(0, 0, 0, 1)); // the event is never consumed

    // The vertical wheel is its own.
    Roll(w->CWAxisVBttn, -1);
    // A roll away from the start position gives 1 on the vertical wheel, which has not moved until
    // now; Left is its first row.
    EXPECT_EQ(CM::AxisVNow, 1);
    EXPECT_EQ(qv::TextOf(w->CWAxisV), "Left");
}

TEST_F(Lists, AxisWheelBringsAPositionLeftByTheFigurePresetsIntoItsCycle)
{
    struct Case {
        Integer from;
        int notches;
        Integer to;
        const char* text;
    };
    // Positions outside 1..5 (7, 8, 6 and 0 here) are brought back into the cycle: a roll toward
    // the user lands on 5 (None) and a roll away on 1 (Top).
    const Case cases[] = {{7, 1, 5, "None"}, {8, -1, 1, "Top"}, {6, 1, 5, "None"}, {0, -1, 1, "Top"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        CM::AxisHNow = c.from;
        Roll(w->CWAxisHBttn, c.notches);
        EXPECT_EQ(CM::AxisHNow, c.to);
        EXPECT_EQ(qv::TextOf(w->CWAxisH), c.text);
    }
}

// ---------------------------------------------------------------------------- progression

TEST_F(Lists, ProgressionTextGivesItsCodeAndEachAxisIsItsOwn)
{
    struct Case {
        QString text;
        Integer code;
    };
    // Only Outward (2) and Inward (1) are known, in any case; any other text, the empty one
    // included, stores 0. ProgressionV keeps its starting 1 throughout.
    const Case cases[] = {{"Outward", 2}, {"Inward", 1}, {"OUTWARD", 2}, {"inward", 1}, {"sideways", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        qv::SetText(w->CWProgressionH, c.text);
        EXPECT_EQ(CM::ProgressionH, c.code);
        EXPECT_EQ(CM::ProgressionV, 1);
    }
    // Setting the vertical list leaves ProgressionH at the 0 that the last horizontal case, the
    // empty text, stored.
    qv::SetText(w->CWProgressionV, "Outward");
    EXPECT_EQ(CM::ProgressionV, 2);
    EXPECT_EQ(CM::ProgressionH, 0);
}

TEST_F(Lists, ProgressionButtonTogglesAndBringsAnyOtherTextBackToInward)
{
    // The button toggles between Outward and Inward. Any other text on show, such as the typed
    // "up" that stored 0, is replaced by Inward with code 1.
    w->CWProgressionHBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWProgressionH), "Outward");
    EXPECT_EQ(CM::ProgressionH, 2);
    w->CWProgressionHBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWProgressionH), "Inward");
    EXPECT_EQ(CM::ProgressionH, 1);
    Type(w->CWProgressionV, "up");
    EXPECT_EQ(CM::ProgressionV, 0);
    w->CWProgressionVBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWProgressionV), "Inward");
    EXPECT_EQ(CM::ProgressionV, 1);
}

TEST_F(Lists, OutwardProgressionRedrawsWithTheOutwardPattern)
{
    std::vector<std::string> picked;
    // The probe receives the name of each generator the overlay picks, so the test can see the
    // outward routine for that axis chosen after the text is set.
    MyOverlay::GeneratorProbe = [&](const char* name) { picked.emplace_back(name); };
    qv::SetText(w->CWProgressionH, "Outward");
    EXPECT_NE(std::find(picked.begin(), picked.end(), "xDrawOutwardH"), picked.end());
    picked.clear();
    qv::SetText(w->CWProgressionV, "Outward");
    EXPECT_NE(std::find(picked.begin(), picked.end(), "xDrawOutwardV"), picked.end());
}

// ---------------------------------------------------------------------------- orientation

TEST_F(Lists, OrientationTurnsTheGridWhenItLiesTheOtherWayInsideItsBorderBand)
{
    // The border widens the overlay around the grid; the left and top saved here show whether
    // turning the grid moves the overlay.
    qv::SetText(w->CWBorder, "10");
    ASSERT_EQ(CM::Border, 10);
    ExpectGrid(324, 200);
    const int left = overlay().Left(), top = overlay().Top();

    struct Case {
        QString text;
        Integer orientation, width, height;
    };
    // Portrait swaps width and height only for a grid wider than tall, and Landscape only for one
    // taller than wide. A text with no orientation word stores 0 and acts as Landscape.
    const Case cases[] = {
        {"Portrait", 1, 200, 324},  {"Landscape", 0, 324, 200}, {"PORTRAIT", 1, 200, 324},
        {"portrait", 1, 200, 324},  // already tall: stays
        {"sideways", 0, 324, 200},  // no word counts as landscape and turns a tall grid wide
        {"Landscape", 0, 324, 200}, // already wide: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        qv::SetText(w->CWOrientation, c.text);
        EXPECT_EQ(CM::Orientation, c.orientation);
        ExpectGrid(c.width, c.height);
        EXPECT_EQ(qv::TextOf(w->CWOrientation), c.text);
    }
    EXPECT_EQ(overlay().Left(), left); // turning resizes in place
    EXPECT_EQ(overlay().Top(), top);
}

TEST_F(Lists, ASquareGridIsNeverTurned)
{
    // At 324 × 324 neither word finds the grid lying the other way, so its size stays the same
    // while Orientation still changes.
    qv::SetText(w->CWGridHeight, "324");
    ExpectGrid(324, 324);
    qv::SetText(w->CWOrientation, "Portrait");
    EXPECT_EQ(CM::Orientation, 1);
    ExpectGrid(324, 324);
    qv::SetText(w->CWOrientation, "Landscape");
    ExpectGrid(324, 324);
}

TEST_F(Lists, WithAFixedAspectTheOrientationRecomputesTheHeightFromTheWidth)
{
    // 1:Phi fixes the height at width × 0.618…, so a width of 324 keeps 200.
    qv::SetText(w->CWAspect, "1:Phi");
    ExpectGrid(324, 200);
    qv::SetText(w->CWOrientation, "Portrait"); // turned to 200 wide, then 200 × phi high
    ExpectGrid(200, 324);
    qv::SetText(w->CWOrientation, "Landscape");
    ExpectGrid(324, 200);

    // A grid already tall while landscape is chosen: nothing to turn, the aspect applies.
    qv::SetText(w->CWAspect, "Variable");
    // Variable frees the aspect, so the 300 × 300 size is taken as typed. Digital 16:9 then gives
    // 300 × 0.5625 = 168.75, which becomes 169.
    qv::SetText(w->CWGridWidth, "300");
    qv::SetText(w->CWGridHeight, "300");
    qv::SetText(w->CWAspect, "Digital 16:9");
    ExpectGrid(300, 169);
    qv::SetText(w->CWOrientation, "Portrait"); // 169 wide, 169 × 16 / 9 high
    ExpectGrid(169, 300);
}

TEST_F(Lists, OrientationButtonTogglesAndLeavesAnUnknownText)
{
    // Each click toggles the word and turns the grid; a text that is neither word is left on show
    // as it is.
    w->CWOrientationBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Portrait");
    ExpectGrid(200, 324);
    w->CWOrientationBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Landscape");
    ExpectGrid(324, 200);
    qv::SetText(w->CWOrientation, "upright");
    w->CWOrientationBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "upright");
}

TEST_F(Lists, OrientationWheelTogglesEitherWayFromItsOwnPosition)
{
    Roll(w->CWOrientationBttn, 1); // the first step either way writes Portrait
    // OrientationNow is 0 for Landscape and 1 for Portrait. Every roll, of either sign, flips it
    // and writes its word.
    EXPECT_EQ(CM::OrientationNow, 1);
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Portrait");
    ExpectGrid(200, 324);
    Roll(w->CWOrientationBttn, 1);
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Landscape");
    Roll(w->CWOrientationBttn, -1);
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Portrait");
    Roll(w->CWOrientationBttn, -1);
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Landscape");
    EXPECT_EQ(CM::OrientationNow, 0);

    // The position does not follow a click: the next step writes what is on show.
    w->CWOrientationBttn->click();
    // The click showed Landscape but left OrientationNow at 0, so this roll flips the position to
    // 1 and writes Portrait.
    Roll(w->CWOrientationBttn, -1);
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Portrait");

    // From here passes counts the redraws, so a sideways roll can be seen to redraw without moving
    // the position or changing the text.
    CountRedraws();
    EXPECT_FALSE(w->CWOrientationBttn_MouseWheel(0, 0, 5, 0)); // sideways: a redraw only
    EXPECT_GT(passes, 0);
    EXPECT_EQ(CM::OrientationNow, 1);
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Portrait");
}

// ---------------------------------------------------------------------------- border type

TEST_F(Lists, BorderTypeStoresTheTextAsTypedAndTheBandFollowsIt)
{
    // A 20 pixel band makes x = 5 fall inside it on the mask.
    qv::SetText(w->CWBorder, "20");
    ASSERT_EQ(CM::Border, 20);
    const int x = 5, y = 100; // inside the band on the left
    // BorderType keeps the text exactly as typed, lower case included, and the band is still drawn
    // dark for it.
    Type(w->CWBorderType, "dark only");
    EXPECT_EQ(CM::BorderType, "dark only");
    // MaskGrey reads the mask inside the band: a lower grey lets less of what lies beneath show
    // through, and 255 means no band at all.
    const int dark = MaskGrey(x, y);
    qv::SetText(w->CWBorderType, "Light Only");
    const int light = MaskGrey(x, y);
    qv::SetText(w->CWBorderType, "No Border");
    const int none = MaskGrey(x, y);
    EXPECT_LT(dark, light); // a dark band hides more of what lies beneath
    EXPECT_LT(light, 255);
    EXPECT_EQ(none, 255);
    // Going back to Dark Only first makes the 255 read after "fancy" come from the unknown word,
    // not from the No Border before it.
    qv::SetText(w->CWBorderType, "Dark Only");
    qv::SetText(w->CWBorderType, "fancy");
    EXPECT_EQ(CM::BorderType, "fancy");
    EXPECT_EQ(MaskGrey(x, y), 255); // no word, no band
}

TEST_F(Lists, BorderTypeButtonWalksTheRowsAndBringsAnythingElseBackToLineLight)
{
    // From the starting Line/Light the button walks five rows and back to Line/Light, storing each
    // text in BorderType; any other text restarts at Line/Light.
    const QString rows[] = {"Light Only", "Line/Dark", "Dark Only", "Line Only", "No Border", "Line/Light"};
    for (const QString& row : rows) {
        w->CWBorderTypeBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWBorderType), row);
        EXPECT_EQ(CM::BorderType, row);
    }
    qv::SetText(w->CWBorderType, "whatever");
    w->CWBorderTypeBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWBorderType), "Line/Light");
}

TEST_F(Lists, BorderTypeWheelRunsInItsOwnOrderFromLightOnly)
{
    // BorderNow indexes 0 Light Only, 1 Line/Light, 2 Dark Only, 3 Line/Dark, 4 Line Only, 5 No
    // Border. It starts at 0; a roll away adds one, a roll toward the user takes one, and 0 wraps
    // to 5.
    Roll(w->CWBorderTypeBttn, -1);
    EXPECT_EQ(qv::TextOf(w->CWBorderType), "Line/Light");
    CM::BorderNow = 0;
    Roll(w->CWBorderTypeBttn, 1);
    EXPECT_EQ(qv::TextOf(w->CWBorderType), "No Border");

    const QString down[] = {"Line Only", "Line/Dark", "Dark Only", "Line/Light", "Light Only", "No Border"};
    for (const QString& text : down) {
        Roll(w->CWBorderTypeBttn, 1);
        EXPECT_EQ(qv::TextOf(w->CWBorderType), text);
        EXPECT_EQ(CM::BorderType, text);
    }
    EXPECT_EQ(CM::BorderNow, 5);
    // A roll with no vertical part returns false and leaves both BorderNow and the text.
    EXPECT_FALSE(w->CWBorderTypeBttn_MouseWheel(0, 0, 3, 0));
    EXPECT_EQ(CM::BorderNow, 5);
    EXPECT_EQ(qv::TextOf(w->CWBorderType), "No Border");
}

} // namespace
