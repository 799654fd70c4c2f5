// Test entry: one application object for the whole executable, as the program has.
#include "app/QuorvaneVelora.h"
#include "reporter/CrashHooks.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // A crashing test leaves its crash note and ends; a fresh copy of a test program
    // would only run the tests again instead of showing a report.
    CrashHooks::SetHandOver(false);
    QuorvaneVelora app(argc, argv);
    return RUN_ALL_TESTS();
}
