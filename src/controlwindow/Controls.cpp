/*
 * Builds the control palette's widgets that Qt lacks, plus an event relay for any control.
 * TabPanelControl lays full-size pages under a QTabBar and shows only the page of the current tab.
 * Canvas hands painting to a handler set by its owner. UpDownArrows turns a held press into
 * repeated up or down signals, driven by one timer. ControlEvents is an event filter parented to
 * one control; it passes wheel, key, enter, move, press and tooltip events to optional
 * std::function slots, each call wrapped in qv::Guard, and the qv helpers below turn Qt's key,
 * wheel and tooltip data into the forms those slots receive.
 */
#include "controlwindow/Controls.h"

#include "util/Fault.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <cstdlib>

// ---- TabPanelControl ----

TabPanelControl::TabPanelControl(QWidget* parent)
    : QWidget(parent)
{
    // The bar is a sibling of the pages in the same area, so it must be raised above them whenever
    // pages are shown or rebuilt.
    m_bar = new QTabBar(this);
    m_bar->setObjectName(QStringLiteral("TabPanelBar"));
    m_bar->setExpanding(true);
    // The bar draws no base line of its own; paintEvent draws the page frame beneath it instead.
    m_bar->setDrawBase(false);
    // The pages take the keyboard; the strip itself never does, so the cursor keys are
    // left to the window's key control.
    m_bar->setFocusPolicy(Qt::NoFocus);
    // Only the page at the new index stays visible, and the bar is raised again because it shares
    // the panel's area with the pages.
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        for (int k = 0; k < m_pages.size(); ++k)
            m_pages[k]->setVisible(k == index);
        m_bar->raise();
        emit currentChanged(index);
    });
    // A click on a tab, even the current one, gives that tab's page the keyboard; page() returns
    // null for index -1, so a click outside any tab focuses nothing.
    connect(m_bar, &QTabBar::tabBarClicked, this, [this](int index) {
        if (QWidget* p = page(index))
            p->setFocus(Qt::MouseFocusReason);
    });
}

void TabPanelControl::SetCaptions(const QStringList& captions)
{
    // Tabs are removed while the old pages still exist, because each removal can emit
    // currentChanged and the handler above walks m_pages.
    while (m_bar->count() > 0)
        m_bar->removeTab(0);
    qDeleteAll(m_pages);
    m_pages.clear();
    // Pages are made before any tab is added: adding the first tab makes it current and emits
    // currentChanged, and that handler needs m_pages filled. Click focus and mouse tracking let a
    // click give a page the keyboard and let button-free moves reach it.
    for (int k = 0; k < captions.size(); ++k) {
        auto* p = new QWidget(this);
        p->setObjectName(QStringLiteral("TabPanelPage%1").arg(k + 1));
        p->setFocusPolicy(Qt::ClickFocus);
        p->setMouseTracking(true);
        m_pages.append(p);
    }
    for (const QString& c : captions)
        m_bar->addTab(c);
    placeChildren();
    // Visibility is set once more from the bar's index after placement, so the result does not
    // depend on which signals the tab changes emitted.
    for (int k = 0; k < m_pages.size(); ++k)
        m_pages[k]->setVisible(k == m_bar->currentIndex());
    m_bar->raise();
}

int TabPanelControl::count() const { return m_bar->count(); }
QString TabPanelControl::tabText(int index) const { return m_bar->tabText(index); }
void TabPanelControl::setTabText(int index, const QString& text) { m_bar->setTabText(index, text); }
int TabPanelControl::currentIndex() const { return m_bar->currentIndex(); }
void TabPanelControl::setCurrentIndex(int index) { m_bar->setCurrentIndex(index); }

QWidget* TabPanelControl::page(int index) const
{
    // Out-of-range indices, -1 included, give null rather than failing.
    return (index >= 0 && index < m_pages.size()) ? m_pages[index] : nullptr;
}

void TabPanelControl::resizeEvent(QResizeEvent*)
{
    placeChildren();
}

void TabPanelControl::placeChildren()
{
    // The bar keeps its preferred height and a 2-pixel inset on the left, top and right, so a
    // 190-wide panel gets a 186-wide bar at (2, 2); every page covers the whole panel beneath it.
    const int barHeight = m_bar->sizeHint().height();
    m_bar->setGeometry(2, 2, std::max(0, width() - 4), barHeight);
    for (QWidget* p : m_pages)
        p->setGeometry(0, 0, width(), height());
}

void TabPanelControl::paintEvent(QPaintEvent*)
{
    // The frame of the pages, from just under the middle of the tab strip.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // QRect::bottom() is top + height - 1, so a bar at y 2 that is 20 high has bottom 21, and the
    // frame starts at y 20.
    const int top = m_bar->geometry().bottom() - 1;
    frame.rect = QRect(1, top, width() - 2, height() - top - 1);
    // The style shapes the frame around the strip from the bar's size; RoundedNorth puts the strip
    // above the pages.
    frame.tabBarSize = m_bar->size();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

// ---- Canvas and PictureBox ----

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
}

