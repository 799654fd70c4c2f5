#pragma once
#include "util/SingleInstance.h"

#include <QWidget>

// The colour palette window. For now only its frame: it opens at its stored position and
// takes the overlay away while it shows, and gives the overlay back when it is closed or
// minimised. The palette itself (swatches, tints, copying, picking a grid colour) comes
// with its own work.
class PaletteWindow : public QWidget, public qv::SingleInstance<PaletteWindow> {
    Q_OBJECT
public:
    PaletteWindow();
    static PaletteWindow* Instance() { return Get(); }
    void Open();

    // Window events.
    void Event_Open();
    void Event_Close();
    void Event_Minimize();
    void Event_Restore();

    // Brings the window back when it is minimised (its Restore event then runs).
    void Restore();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
};
