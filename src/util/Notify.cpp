/*
 * Keeps one change handler per control in a process-wide map and runs it both for user edits and
 * for code writes that change the value. Bind stores the handler and connects the control's change
 * signal through Guard. The SetText, SetValue, SetChecked and SetListIndex writers block the
 * control's signals while writing, then call RunHandler themselves, and only when the value really
 * changed. A control's map entry is dropped when the control is destroyed.
 */
#include "util/Notify.h"

#include "util/Fault.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace qv {

namespace {
QHash<QObject*, Handler>& handlers()
{
    static QHash<QObject*, Handler> map;
    return map;
}

void store(QObject* control, Handler h)
{
    // Binding a control again replaces its handler; the destroyed connection is made only on the
    // first store, so repeats do not pile up removals.
    const bool fresh = !handlers().contains(control);
    handlers().insert(control, std::move(h));
    if (fresh)
        QObject::connect(control, &QObject::destroyed, [control] { handlers().remove(control); });
}

void fromUser(QObject* control)
{
    // User-driven calls run under Guard so an exception never unwinds through Qt's signal code.
    Guard([control] { RunHandler(control); });
}
} // namespace

void RunHandler(QObject* control)
{
    auto it = handlers().constFind(control);
    // A control with no entry or an empty handler is skipped without any error.
    if (it != handlers().constEnd() && *it) {
        Handler h = *it; // a copy: the handler may rebind or destroy the control
        h();
    }
}

void Bind(QLineEdit* c, Handler h)
{
    store(c, std::move(h));
    // textEdited fires only for user edits, never for setText.
    QObject::connect(c, &QLineEdit::textEdited, c, [c] { fromUser(c); });
}

void Bind(QPlainTextEdit* c, Handler h)
{
    store(c, std::move(h));
    // textChanged also fires for code writes, which SetText suppresses with a signal blocker
    // before running the handler itself.
    QObject::connect(c, &QPlainTextEdit::textChanged, c, [c] { fromUser(c); });
}

void Bind(QComboBox* c, Handler h)
{
    store(c, std::move(h));
    QObject::connect(c, &QComboBox::currentTextChanged, c, [c] { fromUser(c); });
}

void Bind(QSlider* c, Handler h)
{
    store(c, std::move(h));
    QObject::connect(c, &QSlider::valueChanged, c, [c] { fromUser(c); });
}

void Bind(QCheckBox* c, Handler h)
{
    store(c, std::move(h));
    QObject::connect(c, &QCheckBox::toggled, c, [c] { fromUser(c); });
}

void SetText(QLineEdit* c, const QString& text)
{
    // Equal text returns early, so a handler that writes back the same value ends a cascade.
    if (c->text() == text)
        return;
    {
        // The blocker's scope closes before RunHandler, so signals are live again while the
        // handler runs.
        QSignalBlocker block(c);
        c->setText(text);
    }
    RunHandler(c);
}

void SetText(QPlainTextEdit* c, const QString& text)
{
    if (c->toPlainText() == text)
        return;
    {
        QSignalBlocker block(c);
        c->setPlainText(text);
    }
    RunHandler(c);
}

QString TextOf(const QComboBox* c)
{
    return c->currentText();
}

void SetText(QComboBox* c, const QString& text)
{
    if (TextOf(c) == text)
        return;
    {
        QSignalBlocker block(c);
        const int row = c->findText(text, Qt::MatchExactly);
        if (row >= 0)
            c->setCurrentIndex(row);
        // A fixed box without the text keeps its row and runs no handler; returning inside the
        // scope still releases the blocker. For example, a fixed box holding "A" and "B" is left
        // as it was by SetText("C").
        if (c->isEditable())
            c->setEditText(text);
        else if (row < 0)
            return; // a fixed list cannot show a text it does not hold
    }
    RunHandler(c);
}

void SetListIndex(QComboBox* c, int row)
{
    // An index outside the rows is ignored. Because the change test compares text, picking another
    // row with the same text runs no handler.
    if (row < 0 || row >= c->count())
        return;
    const QString before = TextOf(c);
    {
        QSignalBlocker block(c);
        c->setCurrentIndex(row);
        if (c->isEditable())
            c->setEditText(c->itemText(row));
    }
    if (TextOf(c) != before)
        RunHandler(c);
}

void SetValue(QSlider* c, int value)
{
    // For a range of 0 to 10 already at 10, SetValue(15) leaves 10 and runs no handler.
    const int before = c->value();
    {
        QSignalBlocker block(c);
        c->setValue(value);
    }
    // The slider bounds the value; only a real change of position is a change.
    if (c->value() != before)
        RunHandler(c);
}

void SetChecked(QCheckBox* c, bool checked)
{
    // An unchanged state returns before any signal or handler.
    if (c->isChecked() == checked)
        return;
    {
        QSignalBlocker block(c);
        c->setChecked(checked);
    }
    RunHandler(c);
}

} // namespace qv
