#pragma once
// A launched program with its control window, and the user's gestures on a preset button:
// the pointer entering it, a click, a mouse-down and wheel notches, each delivered as the
// real Qt event so that the relay and the handler guard take part.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <vector>

// Answers every dialog at once: cancels file and printer dialogs and records messages.
class AnsweringDialogs : public platform::Dialogs {
public:
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFile(QWidget*, const QString&, const QString&) override { return {}; }
    void Message(QWidget*, const QString&, const QString& text) override { messages.push_back(text); }
    int Ask(QWidget*, const QString&, const QString&, const QStringList&) override { return 0; }
    bool OpenUrl(const QString&) override { return true; }
    bool PageSetup(QWidget*, QPrinter*) override
    {
        ++pageSetups;
        return printAnswer;
    }
    bool Print(QWidget*, QPrinter*) override
    {
        ++prints;
        return false; // never reaches a real printer
    }
    std::vector<QString> messages;
    int pageSetups = 0;
    int prints = 0;
    bool printAnswer = false;
};

class PresetTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetDialogsForTest(&dialogs);
        Launch();
        cw = ControlWindow::Instance();
        cw->show();
        cw->activateWindow();
        settle();
    }

    // Start-up writes some settings directly and then the same word a box already shows,
    // which raises no handler; each box is run once through its handler here so that
    // the settings and the texts agree before a test starts.
    void settle()
    {
        for (QComboBox* box : {cw->CWAxisH, cw->CWAxisV, cw->CWProgressionH, cw->CWProgressionV, cw->CWOrientation,
                               cw->CWRatio, cw->CWShape, cw->CWAspect, cw->CWBorderType}) {
            const QString shown = box->currentText();
            qv::SetText(box, QStringLiteral("-"));
            qv::SetText(box, shown);
        }
    }

    void TearDown() override
    {
        EXPECT_TRUE(unhandled.empty()) << (unhandled.empty() ? "" : unhandled.front().toStdString());
        ProgramTest::TearDown();
        platform::SetDialogsForTest(nullptr);
    }

    void hover(QToolButton* button)
    {
        QEnterEvent e(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
        QCoreApplication::sendEvent(button, &e);
    }

    void press(QToolButton* button) { button->click(); }

    void pressTimes(QToolButton* button, int times)
    {
        for (int k = 0; k < times; ++k)
            press(button);
    }

    void mouseDown(QToolButton* button)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &e);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(40, 40), QPointF(40, 40), QPointF(40, 40), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &up); // released outside: no click
    }

    // notches > 0 rolls toward the user (Qt: a negative angle), < 0 away, 0 sideways.
    void wheel(QToolButton* button, int notches)
    {
        const QPoint angle = notches == 0 ? QPoint(120, 0) : QPoint(0, -120 * notches);
        QWheelEvent e(QPointF(4, 4), QPointF(4, 4), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(button, &e);
    }

    static QString text(const QComboBox* box) { return box->currentText(); }
    static QString picture(const QWidget* w) { return w->property("picture").toString(); }

    MyOverlay& overlay() { return *ControlModule::o; }

    ControlWindow* cw = nullptr;
    AnsweringDialogs dialogs;

};
