/*
 * Describes the whole menu bar as data in three X-macro tables, one per bar menu. The includer
 * supplies X, and each row becomes one call. CWMenu's builders expand each table into Build calls.
 * QV_MENU_ITEMS joins the three tables so that one expansion can generate a function for every G
 * row. FileQuit is the only Quit row, and CheckItemClass requires the quit role for that name.
 */
#pragma once

// Every item of the menu bar, in build order (which is the order on screen), one row an
// item: X(parent, name, kind, text, shortcut, picture, access)
//   parent    the item's menu; Bar for the three menus on the bar itself
//   kind      Menu (on the bar), Submenu (an item that opens a menu of its own), Item,
//             Separator, Quit (the quit item) or About (the application-menu item)
//   text      the text it is built with; a language table may rewrite it later
//   shortcut  nullptr: none set; "": set empty; otherwise the key, Ctrl for the Mac's Cmd
//   picture   name of the stored picture shown as its icon, or nullptr
//   access    G: reached by a global accessor and a window accessor; W: by a window
//             accessor only; I: by a window accessor that takes the item's index (1)
//
// The names are unique within the bar: items are found, and their commands bound, by
// name.
#define QV_MENU_FILE(X)                                                                                   \
    X(Bar, FileMenu, Menu, "&File", "", nullptr, G)                                                       \
    X(FileMenu, ImageSave, Item, "Save Image", "Ctrl+I", "qvicon20camera", G)                             \
    X(FileMenu, ImageCopy, Item, "Copy Image", "Ctrl+C", "qvicon20copy", G)                               \
    X(FileMenu, ImagePrint, Item, "Print Image", "Ctrl+P", "qvicon20printer", G)                          \
    X(FileMenu, ImageScreenScaling, Item, "Adjust Screen Scaling", "", nullptr, W)                        \
    X(FileMenu, UntitledSeparator, Separator, "-", nullptr, nullptr, W)                                   \
    X(FileMenu, SettingsSave, Item, "Save Current Settings", "Ctrl+S", "qvicon20datasave", G)             \
    X(FileMenu, SettingsOpen, Item, "Open Saved Settings", "Ctrl+O", "qvicon20dataload", G)               \
    X(FileMenu, DefaultSave, Item, "Save Settings as Default", "Ctrl+A", "qvicon20datasave", G)           \
    X(FileMenu, Reset, Item, "Reset to Default Settings", "Ctrl+R", "qvicon20reset", G)                   \
    X(FileMenu, DefaultDelete, Item, "Restore Original Settings", "Ctrl+X", "qvlogo20", G)                \
    X(FileMenu, UntitledSeparator0, Separator, "-", nullptr, nullptr, W)                                  \
    X(FileMenu, DataWindowOpen, Item, "Data Window", "Ctrl+D", "qvicon20xy", G)                           \
    X(FileMenu, PaletteWindowOpen, Item, "Color Palette Generator", "Ctrl+G", "qvicon20palette", G)       \
    X(FileMenu, CWMinimize, Item, "Minimize", "Ctrl+M", nullptr, G)                                       \
    X(FileMenu, FileQuit, Quit, "&Quit", "Ctrl+Q", nullptr, G)

