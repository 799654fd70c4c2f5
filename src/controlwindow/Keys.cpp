// Keyboard control of the grid: while the control window has the keyboard, Shift with a
// cursor key moves the overlay by one pixel and Alt/Option with a cursor key makes the grid
// one pixel narrower, wider, shorter or taller.
#include "controlwindow/ControlWindow.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ControlModule;

namespace {
constexpr char16_t kLeft = 28, kRight = 29, kUp = 30, kDown = 31;

QString asMask(double value)
{
    return qv::FormatMask(value, QStringLiteral("####"));
}
} // namespace

bool ControlWindow::Event_KeyDown(const QString& key)
{
    if (platform::ShiftKeyDown()) {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
    MyOverlay& overlay = Overlay();
    overlay.GridCenter();

    int topStep = 0, leftStep = 0, widthStep = 0, heightStep = 0;
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (platform::ShiftKeyDown()) {
        switch (code) {
        case kLeft: leftStep = -1; break;
        case kRight: leftStep = 1; break;
        case kUp: topStep = -1; break;
        case kDown: topStep = 1; break;
        default: break;
        }
    } else if (platform::AltKeyDown()) {
        switch (code) {
        case kLeft: widthStep = -1; break;
        case kRight: widthStep = 1; break;
        case kUp: heightStep = -1; break;
        case kDown: heightStep = 1; break;
        default: break;
        }
    }

    overlay.SetTop(overlay.Top() + topStep);
    overlay.SetLeft(overlay.Left() + leftStep);
    // A window keeps at least one pixel each way: the stored sizes take the step the
    // overlay really made, so they never drift from it at that bound.
    const int widthBefore = overlay.Width();
    overlay.SetWidth(widthBefore + widthStep);
    OverlayWidth += overlay.Width() - widthBefore;
    GridWidth += overlay.Width() - widthBefore;
    const int heightBefore = overlay.Height();
    overlay.SetHeight(heightBefore + heightStep);
    OverlayHeight += overlay.Height() - heightBefore;
    GridHeight += overlay.Height() - heightBefore;

    // The line counts show their numbers in the mask's form; this changes a field only
    // where it did not already.
    qv::SetText(CWLineCountH, asMask(qv::LeadingNumber(CWLineCountH->text())));
    qv::SetText(CWLineCountV, asMask(qv::LeadingNumber(CWLineCountV->text())));
    CWLineCountH->repaint();
    CWLineCountV->repaint();

    // After a resize one size field changes, and its handler re-creates the grid.
    qv::SetText(CWGridWidth, asMask(double(overlay.Width() - 2 * Border)));
    qv::SetText(CWGridHeight, asMask(double(overlay.Height() - 2 * Border)));
    CWGridWidth->repaint();
    CWGridHeight->repaint();
    return false;
}

void ControlWindow::Event_KeyUp(const QString&) {}

// A key reaches the window when no control took it. Keys typed into a text field, text
// area or option list belong to that control and never drive the grid.
void ControlWindow::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            return;
        if (auto* area = qobject_cast<QPlainTextEdit*>(w); area && !area->isReadOnly())
            return;
    }
    const QString key = qv::KeyText(event);
    if (key.isEmpty())
        return;
    qv::Guard([&] { Event_KeyDown(key); });
}

void ControlWindow::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    const QString key = qv::KeyText(event);
    if (!key.isEmpty())
        qv::Guard([&] { Event_KeyUp(key); });
}
