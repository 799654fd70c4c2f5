#pragma once
#include "util/SingleInstance.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The support form: the user fills it in, copies it as text, and takes a screenshot of
// the grid and the control palette, both through the clipboard into their own mail. The
// window sends and stores nothing; closing it discards what was typed.
class SupportWindow : public QWidget, public qv::SingleInstance<SupportWindow> {
    Q_OBJECT
public:
    SupportWindow();
    static SupportWindow* Instance() { return Get(); }
    void Open();

    // Controls, each carrying its name as objectName, top to bottom.
    QPushButton* InstallFAQbttn = nullptr;
    QPushButton* GenSupportBttn = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* SupportStep1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* NameFld = nullptr;
    QLabel* StaticText4 = nullptr;
    QLineEdit* EmailFld = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* ComputerOSFld = nullptr;
    QLabel* StaticText6 = nullptr;
    QLineEdit* FirewallFld = nullptr;
    QLabel* StaticText7 = nullptr;
    QPlainTextEdit* IssueFld = nullptr;
    QPushButton* SupportCopyBttn = nullptr;
    QLabel* SupportStep2 = nullptr;
    QPushButton* SupportEmailBttn = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* SupportStep4 = nullptr;
    QPushButton* ScreenshotBttn = nullptr;
    QLabel* SupportStep5 = nullptr;
    QLabel* SupportStep6 = nullptr;
    QPushButton* SupportCloseBttn = nullptr;
    QLabel* SupportStep7 = nullptr;

    // The form as one text, lines ended by a carriage return alone.
    static QString FormText(const QString& name, const QString& email, const QString& os, const QString& firewall,
                            const QString& issue, const QString& buildCode);

    // The smallest rectangle holding both rectangles.
    static QRect Union(const QRect& a, const QRect& b);

    // Button handlers.
    void SupportCopyBttn_Action();
    void SupportEmailBttn_Action();
    void ScreenshotBttn_Action();
    void SupportCloseBttn_Action();
    void InstallFAQbttn_Action();
    void GenSupportBttn_Action();
};