// This table nests three levels deep: ViewMenu, then ViewDiagonals, then Diagonals0xxx1000. Each
// submenu row comes before its children, and only Submenu rows can be parents, because Build
// faults on a parent that opens no menu. Submenu rows pass a null shortcut, so no key is set on
// them. AlwaysOnTop is built hidden and without automatic enabling. AlwaysOnTop, GridVisible and
// GridLock are the items whose text language steps write according to their current state.
#define QV_MENU_VIEW(X)                                                                                   \
    X(Bar, ViewMenu, Menu, "View", "", nullptr, G)                                                        \
    X(ViewMenu, ViewPhiGrid, Submenu, "Phi Grid", nullptr, nullptr, G)                                    \
    X(ViewPhiGrid, PhiGridPhi1Inwardby618, Item, "1 Inward by 0.618 (Default)", "", "vGridInward", G)     \
    X(ViewPhiGrid, PhiGridPhiGrid1Outwardby1618, Item, "1 Outward by 1.618", "", "vGridOutward", G)       \
    X(ViewMenu, ViewPhiCircles, Submenu, "Phi Circles", nullptr, nullptr, G)                              \
    X(ViewPhiCircles, PhiCirclesCentered, Item, "Centered", "", "vCircleCenter", G)                       \
    X(ViewPhiCircles, PhiCirclesSides, Item, "Sides", "", "vCircleSide", G)                               \
    X(ViewMenu, ViewPhiOvals, Submenu, "Phi Ovals", nullptr, nullptr, G)                                  \
    X(ViewPhiOvals, PhiOvalsCentered, Item, "Centered", "", "vOvalCenter", G)                             \
    X(ViewPhiOvals, PhiOvalsSides, Item, "Sides", "", "vOvalSide", G)                                     \
    X(ViewMenu, ViewGoldenRectangle, Submenu, "Golden Rectangle", nullptr, nullptr, G)                    \
    X(ViewGoldenRectangle, GoldenRectangleLandscape, Item, "Landscape", "", "vGoldenRectLand", G)         \
    X(ViewGoldenRectangle, GoldenRectanglePortrait, Item, "Portrait", "", "vGoldenRectPort", G)           \
    X(ViewMenu, ViewSpirals, Submenu, "Golden Spirals", nullptr, nullptr, G)                              \
    X(ViewSpirals, SpiralsUpperLeftL, Item, "Landscape Upper Left", "", "vGoldSpiralLUL", G)              \
    X(ViewSpirals, SpiralsUpperRightL, Item, "Landscape Upper Right", "", "vGoldSpiralLUR", G)            \
    X(ViewSpirals, SpiralsLowerLeftL, Item, "Landscape Lower Left", "", "vGoldSpiralLLL", G)              \
    X(ViewSpirals, SpiralsLowerRightL, Item, "Landscape Lower Right", "", "vGoldSpiralLLR", G)            \
    X(ViewSpirals, SpiralsUpperLeftP, Item, "Portrait Upper Left", "", "vGoldSpiralPUL", G)               \
    X(ViewSpirals, SpiralsUpperRightP, Item, "Portrait Upper Right", "", "vGoldSpiralPUR", G)             \
    X(ViewSpirals, SpiralsLowerLeftP, Item, "Portrait Lower Left", "", "vGoldSpiralPLL", G)               \
    X(ViewSpirals, SpiralsLowerRightP, Item, "Portrait Lower Right", "", "vGoldSpiralPLR", G)             \
    X(ViewMenu, ViewTriangles, Submenu, "Triangles", nullptr, nullptr, G)                                 \
    X(ViewTriangles, ViewTriangleInside, Item, "Triangles-Inside", "", "qvicon19trianglein", G)           \
    X(ViewTriangles, ViewTriangleOutside, Item, "Triangles-Outside", "", "qvicon19triangleout", G)        \
    X(ViewMenu, ViewPentagons, Submenu, "Pentagons", nullptr, nullptr, G)                                 \
    X(ViewPentagons, ViewPentagon, Item, "Pentagon", "", "vPentagon", G)                                  \
    X(ViewPentagons, ViewPentagram, Item, "Pentagram", "", "vPentagram", G)                               \
    X(ViewMenu, ViewDiagonals, Submenu, "Diagonals", nullptr, nullptr, G)                                 \
    X(ViewDiagonals, DiagonalsNone, Item, "None", "", "qvicon15crossnone", G)                             \
    X(ViewDiagonals, DiagonalsCrosshair, Item, "+", "", "qvicon15crosshorver", W)                         \
    X(ViewDiagonals, DiagonalsCorners, Item, "X", "", "qvicon15crossdiag", W)                             \
    X(ViewDiagonals, DiagonalsAVVertical, Item, "AV", "", "qvicon15diagavver", W)                         \
    X(ViewDiagonals, DiagonalsAVHorizontal, Item, "<>", "", "qvicon15diagavhor", W)                       \
    X(ViewDiagonals, DiagonalsCorner382, Item, "[ - 0.382a", "", "qvicon15corner382", W)                  \
    X(ViewDiagonals, DiagonalsCorner382Rev, Item, "[ - 0.382b", "", "qvicon15corner382r", W)              \
    X(ViewDiagonals, DiagonalsCorner618, Item, "[ - 0.618a", "", "qvicon15corner618", W)                  \
    X(ViewDiagonals, DiagonalsCorner618Rev, Item, "[ - 0.618b", "", "qvicon15corner618r", W)              \
    X(ViewDiagonals, Diagonals382382, Item, "0.382-0.382", "", "qvicon15382382", W)                       \
    X(ViewDiagonals, Diagonals382382R, Item, "0.382-0.382b", "", "qvicon15382382r", W)                    \
    X(ViewDiagonals, Diagonals382618, Item, "0.382-0.618", "", "qvicon15382618", W)                       \
    X(ViewDiagonals, Diagonals618618, Item, "0.618-0.618", "", "qvicon15618618", W)                       \
    X(ViewDiagonals, DiagonalsDiag382a, Item, "/ - 0.382a", "", "qvicon15diag382a", W)                    \
    X(ViewDiagonals, DiagonalsDiag382b, Item, "\\ - 0.382b", "", "qvicon15diag382b", W)                   \
    X(ViewDiagonals, DiagonalsDiag382c, Item, "/ - 0.382c", "", "qvicon15diag382c", W)                    \
    X(ViewDiagonals, DiagonalsDiag382d, Item, "\\ - 0.382d", "", "qvicon15diag382d", W)                   \
    X(ViewDiagonals, DiagonalsDiag618a, Item, "/ - 0.618a", "", "qvicon15diag618a", W)                    \
    X(ViewDiagonals, DiagonalsDiag618b, Item, "\\ - 0.618b", "", "qvicon15diag618b", W)                   \
    X(ViewDiagonals, DiagonalsDiag618c, Item, "/ - 0.618c", "", "qvicon15diag618c", W)                    \
    X(ViewDiagonals, DiagonalsDiag618d, Item, "\\ - 0.618d", "", "qvicon15diag618d", W)                   \
    X(ViewDiagonals, Diagonals03821000, Item, "0-0.382-1.000", "", "qvicon1503821000", W)                 \
    X(ViewDiagonals, Diagonals05001000, Item, "0-0.500-1.000", "", "qvicon1505001000", W)                 \
    X(ViewDiagonals, Diagonals0xxx1000, Submenu, "0-0.xxx-1.000", nullptr, "qvicon150xxx1000", W)         \
    X(Diagonals0xxx1000, Diagonals0xxx1000v, Item, "Variable", "", nullptr, W)                            \
    X(Diagonals0xxx1000, Diagonals0xxx10002, Item, "Root 2", "", nullptr, W)                              \
    X(Diagonals0xxx1000, Diagonals0xxx10003, Item, "Root 3", "", nullptr, W)                              \
    X(Diagonals0xxx1000, Diagonals0xxx10004, Item, "Root 4", "", nullptr, W)                              \
    X(Diagonals0xxx1000, Diagonals0xxx10005, Item, "Root 5", "", nullptr, W)                              \
    X(ViewMenu, ViewFibonacci, Item, "Fibonacci Grid", "", "vFibonacci", G)                               \
    X(ViewMenu, ViewSquares, Item, "Squares", "", "vSquares", G)                                          \
    X(ViewMenu, ViewRectangles, Item, "Rectangles", "", "vRectangles", G)                                 \
    X(ViewMenu, ViewRuleofThirds, Item, "Rule of Thirds", "", "vRuleOf3rds", G)                           \
    X(ViewMenu, ViewFace, Item, "Face", "", "vHumanFace", G)                                              \
    X(ViewMenu, ViewPriceTime, Item, "Market Price andTime", "", "qvicon20market", G)                     \
    X(ViewMenu, ViewLevinDentalGrid, Submenu, "Levin Dental Grid", nullptr, nullptr, G)                   \
    X(ViewLevinDentalGrid, Levin0LineLeft, Item, "Teeth - Left", "", nullptr, G)                          \
    X(ViewLevinDentalGrid, Levin0LineRight, Item, "Teeth - Right", "", nullptr, G)                        \
    X(ViewLevinDentalGrid, Levin0LineCenter, Item, "Teeth - Center", "", nullptr, G)                      \
    X(ViewLevinDentalGrid, Levin1LineLeft, Item, "Teeth/Lip - Left", "", nullptr, G)                      \
    X(ViewLevinDentalGrid, Levin1LineRight, Item, "Teeth/Lip - Right", "", nullptr, G)                    \
    X(ViewLevinDentalGrid, Levin1LineCenter, Item, "Teeth/Lip - Center", "", nullptr, G)                  \
    X(ViewLevinDentalGrid, Levin2LineLeft, Item, "Teeth/Lip/Nose - Left", "", nullptr, G)                 \
    X(ViewLevinDentalGrid, Levin2LineRight, Item, "Teeth/Lip/Nose - Right", "", nullptr, G)               \
    X(ViewLevinDentalGrid, Levin2LineCenter, Item, "Teeth/Lip/Nose - Center", "", nullptr, G)             \
    X(ViewMenu, ViewMenuSeparator1, Separator, "-", nullptr, nullptr, W)                                  \
    X(ViewMenu, ViewBorder, Submenu, "Border Size", nullptr, nullptr, G)                                  \
    X(ViewBorder, BorderPixels0, Item, "0 Pixels", "", nullptr, G)                                        \
    X(ViewBorder, BorderPixels50, Item, "50 Pixels", "", nullptr, G)                                      \
    X(ViewBorder, BorderPixels100, Item, "100 Pixels", "", nullptr, G)                                    \
    X(ViewBorder, BorderPixels150, Item, "150 Pixels", "", nullptr, G)                                    \
    X(ViewBorder, BorderPixelsPhiGrid, Item, "Golden Matte out from Grid", "", nullptr, G)                \
    X(ViewBorder, BorderPixelsPhiBorder, Item, "Golden Matte in from Border", "", nullptr, G)             \
    X(ViewBorder, BorderSizeAdvanced, Item, "More: See Advanced Mode", "", nullptr, G)                    \
    X(ViewMenu, ViewOrientation, Submenu, "Orientation", nullptr, nullptr, G)                             \
    X(ViewOrientation, OrientationLandscape, Item, "Landscape", "", "vGoldenRectLand", G)                 \
    X(ViewOrientation, OrientationPortrait, Item, "Portrait", "", "vGoldenRectPort", G)                   \
    X(ViewMenu, AspectRatioMenu, Submenu, "Aspect Ratio", nullptr, nullptr, G)                            \
    X(AspectRatioMenu, AspectVariable, Item, "Variable", "", nullptr, G)                                  \
    X(AspectRatioMenu, AspectRatioPhi, Item, "1:Phi", "", nullptr, G)                                     \
    X(AspectRatioMenu, AspectRatio1, Item, "1:1", "", nullptr, G)                                         \
    X(AspectRatioMenu, AspectRatioAdvanced, Item, "More: See Advanced Mode", "", nullptr, G)              \
    X(ViewMenu, ViewMenuSeparator2, Separator, "-", nullptr, nullptr, W)                                  \
    X(ViewMenu, AlwaysOnTop, Item, "Activate 'Always on Top'", "Ctrl+T", "qvicon20AOTOn", G)              \
    X(ViewMenu, GridVisible, Item, "Hide the Grid", "Ctrl+H", "qvicon16onoff", G)                         \
    X(ViewMenu, GridLock, Item, "Lock and Deactivate Grid", "Ctrl+L", "qvicon15lockopen", G)              \
    X(ViewMenu, ViewZoom, Item, "Zoom Grid to New Size", "Ctrl+Z", "qvicon20zoom", G)

