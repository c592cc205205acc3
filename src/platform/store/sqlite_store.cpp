#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <cassert>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/base/log.h"

namespace rb {
namespace {

constexpr int kTypeInt = 0;
constexpr int kTypeString = 1;
// Bumped when the table changes shape; a file with another version is not ours to read.
constexpr int kSchemaVersion = 1;

enum class OpenOutcome { Ok, Broken, Unavailable };

struct Attempt {
  sqlite3* db = nullptr;
  OpenOutcome outcome = OpenOutcome::Unavailable;
  std::string message;
};

// Resets a statement when the call that used it returns, whatever path it takes.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    if (!statement) return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

OpenOutcome Classify(int rc) {
  int primary = rc & 0xff;
  return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? OpenOutcome::Broken : OpenOutcome::Unavailable;
}

std::string Describe(sqlite3* db, int rc) {
  const char* detail = db ? sqlite3_errmsg(db) : nullptr;
  return detail && *detail ? detail : sqlite3_errstr(rc);
}

// Runs fixed SQL (no outside input ever reaches it); collects the first column of every row.
int Exec(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  auto collect = [](void* out, int columns, char** values, char**) -> int {
    if (out && columns > 0) static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
    return 0;
  };
  return sqlite3_exec(db, sql, collect, rows, nullptr);
}

Attempt Fail(sqlite3* db, OpenOutcome outcome, std::string message) {
  sqlite3_close_v2(db);
  return Attempt{nullptr, outcome, std::move(message)};
}

bool CreateSchema(sqlite3* db) {
  const std::string sql =
      "BEGIN;"
      "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
      "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
      "COMMIT;";
  if (Exec(db, sql.c_str()) == SQLITE_OK) return true;
  Exec(db, "ROLLBACK;");
  return false;
}

// Checks an open file is a store of ours; `fresh` tells an empty file, which has no table yet.
Attempt CheckStore(sqlite3* db, bool* fresh) {
  // Only read until the file is known to be ours: a file moved aside must keep its bytes.
  std::vector<std::string> check;
  int rc;
  if ((rc = Exec(db, "PRAGMA quick_check;", &check)) != SQLITE_OK) return Fail(db, Classify(rc), Describe(db, rc));
  if (check.empty() || check[0] != "ok") {
    return Fail(db, OpenOutcome::Broken, "the database is damaged (" + (check.empty() ? std::string("no report") : check[0]) + ")");
  }

  std::vector<std::string> version;
  std::vector<std::string> objects;
  if ((rc = Exec(db, "PRAGMA user_version;", &version)) != SQLITE_OK ||
      (rc = Exec(db, "SELECT count(*) FROM sqlite_master;", &objects)) != SQLITE_OK) {
    return Fail(db, Classify(rc), Describe(db, rc));
  }
  const std::string userVersion = version.empty() ? "0" : version[0];
  *fresh = userVersion == "0" && (objects.empty() || objects[0] == "0");
  if (!*fresh) {
    if (userVersion != std::to_string(kSchemaVersion)) {
      return Fail(db, OpenOutcome::Broken, userVersion == "0" ? std::string("not a store of this game (other tables)")
                                                              : "store format " + userVersion + " is not one this game reads");
    }
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv LIMIT 1;", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) return Fail(db, OpenOutcome::Broken, "not a store of this game (" + Describe(db, rc) + ")");
  }
  return Attempt{db, OpenOutcome::Ok, ""};
}

// Opens the file and checks it is a store we can read and write.
Attempt TryOpen(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Fail(db, Classify(rc), Describe(db, rc));
  sqlite3_extended_result_codes(db, 1);
  // Another copy of the game holding the file briefly should not cost us the store.
  sqlite3_busy_timeout(db, 1000);
  if (sqlite3_db_readonly(db, "main") == 1) return Fail(db, OpenOutcome::Unavailable, "the file is read-only");

  bool fresh = false;
  Attempt checked = CheckStore(db, &fresh);
  if (checked.outcome != OpenOutcome::Ok) return checked;

  // One game owns the file while it runs: no shared-memory index and no lock calls per set.
  if ((rc = Exec(db, "PRAGMA locking_mode = EXCLUSIVE;")) != SQLITE_OK) return Fail(db, Classify(rc), Describe(db, rc));
  // WAL commits without an fsync yet a committed set survives the process dying.
  if ((rc = Exec(db, "PRAGMA journal_mode = WAL;")) != SQLITE_OK) return Fail(db, Classify(rc), Describe(db, rc));
  if ((rc = Exec(db, "PRAGMA synchronous = NORMAL;")) != SQLITE_OK) return Fail(db, Classify(rc), Describe(db, rc));
  if (fresh && !CreateSchema(db)) {
    return Fail(db, OpenOutcome::Unavailable, "cannot create the table: " + Describe(db, SQLITE_ERROR));
  }
  // Reading works on a full disk or in a folder we may not write: one real write tells, so
  // the player learns at once that nothing will be saved instead of at the first win.
  const std::string probe = "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
  if (!fresh && (rc = Exec(db, probe.c_str())) != SQLITE_OK) {
    return Fail(db, OpenOutcome::Unavailable, "cannot write to it: " + Describe(db, rc));
  }
  return Attempt{db, OpenOutcome::Ok, ""};
}

bool IsEmptyFile(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec;
}

// The file name as an SQLite URI, so it can carry open parameters.
std::string FileUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (char c : std::filesystem::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += hex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri;
}

// Copies a store we can read but not write into memory, so the player sees their progress
// and the file is left as it is. Null when the file cannot be read either.
sqlite3* ReadOnlyCopy(const std::filesystem::path& file, std::string* problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || IsEmptyFile(file)) return nullptr;
  // A folder we may not write cannot take the journal a plain read wants; the file read as
  // it lies on disk is the next best.
  sqlite3* source = nullptr;
  Attempt attempt;
  for (const std::string& uri : {FileUri(file) + "?mode=ro", FileUri(file) + "?immutable=1"}) {
    source = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
      attempt = Fail(source, Classify(rc), Describe(source, rc));
      continue;
    }
    sqlite3_extended_result_codes(source, 1);
    bool fresh = false;
    rc = sqlite3_exec(source, "SELECT 1 FROM sqlite_master LIMIT 1;", nullptr, nullptr, nullptr);
    // Held by another running copy: reading past its lock could meet half-checkpointed pages.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
      attempt = Fail(source, OpenOutcome::Unavailable, Describe(source, rc));
      break;
    }
    attempt = CheckStore(source, &fresh);
    if (attempt.outcome == OpenOutcome::Ok) break;
  }
  if (attempt.outcome != OpenOutcome::Ok) {
    *problem = attempt.message;
    return nullptr;
  }
  sqlite3* memory = nullptr;
  bool copied = false;
  if (sqlite3_open(":memory:", &memory) == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", attempt.db, "main");
    copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
    std::vector<std::string> tables;
    // An empty save has no table to copy.
    copied = copied && Exec(memory, "SELECT count(*) FROM sqlite_master;", &tables) == SQLITE_OK &&
             (!tables.empty() && tables[0] != "0" ? true : CreateSchema(memory));
  }
  if (!copied) *problem = "cannot copy it into memory: " + Describe(memory, SQLITE_ERROR);
  sqlite3_close_v2(attempt.db);
  if (copied) return memory;
  sqlite3_close_v2(memory);
  return nullptr;
}

