// The switches to German, Italian, French, Spanish, Portuguese, Turkish and Hungarian.
// Their texts are the tables in resources/languages; the engine records the table's
// language name before it writes any text.
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTable.h"

namespace LanguageModule {

namespace {
void runTableOf(const char* language)
{
    const LanguageTable* table = FindTable(QString::fromLatin1(language));
    if (!table)
        throw TableError(std::string("the ") + language + " language table is missing");
    RunTable(*table);
}
} // namespace

void LanguageGerman() { runTableOf("German"); }
void LanguageItalian() { runTableOf("Italian"); }
void LanguageFrench() { runTableOf("French"); }
void LanguageSpanish() { runTableOf("Spanish"); }
void LanguagePortuguese() { runTableOf("Portuguese"); }
void LanguageTurkish() { runTableOf("Turkish"); }
void LanguageHungarian() { runTableOf("Hungarian"); }

} // namespace LanguageModule
