#include "reporter/BugReporter.h"

#include "util/Fault.h"

#include <QDebug>
#include <csignal>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace BugReporter {

namespace {
std::unique_ptr<char[]> g_reserve;

// Only async-signal-safe work here: a fixed message to stderr, then leave with code 1.
void onFatalSignal(int signal)
{
    static const char message[] = "Quorvane: a fatal signal ended the program (signal ";
    ssize_t ignored = ::write(STDERR_FILENO, message, sizeof(message) - 1);
    char digits[4];
    int n = 0;
    int value = signal;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 3);
    for (int k = n - 1; k >= 0; --k)
        ignored = ::write(STDERR_FILENO, &digits[k], 1);
    ignored = ::write(STDERR_FILENO, ").\n", 3);
    (void)ignored;
    ::_exit(1);
}
} // namespace

void init()
{
    g_reserve.reset(new char[1024 * 1024]);
    std::memset(g_reserve.get(), 0, 1024 * 1024);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // SIGKILL (9) cannot be caught; the rest of the fatal set is.
    for (int sig : {SIGILL, SIGTRAP, SIGABRT, SIGFPE, SIGBUS, SIGSEGV, SIGTERM, SIGALRM})
        sigaction(sig, &action, nullptr);
}

bool UnhandledException(std::exception_ptr error)
{
    g_reserve.reset();
    QString className;
    const QString text = qv::DescribeException(error, &className);
    qCritical().noquote() << "Quorvane: unhandled error:" << text;
    return true;
}

} // namespace BugReporter
