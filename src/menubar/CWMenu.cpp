/*
 * Builds the program's menu bar from the X-macro item tables and routes item choices to the
 * control window. The constructor runs the three builders in order, and each builder expands one
 * table into Build calls. Build looks up each row's parent by object name at that moment, so a row
 * must come after its parent. A chosen item calls ControlWindow::RunMenuCommand with the item's
 * name. Before a menu opens, AutoEnable runs first and then the control window's own enabling. The
 * single bar is held in g_bar and created by CWMenuBar; MenuItem and the generated accessors look
 * items up in it.
 */
#include "menubar/CWMenu.h"

#include "app/StoredPictures.h"
#include "controlwindow/ControlWindow.h"
#include "util/Fault.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

namespace {
// A QPointer, so it reads as null once the bar is destroyed, and CWMenuBar then builds a new bar.
QPointer<CWMenu> g_bar;
// Counts constructor runs; BuildCount reports it.
int g_builds = 0;

const char* const kAutoEnabled = "AutoEnabled";
const char* const kIndex = "Index";
} // namespace

CWMenu::CWMenu()
{
    setObjectName(QStringLiteral("CWMenu"));
    Untitled0();
    Untitled1();
    Untitled2();
    ++g_builds;
}

#define QV_BUILD_ROW(parent, name, kind, text, shortcut, picture, access) \
    Build(#parent, #name, Kind::kind, text, shortcut, picture, QLatin1String(#access) == QLatin1String("I"));

void CWMenu::Untitled0()
{
    QV_MENU_FILE(QV_BUILD_ROW)

    // The platform's quit item: the control window closes, then the program ends.
    QAction* quit = qv::NilCheck(Lookup(QStringLiteral("FileQuit")), "FileQuit");
    // Runs inside qv::Guard. It closes the control window only if one exists and is visible, then
    // ends the event loop with exit code 0.
    connect(quit, &QAction::triggered, qApp, [] {
        qv::Guard([] {
            if (ControlWindow* cw = ControlWindow::Existing(); cw && cw->isVisible())
                cw->close();
            QCoreApplication::exit(0);
        });
    });
}

void CWMenu::Untitled1()
{
    QV_MENU_VIEW(QV_BUILD_ROW)
}

void CWMenu::Untitled2()
{
    QV_MENU_HELP(QV_BUILD_ROW)
}

#undef QV_BUILD_ROW

void CWMenu::Build(const char* parent, const char* name, Kind kind, const char* text, const char* shortcut,
                   const char* picture, bool indexed)
{
    const QString itemName = QString::fromLatin1(name);
    // The parent is found afresh by its name; every parent is built before its first child.
    QMenu* parentMenu = nullptr;
    // "Bar" marks a menu on the bar itself. Any other parent name must name an item that opens a
    // menu; otherwise NilCheck faults on the item or on its menu.
    if (qstrcmp(parent, "Bar") != 0)
        parentMenu = qv::NilCheck(qv::NilCheck(Lookup(QString::fromLatin1(parent)), parent)->menu(), parent);

    QAction* item = nullptr;
    if (kind == Kind::Menu || kind == Kind::Submenu) {
        // A menu is parented to its parent menu, or to the bar for a top-level menu. The QMenu and
        // its menuAction share the item's name, but Lookup searches only for QActions, so it
        // returns the action.
        auto* menu = new QMenu(parentMenu ? static_cast<QWidget*>(parentMenu) : static_cast<QWidget*>(this));
        menu->setObjectName(itemName);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { Opening(menu); });
        item = menu->menuAction();
    } else {
        item = new QAction(parentMenu);
    }
    item->setObjectName(itemName);
    // Every item but the hidden always-on-top item is enabled automatically.
    const bool hidden = itemName == QLatin1String("AlwaysOnTop");
    // AlwaysOnTop is the only row built hidden, and it is also the only row with automatic
    // enabling off.
    item->setProperty(kAutoEnabled, !hidden);
    if (indexed)
        item->setProperty(kIndex, QVariant::fromValue<qint64>(1));
    if (kind == Kind::Separator) {
        // A separator is a line; Qt would draw a separator's text as a caption.
        item->setSeparator(true);
    } else {
        item->setText(QString::fromUtf8(text));
    }
    item->setVisible(!hidden);
    // A null shortcut is left unset, while an empty string sets an empty key sequence.
    if (shortcut)
        item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    if (picture)
        SetItemPicture(item, QString::fromLatin1(picture));
    // NoRole is set explicitly on all other items because Qt's default role guesses from the
    // item's text, which could move items on some platforms.
    if (kind == Kind::Quit)
        item->setMenuRole(QAction::QuitRole);
    else if (kind == Kind::About)
        item->setMenuRole(QAction::AboutRole);
    else
        item->setMenuRole(QAction::NoRole);

    // Separators, bar menus and the quit item get no choice connection; the quit item has its own
    // connection in Untitled0.
    if (kind == Kind::Item || kind == Kind::About || kind == Kind::Submenu)
        connect(item, &QAction::triggered, this, [this, itemName] { Choose(itemName); });
    // Only visible plain and About items get an initial enabled state here; submenus and bar menus
    // stay enabled.
    if (!hidden && (kind == Kind::Item || kind == Kind::About))
        item->setEnabled(ControlWindow::HasMenuHandler(itemName));

    if (parentMenu)
        parentMenu->addAction(item);
    else
        addAction(item);
}

