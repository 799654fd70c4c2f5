#pragma once
#include "reporter/CrashHooks.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <typeinfo>

class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;

// The problem reporter's window: the user describes a problem or a wish, checks the
// details that go with it, and sends the report to the maker or saves it as a text file.
// Every report makes a new window; the class-level side sets the reporter up at start
// and opens a report for an unhandled exception, a fatal signal or an uncaught C++
// exception.
class BugReporter : public QDialog {
    Q_OBJECT
public:
    // Builds the window and its controls, fills the fields and arms the automatic send;
    // hidden until an opener shows it.
    BugReporter();
    ~BugReporter() override;

    // One report's state.
    bool HaveInternet = false;
    QStringList BackTraceLines;
    QString ReasonText;
    QString iDetails;

    // Controls, by their names.
    QLabel* Status = nullptr;
    QPushButton* SendButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QTimer* Timer1 = nullptr;
    QNetworkAccessManager* sock = nullptr;
    QTimer* AutoSendTimer = nullptr;
    QTabWidget* Tab = nullptr;
    QPlainTextEdit* iDescription = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StepLabel = nullptr;
    QPlainTextEdit* iSteps = nullptr;
    QLabel* Reason = nullptr;
    QLineEdit* iName = nullptr;
    QLabel* LabelName = nullptr;
    QLineEdit* iCompany = nullptr;
    QLabel* LabelCompany = nullptr;
    QLineEdit* iEmail = nullptr;
    QLabel* LabelEmail = nullptr;
    QLineEdit* iComputer = nullptr;
    QLabel* LabelComputer = nullptr;
    QLineEdit* iProduct = nullptr;
    QLabel* LabelProduct = nullptr;
    QComboBox* iClassification = nullptr;
    QLabel* LabelClassification = nullptr;
    QLabel* LabelComment = nullptr;
    QPlainTextEdit* iComment = nullptr;

    // Preparing the window for an opener.
    void DisableSteps();
    void SetClassificationBugReport();
    void SetClassificationFeatureRequest();
    // The details: the exception being reported (or none) and a crash log to include and
    // consume (or an empty path).
    void SetDetails(std::exception_ptr error, const QString& crashLogPath);
    // The network test: decides whether a press sends or saves.
    void CheckSending();

    // The report as lines, from what the window holds now.
    QStringList MakeReport() const;
    void DoSend();
    void DoSave();

    // Handlers.
    void SendButton_Action();
    void CancelButton_Action();
    void Timer1_Action();
    void AutoSendTimer_Action();
    void sock_Connected();
    void sock_Error(int code);
    void sock_PageReceived(const QString& url, int status, const QList<QPair<QByteArray, QByteArray>>& headers,
                           const QByteArray& content);
    void Tab_Change();
    void Tab_Open();
    void iDescription_TextChange();
    void iSteps_TextChange();
    void iName_Open();
    void iCompany_Open();
    void iEmail_Open();
    void iComputer_Open();
    void iProduct_Open();
    void Event_Open();

    // Error codes of the send: 102 is ignored; 103 means no connection could be had (the
    // user is told and offered to save). Every other failure shows its own code.
    static constexpr int kErrorIgnored = 102;
    static constexpr int kErrorNoConnection = 103;

    // ---- Class level ----
    // Start-up: reserves the memory block, installs the fatal-signal and C++-exception
    // handlers. In a process that took over from a crashed one, shows that crash's report
    // and ends the process with exit code 1.
    static void init();
    // An exception that no handler took. True: handled, the program goes on.
    static bool UnhandledException(std::exception_ptr error);
    static void UnhandledExceptionTimerAction(quint64 generation);
    // The report of a fatal signal or an uncaught C++ exception.
    static void ShowExceptionReporter(const QString& reason, const QStringList& backTrace);
    static void showBugReport();
    static void showFeatureRequest();
    static void CheckForCrashes();
    static void SetCompanyName(const QString& name, bool readOnly);
    static void SetEmailAddress(const QString& address, bool readOnly);
    static void SetCustomData(const QString& text);
    static void FixLinuxButtons(QWidget* window);

