// Stand-in until the language tables exist: there is no table to run yet, so putting a
// stored language in force changes nothing. Replaced by the language tables.
#include "localisation/LanguageModule.h"

namespace LanguageModule {

void Language1SetWindow() {}

} // namespace LanguageModule
