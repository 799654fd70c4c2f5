#include "menubar/CWMenu.h"

#include "app/StoredPictures.h"
#include "util/Fault.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

namespace {
QPointer<CWMenu> g_bar;

// The menus and items with the texts they are built with (a language table rewrites
// them). The menu commands are bound to these items by name elsewhere.
enum class Kind { Menu, Item, Separator };
struct Entry {
    const char* parent;  // nullptr: on the menu bar
    const char* name;
    Kind kind;
    const char* text;
    const QImage* (*icon)();
};

const Entry kEntries[] = {
    {nullptr, "FileMenu", Kind::Menu, "&File", nullptr},
    {"FileMenu", "ImageSave", Kind::Item, "Save Image", nullptr},
    {"FileMenu", "ImageCopy", Kind::Item, "Copy Image", nullptr},
    {"FileMenu", "ImagePrint", Kind::Item, "Print Image", nullptr},
    {"FileMenu", "UntitledSeparator", Kind::Separator, "-", nullptr},
    {"FileMenu", "SettingsSave", Kind::Item, "Save Current Settings", nullptr},
    {"FileMenu", "SettingsOpen", Kind::Item, "Open Saved Settings", nullptr},
    {"FileMenu", "DefaultSave", Kind::Item, "Save Settings as Default", nullptr},
    {"FileMenu", "Reset", Kind::Item, "Reset to Default Settings", nullptr},
    {"FileMenu", "DefaultDelete", Kind::Item, "Restore Original Settings", nullptr},
    {"FileMenu", "UntitledSeparator0", Kind::Separator, "-", nullptr},
    {"FileMenu", "DataWindowOpen", Kind::Item, "Data Window", nullptr},
    {"FileMenu", "PaletteWindowOpen", Kind::Item, "Color Palette Generator", nullptr},
    {"FileMenu", "CWMinimize", Kind::Item, "Minimize", nullptr},
    {"FileMenu", "FileQuit", Kind::Item, "&Quit", nullptr},

    {nullptr, "ViewMenu", Kind::Menu, "View", nullptr},
    {"ViewMenu", "ViewPhiGrid", Kind::Menu, "Phi Grid", nullptr},
    {"ViewPhiGrid", "PhiGridPhi1Inwardby618", Kind::Item, "1 Inward by 0.618 (Default)", nullptr},
    {"ViewPhiGrid", "PhiGridPhiGrid1Outwardby1618", Kind::Item, "1 Outward by 1.618", nullptr},
    {"ViewMenu", "ViewPhiCircles", Kind::Menu, "Phi Circles", nullptr},
    {"ViewPhiCircles", "PhiCirclesCentered", Kind::Item, "Centered", nullptr},
    {"ViewPhiCircles", "PhiCirclesSides", Kind::Item, "Sides", nullptr},
    {"ViewMenu", "ViewPhiOvals", Kind::Menu, "Phi Ovals", nullptr},
    {"ViewPhiOvals", "PhiOvalsCentered", Kind::Item, "Centered", nullptr},
    {"ViewPhiOvals", "PhiOvalsSides", Kind::Item, "Sides", nullptr},
    {"ViewMenu", "ViewGoldenRectangle", Kind::Menu, "Golden Rectangle", nullptr},
    {"ViewGoldenRectangle", "GoldenRectangleLandscape", Kind::Item, "Landscape", nullptr},
    {"ViewGoldenRectangle", "GoldenRectanglePortrait", Kind::Item, "Portrait", nullptr},
    {"ViewMenu", "ViewSpirals", Kind::Menu, "Golden Spirals", nullptr},
    {"ViewSpirals", "SpiralsUpperLeftL", Kind::Item, "Landscape Upper Left", nullptr},
    {"ViewSpirals", "SpiralsUpperRightL", Kind::Item, "Landscape Upper Right", nullptr},
    {"ViewSpirals", "SpiralsLowerLeftL", Kind::Item, "Landscape Lower Left", nullptr},
    {"ViewSpirals", "SpiralsLowerRightL", Kind::Item, "Landscape Lower Right", nullptr},
    {"ViewSpirals", "SpiralsUpperLeftP", Kind::Item, "Portrait Upper Left", nullptr},
    {"ViewSpirals", "SpiralsUpperRightP", Kind::Item, "Portrait Upper Right", nullptr},
    {"ViewSpirals", "SpiralsLowerLeftP", Kind::Item, "Portrait Lower Left", nullptr},
    {"ViewSpirals", "SpiralsLowerRightP", Kind::Item, "Portrait Lower Right", nullptr},
    {"ViewMenu", "ViewTriangles", Kind::Menu, "Triangles", nullptr},
    {"ViewTriangles", "ViewTriangleInside", Kind::Item, "Triangles-Inside", nullptr},
    {"ViewTriangles", "ViewTriangleOutside", Kind::Item, "Triangles-Outside", nullptr},
    {"ViewMenu", "ViewPentagons", Kind::Menu, "Pentagons", nullptr},
    {"ViewPentagons", "ViewPentagon", Kind::Item, "Pentagon", nullptr},
    {"ViewPentagons", "ViewPentagram", Kind::Item, "Pentagram", nullptr},
    {"ViewMenu", "ViewDiagonals", Kind::Menu, "Diagonals", nullptr},
    {"ViewDiagonals", "DiagonalsNone", Kind::Item, "None", nullptr},
    {"ViewMenu", "ViewFibonacci", Kind::Item, "Fibonacci Grid", nullptr},
    {"ViewMenu", "ViewSquares", Kind::Item, "Squares", nullptr},
    {"ViewMenu", "ViewRectangles", Kind::Item, "Rectangles", nullptr},
    {"ViewMenu", "ViewRuleofThirds", Kind::Item, "Rule of Thirds", nullptr},
    {"ViewMenu", "ViewFace", Kind::Item, "Face", nullptr},
    {"ViewMenu", "ViewPriceTime", Kind::Item, "Market Price andTime", nullptr},
    {"ViewMenu", "ViewLevinDentalGrid", Kind::Menu, "Levin Dental Grid", nullptr},
    {"ViewLevinDentalGrid", "Levin0LineLeft", Kind::Item, "Teeth - Left", nullptr},
    {"ViewLevinDentalGrid", "Levin0LineRight", Kind::Item, "Teeth - Right", nullptr},
    {"ViewLevinDentalGrid", "Levin0LineCenter", Kind::Item, "Teeth - Center", nullptr},
    {"ViewLevinDentalGrid", "Levin1LineLeft", Kind::Item, "Teeth/Lip - Left", nullptr},
    {"ViewLevinDentalGrid", "Levin1LineRight", Kind::Item, "Teeth/Lip - Right", nullptr},
    {"ViewLevinDentalGrid", "Levin1LineCenter", Kind::Item, "Teeth/Lip - Center", nullptr},
    {"ViewLevinDentalGrid", "Levin2LineLeft", Kind::Item, "Teeth/Lip/Nose - Left", nullptr},
    {"ViewLevinDentalGrid", "Levin2LineRight", Kind::Item, "Teeth/Lip/Nose - Right", nullptr},
    {"ViewLevinDentalGrid", "Levin2LineCenter", Kind::Item, "Teeth/Lip/Nose - Center", nullptr},
    {"ViewMenu", "ViewMenuSeparator1", Kind::Separator, "-", nullptr},
    {"ViewMenu", "ViewBorder", Kind::Menu, "Border Size", nullptr},
    {"ViewBorder", "BorderPixels0", Kind::Item, "0 Pixels", nullptr},
    {"ViewBorder", "BorderPixels50", Kind::Item, "50 Pixels", nullptr},
    {"ViewBorder", "BorderPixels100", Kind::Item, "100 Pixels", nullptr},
    {"ViewBorder", "BorderPixels150", Kind::Item, "150 Pixels", nullptr},
    {"ViewBorder", "BorderPixelsPhiGrid", Kind::Item, "Golden Matte out from Grid", nullptr},
    {"ViewBorder", "BorderPixelsPhiBorder", Kind::Item, "Golden Matte in from Border", nullptr},
    {"ViewBorder", "BorderSizeAdvanced", Kind::Item, "More: See Advanced Mode", nullptr},
    {"ViewMenu", "ViewOrientation", Kind::Menu, "Orientation", nullptr},
    {"ViewOrientation", "OrientationLandscape", Kind::Item, "Landscape", nullptr},
    {"ViewOrientation", "OrientationPortrait", Kind::Item, "Portrait", nullptr},
    {"ViewMenu", "AspectRatioMenu", Kind::Menu, "Aspect Ratio", nullptr},
    {"AspectRatioMenu", "AspectVariable", Kind::Item, "Variable", nullptr},
    {"AspectRatioMenu", "AspectRatioPhi", Kind::Item, "1:Phi", nullptr},
    {"AspectRatioMenu", "AspectRatio1", Kind::Item, "1:1", nullptr},
    {"AspectRatioMenu", "AspectRatioAdvanced", Kind::Item, "More: See Advanced Mode", nullptr},
    {"ViewMenu", "ViewMenuSeparator2", Kind::Separator, "-", nullptr},
    {"ViewMenu", "AlwaysOnTop", Kind::Item, "Activate 'Always on Top'", nullptr},
    {"ViewMenu", "GridVisible", Kind::Item, "Hide the Grid", nullptr},
    {"ViewMenu", "GridLock", Kind::Item, "Lock and Deactivate Grid", nullptr},
    {"ViewMenu", "ViewZoom", Kind::Item, "Zoom Grid to New Size", nullptr},

    {nullptr, "HelpMenu", Kind::Menu, "Help", nullptr},
    {"HelpMenu", "HelpAbout", Kind::Item, "About Quorvane", nullptr},
    {"HelpMenu", "HelpQuickStart", Kind::Item, "QuickStart (Online)", nullptr},
    {"HelpMenu", "HelpOnline", Kind::Item, "Help (Online)", nullptr},
    {"HelpMenu", "HelpSupport", Kind::Item, "Report a Problem / Ask for Help", nullptr},
    {"HelpMenu", "UntitledSeparator1", Kind::Separator, "-", nullptr},
    {"HelpMenu", "HelpHomePage", Kind::Item, "www.quorvane.com (Visit us)", nullptr},
    {"HelpMenu", "UntitledSeparator2", Kind::Separator, "-", nullptr},
    // Each language is offered under its own name, which no language table changes.
    {"HelpMenu", "LanguageEnglish", Kind::Item, "English", &zen},
    {"HelpMenu", "LanguageGermanDeutsch", Kind::Item, "Deutsch (German)", &zde},
    {"HelpMenu", "LanguageSpanishEspanol", Kind::Item, "Español (Spanish)", &zes},
    {"HelpMenu", "LanguageFrenchFrancais", Kind::Item, "Français (French)", &zfr},
    {"HelpMenu", "LanguageItalianItaliano", Kind::Item, "Italiano (Italian)", &zit},
    {"HelpMenu", "LanguageHungarianMagyar", Kind::Item, "Magyar (Hungarian)", &zhu},
    {"HelpMenu", "LanguagePolishPolski", Kind::Item, "Polski (Polish)", &zpo},
    {"HelpMenu", "LanguagePortuguesePortugues", Kind::Item, "Portugues (Portuguese)", &zpt},
    {"HelpMenu", "LanguageRussian", Kind::Item, "Русский (Russian)", &zru},
    {"HelpMenu", "LanguageTurkish", Kind::Item, "Türk (Turkish)", &ztu},
    {"HelpMenu", "LanguageArabic", Kind::Item, "العربية (Arabic)", &zar},
    {"HelpMenu", "LanguageHindi", Kind::Item, "हिंदी (Hindi)", &zin},
    {"HelpMenu", "LanguageChinese", Kind::Item, "中國傳統 (Chinese Traditional)", &zch},
    {"HelpMenu", "LanguageKorean", Kind::Item, "한국의 (Korean)", &zko},
};

QMenu* menuNamed(QMenuBar* bar, const char* name)
{
    QAction* a = bar->findChild<QAction*>(QString::fromLatin1(name));
    return qv::NilCheck(a ? a->menu() : nullptr, name);
}
} // namespace

