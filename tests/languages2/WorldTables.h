/*
 * Lists the six non-English language tables under test and the words that fill each option list.
 * Each table entry holds its name, the function the tests call to put it in force, and the English
 * table's steps it leaves out. Both accessors build a function-local static vector once, on first
 * call, and return a const reference to it, so every caller reads the same data.
 */
#pragma once
// The six tables under test, with what each lacks of the English table's steps.
#include "localisation/LanguageModule.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// One table under test, matched to a language table by its name.
struct WorldTable {
    const char* name;
    // Called with no arguments; the tests call it and then expect the language setting to equal
    // the entry's name.
    void (*apply)();
    // Targets are written "Owner.Name", matching how the tests join a step's owner and name. An
    // empty vector means the table has every English step.
    std::vector<std::pair<QString, QString>> lacks;  // (target, property)
};

inline const std::vector<WorldTable>& WorldTables()
{
    // Russian lacks two steps, so the tests expect it to write 78 − 1 = 77 words, because only one
    // of its gaps names a LanguageModule word.
    static const std::vector<WorldTable> tables = {
        {"Polish", LanguageModule::LanguagePolish, {}},
        {"Russian", LanguageModule::LanguageRussian,
         {{"CWMenu.AlwaysOnTop", "text"}, {"LanguageModule.WordAlwaysOnTopOn", "word"}}},
        {"Arabic", LanguageModule::LanguageArabic, {}},
        {"Hindi", LanguageModule::LanguageHindi, {}},
        {"Chinese", LanguageModule::LanguageChinese, {{"ControlWindow.QuickStartBttn", "caption"}}},
        {"Korean", LanguageModule::LanguageKorean, {}},
    };
    return tables;
}

// The words of each option list, in the order of its rows.
inline const std::vector<std::pair<const char*, QStringList>>& ListWords()
{
    // Row i of a list shows word i. CWAspect has 16 rows, CWRatio 13, CWShape 8, and each of the
    // other six lists has 2 or 5 rows.
    static const std::vector<std::pair<const char*, QStringList>> lists = {
        {"CWAxisH", {"WordTop", "WordBottom", "WordTopBottom", "WordCenter", "WordNone"}},
        {"CWAxisV", {"WordLeft", "WordRight", "WordLeftRight", "WordCenter", "WordNone"}},
        {"CWOrientation", {"WordLandscape", "WordPortrait"}},
        {"CWAspect",
         {"WordVariable2", "Word1Phi", "Word11", "WordDigital4x3", "WordDigital16x9", "WordDigital16x10",
          "WordPhoto4x6", "WordPhoto5x7", "WordPhoto8x10", "WordPhoto11x14", "WordPaper3x5", "WordPaper85x11",
          "WordPaper85x14", "WordPaper11x17", "WordPaperA4", "WordUser"}},
        {"CWBorderType",
         {"WordLineLight", "WordLightOnly", "WordLineDark", "WordDarkOnly", "WordLineOnly", "WordNoBorder"}},
        {"CWRatio",
         {"WordPhi", "WordSqRootPhi", "WordMarquardtRatio", "WordSilverRatio", "WordFibonacciSeries",
          "WordPhiSquared", "Word1", "Word2", "Word3", "WordSqRoot2", "WordSqRoot3", "WordSqRoot5", "WordUser"}},
        {"CWShape",
         {"WordRectangle", "WordTriangleInside", "WordTriangleOutside", "WordPentagon", "WordOval", "WordSpiral",
          "WordLevinDental", "WordPriceTime"}},
        {"CWProgressionH", {"WordInward", "WordOutward"}},
        {"CWProgressionV", {"WordInward", "WordOutward"}},
    };
    return lists;
}