    static inline QString CompanyName;
    static inline bool CompanyNameReadOnly = false;
    static inline QString EmailAddress;
    static inline bool EmailAddressReadonly = false;
    static inline QString CustomData;

    // Whether the 1 MiB reserve is held (it is released by the first report).
    static bool ReserveHeld();

    // Run-time type names.
    static QString GetExceptionName(std::exception_ptr error);
    static QString GetObjectClassName(const std::type_info* type);
    static QString FormatMemory(double bytes);
    static QString DateString(const std::optional<QDateTime>& date);
    // Echoes a line of the report to the system log and returns it.
    static QString log(const QString& text);

    // Texts, looked up by key "BugReporter.<name>" with an English default; the platform's
    // language, not the program's own language menu, decides the translation.
    static QString kBugReporterTitle(const QString& language = QString());
    static QString kNameLabel(const QString& language = QString());
    static QString kEmailLabel(const QString& language = QString());
    static QString kClassificationApplicationFreezed(const QString& language = QString());
    static QString kClassificationBug(const QString& language = QString());
    static QString kClassificationCrash(const QString& language = QString());
    static QString kClassificationDataLoss(const QString& language = QString());
    static QString kClassificationFeatureOrder(const QString& language = QString());
    static QString kClassificationFeatureRequest(const QString& language = QString());
    static QString kClassificationImportantBug(const QString& language = QString());
    static QString kClassificationNotSet(const QString& language = QString());
    static QString kClassificationPerformance(const QString& language = QString());
    static QString kClassificationSecurityProblem(const QString& language = QString());
    static QString kClassificationUsability(const QString& language = QString());
    static QString kClassificationUserInterface(const QString& language = QString());
    static QString kClassificationWish(const QString& language = QString());
    static QString kCompanyLabel(const QString& language = QString());
    static QString kFeatureRequest(const QString& language = QString());
    static QString kProduct(const QString& language = QString());
    static QString kReproduce(const QString& language = QString());
    static QString kCancel(const QString& language = QString());
    static QString kSend(const QString& language = QString());
    static QString kSave(const QString& language = QString());
    static QString kTabPanelDescription(const QString& language = QString());
    static QString kTabPanelYourDetails(const QString& language = QString());
    static QString kquitLabel(const QString& language = QString());
    static QString kContinueLabel(const QString& language = QString());
    static QString kContinueQuestion(const QString& language = QString());
    static QString kContinueExplanation(const QString& language = QString());
    static QString kFailedToCreateTextFile(const QString& language = QString());
    static QString kFileSaved(const QString& language = QString());
    static QString kDescription(const QString& language = QString());
    static QString kClassification(const QString& language = QString());
    static QString kInternetTrouble(const QString& language = QString());
    static QString kReasonCrash(const QString& language = QString());
    static QString kReasonBugReport(const QString& language = QString());
    static QString kReasonException(const QString& language = QString());
    static QString kReasonFeature(const QString& language = QString());
    static QString kComputer(const QString& language = QString());
    static QString kCommentLabel(const QString& language = QString());

protected:
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void PlaceControls();
    // The outcome of a post, turned into the page-received or error handler.
    void FinishSend(QNetworkReply* reply);
    static void ShowAndWait(BugReporter* window);

    // Where each control goes: its rectangle in window coordinates at the design size and
    // the window edges it keeps its distance to.
    struct Placement {
        QWidget* control;
        QRect design;
        unsigned anchors;
    };
    QList<Placement> m_placements;

    static inline std::unique_ptr<char[]> buf;
    static inline std::unique_ptr<MyGlobalExceptionHandlerMBS> MyGlobalExceptionHandler;
};

// The application-state text that every report carries.
namespace BugReporterConfiguration {
QString QueryApplicationState();
}
