// The guide-line presets: each stores one guide mode in ControlModule::CWCrossHair and
// redraws. The modes are fixed codes, the same in every language. The hover starts every
// cycle at variant 1, so "None" comes last in a run.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/Presets.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <functional>

using namespace ControlModule;
using namespace presets;

namespace {

// One press of a cycling guide button over its modes (variant 0 is always "None"); the
// row's extra control writes, if any, follow the stored code.
void cyclingGuide(ControlWindow& cw, const QStringList& modes, const std::function<void(int)>& extra = {})
{
    const Integer last = modes.size() - 1;
    HideOverlay();
    BoundIndex(last);
    // A ratio that another preset stored alone gives way to the ratio box's choice.
    Ratio = RatioHold;
    if (const int k = VariantOf(last); k >= 0) {
        CWCrossHair = modes.at(k);
        if (extra)
            extra(k);
        PsState = (k + 1) % (last + 1);
    }
    ShowOverlay();
    Overlay().RedrawGrid();
    FocusWindow(cw);
}

} // namespace

void ControlWindow::PsBttnDiagNone_Action()
{
    // Switches the guides off and leaves the overlay's visibility and the index alone.
    Ratio = RatioHold;
    CWCrossHair = QStringLiteral("None");
    Overlay().RedrawGrid();
    FocusWindow(*this);
}

void ControlWindow::PsBttnDiagCross_Action()
{
    cyclingGuide(*this, {"None", "Diagonal", "HorVer"});
}

void ControlWindow::PsBttnDiagAV_Action()
{
    cyclingGuide(*this, {"None", "AVVer", "AVHor"});
}

void ControlWindow::PsBttnDiagL382_Action()
{
    cyclingGuide(*this, {"None", "Corner382r", "Corner382"});
}

void ControlWindow::PsBttnDiagL618_Action()
{
    cyclingGuide(*this, {"None", "Corner618", "Corner618r"});
}

void ControlWindow::PsBttnDiagV382_Action()
{
    cyclingGuide(*this, {"None", "Diag-382a", "Diag-382b", "Diag-382c", "Diag-382d"});
}

void ControlWindow::PsBttnDiagV618_Action()
{
    cyclingGuide(*this, {"None", "Diag-618a", "Diag-618b", "Diag-618c", "Diag-618d"});
}

void ControlWindow::PsBttnDiag382382_Action()
{
    cyclingGuide(*this, {"None", "382-382", "618-618", "382-382r", "382-618"});
}

void ControlWindow::PsBttnDiag3821000_Action()
{
    cyclingGuide(*this, {"None", "0-382-1000"});
}

void ControlWindow::PsBttnDiag5001000_Action()
{
    // Rows 3 to 6 set up the root-2 to root-5 rectangles: n vertical lines on an aspect of
    // 1/sqrt(n).
    static const char* const rootAspects[] = {"0.70711", "0.57735", "0.50000", "0.44721"};
    const auto setUp = [this](int k) {
        using namespace LanguageModule;
        switch (k) {
        case 0:
            qv::SetText(CWLineCountV, QStringLiteral("0"));
            qv::SetText(CWRatio, WordPhi);
            qv::SetText(CWAspect, WordVariable2);
            break;
        case 1:
            qv::SetText(CWRatio, WordPhi);
            break;
        case 2:
            qv::SetText(CWRatio, WordPhi);
            qv::SetChecked(CWIndicator, false);
            Overlay().RedrawGrid();
            break;
        default:
            qv::SetText(CWRatio, QStringLiteral("1"));
            qv::SetText(CWLineCountV, QString::number(k - 1));
            qv::SetText(CWAspect, QString::fromLatin1(rootAspects[k - 3]));
            qv::SetChecked(CWIndicator, false);
            break;
        }
    };
    cyclingGuide(*this,
                 {"None", "0-500-1000", "0-xxx-1000", "0-xxx-1000", "0-xxx-1000", "0-xxx-1000", "0-xxx-1000"},
                 setUp);
}
