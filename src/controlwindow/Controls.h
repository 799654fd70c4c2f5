#pragma once
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QTabBar;
class QTimer;
class QWheelEvent;

// The control kinds of the control palette that Qt has no widget for, and the relay that
// hands a control's raw events to the window's handlers.

// A tab panel whose pages all cover the panel's whole area, so that a control's position
// on a page is its position in the panel; the tab strip lies over the top of the pages.
class TabPanelControl : public QWidget {
    Q_OBJECT
public:
    explicit TabPanelControl(QWidget* parent = nullptr);

    // The page captions, one per page; the number of captions is the number of pages.
    void SetCaptions(const QStringList& captions);
    int count() const;
    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget* page(int index) const; // 0-based
    QTabBar* tabBar() const { return m_bar; }

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeChildren();
    QTabBar* m_bar = nullptr;
    QList<QWidget*> m_pages;
};

// A surface that its owner paints: the paint handler draws it at every repaint.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A framed picture (the logo on the Options page).
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
};

// Up/down arrows: a small upright control with an up half and a down half. A press on a
// half raises Up or Down at once and again while the button is held. Never takes the focus.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {13, 22}; }

    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 80;

signals:
    void up();
    void down();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fire();
    int m_pressed = 0; // +1 up, -1 down, 0 none
    QTimer* m_repeat = nullptr;
};

// The raw events of one control, handed to the window's handlers inside the handler guard.
// Installed once per control; each slot left empty keeps Qt's own behaviour.
class ControlEvents : public QObject {
    Q_OBJECT
public:
    // The relay of a control, made and installed on first use.
    static ControlEvents* Of(QWidget* control);

    std::function<bool(int x, int y, int deltaX, int deltaY)> wheel;
    bool ignoreWheel = false; // the control does nothing with the wheel at all
    std::function<bool(const QString& key)> keyDown;
    std::function<void()> enter;
    std::function<void(int x, int y)> move;
    std::function<bool(int x, int y)> down;
    std::function<void(int x, int y)> drag;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlEvents(QWidget* control);
};

namespace qv {
// A key press as the handlers receive it: one character, the cursor keys as the codes
// 28 left, 29 right, 30 up and 31 down; empty for a modifier pressed alone.
QString KeyText(const QKeyEvent* event);

// The wheel's steps as the handlers receive them: positive when rolled toward the user
// (down) or to the right, at least one step for any movement.
int WheelStepsY(const QWheelEvent* event);
int WheelStepsX(const QWheelEvent* event);

// Help tags keep their line breaks as carriage returns; a tooltip shows them as breaks.
QString ShownHelpTag(const QString& helpTag);
} // namespace qv
