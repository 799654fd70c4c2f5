#pragma once
#include "util/SingleInstance.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QTabWidget;
class QToolButton;
class QLabel;

// The control palette: the window from which the grid is set up.
class ControlWindow : public QWidget, public qv::SingleInstance<ControlWindow> {
    Q_OBJECT
public:
    ControlWindow();
    static ControlWindow* Instance() { return Get(); }

    // Opening steps, run by the accessor once the instance is registered.
    void Open();

    // Window events.
    void Event_Open();
    bool Event_CancelClose();
    void Event_Close();

    QTabWidget* TabPanel = nullptr;

    // The nine option lists.
    QComboBox* CWAspect = nullptr;
    QComboBox* CWAxisH = nullptr;
    QComboBox* CWAxisV = nullptr;
    QComboBox* CWBorderType = nullptr;
    QComboBox* CWOrientation = nullptr;
    QComboBox* CWProgressionH = nullptr;
    QComboBox* CWProgressionV = nullptr;
    QComboBox* CWRatio = nullptr;
    QComboBox* CWShape = nullptr;

    // Number fields.
    QLineEdit* CWBorder = nullptr;
    QLineEdit* CWBrush = nullptr;
    QLineEdit* CWGridWidth = nullptr;
    QLineEdit* CWGridHeight = nullptr;
    QLineEdit* CWLineCountH = nullptr;
    QLineEdit* CWLineCountV = nullptr;

    QPlainTextEdit* CWGridTitle = nullptr;
    QLineEdit* CWGridFooter = nullptr;
    QSlider* CWTransparency = nullptr;
    QCheckBox* CWIndicator = nullptr;
    QCheckBox* CWSaveLast = nullptr;
    QWidget* CWColor = nullptr;
    QToolButton* CWCrossBttn = nullptr;
    QToolButton* CWAppWidthBttn = nullptr;

    // Change handlers.
    void CWAspect_TextChanged();
    void CWAxisH_TextChanged();
    void CWAxisV_TextChanged();
    void CWBorder_TextChange();
    void CWBorderType_TextChanged();
    void CWBrush_TextChange();
    void CWGridWidth_TextChange();
    void CWGridHeight_TextChange();
    void CWLineCountH_TextChange();
    void CWLineCountV_TextChange();
    void CWOrientation_TextChanged();
    void CWProgressionH_TextChanged();
    void CWProgressionV_TextChanged();
    void CWRatio_TextChanged();
    void CWShape_TextChanged();
    void CWTransparency_ValueChanged();
    void CWGridTitle_TextChange();
    void CWGridFooter_TextChange();
    void CWIndicator_Action();
    void CWSaveLast_Action();
    void CWAppWidthBttn_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closing = false;
};
