// The roads into a report: unhandled exceptions from Qt handlers and threads, fatal
// signals and uncaught C++ exceptions (in child processes), and the openers.
#include "ReporterSupport.h"

#include "app/QuorvaneVelora.h"
#include "reporter/CrashHooks.h"
#include "util/Fault.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <thread>

namespace {

// What a report window held when it was shown.
struct Seen {
    // The label text, the reason, the selected classification, the details text and the steps
    // text, copied from the window.
    QString reasonLabel, reasonText, classification, details, stepsText;
    // The number of classification choices the window offers.
    int rows = 0;
    QStringList backTrace;
};
// Takes a copy at show time, so the checks do not depend on the window once the dialog call has
// returned.
Seen look(const BugReporter* w)
{
    return Seen {w->Reason->text(), w->ReasonText, w->iClassification->currentText(), w->iDetails,
                 w->iSteps->toPlainText(), w->iClassification->count(), w->BackTraceLines};
}

// An object whose event handler fails: Qt's event delivery must not let the error through.
class FailingObject : public QObject {
protected:
    // Thrown from inside Qt's own event delivery, not from a guarded handler, so only the
    // application's backstop can report it.
    void customEvent(QEvent*) override { throw std::logic_error("failed in an event"); }
};

} // namespace

// Every report window shown during a test is recorded in order in seen through the fake dialogs'
// onShow hook.
class Roads : public ReporterTest {
protected:
    std::vector<Seen> seen;
    void SetUp() override
    {
        ReporterTest::SetUp();
        dialogs.onShow = [this](BugReporter* w) { seen.push_back(look(w)); };
    }
};

TEST_F(Roads, UnhandledExceptionFromAQtHandlerReachesTheWindow)
{
    // A button's handler runs under the guard; the application's event delivery is the backstop.
    QPushButton button;
    // The first report comes from qv::Guard around the click handler. The second comes from the
    // posted User event, which the next processEvents delivers to FailingObject.
    QObject::connect(&button, &QPushButton::clicked, [] { qv::Guard([] { throw std::runtime_error("boom"); }); });
    button.click();
    FailingObject failing;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].reasonText, QStringLiteral("std::runtime_error"));
    EXPECT_EQ(seen[0].reasonLabel, BugReporter::kReasonException() + QStringLiteral(" std::runtime_error"));
    // An exception report offers 11 classification choices and starts with none of them selected.
    EXPECT_EQ(seen[0].rows, 11);
    EXPECT_EQ(seen[0].classification, QString());
    EXPECT_TRUE(seen[0].details.startsWith(QStringLiteral("std::runtime_error\n")));
    // The details put the type name first, then the type, the message, error number 0 and the
    // program's own backtrace. An exception report carries no system backtrace section.
    EXPECT_TRUE(seen[0].details.contains(QStringLiteral("\nException Type: std::runtime_error\nMessage: boom\nError Number: 0\n\nCorvel Backtrace:\n\n")));
    EXPECT_FALSE(seen[0].details.contains(QStringLiteral("System Backtrace:")));
    EXPECT_EQ(seen[1].reasonText, QStringLiteral("std::logic_error"));
    EXPECT_TRUE(seen[1].details.contains(QStringLiteral("Message: failed in an event")));
    // After each report: quit or continue; the test continues.
    EXPECT_EQ(dialogs.questions.size(), 2);
    // The question joins kContinueQuestion, a blank line and kContinueExplanation. It is asked
    // once per report with the buttons Quit and Continue, and the fake answer lets the test go on.
    EXPECT_EQ(dialogs.questions.first(), BugReporter::kContinueQuestion() + QStringLiteral("\n\n") + BugReporter::kContinueExplanation());
    EXPECT_EQ(dialogs.askButtons, QStringList({"Quit", "Continue"}));
    // After the first report the reserve is no longer held.
    EXPECT_FALSE(BugReporter::ReserveHeld());
    // The type name and the message went to the system log first.
    ASSERT_GE(ReporterLog().size(), 2);
    // Before any window is shown, the system log receives the type name and then the message.
    EXPECT_EQ(ReporterLog().mid(0, 2), QStringList({"std::runtime_error", "boom"}));
}

