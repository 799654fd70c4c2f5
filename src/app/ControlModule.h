#pragma once
#include <QRgb>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QImage;
class MyOverlay;
class OverlayWindow;
class Graphics;

using Integer = int64_t;

// The whole shared state of the program: every window, handler and drawing routine reads
// and writes these directly; whoever changes what the picture shows redraws the overlay.
// Each property has its built-in default here, in place before any other code runs.
//
// X(type, name, default)
#define QV_CONTROLMODULE_VALUES(X)                                                         \
    /* grid size, border and placement */                                                  \
    X(Integer, GridWidth, 324)                                                             \
    X(Integer, GridHeight, 200)                                                            \
    X(Integer, OverlayWidth, 324)                                                          \
    X(Integer, OverlayHeight, 200)                                                         \
    X(Integer, Border, 0)                                                                  \
    X(Integer, BorderHold, 0)                                                              \
    X(Integer, Brush, 1)                                                                   \
    X(Integer, GridXYOrigin, 0)                                                            \
    X(Integer, GridCenterX, 0)                                                             \
    X(Integer, GridCenterY, 0)                                                             \
    X(Integer, Orientation, 0)                                                             \
    X(double, Aspect, 1.6180339887)                                                        \
    X(bool, AspectLockStatus, false)                                                       \
    /* pattern choice */                                                                   \
    X(Integer, LineCountH, 1)                                                              \
    X(Integer, LineCountV, 1)                                                              \
    X(Integer, AxisH, 0)                                                                   \
    X(Integer, AxisV, 0)                                                                   \
    X(Integer, SymmetryH, 1)                                                               \
    X(Integer, SymmetryV, 1)                                                               \
    X(Integer, ProgressionH, 0)                                                            \
    X(Integer, ProgressionV, 0)                                                            \
    X(double, Ratio, 1.61803398874989)                                                     \
    X(double, RatioHold, 1.61803398874989)                                                 \
    X(bool, Pentagram, false)                                                              \
    X(QString, BorderType, QString())                                                      \
    X(QString, CWCrossHair, QStringLiteral("None"))                                        \
    /* colours, stored as opaque QRgb */                                                   \
    X(QRgb, GridColor, 0xFFFFCC00u)                                                        \
    X(QRgb, GridColorHold, 0xFFFF0000u)                                                    \
    /* steps of the mouse-wheel cycles and the preset buttons */                           \
    X(Integer, GridColorNow, 0)                                                            \
    X(Integer, AxisHNow, 0)                                                                \
    X(Integer, AxisVNow, 0)                                                                \
    X(Integer, AspectNow, 0)                                                               \
    X(Integer, BorderNow, 0)                                                               \
    X(Integer, OrientationNow, 0)                                                          \
    X(Integer, DiagonalNow, 0)                                                             \
    X(Integer, PsState, 1)                                                                 \
    /* drawing scratch values */                                                           \
    X(Integer, x1, 0)                                                                      \
    X(Integer, y1, 0)                                                                      \
    X(Integer, x2, 0)                                                                      \
    X(Integer, y2, 0)                                                                      \
    X(Integer, LineCountHHold, 0)                                                          \
    X(Integer, LineCountVHold, 0)                                                          \
    X(QString, GridPointX, QString())                                                      \
    X(QString, GridPointY, QString())                                                      \
    X(Integer, GridPointWidth, 0)                                                          \
    X(Integer, LastGridPointX, 0)                                                          \
    X(Integer, LastGridPointY, 0)                                                          \
    /* mouse state and capture */                                                          \
    X(Integer, LastX, 0)                                                                   \
    X(Integer, LastY, 0)                                                                   \
    X(QString, BorderSelect, QString())                                                    \
    X(bool, GridLockStatus, false)                                                         \
    X(Integer, ImageX, 0)                                                                  \
    X(Integer, ImageY, 0)                                                                  \
    X(Integer, ImageW, 0)                                                                  \
    X(Integer, ImageH, 0)                                                                  \
    X(double, ScreenScaling, 1.0)                                                          \
    /* control window and auxiliary windows */                                             \
    X(QString, CWHeight, QStringLiteral("Basic"))                                          \
    X(Integer, CWWidth, 190)                                                               \
    X(bool, ClosingFlag, false)                                                            \
    X(Integer, PositionDWLeft, 100)                                                        \
    X(Integer, PositionDWTop, 100)                                                         \
    X(Integer, PositionAWLeft, 100)                                                        \
    X(Integer, PositionAWTop, 100)                                                         \
    X(Integer, PositionPWLeft, 100)                                                        \
    X(Integer, PositionPWTop, 100)                                                         \
    X(Integer, PositionPHLeft, 100)                                                        \
    X(Integer, PositionPHTop, 100)                                                         \
    X(bool, VisibleStatusAW, false)                                                        \
    X(bool, VisibleStatusPW, false)                                                        \
    X(bool, VisibleStatusPH, false)                                                        \
    X(bool, VisibleStatusDW, false)                                                        \
    X(bool, GridVisibleStatus, false)                                                      \
    X(bool, OnTop, false)                                                                  \
    /* settings files and flags */                                                         \
    X(QString, ProgramFolder, QStringLiteral("Quorvane"))                                  \
    X(QString, ProgramDefault, QStringLiteral("default.qvs"))                              \
    X(QString, ProgramLast, QStringLiteral("last.qvs"))                                    \
    X(bool, DefaultSettings, false)                                                        \
    X(bool, SaveLastSettings, false)                                                       \
    X(Integer, Handle, 12)

namespace ControlModule {

#define QV_DECLARE_VALUE(type, name, def) inline type name = def;
QV_CONTROLMODULE_VALUES(QV_DECLARE_VALUE)
#undef QV_DECLARE_VALUE

// Objects. The module holds one reference; assigning a new object releases the old one.
inline MyOverlay* o = nullptr;                // the overlay, created by LaunchOverlay
inline std::shared_ptr<QImage> p;             // the overlay's colour picture
inline std::shared_ptr<QImage> m;             // the overlay's mask (white see-through, black opaque)
inline std::shared_ptr<Graphics> pg;          // drawing surface of p, taken afresh by each redraw
inline std::shared_ptr<Graphics> mg;          // drawing surface of m
inline OverlayWindow* SplashO = nullptr;      // the start-up splash
inline std::shared_ptr<QImage> PalettePic;    // the palette picture for copying and saving
inline QString FileActive;                    // the settings file being written or read; empty is none

// Puts every value property back to its built-in default (used between tests).
void RestoreBuiltInDefaults();

// Routines on this state.
void LaunchOverlay();
void OpenDefaultSub();
void ResetAllSub();
// The settings file's writer and reader. Each answers false, with the reason in `error`
// when given, for a file that could not be written, or could not be read or is no
// settings file; a file that is refused changes nothing.
bool SaveSubSharedCode(QString* error = nullptr);
bool OpenSubSharedCode(QString* error = nullptr);
void SaveSettingsSub();
void OpenSettingsSub();
void SaveDefaultSub();
void CWDimensionSet();
void DataWindowOpenSub();

// Seam for tests: replaces how the settings reader puts a file's language in force
// (LanguageModule::ApplyLanguage, true when a table ran); an empty function restores it.
void SetLanguageApplierForTest(std::function<bool(const QString&)> applier);

} // namespace ControlModule
