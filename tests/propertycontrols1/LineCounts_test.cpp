// The line-count fields, their arrows, wheel, keys and cycling buttons.
#include "PropsSupport.h"

#include "controlwindow/Controls.h"
#include "localisation/LanguageModule.h"

#include <QToolButton>

namespace {

// Bundles, for one axis, the three widgets a test drives and the ControlModule setting it checks.
// count points at the static setting itself, so a test can read the stored value after each step.
struct Group {
    const char* name;
    QLineEdit* field;
    UpDownArrows* arrows;
    QToolButton* button;
    Integer* count;
};

class LineCounts : public PropsTest {
protected:
    // Returns the horizontal group, then the vertical one, so every loop runs its checks once per
    // axis. The name goes into SCOPED_TRACE, so a failure shows which axis it came from.
    std::vector<Group> groups()
    {
        return {{"horizontal", w->CWLineCountH, w->CWLineArrowH, w->CWLineCountHBttn, &ControlModule::LineCountH},
                {"vertical", w->CWLineCountV, w->CWLineArrowV, w->CWLineCountVBttn, &ControlModule::LineCountV}};
    }
};

TEST_F(LineCounts, TheFieldsNumberIsStoredAndRedrawnWhateverIsTyped)
{
    struct Case {
        const char* typed;
        Integer count;
        const char* shown; // the field afterwards
    };
    // A typed value within ±999 stays in the field as typed, and its leading number, cut toward
    // zero, is stored: "12abc" gives 12, "7.9" gives 7 and "abc" gives 0. A value outside that
    // range is clamped, and the field is rewritten with the bound.
    const Case cases[] = {
        {"5", 5, "5"},         {"150", 150, "150"},    {"abc", 0, "abc"},     {"", 0, ""},
        {"7.9", 7, "7.9"},     {"12abc", 12, "12abc"}, {"0005", 5, "0005"},   {" 3", 3, " 3"},
        {"-3", -3, "-3"},      {"999", 999, "999"},
        // Beyond what the field takes by typing: the bound, written back into the field.
        {"1000", 999, "999"},  {"99999999999999999999", 999, "999"}, {"1e300", 999, "999"},
        {"-5000", -999, "-999"},
    };
    for (const Group& g : groups()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(g.name) + " typed '" + c.typed + "'");
            // Each case starts from a count of 1, which no case ends on, so the redraw check below
            // always follows a change of value.
            type(g.field, QStringLiteral("1"));
            // Created after the reset, so it sees only the redraw caused by the typed case.
            RedrawWatch watch;
            type(g.field, QString::fromLatin1(c.typed));
            EXPECT_EQ(*g.count, c.count);
            EXPECT_EQ(g.field->text(), QString::fromLatin1(c.shown));
            EXPECT_TRUE(watch.redrawn());
        }
    }
    // No case may leave anything in the fixture's unhandled list.
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(LineCounts, TheCountReachesTheOverlayAsThatManyLines)
{
    // Equally spaced horizontal lines from the top, no vertical ones.
    qv::SetText(w->CWAxisH, LanguageModule::WordBottom);
    qv::SetText(w->CWAxisH, LanguageModule::WordTop);
    qv::SetText(w->CWRatio, LanguageModule::Word1);
    // No vertical lines, so the only runs that cross the middle column are horizontal lines.
    type(w->CWLineCountV, QStringLiteral("0"));
    const int x = int(ControlModule::GridWidth / 2);
    type(w->CWLineCountH, QStringLiteral("2"));
    // The count is measured rather than assumed, because it also includes the grid's frame lines.
    const int withTwo = LinesCrossingColumn(x);
    // Two clicks on the upper half step the count from 2 to 4, so the column must cross two more
    // runs.
    clickArrow(w->CWLineArrowH, true);
    clickArrow(w->CWLineArrowH, true);
    EXPECT_EQ(w->CWLineCountH->text(), "4");
    EXPECT_EQ(LinesCrossingColumn(x), withTwo + 2);
    // A roll toward the user takes the count from 4 to 3, which leaves one run more than at 2.
    roll(w->CWLineCountH, true);
    EXPECT_EQ(LinesCrossingColumn(x), withTwo + 1);
    type(w->CWLineCountH, QStringLiteral("0"));
    EXPECT_EQ(LinesCrossingColumn(x), 2); // only the grid's own frame
}

