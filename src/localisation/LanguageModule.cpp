/*
 * Holds the vocabulary words and sends language switches to the tables. ApplyLanguage and
 * LanguageEnglish find a table and run it, and ApplyToWindow gives a newly made window the texts
 * of the language in force. RefreshStateTexts rewrites only the state-telling menu items.
 * LanguageSetting, which RunTable writes, is the state every lookup here starts from.
 */
#include "localisation/LanguageModule.h"

#include "localisation/LanguageTable.h"
#include "localisation/LanguageTargets.h"

#include <QHash>
#include <QWidget>

namespace LanguageModule {

void RestoreDefaultWords()
{
    // Once the name is empty, FindTable finds nothing, because ParseTable refuses a table with an
    // empty name. ApplyToWindow and RefreshStateTexts then do nothing until a table runs again.
    LanguageSetting.clear();
#define QV_RESTORE_WORD(name, def) name = QStringLiteral(def);
    QV_LANGUAGE_WORDS(QV_RESTORE_WORD)
#undef QV_RESTORE_WORD
}

QString* WordByName(const QString& name)
{
    // Built once, on the first call: each word's identifier, as text, maps to the address of its
    // inline variable.
    static const QHash<QString, QString*> words = {
#define QV_WORD_ENTRY(name, def) {QStringLiteral(#name), &name},
        QV_LANGUAGE_WORDS(QV_WORD_ENTRY)
#undef QV_WORD_ENTRY
    };
    // An unknown name gives nullptr, which validate uses to refuse a vocabulary step.
    return words.value(name, nullptr);
}

void LanguageEnglish()
{
    const LanguageTable* table = FindTable(QStringLiteral("English"));
    if (!table)
        throw TableError("the English language table is missing");
    RunTable(*table);
}

bool ApplyLanguage(const QString& name)
{
    const LanguageTable* table = FindTable(name);
    if (!table)
        return false;
    RunTable(*table);
    return true;
}

void Language1SetWindow()
{
    ApplyLanguage(LanguageSetting);
    // Only repaints; the texts were already written by the table run above.
    for (const char* cls : {"DataWindow", "PaletteWindow", "AboutBox", "ControlWindow", "ZoomWindow"})
        for (QWidget* window : WindowsOfClass(QString::fromLatin1(cls)))
            window->update();
}

void ApplyToWindow(QWidget* window)
{
    if (const LanguageTable* table = FindTable(LanguageSetting))
        ApplyTableToWindow(*table, window);
}

void RefreshStateTexts()
{
    const LanguageTable* table = FindTable(LanguageSetting);
    if (!table)
        return;
    // Re-runs just the table's "text.on" and "text.off" menu steps; validate allows those only on
    // items that have a state.
    for (const LanguageStep& step : table->steps)
        if (step.owner == QLatin1String("CWMenu") && step.property.startsWith(QLatin1String("text."))
            && MenuItemHasState(step.name))
            ApplyMenuStep(step);
}

} // namespace LanguageModule
