#include <gtest/gtest.h>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    // Headless: no message box, dialog or focus loss may block a test run.
    setenv("ZOR_HEADLESS", "1", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // No shader disk cache: its writer thread, busy when the leak scan
    // stops the world, crashes the scan.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
    // The leak scan runs here, while the GL driver's threads wait idle; at
    // exit it could meet them being torn down and crash ("Tracer caught
    // signal 11"). The scan at exit is then skipped.
    __lsan_do_leak_check();
#endif
    return rc;
}
