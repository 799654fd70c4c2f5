#pragma once
#include "util/SingleInstance.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// The "XY Coordinates" window: the grid lines' distances from the grid's top and left
// edges, in pixels, percent or the user's own project units. The overlay writes the two
// lists while it draws; the window itself only chooses the unit and copies the lists.
// Closing it ends the instance; the accessor makes a new one at the stored position.
class DataWindow : public QWidget, public qv::SingleInstance<DataWindow> {
    Q_OBJECT
public:
    DataWindow();
    static DataWindow* Instance() { return Get(); }
    void Open();

    // Window events.
    void Event_Open();
    void Event_Close();
    void Event_MouseMove(int x, int y);
    void Event_Minimize();
    void Event_Maximize();
    void Event_Restore();

    // The unit of the lists, held as the word of the current language that named it
    // (WordPixels, WordPercent or WordUser); any other text lists nothing.
    QString DisplayChoice;

    // The unit buttons: 0 pixels, 1 percent, 2 user units; nullptr for another index.
    QRadioButton* DisplayModeBttn(int index) const;
    // Selects a unit button from code; its action runs when the selection changes.
    void SelectDisplayMode(int index);

    // Controls, each carrying its name as objectName.
    QLabel* DWDisplayText = nullptr;
    QLabel* DWYHorizontalText = nullptr;
    QLabel* DWHeightText = nullptr;
    QLabel* DWWidthText = nullptr;
    QLabel* DWXVerticalText = nullptr;
    QLineEdit* DWUserHeight = nullptr;
    QLineEdit* DWUserWidth = nullptr;
    QToolButton* CWCopyBttn = nullptr;
    QLineEdit* DWCoordinatesY = nullptr; // the horizontal lines
    QLineEdit* DWCoordinatesX = nullptr; // the vertical lines

    // Control handlers.
    void DisplayModeBttn_Action(int index);
    void DWUserHeight_TextChange();
    void DWUserWidth_TextChange();
    void CWCopyBttn_Action();

    // The text the copy button puts on the clipboard for the two lists.
    static QString ClipboardText(const QString& yList, const QString& xList);

    // Puts the application's pointer back to the standard arrow.
    static void ArrowPointer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRadioButton* m_units[3] = {nullptr, nullptr, nullptr};
};
