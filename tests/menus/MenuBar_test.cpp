// The menu bar as built: every item under its name, in its menu and place, with its text,
// shortcut, icon and visibility; the accessors that find the items by name.
#include "support/Fixture.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "menubar/CWMenu.h"
#include "util/Fault.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// Checks the menu bar that CWMenu builds for the control window against kBar. The bar is walked
// depth-first so that every menu comes before its items, and each row's name, parent, text,
// shortcut, picture, index, visibility and auto-enabling are compared. Three accessor tables, of
// free functions, ControlWindow members and indexed ControlWindow members, must each return the
// same QAction that the bar's Lookup finds by that name. Further tests cover building the bar
// once, the quit and about roles, which texts a language table leaves alone, the fault once the
// window is gone, and which items AutoEnable turns on.
struct Row {
    // This is the objectName of the item whose submenu holds this one, or "Bar" for the top-level
    // menus, as walk records it.
    const char* parent;
    const char* name;
    const char* text;      // "-" for a separator
    const char* shortcut;  // portable text, Ctrl for the Mac's Cmd; "" for none
    const char* picture;   // "" for none
    int index;             // the item index, 0 for none
};

// The whole bar in the order it shows, menus before their items.
const Row kBar[] = {
    {"Bar", "FileMenu", "&File", "", "", 0},
    {"FileMenu", "ImageSave", "Save Image", "Ctrl+I", "qvicon20camera", 0},
    {"FileMenu", "ImageCopy", "Copy Image", "Ctrl+C", "qvicon20copy", 0},
    {"FileMenu", "ImagePrint", "Print Image", "Ctrl+P", "qvicon20printer", 0},
    {"FileMenu", "ImageScreenScaling", "Adjust Screen Scaling", "", "", 0},
    {"FileMenu", "UntitledSeparator", "-", "", "", 0},
    {"FileMenu", "SettingsSave", "Save Current Settings", "Ctrl+S", "qvicon20datasave", 0},
    {"FileMenu", "SettingsOpen", "Open Saved Settings", "Ctrl+O", "qvicon20dataload", 0},
    {"FileMenu", "DefaultSave", "Save Settings as Default", "Ctrl+A", "qvicon20datasave", 0},
    {"FileMenu", "Reset", "Reset to Default Settings", "Ctrl+R", "qvicon20reset", 0},
    {"FileMenu", "DefaultDelete", "Restore Original Settings", "Ctrl+X", "qvlogo20", 0},
    {"FileMenu", "UntitledSeparator0", "-", "", "", 0},
    {"FileMenu", "DataWindowOpen", "Data Window", "Ctrl+D", "qvicon20xy", 0},
    {"FileMenu", "PaletteWindowOpen", "Color Palette Generator", "Ctrl+G", "qvicon20palette", 0},
    {"FileMenu", "CWMinimize", "Minimize", "Ctrl+M", "", 0},
    {"FileMenu", "FileQuit", "&Quit", "Ctrl+Q", "", 0},
    {"Bar", "ViewMenu", "View", "", "", 0},
    {"ViewMenu", "ViewPhiGrid", "Phi Grid", "", "", 0},
    {"ViewPhiGrid", "PhiGridPhi1Inwardby618", "1 Inward by 0.618 (Default)", "", "vGridInward", 0},
    {"ViewPhiGrid", "PhiGridPhiGrid1Outwardby1618", "1 Outward by 1.618", "", "vGridOutward", 0},
    {"ViewMenu", "ViewPhiCircles", "Phi Circles", "", "", 0},
    {"ViewPhiCircles", "PhiCirclesCentered", "Centered", "", "vCircleCenter", 0},
    {"ViewPhiCircles", "PhiCirclesSides", "Sides", "", "vCircleSide", 0},
    {"ViewMenu", "ViewPhiOvals", "Phi Ovals", "", "", 0},
    {"ViewPhiOvals", "PhiOvalsCentered", "Centered", "", "vOvalCenter", 0},
    {"ViewPhiOvals", "PhiOvalsSides", "Sides", "", "vOvalSide", 0},
    {"ViewMenu", "ViewGoldenRectangle", "Golden Rectangle", "", "", 0},
    {"ViewGoldenRectangle", "GoldenRectangleLandscape", "Landscape", "", "vGoldenRectLand", 0},
    {"ViewGoldenRectangle", "GoldenRectanglePortrait", "Portrait", "", "vGoldenRectPort", 0},
    {"ViewMenu", "ViewSpirals", "Golden Spirals", "", "", 0},
    {"ViewSpirals", "SpiralsUpperLeftL", "Landscape Upper Left", "", "vGoldSpiralLUL", 0},
    {"ViewSpirals", "SpiralsUpperRightL", "Landscape Upper Right", "", "vGoldSpiralLUR", 0},
    {"ViewSpirals", "SpiralsLowerLeftL", "Landscape Lower Left", "", "vGoldSpiralLLL", 0},
    {"ViewSpirals", "SpiralsLowerRightL", "Landscape Lower Right", "", "vGoldSpiralLLR", 0},
    {"ViewSpirals", "SpiralsUpperLeftP", "Portrait Upper Left", "", "vGoldSpiralPUL", 0},
    {"ViewSpirals", "SpiralsUpperRightP", "Portrait Upper Right", "", "vGoldSpiralPUR", 0},
    {"ViewSpirals", "SpiralsLowerLeftP", "Portrait Lower Left", "", "vGoldSpiralPLL", 0},
    {"ViewSpirals", "SpiralsLowerRightP", "Portrait Lower Right", "", "vGoldSpiralPLR", 0},
    {"ViewMenu", "ViewTriangles", "Triangles", "", "", 0},
    {"ViewTriangles", "ViewTriangleInside", "Triangles-Inside", "", "qvicon19trianglein", 0},
    {"ViewTriangles", "ViewTriangleOutside", "Triangles-Outside", "", "qvicon19triangleout", 0},
    {"ViewMenu", "ViewPentagons", "Pentagons", "", "", 0},
    {"ViewPentagons", "ViewPentagon", "Pentagon", "", "vPentagon", 0},
    {"ViewPentagons", "ViewPentagram", "Pentagram", "", "vPentagram", 0},
    {"ViewMenu", "ViewDiagonals", "Diagonals", "", "", 0},
    {"ViewDiagonals", "DiagonalsNone", "None", "", "qvicon15crossnone", 0},
    {"ViewDiagonals", "DiagonalsCrosshair", "+", "", "qvicon15crosshorver", 0},
    {"ViewDiagonals", "DiagonalsCorners", "X", "", "qvicon15crossdiag", 0},
    {"ViewDiagonals", "DiagonalsAVVertical", "AV", "", "qvicon15diagavver", 0},
    {"ViewDiagonals", "DiagonalsAVHorizontal", "<>", "", "qvicon15diagavhor", 0},
    {"ViewDiagonals", "DiagonalsCorner382", "[ - 0.382a", "", "qvicon15corner382", 0},
    {"ViewDiagonals", "DiagonalsCorner382Rev", "[ - 0.382b", "", "qvicon15corner382r", 0},
    {"ViewDiagonals", "DiagonalsCorner618", "[ - 0.618a", "", "qvicon15corner618", 0},
    {"ViewDiagonals", "DiagonalsCorner618Rev", "[ - 0.618b", "", "qvicon15corner618r", 0},
    {"ViewDiagonals", "Diagonals382382", "0.382-0.382", "", "qvicon15382382", 0},
    {"ViewDiagonals", "Diagonals382382R", "0.382-0.382b", "", "qvicon15382382r", 0},
    {"ViewDiagonals", "Diagonals382618", "0.382-0.618", "", "qvicon15382618", 0},
    {"ViewDiagonals", "Diagonals618618", "0.618-0.618", "", "qvicon15618618", 0},
    {"ViewDiagonals", "DiagonalsDiag382a", "/ - 0.382a", "", "qvicon15diag382a", 0},
    {"ViewDiagonals", "DiagonalsDiag382b", "\\ - 0.382b", "", "qvicon15diag382b", 0},
    {"ViewDiagonals", "DiagonalsDiag382c", "/ - 0.382c", "", "qvicon15diag382c", 0},
    {"ViewDiagonals", "DiagonalsDiag382d", "\\ - 0.382d", "", "qvicon15diag382d", 0},
    {"ViewDiagonals", "DiagonalsDiag618a", "/ - 0.618a", "", "qvicon15diag618a", 0},
    {"ViewDiagonals", "DiagonalsDiag618b", "\\ - 0.618b", "", "qvicon15diag618b", 0},
    {"ViewDiagonals", "DiagonalsDiag618c", "/ - 0.618c", "", "qvicon15diag618c", 0},
    {"ViewDiagonals", "DiagonalsDiag618d", "\\ - 0.618d", "", "qvicon15diag618d", 0},
    {"ViewDiagonals", "Diagonals03821000", "0-0.382-1.000", "", "qvicon1503821000", 0},
    {"ViewDiagonals", "Diagonals05001000", "0-0.500-1.000", "", "qvicon1505001000", 0},
    {"ViewDiagonals", "Diagonals0xxx1000", "0-0.xxx-1.000", "", "qvicon150xxx1000", 0},
    {"Diagonals0xxx1000", "Diagonals0xxx1000v", "Variable", "", "", 0},
    {"Diagonals0xxx1000", "Diagonals0xxx10002", "Root 2", "", "", 0},
    {"Diagonals0xxx1000", "Diagonals0xxx10003", "Root 3", "", "", 0},
    {"Diagonals0xxx1000", "Diagonals0xxx10004", "Root 4", "", "", 0},
    {"Diagonals0xxx1000", "Diagonals0xxx10005", "Root 5", "", "", 0},
    {"ViewMenu", "ViewFibonacci", "Fibonacci Grid", "", "vFibonacci", 0},
    {"ViewMenu", "ViewSquares", "Squares", "", "vSquares", 0},
    {"ViewMenu", "ViewRectangles", "Rectangles", "", "vRectangles", 0},
    {"ViewMenu", "ViewRuleofThirds", "Rule of Thirds", "", "vRuleOf3rds", 0},
    {"ViewMenu", "ViewFace", "Face", "", "vHumanFace", 0},
    {"ViewMenu", "ViewPriceTime", "Market Price andTime", "", "qvicon20market", 0},
    {"ViewMenu", "ViewLevinDentalGrid", "Levin Dental Grid", "", "", 0},
    {"ViewLevinDentalGrid", "Levin0LineLeft", "Teeth - Left", "", "", 0},
    {"ViewLevinDentalGrid", "Levin0LineRight", "Teeth - Right", "", "", 0},
    {"ViewLevinDentalGrid", "Levin0LineCenter", "Teeth - Center", "", "", 0},
    {"ViewLevinDentalGrid", "Levin1LineLeft", "Teeth/Lip - Left", "", "", 0},
    {"ViewLevinDentalGrid", "Levin1LineRight", "Teeth/Lip - Right", "", "", 0},
    {"ViewLevinDentalGrid", "Levin1LineCenter", "Teeth/Lip - Center", "", "", 0},
    {"ViewLevinDentalGrid", "Levin2LineLeft", "Teeth/Lip/Nose - Left", "", "", 0},
    {"ViewLevinDentalGrid", "Levin2LineRight", "Teeth/Lip/Nose - Right", "", "", 0},
    {"ViewLevinDentalGrid", "Levin2LineCenter", "Teeth/Lip/Nose - Center", "", "", 0},
    {"ViewMenu", "ViewMenuSeparator1", "-", "", "", 0},
    {"ViewMenu", "ViewBorder", "Border Size", "", "", 0},
    {"ViewBorder", "BorderPixels0", "0 Pixels", "", "", 0},
    {"ViewBorder", "BorderPixels50", "50 Pixels", "", "", 0},
    {"ViewBorder", "BorderPixels100", "100 Pixels", "", "", 0},
    {"ViewBorder", "BorderPixels150", "150 Pixels", "", "", 0},
    {"ViewBorder", "BorderPixelsPhiGrid", "Golden Matte out from Grid", "", "", 0},
    {"ViewBorder", "BorderPixelsPhiBorder", "Golden Matte in from Border", "", "", 0},
    {"ViewBorder", "BorderSizeAdvanced", "More: See Advanced Mode", "", "", 0},
    {"ViewMenu", "ViewOrientation", "Orientation", "", "", 0},
    {"ViewOrientation", "OrientationLandscape", "Landscape", "", "vGoldenRectLand", 0},
    {"ViewOrientation", "OrientationPortrait", "Portrait", "", "vGoldenRectPort", 0},
    {"ViewMenu", "AspectRatioMenu", "Aspect Ratio", "", "", 0},
    {"AspectRatioMenu", "AspectVariable", "Variable", "", "", 0},
    {"AspectRatioMenu", "AspectRatioPhi", "1:Phi", "", "", 0},
    {"AspectRatioMenu", "AspectRatio1", "1:1", "", "", 0},
    {"AspectRatioMenu", "AspectRatioAdvanced", "More: See Advanced Mode", "", "", 0},
    {"ViewMenu", "ViewMenuSeparator2", "-", "", "", 0},
    {"ViewMenu", "AlwaysOnTop", "Activate 'Always on Top'", "Ctrl+T", "qvicon20AOTOn", 0},
    {"ViewMenu", "GridVisible", "Hide the Grid", "Ctrl+H", "qvicon16onoff", 0},
    {"ViewMenu", "GridLock", "Lock and Deactivate Grid", "Ctrl+L", "qvicon15lockopen", 0},
    {"ViewMenu", "ViewZoom", "Zoom Grid to New Size", "Ctrl+Z", "qvicon20zoom", 0},
    {"Bar", "HelpMenu", "Help", "", "", 0},
    {"HelpMenu", "HelpAbout", "About Quorvane", "", "logoquorvane", 0},
    {"HelpMenu", "HelpQuickStart", "QuickStart (Online)", "", "qvicon22quick", 0},
    {"HelpMenu", "HelpOnline", "Help (Online)", "", "qvicon22help", 0},
    {"HelpMenu", "HelpSupport", "Report a Problem / Ask for Help", "", "qvicon22error", 0},
    {"HelpMenu", "UntitledSeparator1", "-", "", "", 0},
    {"HelpMenu", "HelpHomePage", "www.quorvane.com (Visit us)", "", "logoquorvane", 0},
    {"HelpMenu", "HelpFacebook", "Quorvane on Facebook (Like us)", "", "logofacebook", 0},
    {"HelpMenu", "HelpYouTube", "Quorvane on YouTube (Watch us)", "", "logoyoutube", 0},
    {"HelpMenu", "HelpTwitter", "Quorvane on Twitter (Tweet us)", "", "logotwitter", 0},
    {"HelpMenu", "UntitledSeparator2", "-", "", "", 0},
    {"HelpMenu", "LanguageEnglish", "English", "", "zen", 1},
    {"HelpMenu", "LanguageGermanDeutsch", "Deutsch (German)", "", "zde", 1},
    {"HelpMenu", "LanguageSpanishEspanol", "Español (Spanish)", "", "zes", 1},
    {"HelpMenu", "LanguageFrenchFrancais", "Français (French)", "", "zfr", 1},
    {"HelpMenu", "LanguageItalianItaliano", "Italiano (Italian)", "", "zit", 1},
    {"HelpMenu", "LanguageHungarianMagyar", "Magyar (Hungarian)", "", "zhu", 1},
    {"HelpMenu", "LanguagePolishPolski", "Polski (Polish)", "", "zpo", 1},
    {"HelpMenu", "LanguagePortuguesePortugues", "Portugues (Portuguese)", "", "zpt", 1},
    {"HelpMenu", "LanguageRussian", "Русский (Russian)", "", "zru", 0},
    {"HelpMenu", "LanguageTurkish", "Türk (Turkish)", "", "ztu", 0},
    {"HelpMenu", "LanguageArabic", "العربية (Arabic)", "", "zar", 0},
    {"HelpMenu", "LanguageHindi", "हिंदी (Hindi)", "", "zin", 0},
    {"HelpMenu", "LanguageChinese", "中國傳統 (Chinese Traditional)", "", "zch", 0},
    {"HelpMenu", "LanguageKorean", "한국의 (Korean)", "", "zko", 0},
};