void Canvas::paintEvent(QPaintEvent*)
{
    // With no handler nothing is drawn, not even a background, and no painter is opened.
    if (!onPaint)
        return;
    QPainter painter(this);
    // The owner's handler draws through this painter and runs through qv::Guard, like the relay's
    // handlers.
    qv::Guard([&] { onPaint(painter); });
}

PictureBox::PictureBox(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

// ---- UpDownArrows ----

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
{
    // Because the arrows never take focus, the keyboard stays with whatever control had it while
    // they are clicked.
    setFocusPolicy(Qt::NoFocus);
    m_repeat = new QTimer(this);
    // The first timeout comes after kRepeatDelayMs and then shortens the interval to
    // kRepeatIntervalMs, so a held press fires at 0, 400, 480, 560 ms and so on until release.
    connect(m_repeat, &QTimer::timeout, this, [this] {
        m_repeat->setInterval(kRepeatIntervalMs);
        fire();
    });
}

void UpDownArrows::fire()
{
    // Nothing is raised when no half is pressed.
    if (m_pressed > 0)
        emit up();
    else if (m_pressed < 0)
        emit down();
}

void UpDownArrows::mousePressEvent(QMouseEvent* event)
{
    // Other buttons pass on to the parent and leave m_pressed and the timer as they were.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The upper half means up: on a 22-high control a press at y 10 gives +1, while y 11 is not
    // below 11 and gives -1.
    m_pressed = event->position().y() < height() / 2.0 ? 1 : -1;
    update();
    // The timer starts before the first signal, and that first signal fires at once rather than
    // after the delay.
    m_repeat->start(kRepeatDelayMs);
    fire();
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent*)
{
    // A release of any button ends the repeat and clears the pressed half.
    m_repeat->stop();
    m_pressed = 0;
    update();
}

void UpDownArrows::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, true);
    const QPalette pal = palette();
    // The half-pixel inset puts the 1-pixel antialiased outline on pixel centres, so it draws
    // sharp.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal half = box.height() / 2.0;
    const QRectF upper(box.left(), box.top(), box.width(), half);
    const QRectF lower(box.left(), box.top() + half, box.width(), half);
    g.setPen(QPen(pal.color(QPalette::Mid), 1));
    g.setBrush(pal.color(QPalette::Button));
    g.drawRoundedRect(box, 3, 3);
    // The held half is filled with Mid one pixel inside the outline while the press lasts.
    if (m_pressed != 0) {
        g.setPen(Qt::NoPen);
        g.setBrush(pal.color(QPalette::Mid));
        g.drawRect((m_pressed > 0 ? upper : lower).adjusted(1, 1, -1, -1));
    }
    g.setPen(QPen(pal.color(QPalette::Mid), 1));
    g.drawLine(QPointF(box.left() + 1, box.top() + half), QPointF(box.right() - 1, box.top() + half));
    g.setPen(Qt::NoPen);
    g.setBrush(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Mid));
    const qreal cx = box.center().x();
    // The arrow half-width is capped at 3.5 and shrinks on narrow controls: at the 13-pixel hint
    // the box is 12 wide, giving min(3.5, 4.5) = 3.5; at 8 pixels the box is 7 wide, giving 2.
    const qreal w = std::min<qreal>(3.5, box.width() / 2.0 - 1.5);
    QPainterPath upArrow;
    // Each arrow runs from 1.5 on one side of its half's centre to 2 on the other, 3.5 pixels
    // tall, with its point up for the upper half and down for the lower.
    upArrow.moveTo(cx - w, upper.center().y() + 1.5);
    upArrow.lineTo(cx + w, upper.center().y() + 1.5);
    upArrow.lineTo(cx, upper.center().y() - 2);
    upArrow.closeSubpath();
    QPainterPath downArrow;
    downArrow.moveTo(cx - w, lower.center().y() - 1.5);
    downArrow.lineTo(cx + w, lower.center().y() - 1.5);
    downArrow.lineTo(cx, lower.center().y() + 2);
    downArrow.closeSubpath();
    g.drawPath(upArrow);
    g.drawPath(downArrow);
}

// ---- ControlEvents ----

ControlEvents::ControlEvents(QWidget* control)
    : QObject(control)
{
    // Of looks the relay up by this name, so the two must match; as a child of the control, the
    // relay is deleted with it.
    setObjectName(QStringLiteral("ControlEvents"));
    control->installEventFilter(this);
}

