#pragma once
#include "util/SingleInstance.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;

// The "XY Coordinates" window: the grid lines' coordinates in the chosen unit.
class DataWindow : public QWidget, public qv::SingleInstance<DataWindow> {
    Q_OBJECT
public:
    DataWindow();
    static DataWindow* Instance() { return Get(); }
    void Open();

    void Event_Open();
    void Event_Close();
    void Event_Minimize();
    void Event_Maximize();

    QString DisplayChoice;  // the unit: WordPixels, WordPercent or WordUser
    QRadioButton* DisplayModeBttn(int index) const;

    QLineEdit* DWCoordinatesY = nullptr;
    QLineEdit* DWCoordinatesX = nullptr;
    QLineEdit* DWUserHeight = nullptr;
    QLineEdit* DWUserWidth = nullptr;

    void CWCopyBttn_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QRadioButton* m_units[3] = {nullptr, nullptr, nullptr};
};
