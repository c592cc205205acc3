/*
 * Checks what SqliteStore leaves on disk and what it falls back to when the file cannot be used.
 * Values must outlive a clean close as well as a process that exits without closing. A broken file
 * is moved aside and replaced, while a locked or unwritable one gives a store that works for this
 * run only. The tests look at the store, the captured log and the folder. An open store keeps
 * others off its file, so a test closes one before it opens the next on the same path, except
 * where that clash is the point.
 */
#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/log_capture.h"
#include "platform/base/scratch_directory.h"
#include "platform/store/store_transaction.h"

namespace rb {
namespace {

class SqliteStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return _dir / "store.db"; }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  testing::ScratchDirectory _dir;
};

TEST_F(SqliteStoreTest, ValuesAndTypesSurviveCloseAndReopen) {
  {
    // The inner block closes this store, so the second Open has to get its values from the file.
    auto store = SqliteStore::Open(File());
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("level", 14);
    store->SetString("skin", "Gold");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = SqliteStore::Open(File());
  EXPECT_EQ(store->GetInt("level", 0), 14);
  EXPECT_EQ(store->GetString("skin", ""), "Gold");
  EXPECT_EQ(store->GetString("level", "typed"), "typed");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_TRUE(store->MovedAsideTo().empty());
}

TEST_F(SqliteStoreTest, SetSurvivesTheProcessDyingRightAfter) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SqliteStore::Open(File());
    store->SetInt("coins", 99);
    store->SetString("name", "last words");
    ::_exit(0);  // no destructors, no close: as if the game crashed
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  auto store = SqliteStore::Open(File());
  EXPECT_EQ(store->GetInt("coins", 0), 99);
  EXPECT_EQ(store->GetString("name", ""), "last words");
}

// As on a full disk: while it lives no file may grow (a write within a file's size still works).
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &_saved);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the store can handle.
    _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = _saved;
    // Only the soft limit drops. An ordinary process cannot raise its hard limit again, so
    // lowering that too would keep the destructor from restoring the old value.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &_saved);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _saved{};
  void (*_handler)(int) = nullptr;
};

TEST_F(SqliteStoreTest, SaveThatCannotBeWrittenIsShownReadOnlyAndLeftAsItIs) {
  // The temporary store is destroyed at the end of the statement, so the file is closed before the
  // next Open.
  SqliteStore::Open(File())->SetInt("Coin", 750);
  testing::LogCapture log;
  {
    // Declared before the store, so the limit still holds while the store closes.
    FullDisk full;
    auto store = SqliteStore::Open(File());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_EQ(store->GetInt("Coin", 0), 750) << "the player must see their progress";
    store->SetInt("Coin", 5);  // kept for this run only
    EXPECT_EQ(store->GetInt("Coin", 0), 5);
  }
  const std::string errors = log.Text(LogLevel::Error);
  EXPECT_NE(errors.find(File().string()), std::string::npos) << errors;
  EXPECT_NE(errors.find("nothing will be saved"), std::string::npos) << errors;
  // With the limit lifted the file still gives 750, so the 5 never reached it.
  EXPECT_EQ(SqliteStore::Open(File())->GetInt("Coin", 0), 750);
}

TEST_F(SqliteStoreTest, SaveInAFolderThatCannotBeWrittenIsShownReadOnly) {
  // Mode 0555 lets the file be opened but no new file, such as SQLite's journal, be created beside
  // it; root is not bound by the mode. It goes back to 0755 right after Open and before the
  // checks, so the folder can be cleaned up even if one of them fails.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder; the full-disk test covers this path";
  SqliteStore::Open(File())->SetInt("Coin", 750);
  ::chmod(_dir.Path().c_str(), 0555);
  testing::LogCapture log;
  auto store = SqliteStore::Open(File());
  ::chmod(_dir.Path().c_str(), 0755);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("Coin", 0), 750);
}

TEST_F(SqliteStoreTest, ZeroByteFileIsANewSaveAndSaysSo) {
  _dir.WriteFile("store.db", "");
  testing::LogCapture log;
  {
    auto store = SqliteStore::Open(File());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("Coin", 3);
  }
  const std::string warnings = log.Text(LogLevel::Warning);
  EXPECT_NE(warnings.find(File().string() + ": the store file is empty"), std::string::npos) << warnings;
  EXPECT_EQ(SqliteStore::Open(File())->GetInt("Coin", 0), 3);
}

struct BrokenFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

