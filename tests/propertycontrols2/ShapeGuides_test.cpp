// The shape list with the settings each shape brings along, and the guide-line selector.
#include "Support.h"

#include "app/StoredPictures.h"

#include <QApplication>

using namespace LanguageModule;
namespace CM = ControlModule;

namespace {

// Each test starts from the program as the PropertyTest fixture launches it, with w pointing at
// the existing control window.
class Shape : public PropertyTest {};
class Guides : public PropertyTest {};

// Reads the "picture" property the button carries. The guide tests compare this name with the
// table below instead of comparing icon pixels.
QString Picture(const QToolButton* button) { return button->property("picture").toString(); }

// ---------------------------------------------------------------------------- shape

TEST_F(Shape, ButtonVisitsEveryShapeOnceAndTurnsAnythingElseIntoRectangle)
{
    // The order in which the shape button steps from the launch state. The ninth click lands on
    // Rectangle, so the cycle closes on itself.
    const QString cycle[] = {"Triangle Inside", "Triangle Outside", "Oval", "Spiral", "Pentagon",
                             "Face", "Levin Dental", "Price-Time", "Rectangle"};
    for (const QString& text : cycle) {
        w->CWShapeBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWShape), text);
    }
    // An unknown name, an empty text and the lower-case "price-time" all step to Rectangle rather
    // than to the shape after them.
    for (const char* other : {"Hexagon", "", "price-time"}) {
        SCOPED_TRACE(other);
        qv::SetText(w->CWShape, other);
        w->CWShapeBttn->click();
        EXPECT_EQ(qv::TextOf(w->CWShape), "Rectangle");
    }
}

// Levin Dental forces ratio Phi and a bottom-only horizontal axis. It caps the horizontal line
// count at 2 and turns a vertical Left&Right into Center, so the vertical edge is never drawn
// twice.
TEST_F(Shape, LevinDentalSetsPhiTwoLinesFromTheBottomAndNoDoubleVerticalEdge)
{
    // lines and axisVText are typed first; linesAfter and axisVAfter are what the controls show
    // afterwards; axisV and symmetryV are the values ControlModule must then hold.
    struct Case {
        QString lines, axisVText;
        QString linesAfter, axisVAfter;
        Integer axisV, symmetryV;
    };
    // Reading the rows: 30, 10, 3 and 2 lines all become 2, while 1 and 0 stay as they are. As
    // text, "10" sorts before "2", which is why the count must be compared as a number. Left gives
    // AxisV 0 and Right gives 1, both with SymmetryV 1. None gives 3. Center, whether typed or
    // produced from Left&Right in any letter case, gives 2 with SymmetryV 2.
    const Case cases[] = {
        {"30", "Left&Right", "2", "Center", 2, 2},
        {"10", "left&right", "2", "Center", 2, 2}, // a number, not a text, is compared with 2
        {"3", "Left", "2", "Left", 0, 1},
        {"2", "Right", "2", "Right", 1, 1},
        {"1", "None", "1", "None", 3, 1},
        {"0", "Center", "0", "Center", 2, 2},
    };
    // Each case first sets Rectangle, ratio 3 and Top&Bottom, so every change Levin Dental makes
    // shows up against a known starting point.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.toStdString());
        qv::SetText(w->CWShape, "Rectangle");
        qv::SetText(w->CWRatio, "3");
        qv::SetText(w->CWAxisH, "Top&Bottom");
        qv::SetText(w->CWLineCountH, c.lines);
        qv::SetText(w->CWAxisV, c.axisVText);

        qv::SetText(w->CWShape, "Levin Dental");
        EXPECT_EQ(qv::TextOf(w->CWRatio), "Phi");
        // An exact double comparison, so the stored ratio must be exactly this literal and not a
        // computed approximation of phi.
        EXPECT_EQ(CM::Ratio, 1.618033988749895);
        EXPECT_EQ(w->CWLineCountH->text(), c.linesAfter);
        EXPECT_EQ(CM::LineCountH, Integer(c.linesAfter.toInt()));
        EXPECT_EQ(qv::TextOf(w->CWAxisH), "Bottom");
        EXPECT_EQ(CM::AxisH, 1);
        EXPECT_EQ(qv::TextOf(w->CWAxisV), c.axisVAfter);
        EXPECT_EQ(CM::AxisV, c.axisV);
        EXPECT_EQ(CM::SymmetryV, c.symmetryV);
    }
}

