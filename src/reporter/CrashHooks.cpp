#include "reporter/CrashHooks.h"

#include "reporter/ReportText.h"
#include "util/Fault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char kMarker[] = "QUORVANE_CRASH_NOTE";

// Everything the handler needs is formatted beforehand into fixed storage: inside the
// handler there is no allocation, no lock and no Qt.
constexpr size_t kPathMax = 4096;
char g_noteDir[kPathMax];        // ends with '/'
char g_notePrefix[256];
char g_systemName[64];
char g_commandLine[65536];       // NUL-separated, as /proc/self/cmdline gives it
char* g_argv[1024];
char* g_envp[4096];
char g_markerEntry[kPathMax + 256];
char g_notePath[kPathMax + 256];
volatile sig_atomic_t g_handOver = 1;
std::atomic<int> g_entered{0};
std::terminate_handler g_previousTerminate = nullptr;
bool g_registered = false;
alignas(16) char g_altStack[1 << 16];

// A bounded text builder over a caller's buffer.
struct Text {
    char* data;
    size_t cap;
    size_t len = 0;
    void add(const char* s)
    {
        while (*s && len + 1 < cap)
            data[len++] = *s++;
        data[len] = '\0';
    }
    void addNumber(unsigned long long v, int width = 0)
    {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v > 0 && n < 24);
        while (n < width && n < 24)
            digits[n++] = '0';
        while (n > 0 && len + 1 < cap)
            data[len++] = digits[--n];
        data[len] = '\0';
    }
};

void writeAll(int fd, const char* s, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, s, n);
        if (w <= 0)
            return;
        s += w;
        n -= size_t(w);
    }
}
void writeText(int fd, const char* s)
{
    writeAll(fd, s, std::strlen(s));
}

void copyInto(char* dest, size_t cap, const QByteArray& from)
{
    const size_t n = std::min(size_t(from.size()), cap - 1);
    std::memcpy(dest, from.constData(), n);
    dest[n] = '\0';
}

// Creates every folder of the note folder that is missing (mkdir is async-signal-safe), so
// that nothing is created on disk unless something crashes.
void makeNoteFolder()
{
    for (char* p = g_noteDir + 1; *p; ++p) {
        if (*p != '/')
            continue;
        *p = '\0';
        ::mkdir(g_noteDir, 0700);
        *p = '/';
    }
}

// Writes the note, tells stderr, then hands over or ends the process with exit code 1.
// Async-signal-safe throughout (backtrace() was loaded beforehand).
[[noreturn]] __attribute__((noinline)) void leave(const char* reason)
{
    if (g_entered.exchange(1))
        ::_exit(1); // a second failure while the first is noted

    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Text path {g_notePath, sizeof g_notePath};
    path.add(g_noteDir);
    path.add(g_notePrefix);
    path.add("_");
    path.addNumber((unsigned long long)now.tv_sec, 10);
    path.add("-");
    path.addNumber((unsigned long long)now.tv_nsec, 9);
    path.add(".crash");

    void* frames[128];
    const int count = ::backtrace(frames, 128);
    const int skip = count > 2 ? 2 : 0;

    makeNoteFolder();
    const int fd = ::open(g_notePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeText(fd, reason);
        writeText(fd, "\n");
        ::backtrace_symbols_fd(frames + skip, count - skip, fd);
        ::close(fd);
    }
    writeText(STDERR_FILENO, "Quorvane: ");
    writeText(STDERR_FILENO, reason);
    if (fd >= 0) {
        writeText(STDERR_FILENO, "; crash note ");
        writeText(STDERR_FILENO, g_notePath);
    }
    writeText(STDERR_FILENO, "\n");
    ::backtrace_symbols_fd(frames + skip, count - skip, STDERR_FILENO);

    if (g_handOver && fd >= 0 && g_argv[0]) {
        Text marker {g_markerEntry, sizeof g_markerEntry};
        marker.add(kMarker);
        marker.add("=");
        marker.add(g_notePath);
        const size_t prefix = sizeof kMarker; // name and '='
        size_t n = 0;
        for (char** e = environ; e && *e && n + 2 < sizeof g_envp / sizeof g_envp[0]; ++e)
            if (std::strncmp(*e, g_markerEntry, prefix) != 0)
                g_envp[n++] = *e;
        g_envp[n++] = g_markerEntry;
        g_envp[n] = nullptr;
        // The handled signal is blocked while we are here; the new program must not inherit that.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve("/proc/self/exe", g_argv, g_envp);
        writeText(STDERR_FILENO, "Quorvane: the report could not be started\n");
    }
    ::_exit(1);
}

