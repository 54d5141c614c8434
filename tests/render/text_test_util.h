// Helpers of the text tests: temporary folders and files, text groups reset.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "render/tbuf.h"

namespace texttest {

// A fresh folder under /tmp, removed with its files at the end.
struct TempDir {
  std::string path;
  TempDir() {
    char tmpl[] = "/tmp/zor_text_XXXXXX";
    const char* p = mkdtemp(tmpl);
    path = p ? p : "/tmp";
  }
  ~TempDir() {
    if (path.rfind("/tmp/zor_text_", 0) != 0) return;
    const int r = std::system(("rm -rf '" + path + "'").c_str());
    (void)r;
  }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string p = path + "/" + name;
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (f) {
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
    return p;
  }
};

inline void ResetGroups() { gr_TBuf_SbrosAll(); }

inline std::string DataFile(const std::string& rel) { return std::string(ZOR_TEST_DATA) + "/" + rel; }

}  // namespace texttest
