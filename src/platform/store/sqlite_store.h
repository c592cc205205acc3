#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rb {

// The store on disk: one SQLite file. Every set is committed before it returns (WAL with
// synchronous=NORMAL: a set survives the process crashing right after; a power cut may lose
// the last few). Main thread only.
class SqliteStore : public IKeyValueStore {
 public:
  // Never returns null. A file that is not a readable store (garbage, corrupt, another schema)
  // is moved aside as "<name>.corrupt-YYYYMMDD-HHMMSS", logged, and a fresh store is started.
  // A save that can be read but not written (a read-only folder, a full disk) is copied into
  // memory: the progress shows, nothing is written back, the file is left untouched and the
  // error is logged. When no file can be used at all (held by another running copy of the
  // game, unreadable) the store starts empty in memory for this run, likewise. An empty file
  // is a new save (logged). An open store holds the file exclusively until it is destroyed.
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int GetInt(const std::string& key, int defaultValue) override;
  void SetInt(const std::string& key, int value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() override;
  // BEGIN IMMEDIATE at the outermost Begin, COMMIT at its End. After a failed write or
  // begin, the rest of the transaction is skipped and the End rolls back what was pending.
  void BeginTransaction() override;
  bool EndTransaction() override;
  bool IsReadOnly() const override { return !_persistent; }

  // False when the store fell back to memory (empty, or a copy of a save it cannot write)
  // and nothing will outlive the process.
  bool IsPersistent() const { return _persistent; }
  const std::filesystem::path& File() const { return _file; }
  // Where a broken file was moved this run; empty when none was.
  const std::filesystem::path& MovedAsideTo() const { return _movedAsideTo; }

 private:
  SqliteStore(sqlite3* db, std::filesystem::path file, bool persistent);
  bool Prepare();
  // Reads the key's type and value; false when the key is missing or the read failed.
  bool Read(const std::string& key, int& type);
  void Write(const std::string& key, int type, const std::string* text, int number);
  // Runs a bound change; false (logged) when it failed. Skipped inside a failed transaction.
  bool Change(sqlite3_stmt* statement, const char* what, const std::string& key);
  void ReportFailure(const char* what, const std::string& key);

  sqlite3* _db = nullptr;
  std::filesystem::path _file;
  std::filesystem::path _movedAsideTo;
  bool _persistent = false;
  int _depth = 0;  // open transaction scopes
  bool _transactionFailed = false;
  sqlite3_stmt* _select = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
  sqlite3_stmt* _keys = nullptr;
};

}  // namespace rb
