// The second row: circle, oval, triangle and pentagon with the wheel that re-anchors their
// figures, the market and face grids, the dental grid, and the grid-width wheel of the last
// three buttons.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/Presets.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <limits>

using namespace ControlModule;
using namespace presets;

namespace {

void centredFigure(ControlWindow& cw)
{
    qv::SetText(cw.CWAxisH, LanguageModule::WordCenter);
    qv::SetText(cw.CWAxisV, LanguageModule::WordNone);
}

void figureOnSides(ControlWindow& cw)
{
    qv::SetText(cw.CWAxisH, LanguageModule::WordTopBottom);
    qv::SetText(cw.CWAxisV, LanguageModule::WordLeftRight);
}

} // namespace

// ---- circle and oval ----

void ControlWindow::PsBttnCircle_Action()
{
    using namespace LanguageModule;
    constexpr Integer kLast = 1;
    HideOverlay();
    BoundIndex(kLast);
    CloseAspectLock(*this);
    Orientation = 0;
    qv::SetText(CWRatio, WordPhi);
    qv::SetText(CWAspect, Word11);
    qv::SetText(CWOrientation, WordLandscape);
    qv::SetText(CWShape, WordOval);
    // The oval shape's handler chose Light Only on the way; the circle keeps Line/Light.
    qv::SetText(CWBorderType, WordLineLight);
    qv::SetText(CWProgressionH, WordInward);
    qv::SetText(CWProgressionV, WordInward);
    qv::SetText(CWLineCountH, QStringLiteral("4"));
    qv::SetText(CWLineCountV, QStringLiteral("4"));
    // The hover starts the circle at 1, so both figure buttons begin centred.
    switch (VariantOf(kLast)) {
    case 0:
        figureOnSides(*this);
        PsState = 1;
        break;
    case 1:
        centredFigure(*this);
        PsState = 0;
        break;
    default:
        break;
    }
    Closing(*this);
}

void ControlWindow::PsBttnOval_Action()
{
    using namespace LanguageModule;
    constexpr Integer kLast = 1;
    HideOverlay();
    ReleaseAspectLock(*this);
    BoundIndex(kLast);
    Orientation = 0;
    qv::SetText(CWRatio, WordPhi);
    qv::SetText(CWAspect, WordVariable2);
    qv::SetText(CWProgressionH, WordInward);
    qv::SetText(CWProgressionV, WordInward);
    qv::SetText(CWLineCountH, QStringLiteral("4"));
    qv::SetText(CWLineCountV, QStringLiteral("4"));
    qv::SetText(CWOrientation, WordLandscape);
    qv::SetText(CWShape, WordOval);
    qv::SetText(CWBorderType, WordLineLight);
    switch (VariantOf(kLast)) {
    case 0:
        centredFigure(*this);
        PsState = 1;
        break;
    case 1:
        figureOnSides(*this);
        PsState = 0;
        break;
    default:
        break;
    }
    Closing(*this);
}

// ---- triangle and pentagon ----

void ControlWindow::PsBttnTriangle_Action()
{
    using namespace LanguageModule;
    constexpr Integer kLast = 1;
    // The triangle does not hide the overlay: its intermediate redraws show.
    BoundIndex(kLast);
    ReleaseAspectLock(*this);
    if (const int k = VariantOf(kLast); k >= 0) {
        Orientation = 0;
        Ratio = kPhiShort;
        qv::SetText(CWAspect, WordVariable2);
        qv::SetText(CWAxisH, WordBottom);
        qv::SetText(CWAxisV, WordLeft);
        // The border's handler moves the overlay so that the grid keeps its place.
        qv::SetText(CWBorder, QStringLiteral("0"));
        qv::SetText(CWBrush, QStringLiteral("1"));
        qv::SetText(CWProgressionH, WordInward);
        qv::SetText(CWProgressionV, WordInward);
        qv::SetText(CWLineCountH, QStringLiteral("3"));
        qv::SetText(CWLineCountV, QStringLiteral("0"));
        qv::SetText(CWOrientation, WordLandscape);
        qv::SetText(CWShape, k == 0 ? WordTriangleInside : WordTriangleOutside);
        qv::SetChecked(CWSaveLast, false);
        PsState = 1 - k;
    }
    Closing(*this);
}

