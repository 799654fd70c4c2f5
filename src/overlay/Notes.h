#pragma once
#include <QString>
#include <vector>

// One note of the border band: its text, text size in pixels, start x, first baseline y
// and wrap width, in picture pixels.
struct BorderNote {
    QString text;
    double size = 0;
    double x = 0;
    double y = 0;
    double wrap = 0;
};

// The notes that the current settings call for, in drawing order: title, footer, then
// the measurement notes that apply. Right-aligned notes are measured on ControlModule::pg.
std::vector<BorderNote> BorderNotes();
