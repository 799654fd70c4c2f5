#pragma once
#include <QString>
#include <functional>
#include <stdexcept>
#include <string>

namespace qv {

// The "nil-object fault": an accessor yielded nothing where an object was needed.
class NilObjectException : public std::runtime_error {
public:
    explicit NilObjectException(const std::string& what) : std::runtime_error(what) {}
};

template <typename T>
T* NilCheck(T* object, const char* what)
{
    if (!object)
        throw NilObjectException(std::string("nil object: ") + what);
    return object;
}

// Where an exception that escaped a handler goes: the application's
// unhandled-exception path. Tests may replace it to observe what escaped.
using UnhandledHook = std::function<void(std::exception_ptr)>;
void SetUnhandledHook(UnhandledHook hook);
void ReportUnhandled(std::exception_ptr error);

// Runs a handler bound to a control, menu item or timer. Exceptions never unwind
// through Qt's signal or event code: an escaped one goes to the unhandled path.
void Guard(const std::function<void()>& handler) noexcept;

// Class name and message of an escaped error, for logs and reports.
QString DescribeException(std::exception_ptr error, QString* className = nullptr);

} // namespace qv
