#include <gtest/gtest.h>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The leak scan skips thread-local storage: its walk over the dynamic TLS
// of the libraries the GL driver opens reads unmapped memory and crashes
// the scan ("Tracer caught signal 11"). Fewer roots only adds reports; the
// loader's and the test framework's per-thread blocks are suppressed.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
#endif

int main(int argc, char** argv) {
    // Headless: no message box, dialog or focus loss may block a test run.
    setenv("ZOR_HEADLESS", "1", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // No shader disk cache: no writer thread busy when the leak scan stops
    // the world.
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
