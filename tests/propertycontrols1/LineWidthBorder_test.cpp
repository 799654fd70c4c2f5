// The line width and border fields: their cascade (width → border → overlay → grid size
// fields), arrows, wheel, keys and cycling buttons, and the values typed into them.
#include "PropsSupport.h"

#include "controlwindow/Controls.h"

#include <QToolButton>

namespace {

// Checks how the line width and the border share the overlay. Brush is the line width, Border is
// the band around the grid, and GridXYOrigin is where the frame line starts to be drawn.
class LineWidthBorder : public PropsTest {
protected:
    // The grid is where it was on the screen and as large.
    void expectGridKept(const QRect& grid)
    {
        // The grid must keep its place and size on the screen, and the size fields must show that
        // size.
        EXPECT_EQ(gridOnScreen(), grid);
        EXPECT_EQ(w->CWGridWidth->text(), QString::number(grid.width()));
        EXPECT_EQ(w->CWGridHeight->text(), QString::number(grid.height()));
    }
    void expectOrigin()
    {
        // Worked example: with Border 2 and Brush 4 the origin is 2 - 2 = 0. With Border 1 and
        // Brush 6 it is 1 - 3 = -2, so the line starts outside the mask.
        EXPECT_EQ(ControlModule::GridXYOrigin,
                  ControlModule::Border - Integer(std::floor(double(ControlModule::Brush) / 2.0)));
    }
    // Rows of the grid's top frame line that are drawn, in the middle column.
    static int topLineThickness()
    {
        // The middle column of the grid, measured from the origin. A negative origin starts the
        // scan at row 0.
        const int x = int(ControlModule::GridXYOrigin + ControlModule::GridWidth / 2);
        int y = int(std::max<Integer>(ControlModule::GridXYOrigin, 0));
        int rows = 0;
        // Counts black rows downward until the first row that is not black, or the bottom of the
        // mask.
        while (y < ControlModule::m->height() && qGray(ControlModule::m->pixel(x, y)) == 0) {
            ++rows;
            ++y;
        }
        return rows;
    }
};

TEST_F(LineWidthBorder, AThickLineTakesItsRoomFromTheGridAndAThinOneGivesItBack)
{
    // Width 1 to 4: the band widens to 2 inside the overlay, the grid gives up 4 pixels.
    const QRect before = overlayRect();
    // From width 1 and border 0, width 4 sets the border to 2. The overlay stays the same size, so
    // the grid loses 2 × 2 pixels each way: 324 × 200 becomes 320 × 196.
    type(w->CWBrush, QStringLiteral("4"));
    EXPECT_EQ(w->CWBorder->text(), "2");
    EXPECT_EQ(ControlModule::Border, 2);
    EXPECT_EQ(overlayRect(), before);
    EXPECT_EQ(w->CWGridWidth->text(), "320");
    EXPECT_EQ(w->CWGridHeight->text(), "196");
    // 2 - floor(4 / 2) = 0, so the 4-pixel line starts exactly at the mask's edge.
    EXPECT_EQ(ControlModule::GridXYOrigin, 0);
    EXPECT_EQ(topLineThickness(), 4);

    // Width 3: the band drops to 1 and the overlay closes in around the same grid.
    const QRect grid = gridOnScreen();
    // Width 3 lowers the border to 1. The overlay shrinks by 1 on each side, so the grid keeps the
    // same place and size on the screen.
    type(w->CWBrush, QStringLiteral("3"));
    EXPECT_EQ(w->CWBorder->text(), "1");
    EXPECT_EQ(overlayRect(), before.adjusted(1, 1, -1, -1));
    expectGridKept(grid);
    EXPECT_EQ(ControlModule::GridXYOrigin, 0);
    EXPECT_EQ(topLineThickness(), 3);
}

TEST_F(LineWidthBorder, ASmallBorderFollowsTheLineWidthDownALargeOneStays)
{
    type(w->CWBrush, QStringLiteral("10"));
    type(w->CWBorder, QStringLiteral("5"));
    const QRect grid = gridOnScreen();
    const QRect before = overlayRect();
    // A border of 5 equals half the old width of 10, so it follows the width down to 0. The
    // overlay shrinks 5 per side around the same grid.
    type(w->CWBrush, QStringLiteral("1"));
    EXPECT_EQ(w->CWBorder->text(), "0"); // written with "####0"
    EXPECT_EQ(ControlModule::Border, 0);
    EXPECT_EQ(overlayRect(), before.adjusted(5, 5, -5, -5));
    expectGridKept(grid);

    for (const char* border : {"12", "40"}) {
        SCOPED_TRACE(border);
        type(w->CWBorder, QString::fromLatin1(border));
        type(w->CWBrush, QStringLiteral("2"));
        EXPECT_EQ(w->CWBorder->text(), QString::fromLatin1(border));
        // These borders stay, so the origin is the border less floor(2 / 2) = 1.
        EXPECT_EQ(ControlModule::GridXYOrigin, ControlModule::Border - 1);
    }

    // The half-width is compared unrounded: width 3 lowers a border of 2 to 1.
    type(w->CWBorder, QStringLiteral("2"));
    type(w->CWBrush, QStringLiteral("3"));
    EXPECT_EQ(w->CWBorder->text(), "1");

    // A border narrower than half the line width is applied as typed; the next width
    // change makes room.
    type(w->CWBrush, QStringLiteral("6"));
    // Typing a border is not checked against the width: 1 is kept with width 6, and the origin
    // becomes 1 - 3 = -2.
    type(w->CWBorder, QStringLiteral("1"));
    EXPECT_EQ(ControlModule::Border, 1);
    EXPECT_EQ(ControlModule::GridXYOrigin, -2);
    // Width 7 raises the border to floor(7 / 2) = 3, and the origin returns to 3 - 3 = 0.
    type(w->CWBrush, QStringLiteral("7"));
    EXPECT_EQ(w->CWBorder->text(), "3");
    expectOrigin();
}

TEST_F(LineWidthBorder, WhateverIsTypedAsLineWidthEndsInASoundWidthAndBand)
{
    struct Case {
        const char* typed;
        Integer brush;
        const char* shown;
        Integer border;
    };
    // The border follows from the width as floor(width / 2): 2.9 is read as 2 and gives 1, 999
    // gives 499. A negative width keeps the border at 0, while the field keeps its negative text.
    const Case cases[] = {
        {"abc", 0, "abc", 0},  {"", 0, "", 0},         {"2.9", 2, "2.9", 1}, {"-7", -7, "-7", 0},
        {"999", 999, "999", 499},
        {"5000", 999, "999", 499},                 // beyond the most the field takes by typing
        {"-99999999999999999999", -999, "-999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts from width 1, border 0 and a 324 × 200 grid, so only the typed width
        // decides the result.
        type(w->CWBrush, QStringLiteral("1"));
        type(w->CWBorder, QStringLiteral("0"));
        type(w->CWGridWidth, QStringLiteral("324"));
        type(w->CWGridHeight, QStringLiteral("200"));
        RedrawWatch watch;
        type(w->CWBrush, QString::fromLatin1(c.typed));
        EXPECT_EQ(ControlModule::Brush, c.brush);
        EXPECT_EQ(w->CWBrush->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(ControlModule::Border, c.border);
        EXPECT_EQ(qv::LeadingNumber(w->CWBorder->text()), double(c.border));
        EXPECT_TRUE(watch.redrawn());
        expectOrigin();
        // The stored OverlayWidth must agree with the overlay window, and the grid width must be
        // that width less the band on both sides.
        EXPECT_EQ(ControlModule::OverlayWidth, overlay().Width());
        EXPECT_EQ(ControlModule::GridWidth, overlay().Width() - 2 * ControlModule::Border);
    }
    // No case may leave anything in the fixture's unhandled list.
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(LineWidthBorder, LineWidthArrowsKeepWithinZeroToThirty)
{
    type(w->CWBrush, QStringLiteral("1"));
    // Down from 1 gives 0, written as empty.
    clickArrow(w->CWBrushArrow, false);
    EXPECT_EQ(w->CWBrush->text(), "");
    EXPECT_EQ(ControlModule::Brush, 0);
    // At 0 a further click changes nothing and does not redraw.
    RedrawWatch atZero;
    clickArrow(w->CWBrushArrow, false);
    EXPECT_EQ(ControlModule::Brush, 0);
    EXPECT_FALSE(atZero.redrawn());

    type(w->CWBrush, QStringLiteral("29"));
    clickArrow(w->CWBrushArrow, true);
    EXPECT_EQ(w->CWBrush->text(), "30");
    EXPECT_EQ(ControlModule::Brush, 30);
    RedrawWatch atThirty;
    // At 30 a further click changes nothing and does not redraw.
    clickArrow(w->CWBrushArrow, true);
    EXPECT_EQ(w->CWBrush->text(), "30");
    EXPECT_FALSE(atThirty.redrawn());

    // A wider typed line comes down to 30 at once, on the picture too (the grid's frame
    // alone is drawn, so its top line shows the width).
    type(w->CWLineCountH, QStringLiteral("0"));
    type(w->CWLineCountV, QStringLiteral("0"));
    type(w->CWBrush, QStringLiteral("45"));
    // Typing accepts widths above 30, and the picture draws them.
    EXPECT_EQ(topLineThickness(), 45);
    // Up clamps 45 straight to 30 and redraws, so the top line shrinks to 30 rows.
    w->CWBrushArrow->up();
    EXPECT_EQ(w->CWBrush->text(), "30");
    EXPECT_EQ(ControlModule::Brush, 30);
    EXPECT_EQ(topLineThickness(), 30);
    // And a negative one comes up to 0.
    type(w->CWBrush, QStringLiteral("-3"));
    // Down clamps -3 to 0, written as empty.
    w->CWBrushArrow->down();
    EXPECT_EQ(w->CWBrush->text(), "");
    EXPECT_EQ(ControlModule::Brush, 0);
}

TEST_F(LineWidthBorder, LineWidthWheelKeysAndButton)
{
    for (QWidget* over : {static_cast<QWidget*>(w->CWBrush), static_cast<QWidget*>(w->CWBrushBttn)}) {
        SCOPED_TRACE(over->objectName().toStdString());
        type(w->CWBrush, QString());
        // An empty field counts as 0, and the wheel steps it to -1 with no lower bound.
        roll(over, true);
        EXPECT_EQ(w->CWBrush->text(), "-1");
        EXPECT_EQ(ControlModule::Brush, -1);
        type(w->CWBrush, QStringLiteral("30"));
        // The wheel has no upper bound of 30: 30 goes to 31.
        roll(over, false);
        EXPECT_EQ(w->CWBrush->text(), "31");
    }
    // Both calls return false. The deltaY of 1 takes 31 back to 30, and the sideways call over the
    // button changes nothing.
    EXPECT_FALSE(w->CWBrush_MouseWheel(0, 0, 0, 1));
    EXPECT_FALSE(w->CWBrushBttn_MouseWheel(0, 0, 5, 0));
    EXPECT_EQ(w->CWBrush->text(), "30");

    type(w->CWBrush, QStringLiteral("30"));
    // The up key has no upper bound: 30 goes to 31.
    key(w->CWBrush, Qt::Key_Up);
    EXPECT_EQ(w->CWBrush->text(), "31");
    type(w->CWBrush, QStringLiteral("0"));
    // At 0 the down key leaves the field as typed.
    key(w->CWBrush, Qt::Key_Down);
    EXPECT_EQ(w->CWBrush->text(), "0");
    EXPECT_FALSE(w->CWBrush_KeyDown(QString(QChar(30))));

    // The button cycles 1, 2, 3. Any other text restarts at 1; "01" does too, because the match is
    // made on the text.
    const std::pair<const char*, const char*> cycle[] = {
        {"1", "2"}, {"2", "3"}, {"3", "1"}, {"7", "1"}, {"01", "1"}, {"", "1"}, {"abc", "1"}};
    for (const auto& [from, to] : cycle) {
        type(w->CWBrush, QString::fromLatin1(from));
        w->CWBrushBttn->click();
        EXPECT_EQ(w->CWBrush->text(), QString::fromLatin1(to)) << from;
    }
}

TEST_F(LineWidthBorder, TheBorderGrowsAndShrinksTheOverlayAroundTheSameGrid)
{
    const QRect grid = gridOnScreen();
    const QRect before = overlayRect();
    // A click adds the band on every side of the same grid, so the overlay grows 12 pixels each
    // way and its width by 24.
    w->CWBorderBttn->click(); // "0" gives "12"
    EXPECT_EQ(w->CWBorder->text(), "12");
    EXPECT_EQ(overlayRect(), before.adjusted(-12, -12, 12, 12));
    expectGridKept(grid);
    EXPECT_EQ(ControlModule::OverlayWidth, before.width() + 24);

    QStringList seen;
    for (int k = 0; k < 6; ++k) {
        w->CWBorderBttn->click();
        seen << w->CWBorder->text();
    }
    // Six more clicks run 40 up to 200 and then back to 12. The grid stays put throughout.
    EXPECT_EQ(seen, QStringList({"40", "80", "120", "160", "200", "12"}));
    expectGridKept(grid);

    type(w->CWBorder, QStringLiteral("200"));
    const QRect at200 = overlayRect();
    w->CWBorderBttn->click();
    // From 200 back to 12, the overlay gives up 188 pixels on each side.
    EXPECT_EQ(overlayRect(), at200.adjusted(188, 188, -188, -188));
    expectGridKept(grid);

    // Any text outside the cycle, including "0", empty and "012", restarts it at 12.
    for (const char* other : {"13", "0", "", "012"}) {
        type(w->CWBorder, QString::fromLatin1(other));
        w->CWBorderBttn->click();
        EXPECT_EQ(w->CWBorder->text(), "12") << other;
    }
    expectGridKept(grid);
    expectOrigin();
}

TEST_F(LineWidthBorder, BorderArrowsStopAtZeroAndAtTheScreensHeight)
{
    type(w->CWBorder, QStringLiteral("1"));
    const QRect grid = gridOnScreen();
    const QRect before = overlayRect();
    // Down from 1 gives 0, written as empty. The overlay loses a pixel on each side.
    clickArrow(w->CWBorderArrow, false);
    EXPECT_EQ(w->CWBorder->text(), "");
    EXPECT_EQ(ControlModule::Border, 0);
    EXPECT_EQ(overlayRect(), before.adjusted(1, 1, -1, -1));
    RedrawWatch atZero;
    // At 0 a further click changes nothing and does not redraw.
    clickArrow(w->CWBorderArrow, false);
    EXPECT_EQ(ControlModule::Border, 0);
    EXPECT_FALSE(atZero.redrawn());

    type(w->CWBorder, QStringLiteral("99"));
    // Unlike the line counts and the width, the border arrows do not stop at 100 or 30: 99 steps
    // to 100.
    clickArrow(w->CWBorderArrow, true);
    EXPECT_EQ(w->CWBorder->text(), "100");
    expectGridKept(grid);

    // The test screen is 900 pixels high.
    type(w->CWBorder, QStringLiteral("900"));
    const QRect at900 = overlayRect();
    RedrawWatch atBound;
    // At the screen's height a click changes nothing. The overlay is not resized or redrawn.
    clickArrow(w->CWBorderArrow, true);
    EXPECT_EQ(w->CWBorder->text(), "900");
    EXPECT_EQ(ControlModule::Border, 900);
    EXPECT_EQ(overlayRect(), at900);
    EXPECT_FALSE(atBound.redrawn());
    expectGridKept(grid);
}

TEST_F(LineWidthBorder, WhateverIsTypedAsBorderKeepsTheOverlayInStepWithTheSetting)
{
    struct Case {
        const char* typed;
        Integer border;
        const char* shown;
    };
    // A negative border is clamped to 0 and the field is rewritten as empty. A border above the
    // screen's height becomes 900. Within range the typed text stays: "0012" keeps its zeros.
    const Case cases[] = {
        {"abc", 0, "abc"}, {"", 0, ""},         {"7.8", 7, "7.8"},      {"0012", 12, "0012"},
        {"-5", 0, ""},     {"-99999", 0, ""},   {"900", 900, "900"},
        {"950", 900, "900"}, // wider than the screen is high
        {"99999999999999999999", 900, "900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from a border of 10, and the grid is measured there. The overlay must
        // then be that grid plus the resulting band on each side.
        type(w->CWBorder, QStringLiteral("10"));
        const QRect grid = gridOnScreen();
        type(w->CWBorder, QString::fromLatin1(c.typed));
        EXPECT_EQ(ControlModule::Border, c.border);
        EXPECT_EQ(w->CWBorder->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(overlay().Width(), grid.width() + 2 * c.border);
        EXPECT_EQ(overlay().Height(), grid.height() + 2 * c.border);
        expectGridKept(grid);
        expectOrigin();
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(LineWidthBorder, BorderWheelAndKeysStepByOne)
{
    for (QWidget* over : {static_cast<QWidget*>(w->CWBorder), static_cast<QWidget*>(w->CWBorderBttn)}) {
        SCOPED_TRACE(over->objectName().toStdString());
        type(w->CWBorder, QStringLiteral("20"));
        // The wheel steps by one in both directions: 20 goes to 19, then to 21.
        roll(over, true);
        EXPECT_EQ(w->CWBorder->text(), "19");
        roll(over, false);
        roll(over, false);
        EXPECT_EQ(w->CWBorder->text(), "21");
        EXPECT_EQ(ControlModule::Border, 21);
        // Below zero the band stays at none.
        type(w->CWBorder, QString());
        // From empty (0) a roll toward the user keeps the border at 0 and the field empty, unlike
        // the line counts, which go negative.
        roll(over, true);
        EXPECT_EQ(ControlModule::Border, 0);
        EXPECT_EQ(w->CWBorder->text(), "");
    }
    // A negative deltaY steps up, from 0 to 1. The sideways call over the button changes nothing,
    // and both calls return false.
    EXPECT_FALSE(w->CWBorder_MouseWheel(0, 0, 0, -1));
    EXPECT_FALSE(w->CWBorderBttn_MouseWheel(0, 0, 1, 0));
    EXPECT_EQ(w->CWBorder->text(), "1");

    key(w->CWBorder, Qt::Key_Up);
    EXPECT_EQ(w->CWBorder->text(), "2");
    key(w->CWBorder, Qt::Key_Down);
    // Two downs take 2 to 0, written as empty.
    key(w->CWBorder, Qt::Key_Down);
    EXPECT_EQ(w->CWBorder->text(), "");
    RedrawWatch atZero;
    // At 0 a further down neither rewrites nor redraws.
    key(w->CWBorder, Qt::Key_Down);
    EXPECT_EQ(w->CWBorder->text(), "");
    EXPECT_FALSE(atZero.redrawn());
    // Called directly, the border's key handler returns false for this text.
    EXPECT_FALSE(w->CWBorder_KeyDown(QString(QChar(30))));
}

} // namespace
