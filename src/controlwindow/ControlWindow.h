#pragma once
#include "controlwindow/Controls.h"
#include "util/SingleInstance.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPainter;
class QPlainTextEdit;
class QSlider;
class QToolButton;

// Every control of the control palette, in creation order: (kind, name). The window keeps
// each one under its name; the member of the same name is its typed accessor.
#define QV_CONTROLWINDOW_ROSTER(X)                                                           \
    X(TabPanelControl, TabPanel)                                                              \
    X(Canvas, CWColor)                                                                        \
    X(QLabel, CWBrushText)                                                                    \
    X(QLabel, CWTransparencyText)                                                             \
    X(QSlider, CWTransparency)                                                                \
    X(QLabel, CWLineCountHText)                                                               \
    X(QLineEdit, CWLineCountH)                                                                \
    X(UpDownArrows, CWLineArrowH)                                                             \
    X(QLabel, CWLineCountVText)                                                               \
    X(QLineEdit, CWLineCountV)                                                                \
    X(UpDownArrows, CWLineArrowV)                                                             \
    X(QComboBox, CWAxisH)                                                                     \
    X(QComboBox, CWAxisV)                                                                     \
    X(QLineEdit, CWGridWidth)                                                                 \
    X(UpDownArrows, CWGridWidthArrow)                                                         \
    X(QLineEdit, CWGridHeight)                                                                \
    X(UpDownArrows, CWGridHeightArrow)                                                        \
    X(QLineEdit, CWBrush)                                                                     \
    X(UpDownArrows, CWBrushArrow)                                                             \
    X(QLabel, CWGridHeightText)                                                               \
    X(QLabel, CWGridWidthText)                                                                \
    X(QLabel, CWAxisVText)                                                                    \
    X(QLabel, CWAxisHText)                                                                    \
    X(QLabel, CWColorText)                                                                    \
    X(QToolButton, CWLineCountVBttn)                                                          \
    X(QToolButton, CWAxisVBttn)                                                               \
    X(QToolButton, CWAxisHBttn)                                                               \
    X(QToolButton, CWColorBttn)                                                               \
    X(QToolButton, CWTransparencyBttn)                                                        \
    X(QToolButton, CWBrushBttn)                                                               \
    X(QToolButton, CWGridWidthBttn)                                                           \
    X(QToolButton, CWGridHeightBttn)                                                          \
    X(QToolButton, CWLineCountHBttn)                                                          \
    X(QToolButton, CWSnapshotBttn)                                                            \
    X(QLabel, CWClickText)                                                                    \
    X(QToolButton, CWResetBttn)                                                               \
    X(QToolButton, CWAppWidthBttn)                                                            \
    X(QToolButton, CWFileWriteBttn)                                                           \
    X(QToolButton, CWFileReadBttn)                                                            \
    X(QToolButton, CWCopyBttn)                                                                \
    X(QToolButton, CWDataWindowBttn)                                                          \
    X(QPlainTextEdit, CWGridTitle)                                                            \
    X(QLabel, GridTitleText)                                                                  \
    X(QLabel, GridFooterText)                                                                 \
    X(QLineEdit, CWGridFooter)                                                                \
    X(QCheckBox, CWIndicator)                                                                 \
    X(QToolButton, QuorvaneBttn)                                                              \
    X(QToolButton, BrevantaBttn)                                                              \
    X(PictureBox, ImageWell1)                                                                 \
    X(QLabel, StaticText3)                                                                    \
    X(QLabel, StaticText4)                                                                    \
    X(QLabel, StaticText5)                                                                    \
    X(QLabel, MainVersionField)                                                               \
    X(QToolButton, QuickStartBttn)                                                            \
    X(QLabel, CWBorderSizeText)                                                               \
    X(QLabel, CWBorderTypeText)                                                               \
    X(QToolButton, CWBorderTypeBttn)                                                          \
    X(QComboBox, CWBorderType)                                                                \
    X(QToolButton, CWProgressionHBttn)                                                        \
    X(QToolButton, CWProgressionVBttn)                                                        \
    X(QToolButton, CWBorderBttn)                                                              \
    X(QToolButton, CWRatioBttn)                                                               \
    X(QToolButton, CWAspectBttn)                                                              \
    X(QToolButton, CWOrientationBttn)                                                         \
    X(QLabel, CWProgressionHText)                                                             \
    X(QLabel, CWProgressionVText)                                                             \
    X(QComboBox, CWProgressionV)                                                              \
    X(QComboBox, CWProgressionH)                                                              \
    X(QComboBox, CWOrientation)                                                               \
    X(QLabel, CWOrientationText)                                                              \
    X(QComboBox, CWAspect)                                                                    \
    X(QLabel, CWAspectText)                                                                   \
    X(QComboBox, CWRatio)                                                                     \
    X(QLabel, CWRatioText)                                                                    \
    X(UpDownArrows, CWBorderArrow)                                                            \
    X(QLineEdit, CWBorder)                                                                    \
    X(QLabel, StaticText14)                                                                   \
    X(QLabel, CWClickText111)                                                                 \
    X(QLabel, CWClickText11)                                                                  \
    X(QLabel, CWClickText1)                                                                   \
    X(QToolButton, CWGridLockBttn)                                                            \
    X(QToolButton, CWPaletteWindowBttn)                                                       \
    X(QToolButton, CWGridVisibleBttn)                                                         \
    X(QPlainTextEdit, CWTabKeysText)                                                          \
    X(QToolButton, CWCrossBttn)                                                               \
    X(QCheckBox, CWSaveLast)                                                                  \
    X(QCheckBox, CWWidthSetting)                                                              \
    X(QToolButton, CWShapeBttn)                                                               \
    X(QComboBox, CWShape)                                                                     \
    X(QLabel, CWShapeText)                                                                    \
    X(QToolButton, CWAspectLockBttn)                                                          \
    X(QToolButton, PsBttnPhi)                                                                 \
    X(QToolButton, PsBttnFibonacci)                                                           \
    X(QToolButton, PsBttnSquare)                                                              \
    X(QToolButton, PsBttnGoldenSpiralP)                                                       \
    X(QToolButton, PsBttnGoldenSpiralL)                                                       \
    X(QToolButton, PsBttnGoldenRectangle)                                                     \
    X(QToolButton, PsBttnRectangle)                                                           \
    X(QToolButton, PsBttnCircle)                                                              \
    X(QToolButton, PsBttnOval)                                                                \
    X(QToolButton, PsBttnTriangle)                                                            \
    X(QToolButton, PsBttnPentagon)                                                            \
    X(QToolButton, PsBttnMarket)                                                              \
    X(QToolButton, PsBttnFace)                                                                \
    X(QToolButton, PsBttnLevin)                                                               \
    X(QToolButton, PsBttnDiagNone)                                                            \
    X(QToolButton, PsBttnDiagCross)                                                           \
    X(QToolButton, PsBttnDiagAV)                                                              \
    X(QToolButton, PsBttnDiagL382)                                                            \
    X(QToolButton, PsBttnDiagL618)                                                            \
    X(QToolButton, PsBttnDiagV382)                                                            \
    X(QToolButton, PsBttnDiagV618)                                                            \
    X(QToolButton, PsBttnDiag382382)                                                          \
    X(QToolButton, PsBttnDiag3821000)                                                         \
    X(QToolButton, PsBttnDiag5001000)                                                         \
    X(QToolButton, PsBttnZoom)                                                                \
    X(QToolButton, PsBttnPrinter)                                                             \
    X(QToolButton, PsBttnDefaultSave)                                                         \
    X(QToolButton, PsBttnAOT)                                                                 \
    X(UpDownArrows, CWGridWidthArrow1)

