/*
 * Reaches the target of one language step and writes the step's text into it. ApplyMenuStep finds
 * a menu bar item by name. For the items whose text tells a state, it skips a "text.on" or
 * "text.off" step that does not match what MenuItemState reports now. ApplyWindowStep finds a
 * control by object name and then chooses a writer by the step's property: setShownText, a tool
 * tip, setTabCaption or the combo box's InitialValue. A target that is absent raises the
 * nil-object fault through missing. A target that exists but cannot take the property raises
 * TableError through unsuitable.
 */
#include "localisation/LanguageTargets.h"

#include "app/ControlModule.h"
#include "localisation/LanguageModule.h"
#include "menubar/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "util/Fault.h"
#include "util/Notify.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

namespace LanguageModule {

namespace {

// The target is shown as "Owner.Name", or as the owner alone for a window step. For example, owner
// ControlWindow with name CWRatio gives "nil object: ControlWindow.CWRatio (no control of that
// name in the window)".
[[noreturn]] void missing(const LanguageStep& step, const char* what)
{
    const QString target = step.name.isEmpty() ? step.owner : step.owner + u'.' + step.name;
    throw qv::NilObjectException(QStringLiteral("nil object: %1 (%2)").arg(target, QLatin1String(what)).toStdString());
}

// The message includes the target's Qt class name, so the log shows what kind of object refused
// the property; this is a TableError, not the nil-object fault.
[[noreturn]] void unsuitable(const LanguageStep& step, const QObject* target)
{
    throw TableError(QStringLiteral("%1.%2 (%3) takes no %4")
                         .arg(step.owner, step.name, QLatin1String(target->metaObject()->className()),
                              step.property)
                         .toStdString());
}

// The visible text of a label, button, text area or field.
void setShownText(const LanguageStep& step, QObject* target)
{
    // The first cast that succeeds decides the writer. Plain-text areas and line fields go through
    // qv::SetText, while a rich text edit has its whole content replaced as plain text.
    if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(step.text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(step.text);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(target))
        qv::SetText(area, step.text);
    else if (auto* rich = qobject_cast<QTextEdit*>(target))
        rich->setPlainText(step.text);
    else if (auto* field = qobject_cast<QLineEdit*>(target))
        qv::SetText(field, step.text);
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(step.text);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setText(step.text);
    else {
        // A control of our own that shows a text declares it as its "text" property.
        const QMetaObject* meta = target->metaObject();
        // The writability check comes before setProperty because Qt's setProperty on an undeclared
        // name silently adds a dynamic property; without the check, a control that cannot show
        // text would be accepted without error.
        const int index = meta->indexOfProperty("text");
        if (index < 0 || !meta->property(index).isWritable())
            unsuitable(step, target);
        target->setProperty("text", step.text);
    }
}

// The tabs of a tab panel are those of its tab bar, whatever kind of panel holds it.
void setTabCaption(const LanguageStep& step, QObject* target, int tab)
{
    // The bar is resolved in this order: the target itself if it is a tab bar, then a QTabWidget's
    // own bar, then the first QTabBar among the target's descendants, since findChild searches
    // recursively.
    QTabBar* bar = qobject_cast<QTabBar*>(target);
    if (auto* panel = qobject_cast<QTabWidget*>(target))
        bar = panel->tabBar();
    if (!bar)
        bar = target->findChild<QTabBar*>();
    if (!bar)
        unsuitable(step, target);
    // A tab past the end counts as a missing target, not an unsuitable one. For example, "tab2" on
    // a bar with two tabs raises the nil-object fault.
    if (tab >= bar->count())
        missing(step, "no such tab");
    bar->setTabText(tab, step.text);
}

} // namespace

WordValues CurrentWords()
{
    WordValues words;
// The word list expands to one insert per word, keyed by the word's name as text and holding the
// word variable's value at this moment. Later changes to the words do not reach the returned hash.
#define QV_COPY_WORD(name, def) words.insert(QStringLiteral(#name), name);
    QV_LANGUAGE_WORDS(QV_COPY_WORD)
#undef QV_COPY_WORD
    return words;
}

QList<QWidget*> WindowsOfClass(const QString& className)
{
    QList<QWidget*> found;
    // The class name is matched exactly, so a window of a subclass of the named class is not
    // included.
    const QByteArray cls = className.toLatin1();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (cls == w->metaObject()->className())
            found.append(w);
    return found;
}

// Because the search is breadth first, a control near the top of the tree wins over a deeper one
// with the same name.
QObject* FindControl(QWidget* window, const QString& name)
{
    // Breadth first through the window's own controls; a window it owns is another
    // window, with controls of its own that may carry the same names.
    QList<QObject*> level = window->children();
    while (!level.isEmpty()) {
        QList<QObject*> next;
        for (QObject* child : level) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && widget->isWindow())
                continue;
            if (child->objectName() == name)
                return child;
            // All children are queued, including non-widget objects such as actions, so a step can
            // also reach a QAction by its object name.
            next.append(child->children());
        }
        level = std::move(next);
    }
    return nullptr;
}