using Global = QAction* (*)();
// Pairs an item name with a free function that returns that item. The test calls each one twice
// and expects the same pointer both times.
struct GlobalAccessor {
    const char* name;
    Global get;
};
// The items whose text the language tables set, each with its global accessor.
const GlobalAccessor kGlobal[] = {
    {"FileMenu", &::FileMenu}, {"ImageSave", &::ImageSave}, {"ImageCopy", &::ImageCopy},
    {"ImagePrint", &::ImagePrint}, {"SettingsSave", &::SettingsSave}, {"SettingsOpen", &::SettingsOpen},
    {"DefaultSave", &::DefaultSave}, {"Reset", &::Reset}, {"DefaultDelete", &::DefaultDelete},
    {"DataWindowOpen", &::DataWindowOpen}, {"PaletteWindowOpen", &::PaletteWindowOpen},
    {"CWMinimize", &::CWMinimize}, {"FileQuit", &::FileQuit}, {"ViewMenu", &::ViewMenu},
    {"ViewPhiGrid", &::ViewPhiGrid}, {"ViewPhiCircles", &::ViewPhiCircles}, {"ViewPhiOvals", &::ViewPhiOvals},
    {"ViewGoldenRectangle", &::ViewGoldenRectangle}, {"ViewSpirals", &::ViewSpirals},
    {"ViewTriangles", &::ViewTriangles}, {"ViewPentagons", &::ViewPentagons},
    {"ViewDiagonals", &::ViewDiagonals}, {"ViewFibonacci", &::ViewFibonacci}, {"ViewSquares", &::ViewSquares},
    {"ViewRectangles", &::ViewRectangles}, {"ViewRuleofThirds", &::ViewRuleofThirds},
    {"ViewFace", &::ViewFace}, {"ViewPriceTime", &::ViewPriceTime},
    {"ViewLevinDentalGrid", &::ViewLevinDentalGrid}, {"ViewBorder", &::ViewBorder},
    {"ViewOrientation", &::ViewOrientation}, {"AspectRatioMenu", &::AspectRatioMenu},
    {"AlwaysOnTop", &::AlwaysOnTop}, {"GridVisible", &::GridVisible}, {"GridLock", &::GridLock},
    {"ViewZoom", &::ViewZoom}, {"PhiGridPhi1Inwardby618", &::PhiGridPhi1Inwardby618},
    {"PhiGridPhiGrid1Outwardby1618", &::PhiGridPhiGrid1Outwardby1618},
    {"PhiCirclesCentered", &::PhiCirclesCentered}, {"PhiCirclesSides", &::PhiCirclesSides},
    {"PhiOvalsCentered", &::PhiOvalsCentered}, {"PhiOvalsSides", &::PhiOvalsSides},
    {"GoldenRectangleLandscape", &::GoldenRectangleLandscape},
    {"GoldenRectanglePortrait", &::GoldenRectanglePortrait}, {"SpiralsUpperLeftL", &::SpiralsUpperLeftL},
    {"SpiralsUpperRightL", &::SpiralsUpperRightL}, {"SpiralsLowerLeftL", &::SpiralsLowerLeftL},
    {"SpiralsLowerRightL", &::SpiralsLowerRightL}, {"SpiralsUpperLeftP", &::SpiralsUpperLeftP},
    {"SpiralsUpperRightP", &::SpiralsUpperRightP}, {"SpiralsLowerLeftP", &::SpiralsLowerLeftP},
    {"SpiralsLowerRightP", &::SpiralsLowerRightP}, {"ViewTriangleInside", &::ViewTriangleInside},
    {"ViewTriangleOutside", &::ViewTriangleOutside}, {"ViewPentagon", &::ViewPentagon},
    {"ViewPentagram", &::ViewPentagram}, {"DiagonalsNone", &::DiagonalsNone},
    {"Levin0LineLeft", &::Levin0LineLeft}, {"Levin0LineRight", &::Levin0LineRight},
    {"Levin0LineCenter", &::Levin0LineCenter}, {"Levin1LineLeft", &::Levin1LineLeft},
    {"Levin1LineRight", &::Levin1LineRight}, {"Levin1LineCenter", &::Levin1LineCenter},
    {"Levin2LineLeft", &::Levin2LineLeft}, {"Levin2LineRight", &::Levin2LineRight},
    {"Levin2LineCenter", &::Levin2LineCenter}, {"BorderPixels0", &::BorderPixels0},
    {"BorderPixels50", &::BorderPixels50}, {"BorderPixels100", &::BorderPixels100},
    {"BorderPixels150", &::BorderPixels150}, {"BorderPixelsPhiGrid", &::BorderPixelsPhiGrid},
    {"BorderPixelsPhiBorder", &::BorderPixelsPhiBorder}, {"BorderSizeAdvanced", &::BorderSizeAdvanced},
    {"OrientationLandscape", &::OrientationLandscape}, {"OrientationPortrait", &::OrientationPortrait},
    {"AspectVariable", &::AspectVariable}, {"AspectRatioPhi", &::AspectRatioPhi},
    {"AspectRatio1", &::AspectRatio1}, {"AspectRatioAdvanced", &::AspectRatioAdvanced},
    {"HelpMenu", &::HelpMenu}, {"HelpAbout", &::HelpAbout}, {"HelpQuickStart", &::HelpQuickStart},
    {"HelpOnline", &::HelpOnline}, {"HelpSupport", &::HelpSupport}, {"HelpHomePage", &::HelpHomePage},
};

