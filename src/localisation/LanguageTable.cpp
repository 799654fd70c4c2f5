/*
 * Loads the language tables from the JSON files under the :/languages resource, checks each step
 * as it is parsed, and runs tables. A step is [target, property, text], and its target splits at
 * the first dot into owner and name. Running a table sets LanguageSetting and writes vocabulary
 * words, menu texts and the texts of windows that exist. It then makes the data window's unit and
 * the option lists follow the new words, using a snapshot of the words taken before the run.
 */
#include "localisation/LanguageTable.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTargets.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"
#include "util/Text.h"
#include "windows/DataWindow.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <map>

namespace LanguageModule {

namespace {

// The properties a named control of a window may take; validate refuses any other.
const QStringList kControlProperties = {QStringLiteral("text"),    QStringLiteral("caption"),
                                        QStringLiteral("helptag"), QStringLiteral("tab0"),
                                        QStringLiteral("tab1"),    QStringLiteral("tab2"),
                                        QStringLiteral("initial")};

std::string describe(const LanguageStep& step)
{
    // For example "CWMenu.GridLock text.on", or just "ControlWindow title" for a step with no
    // name.
    const QString target = step.name.isEmpty() ? step.owner : step.owner + u'.' + step.name;
    return (target + u' ' + step.property).toStdString();
}

void validate(const LanguageStep& step, qsizetype index)
{
    auto fail = [&](const char* why) {
        // Steps are counted from 1 in the message, so index 0 is reported as step 1.
        throw TableError("step " + std::to_string(index + 1) + " (" + describe(step) + "): " + why);
    };
    if (step.owner.isEmpty())
        fail("no target");
    // A menu step must name an item; plain "text" is allowed for any item, but "text.on" and
    // "text.off" only for items that have a state.
    if (step.owner == QLatin1String("CWMenu")) {
        if (step.name.isEmpty())
            fail("no menu item named");
        if (step.property == QLatin1String("text"))
            return;
        if (step.property == QLatin1String("text.on") || step.property == QLatin1String("text.off")) {
            if (!MenuItemHasState(step.name))
                fail("this menu item has no state");
            return;
        }
        fail("a menu item takes only its text");
    }
    if (step.owner == QLatin1String("LanguageModule")) {
        // Checking that the word exists here is what lets RunTable write through WordByName's
        // pointer without testing it.
        if (step.property != QLatin1String("word") || !WordByName(step.name))
            fail("not a vocabulary word");
        return;
    }
    // A step with no name targets the window itself.
    if (step.name.isEmpty()) {
        if (step.property != QLatin1String("title"))
            fail("a window takes only its title");
        return;
    }
    if (!kControlProperties.contains(step.property))
        fail("unknown property");
}

std::map<QString, LanguageTable>& registry()
{
    // Loaded once, on first use, in file-name order. An unreadable or malformed file throws from
    // that first lookup. Keys are case-folded, so "english" and "English" find the same table;
    // when two files give the same language, emplace keeps the first.
    static std::map<QString, LanguageTable> tables = [] {
        std::map<QString, LanguageTable> loaded;
        const QDir dir(QStringLiteral(":/languages"));
        for (const QString& file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(file));
            if (!f.open(QIODevice::ReadOnly))
                throw TableError("cannot read the language table " + file.toStdString());
            LanguageTable table = ParseTable(f.readAll());
            const QString key = table.language.toCaseFolded();
            loaded.emplace(key, std::move(table));
        }
        return loaded;
    }();
    return tables;
}

// The data window keeps its unit as the word that named it when it was chosen; the
// coordinate lists compare it with the words in force, so it must follow a switch or
// the lists go blank. True when it changed.
bool followUnit(const WordValues& before)
{
    DataWindow* dw = DataWindow::Existing();
    // With no data window there is no unit to follow.
    if (!dw)
        return false;
    // The first of the three words whose old text matches the unit takes over its new text. For
    // example, a unit of "Pixel" becomes "X" if the run set WordPixels to "X". The result is false
    // when the unit matched none of them or already reads the new word.
    for (const char* word : {"WordPixels", "WordPercent", "WordUser"}) {
        const QString name = QString::fromLatin1(word);
        if (!qv::SameText(dw->DisplayChoice, before.value(name)))
            continue;
        const QString now = *WordByName(name);
        if (dw->DisplayChoice == now)
            return false;
        dw->DisplayChoice = now;
        return true;
    }
    return false;
}

} // namespace

