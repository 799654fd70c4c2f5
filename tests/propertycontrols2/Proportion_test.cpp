// The aspect list, its button, wheel and lock, and the line ratio list with its button
// and fine arrows.
#include "Support.h"

#include <cmath>

using namespace LanguageModule;
namespace CM = ControlModule;

namespace {

// Two fixtures with nothing of their own, so aspect and line ratio results are grouped apart. Both
// start from PropertyTest's state: Variable aspect, a 324 × 200 grid and a ratio of phi.
class Aspect : public PropertyTest {};
class LineRatio : public PropertyTest {};

// The lock button's "picture" property names the icon it shows, open or closed lock.
QString Picture(const QToolButton* button) { return button->property("picture").toString(); }

// ---------------------------------------------------------------------------- aspect

TEST_F(Aspect, StartsFree)
{
    EXPECT_EQ(qv::TextOf(w->CWAspect), "Variable");
    EXPECT_EQ(CM::Aspect, 0.0);
    ExpectGrid(324, 200);
}

TEST_F(Aspect, EachTextStoresItsSinglePrecisionValueAndTheHeightFollowsTheWidth)
{
    struct Case {
        QString text;
        float value;
        Integer height; // of a landscape grid 324 wide; 0: the height stays 200
    };
    // The height is 324 × value rounded. For example, 324 × 0.75 = 243 and 324 × 0.5625 = 182.25
    // gives 182. A plain number is used as is, so 1.5 gives 486, and "16:9", read as its leading
    // 16, gives 5184.
    const Case cases[] = {
        {"1:Phi", 0.618034f, 200},      {"1:1", 1.0f, 324},           {"Digital 4:3", 0.75f, 243},
        {"Digital 16:9", 0.5625f, 182}, {"Digital 16:10", 0.625f, 203}, {"Photo 4x6", 0.6666667f, 216},
        {"Photo 5x7", 0.71428573f, 231}, {"Photo 8x10", 0.8f, 259},    {"Photo 11x14", 0.78571427f, 255},
        {"Paper 3x5", 0.6f, 194},       {"Paper 8.5x11", 0.77272725f, 250}, {"Paper 8.5x14", 0.60714287f, 197},
        {"Paper 11x17", 0.64705884f, 210}, {"Paper A4", 0.7070707f, 229}, {"paper a4", 0.7070707f, 229},
        {"0.70711", 0.70711f, 229},     // a fraction is not inverted
        {"1.5", 1.5f, 486},             {"16:9", 16.0f, 5184},       // the text's leading number
        {"Variable", 0.0f, 0},          {"User", 0.0f, 0},            {"square", 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Every case starts from a free aspect and a 324 × 200 grid, so a text that fixes no
        // aspect leaves the height at 200.
        qv::SetText(w->CWAspect, "Variable");
        qv::SetText(w->CWGridHeight, "200");
        qv::SetText(w->CWAspect, c.text);
        EXPECT_EQ(CM::Aspect, double(c.value)); // the float's exact value
        ExpectGrid(324, c.height ? c.height : 200);
    }
    // The stored phi aspect is 0.618034 narrowed to float, whose exact double value is not
    // 0.618034 itself.
    EXPECT_EQ(double(0.618034f), 0.6180340051651001);
}

TEST_F(Aspect, InPortraitTheAspectIsUsedInversely)
{
    // In portrait the height is the width divided by the aspect: 324 ÷ 0.618034 ≈ 524.2, which
    // gives 524.
    qv::SetText(w->CWOrientation, "Portrait");
    qv::SetText(w->CWGridWidth, "324");
    qv::SetText(w->CWAspect, "1:Phi");
    ExpectGrid(324, 524);
}

TEST_F(Aspect, TypingANumberKeyByKeyNeverLeavesANonFiniteAspect)
{
    // "0" and "0." read as 0: no fixed aspect, the height stays as it is on the way.
    Type(w->CWAspect, "0.5");
    EXPECT_EQ(CM::Aspect, 0.5);
    ExpectGrid(324, 162);
    // An empty text, a lone sign or point, an infinite 1e999 and 1e39 (beyond float range) all
    // store 0, so the height stays 162 (324 × 0.5).
    for (const char* text : {"", "0", "0.", "-", ".", "1e999", "1e39"}) {
        SCOPED_TRACE(text);
        qv::SetText(w->CWAspect, text);
        EXPECT_EQ(CM::Aspect, 0.0);
        ExpectGrid(324, 162);
    }
}

TEST_F(Aspect, ANegativeAspectLeavesTheGridItsOnePixelMinimum)
{
    // The aspect is stored as typed; 324 × −2 is negative, and the grid height stays at 1.
    qv::SetText(w->CWAspect, "-2");
    EXPECT_EQ(CM::Aspect, -2.0);
    ExpectGrid(324, 1);
}

TEST_F(Aspect, ButtonCyclesEightCommonAspectsAndTurnsAnythingElseIntoVariable)
{
    // From the starting Variable the button walks these eight in order. Any text outside them,
    // even another preset, goes to Variable on the next click, and Variable stores 0.
    const QString cycle[] = {"1:Phi", "Digital 4:3", "Digital 16:9", "Photo 5x7",
                             "Photo 8x10", "Paper 8.5x11", "1:1", "Variable"};
    for (const QString& text : cycle) {
        w->CWAspectBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWAspect), text);
    }
    EXPECT_EQ(CM::Aspect, 0.0);
    for (const char* other : {"Digital 16:10", "Photo 4x6", "Photo 11x14", "Paper 3x5", "Paper 8.5x14",
                                 "Paper 11x17", "Paper A4", "User", "0.5"}) {
        SCOPED_TRACE(other);
        qv::SetText(w->CWAspect, other);
        w->CWAspectBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWAspect), "Variable");
        EXPECT_EQ(CM::Aspect, 0.0);
    }
}

