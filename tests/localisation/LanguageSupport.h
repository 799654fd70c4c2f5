#pragma once
// Shared by the language tests: a launched program with a fresh menu bar, and a reader
// of what a table's target shows, written independently of the engine's setters.
#include "localisation/LanguageTable.h"
#include "support/Fixture.h"

#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QWidget;

class LanguageTest : public ProgramTest {
protected:
    void SetUp() override;
};

// The existing window of that class, or nullptr.
QWidget* WindowOf(const QString& className);
QComboBox* ListOf(const char* name);
QStringList RowsOf(const QComboBox* box);

// What the target of a step shows for the step's property now; nullopt when the window
// does not exist. Fails the test when a target is missing in an existing window.
std::optional<QString> Shown(const LanguageModule::LanguageStep& step);