#define QV_MENU_HELP(X)                                                                                   \
    X(Bar, HelpMenu, Menu, "Help", "", nullptr, G)                                                        \
    X(HelpMenu, HelpAbout, About, "About Quorvane", "", "logoquorvane", G)                                 \
    X(HelpMenu, HelpQuickStart, Item, "QuickStart (Online)", "", "qvicon22quick", G)                      \
    X(HelpMenu, HelpOnline, Item, "Help (Online)", "", "qvicon22help", G)                                 \
    X(HelpMenu, HelpSupport, Item, "Report a Problem / Ask for Help", "", "qvicon22error", G)             \
    X(HelpMenu, UntitledSeparator1, Separator, "-", nullptr, nullptr, W)                                  \
    X(HelpMenu, HelpHomePage, Item, "www.quorvane.com (Visit us)", "", "logoquorvane", G)                 \
    X(HelpMenu, HelpFacebook, Item, "Quorvane on Facebook (Like us)", "", "logofacebook", W)              \
    X(HelpMenu, HelpYouTube, Item, "Quorvane on YouTube (Watch us)", "", "logoyoutube", W)                \
    X(HelpMenu, HelpTwitter, Item, "Quorvane on Twitter (Tweet us)", "", "logotwitter", W)                \
    X(HelpMenu, UntitledSeparator2, Separator, "-", nullptr, nullptr, W)                                  \
    X(HelpMenu, LanguageEnglish, Item, "English", "", "zen", I)                                           \
    X(HelpMenu, LanguageGermanDeutsch, Item, "Deutsch (German)", "", "zde", I)                            \
    X(HelpMenu, LanguageSpanishEspanol, Item, "Español (Spanish)", "", "zes", I)                          \
    X(HelpMenu, LanguageFrenchFrancais, Item, "Français (French)", "", "zfr", I)                          \
    X(HelpMenu, LanguageItalianItaliano, Item, "Italiano (Italian)", "", "zit", I)                        \
    X(HelpMenu, LanguageHungarianMagyar, Item, "Magyar (Hungarian)", "", "zhu", I)                        \
    X(HelpMenu, LanguagePolishPolski, Item, "Polski (Polish)", "", "zpo", I)                              \
    X(HelpMenu, LanguagePortuguesePortugues, Item, "Portugues (Portuguese)", "", "zpt", I)                \
    X(HelpMenu, LanguageRussian, Item, "Русский (Russian)", "", "zru", W)                                 \
    X(HelpMenu, LanguageTurkish, Item, "Türk (Turkish)", "", "ztu", W)                                    \
    X(HelpMenu, LanguageArabic, Item, "العربية (Arabic)", "", "zar", W)                                   \
    X(HelpMenu, LanguageHindi, Item, "हिंदी (Hindi)", "", "zin", W)                                       \
    X(HelpMenu, LanguageChinese, Item, "中國傳統 (Chinese Traditional)", "", "zch", W)                    \
    X(HelpMenu, LanguageKorean, Item, "한국의 (Korean)", "", "zko", W)

// The three tables are joined in the same File, View, Help order the constructor builds in. Each G
// row turns into a global function named after the item, so names must be valid identifiers, and a
// second G row with the same name would define that function twice.
#define QV_MENU_ITEMS(X) QV_MENU_FILE(X) QV_MENU_VIEW(X) QV_MENU_HELP(X)
