// Temporary files a whole-file write leaves behind: names holding ".tmp".
#pragma once
#include <filesystem>
#include <string>
#include <system_error>

// Files and folders under dir (recursively) whose names hold ".tmp".
inline int TemporariesIn(const std::string& dir) {
  int n = 0;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    n += it->path().filename().string().find(".tmp") != std::string::npos;
  return n;
}
