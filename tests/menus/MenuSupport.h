#pragma once
// The program as start-up leaves it, with helpers to set the control window's controls
// the way a user would and to read back what a menu command left.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "app/FileTypes.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Notify.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Answers every dialog as cancelled and notes the web addresses handed to the browser.
class RecordingDialogs : public platform::Dialogs {
public:
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFile(QWidget*, const QString&, const QString&) override { return {}; }
    void Message(QWidget*, const QString&, const QString& text) override { messages.append(text); }
    int Ask(QWidget*, const QString&, const QString&, const QStringList&) override { return 0; }
    bool OpenUrl(const QString& url) override
    {
        urls.append(url);
        return true;
    }
    bool PageSetup(QWidget*, QPrinter*) override { return false; }
    bool Print(QWidget*, QPrinter*) override { return false; }
    QStringList urls;
    QStringList messages;
};

class MenuTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        _InitFileTypes(); // as start-up makes them, for the settings dialogs
        platform::SetDialogsForTest(&dialogs);
        Launch();
        // Every setting agrees with what its control shows.
        qv::RunHandler(cw()->CWAspect);
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        platform::SetDialogsForTest(nullptr);
    }

    static ControlWindow* cw() { return ControlWindow::Existing(); }
    static MyOverlay& overlay() { return *ControlModule::o; }
    static QString text(QComboBox* box) { return qv::TextOf(box); }
    static void set(QComboBox* box, const QString& t) { qv::SetText(box, t); }
    static void set(QLineEdit* field, const QString& t) { qv::SetText(field, t); }
    static QString picture(QToolButton* button) { return button->property("picture").toString(); }

    RecordingDialogs dialogs;
};