// Only Oval (in any letter case) changes the border, to Light Only. Only Spiral, Pentagon and Face
// change the ratio, to Phi. A prefix such as "Ova" and unknown names change nothing, and no shape
// in this list touches the axes or the line count.
TEST_F(Shape, EachShapeWritesOnlyWhatItNeedsAndNothingIsUndoneLater)
{
    struct Case {
        QString shape;
        QString ratio, borderType; // what the controls show afterwards
    };
    // Start each time from ratio 2 and border Line/Dark.
    const Case cases[] = {
        {"Rectangle", "2", "Line/Dark"},   {"Triangle Inside", "2", "Line/Dark"}, {"Triangle Outside", "2", "Line/Dark"},
        {"Price-Time", "2", "Line/Dark"},  {"Oval", "2", "Light Only"},         {"oVAL", "2", "Light Only"},
        {"Spiral", "Phi", "Line/Dark"},    {"Pentagon", "Phi", "Line/Dark"},    {"Face", "Phi", "Line/Dark"},
        {"Ova", "2", "Line/Dark"},         {"Hexagon", "2", "Line/Dark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape.toStdString());
        qv::SetText(w->CWShape, "Rectangle");
        qv::SetText(w->CWRatio, "2");
        qv::SetText(w->CWBorderType, "Line/Dark");
        // The axes and the line count are captured before the switch, so the later checks prove
        // the new shape left them untouched.
        const QString axisH = qv::TextOf(w->CWAxisH), axisV = qv::TextOf(w->CWAxisV);
        const QString lines = w->CWLineCountH->text();
        qv::SetText(w->CWShape, c.shape);
        // The typed text is kept as typed: "oVAL" is not rewritten to "Oval".
        EXPECT_EQ(qv::TextOf(w->CWShape), c.shape);
        EXPECT_EQ(qv::TextOf(w->CWRatio), c.ratio);
        EXPECT_EQ(qv::TextOf(w->CWBorderType), c.borderType);
        EXPECT_EQ(CM::BorderType, c.borderType);
        EXPECT_EQ(qv::TextOf(w->CWAxisH), axisH);
        EXPECT_EQ(qv::TextOf(w->CWAxisV), axisV);
        EXPECT_EQ(w->CWLineCountH->text(), lines);
    }
    // No shape restores what another set.
    qv::SetText(w->CWShape, "Oval");
    // Rectangle after Spiral and Oval keeps Spiral's Phi and Oval's Light Only, because switching
    // to a shape never resets what an earlier shape wrote.
    qv::SetText(w->CWShape, "Spiral");
    qv::SetText(w->CWShape, "Rectangle");
    EXPECT_EQ(qv::TextOf(w->CWRatio), "Phi");
    EXPECT_EQ(qv::TextOf(w->CWBorderType), "Light Only");
}

TEST_F(Shape, TypingOvalChangesTheBorderOnlyAtTheLastKeyAndRedrawsAtEach)
{
    qv::SetText(w->CWBorderType, "Line/Dark");
    std::vector<QString> borderAtRedraw;
    // The probe records the border at every pattern pass, so the test can see which border each
    // redraw used.
    MyOverlay::GeneratorProbe = [&](const char*) { borderAtRedraw.push_back(CM::BorderType); };
    w->CWShape->lineEdit()->selectAll();
    // After selectAll, "O", "Ova" and the other partial texts do not match Oval, so the border
    // must stay Line/Dark after each key.
    for (const char* key : {"O", "v", "a"}) {
        QTest::keyClicks(w->CWShape->lineEdit(), key);
        EXPECT_EQ(CM::BorderType, "Line/Dark") << key;
    }
    const size_t before = borderAtRedraw.size();
    EXPECT_GE(before, 3u); // one redraw at least for each key
    // The final "l" completes "Oval". The border switches and at least one more redraw follows,
    // and that redraw already sees Light Only.
    QTest::keyClicks(w->CWShape->lineEdit(), "l");
    EXPECT_EQ(qv::TextOf(w->CWShape), "Oval");
    EXPECT_EQ(CM::BorderType, "Light Only");
    EXPECT_GT(borderAtRedraw.size(), before);
    EXPECT_EQ(borderAtRedraw.back(), "Light Only"); // the last redraw shows the new band
}

TEST_F(Shape, TheButtonFollowsTheCurrentWordsEvenForATextThatIsNoRow)
{
    // The translatable words are replaced. The button then matches the current text against these
    // words in any letter case, and Pentagon's successor, Face, is shown as "Gesicht".
    WordFace = "Gesicht";
    WordPentagon = "Fuenfeck";
    qv::SetText(w->CWShape, "fuenfeck");
    w->CWShapeBttn->click();
    EXPECT_EQ(qv::TextOf(w->CWShape), "Gesicht");
    // "Gesicht" is not a row of the combo box, so the box shows a text outside its list.
    EXPECT_EQ(w->CWShape->findText("Gesicht"), -1);
    qv::SetText(w->CWRatio, "3");
    qv::SetText(w->CWShape, "Rectangle");
    // A typed face name in upper case still sets the ratio to Phi, because the match uses the
    // current word and ignores letter case.
    qv::SetText(w->CWShape, "GESICHT"); // a face still brings phi along
    EXPECT_EQ(qv::TextOf(w->CWRatio), "Phi");
}

// ---------------------------------------------------------------------------- guide lines

struct GuideRow {
    // The mode text the button writes into CM::CWCrossHair.
    const char* code;
    // The stored picture name the button shows while this mode is the current one.
    const char* picture;
};
// The 24 modes in cycle order with the picture of each.
const GuideRow kGuides[24] = {
    {"HorVer", "qvicon15crosshorver"},     {"Diagonal", "qvicon15crossdiag"},
    {"AVVer", "qvicon15diagavver"},        {"AVHor", "qvicon15diagavhor"},
    {"Corner382", "qvicon15corner382"},    {"Corner382r", "qvicon15corner382r"},
    {"Corner618", "qvicon15corner618"},    {"Corner618r", "qvicon15corner618r"},
    {"382-382", "qvicon15382382"},         {"618-618", "qvicon15618618"},
    {"382-382r", "qvicon15382382r"},       {"382-618", "qvicon15382618"},
    {"Diag-382a", "qvicon15diag382a"},     {"Diag-382b", "qvicon15diag382b"},
    {"Diag-382c", "qvicon15diag382c"},     {"Diag-382d", "qvicon15diag382d"},
    {"Diag-618a", "qvicon15diag618a"},     {"Diag-618b", "qvicon15diag618b"},
    {"Diag-618c", "qvicon15diag618c"},     {"Diag-618d", "qvicon15diag618d"},
    {"0-382-1000", "qvicon1503821000"},    {"0-500-1000", "qvicon1505001000"},
    {"0-xxx-1000", "qvicon150xxx1000"},    {"None", "qvicon15crossnone"},
};

// The button always shows the picture of the mode its next press selects. After press k the mode
// is kGuides[k] and the picture is kGuides[(k+1) % 24], so the 24th press selects None and shows
// HorVer's picture again.
TEST_F(Guides, TwentyFourPressesFromNoneVisitEveryModeWithTheNextOnesPictureShown)
{
    ASSERT_EQ(CM::CWCrossHair, "None");
    EXPECT_EQ(Picture(w->CWCrossBttn), "qvicon15crosshorver");
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(kGuides[k].code);
        w->CWCrossBttn->click();
        EXPECT_EQ(CM::CWCrossHair, kGuides[k].code);
        const char* next = kGuides[(k + 1) % 24].picture;
        EXPECT_EQ(Picture(w->CWCrossBttn), next);
        ASSERT_NE(StoredPictures::ByName(next), nullptr);
        EXPECT_FALSE(w->CWCrossBttn->icon().isNull());
    }
    // DiagonalNow is the wheel's own position, and button presses never move it.
    EXPECT_EQ(CM::DiagonalNow, 0); // presses leave the wheel alone
}

