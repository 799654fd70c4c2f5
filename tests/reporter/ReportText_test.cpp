// The report's wording, from fixed inputs.
#include "ReporterSupport.h"
#include "reporter/ReportText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ReportText;

namespace {
QStringList L(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}
} // namespace

TEST(ReportLines, EmptyWindowGivesTheBareSkeleton)
{
    EXPECT_EQ(MakeReportLines({}), L({"Reason: ", "Name: ", "Company: ", "Email: ", "Computer: ", "Product: ",
                                      "Classification: ", "", "Description:", "", "", "Steps:", "", "", "Comment:", "",
                                      "", "Details:", "", ""}));
}

TEST(ReportLines, FieldsAndSectionsInOrder)
{
    ReportFields f;
    f.reason = QStringLiteral("This application has produced an error. Please fill this form so we can locate the "
                              "bug and fix it:  std::runtime_error");
    f.name = QStringLiteral("  Ana ");
    f.company = QStringLiteral("Firm");
    f.email = QStringLiteral("ana@example.test");
    f.computer = QStringLiteral("desk");
    f.product = QStringLiteral("2022");
    f.classification = QStringLiteral("Crash");
    f.description = QStringLiteral("first\r\nsecond");
    f.steps = QStringLiteral("n/a");
    f.comment = QStringLiteral("Grüße ✓");
    f.details = QStringLiteral("d1\nd2");
    EXPECT_EQ(MakeReportLines(f),
              QStringList({QStringLiteral("Reason: ") + f.reason, "Name:   Ana ", "Company: Firm",
                           "Email: ana@example.test", "Computer: desk", "Product: 2022", "Classification: Crash", "",
                           "Description:", "first", "second", "", "Steps:", "n/a", "", "Comment:",
                           QStringLiteral("Grüße ✓"), "", "Details:", "d1", "d2", ""}));
}

TEST(ReportLines, LineEndingsOfEveryKindSplitAlike)
{
    const QStringList expected = L({"one", "", "three", ""});
    for (const char* text : {"one\r\n\r\nthree\r\n", "one\r\rthree\r", "one\n\nthree\n", "one\r\n\nthree\r"})
        EXPECT_EQ(LinesOf(QString::fromLatin1(text)), expected) << text;
    EXPECT_EQ(LinesOf(QString()), L({""}));
    EXPECT_EQ(LinesOf(QStringLiteral("  indented \t")), L({"  indented \t"})); // no trimming
}

TEST(ReportLines, JoinedWithThePlatformLineEnd)
{
    EXPECT_EQ(JoinReport(L({"a", "", "b"})), QStringLiteral("a") + EndOfLine() + EndOfLine() + QStringLiteral("b"));
}

TEST(FormEncoding, HtmlFormRules)
{
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"two words", "two+words"},
        {"line\r\nend", "line%0D%0Aend"},
        {"a&b=c+d%e", "a%26b%3Dc%2Bd%25e"},
        {"*-._~/?:", "*-._%7E%2F%3F%3A"},
        {"é✓", "%C3%A9%E2%9C%93"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FormEncode(QString::fromUtf8(in)), QByteArray(out)) << in;
    EXPECT_EQ(FormBody({{"text", "a b"}, {"reason", "Signal 11 on Linux"}}),
              QByteArray("text=a+b&reason=Signal+11+on+Linux"));
}

TEST(FormEncoding, ReplyAcceptance)
{
    const std::pair<const char*, bool> cases[] = {{"OK", true},  {"ok", true},  {"Ok, thanks", true}, {"oK\n", true},
                                                  {"KO", false}, {"", false},   {"O", false},          {" OK", false},
                                                  {"Error: OK", false}};
    for (const auto& [body, accepted] : cases)
        EXPECT_EQ(IsAcceptance(QByteArray(body)), accepted) << body;
}

TEST(Texts, SavedMessageNamesTheSupportAddressEverywhere)
{
    EXPECT_EQ(FileSavedMessage(QStringLiteral("Send % or %."), QStringLiteral("s@x.test")),
              QStringLiteral("Send s@x.test or s@x.test."));
    EXPECT_EQ(SignalReason(11, QStringLiteral("Mac OS X")), QStringLiteral("Signal 11 on Mac OS X"));
    EXPECT_EQ(SignalReason(6, SystemNameForSignals()), QStringLiteral("Signal 6 on ") + SystemNameForSignals());
}

