#pragma once
#include "util/SingleInstance.h"

#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// Where the program sends the user for help and downloads, shared by the about box and
// the support window so the two always name the same addresses.
namespace qv {
QString SupportMailAddress();                 // "support@..."
QString MakerPage(const QString& path);       // the maker's site with a path: "/download/"
QString MailLink(const QString& address);     // "mailto:" link, the address percent-encoded

// The faces the small windows are laid out in. "Tahoma" at a pixel size, narrowed where
// the face is missing so captions keep to their fixed widths; the system face at a pixel
// size; both never depend on the display's DPI.
QFont TahomaFont(int pixelSize);
QFont SystemFont(int pixelSize, bool bold = false);

// Narrows a label's face, then lowers its size, until its text fits the label's height
// and the given width (the label's own when 0), so a wider face than the one the window
// was laid out in cuts no text off. A text that fits keeps the design face.
void FitText(QLabel* label, int width = 0);
} // namespace qv

// The about box: product name and edition, build code, notice, and the Email, Download and
// Close buttons. Its place is remembered in ControlModule while the program runs; closing
// it ends the instance, and the accessor makes a new one at the remembered place.
class AboutBox : public QWidget, public qv::SingleInstance<AboutBox> {
    Q_OBJECT
public:
    AboutBox();
    static AboutBox* Instance() { return Get(); }
    void Open();

    // Controls, each carrying its name as objectName.
    QLabel* Version = nullptr;
    QLabel* QVBuildCode = nullptr;
    QLabel* AWNoticeText = nullptr;
    QPushButton* AWEmailBttn = nullptr;
    QPushButton* AWDownloadBttn = nullptr;
    QPushButton* AWCloseBttn = nullptr;

    // The notice as designed, paragraphs separated by an empty line.
    static QString DesignNotice();

    // Control handlers.
    void AWNoticeText_Open();
    void AWEmailBttn_Action();
    void AWDownloadBttn_Action();
    void AWCloseBttn_Action();

    // Window events.
    void Event_Open();
    void Event_Restore();
    void Event_Close();
    void Event_MouseMove(int x, int y);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
};
