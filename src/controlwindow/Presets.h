#pragma once
// Steps that the preset buttons' handlers share. Presets change settings by writing the
// control window's controls; the controls' change handlers store and redraw.
#include "app/ControlModule.h"

#include <QString>

class ControlWindow;
class QLineEdit;
class QWidget;

namespace presets {

// The ratio that presets store directly. It is a little smaller than the ratio box's
// phi, and the two stay distinct: which one holds tells whether the box's text changed.
constexpr double kPhiShort = 1.61803398874989;

// Hides or shows the overlay.
void HideOverlay();
void ShowOverlay();

// Frees the aspect: lock flag off, the free-aspect word in the aspect box, open lock.
void ReleaseAspectLock(ControlWindow& cw);
// Shows the aspect locked; the aspect itself comes from what the press writes next.
void CloseAspectLock(ControlWindow& cw);

// An index above the button's last variant resumes at variant 1.
void BoundIndex(Integer last);
// The variant the index names, or -1 when it names none of 0..last.
int VariantOf(Integer last);

// The end of a grid preset: resize by nothing (applies a fixed aspect), show, redraw,
// and the keyboard back to the control window.
void Closing(ControlWindow& cw);

// The keyboard to the control window itself, not to one of its controls.
void FocusWindow(ControlWindow& cw);
// The keyboard to a button under the pointer.
void FocusButton(QWidget* button);
// Repaints a control at once.
void Refresh(QWidget* control);

// The whole number a field's text begins with (0 when none), cut toward zero.
Integer WholeNumber(const QLineEdit* field);
// A count or size as the fields show it ("####").
QString CountText(Integer n);

} // namespace presets
