// The language tests' shared fixture and target reader, built into this executable too,
// so that every table is checked by the same reader as the English one.
#include "localisation/LanguageSupport.cpp"
