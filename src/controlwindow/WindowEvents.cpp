// The control palette's own window events: opening, closing, minimising and restoring,
// resizing, and the mouse over the window.
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/OverlayWindow.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Numbers.h"
#include "windows/AboutBox.h"
#include "windows/DataWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>
#include <array>

using namespace ControlModule;

namespace {

// The auxiliary windows, always handled in this order: about box, data window, palette
// window, palette help window. Each is reached through its own accessor, which creates it
// on first use, together with the flag that says whether it is meant to be shown.
struct Auxiliary {
    bool* meantToShow;
    QWidget* (*window)();
};

// The about box does not exist yet: until it comes there is nothing of it to hide or
// show. The palette window and its help window are taken only when they exist: making
// the palette window would show it and take the overlay away.
QWidget* aboutBoxWindow() { return AboutBox::Existing(); }
QWidget* paletteWindow() { return PaletteWindow::Existing(); }
QWidget* paletteHelpWindow() { return PaletteHelpWindow::Existing(); }
QWidget* dataWindow() { return DataWindow::Instance(); }

std::array<Auxiliary, 4> auxiliaries()
{
    return {{{&VisibleStatusAW, aboutBoxWindow},
             {&VisibleStatusDW, dataWindow},
             {&VisibleStatusPW, paletteWindow},
             {&VisibleStatusPH, paletteHelpWindow}}};
}

// The mouse over the control window always shows the standard pointer, whatever shape the
// overlay gave the application's pointer last.
void standardPointer()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
}

} // namespace

void ControlWindow::Open()
{
    // The controls' Open events first, in creation order, then the window's.
    for (const auto& handler : m_openHandlers)
        handler();
    if (OpenStepProbe)
        OpenStepProbe(this);
    // A palette made after a language switch takes the texts of the language in force.
    LanguageModule::ApplyToWindow(this);
    Event_Open();
    show();
}

void ControlWindow::Event_Open()
{
    // The splash has done its work once the palette exists.
    qv::NilCheck(SplashO, "ControlModule.SplashO")->Close();
    const QSize screen = platform::MainScreenSize();
    const Integer left = qv::TruncClamped((double(screen.width()) - double(Width())) / 2.0, INT32_MIN / 2, INT32_MAX / 2);
    SetLeft(int(left));
    const Integer top = qv::TruncClamped((double(screen.height()) - double(Height())) / 2.0, INT32_MIN / 2, INT32_MAX / 2);
    SetTop(int(top));
}

bool ControlWindow::Event_CancelClose()
{
    ClosingFlag = true;
    return false;
}

void ControlWindow::Event_Close()
{
    ClosingFlag = true;
    if (DataWindow* dw = DataWindow::Existing(); dw && dw->isVisible()) {
        dw->setVisible(false);
        dw->hide();
    }
    if (o)
        o->Close();
    QCoreApplication::exit(0);
}

void ControlWindow::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    qv::Guard([&] { cancel = Event_CancelClose(); });
    if (cancel) {
        event->ignore();
        return;
    }
    qv::Guard([this] { Event_Close(); });
    event->accept();
}

// Minimising takes the overlay and the auxiliary windows away; their flags stay as they
// were, so that restoring brings back exactly those that were open.
void ControlWindow::Event_Minimize()
{
    Overlay().SetVisible(false);
    for (const Auxiliary& aux : auxiliaries()) {
        if (QWidget* w = aux.window()) {
            w->setVisible(false);
            w->hide();
        }
    }
}

void ControlWindow::Event_Maximize()
{
    Event_Restore();
}

void ControlWindow::Event_Restore()
{
    for (const Auxiliary& aux : auxiliaries()) {
        QWidget* w = aux.window();
        if (!w)
            continue;
        if (*aux.meantToShow) {
            w->setVisible(true);
            w->show();
            w->raise();
        } else {
            w->setVisible(false);
            w->hide();
        }
    }
    showNormal();
    show();
    MyOverlay& overlay = Overlay();
    overlay.SetVisible(true);
    overlay.RedrawGrid();
    overlay.Update();
    overlay.Show(0);
}

void ControlWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || m_inStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = windowState();
    // Restoring the window from inside these events changes its state again; that change
    // is the restore's own doing and raises nothing further.
    m_inStateChange = true;
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
        qv::Guard([this] { Event_Minimize(); });
    else if ((now & Qt::WindowMaximized) && !(before & Qt::WindowMaximized))
        qv::Guard([this] { Event_Maximize(); });
    else if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
        qv::Guard([this] { Event_Restore(); });
    m_inStateChange = false;
}

// The tab panel always fills the window below the menu bar.
void ControlWindow::Event_Resizing()
{
    TabPanel->resize(TabPanel->width(), Height());
    TabPanel->resize(Width(), TabPanel->height());
}

void ControlWindow::resizeEvent(QResizeEvent*)
{
    if (m_menuBar && m_menuHeight > 0)
        m_menuBar->setGeometry(0, 0, width(), m_menuHeight);
    if (TabPanel)
        qv::Guard([this] { Event_Resizing(); });
}

// ---- the mouse over the window ----

void ControlWindow::Event_MouseMove(int, int) { standardPointer(); }
void ControlWindow::Event_MouseEnter() { standardPointer(); }
bool ControlWindow::Event_MouseDown(int, int)
{
    standardPointer();
    return false;
}
void ControlWindow::Event_MouseDrag(int, int) { standardPointer(); }
void ControlWindow::Event_MouseUp(int, int) { standardPointer(); }
void ControlWindow::Event_MouseExit() { standardPointer(); }

void ControlWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->buttons() != Qt::NoButton)
        qv::Guard([&] { Event_MouseDrag(at.x(), at.y()); });
    else
        qv::Guard([&] { Event_MouseMove(at.x(), at.y()); });
}

void ControlWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    bool taken = false;
    qv::Guard([&] { taken = Event_MouseDown(at.x(), at.y()); });
    event->setAccepted(taken);
}

void ControlWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    qv::Guard([&] { Event_MouseUp(at.x(), at.y()); });
}

void ControlWindow::enterEvent(QEnterEvent*)
{
    qv::Guard([this] { Event_MouseEnter(); });
}

void ControlWindow::leaveEvent(QEvent*)
{
    qv::Guard([this] { Event_MouseExit(); });
}