TEST_F(Aspect, WheelStepsItsOwnIndexAndWraps)
{
    Roll(w->CWAspectBttn, -1); // away from the user: up from 1:Phi
    EXPECT_EQ(qv::TextOf(w->CWAspect), "Digital 4:3");
    // AspectNow indexes the button's eight rows, from 0 for 1:Phi to 7 for Variable. It starts at
    // 0 although Variable is on show, so the first roll away gives index 1.
    EXPECT_EQ(CM::AspectNow, 1);
    ExpectGrid(324, 243);
    // Index 0 with a roll toward the user wraps to 7.
    CM::AspectNow = 0;
    Roll(w->CWAspectBttn, 1);
    EXPECT_EQ(qv::TextOf(w->CWAspect), "Variable");
    EXPECT_EQ(CM::AspectNow, 7);

    const QString down[] = {"1:1", "Paper 8.5x11", "Photo 8x10", "Photo 5x7",
                            "Digital 16:9", "Digital 4:3", "1:Phi", "Variable"};
    for (const QString& text : down) {
        Roll(w->CWAspectBttn, 1);
        EXPECT_EQ(qv::TextOf(w->CWAspect), text);
    }
    EXPECT_EQ(CM::AspectNow, 7);

    // The wheel ignores what the button put on show since.
    w->CWAspectBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWAspect), "1:Phi");
    // The click showed 1:Phi but left AspectNow at 7, so a roll away wraps it to 0, which is 1:Phi
    // again.
    Roll(w->CWAspectBttn, -1);
    EXPECT_EQ(qv::TextOf(w->CWAspect), "1:Phi");
    EXPECT_EQ(CM::AspectNow, 0);

    CountRedraws();
    // A sideways roll returns false and leaves the index unchanged.
    EXPECT_FALSE(w->CWAspectBttn_MouseWheel(0, 0, 2, 0));
    EXPECT_GT(passes, 0); // sideways: a redraw, nothing else
    EXPECT_EQ(CM::AspectNow, 0);
}