std::string DateStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Moves the file and its journals aside under a dated name that is not taken yet.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error) {
  const std::string base = file.string() + ".corrupt-" + DateStamp();
  std::filesystem::path target = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  std::filesystem::rename(file, target, ec);
  if (ec) {
    *error = ec.message();
    return {};
  }
  for (const char* suffix : {"-wal", "-journal"}) {
    std::filesystem::path journal = file.string() + suffix;
    if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, target.string() + suffix, ec);
  }
  // The shared-memory index is rebuilt from the WAL; a stale one must not meet a fresh file.
  std::filesystem::remove(file.string() + "-shm", ec);
  return target;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file) {
  std::string problem;
  std::filesystem::path movedTo;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    problem = "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
  } else {
    // An empty file with no journal beside it holds nothing: SQLite takes it for a new store.
    const std::filesystem::path wal = file.string() + "-wal";
    if (IsEmptyFile(file) && (!std::filesystem::exists(wal, ec) || IsEmptyFile(wal))) {
      Log::Warning(file.string() + ": the store file is empty (0 bytes); starting a new save");
    }
    Attempt attempt = TryOpen(file);
    if (attempt.outcome == OpenOutcome::Broken) {
      std::string moveError;
      movedTo = MoveAside(file, &moveError);
      if (movedTo.empty()) {
        problem = attempt.message + "; cannot move it aside: " + moveError;
      } else {
        Log::Error(file.string() + ": cannot read the store (" + attempt.message + "); moved it aside to " +
                   movedTo.string() + " and started afresh");
        attempt = TryOpen(file);
      }
    }
    if (attempt.outcome == OpenOutcome::Ok) {
      std::unique_ptr<SqliteStore> store(new SqliteStore(attempt.db, file, true));
      store->_movedAsideTo = movedTo;
      if (store->Prepare()) return store;
      problem = "cannot prepare the queries: " + Describe(attempt.db, SQLITE_ERROR);
    } else if (problem.empty()) {
      problem = attempt.message;
    }
  }

  std::string copyProblem;
  if (sqlite3* copy = ReadOnlyCopy(file, &copyProblem)) {
    std::unique_ptr<SqliteStore> readOnly(new SqliteStore(copy, file, false));
    if (readOnly->Prepare()) {
      Log::Error(file.string() + ": cannot write the store (" + problem +
                 "); showing the saved progress, but nothing will be saved this run");
      readOnly->_movedAsideTo = movedTo;
      return readOnly;
    }
  }
  if (!copyProblem.empty()) problem += "; cannot read it either: " + copyProblem;
  Log::Error(file.string() + ": cannot use the store (" + problem + "); nothing will be saved this run");
  sqlite3* memory = nullptr;
  std::unique_ptr<SqliteStore> fallback;
  if (sqlite3_open(":memory:", &memory) == SQLITE_OK && CreateSchema(memory)) {
    fallback.reset(new SqliteStore(memory, file, false));
    if (fallback->Prepare()) {
      fallback->_movedAsideTo = movedTo;
      return fallback;
    }
  } else {
    sqlite3_close_v2(memory);
  }
  Log::Error("cannot even open a store in memory; every value reads as its default");
  fallback.reset(new SqliteStore(nullptr, file, false));
  fallback->_movedAsideTo = movedTo;
  return fallback;
}

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path file, bool persistent)
    : _db(db), _file(std::move(file)), _persistent(persistent) {}

