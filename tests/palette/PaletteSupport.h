#pragma once
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/Seams.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

// Dialog answers for the palette tests: what the save dialog returns, what it was asked,
// and every message with what the clipboard held while it was shown.
class PaletteDialogs : public platform::Dialogs {
public:
    QString saveAnswer;
    int saveCalls = 0;
    QString saveTitle, saveSuggested, saveFilter;
    QStringList messages;
    QStringList clipboardDuringMessage;

    QString SaveFile(QWidget*, const QString& title, const QString& suggested, const QString& filter) override
    {
        ++saveCalls;
        saveTitle = title;
        saveSuggested = suggested;
        saveFilter = filter;
        return saveAnswer;
    }
    void Message(QWidget*, const QString&, const QString& text) override
    {
        messages << text;
        clipboardDuringMessage << QGuiApplication::clipboard()->text();
    }
};

// The program launched, with the dialogs answered by the test.
class PaletteTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetDialogsForTest(&dialogs);
        Launch();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        platform::SetDialogsForTest(nullptr);
    }
    PaletteDialogs dialogs;
};
