#pragma once

#include <string>
#include <vector>

namespace rb {

// Persistent named values (progress, coins, options). Each key holds an int or a string and
// remembers which: reading it as the other type returns the default, as a missing key does.
class IKeyValueStore {
 public:
  virtual ~IKeyValueStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Every key, sorted.
  virtual std::vector<std::string> Keys() = 0;

  // Writes between Begin and the matching End commit together at the End, so one player
  // action is kept whole or not at all; pairs nest and join the outermost. Reads in between
  // see the pending writes. Prefer StoreTransaction to calling these by hand.
  virtual void BeginTransaction() = 0;
  // False when the writes could not be committed: the failure is logged and none of them
  // is kept. An inner End always returns true; the outermost one decides.
  virtual bool EndTransaction() = 0;

  // True when changes made this run will not outlive it although the game asked for a save
  // on disk (the save folder or disk cannot be written): the player is told.
  virtual bool IsReadOnly() const { return false; }
};

}  // namespace rb
