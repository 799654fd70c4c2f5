// The change handlers of the grid property controls: each stores its control's value in
// the shared settings and redraws or re-creates the grid.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <cmath>

using namespace ControlModule;
using qv::SameText;

void ControlWindow::CWBorder_TextChange()
{
    // The old border is kept so the overlay can be moved and resized by the change alone; the new
    // one is cut to 0 up to half the overlay's largest side.
    const Integer old = Border;
    Border = qv::TruncClamped(qv::LeadingNumber(CWBorder->text()), 0, MyOverlay::kMaxSide / 2);
    // The grid's drawing origin sits half a line width inside the band, e.g. border 12 with line
    // width 3 gives 12 − 1 = 11.
    GridXYOrigin = Border - Integer(std::floor(double(Brush) / 2.0));
    MyOverlay& overlay = Overlay();
    // Only a real change moves the overlay: from 12 to 20 it shifts 8 up and left and grows 16
    // each way, so the grid's inner area keeps its screen place.
    if (Border != old) {
        overlay.Move(int(overlay.Left() + (old - Border)), int(overlay.Top() + (old - Border)));
        overlay.ResizeGrid(2 * (Border - old), 2 * (Border - old));
    }
    overlay.RedrawGrid();
}

void ControlWindow::CWBrush_TextChange()
{
    Brush = qv::TruncClamped(qv::LeadingNumber(CWBrush->text()), 0, 1000);
    GridXYOrigin = Border - Integer(std::floor(double(Brush) / 2.0));
    const Integer half = Brush / 2;
    const double borderField = qv::LeadingNumber(CWBorder->text());
    // A border field between half the line width and 12 follows the width down, e.g. width 5 with
    // border 10 writes "2".
    if (borderField > double(Brush) / 2.0 && borderField < 12)
        qv::SetText(CWBorder, QString::number(half));
    // The band is never narrower than half the line width, e.g. width 9 lifts a border of 3 to 4;
    // the origin is then recomputed with the new border.
    if (Border < half) {
        Border = half;
        qv::SetText(CWBorder, QString::number(half));
        GridXYOrigin = Border - Integer(std::floor(double(Brush) / 2.0));
    }
    Overlay().RedrawGrid();
}

void ControlWindow::CWGridWidth_TextChange()
{
    GridWidth = qv::TruncClamped(qv::LeadingNumber(CWGridWidth->text()), 0, MyOverlay::kMaxSide);
    MyOverlay& overlay = Overlay();
    // The overlay spans the grid plus the band on both sides, e.g. border 12 and width 300 give
    // 324, kept within 1 and the largest side.
    overlay.SetWidth(int(std::clamp<Integer>(2 * Border + GridWidth, 1, MyOverlay::kMaxSide)));
    overlay.RecreateGrid();
}

void ControlWindow::CWGridHeight_TextChange()
{
    GridHeight = qv::TruncClamped(qv::LeadingNumber(CWGridHeight->text()), 0, MyOverlay::kMaxSide);
    MyOverlay& overlay = Overlay();
    overlay.SetHeight(int(std::clamp<Integer>(2 * Border + GridHeight, 1, MyOverlay::kMaxSide)));
    overlay.RecreateGrid();
}

void ControlWindow::CWLineCountH_TextChange()
{
    LineCountH = qv::TruncClamped(qv::LeadingNumber(CWLineCountH->text()), 0, 100);
    Overlay().RedrawGrid();
}

void ControlWindow::CWLineCountV_TextChange()
{
    LineCountV = qv::TruncClamped(qv::LeadingNumber(CWLineCountV->text()), 0, 100);
    Overlay().RedrawGrid();
}

void ControlWindow::CWTransparency_ValueChanged()
{
    // The slider's percent becomes an alpha, e.g. 40 gives 0.4.
    Overlay().SetAlpha(double(CWTransparency->value()) / 100.0);
    Overlay().RedrawGrid();
}

void ControlWindow::CWGridTitle_TextChange() { Overlay().RedrawGrid(); }
void ControlWindow::CWGridFooter_TextChange() { Overlay().RedrawGrid(); }
void ControlWindow::CWIndicator_Action() { Overlay().RedrawGrid(); }

void ControlWindow::CWSaveLast_Action()
{
    SaveLastSettings = CWSaveLast->isChecked();
    repaint();
    Overlay().RedrawGrid();
}

void ControlWindow::CWAppWidthBttn_Action()
{
    CWDimensionSet();
}

// The colour swatch shows the grid colour inside a one-pixel frame.
void ControlWindow::CWColor_Paint(QPainter& g)
{
    const QRect area = CWColor->rect();
    g.fillRect(area, QColor::fromRgb(ControlModule::GridColor));
    g.setPen(QColor(100, 100, 100));
    // The frame is drawn one pixel short on the right and bottom so its last line falls inside the
    // swatch's rectangle.
    g.drawRect(area.adjusted(0, 0, -1, -1));
}

// The hidden "descriptions" option is kept by nothing; its click changes nothing.
void ControlWindow::CWWidthSetting_Action() {}

