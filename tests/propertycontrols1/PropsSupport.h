#pragma once
// A started program with the control window, and ways to drive its controls as a user
// does (real wheel, key and mouse events) and to see whether the overlay was redrawn.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteWindow.h"
#include "platform/Seams.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

class PropsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        w = ControlWindow::Existing();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(ControlModule::o, nullptr);
    }
    void TearDown() override
    {
        if (PaletteWindow* palette = PaletteWindow::Existing()) {
            palette->setAttribute(Qt::WA_DeleteOnClose, false);
            delete palette;
        }
        ProgramTest::TearDown();
    }

    MyOverlay& overlay() { return *ControlModule::o; }
    QRect overlayRect() { return {overlay().Left(), overlay().Top(), overlay().Width(), overlay().Height()}; }

    // The grid on the screen: the overlay less its band on each side.
    QRect gridOnScreen()
    {
        const int b = int(ControlModule::Border);
        return {overlay().Left() + b, overlay().Top() + b, int(ControlModule::GridWidth), int(ControlModule::GridHeight)};
    }

    // Types a whole text into a field as the user's edit does (the change handler runs).
    static void type(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        emit field->textEdited(text);
    }

    // A wheel roll over a control: toward the user is a negative Qt angle.
    static void roll(QWidget* control, bool towardUser, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF at(3, 3);
        QWheelEvent e(at, at, QPoint(), QPoint(0, towardUser ? -120 : 120), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(control, &e);
    }

    // A key pressed while the control has the keyboard.
    void key(QWidget* control, int qtKey)
    {
        QApplication::setActiveWindow(w);
        control->setFocus(Qt::OtherFocusReason);
        QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &e);
    }

    // A click on the upper or lower half of up/down arrows.
    static void clickArrow(QWidget* arrows, bool up)
    {
        const QPointF at(arrows->width() / 2.0, up ? 3.0 : arrows->height() - 3.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(arrows, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(arrows, &release);
    }

    ControlWindow* w = nullptr;
};

// Marks the overlay's mask so that a redraw (which clears it) or a re-creation (which
// makes new pictures) shows afterwards.
class RedrawWatch {
public:
    RedrawWatch()
        : m_mask(ControlModule::m.get())
    {
        ControlModule::m->setPixel(m_at, qRgb(77, 77, 77));
    }
    bool redrawn() const
    {
        return ControlModule::m.get() != m_mask || qGray(ControlModule::m->pixel(m_at)) != 77;
    }

private:
    // A pixel inside the grid that no line of the default grid covers.
    QPoint m_at{3, 3};
    const QImage* m_mask;
};

// Opaque (black in the mask) rows of a column of the overlay, as runs: each run is one
// drawn line crossing the column.
inline int LinesCrossingColumn(int x)
{
    const QImage& mask = *ControlModule::m;
    int runs = 0;
    bool inRun = false;
    for (int y = 0; y < mask.height(); ++y) {
        const bool opaque = qGray(mask.pixel(x, y)) == 0;
        if (opaque && !inRun)
            ++runs;
        inRun = opaque;
    }
    return runs;
}