SqliteStore::~SqliteStore() {
  for (sqlite3_stmt* statement : {_select, _upsert, _delete, _deleteAll, _keys}) sqlite3_finalize(statement);
  sqlite3_close_v2(_db);
}

bool SqliteStore::Prepare() {
  auto prepare = [this](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  bool ok = prepare("SELECT type, value FROM kv WHERE key = ?1;", &_select) &&
            prepare("INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3);", &_upsert) &&
            prepare("DELETE FROM kv WHERE key = ?1;", &_delete) &&
            prepare("DELETE FROM kv;", &_deleteAll) &&
            prepare("SELECT key FROM kv ORDER BY key;", &_keys);
  if (!ok) {
    // The destructor finalizes whatever was prepared; a store without them reads defaults.
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_deleteAll, &_keys}) {
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
  }
  return ok;
}

void SqliteStore::ReportFailure(const char* what, const std::string& key) {
  Log::Error(_file.string() + ": cannot " + what + (key.empty() ? "" : " \"" + key + "\"") + ": " +
             (_db ? sqlite3_errmsg(_db) : "no database"));
}

bool SqliteStore::Read(const std::string& key, int& type) {
  if (!_select) return false;
  sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  int rc = sqlite3_step(_select);
  if (rc == SQLITE_ROW) {
    type = sqlite3_column_int(_select, 0);
    return true;
  }
  if (rc != SQLITE_DONE) ReportFailure("read", key);
  return false;
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) {
  ResetOnExit reset{_select};
  int type = -1;
  if (!Read(key, type) || type != kTypeInt || sqlite3_column_type(_select, 1) != SQLITE_INTEGER) return defaultValue;
  sqlite3_int64 value = sqlite3_column_int64(_select, 1);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(value);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) {
  ResetOnExit reset{_select};
  int type = -1;
  if (!Read(key, type) || type != kTypeString) return defaultValue;
  // Ask for the text before its length, as SQLite asks.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
  int bytes = sqlite3_column_bytes(_select, 1);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

bool SqliteStore::HasKey(const std::string& key) {
  ResetOnExit reset{_select};
  int type = -1;
  return Read(key, type);
}

bool SqliteStore::Change(sqlite3_stmt* statement, const char* what, const std::string& key) {
  if (_transactionFailed) return false;
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  ReportFailure(what, key);
  // SQLite may have rolled back already; the later writes of the action must not land alone.
  if (_depth > 0) _transactionFailed = true;
  return false;
}

void SqliteStore::Write(const std::string& key, int type, const std::string* text, int number) {
  if (!_upsert) return;
  ResetOnExit reset{_upsert};
  sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(_upsert, 2, type);
  if (text) {
    sqlite3_bind_text(_upsert, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  } else {
    sqlite3_bind_int(_upsert, 3, number);
  }
  Change(_upsert, "save", key);
}

void SqliteStore::SetInt(const std::string& key, int value) { Write(key, kTypeInt, nullptr, value); }

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  Write(key, kTypeString, &value, 0);
}

void SqliteStore::DeleteKey(const std::string& key) {
  if (!_delete) return;
  ResetOnExit reset{_delete};
  sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Change(_delete, "delete", key);
}

void SqliteStore::DeleteAll() {
  if (!_deleteAll) return;
  ResetOnExit reset{_deleteAll};
  Change(_deleteAll, "delete every key", "");
}

void SqliteStore::BeginTransaction() {
  if (_depth++ > 0 || !_db) return;
  _transactionFailed = false;
  if (Exec(_db, "BEGIN IMMEDIATE;") != SQLITE_OK) {
    ReportFailure("begin saving an action", "");
    _transactionFailed = true;
  }
}

bool SqliteStore::EndTransaction() {
  assert(_depth > 0 && "EndTransaction without BeginTransaction: use StoreTransaction");
  if (--_depth > 0 || !_db) return true;
  if (!_transactionFailed && Exec(_db, "COMMIT;") == SQLITE_OK) return true;
  if (!_transactionFailed) ReportFailure("commit an action", "");
  // A failed COMMIT may leave the transaction open; nothing of it may stay half-written.
  if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK;");
  _transactionFailed = false;
  Log::Error(_file.string() + ": the action was not saved; none of its changes were kept");
  return false;
}

std::vector<std::string> SqliteStore::Keys() {
  std::vector<std::string> keys;
  if (!_keys) return keys;
  ResetOnExit reset{_keys};
  int rc;
  while ((rc = sqlite3_step(_keys)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_keys, 0));
    int bytes = sqlite3_column_bytes(_keys, 0);
    keys.emplace_back(text ? text : "", static_cast<std::size_t>(bytes));
  }
  if (rc != SQLITE_DONE) ReportFailure("list the keys", "");
  return keys;
}

}  // namespace rb
