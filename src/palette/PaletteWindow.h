#pragma once
#include "util/SingleInstance.h"

#include <QImage>
#include <QRgb>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QSlider;

// A surface its owner paints, and that reports a mouse press at a point of its own.
class PaletteCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PaletteCanvas(QWidget* parent = nullptr);
    std::function<void(QPainter&)> onPaint;
    std::function<bool(int x, int y)> onMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Every control of the palette window in creation order: (kind, name). The member of the
// same name is the control's typed accessor; the control carries the name as objectName.
#define QV_PALETTEWINDOW_ROSTER(X)   \
    X(PaletteCanvas, CanvasHue)      \
    X(QLabel, PWPanelColor2Text)     \
    X(QLabel, PWPanelColor1Text)     \
    X(QLabel, StaticText6)           \
    X(QLabel, StaticText5)           \
    X(QLabel, StaticText4)           \
    X(QLabel, StaticText7)           \
    X(PaletteCanvas, CanvasSaturation) \
    X(PaletteCanvas, CanvasLuminosity) \
    X(QSlider, SliderSaturation)     \
    X(QSlider, SliderColor1)         \
    X(QSlider, SliderLuminosity)     \
    X(QSlider, SliderPhi618)         \
    X(QSlider, SliderPhi1618)        \
    X(QSlider, SliderPhi2618)        \
    X(QLabel, PWTitle)               \
    X(QLabel, PWHue1Text)            \
    X(QLabel, PWHue2Text)            \
    X(QLabel, PWHue0618Text)         \
    X(QLabel, PWHue1618Text)         \
    X(QLabel, PWHue2618Text)         \
    X(QLabel, PWSaturationText)      \
    X(QLabel, PWValueText)           \
    X(QFrame, Separator1)            \
    X(QFrame, Separator2)            \
    X(QFrame, Separator4)            \
    X(QFrame, Separator3)            \
    X(QSlider, SliderColor2)         \
    X(QLabel, RGBColor1)             \
    X(QLabel, RGBColor2)             \
    X(QLabel, RGBColor618)           \
    X(QLabel, RGBColor382)           \
    X(QLabel, RGBColor1618)          \
    X(QLabel, RGBColor2618)          \
    X(PaletteCanvas, Canvas1)        \
    X(QPushButton, CopyPaletteBttn)  \
    X(QLabel, RGB1R)                 \
    X(QLabel, RGB1G)                 \
    X(QLabel, RGB1B)                 \
    X(QLineEdit, RGB1VR)             \
    X(QLineEdit, RGB1VG)             \
    X(QLineEdit, RGB1VB)             \
    X(QPushButton, UpdateColorBttn)  \
    X(PaletteCanvas, CanvasColorSelect1) \
    X(QLabel, RGB1G2)                \
    X(QLabel, RGB1B2)                \
    X(QLineEdit, RGB2VR)             \
    X(QLineEdit, RGB2VG)             \
    X(QLineEdit, RGB2VB)             \
    X(QLabel, RGB1R2)                \
    X(PaletteCanvas, CanvasColorSelect2) \
    X(QLabel, PWColor1Text)          \
    X(QLabel, PWColor2Text)          \
    X(QLabel, PWCanvasHue)           \
    X(QLabel, PWCanvasHSV)           \
    X(QLabel, PWCanvasInverse)       \
    X(QLabel, Hue2SliderValue)       \
    X(QLabel, Hue1SliderValue)       \
    X(QLabel, ValueSliderValue)      \
    X(QLabel, SaturationSliderValue) \
    X(QPushButton, SavePaletteBttn)  \
    X(QLabel, PWHue0382Text)         \
    X(QSlider, SliderPhi382)         \
    X(QPushButton, HelpPaletteBttn)  \
    X(QFrame, Separator5)            \
    X(QFrame, Separator6)

// The golden-ratio colour palette: two hues, one saturation and one value give six row
// colours with their tints, shades and inverse colours; a click on a tile makes that
// colour the grid colour; the palette can be copied and saved with a header naming its
// settings. While the window is open and not minimised the overlay is out of sight.
// Closing it ends the instance; the accessor makes a fresh one at the stored position.
class PaletteWindow : public QWidget, public qv::SingleInstance<PaletteWindow> {
    Q_OBJECT
public:
    PaletteWindow();
    ~PaletteWindow() override;
    static PaletteWindow* Instance() { return Get(); }
    // The window's opening steps, run by the accessor once the instance is registered.
    void Open();

#define QV_DECLARE_PW_CONTROL(kind, name) kind* name = nullptr;
    QV_PALETTEWINDOW_ROSTER(QV_DECLARE_PW_CONTROL)
#undef QV_DECLARE_PW_CONTROL

    // Window properties. Pictures are null until the first computation; the colours are
    // the ones the Update command last took from the RGB fields, black until then.
    std::shared_ptr<QImage> Picture1;          // the palette, the size of Canvas1
    std::shared_ptr<QImage> PictureSaturation; // the saturation strip
    std::shared_ptr<QImage> PictureLuminosity; // the value strip
    QRgb ColorSelect2 = 0xFF000000u;
    QRgb ColorSelect1 = 0xFF000000u;

    // Control handlers.
    void CanvasHue_Paint(QPainter& g);
    void CanvasSaturation_Paint(QPainter& g);
    void CanvasLuminosity_Paint(QPainter& g);
    void SliderSaturation_ValueChanged();
    void SliderColor1_ValueChanged();
    void SliderLuminosity_ValueChanged();
    void SliderColor2_ValueChanged();
    void Canvas1_Paint(QPainter& g);
    bool Canvas1_MouseDown(int x, int y);
    void CopyPaletteBttn_Action();
    void UpdateColorBttn_Action();
    void CanvasColorSelect1_Paint(QPainter& g);
    void CanvasColorSelect2_Paint(QPainter& g);
    void SavePaletteBttn_Action();
    void HelpPaletteBttn_Action();

    // Window events.
    void Event_MouseMove(int x, int y);
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_MouseEnter();
    void Event_Close();
    void Event_Open();
    void Event_Minimize();
    void Event_Restore();

    // Recomputes the palette from the four input sliders: the read-outs, the derived
    // sliders, the strips and the palette picture; the canvases repaint.
    void UpdateColors();
    // Renders the palette with its header into a new picture in ControlModule::PalettePic.
    void PalettePicture();

    // Brings the window back when it is minimised; on a window that is not minimised it
    // does nothing (and so never raises the restore event twice).
    void Restore();

    // The save dialog's file types.
    static QString SaveFilter();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void SetTabOrder();
    void SliderMoved(QSlider* slider, QLabel* readout, int maximum);
};