TEST_F(Aspect, LockKeepsTheGridsShapeAndOrientation)
{
    struct Case {
        Integer width, height;
        double proportion;
        const char* orientation;
    };
    // Locking writes the shorter side ÷ the longer side to six places and picks the orientation
    // from the longer side. 200 ÷ 324 gives 0.617284 either way round, and a square counts as
    // Landscape.
    const Case cases[] = {
        {324, 200, 0.617284, "Landscape"},
        {200, 324, 0.617284, "Portrait"},
        {250, 250, 1.0, "Landscape"},
        {400, 100, 0.25, "Landscape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width * 1000 + c.height);
        // Each case must begin unlocked; the second click at the end of the previous case ensures
        // that.
        ASSERT_FALSE(CM::AspectLockStatus);
        qv::SetText(w->CWGridWidth, QString::number(c.width));
        qv::SetText(w->CWGridHeight, QString::number(c.height));
        ExpectGrid(c.width, c.height);

        w->CWAspectLockBttn->click();
        EXPECT_TRUE(CM::AspectLockStatus);
        EXPECT_EQ(Picture(w->CWAspectLockBttn), "qvicon15lockclosed");
        EXPECT_DOUBLE_EQ(qv::LeadingNumber(qv::TextOf(w->CWAspect)), c.proportion);
        // Aspect holds the proportion narrowed to float, as it does for a typed text.
        EXPECT_EQ(CM::Aspect, double(float(c.proportion)));
        EXPECT_EQ(qv::TextOf(w->CWOrientation), c.orientation);
        ExpectGrid(c.width, c.height);

        w->CWAspectLockBttn->click(); // and free again, the size unchanged
        EXPECT_FALSE(CM::AspectLockStatus);
        EXPECT_EQ(Picture(w->CWAspectLockBttn), "qvicon15lockopen");
        EXPECT_EQ(qv::TextOf(w->CWAspect), "Variable");
        EXPECT_EQ(CM::Aspect, 0.0);
        ExpectGrid(c.width, c.height);
    }
}

TEST_F(Aspect, ALockedProportionHoldsThroughEveryResize)
{
    w->CWAspectLockBttn->click(); // 324 × 200
    overlay().ResizeGrid(176, -50); // the height change plays no part
    ExpectGrid(500, 309);           // 500 × 0.617284
    // 100 × 0.617284 = 61.7, which gives 62.
    qv::SetText(w->CWGridWidth, "100");
    ExpectGrid(100, 62);
    qv::SetText(w->CWGridHeight, "400"); // a height of its own is not kept
    EXPECT_EQ(CM::GridHeight, 62);

    // Locked tall, the height follows the width the other way.
    w->CWAspectLockBttn->click();
    qv::SetText(w->CWGridWidth, "200");
    qv::SetText(w->CWGridHeight, "324");
    // Unlocking, setting 200 × 324 and locking again gives 0.617284 with Portrait, so a later
    // resize derives the height as width ÷ proportion.
    w->CWAspectLockBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWOrientation), "Portrait");
    overlay().ResizeGrid(100, 0);
    ExpectGrid(300, 486); // 300 ÷ 0.617284
}

TEST_F(Aspect, LockingAGridWithoutAWidthOrHeightFreesTheAspectInstead)
{
    // A zero or negative side gives no proportion. The click leaves the lock open, sets the aspect
    // free at a finite 0, and keeps the overlay at least 1 × 1; SCOPED_TRACE packs both sides into
    // one number.
    for (const auto& [gw, gh] : {std::pair<Integer, Integer>{0, 200}, {324, 0}, {0, 0}, {-3, 200}}) {
        SCOPED_TRACE(gw * 1000 + gh);
        qv::SetText(w->CWAspect, "1:1");
        ASSERT_NE(CM::Aspect, 0.0);
        // The sides are written to the stored settings only, not through the size lists.
        CM::GridWidth = gw;
        CM::GridHeight = gh;
        w->CWAspectLockBttn->click();
        EXPECT_FALSE(CM::AspectLockStatus);
        EXPECT_EQ(Picture(w->CWAspectLockBttn), "qvicon15lockopen");
        EXPECT_EQ(qv::TextOf(w->CWAspect), "Variable");
        EXPECT_EQ(CM::Aspect, 0.0);
        EXPECT_TRUE(std::isfinite(CM::Aspect));
        EXPECT_GE(overlay().Width(), 1);
        EXPECT_GE(overlay().Height(), 1);
    }
}

