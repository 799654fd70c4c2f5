/*
 * Shows a picture through a grey mask as a frameless tool window. Setters keep the state in
 * members (m_geometry and the flag booleans) and push it to the QWidget, and every flag change
 * goes through applyFlags, which rebuilds the whole flag set. Update marks the picture as changed,
 * and compose merges picture and mask into one ARGB32 image lazily, on the next paint or Composed
 * call. On X11 with no compositing manager, Update also cuts the window's shape to the composed
 * alpha. Qt mouse events go to the virtual Event_ handlers, with the event's screen position held
 * only for the length of each call.
 */
#include "platform/OverlayWindow.h"

#include "util/Fault.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QBitmap>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

// Width and height below 1 are raised to 1, so a 0×0 request makes a 1×1 window.
OverlayWindow::OverlayWindow(int left, int top, int width, int height, bool noActivate, bool topMost)
    : QWidget(nullptr)
    , m_geometry(left, top, std::max(width, 1), std::max(height, 1))
    , m_topMost(topMost)
    , m_noActivate(noActivate)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    setMouseTracking(true);
    // A title of its own, so that the desktop never confuses it with the control palette.
    setWindowTitle(QStringLiteral("Quorvane overlay"));
    applyFlags();
    applyGeometry();
}

OverlayWindow::~OverlayWindow() = default;

// The flags are built from scratch from four booleans, so the order in which the setters ran does
// not matter. A window that was shown is shown again after the change, and m_visible is not
// touched.
void OverlayWindow::applyFlags()
{
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    if (m_topMost)
        flags |= Qt::WindowStaysOnTopHint;
    if (!m_hasShadow)
        flags |= Qt::NoDropShadowWindowHint;
    if (m_ignoreClicks)
        flags |= Qt::WindowTransparentForInput;
    if (m_noActivate)
        flags |= Qt::WindowDoesNotAcceptFocus;
    const bool shown = isVisible();
    setWindowFlags(flags); // hides a shown window
    if (shown)
        QWidget::show();
}

void OverlayWindow::applyGeometry()
{
    setGeometry(m_geometry);
}

void OverlayWindow::SetLeft(int left) { Move(left, m_geometry.y()); }
void OverlayWindow::SetTop(int top) { Move(m_geometry.x(), top); }
void OverlayWindow::SetWidth(int width) { Resize(width, m_geometry.height()); }
void OverlayWindow::SetHeight(int height) { Resize(m_geometry.width(), height); }

// Left and Top read m_geometry, not the widget, so it is updated along with the real move.
void OverlayWindow::Move(int left, int top)
{
    m_geometry.moveTo(left, top);
    move(left, top);
}

void OverlayWindow::Resize(int width, int height)
{
    // A window has at least one pixel each way.
    m_geometry.setSize(QSize(std::max(width, 1), std::max(height, 1)));
    resize(m_geometry.size());
}

void OverlayWindow::SetVisible(bool visible)
{
    m_visible = visible;
    QWidget::setVisible(visible);
}

void OverlayWindow::SetAlpha(double alpha)
{
    // Out-of-range values are clamped, so 1.4 becomes 1.0 and -0.2 becomes 0.0.
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    setWindowOpacity(m_alpha);
}

// An unchanged value returns early, so applyFlags does not hide and re-show the window for
// nothing.
void OverlayWindow::SetIgnoreMouseClicks(bool ignore)
{
    if (m_ignoreClicks == ignore)
        return;
    m_ignoreClicks = ignore;
    applyFlags();
}

void OverlayWindow::SetHasShadow(bool shadow)
{
    if (m_hasShadow == shadow)
        return;
    m_hasShadow = shadow;
    applyFlags();
}

void OverlayWindow::Show(int)
{
    SetVisible(true);
}

void OverlayWindow::Hide()
{
    SetVisible(false);
}

void OverlayWindow::UpdateShow()
{
    Update();
    Show(0);
}

// m_visible is cleared here because close() does not go through SetVisible.
void OverlayWindow::Close()
{
    m_visible = false;
    close();
}

