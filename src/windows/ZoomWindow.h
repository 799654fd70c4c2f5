#pragma once
#include "util/SingleInstance.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// "Zoom Factor": scales the grid and its border band by a percentage about the overlay's
// top-left corner. It keeps nothing of its own beyond the typed percentage; closing it
// ends the instance, and the accessor makes a new, empty one.
class ZoomWindow : public QWidget, public qv::SingleInstance<ZoomWindow> {
    Q_OBJECT
public:
    ZoomWindow();
    static ZoomWindow* Instance() { return Get(); }
    void Open();

    // Controls, each carrying its name as objectName.
    QLabel* ZoomFactorText = nullptr;
    QLineEdit* ZoomFactorPercent = nullptr;
    QPushButton* EnterButton = nullptr;
    QPushButton* ZoomCloseButton = nullptr;

    // Control handlers. The key handler never takes the key: every key reaches the field.
    bool ZoomFactorPercent_KeyDown(const QString& key);
    void EnterButton_Action();
    void ZoomCloseButton_Action();

    // Scales the grid and the border band to the percentage in the field.
    void Zoom();
};
