// The guide-line selector: the cross button steps the overlay's cross-hair and diagonal
// guides through their 24 modes, and its icon always shows the mode that the next press
// selects.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "overlay/MyOverlay.h"
#include "util/Text.h"

#include <QToolButton>
#include <array>

using namespace ControlModule;

namespace {

struct Guide {
    const char* code;    // the mode as the overlay and the settings file know it
    const char* picture; // the stored picture that shows it
};

// In cycle order; "None" closes the cycle.
constexpr std::array<Guide, 24> kGuides = {{
    {"HorVer", "qvicon15crosshorver"},
    {"Diagonal", "qvicon15crossdiag"},
    {"AVVer", "qvicon15diagavver"},
    {"AVHor", "qvicon15diagavhor"},
    {"Corner382", "qvicon15corner382"},
    {"Corner382r", "qvicon15corner382r"},
    {"Corner618", "qvicon15corner618"},
    {"Corner618r", "qvicon15corner618r"},
    {"382-382", "qvicon15382382"},
    {"618-618", "qvicon15618618"},
    {"382-382r", "qvicon15382382r"},
    {"382-618", "qvicon15382618"},
    {"Diag-382a", "qvicon15diag382a"},
    {"Diag-382b", "qvicon15diag382b"},
    {"Diag-382c", "qvicon15diag382c"},
    {"Diag-382d", "qvicon15diag382d"},
    {"Diag-618a", "qvicon15diag618a"},
    {"Diag-618b", "qvicon15diag618b"},
    {"Diag-618c", "qvicon15diag618c"},
    {"Diag-618d", "qvicon15diag618d"},
    {"0-382-1000", "qvicon1503821000"},
    {"0-500-1000", "qvicon1505001000"},
    {"0-xxx-1000", "qvicon150xxx1000"},
    {"None", "qvicon15crossnone"},
}};
constexpr int kCount = int(kGuides.size());

// The position 1 to 24 of a mode, or 0 for a text that names none.
int PositionOf(const QString& code)
{
    for (int k = 0; k < kCount; ++k)
        if (qv::SameText(code, QLatin1String(kGuides[k].code)))
            return k + 1;
    return 0;
}

// Selects the mode at a position 1 to 24; the icon shows the mode after it.
void Select(ControlWindow* window, int position)
{
    CWCrossHair = QString::fromLatin1(kGuides[position - 1].code);
    SetButtonPicture(window->CWCrossBttn, QString::fromLatin1(kGuides[position % kCount].picture));
}

} // namespace

void ControlWindow::CWCrossBttn_Action()
{
    // A press steps from the mode in force; a text that names no mode stays.
    if (const int position = PositionOf(CWCrossHair))
        Select(this, position % kCount + 1);
    Overlay().RedrawGrid();
}

bool ControlWindow::CWCrossBttn_MouseWheel(int, int, int, int deltaY)
{
    // The wheel keeps a position of its own, apart from what a press or a setting chose;
    // a roll toward the user moves forward. 0 means the wheel has not moved yet.
    if (deltaY > 0)
        DiagonalNow = (DiagonalNow >= kCount || DiagonalNow < 1) ? 1 : DiagonalNow + 1;
    else if (deltaY < 0)
        DiagonalNow = (DiagonalNow <= 1 || DiagonalNow > kCount) ? kCount : DiagonalNow - 1;
    if (DiagonalNow >= 1 && DiagonalNow <= kCount)
        Select(this, int(DiagonalNow));
    Overlay().RedrawGrid();
    return false;
}

void ControlWindow::CWCrossBttn_MouseEnter() { CWCrossBttn->setFocus(); }

// Moving over the button changes nothing; only entering it does.
void ControlWindow::CWCrossBttn_MouseMove(int, int) {}
