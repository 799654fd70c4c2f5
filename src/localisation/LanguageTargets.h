#pragma once
// Internals of the language engine: reaching a step's target and writing its property.
#include "localisation/LanguageTable.h"

#include <QHash>
#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace LanguageModule {

// The words by name, as they stand at one moment.
using WordValues = QHash<QString, QString>;
WordValues CurrentWords();

// The existing windows of that class, in no particular order; none is created.
QList<QWidget*> WindowsOfClass(const QString& className);

// A control of the window by object name, not looking into other windows it may own.
QObject* FindControl(QWidget* window, const QString& name);

// Whether a menu item's text tells a state, and that state now.
bool MenuItemHasState(const QString& item);
bool MenuItemState(const QString& item);

// One step on its target; a missing item or control raises the nil-object fault.
void ApplyMenuStep(const LanguageStep& step);
void ApplyWindowStep(const LanguageStep& step, QWidget* window);

// The rebuild of the option lists. `before` holds the words as they were before the
// table ran, so that a list's text in the previous language is still recognised.
void RebuildOptionLists(const WordValues& before);
void RebuildListsOf(QWidget* controlWindow, const WordValues& before);

} // namespace LanguageModule