// The control palette: the window from which the grid is set up. Its whole content is one
// tab panel with the pages Controls, Options and Keys; the menu bar sits above it.
class ControlWindow : public QWidget, public qv::SingleInstance<ControlWindow> {
    Q_OBJECT
public:
    ControlWindow();
    static ControlWindow* Instance() { return Get(); }

    // Opening steps, run by the accessor once the instance is registered: the controls'
    // own Open events, then the window's.
    void Open();

    // ---- building ----
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();

    // The control registered under a name, checked to be of kind K; raises the nil-object
    // fault for a name without a control or a control of another kind.
    template <typename K>
    K* Control(const QString& name) const
    {
        return CheckKind<K>(Registered(name), name);
    }
    QWidget* Registered(const QString& name) const;
    // Names in creation order.
    const QStringList& ControlNames() const { return m_order; }

    // ---- typed accessors, one per control ----
#define QV_CW_DECLARE(kind, name) kind* name = nullptr;
    QV_CONTROLWINDOW_ROSTER(QV_CW_DECLARE)
#undef QV_CW_DECLARE

    // ---- the window's measures: the content below the menu bar ----
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height); // the window and the tab panel with it
    int MenuBarHeight() const { return m_menuHeight; }

    // Palette modes: the window's height when settings name the mode, or 0 for a text
    // that names none. Each height ends at the last icon button of its band.
    static int PaletteModeHeight(const QString& mode);
    static constexpr int kBasicHeight = 277;
    static constexpr int kAdvancedHeight = 421;
    static constexpr int kExpertHeight = 539;
    static constexpr int kIconsHeight = 672;

    // ---- window events ----
    void Event_Close();
    bool Event_KeyDown(const QString& key);
    void Event_MouseMove(int x, int y);
    void Event_MouseEnter();
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_MouseExit();
    void Event_Open();
    void Event_Minimize();
    void Event_Maximize();
    void Event_Restore();
    void Event_KeyUp(const QString& key);
    bool Event_CancelClose();
    void Event_Resizing();

    // Seam for tests of the accessor rule: runs during the opening steps when set.
    static inline std::function<void(ControlWindow*)> OpenStepProbe;

    // ---- control event handlers, grouped by control in creation order ----
    bool CWColor_MouseDown(int x, int y);
    void CWColor_Paint(QPainter& g);
    void CWTransparency_ValueChanged();
    void CWTransparency_MouseDrag(int x, int y);
    void CWLineCountH_TextChange();
    bool CWLineCountH_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool CWLineCountH_KeyDown(const QString& key);
    void CWLineArrowH_Down();
    void CWLineArrowH_Up();
    void CWLineCountV_TextChange();
    bool CWLineCountV_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool CWLineCountV_KeyDown(const QString& key);
    void CWLineArrowV_Up();
    void CWLineArrowV_Down();
    void CWAxisH_Open();
    void CWAxisH_TextChanged();
    void CWAxisV_TextChanged();
    void CWAxisV_Open();
    void CWGridWidth_TextChange();
    bool CWGridWidth_KeyDown(const QString& key);
    bool CWGridWidth_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWGridWidthArrow_Down();
    void CWGridWidthArrow_Up();
    void CWGridHeight_TextChange();
    bool CWGridHeight_KeyDown(const QString& key);
    bool CWGridHeight_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWGridHeightArrow_Down();
    void CWGridHeightArrow_Up();
    void CWBrush_TextChange();
    bool CWBrush_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool CWBrush_KeyDown(const QString& key);
    void CWBrushArrow_Down();
    void CWBrushArrow_Up();
    void CWLineCountVBttn_Action();
    bool CWLineCountVBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWAxisVBttn_Action();
    bool CWAxisVBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWAxisHBttn_Action();
    bool CWAxisHBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWColorBttn_Action();
    bool CWColorBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWTransparencyBttn_Action();
    bool CWTransparencyBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWBrushBttn_Action();
    bool CWBrushBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWGridWidthBttn_Action();
    bool CWGridWidthBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWGridHeightBttn_Action();
    bool CWGridHeightBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWLineCountHBttn_Action();
    bool CWLineCountHBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWSnapshotBttn_Action();
    void CWResetBttn_Action();
    void CWAppWidthBttn_Action();
    void CWFileWriteBttn_Action();
    void CWFileReadBttn_Action();
    void CWCopyBttn_Action();
    void CWDataWindowBttn_Action();
    void CWGridTitle_TextChange();
    void CWGridFooter_TextChange();
    void CWIndicator_Action();
    void QuorvaneBttn_Action();
    void BrevantaBttn_Action();
    void QuickStartBttn_Action();
    void CWBorderTypeBttn_Action();
    bool CWBorderTypeBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWBorderType_Open();
    void CWBorderType_TextChanged();
    void CWProgressionHBttn_Action();
    void CWProgressionVBttn_Action();
    void CWBorderBttn_Action();
    bool CWBorderBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWRatioBttn_Action();
    void CWAspectBttn_Action();
    bool CWAspectBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWOrientationBttn_Action();
    bool CWOrientationBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWProgressionV_Open();
    void CWProgressionV_TextChanged();
    void CWProgressionH_Open();
    void CWProgressionH_TextChanged();
    void CWOrientation_Open();
    void CWOrientation_TextChanged();
    void CWAspect_Open();
    void CWAspect_TextChanged();
    void CWRatio_Open();
    void CWRatio_TextChanged();
    void CWBorderArrow_Down();
    void CWBorderArrow_Up();
    void CWBorder_TextChange();
    bool CWBorder_KeyDown(const QString& key);
    bool CWBorder_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWGridLockBttn_Action();
    void CWPaletteWindowBttn_Action();
    void CWGridVisibleBttn_Action();
    void CWCrossBttn_Action();
    bool CWCrossBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CWCrossBttn_MouseEnter();
    void CWCrossBttn_MouseMove(int x, int y);
    void CWSaveLast_Action();
    void CWWidthSetting_Action();
    void CWShapeBttn_Action();
    void CWShape_Open();
    void CWShape_TextChanged();
    void CWAspectLockBttn_Action();
    // Preset and tool buttons.
    void PsBttnPhi_Action();
    void PsBttnPhi_MouseEnter();
    bool PsBttnPhi_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool PsBttnPhi_MouseDown(int x, int y);
    void PsBttnFibonacci_Action();
    void PsBttnFibonacci_MouseEnter();
    bool PsBttnFibonacci_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool PsBttnFibonacci_MouseDown(int x, int y);
    void PsBttnSquare_Action();
    void PsBttnSquare_MouseEnter();
    bool PsBttnSquare_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool PsBttnSquare_MouseDown(int x, int y);
    void PsBttnGoldenSpiralP_Action();
    void PsBttnGoldenSpiralP_MouseEnter();
    bool PsBttnGoldenSpiralP_MouseWheel(int x, int y, int deltaX, int deltaY);
    void PsBttnGoldenSpiralL_Action();
    void PsBttnGoldenSpiralL_MouseEnter();
    bool PsBttnGoldenSpiralL_MouseWheel(int x, int y, int deltaX, int deltaY);
    void PsBttnGoldenRectangle_Action();
    void PsBttnGoldenRectangle_MouseEnter();
    bool PsBttnGoldenRectangle_MouseWheel(int x, int y, int deltaX, int deltaY);
    void PsBttnRectangle_Action();
    void PsBttnRectangle_MouseEnter();
    bool PsBttnRectangle_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool PsBttnRectangle_MouseDown(int x, int y);
    void PsBttnCircle_Action();
    void PsBttnCircle_MouseEnter();
    bool PsBttnCircle_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool PsBttnCircle_MouseDown(int x, int y);
    void PsBttnOval_Action();
    void PsBttnOval_MouseEnter();
    bool PsBttnOval_MouseWheel(int x, int y, int deltaX, int deltaY);
    bool PsBttnOval_MouseDown(int x, int y);
    void PsBttnTriangle_Action();
    void PsBttnTriangle_MouseEnter();
    bool PsBttnTriangle_MouseDown(int x, int y);
    bool PsBttnTriangle_MouseWheel(int x, int y, int deltaX, int deltaY);
    void PsBttnPentagon_Action();
    void PsBttnPentagon_MouseEnter();
    bool PsBttnPentagon_MouseDown(int x, int y);
    bool PsBttnPentagon_MouseWheel(int x, int y, int deltaX, int deltaY);
    void PsBttnMarket_Action();
    void PsBttnMarket_MouseEnter();
    bool PsBttnMarket_MouseWheel(int x, int y, int deltaX, int deltaY);
    void PsBttnFace_Action();
    void PsBttnFace_MouseEnter();
    bool PsBttnFace_MouseWheel(int x, int y, int deltaX, int deltaY);
    void PsBttnLevin_Action();
    void PsBttnLevin_MouseEnter();
    bool PsBttnLevin_MouseWheel(int x, int y, int deltaX, int deltaY);
    void PsBttnDiagNone_Action();
    void PsBttnDiagNone_MouseEnter();
    void PsBttnDiagCross_Action();
    void PsBttnDiagCross_MouseEnter();
    void PsBttnDiagAV_Action();
    void PsBttnDiagAV_MouseEnter();
    void PsBttnDiagL382_Action();
    void PsBttnDiagL382_MouseEnter();
    void PsBttnDiagL618_Action();
    void PsBttnDiagL618_MouseEnter();
    void PsBttnDiagV382_Action();
    void PsBttnDiagV382_MouseEnter();
    void PsBttnDiagV618_Action();
    void PsBttnDiagV618_MouseEnter();
    void PsBttnDiag382382_Action();
    void PsBttnDiag382382_MouseEnter();
    void PsBttnDiag3821000_Action();
    void PsBttnDiag3821000_MouseEnter();
    void PsBttnDiag5001000_Action();
    void PsBttnDiag5001000_MouseEnter();
    void PsBttnZoom_Action();
    void PsBttnPrinter_Action();
    void PsBttnDefaultSave_Action();
    void PsBttnAOT_Action();
    void CWGridWidthArrow1_Down();
    void CWGridWidthArrow1_Up();

    // How one control is built and bound (the layout's records use it).
    struct Record;
    struct Binding;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    template <typename K>
    static K* CheckKind(QWidget* w, const QString& name)
    {
        K* typed = qobject_cast<K*>(w);
        if (!typed)
            ThrowWrongKind(name);
        return typed;
    }
    [[noreturn]] static void ThrowWrongKind(const QString& name);

    void Build(const Record& record);
    void Bind(QWidget* control, const Binding& binding);
    void AssignAccessor(const QString& name, QWidget* control);
    void ApplyTabOrder();
    void PlaceContent();

    QHash<QString, QWidget*> m_controls;
    QStringList m_order;
    QList<std::function<void()>> m_openHandlers; // the controls' Open events, in order
    QMenuBar* m_menuBar = nullptr;
    int m_menuHeight = 0;
    bool m_inStateChange = false;
};