class SqliteStoreRecovery : public SqliteStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(SqliteStoreRecovery, MovesTheFileAsideLogsAndStartsFresh) {
  GetParam().make(File());
  std::string original;
  {
    // Read before Open, which moves this file away and puts a new one in its place.
    std::ifstream in(File(), std::ios::binary);
    original.assign(std::istreambuf_iterator<char>(in), {});
  }
  testing::LogCapture log;
  {
    auto store = SqliteStore::Open(File());
    EXPECT_TRUE(store->IsPersistent());
    ASSERT_FALSE(store->MovedAsideTo().empty());
    EXPECT_EQ(store->MovedAsideTo().parent_path(), _dir.Path());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the name open.
    EXPECT_EQ(store->MovedAsideTo().filename().string().rfind("store.db.corrupt-", 0), 0u)
        << store->MovedAsideTo();

    // Nothing is lost: the broken bytes are all in the moved file.
    std::ifstream in(store->MovedAsideTo(), std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == original) << "moved file differs";

    EXPECT_EQ(store->GetInt("coins", 3), 3);
    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("coins", 8);
  }
  const std::string errors = log.Text(LogLevel::Error);
  EXPECT_NE(errors.find(File().string()), std::string::npos) << errors;
  EXPECT_NE(errors.find("moved it aside"), std::string::npos) << errors;

  // The replacement is an ordinary store: it kept the 8 and needs no second recovery.
  auto reopened = SqliteStore::Open(File());
  EXPECT_EQ(reopened->GetInt("coins", 0), 8);
  EXPECT_TRUE(reopened->MovedAsideTo().empty());
}