TEST(FormatMemory, UnitsAndRounding)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0 Bytes"},
        {1499, "1499 Bytes"},
        {1500, "1 KB"},
        {1500.0 * 1024 - 1, "1500 KB"},
        {1500.0 * 1024, "1 MB"},
        {16.0 * 1024 * 1024 * 1024, "16384 MB"},
        {-5, "-5 Bytes"},
        {-20000, "-20000 Bytes"},
        {2047, "2 KB"},
        {3.0 * 1024 * 1024 * 1024 * 1024, "3145728 MB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FormatMemory(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(FormatMemory, Dates)
{
    EXPECT_EQ(DateString(std::nullopt), QStringLiteral("n/a"));
    EXPECT_EQ(DateString(QDateTime()), QStringLiteral("n/a"));
    EXPECT_EQ(DateString(QDateTime(QDate(2022, 7, 4), QTime(9, 5, 0))), QStringLiteral("2022-07-04 09:05:00"));
    EXPECT_EQ(DateString(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59))), QStringLiteral("2023-12-31 23:59:59"));
}

namespace {

DetailsSources fullSources()
{
    DetailsSources s;
    s.reasonText = QStringLiteral("std::runtime_error");
    s.now = QDateTime(QDate(2022, 7, 4), QTime(9, 5, 0));
    s.haveApplication = true;
    s.executable = ExecutableInfo {QStringLiteral("quorvane"), QStringLiteral("/opt/q/quorvane"), 123456,
                                   QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5)), std::nullopt};
    s.version = VersionInfo {4, 0, 0, 14, QStringLiteral("2022"), QStringLiteral("4.0.0"), QStringLiteral("Quorvane Velora")};
    s.userName = QStringLiteral("ana");
    s.computerName = QStringLiteral("desk");
    s.osName = QStringLiteral("Some OS");
    s.osVersion = QStringLiteral("1.2");
    s.processorCount = 8;
    s.commandLine = QStringLiteral("/opt/q/quorvane -x");
    s.memory.physicalRAM = 16.0 * 1024 * 1024 * 1024;
    s.memory.runtimeBytesUsed = 2048;
    s.memory.runtimeObjectCount = 77;
    s.memory.residentSize = 1000;
    s.memory.virtualSize = 3.0 * 1024 * 1024;
    s.memory.integralMaxResidentSize = 2147483648LL;
    s.memory.pageIns = 42;
    s.memory.pageSize = 4096;
    s.memory.freePages = 1000;
    s.memory.inactivePages = 500;
    s.memory.activePages = 2000;
    s.memory.wiredPages = 48;
    s.interfaces = {InterfaceInfo {"127.0.0.1", "255.0.0.0", "00:00:00:00:00:00"},
                    InterfaceInfo {"10.1.2.3", "255.255.255.0", "AA:BB:CC:DD:EE:FF"}};
    s.exception = ExceptionInfo {QStringLiteral("std::runtime_error"), QStringLiteral("boom"), 0,
                                 QStringList {QStringLiteral("frame a"), QStringLiteral("frame b")}};
    s.windows = {WindowInfo {false, true, QStringLiteral("ControlWindow"), QStringLiteral("Quorvane"), QStringLiteral("CWShape")},
                 WindowInfo {true, true, QStringLiteral("BugReporter"), QStringLiteral("BugReporter"), std::nullopt},
                 WindowInfo {false, false, QStringLiteral("DataWindow"), QStringLiteral("Data"), std::nullopt},
                 std::nullopt};
    s.applicationState = QStringLiteral("Just a test for the application state");
    s.customData = QStringLiteral("custom\nblock");
    s.backTraceLines = {QStringLiteral("bt 1"), QStringLiteral("bt 2")};
    return s;
}

} // namespace

