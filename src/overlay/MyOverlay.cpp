/*
 * Paints the overlay's grid into two images that are kept in step: the picture in the grid colour
 * and a mask. On the mask, cleared areas are white, the grid outline and edge line are black, and
 * the grey band is drawn in the same grey as on the picture. RedrawGrid drives everything. It
 * makes new Graphics surfaces pg and mg, then clears and paints the band, notes, grid outline,
 * guides and grid lines in that order, and calls Update. The helpers share those surfaces and the
 * ControlModule x1..y2 coordinates. RedrawClear also empties the data window's coordinate lists
 * each time it runs.
 */
#include "overlay/MyOverlay.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/Graphics.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "util/Text.h"
#include "windows/DataWindow.h"

#include <QLineEdit>
#include <cmath>

using namespace ControlModule;
using qv::SameText;

MyOverlay::MyOverlay(int left, int top, int width, int height, bool noActivate, bool topMost)
    : OverlayWindow(left, top, width, height, noActivate, topMost)
{
    setObjectName(QStringLiteral("MyOverlay"));
}

MyOverlay& Overlay()
{
    // Returns the overlay held in ControlModule::o, passed through NilCheck first.
    return *qv::NilCheck(ControlModule::o, "ControlModule.o");
}

void MyOverlay::DrawLineBoth()
{
    // Reads the shared x1..y2, so callers set all four first. It needs the pg and mg surfaces that
    // RedrawGrid creates.
    pg->DrawLine(double(ControlModule::x1), double(ControlModule::y1), double(ControlModule::x2), double(ControlModule::y2));
    mg->DrawLine(double(ControlModule::x1), double(ControlModule::y1), double(ControlModule::x2), double(ControlModule::y2));
}

void MyOverlay::RedrawGrid()
{
    // 1. Fresh drawing surfaces on the current picture and mask.
    qv::NilCheck(Mask().get(), "overlay mask");
    qv::NilCheck(Pict().get(), "overlay picture");
    // Graphics keeps its colour, pen and text size between calls, so new surfaces start each
    // redraw free of the settings left by the previous one.
    mg = std::make_shared<Graphics>(Mask());
    pg = std::make_shared<Graphics>(Pict());

    // The clear comes first because it fills every pixel. Everything after it is painted on top in
    // order, with the grid lines last.
    RedrawClear();
    RedrawAppBorder();
    DrawNotes();
    RedrawGridBorder();
    DrawCrossHair();

    // 7. Vertical pass.
    switch (AxisV) {
    case 0:
    case 1:
        // AxisV 0 or 1 draws one set of vertical lines and 2 draws both. Case 3 instead clears the
        // image again and draws only the band, outline and horizontal lines. LineCountV is held at
        // 0 during that and restored afterwards.
        RedrawGridLinesV(AxisV);
        break;
    case 2:
        RedrawGridLinesV(0);
        RedrawGridLinesV(1);
        break;
    case 3:
        LineCountVHold = LineCountV;
        LineCountV = 0;
        RedrawClear();
        RedrawAppBorder();
        RedrawGridBorder();
        if (AxisH == 0 || AxisH == 1) {
            RedrawGridLinesH(AxisH);
        } else if (AxisH == 2) {
            RedrawGridLinesH(0);
            RedrawGridLinesH(1);
        }
        LineCountV = LineCountVHold;
        break;
    default:
        break;
    }

    // 8. Horizontal pass. With no vertical lines the horizontal ones were already drawn
    // and listed above; drawing them again is harmless, but listing them again would show
    // every coordinate twice, so their list starts afresh.
    if (AxisV == 3 && AxisH >= 0 && AxisH <= 2)
        qv::NilCheck(DataWindow::Instance()->DWCoordinatesY, "DataWindow.DWCoordinatesY")->setText(QString());
    switch (AxisH) {
    case 0:
    case 1:
        RedrawGridLinesH(AxisH);
        break;
    case 2:
        RedrawGridLinesH(0);
        RedrawGridLinesH(1);
        break;
    case 3:
        LineCountHHold = LineCountH;
        LineCountH = 0;
        // This mirrors the vertical case 3, except that LineCountH is restored before the vertical
        // lines are drawn.
        RedrawClear();
        RedrawAppBorder();
        RedrawGridBorder();
        LineCountH = LineCountHHold;
        if (AxisV == 0 || AxisV == 1) {
            RedrawGridLinesV(AxisV);
        } else if (AxisV == 2) {
            RedrawGridLinesV(0);
            RedrawGridLinesV(1);
        }
        break;
    default:
        break;
    }

    // 9. Nothing but the band when no axis draws or the pen is empty.
    if ((AxisH == 3 && AxisV == 3) || Brush == 0) {
        RedrawClear();
        RedrawAppBorder();
    }

    // 10. With Control held, keep the overlay centred where GridCenter last recorded it.
    if (platform::ControlKeyDown()) {
        // For example, GridCenterX 500 and Width 300 give a left of 350. The result is held within
        // four times kMaxSide either way.
        const Integer left = qv::TruncClamped(double(GridCenterX) - double(Width()) / 2.0, -kMaxSide * 4, kMaxSide * 4);
        SetLeft(int(left));
        const Integer top = qv::TruncClamped(double(GridCenterY) - double(Height()) / 2.0, -kMaxSide * 4, kMaxSide * 4);
        SetTop(int(top));
    }

    Update();
}

