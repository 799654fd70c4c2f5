#include "menubar/CWMenu.h"

#include "localisation/LanguageModule.h"
#include "util/Fault.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace {
QPointer<CWMenu> g_bar;

QAction* addItem(QMenu* menu, const char* name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}
} // namespace

CWMenu::CWMenu()
{
    setObjectName(QStringLiteral("CWMenu"));
    QMenu* file = addMenu(LanguageModule::WordFile);
    file->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    QAction* quit = addItem(file, "FileQuit", QStringLiteral("Quit"));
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
    QMenu* view = addMenu(LanguageModule::WordViewQV);
    view->menuAction()->setObjectName(QStringLiteral("ViewMenu"));
    QMenu* help = addMenu(LanguageModule::WordHelp);
    help->menuAction()->setObjectName(QStringLiteral("HelpMenu"));
    QAction* about = addItem(help, "HelpAbout", QStringLiteral("About Quorvane"));
    about->setMenuRole(QAction::AboutRole);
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
