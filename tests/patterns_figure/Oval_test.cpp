/*
 * Tests the horizontal and vertical oval generators, starting each case with Canvas so the
 * picture, mask and reports begin empty. Axis types the placement word into the control window's
 * axis box, the line counts are set directly, and the generator is then called. OvalIn recognises
 * an oval by the four points where it touches its box and by a clear centre. After drawing, the
 * tests check the shared end-point fields, the data-window reports and the picture colour.
 */
#include "FigureSupport.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "util/Notify.h"

#include <QComboBox>
#include <QImage>

namespace {
struct Box {
    int left, top, width, height;
};

// The four points where an oval drawn in the box touches it, within a pixel.
::testing::AssertionResult OvalIn(const Box& b)
{
    // The centre uses width - 1 and height - 1 because the box's far edge is left + width - 1; for
    // {10, 10, 323, 199} that gives cx = 171, cy = 109 and a bottom touch point on row 208.
    const double cx = b.left + (b.width - 1) / 2.0, cy = b.top + (b.height - 1) / 2.0;
    const double points[4][2] = {
        {cx, double(b.top)}, {cx, double(b.top + b.height - 1)}, {double(b.left), cy}, {double(b.left + b.width - 1), cy}};
    for (const auto& p : points)
        if (!InkNear(p[0], p[1]))
            return ::testing::AssertionFailure() << "no oval near (" << p[0] << ", " << p[1] << ")";
    // Nothing inside the box beyond the outline, at its centre.
    if (b.width > 8 && b.height > 8 && InkNear(cx, cy, 2))
        return ::testing::AssertionFailure() << "ink at the centre of the box";
    return ::testing::AssertionSuccess();
}
} // namespace

class Oval : public FigureTest {
protected:
    // Only the box's text changes and its signals are blocked, so no redraw runs before the
    // generator is called directly.
    void Axis(bool horizontal, const QString& word)
    {
        ControlWindow* cw = ControlWindow::Instance();
        QComboBox* box = horizontal ? cw->CWAxisH : cw->CWAxisV;
        const QSignalBlocker quiet(box); // the box's text only; no redraw
        box->setEditText(word);
    }
};

TEST_F(Oval, NestedBoxesShrinkByTheRatioAndSitAsTheAxisSays)
{
    using namespace LanguageModule;
    struct Case {
        bool horizontal;
        QString word;
        Box boxes[3];
    };
    // Each box is about 1 / 1.618 of the one before (323 to 199 to 123 wide, 199 to 123 to 75
    // high). Top and Left keep the first box's top or left edge, Bottom and Right push the smaller
    // boxes toward the far edge, and Center centres them.
    const std::vector<Case> cases = {
        {true, WordTop, {{10, 10, 323, 199}, {71, 10, 199, 123}, {110, 10, 123, 75}}},
        {true, WordBottom, {{10, 10, 323, 199}, {71, 86, 199, 123}, {110, 133, 123, 75}}},
        {true, WordCenter, {{10, 10, 323, 199}, {71, 48, 199, 123}, {110, 71, 123, 75}}},
        {false, WordLeft, {{10, 10, 323, 199}, {10, 48, 199, 123}, {10, 71, 123, 75}}},
        {false, WordRight, {{10, 10, 323, 199}, {133, 48, 199, 123}, {210, 71, 123, 75}}},
        {false, WordCenter, {{10, 10, 323, 199}, {71, 48, 199, 123}, {110, 71, 123, 75}}},
    };
    for (const Case& c : cases) {
        // A 324 x 200 grid with a border of 10, so the first box {10, 10, 323, 199} is the grid
        // less its last row and column.
        Canvas(324, 200, 10);
        Axis(c.horizontal, c.word);
        (c.horizontal ? ControlModule::LineCountH : ControlModule::LineCountV) = 3;
        (c.horizontal ? ControlModule::LineCountV : ControlModule::LineCountH) = 0;
        if (c.horizontal)
            Overlay().xDrawOvalH();
        else
            Overlay().xDrawOvalV();
        for (const Box& b : c.boxes)
            EXPECT_TRUE(OvalIn(b)) << c.word.toStdString() << " box at " << b.left << ", " << b.top;
        // The shared end points keep the last oval's box.
        const Box& last = c.boxes[2];
        // The end-point fields keep the last box as left, top, width and height, so x2 and y2 hold
        // its size, not its far corner.
        EXPECT_EQ(ControlModule::x1, last.left) << c.word.toStdString();
        EXPECT_EQ(ControlModule::y1, last.top) << c.word.toStdString();
        EXPECT_EQ(ControlModule::x2, last.width);
        EXPECT_EQ(ControlModule::y2, last.height);
        // Only the end edge is listed, once.
        EXPECT_EQ(reports, (c.horizontal ? Reports{{"ListY", 209}} : Reports{{"ListX", 333}}));
        // (10, 109) is the left touch point of the full-size oval, which must be painted in the
        // grid colour.
        EXPECT_EQ(PictureColor(10, 109), kGridColor);
    }
}

