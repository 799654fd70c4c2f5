#pragma once
#include <QMenuBar>

class QAction;

// The one menu bar: File, View and Help menus, shown in the control window.
class CWMenu : public QMenuBar {
    Q_OBJECT
public:
    CWMenu();
    // Finds a menu item anywhere in the bar by its name, or nullptr.
    QAction* Item(const QString& name) const;
};

// The menu bar's accessor: creates the bar on first use.
CWMenu* CWMenuBar();

// The item of that name anywhere in the application's menu bar, or nullptr; raises the
// nil-object fault when there is no menu bar.
QAction* MenuItem(const QString& name);
