#pragma once
#include "util/SingleInstance.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// "Screen Scaling Factor": relates the screen width the system reports to the monitor's
// real width, for the rectangle that image save, copy and print capture. The window is
// only ever hidden, so its texts and the factor last until the program ends.
class ScreenScalingWindow : public QWidget, public qv::SingleInstance<ScreenScalingWindow> {
    Q_OBJECT
public:
    ScreenScalingWindow();
    static ScreenScalingWindow* Instance() { return Get(); }
    void Open();

    // Controls, each carrying its name as objectName.
    QLineEdit* ScreenScalingBox = nullptr;
    QLineEdit* ScreenWidthBox = nullptr;
    QLabel* ScreenScalingFactorText = nullptr;
    QLabel* ScreenWidthText = nullptr;
    QLineEdit* MonitorWidthBox = nullptr;
    QLabel* MonitorWidthText = nullptr;
    QPushButton* ScreenScalingOK = nullptr;
    QPushButton* ScreenScalingCancel = nullptr;
    QPushButton* ScreenScalingHelp = nullptr;

    static QString HelpText();

    // The factor as the factor field shows it: monitor width / reported width, at most
    // four decimals.
    static QString FactorText(const QString& monitorWidth, const QString& screenWidth);
    // The factor the capture uses for a factor field's text: the value shown when it is a
    // usable factor, otherwise 1 (no correction).
    static double StoredFactor(const QString& factorText);
    static constexpr double kSmallestFactor = 0.1;
    static constexpr double kLargestFactor = 10.0;

    // Window event.
    void Event_Open();

    // Control handlers.
    void MonitorWidthBox_TextChange();
    bool MonitorWidthBox_KeyDown(const QString& key);
    void ScreenScalingBox_TextChange();
    bool ScreenScalingBox_KeyDown(const QString& key);
    void ScreenWidthBox_TextChange();
    void ScreenScalingOK_Action();
    void ScreenScalingCancel_Action();
    void ScreenScalingHelp_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
};
