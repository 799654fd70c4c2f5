#include "localisation/LanguageModule.h"

namespace LanguageModule {

void RestoreDefaultWords()
{
    LanguageSetting.clear();
#define QV_RESTORE_WORD(name, def) name = QStringLiteral(def);
    QV_LANGUAGE_WORDS(QV_RESTORE_WORD)
#undef QV_RESTORE_WORD
}

} // namespace LanguageModule