// ---------------------------------------------------------------------------- line ratio

TEST_F(LineRatio, EachTextStoresItsRatioInBothProperties)
{
    struct Case {
        QString text;
        double ratio;
    };
    // Named ratios match ignoring case, and numbers of 1 or more are stored as they are. A number
    // below 1 is stored as its reciprocal, so 0.5 gives 2 and −2 gives −0.5. A text with trailing
    // letters is read by its leading number.
    const Case cases[] = {
        {"Sq Root Phi", 1.272019649514069},
        {"Marquardt Ratio", 1.1739849967053284},
        {"SilverRatio", 1.3247179577},
        {"Fibonacci Series", 1.1235},
        {"Phi Squared", 2.618033988749895},
        {"1", 1.0},
        {"2", 2.0},
        {"3", 3.0},
        {"Sq Root 2", 1.4142135623730951},
        {"Sq Root 3", 1.7320508075688772},
        {"Sq Root 5", 2.23606797749979},
        {"phi", 1.618033988749895},
        {"0.5", 2.0},              // a fraction stands for its reciprocal
        {"0.618", 1.0 / 0.618},
        {"2.5", 2.5},
        {"1.25abc", 1.25},
        {"-2", -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        qv::SetText(w->CWRatio, c.text);
        EXPECT_EQ(CM::Ratio, c.ratio);
        EXPECT_EQ(CM::RatioHold, c.ratio);
        EXPECT_EQ(qv::TextOf(w->CWRatio), c.text);
    }
}

TEST_F(LineRatio, ATextWithoutAUsableNumberKeepsTheRatioInForce)
{
    // None of these gives a usable ratio: a name with no number, empty, 0 and "0." have no
    // reciprocal, 1e-320's reciprocal overflows, and 1e999 is infinite. Each keeps Sq Root 3's
    // 1.732… in both Ratio and RatioHold.
    for (const char* text : {"User", "", "0", "0.", "abc", "1e-320", "1e999"}) {
        SCOPED_TRACE(text);
        qv::SetText(w->CWRatio, "Sq Root 3");
        qv::SetText(w->CWRatio, text);
        EXPECT_EQ(CM::Ratio, 1.7320508075688772);
        EXPECT_EQ(CM::RatioHold, 1.7320508075688772);
    }
}

TEST_F(LineRatio, TypingAFractionKeyByKeyKeepsAFiniteRatioThroughout)
{
    std::vector<double> seen;
    // The probe records Ratio each time the overlay picks a generator, so every value drawn while
    // typing can be checked.
    MyOverlay::GeneratorProbe = [&](const char*) { seen.push_back(CM::Ratio); };
    Type(w->CWRatio, "0.25");
    // The final "0.25" is stored as 1 ÷ 0.25 = 4.
    EXPECT_EQ(CM::Ratio, 4.0);
    ASSERT_FALSE(seen.empty());
    for (double r : seen)
        EXPECT_TRUE(std::isfinite(r) && r >= 1.0) << r;
    // "0" and "0." keep phi; "0.2" is the first number with a reciprocal.
    EXPECT_EQ(seen.front(), 1.618033988749895);
}

TEST_F(LineRatio, ButtonCyclesSevenNamedRatiosAndTurnsAnythingElseIntoPhi)
{
    // From phi the button walks six named rows and back to Phi. A text outside the cycle, even a
    // listed number or name, goes to Phi on the next click.
    const QString cycle[] = {"Sq Root Phi", "Marquardt Ratio", "SilverRatio", "Phi Squared",
                             "Fibonacci Series", "1", "Phi"};
    for (const QString& text : cycle) {
        w->CWRatioBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWRatio), text);
    }
    EXPECT_EQ(CM::Ratio, 1.618033988749895);
    for (const char* other : {"2", "3", "Sq Root 2", "Sq Root 3", "Sq Root 5", "User", "1.7"}) {
        SCOPED_TRACE(other);
        qv::SetText(w->CWRatio, other);
        w->CWRatioBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWRatio), "Phi");
    }
}

