// The View menu's guide-line modes and its border, orientation and aspect items.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/MenuCommands.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace ControlModule;

namespace {

// Stores the guide mode and gives the cross button the icon of the mode its next click
// selects (the mode after this one in the button's cycle, which differs from the menu's
// order at the 0.382 / 0.618 pairs).
void guide(ControlWindow* window, const char* mode, const char* nextIcon)
{
    CWCrossHair = QString::fromLatin1(mode);
    SetButtonPicture(window->Control<QToolButton>(QStringLiteral("CWCrossBttn")), QString::fromLatin1(nextIcon));
}

// The variable-ratio construction, optionally over a root rectangle: ratio 1, n vertical
// lines and the aspect 1 / sqrt(n); the setting indicators go off.
void variableGuide(ControlWindow* window, const char* lines, const char* aspect)
{
    guide(window, "0-xxx-1000", "qvicon15crossnone");
    if (lines) {
        qv::SetText(window->Control<QComboBox>(QStringLiteral("CWRatio")), QStringLiteral("1"));
        qv::SetText(window->Control<QLineEdit>(QStringLiteral("CWLineCountV")), QString::fromLatin1(lines));
        qv::SetText(window->Control<QComboBox>(QStringLiteral("CWAspect")), QString::fromLatin1(aspect));
    }
    qv::SetChecked(window->Control<QCheckBox>(QStringLiteral("CWIndicator")), false);
    Overlay().RedrawGrid();
}

} // namespace

#define QV_GUIDE_COMMAND(item, mode, nextIcon)  \
    bool ControlWindow::_##item##_Action()      \
    {                                           \
        guide(this, mode, nextIcon);            \
        Overlay().RedrawGrid();                 \
        return true;                            \
    }

QV_GUIDE_COMMAND(DiagonalsNone, "None", "qvicon15crosshorver")
QV_GUIDE_COMMAND(DiagonalsCrosshair, "HorVer", "qvicon15crossdiag")
QV_GUIDE_COMMAND(DiagonalsCorners, "Diagonal", "qvicon15diagavver")
QV_GUIDE_COMMAND(DiagonalsAVVertical, "AVVer", "qvicon15diagavhor")
QV_GUIDE_COMMAND(DiagonalsAVHorizontal, "AVHor", "qvicon15corner382")
QV_GUIDE_COMMAND(DiagonalsCorner382, "Corner382", "qvicon15corner382r")
QV_GUIDE_COMMAND(DiagonalsCorner382Rev, "Corner382r", "qvicon15corner618")
QV_GUIDE_COMMAND(DiagonalsCorner618, "Corner618", "qvicon15corner618r")
QV_GUIDE_COMMAND(DiagonalsCorner618Rev, "Corner618r", "qvicon15382382")
QV_GUIDE_COMMAND(Diagonals382382, "382-382", "qvicon15618618")
QV_GUIDE_COMMAND(Diagonals382382R, "382-382r", "qvicon15382618")
QV_GUIDE_COMMAND(Diagonals382618, "382-618", "qvicon15diag382a")
QV_GUIDE_COMMAND(Diagonals618618, "618-618", "qvicon15382382r")
QV_GUIDE_COMMAND(DiagonalsDiag382a, "Diag-382a", "qvicon15diag382b")
QV_GUIDE_COMMAND(DiagonalsDiag382b, "Diag-382b", "qvicon15diag382c")
QV_GUIDE_COMMAND(DiagonalsDiag382c, "Diag-382c", "qvicon15diag382d")
QV_GUIDE_COMMAND(DiagonalsDiag382d, "Diag-382d", "qvicon15diag618a")
QV_GUIDE_COMMAND(DiagonalsDiag618a, "Diag-618a", "qvicon15diag618b")
QV_GUIDE_COMMAND(DiagonalsDiag618b, "Diag-618b", "qvicon15diag618c")
QV_GUIDE_COMMAND(DiagonalsDiag618c, "Diag-618c", "qvicon15diag618d")
QV_GUIDE_COMMAND(DiagonalsDiag618d, "Diag-618d", "qvicon1503821000")
QV_GUIDE_COMMAND(Diagonals03821000, "0-382-1000", "qvicon1505001000")
QV_GUIDE_COMMAND(Diagonals05001000, "0-500-1000", "qvicon150xxx1000")

#undef QV_GUIDE_COMMAND

bool ControlWindow::_Diagonals0xxx1000v_Action() { variableGuide(this, nullptr, nullptr); return true; }
bool ControlWindow::_Diagonals0xxx10002_Action() { variableGuide(this, "2", "0.70711"); return true; }
bool ControlWindow::_Diagonals0xxx10003_Action() { variableGuide(this, "3", "0.57735"); return true; }
bool ControlWindow::_Diagonals0xxx10004_Action() { variableGuide(this, "4", "0.50000"); return true; }
bool ControlWindow::_Diagonals0xxx10005_Action() { variableGuide(this, "5", "0.44721"); return true; }