void MyOverlay::RedrawClear()
{
    mg->ForeColor = qRgb(255, 255, 255);
    // The alpha byte is forced to full so that the grid colour always fills opaquely.
    pg->ForeColor = GridColor | 0xFF000000u;
    pg->FillRect(0, 0, pg->Width(), pg->Height());
    mg->FillRect(0, 0, mg->Width(), mg->Height());
    DataWindow* dw = DataWindow::Instance();
    qv::NilCheck(dw->DWCoordinatesX, "DataWindow.DWCoordinatesX")->setText(QString());
    qv::NilCheck(dw->DWCoordinatesY, "DataWindow.DWCoordinatesY")->setText(QString());
}

void MyOverlay::RedrawAppBorder()
{
    using namespace LanguageModule;
    // This uses the recorded OverlayWidth/OverlayHeight rather than Width()/Height(), so it
    // follows the size last stored by RecreateGrid or BorderSize.
    const double W = double(OverlayWidth), H = double(OverlayHeight);
    const double T = double(HandleTop), S = double(HandleSide);
    if (SameText(BorderType, WordLineLight) || SameText(BorderType, WordLineDark) || SameText(BorderType, WordLightOnly)
        || SameText(BorderType, WordDarkOnly)) {
        const bool light = SameText(BorderType, WordLineLight) || SameText(BorderType, WordLightOnly);
        // The light styles use grey 238 and the dark ones 136. Only the four styles tested above
        // draw the band.
        const QRgb grey = light ? qRgb(238, 238, 238) : qRgb(136, 136, 136);
        for (Graphics* g : {pg.get(), mg.get()}) {
            g->ForeColor = grey;
            g->FillRect(1, 1, W, T);
            g->FillRect(1, H - S, W, H);
            g->FillRect(1, 1, S, H - S);
            g->FillRect(W - S, 1, W, H - S);
        }
    }
    if (SameText(BorderType, WordLineOnly) || SameText(BorderType, WordLineLight) || SameText(BorderType, WordLineDark)) {
        // The one-pixel outer edge is drawn in the grid colour on the picture and in black on the
        // mask.
        pg->ForeColor = GridColor | 0xFF000000u;
        mg->ForeColor = qRgb(0, 0, 0);
        for (Graphics* g : {pg.get(), mg.get()}) {
            g->PenWidth = 1;
            g->PenHeight = 1;
            g->DrawLine(0, 0, W - 1, 0);
            g->DrawLine(0, H - 1, W - 1, H - 1);
            g->DrawLine(0, 0, 0, H - 1);
            g->DrawLine(W - 1, 0, W - 1, H - 1);
        }
    }
}

void MyOverlay::RedrawGridBorder()
{
    using namespace LanguageModule;
    const QString shape = qv::TextOf(ControlWindow::Instance()->CWShape);
    // Oval, Face and Pentagon shapes get no rectangular outline, and x1..y2 are then left
    // unchanged.
    if (SameText(shape, WordOval) || SameText(shape, WordFace) || SameText(shape, WordPentagon))
        return;
    ControlModule::x1 = GridXYOrigin;
    ControlModule::x2 = GridXYOrigin + GridWidth - 1;
    ControlModule::y1 = GridXYOrigin;
    ControlModule::y2 = GridXYOrigin + GridHeight - 1;
    pg->ForeColor = GridColor | 0xFF000000u;
    mg->ForeColor = qRgb(0, 0, 0);
    for (Graphics* g : {pg.get(), mg.get()}) {
        // The pen hangs right and down, so the right and bottom lines run past x2 and y2. For
        // example, with Brush 3 and x2 at 209, the right line covers columns 209 to 211.
        g->PenWidth = Brush;
        g->PenHeight = Brush;
        g->DrawLine(double(ControlModule::x1), double(ControlModule::y1), double(ControlModule::x2), double(ControlModule::y1));
        g->DrawLine(double(ControlModule::x1), double(ControlModule::y2), double(ControlModule::x2), double(ControlModule::y2));
        g->DrawLine(double(ControlModule::x1), double(ControlModule::y1), double(ControlModule::x1), double(ControlModule::y2));
        g->DrawLine(double(ControlModule::x2), double(ControlModule::y1), double(ControlModule::x2), double(ControlModule::y2));
    }
}

void MyOverlay::SetGridColor(QRgb colour)
{
    GridColor = colour | 0xFF000000u;
    // Redrawing at once makes the new colour visible without waiting for another change.
    RedrawGrid();
}

