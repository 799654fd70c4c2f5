#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Fatal signals and uncaught C++ exceptions.
//
// A signal handler may only do async-signal-safe work, so it cannot show a window. The
// handler writes a crash note (the reason on the first line, then the back trace) with
// write(2) into the crash folder and then hands over: it replaces the crashed process,
// under the same process id, with a fresh copy of the program (execve) that is told
// where the note is. The fresh copy shows the report for the note and ends with exit
// code 1. When the note cannot be written, or hand-over is off, the handler ends the
// process with exit code 1 at once; the note, when written, stays either way.
// The kernel gives each caught signal its default action back as it is delivered, so the
// same signal raised again ends the process in the system's way.

// The fatal-signal handler: registers SIGILL, SIGTRAP, SIGABRT, SIGFPE, SIGKILL, SIGBUS,
// SIGSEGV, SIGTERM and SIGALRM in this order (the system refuses SIGKILL, unnoticed).
class MySignalHandlerMBS {
public:
    static void Register();
};

// The handler for uncaught C++ exceptions (std::terminate). While an object lives, an
// uncaught exception writes the note "C++ exception" and hands over like a signal.
class MyGlobalExceptionHandlerMBS {
public:
    MyGlobalExceptionHandlerMBS();
    ~MyGlobalExceptionHandlerMBS();
    MyGlobalExceptionHandlerMBS(const MyGlobalExceptionHandlerMBS&) = delete;
    MyGlobalExceptionHandlerMBS& operator=(const MyGlobalExceptionHandlerMBS&) = delete;
};

namespace CrashHooks {

// Hand-over to a fresh copy of the program after a crash (on by default). Test programs
// switch it off: a copy of a test program would run its tests again.
void SetHandOver(bool on);
bool HandOver();

// The crash note that a crashed process handed over to this one, if any. Taken once:
// processes started from here do not inherit it.
std::optional<QString> TakeHandedOverNote();

struct CrashNote {
    QString reason;
    QStringList backTrace;
};
// Reads a note; none when it cannot be read or is empty.
std::optional<CrashNote> ReadNote(const QString& path);

// The system's folder for logs, or an empty text when there is none.
QString LogsFolder();
// Where crash notes are written: the "CrashReporter" folder of the logs folder.
QString NoteFolder();
// The running program's process name (the executable's file name).
QString ProcessName();

// The current call stack as text lines, leaving out the innermost `skip` frames.
QStringList Backtrace(int skip);

// Ends the process at once with this exit code; nothing after the call runs.
[[noreturn]] void ExitNow(int code);

} // namespace CrashHooks