TEST_F(LineRatio, ButtonAndComparisonsFollowTheCurrentLanguage)
{
    // Words are read at the time of comparison, so "FI" matches the renamed phi ignoring case, and
    // the button writes the renamed next row.
    WordPhi = "Fi";
    WordSqRootPhi = "Raiz de Fi";
    qv::SetText(w->CWRatio, "FI");
    EXPECT_EQ(CM::Ratio, 1.618033988749895);
    w->CWRatioBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWRatio), "Raiz de Fi");
    EXPECT_EQ(CM::Ratio, 1.272019649514069);
}

TEST_F(LineRatio, FineArrowsStepByAThousandthOrAHundredthWithControl)
{
    // The up arrow adds 0.001 and writes three decimals: 1.618… + 0.001 shows as 1.619, and
    // RatioHold follows Ratio.
    w->CWGridWidthArrow1_Up();
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1.619");
    EXPECT_DOUBLE_EQ(CM::Ratio, 1.619);
    EXPECT_EQ(CM::RatioHold, CM::Ratio);
    // With Control held the step becomes 0.01, so 1.619 goes to 1.629; Alt leaves it at 0.001,
    // giving 1.628 on the way down.
    platform::SetModifiersForTest(Qt::ControlModifier);
    w->CWGridWidthArrow1_Up();
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1.629");
    EXPECT_DOUBLE_EQ(CM::Ratio, 1.629);
    platform::SetModifiersForTest(Qt::AltModifier); // only Control counts
    w->CWGridWidthArrow1_Down();
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1.628");

    // Below 1 the step reflects: 1.005 less a hundredth is 0.995, whose reciprocal is 1.005.
    platform::SetModifiersForTest(Qt::ControlModifier);
    qv::SetText(w->CWRatio, "1.005");
    w->CWGridWidthArrow1_Down();
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1.005");
    platform::SetModifiersForTest(Qt::NoModifier);
    // Without Control, 1.001 − 0.001 lands on 1 exactly, shown as 1.000, so there is no
    // reflection.
    qv::SetText(w->CWRatio, "1.001");
    w->CWGridWidthArrow1_Down();
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1.000");
    EXPECT_EQ(CM::Ratio, 1.0);
}

TEST_F(LineRatio, DownArrowAtOneOnlyConfirmsOne)
{
    // At 1 the down arrow keeps the ratio and the text "1" as they are, and passes stays 0: no
    // redraw is run.
    qv::SetText(w->CWRatio, "1");
    CountRedraws();
    w->CWGridWidthArrow1_Down();
    EXPECT_EQ(CM::Ratio, 1.0);
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1");
    EXPECT_EQ(passes, 0);
}

TEST_F(LineRatio, UpArrowOnARatioThatStepsToZeroLandsOnOne)
{
    qv::SetText(w->CWRatio, "-1000"); // stands for -0.001
    ASSERT_DOUBLE_EQ(CM::Ratio, -0.001);
    w->CWGridWidthArrow1_Up(); // -0.001 + 0.001 has no reciprocal
    EXPECT_EQ(CM::Ratio, 1.0);
    // The ratio reaches 1 and is written in the arrows' three-decimal form.
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1.000");
    EXPECT_TRUE(std::isfinite(CM::RatioHold));
}

TEST_F(LineRatio, ArrowsReachTheirHandlersFromAPress)
{
    // A press 3 pixels from the top of the arrow widget acts as Up and one 3 pixels from its
    // bottom as Down: phi goes to 1.619 and back to 1.618.
    QTest::mouseClick(w->CWGridWidthArrow1, Qt::LeftButton, {}, QPoint(5, 3));
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1.619");
    QTest::mouseClick(w->CWGridWidthArrow1, Qt::LeftButton, {}, QPoint(5, w->CWGridWidthArrow1->height() - 3));
    EXPECT_EQ(qv::TextOf(w->CWRatio), "1.618");
}

} // namespace