CWMenu::CWMenu()
{
    setObjectName(QStringLiteral("CWMenu"));
    for (const Entry& e : kEntries) {
        const QString name = QString::fromLatin1(e.name);
        const QString text = QString::fromUtf8(e.text);
        QAction* action = nullptr;
        if (e.kind == Kind::Menu) {
            QMenu* menu = e.parent ? menuNamed(this, e.parent)->addMenu(text) : addMenu(text);
            action = menu->menuAction();
        } else {
            QMenu* parent = menuNamed(this, e.parent);
            action = e.kind == Kind::Separator ? parent->addSeparator() : parent->addAction(text);
        }
        action->setObjectName(name);
        if (e.icon)
            if (const QImage* picture = e.icon())
                action->setIcon(QIcon(QPixmap::fromImage(*picture)));
    }

    QAction* quit = Item(QStringLiteral("FileQuit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, [] {
        qv::Guard([] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("ControlWindow") && w->isVisible())
                    w->close();
            QCoreApplication::exit(0);
        });
    });
    Item(QStringLiteral("HelpAbout"))->setMenuRole(QAction::AboutRole);
    // Built hidden: the always-on-top command is reached through the control window's button.
    Item(QStringLiteral("AlwaysOnTop"))->setVisible(false);
}

QAction* CWMenu::Item(const QString& name) const
{
    return findChild<QAction*>(name);
}

CWMenu* CWMenuBar()
{
    if (!g_bar)
        g_bar = new CWMenu();
    return g_bar.data();
}

QAction* MenuItem(const QString& name)
{
    return qv::NilCheck(g_bar.data(), "menu bar")->Item(name);
}
