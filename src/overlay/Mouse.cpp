// Moving and resizing the overlay with the mouse.
#include "overlay/MyOverlay.h"

#include "controlwindow/ControlWindow.h"
#include "platform/Seams.h"
#include "util/Numbers.h"

#include <QCursor>
#include <cmath>
#include <cstdlib>

using namespace ControlModule;

namespace {

// Screen positions are kept far inside int; a runaway drag cannot overflow a move.
constexpr Integer kCoordLimit = 1'000'000;

int toCoord(Integer v)
{
    return int(std::clamp<Integer>(v, -kCoordLimit, kCoordLimit));
}

Qt::CursorShape zoneCursor(const QString& zone, bool pressed)
{
    if (zone == QLatin1String("Left") || zone == QLatin1String("Right"))
        return Qt::SizeHorCursor;
    if (zone == QLatin1String("Top") || zone == QLatin1String("Bottom"))
        return Qt::SizeVerCursor;
    if (zone == QLatin1String("TopLeft") || zone == QLatin1String("BottomRight"))
        return Qt::SizeFDiagCursor;
    if (zone == QLatin1String("BottomLeft") || zone == QLatin1String("TopRight"))
        return Qt::SizeBDiagCursor;
    return pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
}

} // namespace

QString MyOverlay::HitZone(Integer x, Integer y, Integer W, Integer H, Integer B, Integer GW, Integer GH, Integer S,
                           Integer T, Integer R)
{
    // The tests run in this order and the last that holds decides, so the corners win
    // over the edge bands and the move zone over the inner part of the corners.
    QString zone;
    if ((x <= S || x == B) && S < y && y < H - S)
        zone = QStringLiteral("Left");
    if ((x >= W - S || x == W - B) && S < y && y < H - S)
        zone = QStringLiteral("Right");
    if (S <= x && x <= W - S && (y <= S || y == B))
        zone = QStringLiteral("Top");
    if (S <= x && x <= W - S && (y >= H - S || y == H - B))
        zone = QStringLiteral("Bottom");
    if ((x <= T && y <= T) || (std::abs(x - B) < R && std::abs(y - B) < R))
        zone = QStringLiteral("TopLeft");
    if ((x <= T && y >= H - T) || (std::abs(x - B) < R && std::abs(y - B - GH) < R))
        zone = QStringLiteral("BottomLeft");
    if ((x >= W - T && y <= T) || (std::abs(x - B - GW) < R && std::abs(y - B) < R))
        zone = QStringLiteral("TopRight");
    if ((x >= W - T && y >= H - T) || (std::abs(x - B - GW) < R && std::abs(y - B - GH) < R))
        zone = QStringLiteral("BottomRight");
    if ((S <= x && x <= W - S && S < y && y <= T) || (B + S < x && x < W - B - S && B + S < y && y < H - B - S))
        zone = QStringLiteral("AppTop");
    return zone;
}

namespace {

// Classifies a press or hover: a point in a zone records the zone and shows its pointer;
// a point in none keeps the zone and pointer of the last one that did.
void classify(MyOverlay& overlay, int x, int y, bool pressed)
{
    const QString zone = MyOverlay::HitZone(x, y, overlay.Width(), overlay.Height(), Border, GridWidth, GridHeight,
                                            overlay.HandleSide, overlay.HandleTop, overlay.HandleBorder);
    if (zone.isEmpty())
        return;
    BorderSelect = zone;
    overlay.setCursor(zoneCursor(zone, pressed));
}

// The pointer's screen position at the moment of the event: the one the event carries
// when it came from the window system, otherwise the system's pointer position.
QPoint pointerAtEvent(const MyOverlay& overlay)
{
    return overlay.EventScreenPosition().value_or(platform::PointerPosition());
}

} // namespace

bool MyOverlay::Event_MouseDown(int x, int y, int)
{
    if (GridLockStatus) {
        SetIgnoreMouseClicks(true);
        return true;
    }
    SetIgnoreMouseClicks(false);
    ControlWindow::Instance()->show();
    setCursor(Qt::ArrowCursor);
    classify(*this, x, y, true);
    const QPoint at = pointerAtEvent(*this);
    LastX = at.x();
    LastY = at.y();
    return true;
}

bool MyOverlay::Event_MouseMoved(int x, int y, int)
{
    if (GridLockStatus) {
        SetIgnoreMouseClicks(true);
        return true;
    }
    SetIgnoreMouseClicks(false);
    classify(*this, x, y, false);
    const QPoint at = pointerAtEvent(*this);
    LastX = at.x();
    LastY = at.y();
    return true;
}

bool MyOverlay::Event_MouseDragged(int, int, int)
{
    // Only screen positions count: the window moves under the pointer during a drag.
    const QPoint at = pointerAtEvent(*this);
    if (GridLockStatus) {
        SetIgnoreMouseClicks(true);
        return true;
    }
    SetIgnoreMouseClicks(false);
    const Integer dx = Integer(at.x()) - LastX;
    const Integer dy = Integer(at.y()) - LastY;
    const QString zone = BorderSelect;

    if (zone == QLatin1String("TopLeft")) {
        SetLeft(toCoord(Left() + dx));
        SetTop(toCoord(Top() + dy));
        ResizeGrid(-dx, -dy);
    } else if (zone == QLatin1String("BottomLeft")) {
        SetLeft(toCoord(Left() + dx));
        ResizeGrid(-dx, dy);
    } else if (zone == QLatin1String("TopRight")) {
        SetTop(toCoord(Top() + dy));
        ResizeGrid(dx, -dy);
    } else if (zone == QLatin1String("BottomRight")) {
        ResizeGrid(dx, dy);
    } else if (zone == QLatin1String("Left")) {
        Move(toCoord(Left() + dx), Top());
        ResizeGrid(-dx, 0);
    } else if (zone == QLatin1String("Right")) {
        ResizeGrid(dx, 0);
    } else if (zone == QLatin1String("Top")) {
        if (Aspect == 0) {
            SetTop(toCoord(Top() + dy));
            ResizeGrid(0, -dy);
        } else {
            // Under a fixed aspect the vertical movement widens the grid; the height
            // follows the width, and the top moves by the height's share of the movement
            // so that the bottom edge stays about where it was.
            ResizeGrid(-dy, 0);
            const double factor = std::pow(Aspect, 1.0 - 2.0 * double(Orientation));
            SetTop(toCoord(qv::TruncClamped(double(Top()) + double(dy) * factor, -kCoordLimit, kCoordLimit)));
        }
    } else if (zone == QLatin1String("Bottom")) {
        if (Aspect == 0)
            ResizeGrid(0, dy);
        else
            ResizeGrid(dy, 0);
    } else if (zone == QLatin1String("AppTop")) {
        SetLeft(toCoord(Left() + dx));
        SetTop(toCoord(Top() + dy));
        GridCenter();
    }

    LastX = at.x();
    LastY = at.y();
    return true;
}

bool MyOverlay::Event_MouseUp(int, int, int)
{
    if (GridLockStatus) {
        SetIgnoreMouseClicks(true);
        return true;
    }
    SetIgnoreMouseClicks(false);
    setCursor(Qt::ArrowCursor);
    GridCenter();
    ControlWindow::Instance()->activateWindow();
    return false;
}
