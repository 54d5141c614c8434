#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv) {
    // Headless: no message box, dialog or focus loss may block a test run.
    setenv("ZOR_HEADLESS", "1", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
