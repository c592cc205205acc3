#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rb {

// The repository root: scripts and their replay steps name files from there.
std::filesystem::path RepoRoot();

// Changes the working directory for as long as it lives.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& dir) : _old(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkingDirectory() { std::filesystem::current_path(_old); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path _old;
};

// A script run as `rollbound --headless --script` runs it, from the repository root.
struct ScriptRun {
  nlohmann::json report;
  std::vector<std::string> log;
  int code = -1;
};
ScriptRun RunScript(const char* file, const std::filesystem::path& dataDir = {});

}  // namespace rb