TEST_F(Roads, ReserveHeldUntilTheFirstReport)
{
    // init takes the reserve. Running events alone does not release it; only the first report
    // does.
    BugReporter::init();
    EXPECT_TRUE(BugReporter::ReserveHeld());
    QCoreApplication::processEvents();
    EXPECT_TRUE(BugReporter::ReserveHeld());
    // UnhandledException returns true when it takes the exception on.
    EXPECT_TRUE(BugReporter::UnhandledException(std::make_exception_ptr(qv::NilObjectException("nil object: x"))));
    EXPECT_FALSE(BugReporter::ReserveHeld());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].reasonText, QStringLiteral("qv::NilObjectException"));
}

TEST_F(Roads, ExceptionsOfAThreadAreReportedOnTheMainThreadLastOneOnly)
{
    bool first = false, second = false;
    // Both calls from the worker thread return true at once, but no window appears until the main
    // thread runs its events.
    std::thread([&] {
        first = BugReporter::UnhandledException(std::make_exception_ptr(std::runtime_error("first")));
        second = BugReporter::UnhandledException(std::make_exception_ptr(std::out_of_range("second")));
    }).join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(seen.empty());
    // Waiting lets the main thread run its events. Only the later exception, std::out_of_range, is
    // reported, with a single question, so the first one is dropped.
    QTest::qWait(20);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].reasonText, QStringLiteral("std::out_of_range"));
    EXPECT_EQ(dialogs.questions.size(), 1);
}

TEST_F(Roads, ExceptionReporterWithAndWithoutABackTrace)
{
    // Unlike the exception path above, the label here joins kReasonException and the reason with
    // no space between them.
    BugReporter::ShowExceptionReporter(QStringLiteral("Signal 11 on Linux"), {QStringLiteral("frame 1"), QStringLiteral("frame 2")});
    BugReporter::ShowExceptionReporter(QStringLiteral("C++ exception"), {});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].reasonLabel, BugReporter::kReasonException() + QStringLiteral("Signal 11 on Linux"));
    EXPECT_EQ(seen[0].reasonText, QStringLiteral("Signal 11 on Linux"));
    EXPECT_FALSE(seen[0].details.contains(QStringLiteral("Exception Type:")));
    // Given backtrace lines, the details end with a System Backtrace section listing them one per
    // line, and they contain no Exception Type block.
    EXPECT_TRUE(seen[0].details.endsWith(QStringLiteral("\nSystem Backtrace:\nframe 1\nframe 2\n")));
    EXPECT_EQ(seen[1].reasonLabel, BugReporter::kReasonException() + QStringLiteral("C++ exception"));
    // With no lines given, a StackTraceException is made on the spot, and its own stack fills the
    // Corvel Backtrace section.
    EXPECT_TRUE(seen[1].details.contains(QStringLiteral("Exception Type: StackTraceException\nMessage: Dummy Exception to get stack trace.\n")));
    // The dummy exception carries the stack of the place that made it.
    const QString stack = seen[1].details.section(QStringLiteral("Corvel Backtrace:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    EXPECT_GE(stack.split(QLatin1Char('\n')).size(), 3);
    // This path asks no quit-or-continue question, because the caller ends the process itself.
    EXPECT_TRUE(dialogs.questions.isEmpty()); // no quit-or-continue: the caller ends the process
}

TEST_F(Roads, FeatureRequestAndBugReportOpeners)
{
    BugReporter::showFeatureRequest();
    BugReporter::showBugReport();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].reasonText, QStringLiteral("Feature Request"));
    EXPECT_EQ(seen[0].reasonLabel, QStringLiteral("Please enter your feature request here:"));
    // A feature request offers 4 classification choices and fills the steps with "n/a". A bug
    // report, below, has an empty reason and 11 choices.
    EXPECT_EQ(seen[0].rows, 4);
    EXPECT_EQ(seen[0].stepsText, QStringLiteral("n/a"));
    EXPECT_TRUE(seen[0].details.startsWith(QStringLiteral("Feature Request\n\nCurrent date: ")));
    EXPECT_EQ(seen[1].reasonText, QString());
    EXPECT_EQ(seen[1].reasonLabel, QStringLiteral("Please enter your bug report in this form:"));
    EXPECT_EQ(seen[1].rows, 11);
    EXPECT_TRUE(seen[1].details.startsWith(QStringLiteral("\n\nCurrent date: ")));
}

