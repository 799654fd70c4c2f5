// The guide-line presets: the mode each press stores, the order of each button's cycle
// with "None" last, the buttons' pictures, and the grid set-ups of the last button.
#include "PresetSupport.h"

#include <QStringList>

using namespace ControlModule;
using namespace LanguageModule;

namespace {

// One guide button under test: its object name, the picture property it must show, and the
// CWCrossHair codes it stores, indexed by variant, with "None" at index 0 so that a full cycle
// ends on it.
struct Cycle {
    const char* button;
    const char* picture;
    QStringList codes; // variant 0 first
};

// No bounds check: k must lie in 0 to kCycles - 1.
const Cycle& cycle(int k)
{
    static const Cycle cycles[] = {
        {"PsBttnDiagCross", "qvicon20pvdiagonalcross", {"None", "Diagonal", "HorVer"}},
        {"PsBttnDiagAV", "qvicon20pvdiagonalav", {"None", "AVVer", "AVHor"}},
        {"PsBttnDiagL382", "qvicon20pvL382", {"None", "Corner382r", "Corner382"}},
        {"PsBttnDiagL618", "qvicon20pvL618", {"None", "Corner618", "Corner618r"}},
        {"PsBttnDiagV382", "qvicon20pvV382", {"None", "Diag-382a", "Diag-382b", "Diag-382c", "Diag-382d"}},
        {"PsBttnDiagV618", "qvicon20pvV618", {"None", "Diag-618a", "Diag-618b", "Diag-618c", "Diag-618d"}},
        {"PsBttnDiag382382", "qvicon20pv382382", {"None", "382-382", "618-618", "382-382r", "382-618"}},
        {"PsBttnDiag3821000", "qvicon20pv3821000", {"None", "0-382-1000"}},
    };
    return cycles[k];
}
// Must equal the number of rows in the cycles table, because every loop reads cycle(c) up to this
// count unchecked.
constexpr int kCycles = 8;

} // namespace

class GuidePresets : public PresetTest {
protected:
    QToolButton* button(const char* name) { return cw->Control<QToolButton>(QString::fromLatin1(name)); }
};

TEST_F(GuidePresets, EachCycleStartsAtVariantOneAndEndsWithNone)
{
    const QString crossPicture = picture(cw->CWCrossBttn);
    for (int c = 0; c < kCycles; ++c) {
        const Cycle& cy = cycle(c);
        const int count = int(cy.codes.size());
        // The hover writes 1 into the shared PsState, so the first press stores variant 1, not
        // "None".
        hover(button(cy.button));
        // One full run and one more press.
        for (int k = 1; k <= count + 1; ++k) {
            // For a three-code cycle, presses 1 to 4 give variants 1, 2, 0, 1: the third press
            // stores "None" and the fourth restarts the cycle.
            const int variant = k % count;
            const std::string where = std::string(cy.button) + " press " + std::to_string(k);
            // Hidden first, so the Visible check below shows that this press turned the overlay
            // on.
            overlay().SetVisible(false);
            // The press must put Ratio back to RatioHold, which is checked below.
            Ratio = 2.5; // what another preset may have stored alone
            press(button(cy.button));
            EXPECT_EQ(CWCrossHair, cy.codes.at(variant)) << where;
            // With three codes, PsState after presses 1 to 4 reads 2, 0, 1, 2.
            EXPECT_EQ(PsState, (variant + 1) % count) << where;
            EXPECT_EQ(Ratio, RatioHold) << where;
            EXPECT_TRUE(overlay().Visible()) << where;
            EXPECT_EQ(cw->focusWidget(), cw) << where;
        }
        // Checked after every press of the cycle, so no press may change the button's own picture.
        EXPECT_EQ(picture(button(cy.button)), cy.picture) << cy.button;
    }
    // No press changes the selector button's picture.
    EXPECT_EQ(picture(cw->CWCrossBttn), crossPicture);
}

TEST_F(GuidePresets, TheSelectorStepsOnFromTheModeAPresetStored)
{
    hover(cw->PsBttnDiagCross);
    press(cw->PsBttnDiagCross);
    // An ASSERT, so the selector step is never judged from a wrong starting mode.
    ASSERT_EQ(CWCrossHair, "Diagonal");
    cw->CWCrossBttn->click();
    EXPECT_EQ(CWCrossHair, "AVVer");
}

TEST_F(GuidePresets, AnIndexAboveTheBoundCountsAsOneAndANegativeOneStoresNothing)
{
    for (int c = 0; c < kCycles; ++c) {
        const Cycle& cy = cycle(c);
        // 9 is past every cycle's end. The press falls back to variant 1 and leaves 2, or 0 in the
        // two-code cycle, where variant 1 is the last.
        PsState = 9;
        press(button(cy.button));
        EXPECT_EQ(CWCrossHair, cy.codes.at(1)) << cy.button;
        EXPECT_EQ(PsState, cy.codes.size() == 2 ? 0 : 2) << cy.button;

        // A code from another button, so an unchanged value shows that the press with index -1
        // stored nothing.
        CWCrossHair = QStringLiteral("618-618");
        overlay().SetVisible(false);
        PsState = -1;
        press(button(cy.button));
        EXPECT_EQ(CWCrossHair, "618-618") << cy.button;
        EXPECT_EQ(PsState, -1) << cy.button;
        EXPECT_TRUE(overlay().Visible()) << cy.button;
    }
}

