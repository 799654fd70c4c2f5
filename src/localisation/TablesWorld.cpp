// The switches to Polish, Russian, Arabic, Hindi, traditional Chinese and Korean. Their
// texts are the tables in resources/languages; the engine records the table's language
// name before it writes any text. Where a table lacks a step (Russian writes neither the
// always-on-top item nor WordAlwaysOnTopOn, Chinese not the quick-start button's
// caption), that target keeps what the language before gave it.
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTable.h"

namespace LanguageModule {

namespace {
void runTableNamed(const char* language)
{
    const LanguageTable* table = FindTable(QString::fromLatin1(language));
    if (!table)
        throw TableError(std::string("the ") + language + " language table is missing");
    RunTable(*table);
}
} // namespace

void LanguagePolish() { runTableNamed("Polish"); }
void LanguageRussian() { runTableNamed("Russian"); }
void LanguageArabic() { runTableNamed("Arabic"); }
void LanguageHindi() { runTableNamed("Hindi"); }
void LanguageChinese() { runTableNamed("Chinese"); }
void LanguageKorean() { runTableNamed("Korean"); }

} // namespace LanguageModule