// A choice of an item, by click or shortcut, runs the control window's command of its name.
void CWMenu::Choose(const QString& name)
{
    qv::Guard([&] { ControlWindow::RunMenuCommand(name); });
}

void CWMenu::Opening(QMenu* menu)
{
    qv::Guard([menu] {
        AutoEnable(menu);
        if (ControlWindow* cw = ControlWindow::Existing())
            cw->Event_EnableMenuItems();
    });
}

void CWMenu::AutoEnable(QMenu* menu)
{
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->property(kAutoEnabled).toBool())
            continue;
        const bool quit = item->menuRole() == QAction::QuitRole;
        // For example, a submenu item is always enabled because it opens a menu, while a plain
        // item with no bound command is disabled.
        item->setEnabled(item->menu() != nullptr || quit || ControlWindow::HasMenuHandler(item->objectName()));
    }
}

QAction* CWMenu::Lookup(const QString& name) const
{
    // Every action's parent is its menu, and every menu's parent is the bar or another menu, so
    // this recursive search reaches items in submenus too.
    return findChild<QAction*>(name);
}

QAction* CWMenu::Lookup(const QString& name, int64_t index) const
{
    // Only items carrying an Index property can match; the builders set it to 1 on the rows marked
    // I.
    for (QAction* item : findChildren<QAction*>(name)) {
        const QVariant value = item->property(kIndex);
        if (value.isValid() && value.toLongLong() == index)
            return item;
    }
    return nullptr;
}

QAction* CWMenu::Child(const QAction* parent, const QString& name) const
{
    // Searches direct children only. A parent that opens no menu has no children, so the result is
    // nullptr.
    const QList<QAction*> children = parent ? (parent->menu() ? parent->menu()->actions() : QList<QAction*>())
                                            : actions();
    for (QAction* item : children)
        if (item->objectName() == name)
            return item;
    return nullptr;
}

int CWMenu::BuildCount()
{
    return g_builds;
}

CWMenu* CWMenuBar()
{
    if (!g_bar)
        g_bar = new CWMenu();
    return g_bar.data();
}

QAction* MenuItem(const QString& name)
{
    // This does not build the bar; if no bar exists yet, the call faults.
    return qv::NilCheck(g_bar.data(), "menu bar")->Lookup(name);
}

void SetItemPicture(QAction* item, const QString& pictureName)
{
    if (!item)
        return;
    item->setProperty("picture", pictureName);
    const QImage* image = StoredPictures::ByName(pictureName);
    // A picture name that is not found clears the icon but still records the name.
    item->setIcon(image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
}

QAction* CheckItemClass(QAction* item, const QString& name)
{
    if (!item)
        return nullptr;
    // For example, FileQuit must have QuitRole, HelpAbout must have AboutRole, and any other name
    // such as ImageSave must have NoRole.
    QAction::MenuRole expected = QAction::NoRole;
    if (name == QLatin1String("FileQuit"))
        expected = QAction::QuitRole;
    else if (name == QLatin1String("HelpAbout"))
        expected = QAction::AboutRole;
    if (item->menuRole() != expected)
        throw qv::NilObjectException("menu item " + name.toStdString() + " is not of the class asked for");
    return item;
}

#define QV_GLOBAL_MENU_ACCESSOR_G(name) \
    QAction* name() { return CheckItemClass(MenuItem(QStringLiteral(#name)), QStringLiteral(#name)); }
#define QV_GLOBAL_MENU_ACCESSOR_W(name)
#define QV_GLOBAL_MENU_ACCESSOR_I(name)
#define QV_GLOBAL_MENU_ACCESSOR(parent, name, kind, text, shortcut, picture, access) \
    QV_GLOBAL_MENU_ACCESSOR_##access(name)
QV_MENU_ITEMS(QV_GLOBAL_MENU_ACCESSOR)
#undef QV_GLOBAL_MENU_ACCESSOR
#undef QV_GLOBAL_MENU_ACCESSOR_G
#undef QV_GLOBAL_MENU_ACCESSOR_W
#undef QV_GLOBAL_MENU_ACCESSOR_I
