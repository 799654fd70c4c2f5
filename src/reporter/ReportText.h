#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The problem report as text: pure functions of what the report window holds, so that
// the exact wording can be checked without a window.
namespace ReportText {

// The end-of-line text of this platform: joins the report for the post and ends each line
// of a saved report.
QString EndOfLine();

// The lines of a multi-line text: every line ending (CR LF, lone CR, lone LF) ends a line;
// empty lines stay as empty entries; an empty text gives one empty entry.
QStringList LinesOf(const QString& text);

// What the report window holds when the report is made.
struct ReportFields {
    QString reason;          // text of the Reason label
    QString name;
    QString company;
    QString email;
    QString computer;
    QString product;
    QString classification;  // text of the selected row
    QString description;
    QString steps;
    QString comment;
    QString details;         // the details text
};

// Seven labelled lines, then the description, steps, comment and details sections, each
// after an empty line, and one empty line at the end.
QStringList MakeReportLines(const ReportFields& fields);

// The report as the form field "text": the lines joined with the end-of-line text.
QString JoinReport(const QStringList& lines);

// application/x-www-form-urlencoded: letters, digits and "*-._" stay, a blank becomes "+",
// every other byte of the UTF-8 text becomes "%" and two upper-case hex digits.
QByteArray FormEncode(const QString& value);
// "name=value" pairs joined by "&", in the order given.
QByteArray FormBody(const std::vector<std::pair<QString, QString>>& fields);

// The reply of the report server is an acceptance when its body begins with "OK" in any
// letter case.
bool IsAcceptance(const QByteArray& body);

// The saved-file message: every "%" replaced by the support address.
QString FileSavedMessage(const QString& text, const QString& supportAddress);

// Byte counts as text: below 1500 in Bytes, else KB below 1500 KB, else MB; rounded to a
// whole number, a minus sign when negative.
QString FormatMemory(double bytes);

// A date as "yyyy-MM-dd HH:mm:ss", or "n/a" when there is none.
QString DateString(const std::optional<QDateTime>& date);

// The reason of a fatal signal: "Signal 11 on Mac OS X".
QString SignalReason(int signal, const QString& systemName);
// The name this system goes by in that reason.
QString SystemNameForSignals();

// Everything the report details are made of, gathered from the program and the system.
struct ExecutableInfo {
    QString name;
    QString nativePath;
    qint64 size = 0;
    std::optional<QDateTime> modified;
    std::optional<QDateTime> created;
};
struct VersionInfo {
    int major = 0, minor = 0, bug = 0, nonRelease = 0;
    QString longVersion, shortVersion, packageInfo;
};
struct MemoryFigures {
    double physicalRAM = 0;
    double runtimeBytesUsed = 0;
    qint64 runtimeObjectCount = 0;
    double residentSize = 0;
    double virtualSize = 0;
    qint64 integralMaxResidentSize = 0;
    double pageIns = 0;
    qint64 pageSize = 0;
    qint64 freePages = 0, inactivePages = 0, activePages = 0, wiredPages = 0;
};
struct InterfaceInfo {
    QString address, mask, hardwareAddress;
};
struct ExceptionInfo {
    QString typeName;
    QString message;
    int errorNumber = 0;
    std::optional<QStringList> stack; // none: the exception carries no stack
};
struct WindowInfo {
    bool isReportWindow = false;
    bool visible = false;
    QString className;
    QString title;
    std::optional<QString> focusName; // the control with the keyboard focus, if any
};
struct DetailsSources {
    QString reasonText;
    QDateTime now;
    bool haveApplication = false;
    std::optional<ExecutableInfo> executable;  // read only when there is an application
    std::optional<VersionInfo> version;        // present whenever there is an application
    QString userName, computerName, osName, osVersion;
    int processorCount = 0;
    QString commandLine;
    MemoryFigures memory;
    std::vector<InterfaceInfo> interfaces;
    std::optional<ExceptionInfo> exception;
    std::vector<std::optional<WindowInfo>> windows; // by index; none: the index gave no window
    QString crashLogPath;                            // empty: no crash log
    QString applicationState;
    QString customData;
    QStringList backTraceLines;
};

// The details lines in order. Every line but those of the crash log and the system back
// trace passes through `log` as it is made. A crash log is read line by line (Latin-1),
// stops at a read failure, and is deleted afterwards in every case.
QStringList BuildDetails(const DetailsSources& sources, const std::function<void(const QString&)>& log);

} // namespace ReportText
