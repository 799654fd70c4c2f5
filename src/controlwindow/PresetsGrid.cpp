// The first row's presses: phi, Fibonacci, square, rectangle, golden rectangle and the two
// golden spirals. Each writes its variant's control texts in a fixed order; a later write,
// or the handler it sets off, overrides what an earlier one stored, so the order matters.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/Presets.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace ControlModule;
using namespace presets;

namespace {

// Axis words by reference, so that a variant always writes the language in force.
struct Corner {
    const QString* axisH;
    const QString* axisV;
};

} // namespace

void ControlWindow::PsBttnPhi_Action()
{
    using namespace LanguageModule;
    static const Corner variants[] = {
        {&WordTop, &WordLeft},          {&WordTop, &WordRight},         {&WordBottom, &WordRight},
        {&WordBottom, &WordLeft},       {&WordTopBottom, &WordLeftRight}, {&WordCenter, &WordCenter},
    };
    constexpr Integer kLast = 5;

    HideOverlay();
    ReleaseAspectLock(*this);
    BoundIndex(kLast);
    Ratio = RatioHold;
    if (const int k = VariantOf(kLast); k >= 0) {
        Ratio = kPhiShort;
        qv::SetText(CWAspect, WordVariable2);
        qv::SetText(CWAxisH, *variants[k].axisH);
        qv::SetText(CWAxisV, *variants[k].axisV);
        qv::SetText(CWProgressionH, WordInward);
        qv::SetText(CWProgressionV, WordInward);
        qv::SetText(CWRatio, WordPhi);
        qv::SetText(CWShape, WordRectangle);
        PsState = (k + 1) % (kLast + 1);
    }
    Closing(*this);
}

void ControlWindow::PsBttnFibonacci_Action()
{
    using namespace LanguageModule;
    // The corner moves clockwise with each press.
    static const Corner variants[] = {
        {&WordTop, &WordLeft}, {&WordTop, &WordRight}, {&WordBottom, &WordRight}, {&WordBottom, &WordLeft}};
    constexpr Integer kLast = 3;

    HideOverlay();
    ReleaseAspectLock(*this);
    BoundIndex(kLast);
    Ratio = RatioHold;
    if (const int k = VariantOf(kLast); k >= 0) {
        Orientation = 0;
        Ratio = 1.0;
        qv::SetText(CWAspect, WordVariable2);
        qv::SetText(CWAxisH, *variants[k].axisH);
        qv::SetText(CWAxisV, *variants[k].axisV);
        qv::SetText(CWRatio, WordFibonacciSeries);
        qv::SetText(CWShape, WordRectangle);
        PsState = (k + 1) % (kLast + 1);
    }
    Closing(*this);
}

namespace {

// The equal grids of the square and rectangle presses step their line counts; 10, not 13,
// follows 8.
const char* const kEqualCounts[] = {"2", "3", "5", "8", "10"};
constexpr Integer kEqualLast = 4;

// The writes that the square and rectangle presses share, after their own aspect word.
void equalGrid(ControlWindow& cw, int k)
{
    using namespace LanguageModule;
    qv::SetText(cw.CWAxisH, WordBottom);
    qv::SetText(cw.CWAxisV, WordCenter);
    qv::SetText(cw.CWProgressionH, WordInward);
    qv::SetText(cw.CWProgressionV, WordInward);
    qv::SetText(cw.CWLineCountH, QString::fromLatin1(kEqualCounts[k]));
    qv::SetText(cw.CWLineCountV, QString::fromLatin1(kEqualCounts[k]));
    qv::SetText(cw.CWOrientation, WordLandscape);
    qv::SetText(cw.CWRatio, Word1);
    qv::SetText(cw.CWShape, WordRectangle);
    PsState = (k + 1) % (kEqualLast + 1);
}

} // namespace