ControlEvents* ControlEvents::Of(QWidget* control)
{
    // Only direct children are searched, so the relay of a control inside a page is never taken
    // for the page's own. A second call returns the first relay, so events are not filtered twice.
    if (auto* existing = control->findChild<ControlEvents*>(QStringLiteral("ControlEvents"), Qt::FindDirectChildrenOnly))
        return existing;
    return new ControlEvents(control);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only widgets are handled; any other watched object passes through.
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Wheel: {
        // ignoreWheel is checked before the wheel slot, so while it is set the wheel is swallowed
        // and no handler runs.
        if (ignoreWheel)
            return true;
        if (!wheel)
            return false;
        // The handler gets whole steps from the qv helpers, not raw angles; answering true
        // consumes the event, and false lets the control handle it too.
        auto* e = static_cast<QWheelEvent*>(event);
        const QPoint at = e->position().toPoint();
        bool taken = false;
        qv::Guard([&] { taken = wheel(at.x(), at.y(), qv::WheelStepsX(e), qv::WheelStepsY(e)); });
        return taken;
    }
    case QEvent::KeyPress: {
        if (!keyDown)
            return false;
        const QString key = qv::KeyText(static_cast<QKeyEvent*>(event));
        // A key with neither text nor a mapped code, such as a lone modifier, goes on to the
        // control.
        if (key.isEmpty())
            return false;
        bool taken = false;
        qv::Guard([&] { taken = keyDown(key); });
        return taken;
    }
    case QEvent::Enter:
        // Entering is only reported; the control still receives the event.
        if (enter)
            qv::Guard([&] { enter(); });
        return false;
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        // Moves with any button held go to drag and moves with none go to move, and both pass the
        // event on; button-free moves arrive only while mouse tracking is on.
        if (e->buttons() != Qt::NoButton) {
            if (drag)
                qv::Guard([&] { drag(at.x(), at.y()); });
        } else if (move) {
            qv::Guard([&] { move(at.x(), at.y()); });
        }
        return false;
    }
    case QEvent::MouseButtonPress: {
        if (!down)
            return false;
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        bool taken = false;
        qv::Guard([&] { taken = down(at.x(), at.y()); });
        return taken;
    }
    case QEvent::ToolTip: {
        const QString tip = widget->toolTip();
        // Only tips that hold a carriage return are shown here, with their breaks converted; other
        // tips are left to Qt's own tooltip handling.
        if (!tip.contains(QLatin1Char('\r')))
            return false;
        auto* e = static_cast<QHelpEvent*>(event);
        QToolTip::showText(e->globalPos(), qv::ShownHelpTag(tip), widget);
        return true;
    }
    default:
        return false;
    }
}

// ---- keys, wheel, help tags ----

namespace qv {

QString KeyText(const QKeyEvent* event)
{
    // Wraps one UTF-16 code unit as a one-character string.
    auto code = [](int c) { return QString(QChar(char16_t(c))); };
    // Each named key maps to one fixed code, with Return and Enter sharing one; any other key
    // passes its typed text.
    switch (event->key()) {
    case Qt::Key_Left: return code(28);
    case Qt::Key_Right: return code(29);
    case Qt::Key_Up: return code(30);
    case Qt::Key_Down: return code(31);
    case Qt::Key_Home: return code(1);
    case Qt::Key_End: return code(4);
    case Qt::Key_Backspace: return code(8);
    case Qt::Key_Tab: return code(9);
    case Qt::Key_PageUp: return code(11);
    case Qt::Key_PageDown: return code(12);
    case Qt::Key_Return:
    case Qt::Key_Enter: return code(13);
    case Qt::Key_Escape: return code(27);
    case Qt::Key_Delete: return code(127);
    // Only the first character is kept; a modifier pressed alone has empty text and so yields an
    // empty string.
    default: return event->text().left(1);
    }
}

namespace {
// Qt reports angleDelta in eighths of a degree, 120 per usual notch. Whole notches are counted,
// rounding toward zero, but any nonzero delta counts as at least one: 240 gives 2, 30 gives 1 and
// -360 gives -3.
int steps(int angle)
{
    if (angle == 0)
        return 0;
    const int notches = std::abs(angle) / 120;
    return (angle > 0 ? 1 : -1) * std::max(1, notches);
}
} // namespace

// Qt counts a roll away from the user as positive; the handlers count the opposite.
int WheelStepsY(const QWheelEvent* event) { return -steps(event->angleDelta().y()); }
int WheelStepsX(const QWheelEvent* event) { return -steps(event->angleDelta().x()); }

QString ShownHelpTag(const QString& helpTag)
{
    // Carriage-return-plus-line-feed pairs are replaced first, so each pair becomes one break
    // rather than two; trailing breaks are then dropped, so a, CR LF, b, CR becomes a, newline, b.
    QString shown = helpTag;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    return shown;
}

} // namespace qv