TEST_F(Roads, CrashLogSearchReportsTheNewestOfThisProgram)
{
    // The crash folder is looked up under XDG_STATE_HOME, so the variable is pointed at a
    // temporary folder and restored at the end.
    QTemporaryDir state;
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());

    // Neither a missing CrashReporter folder nor an empty one yields a report.
    BugReporter::CheckForCrashes(); // no CrashReporter folder
    const QDir folder(state.filePath(QStringLiteral("CrashReporter")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    BugReporter::CheckForCrashes(); // an empty one
    EXPECT_TRUE(seen.empty());

    const QString name = CrashHooks::ProcessName();
    const auto write = [&](const QString& file, const QByteArray& text) {
        QFile f(folder.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // A file of another program and a hidden file starting with "." are both ignored.
    write(QStringLiteral("other_9999.crash"), "not ours");
    write(QStringLiteral(".") + name + QStringLiteral("_9999.crash"), "hidden");
    BugReporter::CheckForCrashes();
    EXPECT_TRUE(seen.empty());

    // The upper-case program name still counts as this program. Of the two notes, only the 03-01
    // one is reported at first; that report quotes the file name and the text, and the file is
    // then removed.
    write(name.toUpper() + QStringLiteral("_2022-01-01.crash"), "older");
    write(name + QStringLiteral("_2022-03-01.crash"), "newest\nsecond line");
    BugReporter::CheckForCrashes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].reasonLabel, BugReporter::kReasonCrash());
    EXPECT_TRUE(seen[0].details.contains(QStringLiteral("\nCrashreport: ") + name + QStringLiteral("_2022-03-01.crash\nnewest\nsecond line\n")));
    EXPECT_FALSE(folder.exists(name + QStringLiteral("_2022-03-01.crash")));
    // The next search finds the remaining, older note, so each search reports at most one note.
    BugReporter::CheckForCrashes();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].details.contains(QStringLiteral("\nolder\n")));

    // A null value means the variable was unset before, so it is unset again rather than set to an
    // empty value.
    if (before.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", before);
}

// ---- Child processes ----
// The parent runs this test program again with only the child test below and a mode; the
// child may crash, hand over to a fresh copy of itself, and end the process.