using Window = QAction* (ControlWindow::*)() const;
// Pairs a name with a ControlWindow const member that returns the item with that name.
struct WindowAccessor {
    const char* name;
    Window get;
};
// Every kBar row except the eight indexed language items appears here, which makes 129 entries.
// Together with kWindowIndexed they reach all 137 rows.
const WindowAccessor kWindow[] = {
    {"FileMenu", &ControlWindow::FileMenu}, {"ImageSave", &ControlWindow::ImageSave},
    {"ImageCopy", &ControlWindow::ImageCopy}, {"ImagePrint", &ControlWindow::ImagePrint},
    {"ImageScreenScaling", &ControlWindow::ImageScreenScaling},
    {"UntitledSeparator", &ControlWindow::UntitledSeparator}, {"SettingsSave", &ControlWindow::SettingsSave},
    {"SettingsOpen", &ControlWindow::SettingsOpen}, {"DefaultSave", &ControlWindow::DefaultSave},
    {"Reset", &ControlWindow::Reset}, {"DefaultDelete", &ControlWindow::DefaultDelete},
    {"UntitledSeparator0", &ControlWindow::UntitledSeparator0},
    {"DataWindowOpen", &ControlWindow::DataWindowOpen},
    {"PaletteWindowOpen", &ControlWindow::PaletteWindowOpen}, {"CWMinimize", &ControlWindow::CWMinimize},
    {"FileQuit", &ControlWindow::FileQuit}, {"ViewMenu", &ControlWindow::ViewMenu},
    {"ViewPhiGrid", &ControlWindow::ViewPhiGrid},
    {"PhiGridPhi1Inwardby618", &ControlWindow::PhiGridPhi1Inwardby618},
    {"PhiGridPhiGrid1Outwardby1618", &ControlWindow::PhiGridPhiGrid1Outwardby1618},
    {"ViewPhiCircles", &ControlWindow::ViewPhiCircles},
    {"PhiCirclesCentered", &ControlWindow::PhiCirclesCentered},
    {"PhiCirclesSides", &ControlWindow::PhiCirclesSides}, {"ViewPhiOvals", &ControlWindow::ViewPhiOvals},
    {"PhiOvalsCentered", &ControlWindow::PhiOvalsCentered}, {"PhiOvalsSides", &ControlWindow::PhiOvalsSides},
    {"ViewGoldenRectangle", &ControlWindow::ViewGoldenRectangle},
    {"GoldenRectangleLandscape", &ControlWindow::GoldenRectangleLandscape},
    {"GoldenRectanglePortrait", &ControlWindow::GoldenRectanglePortrait},
    {"ViewSpirals", &ControlWindow::ViewSpirals}, {"SpiralsUpperLeftL", &ControlWindow::SpiralsUpperLeftL},
    {"SpiralsUpperRightL", &ControlWindow::SpiralsUpperRightL},
    {"SpiralsLowerLeftL", &ControlWindow::SpiralsLowerLeftL},
    {"SpiralsLowerRightL", &ControlWindow::SpiralsLowerRightL},
    {"SpiralsUpperLeftP", &ControlWindow::SpiralsUpperLeftP},
    {"SpiralsUpperRightP", &ControlWindow::SpiralsUpperRightP},
    {"SpiralsLowerLeftP", &ControlWindow::SpiralsLowerLeftP},
    {"SpiralsLowerRightP", &ControlWindow::SpiralsLowerRightP},
    {"ViewTriangles", &ControlWindow::ViewTriangles},
    {"ViewTriangleInside", &ControlWindow::ViewTriangleInside},
    {"ViewTriangleOutside", &ControlWindow::ViewTriangleOutside},
    {"ViewPentagons", &ControlWindow::ViewPentagons}, {"ViewPentagon", &ControlWindow::ViewPentagon},
    {"ViewPentagram", &ControlWindow::ViewPentagram}, {"ViewDiagonals", &ControlWindow::ViewDiagonals},
    {"DiagonalsNone", &ControlWindow::DiagonalsNone},
    {"DiagonalsCrosshair", &ControlWindow::DiagonalsCrosshair},
    {"DiagonalsCorners", &ControlWindow::DiagonalsCorners},
    {"DiagonalsAVVertical", &ControlWindow::DiagonalsAVVertical},
    {"DiagonalsAVHorizontal", &ControlWindow::DiagonalsAVHorizontal},
    {"DiagonalsCorner382", &ControlWindow::DiagonalsCorner382},
    {"DiagonalsCorner382Rev", &ControlWindow::DiagonalsCorner382Rev},
    {"DiagonalsCorner618", &ControlWindow::DiagonalsCorner618},
    {"DiagonalsCorner618Rev", &ControlWindow::DiagonalsCorner618Rev},
    {"Diagonals382382", &ControlWindow::Diagonals382382},
    {"Diagonals382382R", &ControlWindow::Diagonals382382R},
    {"Diagonals382618", &ControlWindow::Diagonals382618},
    {"Diagonals618618", &ControlWindow::Diagonals618618},
    {"DiagonalsDiag382a", &ControlWindow::DiagonalsDiag382a},
    {"DiagonalsDiag382b", &ControlWindow::DiagonalsDiag382b},
    {"DiagonalsDiag382c", &ControlWindow::DiagonalsDiag382c},
    {"DiagonalsDiag382d", &ControlWindow::DiagonalsDiag382d},
    {"DiagonalsDiag618a", &ControlWindow::DiagonalsDiag618a},
    {"DiagonalsDiag618b", &ControlWindow::DiagonalsDiag618b},
    {"DiagonalsDiag618c", &ControlWindow::DiagonalsDiag618c},
    {"DiagonalsDiag618d", &ControlWindow::DiagonalsDiag618d},
    {"Diagonals03821000", &ControlWindow::Diagonals03821000},
    {"Diagonals05001000", &ControlWindow::Diagonals05001000},
    {"Diagonals0xxx1000", &ControlWindow::Diagonals0xxx1000},
    {"Diagonals0xxx1000v", &ControlWindow::Diagonals0xxx1000v},
    {"Diagonals0xxx10002", &ControlWindow::Diagonals0xxx10002},
    {"Diagonals0xxx10003", &ControlWindow::Diagonals0xxx10003},
    {"Diagonals0xxx10004", &ControlWindow::Diagonals0xxx10004},
    {"Diagonals0xxx10005", &ControlWindow::Diagonals0xxx10005},
    {"ViewFibonacci", &ControlWindow::ViewFibonacci}, {"ViewSquares", &ControlWindow::ViewSquares},
    {"ViewRectangles", &ControlWindow::ViewRectangles},
    {"ViewRuleofThirds", &ControlWindow::ViewRuleofThirds}, {"ViewFace", &ControlWindow::ViewFace},
    {"ViewPriceTime", &ControlWindow::ViewPriceTime},
    {"ViewLevinDentalGrid", &ControlWindow::ViewLevinDentalGrid},
    {"Levin0LineLeft", &ControlWindow::Levin0LineLeft}, {"Levin0LineRight", &ControlWindow::Levin0LineRight},
    {"Levin0LineCenter", &ControlWindow::Levin0LineCenter},
    {"Levin1LineLeft", &ControlWindow::Levin1LineLeft}, {"Levin1LineRight", &ControlWindow::Levin1LineRight},
    {"Levin1LineCenter", &ControlWindow::Levin1LineCenter},
    {"Levin2LineLeft", &ControlWindow::Levin2LineLeft}, {"Levin2LineRight", &ControlWindow::Levin2LineRight},
    {"Levin2LineCenter", &ControlWindow::Levin2LineCenter},
    {"ViewMenuSeparator1", &ControlWindow::ViewMenuSeparator1}, {"ViewBorder", &ControlWindow::ViewBorder},
    {"BorderPixels0", &ControlWindow::BorderPixels0}, {"BorderPixels50", &ControlWindow::BorderPixels50},
    {"BorderPixels100", &ControlWindow::BorderPixels100},
    {"BorderPixels150", &ControlWindow::BorderPixels150},
    {"BorderPixelsPhiGrid", &ControlWindow::BorderPixelsPhiGrid},
    {"BorderPixelsPhiBorder", &ControlWindow::BorderPixelsPhiBorder},
    {"BorderSizeAdvanced", &ControlWindow::BorderSizeAdvanced},
    {"ViewOrientation", &ControlWindow::ViewOrientation},
    {"OrientationLandscape", &ControlWindow::OrientationLandscape},
    {"OrientationPortrait", &ControlWindow::OrientationPortrait},
    {"AspectRatioMenu", &ControlWindow::AspectRatioMenu}, {"AspectVariable", &ControlWindow::AspectVariable},
    {"AspectRatioPhi", &ControlWindow::AspectRatioPhi}, {"AspectRatio1", &ControlWindow::AspectRatio1},
    {"AspectRatioAdvanced", &ControlWindow::AspectRatioAdvanced},
    {"ViewMenuSeparator2", &ControlWindow::ViewMenuSeparator2}, {"AlwaysOnTop", &ControlWindow::AlwaysOnTop},
    {"GridVisible", &ControlWindow::GridVisible}, {"GridLock", &ControlWindow::GridLock},
    {"ViewZoom", &ControlWindow::ViewZoom}, {"HelpMenu", &ControlWindow::HelpMenu},
    {"HelpAbout", &ControlWindow::HelpAbout}, {"HelpQuickStart", &ControlWindow::HelpQuickStart},
    {"HelpOnline", &ControlWindow::HelpOnline}, {"HelpSupport", &ControlWindow::HelpSupport},
    {"UntitledSeparator1", &ControlWindow::UntitledSeparator1},
    {"HelpHomePage", &ControlWindow::HelpHomePage}, {"HelpFacebook", &ControlWindow::HelpFacebook},
    {"HelpYouTube", &ControlWindow::HelpYouTube}, {"HelpTwitter", &ControlWindow::HelpTwitter},
    {"UntitledSeparator2", &ControlWindow::UntitledSeparator2},
    {"LanguageRussian", &ControlWindow::LanguageRussian},
    {"LanguageTurkish", &ControlWindow::LanguageTurkish}, {"LanguageArabic", &ControlWindow::LanguageArabic},
    {"LanguageHindi", &ControlWindow::LanguageHindi}, {"LanguageChinese", &ControlWindow::LanguageChinese},
    {"LanguageKorean", &ControlWindow::LanguageKorean},
};

