#pragma once
// The program brought up as start-up leaves it, with the ways a user reaches the option
// controls: typing into a list, clicking a button, rolling the wheel over it.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"
#include "util/Numbers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

class PropertyTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        w = ControlWindow::Existing();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override
    {
        for (const QString& e : unhandled)
            ADD_FAILURE() << "escaped error: " << e.toStdString();
        ProgramTest::TearDown();
    }

    MyOverlay& overlay() { return *ControlModule::o; }

    // Types a text key by key over the whole of the box's text, as a user does after
    // selecting it; each key raises the box's change event.
    static void Type(QComboBox* box, const QString& text)
    {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }

    // One wheel event over a control: notches > 0 rolls toward the user, < 0 away from
    // the user, 0 sideways only.
    static void Roll(QWidget* control, int notches)
    {
        const QPointF at(3, 3);
        const QPoint angle = notches == 0 ? QPoint(-120, 0) : QPoint(0, -120 * notches);
        QWheelEvent e(at, control->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(control, &e);
    }

    // Counts the grid's redraws by the pattern passes they make (one per axis that has
    // lines); the passes then draw nothing.
    void CountRedraws()
    {
        passes = 0;
        MyOverlay::GeneratorProbe = [this](const char*) { ++passes; };
    }
    int passes = 0;

    // The overlay's size less the border band must be the grid size everywhere it shows.
    void ExpectGrid(Integer width, Integer height)
    {
        using namespace ControlModule;
        EXPECT_EQ(GridWidth, width);
        EXPECT_EQ(GridHeight, height);
        EXPECT_EQ(overlay().Width(), width + 2 * Border);
        EXPECT_EQ(overlay().Height(), height + 2 * Border);
        EXPECT_EQ(w->CWGridWidth->text(), QString::number(width));
        EXPECT_EQ(w->CWGridHeight->text(), QString::number(height));
    }

    ControlWindow* w = nullptr;
};