void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper, not the test that called it, though the failure is
  // still recorded.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreRecovery,
    ::testing::Values(
        BrokenFile{"Garbage",
                   [](const std::filesystem::path& file) {
                     std::ofstream out(file, std::ios::binary);
                     for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 131 + 7) & 0xff));
                   }},
        BrokenFile{"TruncatedHeader",
                   [](const std::filesystem::path& file) {
                     std::ofstream out(file, std::ios::binary);
                     // The explicit length keeps the embedded NULs: 16 bytes of SQLite's opening
                     // text with its NUL, then the two-byte page size 0x1000, which is 4096. The
                     // rest of the 100-byte header is absent.
                     out << std::string("SQLite format 3\0\x10\x00", 18);
                   }},
        BrokenFile{"DamagedPages",
                   [](const std::filesystem::path& file) {
                     {
                       auto store = SqliteStore::Open(file);
                       for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
                     }
                     // Opening for both in and out keeps the existing content, where out alone
                     // would truncate it. The 300 values of 200 bytes fill at least 60,000 bytes;
                     // bytes 4096 to 12287 are overwritten, so the header stays valid and the
                     // damage lies further in.
                     std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
                     io.seekp(4096);
                     for (int i = 0; i < 8192; ++i) io.put(static_cast<char>((i * 37 + 11) & 0xff));
                   }},
        BrokenFile{"OtherDatabase",
                   [](const std::filesystem::path& file) {
                     // A sound SQLite file that holds other tables is also moved aside, not
                     // written into.
                     MakeDatabase(file, "CREATE TABLE scores (name TEXT, points INT); INSERT INTO scores VALUES ('a', 1);");
                   }},
        BrokenFile{"NewerFormat",
                   [](const std::filesystem::path& file) {
                     // Here a kv table exists, but user_version is 9, and the file is still not
                     // taken as a store.
                     MakeDatabase(file, "CREATE TABLE kv (key TEXT PRIMARY KEY, type INT, value); PRAGMA user_version = 9;");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, SecondRecoveryTheSameSecondGetsItsOwnName) {
  for (int i = 0; i < 2; ++i) {
    // Opening the stream truncates the file, so the second round breaks the fresh store that the
    // first one left. Two moved files at the end show that the second move did not replace the
    // first.
    std::ofstream(File(), std::ios::binary) << "not a database at all, just words";
    testing::LogCapture quiet;
    auto store = SqliteStore::Open(File());
  }
  int moved = 0;
  for (const auto& name : Entries()) moved += name.rfind("store.db.corrupt-", 0) == 0 ? 1 : 0;
  EXPECT_EQ(moved, 2);
}

TEST_F(SqliteStoreTest, SecondCopyOfTheGameGetsAMemoryStoreAndTheFileStaysIntact) {
  auto first = SqliteStore::Open(File());
  first->SetInt("coins", 10);
  testing::LogCapture log;
  auto second = SqliteStore::Open(File());
  EXPECT_FALSE(second->IsPersistent());
  EXPECT_TRUE(second->MovedAsideTo().empty()) << "a locked file is not a broken one";
  second->SetInt("coins", 99);
  EXPECT_EQ(first->GetInt("coins", 0), 10);
  EXPECT_NE(log.Text(LogLevel::Error).find(File().string()), std::string::npos);
  // Lets go of the file; otherwise the last Open would get a memory store as well.
  first.reset();
  EXPECT_EQ(SqliteStore::Open(File())->GetInt("coins", 0), 10);
}

TEST_F(SqliteStoreTest, UnusableLocationFallsBackToMemoryAndLeavesFilesAlone) {
  // A folder where the file should be: nothing to move aside, nothing to overwrite.
  std::filesystem::create_directory(File());
  testing::LogCapture log;
  auto store = SqliteStore::Open(File());
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("coins", 4);
  EXPECT_EQ(store->GetInt("coins", 0), 4);
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  const std::string errors = log.Text(LogLevel::Error);
  EXPECT_NE(errors.find(File().string()), std::string::npos) << errors;
  EXPECT_NE(errors.find("nothing will be saved"), std::string::npos) << errors;
}

// Runs `body` in a child that dies without closing anything, as a killed game does.
void DieAfter(const std::function<void()>& body) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A gtest failure inside the child never reaches the parent, so the exit status is the only way
  // back. A body may leave early through _exit with its own code, where 0 means that its checks
  // held.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(SqliteStoreTest, TransactionKeepsAllItsWritesOrNone) {
  DieAfter([&] {
    auto store = SqliteStore::Open(File());
    // Set before the transaction begins, so it is saved by itself and is the 100 found after the
    // child dies.
    store->SetInt("Coin", 100);
    StoreTransaction win(*store);
    store->SetInt("firstReward_1", 1);
    {
      StoreTransaction inner(*store);  // joins the outer one: its end commits nothing
      store->SetInt("Coin", 200);
    }
    // Reads see the pending writes; then the game dies before the action ends.
    ::_exit(store->GetInt("Coin", 0) == 200 && store->GetInt("firstReward_1", 0) == 1 ? 0 : 1);
  });
  {
    auto store = SqliteStore::Open(File());
    EXPECT_EQ(store->GetInt("Coin", 0), 100);
    EXPECT_FALSE(store->HasKey("firstReward_1"));
  }
  DieAfter([&] {
    auto store = SqliteStore::Open(File());
    // This body returns normally, so win is destroyed first, while the store it refers to is still
    // open, and its writes are kept.
    StoreTransaction win(*store);
    store->SetInt("firstReward_1", 1);
    store->SetInt("Coin", 200);
  });
  auto store = SqliteStore::Open(File());
  EXPECT_EQ(store->GetInt("Coin", 0), 200);
  EXPECT_EQ(store->GetInt("firstReward_1", 0), 1);
}

TEST_F(SqliteStoreTest, FailedCommitIsLoggedAndKeepsNothing) {
  auto store = SqliteStore::Open(File());
  store->SetInt("Coin", 100);
  testing::LogCapture log;
  {
    // The store is opened before the limit applies, so the failure comes while writing and not in
    // Open.
    FullDisk full;
    // Called directly, not through StoreTransaction, so that the result of EndTransaction can be
    // checked.
    store->BeginTransaction();
    store->SetInt("firstReward_1", 1);
    // These 50 values of 500 bytes, 25,000 in all, cannot be saved without the file growing, which
    // the limit forbids.
    for (int i = 0; i < 50; ++i) store->SetString("filler" + std::to_string(i), std::string(500, 'x'));
    store->SetInt("Coin", 200);
    EXPECT_FALSE(store->EndTransaction());
  }
  EXPECT_NE(log.Text(LogLevel::Error).find("the action was not saved"), std::string::npos) << log.Text(LogLevel::Error);
  // The store goes on working once the disk has room again.
  store->SetInt("Level", 2);
  // Closed first, since a second store on a file still in use would live in memory only.
  store.reset();
  auto reopened = SqliteStore::Open(File());
  EXPECT_EQ(reopened->GetInt("Coin", 0), 100);
  EXPECT_FALSE(reopened->HasKey("firstReward_1"));
  EXPECT_EQ(reopened->GetInt("Level", 0), 2);
}

}  // namespace
}  // namespace rb
