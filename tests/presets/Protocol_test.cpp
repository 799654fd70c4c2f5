// What all preset buttons share: the start value each hover writes into the shared variant
// index and whether it takes the keyboard, the focus on mouse-down, and the line-count
// wheels of the first row.
#include "PresetSupport.h"

#include <vector>

using namespace ControlModule;

namespace {

struct Hover {
    const char* name;
    Integer start; // -1: the button has no hover handler, the index stays
    bool focus;
};

const Hover kHovers[] = {
    {"PsBttnPhi", 0, true},          {"PsBttnFibonacci", 0, true},     {"PsBttnSquare", 0, true},
    {"PsBttnRectangle", 0, true},    {"PsBttnGoldenRectangle", 0, true}, {"PsBttnGoldenSpiralP", 0, true},
    {"PsBttnGoldenSpiralL", 0, true}, {"PsBttnCircle", 1, true},       {"PsBttnOval", 0, true},
    {"PsBttnTriangle", 0, true},     {"PsBttnPentagon", 0, true},      {"PsBttnMarket", 10, false},
    {"PsBttnFace", 0, false},        {"PsBttnLevin", 0, false},        {"PsBttnDiagNone", 1, false},
    {"PsBttnDiagCross", 1, false},   {"PsBttnDiagAV", 1, false},       {"PsBttnDiagL382", 1, false},
    {"PsBttnDiagL618", 1, false},    {"PsBttnDiagV382", 1, false},     {"PsBttnDiagV618", 1, false},
    {"PsBttnDiag382382", 1, false},  {"PsBttnDiag3821000", 1, false},  {"PsBttnDiag5001000", 1, false},
    {"PsBttnZoom", -1, false},       {"PsBttnPrinter", -1, false},     {"PsBttnDefaultSave", -1, false},
    {"PsBttnAOT", -1, false},
};

} // namespace

TEST_F(PresetTest, EachHoverWritesItsStartValueAndOnlyTheGridPresetsTakeTheKeyboard)
{
    for (const Hover& h : kHovers) {
        auto* button = cw->Control<QToolButton>(QString::fromLatin1(h.name));
        cw->CWGridWidth->setFocus(); // somewhere else to start from
        PsState = 7;
        const QString shapeBefore = text(cw->CWShape);
        hover(button);
        EXPECT_EQ(PsState, h.start < 0 ? 7 : h.start) << h.name;
        EXPECT_EQ(cw->focusWidget() == button, h.focus) << h.name;
        EXPECT_EQ(text(cw->CWShape), shapeBefore) << h.name << ": a hover writes no control";
    }
}

TEST_F(PresetTest, MouseDownGivesTheEightFourEventButtonsTheKeyboardAndNeverTakesTheEvent)
{
    const char* const withDown[] = {"PsBttnPhi",    "PsBttnFibonacci", "PsBttnSquare",   "PsBttnRectangle",
                                    "PsBttnCircle", "PsBttnOval",      "PsBttnTriangle", "PsBttnPentagon"};
    for (const char* name : withDown) {
        auto* button = cw->Control<QToolButton>(QString::fromLatin1(name));
        cw->CWGridWidth->setFocus();
        mouseDown(button);
        EXPECT_EQ(cw->focusWidget(), button) << name;
    }
    // The event goes on to the button: a press and release on it still clicks it.
    hover(cw->PsBttnSquare);
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cw->PsBttnSquare, &down);
    QCoreApplication::sendEvent(cw->PsBttnSquare, &up);
    EXPECT_EQ(cw->CWLineCountH->text(), "2");
    EXPECT_EQ(PsState, 1);

    EXPECT_FALSE(cw->PsBttnPhi_MouseDown(1, 1));
    EXPECT_FALSE(cw->PsBttnPentagon_MouseDown(1, 1));
    // The others have none: a mouse-down there moves no focus.
    cw->CWGridWidth->setFocus();
    mouseDown(cw->PsBttnGoldenSpiralP);
    mouseDown(cw->PsBttnMarket);
    EXPECT_EQ(cw->focusWidget(), cw->CWGridWidth);
}

