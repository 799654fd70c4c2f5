#pragma once
#include <exception>

// The problem reporter. This stand-in keeps the start-up's and the unhandled-error
// path's calls: the fatal-signal handler and the hand-over of unhandled errors.
namespace BugReporter {

// Reserves the reporter's memory block and installs the fatal-signal handler.
void init();

// Takes an error that no handler took. Returns true when it was handled.
bool UnhandledException(std::exception_ptr error);

} // namespace BugReporter