TEST_F(LineCounts, UpArrowStopsAtOneHundred)
{
    for (const Group& g : groups()) {
        SCOPED_TRACE(g.name);
        type(g.field, QStringLiteral("99"));
        clickArrow(g.arrows, true);
        EXPECT_EQ(g.field->text(), "100");
        EXPECT_EQ(*g.count, 100);

        // At 100 a further click changes nothing and leaves the mask untouched.
        RedrawWatch atBound;
        clickArrow(g.arrows, true);
        EXPECT_EQ(g.field->text(), "100");
        EXPECT_EQ(*g.count, 100);
        EXPECT_FALSE(atBound.redrawn());

        // A typed count above the bound comes down to it, field and grid alike.
        type(g.field, QStringLiteral("150"));
        RedrawWatch beyond;
        // The up arrow clamps a typed 150 straight to 100, and it redraws because the value
        // changed.
        g.arrows->up();
        EXPECT_EQ(g.field->text(), "100");
        EXPECT_EQ(*g.count, 100);
        EXPECT_TRUE(beyond.redrawn());

        type(g.field, QStringLiteral("150"));
        // The down arrow does not enforce the upper bound: 150 steps by one, to 149.
        g.arrows->down();
        EXPECT_EQ(g.field->text(), "149");
        EXPECT_EQ(*g.count, 149);

        type(g.field, QStringLiteral("-7"));
        // Below zero, up only steps by one, from -7 to -6. It pulls nothing up to the lower bound.
        g.arrows->up();
        EXPECT_EQ(g.field->text(), "-6");
        EXPECT_EQ(*g.count, -6);
    }
}

TEST_F(LineCounts, DownArrowStopsAtZero)
{
    for (const Group& g : groups()) {
        SCOPED_TRACE(g.name);
        type(g.field, QStringLiteral("1"));
        clickArrow(g.arrows, false);
        // A click on the lower half of the arrows takes 1 to 0.
        EXPECT_EQ(g.field->text(), ""); // "##" writes 0 as nothing
        EXPECT_EQ(*g.count, 0);

        // At 0 a further click changes nothing and does not redraw.
        RedrawWatch atBound;
        clickArrow(g.arrows, false);
        EXPECT_EQ(g.field->text(), "");
        EXPECT_EQ(*g.count, 0);
        EXPECT_FALSE(atBound.redrawn());

        type(g.field, QStringLiteral("0"));
        // The count is already 0, so the field keeps the typed "0" instead of being rewritten as
        // empty.
        g.arrows->down();
        EXPECT_EQ(g.field->text(), "0"); // already at the bound: not written
        EXPECT_EQ(*g.count, 0);

        // A negative count comes up to the bound.
        type(g.field, QStringLiteral("-3"));
        // Unlike up, down clamps a negative count: -3 jumps to 0, written as empty.
        g.arrows->down();
        EXPECT_EQ(g.field->text(), "");
        EXPECT_EQ(*g.count, 0);
    }
}

