#pragma once
#include <QString>

class QWidget;

// The vocabulary: the current language's words for options, pattern keys, menu titles
// and messages. Choices are identified by comparing a control's text with these words,
// so every comparison uses the words of the language in force. Only the language
// tables write them.
//
// X(name, default)
#define QV_LANGUAGE_WORDS(X) \
    X(WordTop, "Top") \
    X(WordBottom, "Bottom") \
    X(WordTopBottom, "Top&Bottom") \
    X(WordCenter, "Center") \
    X(WordNone, "None") \
    X(WordLeft, "Left") \
    X(WordRight, "Right") \
    X(WordLeftRight, "Left&Right") \
    X(WordLandscape, "Landscape") \
    X(WordPortrait, "Portrait") \
    X(WordVariable2, "Variable") \
    X(Word1Phi, "1:Phi") \
    X(Word11, "1:1") \
    X(WordDigital4x3, "Digital 4:3") \
    X(WordDigital16x9, "Digital 16:9") \
    X(WordDigital16x10, "Digital 16:10") \
    X(WordPhoto4x6, "Photo 4x6") \
    X(WordPhoto5x7, "Photo 5x7") \
    X(WordPhoto8x10, "Photo 8x10") \
    X(WordPhoto11x14, "Photo 11x14") \
    X(WordPaper3x5, "Paper 3x5") \
    X(WordPaper85x11, "Paper 8.5x11") \
    X(WordPaper85x14, "Paper 8.5x14") \
    X(WordPaper11x17, "Paper 11x17") \
    X(WordPaperA4, "Paper A4") \
    X(WordUser, "User") \
    X(WordLineLight, "Line/Light") \
    X(WordLightOnly, "Light Only") \
    X(WordLineDark, "Line/Dark") \
    X(WordDarkOnly, "Dark Only") \
    X(WordLineOnly, "Line Only") \
    X(WordNoBorder, "No Border") \
    X(WordPhi, "Phi") \
    X(WordSqRootPhi, "Sq Root Phi") \
    X(WordMarquardtRatio, "Marquardt Ratio") \
    X(WordSilverRatio, "SilverRatio") \
    X(WordFibonacciSeries, "Fibonacci Series") \
    X(WordPhiSquared, "Phi Squared") \
    X(Word1, "1") \
    X(Word2, "2") \
    X(Word3, "3") \
    X(WordSqRoot2, "Sq Root 2") \
    X(WordSqRoot3, "Sq Root 3") \
    X(WordSqRoot5, "Sq Root 5") \
    X(WordRectangle, "Rectangle") \
    X(WordTriangleInside, "Triangle Inside") \
    X(WordTriangleOutside, "Triangle Outside") \
    X(WordPentagon, "Pentagon") \
    X(WordOval, "Oval") \
    X(WordSpiral, "Spiral") \
    X(WordLevinDental, "Levin Dental") \
    X(WordPriceTime, "Price-Time") \
    X(WordFace, "Face") \
    X(WordGrid, "Grid") \
    X(WordInward, "Inward") \
    X(WordOutward, "Outward") \
    X(WordFile, "File") \
    X(WordViewQV, "View") \
    X(WordHelp, "Help") \
    X(WordLockDeactivate, "Lock and Deactivate Grid") \
    X(WordUnlockActivate, "Unlock and Activate Grid") \
    X(WordAOTOn, "Activate 'Always on Top'") \
    X(WordAOTOff, "Deactivate 'Always on Top'") \
    X(WordPixels, "Pixel") \
    X(WordPercent, "Prozent") \
    X(WordGridcolorsettoRGB, "Grid color set to RGB / HSV:") \
    X(WordQuorvaneGoldenRatioColorPalette, "QuorvaneGoldenRatioColorPalette") \
    X(WordHue1, "Hue 1=") \
    X(WordHue2, "Hue 2=") \
    X(WordSaturation, "Saturation =") \
    X(WordValue, "Value =") \
    X(WordPWHelp1, "QUORVANE 'GOLDEN RATIO' COLOR PALETTE INSTRUCTIONS") \
    X(WordPWHelp2, "The Color Palette can be used to generate rich, appealing color schemes.") \
    X(WordPWHelp3, "SELECT COLOR 1 AND COLOR 2 IN TWO WAYS:") \
    X(WordPWHelp4, "1) MOVE THE SLIDERS") \
    X(WordPWHelp5, "2) ENTER RGB VALUES AND CLICK UPDATE") \
    X(WordPWHelp6, "CHANGE GRID COLOR / DISPLAY RGB VALUES - Click on any color on the palette to display its RGB color values.") \
    X(WordPWHelp7, "COPY PALETTE TO CLIPBOARD") \
    X(WordPWHelp8, "SAVE PALETTE TO DISK") \
    X(WordAlwaysOnTopOn, "'Always On Top' Activated") \
    X(WordAlwaysOnTopOff, "'Always On Top' deactivated") \
    X(WordBorderImageArea, "Border/Image Area =") \
    X(WordCheckForUpdate, "Check for update") \
    X(WordQuorvaneColorPalette, "Quorvane Color Palette") \
    X(WordTriangle, "Triangle") \
    X(WordUserProjectDimensions, "User Project Dimensions") \

namespace LanguageModule {

// Name of the language last applied ("English", "German", ...); empty until a table runs.
inline QString LanguageSetting;

#define QV_DECLARE_WORD(name, def) inline QString name = QStringLiteral(def);
QV_LANGUAGE_WORDS(QV_DECLARE_WORD)
#undef QV_DECLARE_WORD

// Puts every word and the language name back to their defaults (used between tests).
void RestoreDefaultWords();

// The word property of that name ("WordTop" ...), or nullptr when there is none.
QString* WordByName(const QString& name);

// ---- the language switch ----

// Switches the whole interface to English (the Help menu's English item runs it).
void LanguageEnglish();

// Each switches the whole interface to its language, as the Help menu's item does.
void LanguageGerman();
void LanguageItalian();
void LanguageFrench();
void LanguageSpanish();
void LanguagePortuguese();
void LanguageTurkish();
void LanguageHungarian();

// Applies the table of the language named; true when one ran. A name of no table
// changes nothing (not even LanguageSetting). What the settings reader calls with the
// language name a settings file holds.
bool ApplyLanguage(const QString& name);

// Each switches the whole interface to its language, as the Help menu's item does. The
// traditional Chinese table is recorded as "Chinese".
void LanguagePolish();
void LanguageRussian();
void LanguageArabic();
void LanguageHindi();
void LanguageChinese();
void LanguageKorean();

// Re-applies the language that LanguageSetting names to the windows that exist, then
// repaints them. No window is created, shown or hidden for it; a name of no table
// changes no text.
void Language1SetWindow();

// Rebuilds the control window's nine option lists from the current words, keeping each
// list's choice (the row of the same option; a typed text that matches no row stays as
// typed), then writes the current words into the File, View and Help menu titles.
void Language1ResetOptions();

// A window calls this when it is created: it takes the texts of the language in force
// (LanguageSetting), the same texts a full switch writes into it. Does nothing while no
// table's language is in force.
void ApplyToWindow(QWidget* window);

// Writes the texts of the menu items whose text tells a state (grid shown or hidden,
// locked or unlocked, always on top) from the language in force, by the real state.
// The commands that change such a state call this afterwards.
void RefreshStateTexts();

} // namespace LanguageModule