void ControlWindow::PsBttnPentagon_Action()
{
    using namespace LanguageModule;
    constexpr Integer kLast = 1;
    HideOverlay();
    ReleaseAspectLock(*this);
    BoundIndex(kLast);
    Orientation = 0;
    Ratio = kPhiShort;
    qv::SetText(CWProgressionH, WordInward);
    qv::SetText(CWProgressionV, WordInward);
    qv::SetText(CWLineCountH, QStringLiteral("1"));
    qv::SetText(CWLineCountV, QStringLiteral("0"));
    qv::SetText(CWOrientation, WordLandscape);
    qv::SetText(CWShape, WordPentagon);
    // The closed picture on a free aspect: the lock button's next click locks the grid's
    // present proportions.
    SetButtonPicture(CWAspectLockBttn, QStringLiteral("qvicon15lockclosed"));
    if (const int k = VariantOf(kLast); k >= 0) {
        qv::SetText(CWAxisH, WordTop);
        qv::SetText(CWAxisV, WordLeft);
        // Stored after the writes that redraw, so the closing draws the new variant first.
        Pentagram = k == 0;
        PsState = 1 - k;
    }
    Closing(*this);
}

// ---- the figure axis wheel ----

namespace {

// One notch moves the figures through eight placements: four along the horizontal axis
// with horizontal lines only, four along the vertical axis with vertical lines only. The
// step index is shared with the wheel over the horizontal-axis button.
bool figureAxisWheel(ControlWindow& cw, QWidget* button, const QString& count, int deltaY)
{
    using namespace LanguageModule;
    SymmetryH = 1;
    SymmetryV = 1;
    if (deltaY != 0) {
        // Only exactly 1 and 8 wrap; other values outside 1..8 keep moving and name no row.
        constexpr Integer kFloor = std::numeric_limits<Integer>::min();
        constexpr Integer kCeiling = std::numeric_limits<Integer>::max();
        if (deltaY > 0)
            AxisHNow = AxisHNow == 1 ? 8 : AxisHNow == kFloor ? kFloor : AxisHNow - 1;
        else
            AxisHNow = AxisHNow == 8 ? 1 : AxisHNow == kCeiling ? kCeiling : AxisHNow + 1;
        const QString none = QStringLiteral("0");
        struct Row {
            bool horizontal;
            const QString* word;
            Integer axis;
            Integer symmetry;
        };
        static const Row rows[] = {
            {true, &WordTop, 0, 1},     {true, &WordBottom, 1, 1}, {true, &WordTopBottom, 2, 1},
            {true, &WordCenter, 2, 2},  {false, &WordLeft, 0, 1},  {false, &WordRight, 1, 1},
            {false, &WordLeftRight, 2, 1}, {false, &WordCenter, 2, 2},
        };
        if (AxisHNow >= 1 && AxisHNow <= 8) {
            const Row& row = rows[AxisHNow - 1];
            qv::SetText(cw.CWLineCountH, row.horizontal ? count : none);
            qv::SetText(cw.CWLineCountV, row.horizontal ? none : count);
            if (row.horizontal) {
                qv::SetText(cw.CWAxisH, *row.word);
                if (row.symmetry == 2)
                    SymmetryH = 2;
                AxisH = row.axis;
            } else {
                qv::SetText(cw.CWAxisV, *row.word);
                if (row.symmetry == 2)
                    SymmetryV = 2;
                AxisV = row.axis;
            }
        }
        Refresh(button);
    }
    Overlay().RedrawGrid();
    return false;
}

} // namespace

bool ControlWindow::PsBttnCircle_MouseWheel(int, int, int, int deltaY)
{
    return figureAxisWheel(*this, PsBttnCircle, QStringLiteral("4"), deltaY);
}

bool ControlWindow::PsBttnOval_MouseWheel(int, int, int, int deltaY)
{
    return figureAxisWheel(*this, PsBttnOval, QStringLiteral("4"), deltaY);
}

bool ControlWindow::PsBttnTriangle_MouseWheel(int, int, int, int deltaY)
{
    return figureAxisWheel(*this, PsBttnTriangle, QStringLiteral("3"), deltaY);
}

