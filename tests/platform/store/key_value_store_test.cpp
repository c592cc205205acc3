/*
 * Runs the same tests against the memory store and the SQLite store, holding both to one contract
 * for defaults, types, key order and odd text. The fixture takes a StoreKind as its parameter and
 * has it make a new store before each test; the test bodies then work only through IKeyValueStore.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "platform/base/scratch_directory.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace rb {
namespace {

// Both stores must behave the same, so tests written against the memory store hold on disk.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<IKeyValueStore>(const std::filesystem::path& dir)> make;
};

class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { _store = GetParam().make(_dir.Path()); }
  testing::ScratchDirectory _dir;
  // Declared after _dir, so it is destroyed first and the store is closed before its folder object
  // goes.
  std::unique_ptr<IKeyValueStore> _store;
};

TEST_P(KeyValueStoreTest, MissingKeysAndTheOtherTypeReadAsDefault) {
  IKeyValueStore& s = *_store;
  EXPECT_EQ(s.GetInt("coins", 5), 5);
  EXPECT_EQ(s.GetString("skin", "Classic"), "Classic");
  EXPECT_FALSE(s.HasKey("coins"));

  s.SetInt("coins", 12);
  s.SetString("skin", "Gold");
  EXPECT_EQ(s.GetInt("coins", 0), 12);
  EXPECT_EQ(s.GetString("skin", ""), "Gold");
  // Nothing is converted between types: the int 12 read as text gives the caller's default, not
  // "12".
  EXPECT_EQ(s.GetString("coins", "none"), "none");
  EXPECT_EQ(s.GetInt("skin", -1), -1);

  // Setting the other type replaces the value and its type.
  s.SetString("coins", "12");
  EXPECT_EQ(s.GetInt("coins", -1), -1);
  EXPECT_EQ(s.GetString("coins", ""), "12");
}

TEST_P(KeyValueStoreTest, IntsKeepTheirWholeRange) {
  for (int value : {0, -1, 1, INT_MAX, INT_MIN}) {
    _store->SetInt("n", value);
    EXPECT_EQ(_store->GetInt("n", 7), value);
  }
}

TEST_P(KeyValueStoreTest, DeleteKeyAndDeleteAllForgetValues) {
  IKeyValueStore& s = *_store;
  s.SetInt("b", 1);
  s.SetString("a", "x");
  s.SetInt("c", 3);
  // Keys come back sorted, not in the order b, a, c in which they were set.
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "b", "c"}));
  s.DeleteKey("b");
  s.DeleteKey("never-set");
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_EQ(s.GetInt("b", 9), 9);
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "c"}));
  s.DeleteAll();
  EXPECT_TRUE(s.Keys().empty());
  EXPECT_EQ(s.GetString("a", "gone"), "gone");
}

TEST_P(KeyValueStoreTest, OddKeysAndValuesRoundTrip) {
  // The entry with a NUL inside needs its explicit length of 10, since a string built from the
  // bare literal would end at the NUL.
  const std::vector<std::string> odd = {
      "",
      "it's",
      "say \"hi\"",
      "a; DROP TABLE kv; --",
      "' OR '1'='1",
      "ключ ünï 🎮",
      "%s %d \\n",
      std::string("nul\0inside", 10),
      std::string(5000, 'k'),
  };
  for (const std::string& key : odd) {
    _store->SetString(key, key + "|value");
    // A second entry under a longer key, so each string makes two keys and Keys() must return
    // twice the size of the list.
    _store->SetInt(key + "#n", static_cast<int>(key.size()));
  }
  for (const std::string& key : odd) {
    EXPECT_TRUE(_store->HasKey(key)) << key;
    EXPECT_EQ(_store->GetString(key, "missing"), key + "|value") << key;
    EXPECT_EQ(_store->GetInt(key + "#n", -1), static_cast<int>(key.size())) << key;
  }
  EXPECT_EQ(_store->Keys().size(), odd.size() * 2);
  EXPECT_FALSE(_store->HasKey("nul")) << "a key must not end at an embedded NUL";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreTest,
    ::testing::Values(
        StoreKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<IKeyValueStore> {
                    return std::make_unique<MemoryStore>();
                  }},
        StoreKind{"Sqlite", [](const std::filesystem::path& dir) -> std::unique_ptr<IKeyValueStore> {
                    return SqliteStore::Open(dir / "store.db");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rb