namespace {

// Records each shown report window and each question into a file the parent reads.
class RecordingDialogs : public FakeDialogs {
public:
    explicit RecordingDialogs(QString path) : m_path(std::move(path)) {}
    // Writes one line per window: "shown|label|reason|number of backtrace lines|trace or no
    // trace". Answering Rejected closes the window without sending.
    int ShowModal(QDialog* dialog) override
    {
        const auto* w = qobject_cast<BugReporter*>(dialog);
        append(QStringLiteral("shown|") + w->Reason->text() + QStringLiteral("|") + w->ReasonText + QStringLiteral("|")
               + QString::number(w->BackTraceLines.size()) + QStringLiteral("|")
               + (w->iDetails.contains(QStringLiteral("System Backtrace:")) ? QStringLiteral("trace") : QStringLiteral("no trace")));
        return QDialog::Rejected;
    }
    // Records the question and gives the answer the child picked from its mode.
    int Ask(QWidget*, const QString&, const QString&, const QStringList&) override
    {
        append(QStringLiteral("asked"));
        return askAnswer;
    }

private:
    // Each line opens, appends and closes the file, so lines written before a crash are kept for
    // the parent.
    void append(const QString& line)
    {
        QFile f(m_path);
        if (f.open(QIODevice::Append))
            f.write((line + QStringLiteral("\n")).toUtf8());
    }
    QString m_path;
};

struct ChildRun {
    // These start values remain when the child times out and is killed, so a hang shows up as exit
    // code -1 and no normal exit.
    int exitCode = -1;
    bool normalExit = false;
    QStringList record;
    QStringList notes; // files left in the crash folder
    QString noteText;  // the first of them
    QByteArray errors;
};

// Reruns this test program with only the disabled child test. The mode, the record file, a private
// state folder and the offscreen platform are passed through the environment, all inside one
// temporary folder that the run then reads back.
ChildRun runChild(const QString& mode)
{
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QV_CHILD_MODE"), mode);
    env.insert(QStringLiteral("QV_CHILD_RECORD"), dir.filePath(QStringLiteral("record.txt")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DISABLED_ReporterChild.Run"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ChildRun run;
    // A child still running after 60 seconds is killed, and the empty ChildRun is returned.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.normalExit = child.exitStatus() == QProcess::NormalExit;
    run.exitCode = child.exitCode();
    run.errors = child.readAllStandardError();
    QFile record(dir.filePath(QStringLiteral("record.txt")));
    if (record.open(QIODevice::ReadOnly))
        run.record = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QDir notes(dir.filePath(QStringLiteral("state/CrashReporter")));
    run.notes = notes.entryList(QDir::Files);
    if (!run.notes.isEmpty()) {
        QFile note(notes.filePath(run.notes.first()));
        if (note.open(QIODevice::ReadOnly))
            run.noteText = QString::fromLocal8Bit(note.readAll());
    }
    return run;
}

} // namespace

// The DISABLED_ prefix keeps normal runs from executing this test. Only runChild's
// --gtest_also_run_disabled_tests with the filter starts it.
TEST(DISABLED_ReporterChild, Run)
{
    const QString mode = qEnvironmentVariable("QV_CHILD_MODE");
    RecordingDialogs dialogs(qEnvironmentVariable("QV_CHILD_RECORD"));
    // A mode of "quit" answers 0 and every other mode answers 1; the quit and continue runs below
    // end with exit codes 1 and 0.
    dialogs.askAnswer = mode == QStringLiteral("quit") ? 0 : 1;
    platform::SetDialogsForTest(&dialogs);
    ReporterSettings offline = ReporterSettings::BuiltIn();
    // The built-in settings are used with no probe hosts.
    offline.probeHosts.clear();
    ReporterSettings::SetForTest(offline);
    // Hand-over is turned off only in the segv-no-hand-over mode.
    CrashHooks::SetHandOver(mode != QStringLiteral("segv-no-hand-over"));

    // In the fresh copy that took over from a crash, this shows the report and ends the process.
    BugReporter::init();

    // Both segv modes write through an address read from QV_CHILD_NOWHERE. The variable is not
    // set, so the address is 0.
    if (mode.startsWith(QStringLiteral("segv"))) {
        // An address the compiler cannot see is null, so that this is a real fault.
        volatile int* nowhere = reinterpret_cast<volatile int*>(quintptr(qEnvironmentVariableIntValue("QV_CHILD_NOWHERE")));
        *nowhere = 1;
    } else if (mode == QStringLiteral("terminate")) {
        // The exception leaves the thread function, so std::terminate runs.
        std::thread([] { throw std::runtime_error("escaped a thread"); }).join();
    } else if (mode == QStringLiteral("quit") || mode == QStringLiteral("continue")) {
        // The guard reports the exception. After Continue the test returns and the child exits 0;
        // after Quit it ends with 1, as the last test checks.
        qv::Guard([] { throw std::invalid_argument("unhandled in a handler"); });
        return; // continued
    }
    // Reached by an unknown mode, or by a mode whose end did not stop the process.
    FAIL() << "the child should have ended";
}

// The crash note starts with "Signal 11 on Linux" followed by at least two backtrace lines. The
// fresh copy shows one report whose backtrace count equals the note's lines minus its first.
TEST(ReporterChildProcess, FatalSignalLeavesTheNoteAndReportsInAFreshCopy)
{
    const ChildRun run = runChild(QStringLiteral("segv"));
    ASSERT_TRUE(run.normalExit) << run.errors.constData();
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.notes.size(), 1) << run.errors.constData();
    EXPECT_TRUE(run.notes.first().startsWith(QStringLiteral("test_reporter_")));
    EXPECT_TRUE(run.notes.first().endsWith(QStringLiteral(".crash")));
    const QStringList note = run.noteText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(note.size(), 3);
    EXPECT_EQ(note.first(), QStringLiteral("Signal 11 on Linux"));
    ASSERT_EQ(run.record.size(), 1) << run.errors.constData();
    EXPECT_EQ(run.record.first(), QStringLiteral("shown|") + BugReporter::kReasonException()
                                      + QStringLiteral("Signal 11 on Linux|Signal 11 on Linux|%1|trace").arg(note.size() - 1));
}

// Without hand-over, the note is still written and the exit code is still 1. No window is shown;
// the message goes to standard error instead.
TEST(ReporterChildProcess, FatalSignalWithoutHandOverStillEndsWithOne)
{
    const ChildRun run = runChild(QStringLiteral("segv-no-hand-over"));
    ASSERT_TRUE(run.normalExit) << run.errors.constData();
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.notes.size(), 1);
    EXPECT_TRUE(run.noteText.startsWith(QStringLiteral("Signal 11 on Linux\n")));
    EXPECT_TRUE(run.record.isEmpty());
    EXPECT_TRUE(run.errors.contains("Signal 11 on Linux; crash note "));
}

