#pragma once
// The design-time record of each control of the control palette, and how its events are
// bound to the window's handlers. Used only by the layout's building steps.
#include "controlwindow/ControlWindow.h"

#include <QRect>
#include <QString>
#include <variant>
#include <vector>

namespace cwlayout {

enum class Kind { TabPanel, Canvas, Label, Slider, TextField, Arrows, ComboBox, BevelButton, TextArea, CheckBox, PictureBox };

enum class Font {
    None,
    Tahoma11,
    Tahoma10,
    Tahoma11Bold,
    Tahoma12Bold,
    Arial11,
    Arial10,
    Arial9Bold,
    TahomaDefault, // Tahoma at the system's size
    SystemDefault, // the system font
    System14,
};

// Settings that only some records carry.
enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Ticked = 1u << 2,
    TabStop = 1u << 3,      // reached with the tab key
    ClickFocus = 1u << 4,   // takes the keyboard focus when clicked
    WhiteFace = 1u << 5,
    BlackFace = 1u << 6,
    Caption = 1u << 7,      // section caption: bold grey
    Centred = 1u << 8,
    RightAligned = 1u << 9,
    ReadOnly = 1u << 10,
    IconOnly = 1u << 11,    // bevel button that shows only its icon, no bevel
    SmallBevel = 1u << 12,  // bevel button with a caption and a small bevel
    Framed = 1u << 13,
};

using Action = void (ControlWindow::*)();
using Wheel = bool (ControlWindow::*)(int, int, int, int);
using Key = bool (ControlWindow::*)(const QString&);
using Point = void (ControlWindow::*)(int, int);
using PointAnswer = bool (ControlWindow::*)(int, int);
using Paint = void (ControlWindow::*)(QPainter&);

} // namespace cwlayout

struct ControlWindow::Binding {
    const char* event; // Action, MouseWheel, KeyDown, TextChange, TextChanged, ...
    std::variant<cwlayout::Action, cwlayout::Wheel, cwlayout::Key, cwlayout::Point, cwlayout::PointAnswer, cwlayout::Paint> handler;
};

struct ControlWindow::Record {
    const char* name;
    cwlayout::Kind kind;
    int page; // 1 Controls, 2 Options, 3 Keys; 0 for the tab panel itself
    QRect rect;
    QString text;    // caption, label text or initial value
    QString helpTag;
    const char* picture; // stored picture shown by the control, or nullptr
    cwlayout::Font font;
    int tabIndex;
    unsigned flags;
    const char* mask; // entry mask of a text field, or nullptr
    std::vector<Binding> events;
};

namespace cwlayout {
// The records of each building step, in creation order.
const std::vector<ControlWindow::Record>& Batch(int step);
} // namespace cwlayout