using WindowIndexed = QAction* (ControlWindow::*)(int64_t) const;
// These accessors take an index. An item is returned only when its name matches and its Index
// property equals the argument.
struct WindowIndexedAccessor {
    const char* name;
    WindowIndexed get;
};
// These are the eight language rows that kBar gives index 1.
const WindowIndexedAccessor kWindowIndexed[] = {
    {"LanguageEnglish", &ControlWindow::LanguageEnglish},
    {"LanguageGermanDeutsch", &ControlWindow::LanguageGermanDeutsch},
    {"LanguageSpanishEspanol", &ControlWindow::LanguageSpanishEspanol},
    {"LanguageFrenchFrancais", &ControlWindow::LanguageFrenchFrancais},
    {"LanguageItalianItaliano", &ControlWindow::LanguageItalianItaliano},
    {"LanguageHungarianMagyar", &ControlWindow::LanguageHungarianMagyar},
    {"LanguagePolishPolski", &ControlWindow::LanguagePolishPolski},
    {"LanguagePortuguesePortugues", &ControlWindow::LanguagePortuguesePortugues},
};

// One visited item, together with the name of the item whose submenu it was found in.
struct Seen {
    QString parent;
    QAction* item;
};

// Walks the tree pre-order and appends each item before descending into its submenu. This puts a
// menu ahead of its own items, in the same order as kBar. Items in a submenu get the owning
// action's objectName as their parent, so the Root items get "Diagonals0xxx1000". An action
// without a menu, such as a separator, ends that branch.
void walk(const QList<QAction*>& items, const QString& parent, QList<Seen>& seen)
{
    for (QAction* item : items) {
        seen.append({parent, item});
        if (item->menu())
            walk(item->menu()->actions(), item->objectName(), seen);
    }
}