TEST(Details, EveryBlockInOrder)
{
    QStringList logged;
    const QStringList lines = BuildDetails(fullSources(), [&](const QString& l) { logged << l; });
    const QStringList expected = L({
        "std::runtime_error", "", "Current date: 2022-07-04 09:05:00", "",
        "Executable Name: quorvane", "Executable Path: /opt/q/quorvane", "Executable Size: 123456",
        "Executable Modification Date: 2022-01-02 03:04:05", "Executable Creation Date: n/a", "",
        "Version: 4.0.0.14", "Long Version: 2022", "Short Version: 4.0.0", "Package Info: Quorvane Velora", "",
        "User name: ana", "Computer name: desk", "OS Name: Some OS", "OS Version: 1.2", "ProcessorCount: 8",
        "CommandLine: /opt/q/quorvane -x", "PhysicalRAM: 16384 MB", "Runtime.MemoryUsed: 2 KB",
        "Runtime.ObjectCount: 77", "",
        "Application Resident Size: 1000 Bytes", "Application Virtual Size: 3 MB",
        "Application Integral Max Resident Size: 2048 MB", "Application Page Ins: 42",
        "Computer Free Memory: 4 MB", "Computer Inactive Memory: 2 MB", "Computer Active Memory: 8 MB",
        "Computer Wired Memory: 192 KB", "Computer Total Free Memory: 6 MB", "Computer Total Used Memory: 8 MB",
        "",
        "Network Intefaces:", "127.0.0.1/255.0.0.0, 00:00:00:00:00:00", "10.1.2.3/255.255.255.0, AA:BB:CC:DD:EE:FF", "",
        "Exception Type: std::runtime_error", "Message: boom", "Error Number: 0", "", "Corvel Backtrace:", "frame a",
        "frame b", "",
        "4 windows:", "Class: ControlWindow", "Title: Quorvane", "Focus: CWShape", "",
        "Just a test for the application state", "", "custom\nblock", "",
        "System Backtrace:", "bt 1", "bt 2", ""});
    EXPECT_EQ(lines, expected);
    // Everything but the system back trace reached the log, in order.
    EXPECT_EQ(logged, expected.mid(0, expected.size() - 4));
}

TEST(Details, HeavyMemoryWarningAboveTwoGibibytes)
{
    DetailsSources s = fullSources();
    s.memory.integralMaxResidentSize = 2147483648LL + 1;
    const QStringList lines = BuildDetails(s, nullptr);
    const int at = int(lines.indexOf(QStringLiteral("Computer Total Used Memory: 8 MB")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at + 1, 4), L({"", "This may be a crash due to heavy memory usage!", "", "Network Intefaces:"}));
}

TEST(Details, LeanestReport)
{
    DetailsSources s = fullSources();
    s.reasonText.clear();
    s.haveApplication = false;
    s.exception.reset();
    s.windows.clear();
    s.interfaces.clear();
    s.customData.clear();
    s.backTraceLines.clear();
    const QStringList lines = BuildDetails(s, nullptr);
    EXPECT_EQ(lines.mid(0, 4), L({"", "", "Current date: 2022-07-04 09:05:00", ""}));
    EXPECT_EQ(lines.value(4), QStringLiteral("User name: ana"));
    EXPECT_EQ(lines.mid(lines.size() - 4), L({"Network Intefaces:", "", "Just a test for the application state", ""}));
}

TEST(Details, ApplicationWithoutExecutableAndExceptionWithoutStack)
{
    DetailsSources s = fullSources();
    s.executable.reset();
    s.exception->stack.reset();
    s.exception->errorNumber = -2;
    const QStringList lines = BuildDetails(s, nullptr);
    EXPECT_EQ(lines.mid(4, 2), L({"Version: 4.0.0.14", "Long Version: 2022"}));
    const int at = int(lines.indexOf(QStringLiteral("Corvel Backtrace:")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.value(at - 2), QStringLiteral("Error Number: -2"));
    EXPECT_EQ(lines.value(at + 1), QString());
    EXPECT_EQ(lines.value(at + 2), QStringLiteral("4 windows:"));
}

TEST(Details, CrashLogIsIncludedUnloggedAndConsumed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane_2022-07-04.crash"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Process: Quorvane\r\n\r\nThread 0 crashed\nlast line without end");
    }
    DetailsSources s = fullSources();
    s.crashLogPath = path;
    QStringList logged;
    const QStringList lines = BuildDetails(s, [&](const QString& l) { logged << l; });
    const int at = int(lines.indexOf(QStringLiteral("Crashreport: Quorvane_2022-07-04.crash")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at, 6), L({"Crashreport: Quorvane_2022-07-04.crash", "Process: Quorvane", "", "Thread 0 crashed",
                                   "last line without end", "Just a test for the application state"}));
    EXPECT_FALSE(logged.contains(QStringLiteral("Thread 0 crashed")));
    EXPECT_FALSE(logged.contains(QStringLiteral("Crashreport: Quorvane_2022-07-04.crash")));
    EXPECT_FALSE(QFile::exists(path));

    // A crash log that cannot be read still names itself, and is gone afterwards.
    s.crashLogPath = dir.filePath(QStringLiteral("missing.crash"));
    const QStringList again = BuildDetails(s, nullptr);
    const int missing = int(again.indexOf(QStringLiteral("Crashreport: missing.crash")));
    ASSERT_GE(missing, 0);
    EXPECT_EQ(again.value(missing + 1), QStringLiteral("Just a test for the application state"));
}
