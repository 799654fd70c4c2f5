#pragma once
#include "menubar/MenuItemTable.h"

#include <QMenuBar>
#include <QString>
#include <cstdint>

class QAction;
class QMenu;

// The one menu bar of the program: File, View and Help, with the language items at the
// end of Help. It is built once, at start-up, and shown in the control window (this
// platform has no application-wide menu bar). Every item carries its name as its object
// name; the control window's menu commands are bound to the items by that name.
//
// Item settings beyond Qt's own, kept as properties of the item:
//   "AutoEnabled"  true for every item but the hidden always-on-top item: the bar enables
//                  such an item before its menu opens when a command is bound to it
//   "Index"        1 on the eight language items that are found by name and index
//   "picture"      the name of the stored picture shown as the item's icon
class CWMenu : public QMenuBar {
    Q_OBJECT
public:
    // Builds the File, View and Help menus, in this order.
    CWMenu();

    // The builders of the three menus.
    void Untitled0();
    void Untitled1();
    void Untitled2();

    // The item of that name anywhere in the bar's tree, hidden items and items of
    // submenus included, or nullptr.
    QAction* Lookup(const QString& name) const;
    // The item of that name that carries that index, or nullptr.
    QAction* Lookup(const QString& name, int64_t index) const;
    // The direct child of an item of the bar (or of the bar itself when parent is
    // nullptr) that has that name, or nullptr.
    QAction* Child(const QAction* parent, const QString& name) const;

    // How many bars have been built in this run (tests: the bar is built once).
    static int BuildCount();

    // The automatic enabling the bar applies before one of its menus opens: an item with
    // automatic enabling on is enabled exactly when it opens a menu or a command is bound
    // to it. The control window's own enabling runs after it.
    static void AutoEnable(QMenu* menu);

private:
    enum class Kind { Menu, Submenu, Item, Separator, Quit, About };
    void Build(const char* parent, const char* name, Kind kind, const char* text, const char* shortcut,
               const char* picture, bool indexed);
    void Choose(const QString& name);
    void Opening(QMenu* menu);
};

// The menu bar's accessor: builds the bar on its first call and returns the same bar on
// every later one (a bar that was destroyed is built again).
CWMenu* CWMenuBar();

// The item of that name in the application's menu bar, or nullptr when the bar holds none;
// raises the nil-object fault when there is no menu bar.
QAction* MenuItem(const QString& name);

// Shows a stored picture as a menu item's icon and records its name in the item's
// "picture" property.
void SetItemPicture(QAction* item, const QString& pictureName);

// Checks that an item found under a name is of the class that name is built with: the
// quit item for FileQuit, the application-menu item for HelpAbout, a plain item for every
// other name. Raises the nil-object fault for an item of another class; passes nullptr on.
QAction* CheckItemClass(QAction* item, const QString& name);

// One accessor for each item whose text the language tables set, named as the item: the
// item of the application's menu bar, or nullptr when the bar holds none. Each raises the
// nil-object fault when there is no menu bar.
#define QV_GLOBAL_MENU_ACCESSOR_G(name) QAction* name();
#define QV_GLOBAL_MENU_ACCESSOR_W(name)
#define QV_GLOBAL_MENU_ACCESSOR_I(name)
#define QV_GLOBAL_MENU_ACCESSOR(parent, name, kind, text, shortcut, picture, access) \
    QV_GLOBAL_MENU_ACCESSOR_##access(name)
QV_MENU_ITEMS(QV_GLOBAL_MENU_ACCESSOR)
#undef QV_GLOBAL_MENU_ACCESSOR
#undef QV_GLOBAL_MENU_ACCESSOR_G
#undef QV_GLOBAL_MENU_ACCESSOR_W
#undef QV_GLOBAL_MENU_ACCESSOR_I
