#pragma once
#include <QString>
#include <functional>

class QObject;
class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QSlider;
class QCheckBox;

namespace qv {

// Writing a control's value from code runs that control's change handler at once,
// inside the write, and only when the value actually changes; user edits call the same
// handler. The cascades between controls end because "no change, no event" holds.
// Handlers called from a code write let exceptions pass to the writer; handlers called
// from a user edit run inside Guard.

using Handler = std::function<void()>;

void Bind(QLineEdit* control, Handler onChange);
void Bind(QPlainTextEdit* control, Handler onChange);
void Bind(QComboBox* control, Handler onChange);
void Bind(QSlider* control, Handler onChange);
void Bind(QCheckBox* control, Handler onChange);

void SetText(QLineEdit* control, const QString& text);
void SetText(QPlainTextEdit* control, const QString& text);
// An editable box takes any text; a fixed one selects the row with that text, if any.
void SetText(QComboBox* control, const QString& text);
void SetListIndex(QComboBox* control, int row);
void SetValue(QSlider* control, int value);
void SetChecked(QCheckBox* control, bool checked);

// The text of a box as its handlers read it.
QString TextOf(const QComboBox* control);

// Runs the bound handler directly (for callers that must force it).
void RunHandler(QObject* control);

} // namespace qv