TEST_F(PresetTest, LineCountWheelSetsBothCountsFromTheVerticalOneWithoutBounds)
{
    struct Case {
        const char* h;
        const char* v;
        int notches;
        const char* both; // nullptr: unchanged
        Integer count;
    };
    const Case cases[] = {
        {"3", "5", -1, "6", 6},   // away from the user: one more
        {"3", "5", 1, "4", 4},    // toward the user: one less
        {"3", "5", -3, "6", 6},   // one step per event, however far it rolls
        {"0", "0", 1, "-1", -1},  // no lower bound
        {"100", "100", -1, "101", 101}, // nor an upper one
        {"7", "abc", -1, "1", 1}, // no number counts as 0
        {"1", "1", 1, "", 0},     // "####" shows zero as nothing, which reads back as 0
        {"3", "5", 0, nullptr, 0},
    };
    const char* const buttons[] = {"PsBttnPhi", "PsBttnFibonacci", "PsBttnSquare", "PsBttnRectangle",
                                   "PsBttnGoldenRectangle"};
    for (const char* name : buttons) {
        auto* button = cw->Control<QToolButton>(QString::fromLatin1(name));
        for (const Case& c : cases) {
            qv::SetText(cw->CWLineCountH, c.h);
            qv::SetText(cw->CWLineCountV, c.v);
            wheel(button, c.notches);
            const QString h = c.both ? c.both : c.h, v = c.both ? c.both : c.v;
            EXPECT_EQ(cw->CWLineCountH->text(), h) << name << " " << c.h << "/" << c.v << " " << c.notches;
            EXPECT_EQ(cw->CWLineCountV->text(), v) << name << " " << c.h << "/" << c.v << " " << c.notches;
            if (c.both) {
                EXPECT_EQ(LineCountV, c.count) << name;
            }
        }
    }
    EXPECT_FALSE(cw->PsBttnPhi_MouseWheel(0, 0, 0, 1));
    EXPECT_FALSE(cw->PsBttnGoldenRectangle_MouseWheel(0, 0, 0, -1));
    EXPECT_FALSE(cw->PsBttnSquare_MouseWheel(0, 0, 5, 0));
}

TEST_F(PresetTest, SpiralWheelStepsTheHorizontalCountAlone)
{
    for (QToolButton* button : {cw->PsBttnGoldenSpiralP, cw->PsBttnGoldenSpiralL}) {
        qv::SetText(cw->CWLineCountH, "3");
        qv::SetText(cw->CWLineCountV, "5");
        wheel(button, -1);
        EXPECT_EQ(cw->CWLineCountH->text(), "4");
        EXPECT_EQ(cw->CWLineCountV->text(), "5");
        EXPECT_EQ(LineCountH, 4);
        wheel(button, 1);
        wheel(button, 1);
        EXPECT_EQ(cw->CWLineCountH->text(), "2");
        wheel(button, 0);
        EXPECT_EQ(cw->CWLineCountH->text(), "2");
        EXPECT_EQ(cw->CWLineCountV->text(), "5");
    }
    EXPECT_FALSE(cw->PsBttnGoldenSpiralP_MouseWheel(0, 0, 0, -1));
    EXPECT_FALSE(cw->PsBttnGoldenSpiralL_MouseWheel(0, 0, 0, 1));
}

TEST_F(PresetTest, TheIndexIsSharedSoAPressReadsWhatAnotherButtonLeft)
{
    // The market's hover leaves 10: the phi press resumes at its variant 1 (top right).
    hover(cw->PsBttnMarket);
    press(cw->PsBttnPhi);
    EXPECT_EQ(text(cw->CWAxisH), LanguageModule::WordTop);
    EXPECT_EQ(text(cw->CWAxisV), LanguageModule::WordRight);
    EXPECT_EQ(PsState, 2);
    // Within the Fibonacci's bound, 2 selects its bottom-right corner.
    press(cw->PsBttnFibonacci);
    EXPECT_EQ(text(cw->CWAxisH), LanguageModule::WordBottom);
    EXPECT_EQ(text(cw->CWAxisV), LanguageModule::WordRight);
    EXPECT_EQ(PsState, 3);
    // A button whose last variant is 1 resumes at 1 from 3.
    press(cw->PsBttnTriangle);
    EXPECT_EQ(text(cw->CWShape), LanguageModule::WordTriangleOutside);
    EXPECT_EQ(PsState, 0);
}