// Rebuilds the list on every call from the bar's top-level actions, with "Bar" as their parent.
// Tests can therefore walk the tree again after changing it.
QList<Seen> wholeBar()
{
    QList<Seen> seen;
    walk(CWMenuBar()->actions(), QStringLiteral("Bar"), seen);
    return seen;
}

// Each test runs the base setup and then launches the program. Every test therefore sees a freshly
// built window and bar.
class MenuBar : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
    }
    // Asks ControlWindow::Existing() on each use and does not keep a pointer between calls.
    ControlWindow* cw() { return ControlWindow::Existing(); }
};

// Rows and visited items are matched by position. A single extra, missing or moved item therefore
// shifts every row after it.
TEST_F(MenuBar, EveryItemStandsInItsPlaceWithItsTextShortcutAndIcon)
{
    const QList<Seen> seen = wholeBar();
    // This is a hard stop so that the loop below never reads past the end of kBar.
    ASSERT_EQ(seen.size(), int(std::size(kBar)));
    for (int i = 0; i < seen.size(); ++i) {
        const Row& row = kBar[i];
        QAction* item = seen[i].item;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(item->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(seen[i].parent, QString::fromLatin1(row.parent));
        // "-" in kBar marks a separator. For those only isSeparator is checked, and never the
        // text.
        if (QString::fromUtf8(row.text) == QLatin1String("-"))
            EXPECT_TRUE(item->isSeparator());
        else
            EXPECT_EQ(item->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(row.shortcut));
        EXPECT_EQ(item->property("picture").toString(), QString::fromLatin1(row.picture));
        // An item must have an icon exactly when its picture name is non-empty. *row.picture == 0
        // tests for "".
        EXPECT_EQ(item->icon().isNull(), *row.picture == 0);
        // Only the language items carry an Index property. Every other item must not have the
        // property at all, not even a zero value.
        if (row.index)
            EXPECT_EQ(item->property("Index").toLongLong(), row.index);
        else
            EXPECT_FALSE(item->property("Index").isValid());
        // AlwaysOnTop is the only item built hidden, and it is also the only one whose AutoEnabled
        // property is false.
        const bool hidden = item->objectName() == QLatin1String("AlwaysOnTop");
        EXPECT_EQ(item->isVisible(), !hidden);
        EXPECT_EQ(item->property("AutoEnabled").toBool(), !hidden);
    }
}

TEST_F(MenuBar, IsBuiltOnceAndShownInTheControlWindow)
{
    // The count is read before CWMenuBar is called. If two calls leave it unchanged, the second
    // call returned the existing bar and did not build again.
    const int builds = CWMenu::BuildCount();
    CWMenu* bar = CWMenuBar();
    EXPECT_EQ(CWMenuBar(), bar);
    EXPECT_EQ(CWMenu::BuildCount(), builds);
    EXPECT_EQ(bar->parentWidget(), cw());
    // findChild must reach the bar as the window's QMenuBar, so the bar is the one the window
    // shows.
    EXPECT_EQ(cw()->findChild<QMenuBar*>(), bar);
    // File, View, Help in this order, and nothing else on the bar.
    QStringList menus;
    for (QAction* a : bar->actions())
        menus.append(a->objectName());
    // Only the three top-level menus sit directly on the bar. Everything else hangs below them.
    EXPECT_EQ(menus, QStringList({"FileMenu", "ViewMenu", "HelpMenu"}));
}

TEST_F(MenuBar, TheQuitAndAboutItemsAreOfTheirOwnClass)
{
    // These are Qt's menu roles, which the platform may use to move these items into its own
    // application menu.
    EXPECT_EQ(FileQuit()->menuRole(), QAction::QuitRole);
    EXPECT_EQ(HelpAbout()->menuRole(), QAction::AboutRole);
    EXPECT_EQ(cw()->FileQuit(), FileQuit());
    EXPECT_EQ(cw()->HelpAbout(), HelpAbout());
    // Any other item is a plain one; a name found on an item of another class is refused.
    EXPECT_EQ(ImageSave()->menuRole(), QAction::NoRole);
    // CheckItemClass rejects an item whose class does not fit the given name. Both mismatches, a
    // plain item under the quit name and the quit item under a plain name, raise
    // NilObjectException.
    EXPECT_THROW(CheckItemClass(ImageSave(), QStringLiteral("FileQuit")), qv::NilObjectException);
    EXPECT_THROW(CheckItemClass(FileQuit(), QStringLiteral("ImageSave")), qv::NilObjectException);
    // Either special item takes a new text like any other.
    HelpAbout()->setText(QStringLiteral("About"));
    EXPECT_EQ(cw()->HelpAbout()->text(), QStringLiteral("About"));
}

TEST_F(MenuBar, GlobalAndWindowAccessorsFindTheSameItemAnywhereInTheTree)
{
    CWMenu* bar = CWMenuBar();
    // The number of actions under the bar is taken before any lookup, so the end of the test can
    // show that lookups add nothing.
    const int before = bar->findChildren<QAction*>().size();
    for (const GlobalAccessor& a : kGlobal) {
        SCOPED_TRACE(a.name);
        QAction* item = a.get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->objectName(), QString::fromLatin1(a.name));
        // A second call must give the same pointer.
        EXPECT_EQ(item, a.get());
    }
    // 85 of the 137 rows have a free accessor. The other 52 rows are the ones the language test
    // expects to keep their built texts.
    EXPECT_EQ(std::size(kGlobal), 85u);
    for (const WindowAccessor& a : kWindow) {
        SCOPED_TRACE(a.name);
        QAction* item = (cw()->*a.get)();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item, bar->Lookup(QString::fromLatin1(a.name)));
    }
    for (const WindowIndexedAccessor& a : kWindowIndexed) {
        SCOPED_TRACE(a.name);
        // For the language items, the indexed accessor with index 1 must agree with Lookup by
        // name.
        EXPECT_EQ((cw()->*a.get)(1), bar->Lookup(QString::fromLatin1(a.name)));
        EXPECT_EQ((cw()->*a.get)(2), nullptr); // no item of that name carries index 2
    }
    // 129 + 8 = 137. Together with the row count of wholeBar below, this ties the accessor tables
    // to kBar.
    EXPECT_EQ(std::size(kWindow) + std::size(kWindowIndexed), 137u);
    // Looking up changed nothing in the tree.
    EXPECT_EQ(bar->findChildren<QAction*>().size(), before);
    EXPECT_EQ(wholeBar().size(), 137);
}

