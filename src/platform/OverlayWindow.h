#pragma once
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

// A borderless, top-most window that shows a colour picture through a grey-level mask:
// white mask pixels are see-through, black opaque, grey partly see-through. It has a
// whole-window opacity, can let clicks pass to the windows beneath, keeps the mouse
// during a drag and casts no shadow. Geometry is in screen pixels.
class OverlayWindow : public QWidget {
    Q_OBJECT
public:
    OverlayWindow(int left, int top, int width, int height, bool noActivate = false, bool topMost = true);
    ~OverlayWindow() override;

    int Left() const { return m_geometry.x(); }
    int Top() const { return m_geometry.y(); }
    int Width() const { return m_geometry.width(); }
    int Height() const { return m_geometry.height(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void Move(int left, int top);
    void Resize(int width, int height);

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);

    double Alpha() const { return m_alpha; }
    void SetAlpha(double alpha);

    bool IgnoreMouseClicks() const { return m_ignoreClicks; }
    void SetIgnoreMouseClicks(bool ignore);

    bool AutoCaptureMouse() const { return m_autoCapture; }
    void SetAutoCaptureMouse(bool capture) { m_autoCapture = capture; }

    bool HasShadow() const { return m_hasShadow; }
    void SetHasShadow(bool shadow);

    std::shared_ptr<QImage> Pict() const { return m_pict; }
    std::shared_ptr<QImage> Mask() const { return m_mask; }
    void SetPict(std::shared_ptr<QImage> picture) { m_pict = std::move(picture); }
    void SetMask(std::shared_ptr<QImage> mask) { m_mask = std::move(mask); }

    void Show(int mode = 0);
    void Hide();
    void Update();      // refresh the screen from the current picture and mask
    void UpdateShow();  // refresh and show in one step
    void Close();

    // What the screen shows at a pixel of the window: picture colour with
    // alpha = 255 - mask grey (before the whole-window opacity).
    QImage Composed() const;

    // True when an X11 compositing manager runs (translucency works); without one the
    // window is shaped to the mask's non-white pixels instead.
    static bool CompositorActive();
    static void SetCompositorOverrideForTest(std::optional<bool> active);

    // While a mouse event is handed to the handlers below: the pointer's screen position
    // that the event carries (where the pointer was when the event happened).
    std::optional<QPoint> EventScreenPosition() const { return m_eventScreenPos; }

protected:
    // Mouse events in window coordinates; answer true when handled.
    virtual bool Event_MouseDown(int x, int y, int button);
    virtual bool Event_MouseDragged(int x, int y, int button);
    virtual bool Event_MouseUp(int x, int y, int button);
    virtual bool Event_MouseMoved(int x, int y, int button);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyFlags();
    void applyGeometry();
    void compose() const;

    QRect m_geometry;
    bool m_visible = false;
    double m_alpha = 1.0;
    bool m_ignoreClicks = false;
    bool m_autoCapture = false;
    bool m_hasShadow = true;
    bool m_topMost = true;
    bool m_noActivate = false;
    bool m_dragging = false;
    std::optional<QPoint> m_eventScreenPos;
    std::shared_ptr<QImage> m_pict;
    std::shared_ptr<QImage> m_mask;
    mutable QImage m_composed;
    mutable bool m_composeDue = false; // the pictures changed since the last composition
};
