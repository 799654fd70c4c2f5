#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>

class QWidget;

// A language table is data: the language's name and an ordered list of steps, each
// writing one text into one target. Targets are named "<Owner>.<Name>":
//   CWMenu.<item>            a menu item of the menu bar, found by its object name
//   LanguageModule.<Word...> a vocabulary word
//   <WindowClass>            the window itself (its title)
//   <WindowClass>.<control>  a control of that window, found by its object name
// Properties: "text", "caption", "helptag", "title", "tab0".."tab2" (a tab's caption),
// "initial" (a combo box's initial value), "word" (a vocabulary word), and for the menu
// items whose text tells a state, "text.on" / "text.off" (written only when the item's
// state is on / off, so the text always offers the action that fits).
namespace LanguageModule {

// A table that cannot be read, or a step whose target cannot take its property.
class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& what) : std::runtime_error(what) {}
};

struct LanguageStep {
    QString owner;     // "CWMenu", "LanguageModule" or a window's class name
    QString name;      // item, control or word name; empty for the window itself
    QString property;
    QString text;
};

struct LanguageTable {
    QString language;  // the name stored in LanguageSetting, e.g. "English"
    QList<LanguageStep> steps;
};

// Reads a table from its JSON form; throws TableError for anything malformed, an
// unknown property or an unknown word.
LanguageTable ParseTable(const QByteArray& json);

// The tables built into the program, by language name (compared ignoring case);
// nullptr when there is none of that name.
const LanguageTable* FindTable(const QString& language);
QStringList LanguageNames();

// The one function that switches the interface to a language: stores the table's name
// in LanguageSetting first, runs every step in order, then rebuilds the option lists.
// Windows that do not exist are left alone (each takes the language when it is created);
// a missing menu item or a missing control inside an existing window raises the
// nil-object fault at that step, and the steps before it stay done.
void RunTable(const LanguageTable& table);

// The steps of the table that names LanguageSetting for one window only (by its class
// name); used when a window is created after a language was applied.
void ApplyTableToWindow(const LanguageTable& table, QWidget* window);

} // namespace LanguageModule