// An exception escaping a thread leaves a "C++ exception" note, writes the type and message to
// standard error and shows one report.
TEST(ReporterChildProcess, UncaughtCppExceptionReportsAndEndsWithOne)
{
    const ChildRun run = runChild(QStringLiteral("terminate"));
    ASSERT_TRUE(run.normalExit) << run.errors.constData();
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.notes.size(), 1);
    EXPECT_TRUE(run.noteText.startsWith(QStringLiteral("C++ exception\n")));
    EXPECT_TRUE(run.errors.contains("uncaught exception: std::runtime_error: escaped a thread"));
    ASSERT_EQ(run.record.size(), 1) << run.errors.constData();
    EXPECT_TRUE(run.record.first().startsWith(QStringLiteral("shown|") + BugReporter::kReasonException()
                                              + QStringLiteral("C++ exception|C++ exception|")));
}

// Quit shows the window, asks once and exits with 1 without a crash note. Continue records the
// same two lines and exits with 0.
TEST(ReporterChildProcess, QuitAfterAnUnhandledExceptionEndsWithOne)
{
    const ChildRun quit = runChild(QStringLiteral("quit"));
    ASSERT_TRUE(quit.normalExit) << quit.errors.constData();
    EXPECT_EQ(quit.exitCode, 1);
    EXPECT_EQ(quit.record, QStringList({QStringLiteral("shown|") + BugReporter::kReasonException()
                                            + QStringLiteral(" std::invalid_argument|std::invalid_argument|0|no trace"),
                                        QStringLiteral("asked")}));
    EXPECT_TRUE(quit.notes.isEmpty());

    const ChildRun goOn = runChild(QStringLiteral("continue"));
    ASSERT_TRUE(goOn.normalExit) << goOn.errors.constData();
    EXPECT_EQ(goOn.exitCode, 0);
    EXPECT_EQ(goOn.record.size(), 2);
}
