/*
 * Entry points of the bug reporter. init first checks for a crash handed over by another process
 * and, if there is one, reports it and ends. Otherwise it keeps a 1 MiB reserve block in `buf` and
 * installs the signal handler and the global exception handler. UnhandledException releases the
 * reserve; on a worker thread it parks the exception under `g_delayedLock` and replays it on the
 * main thread through a zero-delay timer. On the main thread it shows a modal report, then asks
 * whether to quit or continue. The other entry points fill a report window for a feature request,
 * a bug report, a given reason or the newest crash log, and show each through ShowAndWait.
 */
#include "reporter/BugReporter.h"

#include "app/QuorvaneVelora.h"
#include "platform/Seams.h"
#include "reporter/CrashHooks.h"
#include "reporter/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace {

// An exception raised on another thread waits here until the main thread reports it.
// Only the last one is kept: a newer one replaces it, and the older hand-over is dropped.
QMutex g_delayedLock;
// The parked exception, read and written only while `g_delayedLock` is held.
std::exception_ptr DelayedException;
quint64 delayedTimer = 0; // the generation of the pending hand-over; 0: none

// Declared up here because init calls it before its definition at the end of the file; it ends the
// process and never returns.
[[noreturn]] void reportHandedOverCrash(const QString& notePath);

} // namespace

// True from init until an exception report releases the reserve.
bool BugReporter::ReserveHeld()
{
    return buf != nullptr;
}

void BugReporter::init()
{
    // Checked before anything is installed: a process that reports a handed-over crash exits
    // inside reportHandedOverCrash and never reaches the lines below.
    if (const std::optional<QString> note = CrashHooks::TakeHandedOverNote())
        reportHandedOverCrash(*note);

    constexpr size_t kReserve = 1048576;
    buf.reset(new char[kReserve]);
    std::memset(buf.get(), 0, kReserve);
    MySignalHandlerMBS::Register();
    // Resetting first destroys the old handler before the new one is built; a plain assignment
    // would construct the new one while the old still lived.
    MyGlobalExceptionHandler.reset();
    MyGlobalExceptionHandler = std::make_unique<MyGlobalExceptionHandlerMBS>();
}

// Returns true on both paths. From another thread it returns at once and leaves the report to the
// timer. On the main thread it blocks in the modal window and then in the question.
bool BugReporter::UnhandledException(std::exception_ptr error)
{
    buf.reset();

    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no main thread to hand over to, so the report is made
    // on the calling thread.
    if (app && QThread::currentThread() != app->thread()) {
        quint64 generation = 0;
        {
            QMutexLocker lock(&g_delayedLock);
            DelayedException = error;
            // Example: two worker exceptions in a row get generations 1 and 2. The timer for 1
            // then finds 2 and returns, and only the second is reported.
            generation = ++delayedTimer;
        }
        // With `app` as context, the lambda runs on the application's thread once its event loop
        // reaches it.
        QTimer::singleShot(0, app, [generation] { UnhandledExceptionTimerAction(generation); });
        return true;
    }

    const QString name = GetExceptionName(error);
    log(name);
    log(reporter::DescribeError(error).message);

    {
        // Scoped so the window is destroyed before the quit-or-continue question appears.
        BugReporter window;
        window.ReasonText = name;
        window.SetClassificationBugReport();
        window.Reason->setText(kReasonException() + QStringLiteral(" ") + name);
        window.SetDetails(error, QString());
        window.CheckSending();
        ShowAndWait(&window);
    }

    const int answer = platform::dialogs().Ask(nullptr, kBugReporterTitle(),
                                               kContinueQuestion() + QStringLiteral("\n\n") + kContinueExplanation(),
                                               {kquitLabel(), kContinueLabel()});
    // Index 0 is the first button, the quit label; it exits with code 1.
    if (answer == 0)
        CrashHooks::ExitNow(1);
    return true;
}

void BugReporter::UnhandledExceptionTimerAction(quint64 generation)
{
    std::exception_ptr error;
    {
        QMutexLocker lock(&g_delayedLock);
        if (generation != delayedTimer)
            return; // replaced by a later exception, which has its own hand-over
        // Zero marks that no hand-over is pending. The lock is released before reporting because
        // the report waits in a modal window, and a worker that throws meanwhile must be able to
        // take the lock.
        delayedTimer = 0;
        error = DelayedException;
    }
    UnhandledException(error);
    QMutexLocker lock(&g_delayedLock);
    // If another exception was parked while this report was shown, its generation is nonzero and
    // its pointer must stay for its own timer.
    if (delayedTimer == 0)
        DelayedException = nullptr;
}