// ---- border size ----

namespace menucommands {

std::optional<Integer> GoldenMatteOutFromGrid(Integer gridWidth, Integer gridHeight)
{
    if (gridWidth < 0 || gridHeight < 0)
        return std::nullopt;
    const double gridArea = double(gridWidth * gridHeight);
    double previous = 0; // the search's starting value, which decides a very small grid
    for (Integer c = 1; c <= MyOverlay::kMaxSide; ++c) {
        const double ratio = double((gridHeight + 2 * c) * (gridWidth + 2 * c)) / gridArea;
        if (ratio > kMattePhi)
            return ratio - kMattePhi > kMattePhi - previous ? c - 1 : c;
        previous = ratio;
    }
    return std::nullopt;
}

std::optional<Integer> GoldenMatteInFromBorder(Integer overlayWidth, Integer overlayHeight)
{
    const double outerArea = double(overlayWidth * overlayHeight);
    double previous = 1;
    for (Integer r = 1;; ++r) {
        const Integer innerWidth = overlayWidth - 2 * r, innerHeight = overlayHeight - 2 * r;
        // The grid is used up before the ratio is reached: no such border.
        if (innerWidth < 0 || innerHeight < 0)
            return std::nullopt;
        const double ratio = outerArea / double(innerWidth * innerHeight);
        if (ratio >= kMattePhi)
            return kMattePhi - previous > ratio - kMattePhi ? r : r - 1;
        previous = ratio;
    }
}

} // namespace menucommands

bool ControlWindow::_BorderPixels0_Action() { Overlay().BorderSize(0); return true; }
bool ControlWindow::_BorderPixels50_Action() { Overlay().BorderSize(50); return true; }
bool ControlWindow::_BorderPixels100_Action() { Overlay().BorderSize(100); return true; }
bool ControlWindow::_BorderPixels150_Action() { Overlay().BorderSize(150); return true; }

// The grid keeps its size and place; a border goes round it.
bool ControlWindow::_BorderPixelsPhiGrid_Action()
{
    MyOverlay& overlay = Overlay();
    if (const auto border = menucommands::GoldenMatteOutFromGrid(GridWidth, GridHeight))
        overlay.BorderSize(*border);
    return true;
}

// The overlay keeps its size and place; the grid shrinks inside a wider border.
bool ControlWindow::_BorderPixelsPhiBorder_Action()
{
    MyOverlay& overlay = Overlay();
    const Integer oldBorder = Border;
    const Integer outerHeight = GridHeight + 2 * oldBorder, outerWidth = GridWidth + 2 * oldBorder;
    const auto found = menucommands::GoldenMatteInFromBorder(outerWidth, outerHeight);
    if (!found)
        return true; // an overlay too small for any grid inside it keeps its border
    const Integer border = *found;
    const QString mask = QStringLiteral("#####");
    overlay.SetVisible(false);
    // The border field's handler keeps the old grid in place and widens the overlay ...
    qv::SetText(Control<QLineEdit>(QStringLiteral("CWBorder")), qv::FormatMask(double(border), mask));
    // ... the size fields bring the overlay back to its outer size ...
    qv::SetText(Control<QLineEdit>(QStringLiteral("CWGridHeight")),
                qv::FormatMask(double(outerHeight - 2 * border), mask));
    qv::SetText(Control<QLineEdit>(QStringLiteral("CWGridWidth")),
                qv::FormatMask(double(outerWidth - 2 * border), mask));
    // ... and back to its place.
    const int shift = int(oldBorder - border);
    overlay.SetTop(overlay.Top() - shift);
    overlay.SetLeft(overlay.Left() - shift);
    overlay.Show(0);
    overlay.RecreateGrid();
    return true;
}

// ---- orientation and aspect ----

namespace {
void orient(ControlWindow* window, Integer orientation, const QString& word)
{
    Orientation = orientation;
    qv::SetText(window->Control<QComboBox>(QStringLiteral("CWOrientation")), word);
    Overlay().ResizeGrid(0, 0);
}
} // namespace

bool ControlWindow::_OrientationLandscape_Action() { orient(this, 0, LanguageModule::WordLandscape); return true; }
bool ControlWindow::_OrientationPortrait_Action() { orient(this, 1, LanguageModule::WordPortrait); return true; }

bool ControlWindow::_AspectVariable_Action()
{
    qv::SetText(Control<QComboBox>(QStringLiteral("CWAspect")), LanguageModule::WordVariable2);
    return true;
}

bool ControlWindow::_AspectRatioPhi_Action()
{
    qv::SetText(Control<QComboBox>(QStringLiteral("CWAspect")), LanguageModule::Word1Phi);
    return true;
}

bool ControlWindow::_AspectRatio1_Action()
{
    qv::SetText(Control<QComboBox>(QStringLiteral("CWAspect")), LanguageModule::Word11);
    return true;
}