TEST_F(MenuBar, ATextSetThroughOneAccessorIsReadThroughTheOther)
{
    // The text set through the free accessor must be the text read through the window's accessor,
    // because both name the same action.
    GridLock()->setText(QStringLiteral("locked?"));
    EXPECT_EQ(cw()->GridLock()->text(), QStringLiteral("locked?"));
    // Deep and hidden items are found in one call.
    EXPECT_EQ(cw()->Diagonals0xxx10005()->text(), QStringLiteral("Root 5"));
    EXPECT_FALSE(AlwaysOnTop()->isVisible());
    EXPECT_EQ(Levin0LineLeft()->text(), QStringLiteral("Teeth - Left"));
    // The indexed accessor is called with index 1, the index kBar gives to English.
    EXPECT_EQ(cw()->LanguageEnglish(1)->text(), QStringLiteral("English"));
}

// No language table reaches an item without a global accessor: those keep their built
// texts, so each language is always offered under its own name.
TEST_F(MenuBar, ItemsWithoutAGlobalAccessorKeepTheirBuiltTexts)
{
    QSet<QString> global;
    for (const GlobalAccessor& a : kGlobal)
        global.insert(QString::fromLatin1(a.name));
    // Applies the English language table to every item that a free accessor reaches.
    LanguageModule::LanguageEnglish();
    int kept = 0;
    for (const Row& row : kBar) {
        const QString name = QString::fromLatin1(row.name);
        // Items that a free accessor reaches may have been renamed by the table, so only the rest
        // are compared with kBar.
        if (global.contains(name))
            continue;
        ++kept;
        QAction* item = CWMenuBar()->Lookup(name);
        if (QString::fromUtf8(row.text) == QLatin1String("-"))
            EXPECT_TRUE(item->isSeparator()) << row.name;
        else
            EXPECT_EQ(item->text(), QString::fromUtf8(row.text)) << row.name;
    }
    // 137 rows less 85 global names leaves 52. The count comes out right only if every name in
    // kGlobal is also a row of kBar.
    EXPECT_EQ(kept, 52);
    // The bar was built with "&File" and the table sets "File". This difference shows that the
    // table actually ran.
    EXPECT_EQ(FileMenu()->text(), QStringLiteral("File")); // and the table did run
}

