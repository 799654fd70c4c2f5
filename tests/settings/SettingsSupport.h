#pragma once
// Shared pieces of the settings tests: a fixture with its own application-data folder
// and answered dialogs, a picture of everything a settings file restores, and a second
// word list that stands in for another language.
#include "support/Fixture.h"

#include "platform/Seams.h"

#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

class QComboBox;

// Dialogs answered by the test: the next file name each dialog returns, and a record of
// what was asked and said.
class AnsweredDialogs : public platform::Dialogs {
public:
    QString saveAnswer, openAnswer;
    struct Asked {
        QString title, suggested, filter;
    };
    std::vector<Asked> saves, opens;
    QStringList messages;

    QString SaveFile(QWidget*, const QString& title, const QString& suggested, const QString& filter) override;
    QString OpenFile(QWidget*, const QString& title, const QString& filter) override;
    void Message(QWidget*, const QString& title, const QString& text) override;
    int Ask(QWidget*, const QString&, const QString&, const QStringList&) override { return 0; }
    bool OpenUrl(const QString&) override { return false; }
};

class SettingsTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return dir.filePath(name); }
    QString defaultFile() const { return dir.filePath(QStringLiteral("xdg/Quorvane/default.qvs")); }
    QByteArray readFile(const QString& file) const;
    void writeFile(const QString& file, const QByteArray& bytes) const;

    QTemporaryDir dir;
    AnsweredDialogs answers;

private:
    QByteArray m_savedXdg;
    bool m_hadXdg = false;
};

// Everything a settings file brings back, one "name = value" line each, so that a
// failed comparison shows which lines differ.
std::string RestoredState();

// Changes every setting that a settings file holds, through the controls as a user
// would, or directly where the file takes the value from the state.
void ChangeEverything();

// The nine option lists of the control window, in the order of the language rebuild.
std::vector<QComboBox*> OptionLists();

// A second language for the tests: every word of the nine option lists gets another
// text. Putting a language in force writes its words and rebuilds the nine lists from
// them, keeping each list's choice by row (a typed text that is no row stays as typed).
QString SyntheticWord(const QString& englishWord);
bool PutLanguageInForce(const QString& name); // "English" or "Synthetic"; false for others
void InstallTestLanguages();                   // makes the settings reader use the above