TEST_F(LineCounts, WheelStepsWithoutBoundsOverFieldAndButton)
{
    for (const Group& g : groups()) {
        for (QWidget* over : {static_cast<QWidget*>(g.field), static_cast<QWidget*>(g.button)}) {
            SCOPED_TRACE(std::string(g.name) + " over " + over->objectName().toStdString());
            // The wheel has no lower bound: 0 goes to -1.
            type(g.field, QStringLiteral("0"));
            roll(over, true); // toward the user: one less
            EXPECT_EQ(g.field->text(), "-1");
            EXPECT_EQ(*g.count, -1);

            type(g.field, QStringLiteral("100"));
            // Two rolls away from the user take 100 to 102, so the wheel has no upper bound of 100
            // either.
            roll(over, false);
            roll(over, false);
            EXPECT_EQ(g.field->text(), "102");
            EXPECT_EQ(*g.count, 102);

            // A sideways scroll changes nothing; the handlers never claim the wheel.
            const bool overField = over == g.field;
            const bool horizontal = g.field == w->CWLineCountH;
            // Calls the wheel handler of the control that was rolled over, with the deltas given,
            // bypassing Qt's event.
            auto handler = [&](int deltaX, int deltaY) {
                if (horizontal)
                    return overField ? w->CWLineCountH_MouseWheel(0, 0, deltaX, deltaY)
                                     : w->CWLineCountHBttn_MouseWheel(0, 0, deltaX, deltaY);
                return overField ? w->CWLineCountV_MouseWheel(0, 0, deltaX, deltaY)
                                 : w->CWLineCountVBttn_MouseWheel(0, 0, deltaX, deltaY);
            };
            RedrawWatch sideways;
            // A delta only along x is refused and steps nothing.
            EXPECT_FALSE(handler(3, 0));
            EXPECT_EQ(g.field->text(), "102");
            EXPECT_FALSE(sideways.redrawn());
            // A positive deltaY here takes 102 to 101, the same step as a roll toward the user.
            // The handler's delta therefore does not carry the sign of Qt's angle.
            EXPECT_FALSE(handler(0, 4)); // the size of the delta does not matter
            EXPECT_EQ(*g.count, 101);
        }
    }
}

TEST_F(LineCounts, KeysStepUpWithoutBoundAndDownStopsOnlyAtZero)
{
    for (const Group& g : groups()) {
        SCOPED_TRACE(g.name);
        type(g.field, QStringLiteral("100"));
        // Up has no upper bound: 100 goes to 101.
        key(g.field, Qt::Key_Up);
        EXPECT_EQ(g.field->text(), "101");
        EXPECT_EQ(*g.count, 101);

        type(g.field, QStringLiteral("0"));
        RedrawWatch atZero;
        // Down does nothing at exactly zero, neither rewriting the field nor redrawing.
        key(g.field, Qt::Key_Down);
        EXPECT_EQ(g.field->text(), "0");
        EXPECT_FALSE(atZero.redrawn());

        type(g.field, QStringLiteral("-1"));
        // Below zero, down keeps stepping: -1 goes to -2. Zero is the only value where it stops.
        key(g.field, Qt::Key_Down);
        EXPECT_EQ(g.field->text(), "-2");
        EXPECT_EQ(*g.count, -2);

        type(g.field, QStringLiteral("5"));
        // Keys other than up and down leave the value as it is.
        key(g.field, Qt::Key_Left);
        EXPECT_EQ(g.field->text(), "5");
    }
    // Called directly, the key handlers return false for these texts and for an empty one.
    EXPECT_FALSE(w->CWLineCountH_KeyDown(QString(QChar(30))));
    EXPECT_FALSE(w->CWLineCountV_KeyDown(QString(QChar(31))));
    EXPECT_FALSE(w->CWLineCountV_KeyDown(QString()));
}

TEST_F(LineCounts, ButtonCyclesCommonCountsAndStartsAgainFromAnyOther)
{
    for (const Group& g : groups()) {
        SCOPED_TRACE(g.name);
        type(g.field, QStringLiteral("1"));
        QStringList seen;
        // Eight clicks from 1 run through the whole cycle and come back to 1. The button writes 0
        // as "0", not as empty.
        for (int k = 0; k < 8; ++k) {
            g.button->click();
            seen << g.field->text();
        }
        EXPECT_EQ(seen, QStringList({"2", "3", "4", "5", "6", "30", "0", "1"}));
        EXPECT_EQ(*g.count, 1);
        // The match is made on the text: "06" has the number 6 but still restarts the cycle at 1,
        // and so do empty, negative and unreadable text.
        for (const char* other : {"12", "06", "", "abc", "-1"}) {
            type(g.field, QString::fromLatin1(other));
            g.button->click();
            EXPECT_EQ(g.field->text(), "1") << other;
        }
    }
}

} // namespace