void onSignal(int signal)
{
    char reason[128];
    Text text {reason, sizeof reason};
    text.add("Signal ");
    text.addNumber((unsigned long long)signal);
    text.add(" on ");
    text.add(g_systemName);
    leave(reason);
}

void onTerminate()
{
    // Not a signal handler: naming the exception on stderr may allocate.
    if (std::exception_ptr error = std::current_exception()) {
        const QByteArray what = qv::DescribeException(error).toLocal8Bit();
        std::fprintf(stderr, "Quorvane: uncaught exception: %s\n", what.constData());
    }
    leave("C++ exception");
}

// Formats what the handler needs while the program is still sound.
void prepare()
{
    const QString folder = CrashHooks::NoteFolder();
    copyInto(g_noteDir, sizeof g_noteDir, QFile::encodeName(folder + QLatin1Char('/')));
    copyInto(g_notePrefix, sizeof g_notePrefix, QFile::encodeName(CrashHooks::ProcessName()));
    copyInto(g_systemName, sizeof g_systemName, ReportText::SystemNameForSignals().toUtf8());

    // The program's own command line, so that the fresh copy starts as this one did.
    std::memset(g_argv, 0, sizeof g_argv);
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray raw = cmdline.read(sizeof g_commandLine - 2);
        std::memcpy(g_commandLine, raw.constData(), size_t(raw.size()));
        g_commandLine[raw.size()] = '\0';
        g_commandLine[raw.size() + 1] = '\0';
        size_t argc = 0;
        for (qsizetype i = 0; i < raw.size() && argc + 1 < sizeof g_argv / sizeof g_argv[0];) {
            g_argv[argc++] = g_commandLine + i;
            i += qsizetype(std::strlen(g_commandLine + i)) + 1;
        }
    }

    // Loads the unwinder now: its first use allocates, which a signal handler must not.
    void* frames[4];
    ::backtrace(frames, 4);
}

} // namespace

void MySignalHandlerMBS::Register()
{
    prepare();
    if (!g_registered) {
        stack_t alt {};
        alt.ss_sp = g_altStack;
        alt.ss_size = sizeof g_altStack;
        ::sigaltstack(&alt, nullptr); // so that a stack overflow can still be noted
        g_registered = true;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (int signal : {SIGILL, SIGTRAP, SIGABRT, SIGFPE, SIGKILL, SIGBUS, SIGSEGV, SIGTERM, SIGALRM})
        ::sigaction(signal, &action, nullptr); // SIGKILL is refused; nothing looks at the result
}

MyGlobalExceptionHandlerMBS::MyGlobalExceptionHandlerMBS()
{
    prepare();
    g_previousTerminate = std::set_terminate(onTerminate);
}

MyGlobalExceptionHandlerMBS::~MyGlobalExceptionHandlerMBS()
{
    std::set_terminate(g_previousTerminate);
}

namespace CrashHooks {

void SetHandOver(bool on)
{
    g_handOver = on ? 1 : 0;
}

bool HandOver()
{
    return g_handOver != 0;
}

std::optional<QString> TakeHandedOverNote()
{
    if (!qEnvironmentVariableIsSet(kMarker))
        return std::nullopt;
    const QString path = qEnvironmentVariable(kMarker);
    qunsetenv(kMarker);
    return path;
}

std::optional<CrashNote> ReadNote(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    CrashNote note;
    note.reason = lines.takeFirst();
    note.backTrace = lines;
    return note;
}

QString LogsFolder()
{
#if defined(Q_OS_MACOS)
    return QDir::homePath() + QStringLiteral("/Library/Logs");
#elif defined(Q_OS_WIN)
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return state;
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == QDir::rootPath())
        return QString();
    return home + QStringLiteral("/.local/state");
#endif
}

QString NoteFolder()
{
    const QString logs = LogsFolder();
    return (logs.isEmpty() ? QDir::tempPath() : logs) + QStringLiteral("/CrashReporter");
}

QString ProcessName()
{
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QFile comm(QStringLiteral("/proc/self/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return QString();
}

QStringList Backtrace(int skip)
{
    void* frames[128];
    const int count = ::backtrace(frames, 128);
    QStringList lines;
    char** symbols = ::backtrace_symbols(frames, count);
    if (!symbols)
        return lines;
    for (int i = skip; i < count; ++i)
        lines << QString::fromLocal8Bit(symbols[i]);
    std::free(symbols);
    return lines;
}

void ExitNow(int code)
{
    std::fflush(nullptr);
    ::_exit(code);
}

} // namespace CrashHooks
