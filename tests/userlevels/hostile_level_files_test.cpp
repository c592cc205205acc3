/*
 * Feeds a folder of malformed and hostile level files to LevelFolder and checks how each is
 * refused. Nearly all the cases start from the valid tiny level and change one thing, so a refusal
 * can be pinned on that change. The files are written together, listed once through a game's
 * resources, and matched to their cases by file name. A good level and, where possible, a symbolic
 * link sit in the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/scene/resources.h"
#include "support/headless_game.h"
#include "tiny_level.h"
#include "userlevels/level_folder.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

nlohmann::json TinyDocument() { return LevelFileJson(TinyLevel()); }

// Applies change to a freshly built document, so no case sees another's edits.
nlohmann::json With(const std::function<void(nlohmann::json&)>& change) {
  nlohmann::json doc = TinyDocument();
  change(doc);
  return doc;
}

// The tiny map has six children, so the added one lands at index 6; that is why the sprite case
// expects "map.children[6]" in its message.
nlohmann::json WithChild(nlohmann::json child) {
  return With([&](nlohmann::json& d) { d["map"]["children"].push_back(child); });
}

// Wraps one Leaf in depth boxes, from the inside out: Nested(2) is Box, Box, Leaf. The braces
// around node make children an array of one element.
nlohmann::json Nested(int depth) {
  nlohmann::json node = {{"name", "Leaf"}};
  for (int i = 0; i < depth; ++i) node = {{"name", "Box"}, {"children", {node}}};
  return node;
}

// text owns its characters because most cases come from temporary dumps, while name and says point
// at literals.
struct Hostile {
  const char* name;  // the file name
  std::string text;  // what it holds
  const char* says;  // a word the refusal must hold besides the file
};

// Each broken or hostile file is refused with a message naming it, and the folder's other
// levels still read: nothing in a file can reach outside the game's own templates.
TEST(HostileLevelFiles, AreRefusedNamingTheFileAndWhy) {
  // The path is the same on each run, so leftovers of an interrupted one are cleared first; they
  // would be listed as well.
  const fs::path dataDir = fs::temp_directory_path() / "rb_hostile_levels";
  fs::remove_all(dataDir);
  fs::create_directories(dataDir / "levels");
  nlohmann::json many = TinyDocument();
  // 4001 extra objects pass the limit of 4000 whatever the tiny map already holds.
  for (int i = 0; i < 4001; ++i) many["map"]["children"].push_back({{"name", "Junk"}});
  // The stars and seconds are ordinary values, leaving the number of changes as the reason to
  // refuse. The entries alternate between press and release: [0, "a", true], [1, "a", false] and
  // so on.
  nlohmann::json longRun = With([](nlohmann::json& d) {
    d["proof"] = {{"stars", 1}, {"seconds", 5}, {"run", {{"version", 1}, {"changes", nlohmann::json::array()}}}};
    for (int i = 0; i < 100001; ++i) d["proof"]["run"]["changes"].push_back({i, "a", i % 2 == 0});
  });
  // The template cases cover climbing from the start, climbing after an accepted-looking
  // "Elements/" prefix, an absolute path, and a real scene that is not placeable. huge.json is one
  // byte over the limit and all spaces, so it must be refused for its size and not as bad JSON.
  // "Bad Name.json" holds a valid level, so only its file name can be the reason.
  const std::vector<Hostile> cases = {
      {"cut.json", R"({"format": "rollbound-level", "version": 1, "name": )", "invalid JSON"},
      {"array.json", "[1, 2, 3]", "expected a level"},
      {"other.json", With([](auto& d) { d["format"] = "other-game"; }).dump(), "format"},
      {"future.json", With([](auto& d) { d["version"] = 2; }).dump(), "version"},
      {"noname.json", With([](auto& d) { d.erase("name"); }).dump(), "name"},
      {"longname.json", With([](auto& d) { d["name"] = std::string(65, 'x'); }).dump(), "name"},
      {"extra.json", With([](auto& d) { d["script"] = "rm -rf /"; }).dump(), "unknown field"},
      {"nomap.json", With([](auto& d) { d.erase("map"); }).dump(), "map"},
      {"noroot.json", With([](auto& d) { d["map"]["components"] = nlohmann::json::array(); }).dump(), "MapManager"},
      {"unknown.json", WithChild({{"template", "Elements/NoSuchThing"}}).dump(), "no template"},
      {"climb.json", WithChild({{"template", "../../../etc/passwd"}}).dump(), "placeable"},
      {"climbin.json", WithChild({{"template", "Elements/../Scenes/Main"}}).dump(), "placeable"},
      {"absolute.json", WithChild({{"template", "/etc/passwd"}}).dump(), "placeable"},
      {"scene.json", WithChild({{"template", "Scenes/Main"}}).dump(), "placeable"},
      {"cheat.json", WithChild({{"name", "X"}, {"components", {{{"type", "CheatPanel"}}}}}).dump(), "CheatPanel"},
      {"fetch.json", WithChild({{"name", "X"}, {"components", {{{"type", "RemoteSettingController"}}}}}).dump(),
       "RemoteSettingController"},
      {"forged.json", WithChild({{"name", "X"}, {"$file", "content/Ball.json"}}).dump(), "$file"},
      {"field.json", WithChild({{"name", "X"}, {"components", {{{"type", "PolygonCollider2D"}, {"_bogus", 1}}}}}).dump(),
       "_bogus"},
      {"sprite.json",
       WithChild({{"name", "X"}, {"components", {{{"type", "SpriteRenderer"}, {"_sprite", "../../../etc/passwd"}}}}}).dump(),
       "map.children[6]"},
      {"many.json", many.dump(), "more than 4000 objects"},
      {"deep.json", WithChild(Nested(30)).dump(), "nested deeper"},
      {"stars.json", With([](auto& d) { d["proof"] = {{"stars", 7}, {"seconds", 5}, {"run", {{"changes", {}}}}}; }).dump(),
       "proof.stars"},
      {"norun.json", With([](auto& d) { d["proof"] = {{"stars", 1}, {"seconds", 5}, {"run", "rm -rf /"}}; }).dump(),
       "proof.run"},
      {"longrun.json", longRun.dump(), "control changes"},
      {"huge.json", std::string(LevelFileLimits::kMaxFileBytes + 1, ' '), "too large"},
      {"Bad Name.json", TinyDocument().dump(), "named"},
  };
  // Each stream is a temporary that closes at the end of its statement, so the contents are on
  // disk before List reads them.
  for (const Hostile& c : cases) std::ofstream(dataDir / "levels" / c.name, std::ios::binary) << c.text;
  std::ofstream(dataDir / "levels" / "good.json") << TinyDocument().dump();
  std::error_code ec;
  // Creating a link can fail on some systems or without the right to do so. The error code keeps
  // that from throwing, and the link is then left out of the checks.
  fs::create_symlink("/etc/hostname", dataDir / "levels" / "link.json", ec);

  HeadlessGame game;
  auto listings = LevelFolder(dataDir).List(game.engine().resources());
  std::map<std::string, const LevelListing*> byFile;
  // The map points into listings, which must stay unchanged while byFile is used.
  for (const auto& l : listings) byFile[l.file.filename().string()] = &l;
  for (const Hostile& c : cases) {
    // Stops the test before the lookup below, where operator[] would insert a null pointer for an
    // absent name.
    ASSERT_TRUE(byFile.count(c.name)) << c.name;
    const LevelListing& l = *byFile[c.name];
    EXPECT_FALSE(l.level.has_value()) << c.name;
    EXPECT_NE(l.error.find(c.name), std::string::npos) << c.name << ": " << l.error;
    EXPECT_NE(l.error.find(c.says), std::string::npos) << c.name << ": " << l.error;
  }
  ASSERT_TRUE(byFile.count("good.json"));
  EXPECT_TRUE(byFile["good.json"]->level.has_value()) << byFile["good.json"]->error;
  if (!ec) {
    ASSERT_TRUE(byFile.count("link.json"));
    EXPECT_NE(byFile["link.json"]->error.find("not a plain file"), std::string::npos) << byFile["link.json"]->error;
  }
  fs::remove_all(dataDir);
}

}  // namespace
}  // namespace rb