// With an empty back trace, a StackTraceException is thrown and caught here so that `withStack`
// carries a stack from this point. With a given trace, `withStack` stays null and the lines go to
// BackTraceLines.
void BugReporter::ShowExceptionReporter(const QString& reason, const QStringList& backTrace)
{
    BugReporter window;
    buf.reset();
    std::exception_ptr withStack;
    if (backTrace.isEmpty()) {
        try {
            throw StackTraceException("Dummy Exception to get stack trace.");
        } catch (...) {
            withStack = std::current_exception();
        }
    }
    window.BackTraceLines = backTrace;
    window.SetClassificationBugReport();
    window.ReasonText = reason;
    window.Reason->setText(kReasonException() + reason);
    window.SetDetails(withStack, QString());
    window.CheckSending();
    ShowAndWait(&window);
}

void BugReporter::showFeatureRequest()
{
    BugReporter window;
    window.ReasonText = QStringLiteral("Feature Request");
    window.StaticText4->setText(kFeatureRequest());
    window.Reason->setText(kReasonFeature());
    window.SetDetails(nullptr, QString());
    window.SetClassificationFeatureRequest();
    window.DisableSteps();
    window.CheckSending();
    ShowAndWait(&window);
}

void BugReporter::showBugReport()
{
    BugReporter window;
    window.SetDetails(nullptr, QString());
    window.Reason->setText(kReasonBugReport());
    window.SetClassificationBugReport();
    window.CheckSending();
    ShowAndWait(&window);
}

// Takes the files in LogsFolder/CrashReporter whose names begin with the process name, in any
// letter case, and reports the last one in sorted order. Example: for the process "Foo" with
// "Foo-1.crash" and "foo-2.crash", the sort is case-sensitive, 'F' sorts before 'f', and
// "foo-2.crash" is chosen.
void BugReporter::CheckForCrashes()
{
    const QString logs = CrashHooks::LogsFolder();
    if (logs.isEmpty())
        return;
    const QDir folder(logs + QStringLiteral("/CrashReporter"));
    if (!folder.exists())
        return;
    if (!App())
        return;
    const QString processName = CrashHooks::ProcessName();

    QStringList names;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort)) {
        if (!entry.exists() || entry.isHidden() || entry.isDir())
            continue;
        // A name shorter than the process name is returned whole by left() and never matches.
        if (entry.fileName().left(processName.size()).compare(processName, Qt::CaseInsensitive) == 0)
            names << entry.fileName();
    }
    if (names.isEmpty())
        return;
    std::sort(names.begin(), names.end());

    BugReporter window;
    window.SetClassificationBugReport();
    window.Reason->setText(kReasonCrash());
    window.SetDetails(nullptr, folder.filePath(names.constLast()));
    window.CheckSending();
    ShowAndWait(&window);
}

void BugReporter::SetCompanyName(const QString& name, bool readOnly)
{
    CompanyName = name;
    CompanyNameReadOnly = readOnly;
}

void BugReporter::SetEmailAddress(const QString& address, bool readOnly)
{
    EmailAddress = address;
    EmailAddressReadonly = readOnly;
}

void BugReporter::SetCustomData(const QString& text)
{
    CustomData = text;
}

void BugReporter::ShowAndWait(BugReporter* window)
{
    platform::dialogs().ShowModal(window);
}

namespace {

// This process took over from one that crashed: report that crash, then end as it would have.
void reportHandedOverCrash(const QString& notePath)
{
    // A failure while reporting only leaves its note; it does not hand over again.
    CrashHooks::SetHandOver(false);
    MySignalHandlerMBS::Register();
    // Static, so it lives until the process exits; init's member handler is never created on this
    // path.
    static MyGlobalExceptionHandlerMBS terminateHandler;

    try {
        const std::optional<CrashHooks::CrashNote> note = CrashHooks::ReadNote(notePath);
        // A missing note gives an empty reason and an empty trace, so ShowExceptionReporter takes
        // its own stack trace instead.
        BugReporter::ShowExceptionReporter(note ? note->reason : QString(), note ? note->backTrace : QStringList());
    } catch (...) {
        BugReporter::log(QStringLiteral("The crash report could not be shown: ")
                         + reporter::DescribeError(std::current_exception()).message);
    }
    // The crashed program ends here, whatever became of its report.
    CrashHooks::ExitNow(1);
}

} // namespace