TEST_F(Guides, APressStepsFromAnyLetterCaseAndLeavesAnUnknownModeAlone)
{
    // The stored mode is matched in any letter case. "diag-382D" matches Diag-382d, the 16th mode,
    // so the press selects Diag-618a and shows Diag-618b's picture.
    CM::CWCrossHair = "diag-382D"; // as a settings file may hold it
    w->CWCrossBttn->click();
    EXPECT_EQ(CM::CWCrossHair, "Diag-618a");
    EXPECT_EQ(Picture(w->CWCrossBttn), "qvicon15diag618b");

    // An unknown mode matches no row. The press keeps both the mode and the previous picture, yet
    // it still redraws.
    CM::CWCrossHair = "Sideways";
    CountRedraws();
    w->CWCrossBttn->click();
    EXPECT_EQ(CM::CWCrossHair, "Sideways");
    EXPECT_EQ(Picture(w->CWCrossBttn), "qvicon15diag618b");
    EXPECT_GT(passes, 0); // still redrawn
}

TEST_F(Guides, WheelMovesItsOwnPositionForwardTowardTheUserAndWraps)
{
    // Wheel position p selects kGuides[p - 1]. One step back from 0 wraps to 24, which selects
    // None, and the button shows the picture of the next mode, HorVer.
    Roll(w->CWCrossBttn, -1); // first backward step from the start
    EXPECT_EQ(CM::DiagonalNow, 24);
    EXPECT_EQ(CM::CWCrossHair, "None");
    EXPECT_EQ(Picture(w->CWCrossBttn), "qvicon15crosshorver");
    Roll(w->CWCrossBttn, 1); // 24 → 1
    EXPECT_EQ(CM::DiagonalNow, 1);
    EXPECT_EQ(CM::CWCrossHair, "HorVer");
    EXPECT_EQ(Picture(w->CWCrossBttn), "qvicon15crossdiag");
    Roll(w->CWCrossBttn, -1); // 1 → 24
    EXPECT_EQ(CM::CWCrossHair, "None");

    // Starting from position 24, the forward steps wrap to 1 and then visit every mode in table
    // order, ending again at 24 with None.
    for (int k = 0; k < 24; ++k) { // forward all the way round
        Roll(w->CWCrossBttn, 1);
        EXPECT_EQ(CM::CWCrossHair, kGuides[k].code);
        EXPECT_EQ(Picture(w->CWCrossBttn), kGuides[(k + 1) % 24].picture);
    }
    // Five notches still move exactly one place, here from 24 to 1.
    Roll(w->CWCrossBttn, 5); // a large roll moves one place
    EXPECT_EQ(CM::DiagonalNow, 1);
    EXPECT_FALSE(w->CWCrossBttn_MouseWheel(0, 0, 0, 1));
}

