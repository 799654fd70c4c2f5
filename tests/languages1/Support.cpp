// The language tests share one reader of what a table's target shows, written apart
// from the engine's setters.
#include "localisation/LanguageSupport.cpp"