TEST_F(Oval, BothEndsDrawEveryOvalAgainstEachEdge)
{
    using namespace LanguageModule;
    Canvas(324, 200, 10);
    Axis(true, WordTopBottom);
    ControlModule::LineCountH = 3;
    ControlModule::LineCountV = 0;
    ShowDataWindow(); // the ovals list the end edge only, shown or not
    Overlay().xDrawOvalH();
    // Top-bottom gives five ovals: the shared full box, then two shrinking boxes against the top
    // and two against the bottom.
    for (const Box& b : {Box{10, 10, 323, 199}, Box{71, 10, 199, 123}, Box{110, 10, 123, 75}, Box{71, 86, 199, 123},
                         Box{110, 133, 123, 75}})
        EXPECT_TRUE(OvalIn(b)) << b.left << ", " << b.top;
    EXPECT_EQ(reports, (Reports{{"ListY", 209}}));
    EXPECT_EQ(Overlay().i, 4);

    Canvas(324, 200, 10);
    Axis(false, WordLeftRight);
    ControlModule::LineCountV = 2;
    Overlay().xDrawOvalV();
    // With a count of 2 and left-right there is the full box and one smaller box against each
    // side.
    for (const Box& b : {Box{10, 10, 323, 199}, Box{10, 48, 199, 123}, Box{133, 48, 199, 123}})
        EXPECT_TRUE(OvalIn(b)) << b.left << ", " << b.top;
    EXPECT_EQ(reports, (Reports{{"ListX", 333}}));
}

TEST_F(Oval, CirclesInASquareGridAndOneOvalForRatioOne)
{
    using namespace LanguageModule;
    Canvas(200, 200);
    Axis(true, WordCenter);
    ControlModule::LineCountH = 2;
    Overlay().xDrawOvalH();
    // Circle 2: diameter Round(123.6) - 1 = 123 at trunc(38.2) = 38 both ways.
    EXPECT_TRUE(OvalIn({38, 38, 123, 123}));
    // The circle at 38 with diameter 123 has radius 61 and centre 99. 0.7071 r is about 43, so the
    // checks look near (142, 142) and (56, 142), where only a round outline has ink.
    const double r = 61, c = 38 + 61;
    EXPECT_TRUE(InkNear(c + r * 0.7071, c + r * 0.7071));
    EXPECT_TRUE(InkNear(c - r * 0.7071, c + r * 0.7071));

    Canvas(324, 200, 10);
    ControlModule::LineCountH = 1;
    Overlay().xDrawOvalH();
    // With a ratio of 1 every box equals the full one, so five ovals must land exactly on the
    // single oval's pixels.
    const QImage one = ControlModule::m->copy();
    Canvas(324, 200, 10);
    ControlModule::Ratio = 1;
    ControlModule::LineCountH = 5;
    Overlay().xDrawOvalH();
    EXPECT_TRUE(*ControlModule::m == one);
}

TEST_F(Oval, NoOvalForCountZeroOrAnAxisWithoutPlacement)
{
    using namespace LanguageModule;
    const std::pair<QString, Integer> cases[] = {{WordTop, 0}, {WordNone, 3}, {QStringLiteral("Diagonal"), 3}};
    // Each case must leave no ink and no report at all, not even the end-edge listing.
    for (const auto& [word, count] : cases) {
        Canvas(324, 200, 10);
        Axis(true, word);
        ControlModule::LineCountH = count;
        Overlay().xDrawOvalH();
        EXPECT_EQ(InkCount(), 0) << word.toStdString();
        EXPECT_TRUE(reports.empty()) << word.toStdString();
    }
}
