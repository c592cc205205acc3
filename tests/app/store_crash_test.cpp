#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crash_child/store_dump.h"
#include "platform/base/log_capture.h"
#include "platform/base/scratch_directory.h"
#include "platform/store/sqlite_store.h"

namespace rb {
namespace {

using State = std::map<std::string, std::string>;

struct ChildRun {
  int status = 0;
  std::vector<State> states;          // after action i (0: before the first)
  std::vector<std::string> begun;     // labels of the actions begun
  int points = 0;
};

// Runs the child on a store file; it writes its lines to a file beside the store.
ChildRun RunChild(const std::filesystem::path& store, int killAt) {
  const std::string out = store.string() + ".out";
  pid_t child = ::fork();
  if (child == 0) {
    int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    const std::string kill = std::to_string(killAt);
    ::execl(RB_STORE_CRASH_CHILD, RB_STORE_CRASH_CHILD, store.c_str(), kill.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ChildRun run;
  ::waitpid(child, &run.status, 0);
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word;
    std::size_t index = 0;
    words >> word >> index;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (word == "state") run.states.push_back(nlohmann::json::parse(rest).get<State>());
    if (word == "begin") run.begun.push_back(rest);
    if (word == "points") run.points = static_cast<int>(index);
  }
  return run;
}

std::string IntegrityReport(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string report = "cannot open";
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    report.clear();
    sqlite3_exec(
        db, "PRAGMA integrity_check;",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) += values[0] ? values[0] : "";
          return 0;
        },
        &report, nullptr);
  }
  sqlite3_close(db);
  return report;
}

unsigned EnvNumber(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

// A session of wins and purchases killed at store writes and commits chosen by a seeded
// generator: every action on reopen is there whole or not at all. RB_STORE_CRASH_SEED repeats
// a run; RB_STORE_CRASH_KILLS sets how many kills (20 here; 200 for the long run).
TEST(StoreCrash, EveryActionIsWholeAfterAKillAtAnyWriteOrCommit) {
  const unsigned seed = EnvNumber("RB_STORE_CRASH_SEED", std::random_device{}());
  const unsigned kills = EnvNumber("RB_STORE_CRASH_KILLS", 20);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (set RB_STORE_CRASH_SEED to repeat)");
  testing::ScratchDirectory dir;

  ChildRun whole = RunChild(dir / "whole.db", 0);
  ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << "the session itself fails: " << whole.status;
  ASSERT_EQ(whole.states.size(), whole.begun.size() + 1);
  ASSERT_GT(whole.points, 0);

  std::mt19937 random(seed);
  std::uniform_int_distribution<int> point(1, whole.points);
  for (unsigned i = 0; i < kills; ++i) {
    const int killAt = point(random);
    const auto file = dir / ("kill" + std::to_string(i) + ".db");
    ChildRun killed = RunChild(file, killAt);
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << "kill point " << killAt;
    ASSERT_FALSE(killed.begun.empty());
    const std::size_t during = killed.begun.size();  // the action the kill cut short

    EXPECT_EQ(IntegrityReport(file), "ok") << "kill point " << killAt;
    testing::LogCapture quiet;
    auto store = SqliteStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(testing::DumpStore(*store), whole.states[during - 1])
        << "kill point " << killAt << " in action " << during << " \"" << killed.begun.back()
        << "\" left part of it on disk";
  }
}

}  // namespace
}  // namespace rb
