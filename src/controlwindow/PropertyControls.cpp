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

void ControlWindow::CWAspect_TextChanged()
{
    using namespace LanguageModule;
    const QString text = qv::TextOf(CWAspect);
    float value;
    if (SameText(text, WordVariable2))
        value = 0.0f;
    else if (SameText(text, Word1Phi))
        value = 0.618034f;
    else if (SameText(text, Word11))
        value = 1.0f;
    else if (SameText(text, WordDigital4x3))
        value = 0.75f;
    else if (SameText(text, WordDigital16x9))
        value = 0.5625f;
    else if (SameText(text, WordDigital16x10))
        value = 0.625f;
    else if (SameText(text, WordPhoto4x6))
        value = 0.6666667f;
    else if (SameText(text, WordPhoto5x7))
        value = 0.71428573f;
    else if (SameText(text, WordPhoto8x10))
        value = 0.8f;
    else if (SameText(text, WordPhoto11x14))
        value = 0.78571427f;
    else if (SameText(text, WordPaper3x5))
        value = 0.6f;
    else if (SameText(text, WordPaper85x11))
        value = 0.77272725f;
    else if (SameText(text, WordPaper85x14))
        value = 0.60714287f;
    else if (SameText(text, WordPaper11x17))
        value = 0.64705884f;
    else if (SameText(text, WordPaperA4))
        value = 0.7070707f;
    else
        value = float(qv::LeadingNumber(text));
    if (!std::isfinite(value))
        value = 0.0f;
    Aspect = double(value);
    Overlay().ResizeGrid(0, 0);
    Overlay().RedrawGrid();
}

void ControlWindow::CWAxisH_TextChanged()
{
    using namespace LanguageModule;
    const QString text = qv::TextOf(CWAxisH);
    SymmetryH = 1;
    if (SameText(text, WordTop))
        AxisH = 0;
    else if (SameText(text, WordBottom))
        AxisH = 1;
    else if (SameText(text, WordTopBottom))
        AxisH = 2;
    else if (SameText(text, WordNone))
        AxisH = 3;
    else if (SameText(text, WordCenter)) {
        AxisH = 2;
        SymmetryH = 2;
    } else
        AxisH = 0;
    Overlay().RedrawGrid();
}

void ControlWindow::CWAxisV_TextChanged()
{
    using namespace LanguageModule;
    const QString text = qv::TextOf(CWAxisV);
    SymmetryV = 1;
    if (SameText(text, WordLeft))
        AxisV = 0;
    else if (SameText(text, WordRight))
        AxisV = 1;
    else if (SameText(text, WordLeftRight))
        AxisV = 2;
    else if (SameText(text, WordNone))
        AxisV = 3;
    else if (SameText(text, WordCenter)) {
        AxisV = 2;
        SymmetryV = 2;
    } else
        AxisV = 0;
    Overlay().RedrawGrid();
}

void ControlWindow::CWBorder_TextChange()
{
    const Integer old = Border;
    Border = qv::TruncClamped(qv::LeadingNumber(CWBorder->text()), 0, MyOverlay::kMaxSide / 2);
    GridXYOrigin = Border - Integer(std::floor(double(Brush) / 2.0));
    MyOverlay& overlay = Overlay();
    if (Border != old) {
        overlay.Move(int(overlay.Left() + (old - Border)), int(overlay.Top() + (old - Border)));
        overlay.ResizeGrid(2 * (Border - old), 2 * (Border - old));
    }
    overlay.RedrawGrid();
}

void ControlWindow::CWBorderType_TextChanged()
{
    BorderType = qv::TextOf(CWBorderType);
    Overlay().RedrawGrid();
}

