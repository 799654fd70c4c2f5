#pragma once
// Shared helpers of the auxiliary-window tests.
#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "platform/Seams.h"
#include "support/Fixture.h"
#include "util/Notify.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace aux {

// Answers every dialog without a person and keeps what was asked.
struct FakeDialogs : platform::Dialogs {
    std::vector<QString> urls;
    std::vector<QString> messages;
    FakeDialogs() { platform::SetDialogsForTest(this); }
    ~FakeDialogs() override { platform::SetDialogsForTest(nullptr); }
    FakeDialogs(const FakeDialogs&) = delete;
    FakeDialogs& operator=(const FakeDialogs&) = delete;
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFile(QWidget*, const QString&, const QString&) override { return {}; }
    void Message(QWidget*, const QString&, const QString& text) override { messages.push_back(text); }
    int Ask(QWidget*, const QString&, const QString&, const QStringList&) override { return 0; }
    bool OpenUrl(const QString& url) override
    {
        urls.push_back(url);
        return true;
    }
    bool PageSetup(QWidget*, QPrinter*) override { return false; }
    bool Print(QWidget*, QPrinter*) override { return false; }
};

// The start-up's reset writes texts some boxes already show, so their handlers do not run;
// run them, so the state is what the boxes show (free aspect among them).
inline void SettleBoxes()
{
    ControlWindow* cw = ControlWindow::Instance();
    for (QComboBox* box : {cw->CWAspect, cw->CWAxisH, cw->CWAxisV, cw->CWBorderType})
        qv::RunHandler(box);
}

// The next control that the Tab key reaches.
inline QWidget* NextTabStop(QWidget* from)
{
    QWidget* next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Closed windows go at the next turn of the event loop.
inline void DeleteClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace aux
