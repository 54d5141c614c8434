// A temporary folder for one test, removed with everything in it afterwards.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

class TmpDir {
 public:
  TmpDir() {
    char t[] = "/tmp/zor_test_XXXXXX";
    path_ = mkdtemp(t) ? t : "";
  }
  ~TmpDir() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  TmpDir(const TmpDir&) = delete;
  TmpDir& operator=(const TmpDir&) = delete;
  // Path of a file in the folder ("" gives the folder with its slash).
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
  }
  // The whole file; "" when it does not open.
  std::string Read(const std::string& name) const {
    std::ifstream f(File(name), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  std::string path_;
};
