// LeakSanitizer's defaults for the benchmarks of a sanitizer build: the
// suppressions of the test runs (leaks inside the GL driver and the system
// libraries), so a benchmark ends with its own status. LSAN_OPTIONS, when
// set, still comes after these.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" ZOR_LSAN_SUPPRESSIONS ":print_suppressions=0:use_tls=0";
}