TEST_F(MenuBar, WithoutAMenuBarTheAccessorsRaiseTheNilObjectFault)
{
    // Deleting the window also removes its menu bar, since the bar is the window's child widget.
    delete cw();
    // The bar went with the window that showed it.
    EXPECT_THROW(ImageSave(), qv::NilObjectException);
    EXPECT_THROW(FileMenu(), qv::NilObjectException);
    // The lookup by name must fail in the same way as the named accessors.
    EXPECT_THROW(MenuItem(QStringLiteral("GridLock")), qv::NilObjectException);
}

TEST_F(MenuBar, ItemsWithoutACommandAreNeverEnabledAndTheRestAre)
{
    // The 24 items no command is bound to: menus, separators, submenu parents but the phi
    // grid's, the two pointers to the advanced mode, and the platform's quit item.
    const QStringList expected = {
        "FileMenu", "UntitledSeparator", "UntitledSeparator0", "FileQuit", "ViewMenu", "ViewPhiCircles",
        "ViewPhiOvals", "ViewGoldenRectangle", "ViewSpirals", "ViewTriangles", "ViewPentagons", "ViewDiagonals",
        "Diagonals0xxx1000", "ViewLevinDentalGrid", "ViewMenuSeparator1", "ViewBorder", "BorderSizeAdvanced",
        "ViewOrientation", "AspectRatioMenu", "AspectRatioAdvanced", "ViewMenuSeparator2", "HelpMenu",
        "UntitledSeparator1", "UntitledSeparator2"};
    QStringList without;
    // The items are collected in walk order, so the expected list has to follow the bar's order as
    // well.
    for (const Seen& s : wholeBar())
        if (!ControlWindow::HasMenuHandler(s.item->objectName()))
            without.append(s.item->objectName());
    EXPECT_EQ(without, expected);

    // Every item inside every QMenu is disabled first, and then AutoEnable runs on each menu. What
    // is enabled afterwards can then come only from AutoEnable.
    for (QMenu* menu : CWMenuBar()->findChildren<QMenu*>()) {
        for (QAction* item : menu->actions())
            item->setEnabled(false);
        CWMenu::AutoEnable(menu);
    }
    for (const Seen& s : wholeBar()) {
        const QString name = s.item->objectName();
        // Separators and AlwaysOnTop are skipped. Top-level menus are skipped too: they sit on the
        // bar rather than in a QMenu, so the loop above never disabled them.
        if (s.item->isSeparator() || name == QLatin1String("AlwaysOnTop") || s.parent == QLatin1String("Bar"))
            continue;
        SCOPED_TRACE(name.toStdString());
        // Only the two Advanced items must stay disabled. Every other item must come back enabled,
        // including those in the list above that have no handler, such as FileQuit and the submenu
        // parents.
        const bool informational =
            name == QLatin1String("BorderSizeAdvanced") || name == QLatin1String("AspectRatioAdvanced");
        EXPECT_EQ(s.item->isEnabled(), !informational);
    }
    // Built without automatic enabling, the hidden item keeps what it had.
    EXPECT_FALSE(AlwaysOnTop()->isEnabled());
}

} // namespace