void ControlWindow::PsBttnSquare_Action()
{
    HideOverlay();
    CloseAspectLock(*this);
    BoundIndex(kEqualLast);
    if (const int k = VariantOf(kEqualLast); k >= 0) {
        Orientation = 0;
        Ratio = 1.0;
        qv::SetText(CWAspect, LanguageModule::Word11);
        equalGrid(*this, k);
    }
    Closing(*this);
}

void ControlWindow::PsBttnRectangle_Action()
{
    HideOverlay();
    ReleaseAspectLock(*this);
    BoundIndex(kEqualLast);
    if (const int k = VariantOf(kEqualLast); k >= 0) {
        Orientation = 0;
        Ratio = 1.0;
        qv::SetText(CWAspect, LanguageModule::WordVariable2);
        equalGrid(*this, k);
    }
    Closing(*this);
}

void ControlWindow::PsBttnGoldenRectangle_Action()
{
    using namespace LanguageModule;
    constexpr Integer kLast = 1; // 0 portrait, 1 landscape

    HideOverlay();
    CloseAspectLock(*this);
    BoundIndex(kLast);
    if (const int k = VariantOf(kLast); k >= 0) {
        const bool landscape = k == 1;
        Ratio = kPhiShort;
        qv::SetText(CWAspect, Word1Phi);
        // No pattern lines: the grid's outline is the golden rectangle.
        qv::SetText(CWLineCountH, QStringLiteral("0"));
        qv::SetText(CWLineCountV, QStringLiteral("0"));
        qv::SetText(CWOrientation, landscape ? WordLandscape : WordPortrait);
        qv::SetText(CWRatio, WordPhi);
        qv::SetText(CWShape, WordRectangle);
        qv::SetText(CWBorderType, WordLineLight);
        if (landscape)
            qv::SetChecked(CWSaveLast, false);
        PsState = 1 - k;
    }
    Closing(*this);
}

namespace {

// One press of a golden spiral button; the two differ in orientation, in the vertical
// axis word of the two side corners and in whether the lower-right corner sets the counts.
void goldenSpiral(ControlWindow& cw, bool portrait)
{
    using namespace LanguageModule;
    constexpr Integer kLast = 3;
    // Lower left, lower right, upper left, upper right. Which side a vertical word names
    // depends on the orientation, as the spiral pattern reads it.
    const Corner variants[] = {
        {&WordBottom, &WordNone},
        {&WordNone, portrait ? &WordRight : &WordLeft},
        {&WordNone, portrait ? &WordLeft : &WordRight},
        {&WordTop, &WordNone},
    };

    HideOverlay();
    ReleaseAspectLock(cw);
    BoundIndex(kLast);
    if (const int k = VariantOf(kLast); k >= 0) {
        Orientation = portrait ? 1 : 0;
        Ratio = kPhiShort;
        qv::SetText(cw.CWAxisH, *variants[k].axisH);
        qv::SetText(cw.CWAxisV, *variants[k].axisV);
        if (k != 0) {
            qv::SetText(cw.CWBorder, QStringLiteral("0"));
            qv::SetText(cw.CWBrush, QStringLiteral("1"));
        }
        qv::SetText(cw.CWProgressionH, WordInward);
        qv::SetText(cw.CWProgressionV, WordInward);
        // The portrait spiral's lower-right corner keeps the counts the wheel may have set.
        if (!(portrait && k == 1)) {
            qv::SetText(cw.CWLineCountH, QStringLiteral("10"));
            qv::SetText(cw.CWLineCountV, QStringLiteral("10"));
        }
        qv::SetText(cw.CWOrientation, portrait ? WordPortrait : WordLandscape);
        qv::SetText(cw.CWShape, WordSpiral);
        PsState = (k + 1) % (kLast + 1);
    }
    // The handlers of the aspect, border and orientation boxes resized as needed; the
    // spiral only shows and redraws.
    ShowOverlay();
    Overlay().RedrawGrid();
    FocusWindow(cw);
}

} // namespace

void ControlWindow::PsBttnGoldenSpiralP_Action() { goldenSpiral(*this, true); }
void ControlWindow::PsBttnGoldenSpiralL_Action() { goldenSpiral(*this, false); }
