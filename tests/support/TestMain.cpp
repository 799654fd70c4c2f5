// Test entry: one application object for the whole executable, as the program has.
#include "app/QuorvaneVelora.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QuorvaneVelora app(argc, argv);
    return RUN_ALL_TESTS();
}
