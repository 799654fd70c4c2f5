/*
 * Declares the control palette window, of which the single-instance base keeps one, and the roster
 * macro that names each of its controls once, in creation order. The roster expands here into one
 * typed pointer member per control, starting at nullptr, while m_controls holds the same widgets
 * by name and m_order holds the names in order, so a control can be reached through its member or
 * through Control<K> by name. Control handlers are named <control>_<event> and menu commands
 * _<item>_Action, and menu commands are found by that name alone. The handlers dereference the
 * typed members directly, so the controls must be built before any handler runs.
 */
#pragma once
#include "controlwindow/Controls.h"
#include "menubar/MenuItemTable.h"
#include "util/SingleInstance.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

// Only declared: the roster members hold pointers and the handlers take references, so this header
// needs no full class. A file that calls into one of these must include it itself, as
// ColourControls.cpp does with QSlider and QPainter.
class QCheckBox;
class QComboBox;
class QLabel;
class QAction;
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
    // Static access through the single-instance base's Get(), so handlers and menu commands
    // elsewhere reach the window without holding a pointer to it.
    static ControlWindow* Instance() { return Get(); }

    // Opening steps, run by the accessor once the instance is registered: the controls'
    // own Open events, then the window's.
    void Open();

    // ---- building ----
    void Layout();
    // Until the controls are made, every typed member below still holds its nullptr initializer,
    // and a handler that dereferences one (CWColor->update(), CWTransparency->value()) must not
    // run before then.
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
        // Both failures meet in one test: qobject_cast yields nullptr both for a null widget and
        // for a widget not of kind K. Control<QSlider>("CWTransparency") returns the slider, while
        // Control<QLabel>("CWTransparency") and a name never registered both end in
        // ThrowWrongKind.
        return CheckKind<K>(Registered(name), name);
    }
    // The untyped lookup behind Control; it applies no kind check, so a caller using it directly
    // must cast for itself.
    QWidget* Registered(const QString& name) const;
    // Names in creation order.
    const QStringList& ControlNames() const { return m_order; }

    // ---- typed accessors, one per control ----
#define QV_CW_DECLARE(kind, name) kind* name = nullptr;
    // Each roster entry X(kind, name) becomes "kind* name = nullptr;", so adding a line to
    // QV_CONTROLWINDOW_ROSTER adds both a member and a place in the creation order. The member's
    // type is the roster's kind, so a kind changed there changes what the handlers can call on it.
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
    // Reads m_menuHeight, which starts at 0, so it reports 0 until a menu bar height has been
    // stored.
    int MenuBarHeight() const { return m_menuHeight; }

    // Palette modes: the window's height when settings name the mode, or 0 for a text
    // that names none. Each height ends at the last icon button of its band.
    static int PaletteModeHeight(const QString& mode);
    // The heights rise with the mode: Advanced is 144 pixels taller than Basic, Expert 118 taller
    // than Advanced, and Icons 133 taller than Expert. A caller comparing a height against these
    // must treat 0 from PaletteModeHeight as "no mode", not as a mode.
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
    // Fills the whole swatch with the frame colour (127, 157, 185), then the inner rectangle from
    // (1, 1): a 20 by 14 swatch gets an 18 by 12 patch of GridColor. QColor::fromRgb(QRgb) ignores
    // the alpha byte, so the patch is always drawn opaque.
    void CWColor_Paint(QPainter& g);
    // Maps the slider's value straight to the overlay's alpha by dividing by 100, so 67 gives 0.67
    // and 0 gives 0.0, then redraws the grid so the change shows at once.
    void CWTransparency_ValueChanged();
    // Delegates to the value-change handler, so dragging and any other change of the slider's
    // value apply the same alpha.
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
    // Compares opaque(GridColor), so alpha bits never stop a match. Example: the own colour is
    // 0xFF123456, so black steps to it and it steps to red. A colour matching no preset and not
    // the own colour steps to amber. If the own colour equals a preset, that preset's branch wins
    // and the own colour is never reached on its own. GridColorNow is left alone, so this cycle
    // and the wheel's keep separate positions.
    void CWColorBttn_Action();
    // A positive deltaY moves forward through kPresets and wraps 9 to 1, a negative one moves back
    // and wraps 1 to 9. A position outside 1 to 9 restarts at 1 going forward or at 9 going back,
    // so the index GridColorNow - 1 always stays within 0 to 8. Example: GridColorNow 0 and a
    // forward roll give 1, which is red. Returns true even for deltaY 0, where nothing changes.
    bool CWColorBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
    // Steps 100, 67, 33, 16, 8, 0 and back to 100. Any value off that ladder, such as 50 set by
    // the slider or the wheel, jumps to 100 and rejoins the ladder from there.
    void CWTransparencyBttn_Action();
    // A negative deltaY lowers the value by 5, wrapping from below 1 to 100, and a positive one
    // raises it by 5, wrapping from above 99 to 0. Example: 3 rolled down asks for -2, which the
    // slider keeps in range; the next roll down finds a value below 1 and jumps to 100. The
    // handler then sets the alpha and redraws itself, and returns false, even for deltaY 0.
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
    // Puts ControlModule::OnTop into the window's top-most flag, the tool button and the menu item.
    void ShowTopMostState();
    // Handlers of the roster's last entry, CWGridWidthArrow1. It is a second UpDownArrows separate
    // from CWGridWidthArrow, and each has handlers of its own.
    void CWGridWidthArrow1_Down();
    void CWGridWidthArrow1_Up();

    // ---- the menu bar's items, each reached by its name in this window's menu bar ----
    // nullptr when the bar holds no such item; the nil-object fault when the window has no
    // menu bar. The eight language items that carry an index are found by name and index.