void OverlayWindow::compose() const
{
    m_composeDue = false;
    if (!m_pict || m_pict->isNull()) {
        m_composed = QImage();
        return;
    }
    const int w = m_pict->width();
    const int h = m_pict->height();
    // The last composition's buffer is reused when nothing else holds it: a fresh one of
    // the overlay's size at every redraw costs more than composing it.
    if (m_composed.size() != QSize(w, h) || m_composed.format() != QImage::Format_ARGB32 || !m_composed.isDetached())
        m_composed = QImage(w, h, QImage::Format_ARGB32);
    // RGB32 and ARGB32 both hold one QRgb per pixel and are read as they are. Any other format is
    // first converted to RGB32, so the loop can read every scan line as QRgb.
    const QImage pict = m_pict->format() == QImage::Format_RGB32 || m_pict->format() == QImage::Format_ARGB32
                            ? *m_pict
                            : m_pict->convertToFormat(QImage::Format_RGB32);
    QImage mask;
    // A mask whose size differs from the picture's is ignored, and then every pixel comes out
    // opaque.
    if (m_mask && m_mask->size() == m_pict->size())
        mask = m_mask->format() == QImage::Format_RGB32 || m_mask->format() == QImage::Format_ARGB32
                   ? *m_mask
                   : m_mask->convertToFormat(QImage::Format_RGB32);
    uchar* out = m_composed.bits();
    const qsizetype outStride = m_composed.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(pict.constScanLine(y));
        const QRgb* msk = mask.isNull() ? nullptr : reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out + y * outStride);
        if (!msk) {
            // With no mask, alpha is forced to 255 whatever alpha the picture carries.
            for (int x = 0; x < w; ++x)
                dst[x] = src[x] | 0xFF000000u;
            continue;
        }
        for (int x = 0; x < w; ++x) {
            // Example: mask grey 0x808080 gives qGray 128 and alpha 127. Only the picture's RGB is
            // kept, and its own alpha is replaced.
            const QRgb g = msk[x];
            // alpha = 255 - grey; white and black, the usual mask values, need no sum.
            const uint alpha = (g & 0xFFFFFFu) == 0xFFFFFFu ? 0u
                               : (g & 0xFFFFFFu) == 0u        ? 255u
                                                              : uint(255 - qGray(g));
            dst[x] = (alpha << 24) | (src[x] & 0xFFFFFFu);
        }
    }
}

void OverlayWindow::Update()
{
    // The picture and mask are put together when the window is next painted (or read), so
    // that several redraws within one frame compose only once.
    m_composeDue = true;
    // Shaping happens only on X11 without a compositor, and compose runs at once there, clearing
    // m_composeDue. Everywhere else any earlier shape is cleared, so the window shows whole and
    // its translucency comes from the composed alpha.
    if (!CompositorActive() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        compose();
        if (!m_composed.isNull()) {
            // No compositor: translucency cannot show, so cut the window to the pixels
            // that are not fully see-through.
            const QImage alphaMask = m_composed.createAlphaMask();
            QBitmap bits = QBitmap::fromImage(alphaMask);
            setMask(QRegion(bits));
        } else {
            clearMask();
        }
    } else {
        clearMask();
    }
    update();
}

// The returned QImage shares pixels with m_composed, which is why compose makes a fresh buffer
// instead of writing into one that a caller still holds.
QImage OverlayWindow::Composed() const
{
    if (m_composeDue)
        compose();
    return m_composed;
}

void OverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode makes the transparent fill replace what the backing store held instead of
    // blending over it, so pixels from the previous frame do not remain.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    if (m_composeDue)
        compose();
    if (!m_composed.isNull())
        painter.drawImage(0, 0, m_composed);
}

namespace {
std::optional<bool> g_compositorOverride;
}

void OverlayWindow::SetCompositorOverrideForTest(std::optional<bool> active)
{
    g_compositorOverride = active;
}

// On X11 a compositing manager owns the selection _NET_WM_CM_S0 for screen 0, so the answer is
// whether that selection has an owner. A failed atom lookup counts as no compositor, and xcb
// replies are released with free. A test override, when set, answers first.
bool OverlayWindow::CompositorActive()
{
    if (g_compositorOverride)
        return *g_compositorOverride;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true; // not X11: the platform composes translucent windows itself
    xcb_connection_t* c = x11->connection();
    const QByteArray name = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.constData()), nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
    const bool active = owner && owner->owner != XCB_NONE;
    free(owner);
    free(atom);
    return active;
}

bool OverlayWindow::Event_MouseDown(int, int, int) { return false; }
bool OverlayWindow::Event_MouseDragged(int, int, int) { return false; }
bool OverlayWindow::Event_MouseUp(int, int, int) { return false; }
bool OverlayWindow::Event_MouseMoved(int, int, int) { return false; }

// m_dragging is set before the handler runs, so moves after this press are reported as drags until
// the release clears it.
void OverlayWindow::mousePressEvent(QMouseEvent* e)
{
    m_dragging = true;
    const QPoint p = e->position().toPoint();
    m_eventScreenPos = e->globalPosition().toPoint();
    qv::Guard([&] { Event_MouseDown(p.x(), p.y(), int(e->button())); });
    m_eventScreenPos.reset();
}

void OverlayWindow::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    m_eventScreenPos = e->globalPosition().toPoint();
    // A move counts as a drag only after a press in this window and while some button is still
    // held. A drag passes the set of held buttons, and a plain move passes 0.
    if (m_dragging && (e->buttons() != Qt::NoButton))
        qv::Guard([&] { Event_MouseDragged(p.x(), p.y(), int(e->buttons())); });
    else
        qv::Guard([&] { Event_MouseMoved(p.x(), p.y(), 0); });
    m_eventScreenPos.reset();
}

void OverlayWindow::mouseReleaseEvent(QMouseEvent* e)
{
    m_dragging = false;
    const QPoint p = e->position().toPoint();
    m_eventScreenPos = e->globalPosition().toPoint();
    qv::Guard([&] { Event_MouseUp(p.x(), p.y(), int(e->button())); });
    m_eventScreenPos.reset();
}
