// The control window's menu commands: their binding to the menu items by name, the
// window's accessors of its menu bar's items, the menu enabling, and the File, Help and
// window commands.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/MenuCommands.h"

#include "app/ControlModule.h"
#include "app/StoredPictures.h"
#include "localisation/LanguageModule.h"
#include "menubar/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Fault.h"
#include "util/Notify.h"
#include "windows/AboutBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMenuBar>
#include <QStandardPaths>
#include <QToolButton>

using namespace ControlModule;

// ---- binding by name ----

namespace {

using Plain = bool (ControlWindow::*)();
using Indexed = bool (ControlWindow::*)(int64_t);

#define QV_BIND(item) {QStringLiteral(#item), &ControlWindow::_##item##_Action}

const QHash<QString, Plain>& plainCommands()
{
    static const QHash<QString, Plain> commands = {
        QV_BIND(ImageSave), QV_BIND(ImageCopy), QV_BIND(ImagePrint), QV_BIND(ImageScreenScaling),
        QV_BIND(SettingsSave), QV_BIND(SettingsOpen), QV_BIND(DefaultSave), QV_BIND(Reset),
        QV_BIND(DefaultDelete), QV_BIND(DataWindowOpen), QV_BIND(PaletteWindowOpen), QV_BIND(CWMinimize),

        QV_BIND(ViewPhiGrid), QV_BIND(PhiGridPhi1Inwardby618), QV_BIND(PhiGridPhiGrid1Outwardby1618),
        QV_BIND(PhiCirclesCentered), QV_BIND(PhiCirclesSides), QV_BIND(PhiOvalsCentered), QV_BIND(PhiOvalsSides),
        QV_BIND(GoldenRectangleLandscape), QV_BIND(GoldenRectanglePortrait),
        QV_BIND(SpiralsUpperLeftL), QV_BIND(SpiralsUpperRightL), QV_BIND(SpiralsLowerLeftL),
        QV_BIND(SpiralsLowerRightL), QV_BIND(SpiralsUpperLeftP), QV_BIND(SpiralsUpperRightP),
        QV_BIND(SpiralsLowerLeftP), QV_BIND(SpiralsLowerRightP),
        QV_BIND(ViewTriangleInside), QV_BIND(ViewTriangleOutside), QV_BIND(ViewPentagon), QV_BIND(ViewPentagram),
        QV_BIND(DiagonalsNone), QV_BIND(DiagonalsCrosshair), QV_BIND(DiagonalsCorners),
        QV_BIND(DiagonalsAVVertical), QV_BIND(DiagonalsAVHorizontal), QV_BIND(DiagonalsCorner382),
        QV_BIND(DiagonalsCorner382Rev), QV_BIND(DiagonalsCorner618), QV_BIND(DiagonalsCorner618Rev),
        QV_BIND(Diagonals382382), QV_BIND(Diagonals382382R), QV_BIND(Diagonals382618), QV_BIND(Diagonals618618),
        QV_BIND(DiagonalsDiag382a), QV_BIND(DiagonalsDiag382b), QV_BIND(DiagonalsDiag382c),
        QV_BIND(DiagonalsDiag382d), QV_BIND(DiagonalsDiag618a), QV_BIND(DiagonalsDiag618b),
        QV_BIND(DiagonalsDiag618c), QV_BIND(DiagonalsDiag618d), QV_BIND(Diagonals03821000),
        QV_BIND(Diagonals05001000), QV_BIND(Diagonals0xxx1000v), QV_BIND(Diagonals0xxx10002),
        QV_BIND(Diagonals0xxx10003), QV_BIND(Diagonals0xxx10004), QV_BIND(Diagonals0xxx10005),
        QV_BIND(ViewFibonacci), QV_BIND(ViewSquares), QV_BIND(ViewRectangles), QV_BIND(ViewRuleofThirds),
        QV_BIND(ViewFace), QV_BIND(ViewPriceTime),
        QV_BIND(Levin0LineLeft), QV_BIND(Levin0LineRight), QV_BIND(Levin0LineCenter),
        QV_BIND(Levin1LineLeft), QV_BIND(Levin1LineRight), QV_BIND(Levin1LineCenter),
        QV_BIND(Levin2LineLeft), QV_BIND(Levin2LineRight), QV_BIND(Levin2LineCenter),
        QV_BIND(BorderPixels0), QV_BIND(BorderPixels50), QV_BIND(BorderPixels100), QV_BIND(BorderPixels150),
        QV_BIND(BorderPixelsPhiGrid), QV_BIND(BorderPixelsPhiBorder),
        QV_BIND(OrientationLandscape), QV_BIND(OrientationPortrait),
        QV_BIND(AspectVariable), QV_BIND(AspectRatioPhi), QV_BIND(AspectRatio1),
        QV_BIND(AlwaysOnTop), QV_BIND(GridVisible), QV_BIND(GridLock), QV_BIND(ViewZoom),

        QV_BIND(HelpAbout), QV_BIND(HelpQuickStart), QV_BIND(HelpOnline), QV_BIND(HelpSupport),
        QV_BIND(HelpHomePage), QV_BIND(HelpFacebook), QV_BIND(HelpYouTube), QV_BIND(HelpTwitter),
        QV_BIND(LanguageRussian), QV_BIND(LanguageTurkish), QV_BIND(LanguageArabic), QV_BIND(LanguageHindi),
        QV_BIND(LanguageChinese), QV_BIND(LanguageKorean),
    };
    return commands;
}

// The language items that carry an index receive it.
const QHash<QString, Indexed>& indexedCommands()
{
    static const QHash<QString, Indexed> commands = {
        QV_BIND(LanguageEnglish), QV_BIND(LanguageGermanDeutsch), QV_BIND(LanguageSpanishEspanol),
        QV_BIND(LanguageFrenchFrancais), QV_BIND(LanguageItalianItaliano), QV_BIND(LanguageHungarianMagyar),
        QV_BIND(LanguagePolishPolski), QV_BIND(LanguagePortuguesePortugues),
    };
    return commands;
}

#undef QV_BIND

QMenuBar* checkedBar(QMenuBar* bar)
{
    return qv::NilCheck(bar, "menu bar of the control window");
}

QAction* itemOf(QMenuBar* bar, const char* name)
{
    const QString itemName = QString::fromLatin1(name);
    return CheckItemClass(checkedBar(bar)->findChild<QAction*>(itemName), itemName);
}

QAction* itemOf(QMenuBar* bar, const char* name, int64_t index)
{
    for (QAction* item : checkedBar(bar)->findChildren<QAction*>(QString::fromLatin1(name))) {
        const QVariant value = item->property("Index");
        if (value.isValid() && value.toLongLong() == index)
            return item;
    }
    return nullptr;
}

} // namespace

