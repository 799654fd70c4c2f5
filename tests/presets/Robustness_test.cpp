// Every preset button from every index, after every other button, and the presses without
// an overlay: no error escapes, every grid preset ends with the overlay shown, and the
// index stays within what the buttons store.
#include "PresetSupport.h"

#include <QStringList>
#include <limits>
#include <utility>

using namespace ControlModule;

namespace {

// The twenty-three preset buttons, looked up by object name. Both loops in this file walk all of
// them, and the pair test below runs 23 × 23 = 529 combinations.
const char* const kPresets[] = {
    "PsBttnPhi",      "PsBttnFibonacci",   "PsBttnSquare",      "PsBttnRectangle",  "PsBttnGoldenRectangle",
    "PsBttnGoldenSpiralP", "PsBttnGoldenSpiralL", "PsBttnCircle", "PsBttnOval",     "PsBttnTriangle",
    "PsBttnPentagon", "PsBttnMarket",      "PsBttnFace",        "PsBttnLevin",      "PsBttnDiagCross",
    "PsBttnDiagAV",   "PsBttnDiagL382",    "PsBttnDiagL618",    "PsBttnDiagV382",   "PsBttnDiagV618",
    "PsBttnDiag382382", "PsBttnDiag3821000", "PsBttnDiag5001000",
};

} // namespace

TEST_F(PresetTest, EveryPresetFromEveryIndexEndsShownAndInRange)
{
    for (const char* name : kPresets) {
        auto* button = cw->Control<QToolButton>(QString::fromLatin1(name));
        // The index runs from -3 to 12. This covers negative values and values beyond 10, the
        // highest index the in-range check below accepts.
        for (Integer index = -3; index <= 12; ++index) {
            // The overlay is hidden before each press, so the visibility check can only pass if
            // the press itself showed it again.
            overlay().SetVisible(false);
            PsState = index;
            press(button);
            const std::string where = std::string(name) + " from " + std::to_string(index);
            EXPECT_TRUE(overlay().Visible()) << where;
            // Market and Face are expected to leave the index alone. For them, and for every
            // button started from a negative index, PsState must come back exactly as it was set.
            const bool readsIndex = button != cw->PsBttnMarket && button != cw->PsBttnFace;
            if (index < 0 || !readsIndex) {
                EXPECT_EQ(PsState, index) << where;
            } else {
                // Any other button started from 0..12 must leave PsState somewhere in 0..10. The
                // message reports the value it was left at.
                EXPECT_TRUE(PsState >= 0 && PsState <= 10) << where << " left " << PsState;
            }
            EXPECT_GE(GridWidth, 1) << where;
            EXPECT_GE(GridHeight, 1) << where;
        }
    }
}

TEST_F(PresetTest, AnyButtonAfterAnyOtherLeavesAConsistentGrid)
{
    for (const char* first : kPresets) {
        for (const char* second : kPresets) {
            auto* a = cw->Control<QToolButton>(QString::fromLatin1(first));
            auto* b = cw->Control<QToolButton>(QString::fromLatin1(second));
            // Only the first button is hovered. The second press therefore starts from whatever
            // index the first press left, not from a fresh cycle.
            hover(a);
            press(a);
            press(b); // without a hover: the index that the first left
            const std::string where = std::string(first) + " then " + std::string(second);
            // The overlay, its pictures and the settings agree on the size.
            EXPECT_EQ(overlay().Width(), GridWidth + 2 * Border) << where;
            EXPECT_EQ(overlay().Height(), GridHeight + 2 * Border) << where;
            EXPECT_EQ(ControlModule::p->width(), overlay().Width()) << where;
            EXPECT_EQ(cw->CWGridWidth->text(), QString::number(GridWidth)) << where;
            EXPECT_EQ(cw->CWGridHeight->text(), QString::number(GridHeight)) << where;
        }
    }
}

TEST_F(PresetTest, WheelsFromExtremeStatesKeepGoing)
{
    constexpr Integer kMin = std::numeric_limits<Integer>::min();
    constexpr Integer kMax = std::numeric_limits<Integer>::max();
    // One notch back, then one forward; only exactly 8 wraps forward, and the ends hold.
    const std::pair<Integer, Integer> cases[] = {{kMin, kMin + 1}, {-1, -1}, {0, 0}, {9, 1}, {kMax, kMax}};
    // Each start takes a notch with a delta of 1 and then one with -1. Only the minimum and 9 end
    // elsewhere: the minimum ends one above itself and 9 ends at 1. The starts -1, 0 and the
    // maximum return unchanged, so neither extreme overflows.
    for (const auto& [start, after] : cases) {
        AxisHNow = start;
        cw->PsBttnTriangle_MouseWheel(0, 0, 0, 1);
        cw->PsBttnTriangle_MouseWheel(0, 0, 0, -1);
        EXPECT_EQ(AxisHNow, after) << start;
    }
    // The 21-digit count is too large for a 64-bit integer. The Phi wheel must still run, and
    // afterwards the horizontal field must read the same as the vertical one.
    qv::SetText(cw->CWLineCountV, "999999999999999999999");
    cw->PsBttnPhi_MouseWheel(0, 0, 0, -1);
    EXPECT_EQ(cw->CWLineCountH->text(), cw->CWLineCountV->text());
}

TEST_F(PresetTest, WithoutAnOverlayAPressReportsTheFaultAndChangesNothing)
{
    // With o deleted and set to null, each of the four presses must leave PsState at 2 and the
    // shape text unchanged.
    delete ControlModule::o;
    ControlModule::o = nullptr;
    const QString shape = text(cw->CWShape);
    for (const char* name : {"PsBttnPhi", "PsBttnGoldenSpiralP", "PsBttnMarket", "PsBttnDiagCross"}) {
        PsState = 2;
        press(cw->Control<QToolButton>(QString::fromLatin1(name)));
        EXPECT_EQ(PsState, 2) << name;
        EXPECT_EQ(text(cw->CWShape), shape) << name;
    }
    // The four presses together must record exactly four unhandled entries.
    EXPECT_EQ(unhandled.size(), 4u);
    unhandled.clear();
}
