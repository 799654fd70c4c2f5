/*
 * Routes exceptions that escape UI handlers to one replaceable hook, falling back to the log, and
 * turns an exception_ptr into a readable type name and message. Guard is the entry point for
 * handlers and passes whatever it catches to ReportUnhandled, which tries the hook and logs
 * through qCritical when there is no hook or the hook throws.
 */
#include "util/Fault.h"

#include <QDebug>
#include <typeinfo>
#include <cxxabi.h>

namespace qv {

namespace {
UnhandledHook& hook()
{
    // A function-local static is built on first call, so setting the hook does not depend on the
    // order of static initialisation.
    static UnhandledHook h;
    return h;
}
QString demangle(const char* name)
{
    int status = 0;
    // On failure __cxa_demangle returns null with a nonzero status, and the raw name is shown
    // instead; freeing null does nothing.
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    QString result = QString::fromLatin1(status == 0 && out ? out : name);
    std::free(out);
    return result;
}
} // namespace

void SetUnhandledHook(UnhandledHook h) { hook() = std::move(h); }

void ReportUnhandled(std::exception_ptr error)
{
    if (hook()) {
        try {
            hook()(error);
            return;
        } catch (...) {
            // The reporter itself failed: fall through to the log so nothing is lost.
            error = std::current_exception();
        }
    }
    // Also reached after the hook threw, and then the log describes the hook's exception, not the
    // original.
    qCritical().noquote() << "Unhandled error:" << DescribeException(error);
}

void Guard(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

QString DescribeException(std::exception_ptr error, QString* className)
{
    QString cls = QStringLiteral("unknown");
    QString message;
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        cls = demangle(typeid(e).name());
        message = QString::fromUtf8(e.what());
    } catch (...) {
        // An exception not derived from std::exception has no message, so only its demangled type
        // is known. A null pointer leaves "unknown".
        if (auto* t = abi::__cxa_current_exception_type())
            cls = demangle(t->name());
    }
    if (className)
        *className = cls;
    // A std::runtime_error with "bad" gives "std::runtime_error: bad"; an empty message gives the
    // class name alone.
    return message.isEmpty() ? cls : cls + QStringLiteral(": ") + message;
}

} // namespace qv