bool ControlWindow::HasMenuHandler(const QString& itemName)
{
    return plainCommands().contains(itemName) || indexedCommands().contains(itemName);
}

bool ControlWindow::RunMenuCommand(const QString& itemName)
{
    ControlWindow* window = Existing();
    if (!window)
        return false;
    if (const Plain command = plainCommands().value(itemName))
        return (window->*command)();
    if (const Indexed command = indexedCommands().value(itemName)) {
        const QAction* item = window->m_menuBar ? window->m_menuBar->findChild<QAction*>(itemName) : nullptr;
        return (window->*command)(item ? item->property("Index").toLongLong() : 0);
    }
    return false;
}

// ---- the window's accessors of its menu bar's items ----

#define QV_CW_MENU_ACCESSOR_G(name) \
    QAction* ControlWindow::name() const { return itemOf(m_menuBar, #name); }
#define QV_CW_MENU_ACCESSOR_W(name) QV_CW_MENU_ACCESSOR_G(name)
#define QV_CW_MENU_ACCESSOR_I(name) \
    QAction* ControlWindow::name(int64_t index) const { return itemOf(m_menuBar, #name, index); }
#define QV_CW_MENU_ACCESSOR(parent, name, kind, text, shortcut, picture, access) QV_CW_MENU_ACCESSOR_##access(name)
QV_MENU_ITEMS(QV_CW_MENU_ACCESSOR)
#undef QV_CW_MENU_ACCESSOR
#undef QV_CW_MENU_ACCESSOR_G
#undef QV_CW_MENU_ACCESSOR_W
#undef QV_CW_MENU_ACCESSOR_I

// ---- menu enabling ----

// These File and Help items are usable whatever the state; every other item keeps what the
// bar's automatic enabling gave it.
void ControlWindow::Event_EnableMenuItems()
{
    for (QAction* (ControlWindow::*item)() const :
         {&ControlWindow::HelpSupport, &ControlWindow::DataWindowOpen, &ControlWindow::DefaultSave,
          &ControlWindow::HelpAbout, &ControlWindow::HelpHomePage, &ControlWindow::HelpOnline,
          &ControlWindow::HelpQuickStart, &ControlWindow::ImageCopy, &ControlWindow::ImagePrint,
          &ControlWindow::ImageSave, &ControlWindow::Reset, &ControlWindow::SettingsOpen,
          &ControlWindow::SettingsSave, &ControlWindow::FileQuit, &ControlWindow::CWMinimize})
        qv::NilCheck((this->*item)(), "menu item to enable")->setEnabled(true);
}

// ---- File menu ----

bool ControlWindow::_ImageSave_Action()
{
    Overlay().ImageSave();
    return true;
}

bool ControlWindow::_ImageCopy_Action()
{
    Overlay().ImageCopy();
    return true;
}

bool ControlWindow::_ImagePrint_Action()
{
    Overlay().ImagePrint();
    return true;
}

bool ControlWindow::_SettingsSave_Action()
{
    SaveSettingsSub();
    return true;
}

bool ControlWindow::_SettingsOpen_Action()
{
    OpenSettingsSub();
    return true;
}

bool ControlWindow::_DefaultSave_Action()
{
    SaveDefaultSub();
    return true;
}

// Back to the default settings file while it is the one in force, otherwise to the
// program's own defaults.
bool ControlWindow::_Reset_Action()
{
    if (DefaultSettings)
        OpenDefaultSub();
    else
        ResetAllSub();
    return true;
}

bool ControlWindow::_DataWindowOpen_Action()
{
    DataWindowOpenSub();
    return false;
}

// Minimising raises the window's minimise event, which takes the overlay and the other
// windows away with it.
bool ControlWindow::_CWMinimize_Action()
{
    Instance()->showMinimized();
    return true;
}

// No confirmation: the stored default and last-settings files go, then every setting
// returns to the program's own defaults. Settings files saved elsewhere stay.
bool ControlWindow::_DefaultDelete_Action()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + ProgramFolder;
    for (const QString& name : {ProgramDefault, ProgramLast}) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFile::exists(path))
            QFile::remove(path);
    }
    qv::SetChecked(Control<QCheckBox>(QStringLiteral("CWSaveLast")), false);
    DefaultSettings = false;
    ResetAllSub();
    Overlay().RedrawGrid();
    return true;
}

// ---- View menu: toggles ----

// The state decides, never the item's text: a language switch rewrites the text in
// either state.
bool ControlWindow::_GridLock_Action()
{
    using namespace LanguageModule;
    const bool lock = !GridLockStatus;
    GridLockStatus = lock;
    qv::NilCheck(GridLock(), "GridLock")->setText(lock ? WordUnlockActivate : WordLockDeactivate);
    SetButtonPicture(qv::NilCheck(Control<QToolButton>(QStringLiteral("CWGridLockBttn")), "CWGridLockBttn"),
                     lock ? QStringLiteral("qvicon15lockclosed") : QStringLiteral("qvicon15lockopen"));
    // Locked, every click passes through the overlay to the windows beneath.
    Overlay().SetIgnoreMouseClicks(lock);
    RefreshStateTexts();
    return true;
}

// Decides by the overlay's visibility at this moment, whoever changed it last.
bool ControlWindow::_GridVisible_Action()
{
    MyOverlay& overlay = Overlay();
    const bool show = !overlay.Visible();
    GridVisibleStatus = show;
    qv::NilCheck(GridVisible(), "GridVisible")
        ->setText(show ? QStringLiteral("Hide the Grid") : QStringLiteral("Show the Grid"));
    SetButtonPicture(Control<QToolButton>(QStringLiteral("CWGridVisibleBttn")), QStringLiteral("qvicon16onoff"));
    overlay.SetVisible(show);
    if (show)
        overlay.RedrawGrid();
    LanguageModule::RefreshStateTexts();
    return true;
}

// The top-most state is ControlModule::OnTop; the window's flag, the item's text and icon
// and the tool button follow it, naming what the next choice does.
bool ControlWindow::_AlwaysOnTop_Action()
{
    qv::NilCheck(AlwaysOnTop(), "AlwaysOnTop");
    OnTop = !OnTop;
    ShowTopMostState();
    return true;
}

// ---- Help menu: pages ----
// The product's own pages are on the maker's site, named in one place for every window.

namespace {
const QString kFacebookPage = QStringLiteral("https://www.facebook.com/quorvane");
const QString kYouTubePage = QStringLiteral("https://www.youtube.com/@quorvane");
const QString kTwitterPage = QStringLiteral("https://twitter.com/quorvane");
} // namespace

bool ControlWindow::_HelpQuickStart_Action()
{
    platform::dialogs().OpenUrl(qv::MakerPage(QStringLiteral("/quick-start-guide/")));
    return true;
}

bool ControlWindow::_HelpOnline_Action()
{
    platform::dialogs().OpenUrl(qv::MakerPage(QStringLiteral("/help/")));
    return true;
}

bool ControlWindow::_HelpHomePage_Action()
{
    platform::dialogs().OpenUrl(qv::MakerPage(QStringLiteral("/")));
    return true;
}

bool ControlWindow::_HelpFacebook_Action()
{
    platform::dialogs().OpenUrl(kFacebookPage);
    return true;
}

bool ControlWindow::_HelpYouTube_Action()
{
    platform::dialogs().OpenUrl(kYouTubePage);
    return true;
}

bool ControlWindow::_HelpTwitter_Action()
{
    platform::dialogs().OpenUrl(kTwitterPage);
    return true;
}

// ---- Help menu: languages ----
// Each item switches the whole interface to its language. An item whose language has no
// table yet changes nothing.

bool ControlWindow::_LanguageEnglish_Action(int64_t)
{
    LanguageModule::LanguageEnglish();
    return false;
}

bool ControlWindow::_LanguageGermanDeutsch_Action(int64_t)
{
    LanguageModule::ApplyLanguage(QStringLiteral("German"));
    return false;
}

bool ControlWindow::_LanguageSpanishEspanol_Action(int64_t)
{
    LanguageModule::ApplyLanguage(QStringLiteral("Spanish"));
    return false;
}

bool ControlWindow::_LanguageFrenchFrancais_Action(int64_t)
{
    LanguageModule::ApplyLanguage(QStringLiteral("French"));
    return false;
}

bool ControlWindow::_LanguageItalianItaliano_Action(int64_t)
{
    LanguageModule::ApplyLanguage(QStringLiteral("Italian"));
    return false;
}

bool ControlWindow::_LanguageHungarianMagyar_Action(int64_t)
{
    LanguageModule::ApplyLanguage(QStringLiteral("Hungarian"));
    return false;
}

bool ControlWindow::_LanguagePolishPolski_Action(int64_t)
{
    LanguageModule::LanguagePolish();
    return false;
}

bool ControlWindow::_LanguagePortuguesePortugues_Action(int64_t)
{
    LanguageModule::ApplyLanguage(QStringLiteral("Portuguese"));
    return false;
}

bool ControlWindow::_LanguageRussian_Action()
{
    LanguageModule::LanguageRussian();
    return true;
}

bool ControlWindow::_LanguageTurkish_Action()
{
    LanguageModule::ApplyLanguage(QStringLiteral("Turkish"));
    return true;
}

bool ControlWindow::_LanguageArabic_Action()
{
    LanguageModule::LanguageArabic();
    return true;
}

bool ControlWindow::_LanguageHindi_Action()
{
    LanguageModule::LanguageHindi();
    return true;
}

// The traditional Chinese table records its language as "Chinese".
bool ControlWindow::_LanguageChinese_Action()
{
    LanguageModule::LanguageChinese();
    return true;
}

bool ControlWindow::_LanguageKorean_Action()
{
    LanguageModule::LanguageKorean();
    return true;
}
