#pragma once
#include "reporter/ReportText.h"

#include <QString>
#include <exception>

// What the reporter reads of the system and of the running program.
namespace reporter {

QString UserName();
QString ComputerName();
// The application's long version text; empty when there is no application object.
QString LongVersion();

// The figures of the details, read now. Throws when the system gives none.
ReportText::MemoryFigures ReadMemoryFigures();
std::vector<ReportText::InterfaceInfo> ReadInterfaces();
std::vector<std::optional<ReportText::WindowInfo>> ReadWindows();
ReportText::ExceptionInfo DescribeError(std::exception_ptr error);

} // namespace reporter

// An exception that carries the call stack of the place where it was made.
class StackTraceException : public std::runtime_error {
public:
    explicit StackTraceException(const std::string& message);
    QStringList stack;
};
