#pragma once
#include "util/SingleInstance.h"

#include <QString>
#include <QWidget>

class QPlainTextEdit;

// The palette's instructions: one read-only, scrolling text area. Made hidden; the
// palette's Instructions button fills it and shows or hides it. Closing it ends the
// instance; the accessor makes a fresh one, with the design text, at the stored place.
class PaletteHelpWindow : public QWidget, public qv::SingleInstance<PaletteHelpWindow> {
    Q_OBJECT
public:
    PaletteHelpWindow();
    static PaletteHelpWindow* Instance() { return Get(); }
    void Open();

    QPlainTextEdit* PWInstructions = nullptr;

    // The instructions as designed: eight paragraphs, two carriage returns between each two.
    static QString DesignText();

    // Window events.
    void Event_Open();
    void Event_Close();
    void Event_Minimize();
    void Event_Restore();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout();
    void CreateControls();
};