bool MenuItemHasState(const QString& item)
{
    return item == QLatin1String("GridVisible") || item == QLatin1String("GridLock")
           || item == QLatin1String("AlwaysOnTop");
}

// GridVisible is on only when ControlModule::o exists and is visible. AlwaysOnTop is on when any
// existing control window has the stay-on-top flag. Any other name is off.
bool MenuItemState(const QString& item)
{
    if (item == QLatin1String("GridVisible"))
        return ControlModule::o && ControlModule::o->Visible();
    if (item == QLatin1String("GridLock"))
        return ControlModule::GridLockStatus;
    if (item == QLatin1String("AlwaysOnTop")) {
        for (QWidget* w : WindowsOfClass(QStringLiteral("ControlWindow")))
            if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                return true;
        return false;
    }
    return false;
}

void ApplyMenuStep(const LanguageStep& step)
{
    QAction* item = MenuItem(step.name);
    if (!item)
        missing(step, "no menu item of that name");
    // A "text.on" step on an item whose state is off returns without writing. An item with no
    // state reads as off, so for such an item a "text.on" step is always skipped and a "text.off"
    // step is always written.
    if (step.property == QLatin1String("text.on") && !MenuItemState(step.name))
        return;
    if (step.property == QLatin1String("text.off") && MenuItemState(step.name))
        return;
    item->setText(step.text);
}

void ApplyWindowStep(const LanguageStep& step, QWidget* window)
{
    // A step with an empty name is the window itself; its text becomes the window title whatever
    // the step's property is.
    if (step.name.isEmpty()) {
        window->setWindowTitle(step.text);
        return;
    }
    QObject* control = FindControl(window, step.name);
    if (!control)
        missing(step, "no control of that name in the window");
    const QString& p = step.property;
    if (p == QLatin1String("text") || p == QLatin1String("caption")) {
        setShownText(step, control);
    } else if (p == QLatin1String("helptag")) {
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setToolTip(step.text);
        else if (auto* action = qobject_cast<QAction*>(control))
            action->setToolTip(step.text);
        else
            unsuitable(step, control);
    } else if (p.startsWith(QLatin1String("tab"))) {
        // The tab number is whatever follows "tab"; for example, "tab2" gives 2.
        setTabCaption(step, control, p.mid(3).toInt());
    } else if (p == QLatin1String("initial")) {
        // Nothing reads a combo box's initial value back; it is kept on the box.
        if (!qobject_cast<QComboBox*>(control))
            unsuitable(step, control);
        // The text is kept as a dynamic property named InitialValue on the box.
        control->setProperty("InitialValue", step.text);
    } else {
        unsuitable(step, control);
    }
}

} // namespace LanguageModule