void ControlWindow::CWBrush_TextChange()
{
    Brush = qv::TruncClamped(qv::LeadingNumber(CWBrush->text()), 0, 1000);
    GridXYOrigin = Border - Integer(std::floor(double(Brush) / 2.0));
    const Integer half = Brush / 2;
    const double borderField = qv::LeadingNumber(CWBorder->text());
    if (borderField > double(Brush) / 2.0 && borderField < 12)
        qv::SetText(CWBorder, QString::number(half));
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

void ControlWindow::CWOrientation_TextChanged()
{
    using namespace LanguageModule;
    const QString text = qv::TextOf(CWOrientation);
    Orientation = SameText(text, WordPortrait) ? 1 : 0;
    MyOverlay& overlay = Overlay();
    if ((Orientation == 0 && GridHeight > GridWidth) || (Orientation == 1 && GridWidth > GridHeight)) {
        const Integer oldW = GridWidth, oldH = GridHeight;
        GridWidth = oldH;
        GridHeight = oldW;
        overlay.ResizeGrid(oldH - oldW, oldW - oldH);
    }
    overlay.ResizeGrid(0, 0);
}

void ControlWindow::CWProgressionH_TextChanged()
{
    using namespace LanguageModule;
    const QString text = qv::TextOf(CWProgressionH);
    ProgressionH = SameText(text, WordInward) ? 1 : SameText(text, WordOutward) ? 2 : 0;
    Overlay().RedrawGrid();
}

void ControlWindow::CWProgressionV_TextChanged()
{
    using namespace LanguageModule;
    const QString text = qv::TextOf(CWProgressionV);
    ProgressionV = SameText(text, WordInward) ? 1 : SameText(text, WordOutward) ? 2 : 0;
    Overlay().RedrawGrid();
}

void ControlWindow::CWRatio_TextChanged()
{
    using namespace LanguageModule;
    const QString text = qv::TextOf(CWRatio);
    double value;
    if (SameText(text, WordPhi))
        value = 1.618033988749895;
    else if (SameText(text, WordSqRootPhi))
        value = 1.272019649514069;
    else if (SameText(text, WordMarquardtRatio))
        value = 1.1739849967053284;
    else if (SameText(text, WordSilverRatio))
        value = 1.3247179577;
    else if (SameText(text, WordFibonacciSeries))
        value = 1.1235;
    else if (SameText(text, WordPhiSquared))
        value = 2.618033988749895;
    else if (SameText(text, Word1))
        value = 1;
    else if (SameText(text, Word2))
        value = 2;
    else if (SameText(text, Word3))
        value = 3;
    else if (SameText(text, WordSqRoot2))
        value = 1.4142135623730951;
    else if (SameText(text, WordSqRoot3))
        value = 1.7320508075688772;
    else if (SameText(text, WordSqRoot5))
        value = 2.23606797749979;
    else {
        value = qv::LeadingNumber(text);
        // A ratio below 1 is taken as its inverse; 0 and nonsense leave no usable ratio.
        if (value > 0 && value < 1)
            value = 1.0 / value;
        if (!std::isfinite(value) || value <= 0)
            value = 1;
    }
    Ratio = value;
    RatioHold = value;
    Overlay().RedrawGrid();
}

void ControlWindow::CWShape_TextChanged()
{
    using namespace LanguageModule;
    const QString text = qv::TextOf(CWShape);
    if (SameText(text, WordLevinDental)) {
        qv::SetText(CWRatio, WordPhi);
        if (CWLineCountH->text() > QStringLiteral("2"))
            qv::SetText(CWLineCountH, QStringLiteral("2"));
        qv::SetText(CWAxisH, WordBottom);
        if (SameText(qv::TextOf(CWAxisV), WordLeftRight))
            qv::SetText(CWAxisV, WordCenter);
    } else if (SameText(text, WordOval)) {
        qv::SetText(CWBorderType, WordLightOnly);
    } else if (SameText(text, WordSpiral) || SameText(text, WordPentagon) || SameText(text, WordFace)) {
        qv::SetText(CWRatio, WordPhi);
    }
    Overlay().RedrawGrid();
}

void ControlWindow::CWTransparency_ValueChanged()
{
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
    g.drawRect(area.adjusted(0, 0, -1, -1));
}

// The hidden "descriptions" option is kept by nothing; its click changes nothing.
void ControlWindow::CWWidthSetting_Action() {}

// The pointer moving over the guide-line button changes nothing; only entering it does.
void ControlWindow::CWCrossBttn_MouseMove(int, int) {}