bool ControlWindow::PsBttnPentagon_MouseWheel(int, int, int, int deltaY)
{
    // One pentagram, or three plain pentagons.
    const QString count = Pentagram ? QStringLiteral("1") : QStringLiteral("3");
    return figureAxisWheel(*this, PsBttnPentagon, count, deltaY);
}

// ---- market and face ----

void ControlWindow::PsBttnMarket_Action()
{
    using namespace LanguageModule;
    HideOverlay();
    ReleaseAspectLock(*this);
    Orientation = 0;
    Ratio = kPhiShort;
    qv::SetText(CWAspect, WordVariable2);
    qv::SetText(CWAxisH, WordCenter);
    qv::SetText(CWAxisV, WordCenter);
    qv::SetText(CWProgressionH, WordInward);
    qv::SetText(CWProgressionV, WordInward);
    qv::SetText(CWLineCountH, QStringLiteral("3"));
    qv::SetText(CWLineCountV, QStringLiteral("2"));
    qv::SetText(CWOrientation, WordLandscape);
    qv::SetText(CWRatio, WordPhi);
    qv::SetText(CWShape, WordPriceTime);
    qv::SetText(CWBorderType, WordLineLight);
    Closing(*this);
}

void ControlWindow::PsBttnFace_Action()
{
    using namespace LanguageModule;
    // The face grid is drawn with the axes, counts and border the user has set.
    HideOverlay();
    ReleaseAspectLock(*this);
    Ratio = kPhiShort;
    qv::SetText(CWAspect, WordVariable2);
    qv::SetText(CWShape, WordFace);
    Closing(*this);
}

// ---- dental ----

void ControlWindow::PsBttnLevin_Action()
{
    using namespace LanguageModule;
    constexpr Integer kLast = 8;
    HideOverlay();
    ReleaseAspectLock(*this);
    BoundIndex(kLast);
    if (const int k = VariantOf(kLast); k >= 0) {
        // k / 3 horizontal lines; the vertical lines anchored at the centre, left or right.
        static const QString* const anchors[] = {&WordCenter, &WordLeft, &WordRight};
        Orientation = 0;
        Ratio = kPhiShort;
        qv::SetText(CWAspect, WordVariable2);
        qv::SetText(CWAxisH, WordBottom);
        qv::SetText(CWAxisV, *anchors[k % 3]);
        qv::SetText(CWBorder, QStringLiteral("0"));
        qv::SetText(CWBrush, QStringLiteral("1"));
        qv::SetText(CWProgressionH, WordInward);
        qv::SetText(CWProgressionV, WordInward);
        qv::SetText(CWLineCountH, QString::number(k / 3));
        qv::SetText(CWLineCountV, QStringLiteral("2"));
        qv::SetText(CWOrientation, WordLandscape);
        qv::SetText(CWShape, WordLevinDental);
        PsState = (k + 1) % (kLast + 1);
    }
    Closing(*this);
}

// ---- the grid-width wheel of market, face and dental ----

namespace {

// One pixel per event: the grid's width, or with Shift the overlay's place.
bool gridWidthWheel(ControlWindow& cw, QWidget* button, int deltaY)
{
    const Integer w = WholeNumber(cw.CWGridWidth);
    if (deltaY == 0)
        return false;
    const int step = deltaY > 0 ? -1 : 1;
    if (platform::ShiftKeyDown()) {
        MyOverlay& overlay = Overlay();
        overlay.SetLeft(overlay.Left() + step);
        overlay.RedrawGrid();
    } else {
        qv::SetText(cw.CWGridWidth, CountText(w + step));
        Refresh(button);
    }
    return false;
}

} // namespace

bool ControlWindow::PsBttnMarket_MouseWheel(int, int, int, int deltaY)
{
    return gridWidthWheel(*this, PsBttnMarket, deltaY);
}

bool ControlWindow::PsBttnFace_MouseWheel(int, int, int, int deltaY)
{
    return gridWidthWheel(*this, PsBttnFace, deltaY);
}

bool ControlWindow::PsBttnLevin_MouseWheel(int, int, int, int deltaY)
{
    return gridWidthWheel(*this, PsBttnLevin, deltaY);
}
