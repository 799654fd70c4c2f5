#pragma once
#include "app/ControlModule.h"
#include "platform/OverlayWindow.h"

#include <QRgb>
#include <functional>

// The overlay: the see-through window that shows the grid over the screen. One instance,
// held in ControlModule::o. Every visible stroke is drawn twice, in its colour on the
// picture (ControlModule::pg) and in black on the mask (ControlModule::mg).
class MyOverlay : public OverlayWindow {
    Q_OBJECT
public:
    MyOverlay(int left, int top, int width, int height, bool noActivate = false, bool topMost = true);

    // Own properties, set at creation.
    Integer Handle = 8;        // inset of the texts written at the overlay's edge
    Integer HandleBorder = 10; // half-size of the corner hit zones at the grid's corners
    Integer HandleSide = 12;   // width of the side hit zones and of the side and bottom band
    Integer HandleTop = 30;    // size of the outer corner zones, the top move zone and top band
    Integer i = 0;             // line index shared by the pattern generators
    Integer n = 0;             // power index of the outward progressions
    Integer j = 0;             // line index of the vertical Fibonacci and dental generators
    Integer AxsH = 0;          // horizontal lines measured from 0 top, 1 bottom
    Integer AxsV = 0;          // vertical lines measured from 0 left, 1 right

    // Mouse (moving and resizing).
    bool Event_MouseDown(int x, int y, int button) override;
    bool Event_MouseDragged(int x, int y, int button) override;
    bool Event_MouseUp(int x, int y, int button) override;
    bool Event_MouseMoved(int x, int y, int button) override;

    // The hit zone of a point (x, y) of an overlay of W x H pixels with a border band B
    // around a grid of GW x GH: "Left", "Right", "Top", "Bottom", "TopLeft", "BottomLeft",
    // "TopRight", "BottomRight" or "AppTop" (move), or an empty text when the point lies in
    // none. S, T and R are the side band depth, the corner square and the grid-corner
    // handle's half-size (HandleSide, HandleTop, HandleBorder).
    static QString HitZone(Integer x, Integer y, Integer W, Integer H, Integer B, Integer GW, Integer GH, Integer S,
                           Integer T, Integer R);

    void ResizeGrid(Integer widthChange, Integer heightChange);

    // Redraw pipeline.
    void RedrawAppBorder();
    void RedrawClear();
    void RedrawGrid();
    void RedrawGridBorder();
    void RedrawGridLinesH(Integer axis);
    void RedrawGridLinesV(Integer axis);
    void SetGridColor(QRgb colour);

    // Image output.
    void ImageSave();
    void ImagePrint();
    void ImageCopy();
    void ImageScrape();

    // Coordinate read-out.
    void ListYCoordinatesHor(Integer position);
    void ListXCoordinatesVer(Integer position);
    void DrawGridPointsH();
    void DrawGridPointsV();

    // Notes, recreation, border, centre, guides.
    void DrawNotes();
    void RecreateGrid();
    void BorderSize(Integer px);
    void GridCenter();
    void DrawCrossHair();

    // Pattern generators.
    void DrawCircularArcH(Integer a, Integer b, Integer c, Integer d, Integer e);
    void DrawCircularArcV(Integer a, Integer b, Integer c, Integer d, Integer e);
    void xDrawFace();
    void xDrawFibonacciSeriesH();
    void xDrawFibonacciSeriesV();
    void xDrawInwardH();
    void xDrawInwardV();
    void xDrawLevinDentalH();
    void xDrawLevinDentalV();
    void xDrawOutwardH();
    void xDrawOutwardV();
    void xDrawOvalH();
    void xDrawOvalV();
    void xDrawRectanglesH();
    void xDrawRectanglesV();
    void xDrawSpiralH();
    void xDrawSpiralV();
    void xDrawTriangleInsideH();
    void xDrawTriangleInsideV();
    void xDrawTriangleOutsideH();
    void xDrawTriangleOutsideV();
    void xDrawPriceTimeH();
    void xDrawPriceTimeV();
    void xDrawPentagonH();
    void xDrawPentagonV();

    // Draws one line from (x1, y1) to (x2, y2) of ControlModule on the picture in the
    // picture surface's colour and on the mask in the mask surface's colour.
    static void DrawLineBoth();

    // The generator that a dispatcher picks for a shape text, ratio text and the axis's
    // progression code, by name ("xDrawInwardH" ...), or nullptr when none draws.
    static const char* ChooseGenerator(bool horizontal, const QString& shape, const QString& ratio, Integer progression);

    // Seam for tests of the dispatch: when set, the dispatchers report the generator they
    // picked here instead of calling it.
    static inline std::function<void(const char*)> GeneratorProbe;

    // The overlay is never made larger than this many pixels each way.
    static constexpr Integer kMaxSide = 8192;
};

// The overlay in ControlModule::o; raises the nil-object fault when there is none.
MyOverlay& Overlay();