TEST_F(Guides, TheWheelIgnoresWhatPressesChoseAndASidewaysRollRestatesItsPosition)
{
    for (int k = 0; k < 3; ++k)
        w->CWCrossBttn->click();
    EXPECT_EQ(CM::CWCrossHair, "AVVer");
    // The three presses moved only CWCrossHair. The wheel still stood at 0, so one step forward
    // selects kGuides[0], HorVer, whatever the presses chose.
    Roll(w->CWCrossBttn, 1); // the wheel's position was still 0
    EXPECT_EQ(CM::CWCrossHair, "HorVer");

    w->CWCrossBttn->click();
    EXPECT_EQ(CM::CWCrossHair, "Diagonal");
    // A sideways roll does not move the wheel. It writes the mode of the wheel's current position,
    // 1 (HorVer), over the Diagonal chosen by the press.
    Roll(w->CWCrossBttn, 0); // sideways: the wheel's own mode again
    EXPECT_EQ(CM::DiagonalNow, 1);
    EXPECT_EQ(CM::CWCrossHair, "HorVer");
}

TEST_F(Guides, ASidewaysRollBeforeAnyStepChangesNothingButRedraws)
{
    // With the wheel still at 0 there is no position to restate. The mode stays Corner618 and the
    // picture stays HorVer's from launch, but a redraw still happens.
    CM::CWCrossHair = "Corner618";
    CountRedraws();
    Roll(w->CWCrossBttn, 0);
    EXPECT_EQ(CM::DiagonalNow, 0);
    EXPECT_EQ(CM::CWCrossHair, "Corner618");
    EXPECT_EQ(Picture(w->CWCrossBttn), "qvicon15crosshorver");
    EXPECT_GT(passes, 0);
}

TEST_F(Guides, TheSelectedGuidesAreDrawnOverTheGrid)
{
    // The cross-hair's vertical line runs down the grid's middle column.
    const int x = 324 / 2 - 1, y = 30;
    EXPECT_FALSE(Opaque(x, y));
    w->CWCrossBttn->click();
    ASSERT_EQ(CM::CWCrossHair, "HorVer");
    EXPECT_TRUE(Opaque(x, y));
    // The 23 further presses after the first one complete the cycle at None, the 24th mode, which
    // removes the line again.
    for (int k = 1; k < 24; ++k)
        w->CWCrossBttn->click();
    ASSERT_EQ(CM::CWCrossHair, "None");
    EXPECT_FALSE(Opaque(x, y));
}

TEST_F(Guides, EnteringTheButtonGivesItTheFocus)
{
    // Focus starts on the grid width field, so the check after the Enter event shows that the
    // button took the focus away from it.
    w->CWGridWidth->setFocus();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w->CWCrossBttn, &enter);
    EXPECT_EQ(w->focusWidget(), w->CWCrossBttn);
    const QString mode = CM::CWCrossHair;
    // A mouse move over the button must not count as a press.
    QTest::mouseMove(w->CWCrossBttn, QPoint(4, 4));
    EXPECT_EQ(CM::CWCrossHair, mode);
}

} // namespace
