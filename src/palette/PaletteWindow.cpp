#include "palette/PaletteWindow.h"

#include "app/ControlModule.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"

#include <QCloseEvent>
#include <QWindowStateChangeEvent>

using namespace ControlModule;

PaletteWindow::PaletteWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("PaletteWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quorvane Color Palette Creator"));
    resize(420, 300);
}

void PaletteWindow::Open()
{
    // The palette window is created shown.
    Event_Open();
    show();
}

void PaletteWindow::Event_Open()
{
    move(int(PositionPWLeft), int(PositionPWTop));
    Overlay().Hide();
}

void PaletteWindow::Event_Close()
{
    PositionPWLeft = x();
    PositionPWTop = y();
    VisibleStatusPW = false;
    MyOverlay& overlay = Overlay();
    overlay.Show(0);
    overlay.RedrawGrid();
}

void PaletteWindow::Event_Minimize()
{
    VisibleStatusPW = false;
    MyOverlay& overlay = Overlay();
    overlay.Show(0);
    overlay.RedrawGrid();
}

void PaletteWindow::Event_Restore()
{
    move(int(PositionPWLeft), int(PositionPWTop));
    VisibleStatusPW = true;
    Overlay().Hide();
}

void PaletteWindow::Restore()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void PaletteWindow::closeEvent(QCloseEvent* event)
{
    qv::Guard([this] { Event_Close(); });
    event->accept();
}

void PaletteWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = windowState();
        if ((now & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
            qv::Guard([this] { Event_Minimize(); });
        else if ((old & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
            qv::Guard([this] { Event_Restore(); });
    }
    QWidget::changeEvent(event);
}