TEST_F(GuidePresets, NoGuidesSwitchesThemOffAndLeavesTheOverlayAndTheIndexAlone)
{
    EXPECT_EQ(picture(cw->PsBttnDiagNone), "qvicon20pvdiagonalnone");
    EXPECT_EQ(picture(cw->PsBttnDiag5001000), "qvicon20pv5001000");
    // Runs with the overlay both hidden and shown: the None press must leave either state as it
    // found it.
    for (bool visible : {false, true}) {
        CWCrossHair = QStringLiteral("HorVer");
        overlay().SetVisible(visible);
        PsState = 7;
        Ratio = 2.5;
        press(cw->PsBttnDiagNone);
        EXPECT_EQ(CWCrossHair, "None");
        EXPECT_EQ(overlay().Visible(), visible);
        EXPECT_EQ(PsState, 7);
        EXPECT_EQ(Ratio, RatioHold);
        EXPECT_EQ(cw->focusWidget(), cw);
    }
}

TEST_F(GuidePresets, TheLastButtonSetsUpPhiAndTheRootRectangles)
{
    struct Row {
        const char* code;
        const char* countV;   // nullptr: as the previous row left it
        const QString* ratio;
        const char* aspect;   // nullptr: as the previous row left it
        double aspectValue;
        // The worked values come from width 324: 324 / 1.618 gives 200, 324 × 0.70711 gives 229,
        // 324 × 0.57735 gives 187, 324 × 0.5 gives 162, and 324 × 0.44721 gives 145. The "None"
        // row keeps 145.
        Integer height;       // the grid's height on a width of 324
        double ratioValue;
        bool indicatorCleared;
    };
    const QString one = QStringLiteral("1");
    const Row rows[] = {
        {"0-500-1000", nullptr, &WordPhi, nullptr, 0.0, 200, 1.618033988749895, false},
        {"0-xxx-1000", nullptr, &WordPhi, nullptr, 0.0, 200, 1.618033988749895, true},
        {"0-xxx-1000", "2", &one, "0.70711", double(0.70711f), 229, 1.0, true},
        {"0-xxx-1000", "3", &one, "0.57735", double(0.57735f), 187, 1.0, true},
        {"0-xxx-1000", "4", &one, "0.50000", 0.5, 162, 1.0, true},
        {"0-xxx-1000", "5", &one, "0.44721", double(0.44721f), 145, 1.0, true},
        {"None", "0", &WordPhi, "Variable", 0.0, 145, 1.618033988749895, false},
    };
    // Starting values the presses must overwrite. The line count stays "7" only through the first
    // two presses.
    qv::SetText(cw->CWRatio, Word3);
    qv::SetText(cw->CWLineCountV, "7");
    // The hover sets PsState to 1, so the seven presses walk the seven variants from row 0. The
    // seventh stores "None" and leaves PsState at 1 again.
    hover(cw->PsBttnDiag5001000);
    for (int k = 0; k < 7; ++k) {
        const Row& r = rows[k];
        const std::string where = "press " + std::to_string(k + 1);
        // Re-checked before each press, so each row shows whether that press alone cleared the
        // indicator.
        qv::SetChecked(cw->CWIndicator, true);
        press(cw->PsBttnDiag5001000);
        EXPECT_EQ(CWCrossHair, r.code) << where;
        EXPECT_EQ(PsState, (k + 2) % 7) << where;
        EXPECT_EQ(cw->CWLineCountV->text(), r.countV ? r.countV : (k < 2 ? "7" : "5")) << where;
        EXPECT_EQ(text(cw->CWRatio), *r.ratio) << where;
        EXPECT_EQ(Ratio, r.ratioValue) << where;
        EXPECT_EQ(RatioHold, r.ratioValue) << where;
        if (r.aspect) {
            EXPECT_EQ(text(cw->CWAspect), r.aspect) << where;
        }
        // Compared as float because the expected aspects are float literals such as 0.70711f.
        EXPECT_FLOAT_EQ(float(Aspect), float(r.aspectValue)) << where;
        EXPECT_EQ(GridWidth, 324) << where;
        EXPECT_EQ(GridHeight, r.height) << where;
        EXPECT_EQ(cw->CWIndicator->isChecked(), !r.indicatorCleared) << where;
        EXPECT_TRUE(overlay().Visible()) << where;
    }
}

TEST_F(GuidePresets, TheCodesAreTheSameInEveryLanguage)
{
    LanguageEnglish();
    hover(cw->PsBttnDiagV618);
    // After the hover, three presses store variants 1, 2 and 3. The second button's third press
    // matches row 2 of the previous test.
    pressTimes(cw->PsBttnDiagV618, 3);
    EXPECT_EQ(CWCrossHair, "Diag-618c");
    hover(cw->PsBttnDiag5001000);
    pressTimes(cw->PsBttnDiag5001000, 3);
    EXPECT_EQ(CWCrossHair, "0-xxx-1000");
    EXPECT_EQ(text(cw->CWRatio), "1");
    EXPECT_EQ(text(cw->CWAspect), "0.70711");
}