LanguageTable ParseTable(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A root that is not an object gives an empty object, which the empty-name check below then
    // refuses.
    if (error.error != QJsonParseError::NoError)
        throw TableError("language table: " + error.errorString().toStdString());
    const QJsonObject root = doc.object();
    LanguageTable table;
    table.language = root.value(QLatin1String("language")).toString();
    if (table.language.isEmpty())
        throw TableError("language table without a language name");
    const QJsonArray steps = root.value(QLatin1String("steps")).toArray();
    table.steps.reserve(steps.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QJsonArray row = steps.at(i).toArray();
        if (row.size() != 3 || !row.at(0).isString() || !row.at(1).isString() || !row.at(2).isString())
            throw TableError("language table " + table.language.toStdString() + ": step " + std::to_string(i + 1)
                             + " is not [target, property, text]");
        const QString target = row.at(0).toString();
        // "ControlWindow.CWGridTitle" gives owner "ControlWindow" and name "CWGridTitle"; with no
        // dot, the name is empty, and any later dots stay in the name.
        const qsizetype dot = target.indexOf(u'.');
        LanguageStep step;
        step.owner = dot < 0 ? target : target.left(dot);
        step.name = dot < 0 ? QString() : target.mid(dot + 1);
        step.property = row.at(1).toString();
        step.text = row.at(2).toString();
        validate(step, i);
        table.steps.append(std::move(step));
    }
    return table;
}

const LanguageTable* FindTable(const QString& language)
{
    const auto& tables = registry();
    // Settings files may name the Chinese table by its longer name.
    const QString key = language.toCaseFolded() == QLatin1String("chinese traditional") ? QStringLiteral("chinese")
                                                                                          : language.toCaseFolded();
    const auto it = tables.find(key);
    // The pointer points into the static registry, so it stays valid for the rest of the run.
    return it == tables.end() ? nullptr : &it->second;
}

QStringList LanguageNames()
{
    QStringList names;
    // Names come in key order and are spelled as the tables write them.
    for (const auto& [key, table] : registry())
        names.append(table.language);
    return names;
}

void RunTable(const LanguageTable& table)
{
    // The snapshot must come before any word changes: followUnit and RebuildOptionLists match the
    // old texts against it.
    const WordValues before = CurrentWords();
    LanguageSetting = table.language;
    for (const LanguageStep& step : table.steps) {
        if (step.owner == QLatin1String("LanguageModule")) {
            *WordByName(step.name) = step.text;
        } else if (step.owner == QLatin1String("CWMenu")) {
            ApplyMenuStep(step);
        } else {
            // Only windows that exist take the texts; one made later takes them then.
            for (QWidget* window : WindowsOfClass(step.owner))
                ApplyWindowStep(step, window);
        }
    }
    // This runs after all the words are written, because followUnit reads their new values. Only a
    // changed unit needs the redraw, and the overlay may not exist yet.
    const bool unitChanged = followUnit(before);
    RebuildOptionLists(before);
    if (unitChanged && ControlModule::o)
        ControlModule::o->RedrawGrid();
}

void ApplyTableToWindow(const LanguageTable& table, QWidget* window)
{
    if (!window)
        return;
    // Steps are matched by the window's Qt class name, so only steps whose owner is that class
    // reach it.
    const QString cls = QString::fromLatin1(window->metaObject()->className());
    for (const LanguageStep& step : table.steps)
        if (step.owner == cls)
            ApplyWindowStep(step, window);
    if (cls == QLatin1String("ControlWindow"))
        RebuildListsOf(window, CurrentWords());
}

} // namespace LanguageModule
