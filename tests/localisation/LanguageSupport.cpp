/*
 * Sets up the language tests and reads back the text that a language table's step targets, using
 * Qt's own getters. SetUp builds a fresh menu bar, launches the program and asks for the data
 * window, so every test starts from the built texts. WindowOf, ListOf and RowsOf find a top-level
 * window by its exact class name, a named list in the control window, and that list's rows. Shown
 * maps a step to one source: the word itself, a menu item, a window title, a tooltip, a tab label,
 * the InitialValue property or the control's visible text.
 */
#include "LanguageSupport.h"

#include "localisation/LanguageModule.h"
#include "menubar/CWMenu.h"
#include "windows/DataWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

void LanguageTest::SetUp()
{
    ProgramTest::SetUp();
    // Menu texts live as long as the bar; every test starts from the built texts.
    delete CWMenuBar();
    CWMenuBar();
    Launch();
    DataWindow::Instance();
}

QWidget* WindowOf(const QString& className)
{
    // Class names compare case-sensitively; if two top-level windows share a class, the first in
    // Qt's list is returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (className == QLatin1String(w->metaObject()->className()))
            return w;
    return nullptr;
}

QComboBox* ListOf(const char* name)
{
    QWidget* cw = WindowOf(QStringLiteral("ControlWindow"));
    // Returns nullptr both when the control window is absent and when it has no combo box of that
    // object name.
    return cw ? cw->findChild<QComboBox*>(QString::fromLatin1(name)) : nullptr;
}

QStringList RowsOf(const QComboBox* box)
{
    QStringList rows;
    // Rows come back in index order; an empty box gives an empty list.
    for (int i = 0; i < box->count(); ++i)
        rows.append(box->itemText(i));
    return rows;
}

namespace {
QString shownText(QObject* o)
{
    if (auto* x = qobject_cast<QLabel*>(o))
        return x->text();
    if (auto* x = qobject_cast<QAbstractButton*>(o))
        return x->text();
    if (auto* x = qobject_cast<QPlainTextEdit*>(o))
        return x->toPlainText();
    if (auto* x = qobject_cast<QTextEdit*>(o))
        return x->toPlainText();
    if (auto* x = qobject_cast<QLineEdit*>(o))
        return x->text();
    if (auto* x = qobject_cast<QGroupBox*>(o))
        return x->title();
    // Fallback for other widgets: a dynamic or declared "text" property; without one the result is
    // an empty string.
    return o->property("text").toString();
}
} // namespace

std::optional<QString> Shown(const LanguageModule::LanguageStep& step)
{
    // Word steps read the current word variable itself, not any widget.
    if (step.owner == QLatin1String("LanguageModule"))
        return *LanguageModule::WordByName(step.name);
    if (step.owner == QLatin1String("CWMenu")) {
        QAction* item = MenuItem(step.name);
        if (!item) {
            // A non-fatal failure lets the test go on; the empty string then fails the test's own
            // comparison.
            ADD_FAILURE() << "no menu item " << step.name.toStdString();
            return QString();
        }
        return item->text();
    }
    QWidget* window = WindowOf(step.owner);
    if (!window)
        return std::nullopt;
    // A step with no control name targets the window's title.
    if (step.name.isEmpty())
        return window->windowTitle();
    QObject* control = window->findChild<QObject*>(step.name);
    if (!control) {
        ADD_FAILURE() << "no control " << step.owner.toStdString() << "." << step.name.toStdString();
        return QString();
    }
    const QString& p = step.property;
    if (p == QLatin1String("helptag")) {
        if (auto* w = qobject_cast<QWidget*>(control))
            return w->toolTip();
        return qobject_cast<QAction*>(control)->toolTip();
    }
    // The tab index follows "tab", e.g. "tab2" gives mid(3) = "2" and tabText(2); the control may
    // be the bar itself or contain one.
    if (p.startsWith(QLatin1String("tab"))) {
        auto* bar = qobject_cast<QTabBar*>(control);
        if (!bar)
            bar = control->findChild<QTabBar*>();
        if (!bar) {
            ADD_FAILURE() << "no tab bar in " << step.name.toStdString();
            return QString();
        }
        return bar->tabText(p.mid(3).toInt());
    }
    if (p == QLatin1String("initial"))
        return control->property("InitialValue").toString();
    return shownText(control);
}
