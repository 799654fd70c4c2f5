// Stand-in until the language tables exist: there is no table to run yet, so no name
// is applied. Replaced by the language tables.
#include "localisation/LanguageModule.h"

namespace LanguageModule {

bool ApplyLanguage(const QString&)
{
    return false;
}

} // namespace LanguageModule