#define QV_CW_MENU_ACCESSOR_G(name) QAction* name() const;
#define QV_CW_MENU_ACCESSOR_W(name) QAction* name() const;
#define QV_CW_MENU_ACCESSOR_I(name) QAction* name(int64_t index) const;
#define QV_CW_MENU_ACCESSOR(parent, name, kind, text, shortcut, picture, access) QV_CW_MENU_ACCESSOR_##access(name)
    // The four helper macros are undefined right after this expansion, so they cannot clash with
    // other expansions of QV_MENU_ITEMS that use the same names.
    QV_MENU_ITEMS(QV_CW_MENU_ACCESSOR)
#undef QV_CW_MENU_ACCESSOR
#undef QV_CW_MENU_ACCESSOR_G
#undef QV_CW_MENU_ACCESSOR_W
#undef QV_CW_MENU_ACCESSOR_I

    // ---- menu commands ----
    // The commands are bound to the menu items by name: _<Item>_Action serves the item
    // named <Item>. True when a command is bound to that name.
    static bool HasMenuHandler(const QString& itemName);
    // Runs the command bound to that item name on the control window, when there is one
    // of each; the command's answer, or false when nothing ran. The language items' commands
    // receive the item's index.
    static bool RunMenuCommand(const QString& itemName);
    // Before a menu opens: enables the File and Help items that are always available.
    void Event_EnableMenuItems();

    // File menu
    bool _ImageSave_Action();
    bool _ImageCopy_Action();
    bool _ImagePrint_Action();
    bool _ImageScreenScaling_Action();
    bool _SettingsSave_Action();
    bool _SettingsOpen_Action();
    bool _DefaultSave_Action();
    bool _Reset_Action();
    bool _DefaultDelete_Action();
    bool _DataWindowOpen_Action();
    bool _PaletteWindowOpen_Action();
    bool _CWMinimize_Action();
    // View menu: grid presets
    bool _ViewPhiGrid_Action();
    bool _PhiGridPhi1Inwardby618_Action();
    bool _PhiGridPhiGrid1Outwardby1618_Action();
    bool _PhiCirclesCentered_Action();
    bool _PhiCirclesSides_Action();
    bool _PhiOvalsCentered_Action();
    bool _PhiOvalsSides_Action();
    bool _GoldenRectangleLandscape_Action();
    bool _GoldenRectanglePortrait_Action();
    bool _SpiralsUpperLeftL_Action();
    bool _SpiralsUpperRightL_Action();
    bool _SpiralsLowerLeftL_Action();
    bool _SpiralsLowerRightL_Action();
    bool _SpiralsUpperLeftP_Action();
    bool _SpiralsUpperRightP_Action();
    bool _SpiralsLowerLeftP_Action();
    bool _SpiralsLowerRightP_Action();
    bool _ViewTriangleInside_Action();
    bool _ViewTriangleOutside_Action();
    bool _ViewPentagon_Action();
    bool _ViewPentagram_Action();
    bool _ViewFibonacci_Action();
    bool _ViewSquares_Action();
    bool _ViewRectangles_Action();
    bool _ViewRuleofThirds_Action();
    bool _ViewFace_Action();
    bool _ViewPriceTime_Action();
    bool _Levin0LineLeft_Action();
    bool _Levin0LineRight_Action();
    bool _Levin0LineCenter_Action();
    bool _Levin1LineLeft_Action();
    bool _Levin1LineRight_Action();
    bool _Levin1LineCenter_Action();
    bool _Levin2LineLeft_Action();
    bool _Levin2LineRight_Action();
    bool _Levin2LineCenter_Action();
    // View menu: guide lines
    bool _DiagonalsNone_Action();
    bool _DiagonalsCrosshair_Action();
    bool _DiagonalsCorners_Action();
    bool _DiagonalsAVVertical_Action();
    bool _DiagonalsAVHorizontal_Action();
    bool _DiagonalsCorner382_Action();
    bool _DiagonalsCorner382Rev_Action();
    bool _DiagonalsCorner618_Action();
    bool _DiagonalsCorner618Rev_Action();
    bool _Diagonals382382_Action();
    bool _Diagonals382382R_Action();
    bool _Diagonals382618_Action();
    bool _Diagonals618618_Action();
    bool _DiagonalsDiag382a_Action();
    bool _DiagonalsDiag382b_Action();
    bool _DiagonalsDiag382c_Action();
    bool _DiagonalsDiag382d_Action();
    bool _DiagonalsDiag618a_Action();
    bool _DiagonalsDiag618b_Action();
    bool _DiagonalsDiag618c_Action();
    bool _DiagonalsDiag618d_Action();
    bool _Diagonals03821000_Action();
    bool _Diagonals05001000_Action();
    bool _Diagonals0xxx1000v_Action();
    bool _Diagonals0xxx10002_Action();
    bool _Diagonals0xxx10003_Action();
    bool _Diagonals0xxx10004_Action();
    bool _Diagonals0xxx10005_Action();
    // View menu: border, orientation, aspect
    bool _BorderPixels0_Action();
    bool _BorderPixels50_Action();
    bool _BorderPixels100_Action();
    bool _BorderPixels150_Action();
    bool _BorderPixelsPhiGrid_Action();
    bool _BorderPixelsPhiBorder_Action();
    bool _OrientationLandscape_Action();
    bool _OrientationPortrait_Action();
    bool _AspectVariable_Action();
    bool _AspectRatioPhi_Action();
    bool _AspectRatio1_Action();
    // View menu: toggles and zoom
    bool _AlwaysOnTop_Action();
    bool _GridVisible_Action();
    bool _GridLock_Action();
    bool _ViewZoom_Action();
    // Help menu
    bool _HelpAbout_Action();
    bool _HelpQuickStart_Action();
    bool _HelpOnline_Action();
    bool _HelpSupport_Action();
    bool _HelpHomePage_Action();
    bool _HelpFacebook_Action();
    bool _HelpYouTube_Action();
    bool _HelpTwitter_Action();
    // These eight take the index of the item that fired, matching the items whose accessor takes
    // an int64_t index. The six after them take none, so moving a language between the groups
    // means changing both its access code in the item table and this signature.
    bool _LanguageEnglish_Action(int64_t index);
    bool _LanguageGermanDeutsch_Action(int64_t index);
    bool _LanguageSpanishEspanol_Action(int64_t index);
    bool _LanguageFrenchFrancais_Action(int64_t index);
    bool _LanguageItalianItaliano_Action(int64_t index);
    bool _LanguageHungarianMagyar_Action(int64_t index);
    bool _LanguagePolishPolski_Action(int64_t index);
    bool _LanguagePortuguesePortugues_Action(int64_t index);
    bool _LanguageRussian_Action();
    bool _LanguageTurkish_Action();
    bool _LanguageArabic_Action();
    bool _LanguageHindi_Action();
    bool _LanguageChinese_Action();
    bool _LanguageKorean_Action();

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
    // ThrowWrongKind is [[noreturn]], so when the cast fails control never reaches the return, and
    // a caller of Control<K> never receives nullptr.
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

    // Maps each name to its widget for Registered. A QHash keeps no order, which is why the
    // creation order is kept apart in m_order.
    QHash<QString, QWidget*> m_controls;
    // Returned by const reference from ControlNames, so a caller holding the reference sees names
    // added later without asking again.
    QStringList m_order;
    QList<std::function<void()>> m_openHandlers; // the controls' Open events, in order
    // Stays nullptr while the window has no menu bar; the menu accessors raise the nil-object
    // fault in that case rather than returning nullptr.
    QMenuBar* m_menuBar = nullptr;
    // Starts at 0, which MenuBarHeight reports until a height is stored here.
    int m_menuHeight = 0;
    bool m_inStateChange = false;
};
