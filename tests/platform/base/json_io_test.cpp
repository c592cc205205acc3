/*
 * Checks reading, parsing and writing JSON, with most of the weight on failures: an error has to
 * name the file, the place in it and the reason. The write tests work in a scratch folder and look
 * at what is left on disk afterwards, since a failed write must not cost the player the old file.
 */
#include "platform/base/json_io.h"

#include <gtest/gtest.h>

#include "platform/base/scratch_directory.h"

namespace rb {
namespace {

TEST(JsonError, ToStringNamesFileThenPathThenMessage) {
  EXPECT_EQ((JsonError{"content/MyMaps/map_3.json", "children[0].components[1]._delay",
                       "expected a number, got a string"})
                .ToString(),
            "content/MyMaps/map_3.json: children[0].components[1]._delay: expected a number, got a string");
  // An empty path drops out together with its separator, so no doubled colon appears.
  EXPECT_EQ((JsonError{"a.json", "", "no such resource"}).ToString(), "a.json: no such resource");
}

TEST(JsonTypeName, ReadsAsErrorMessagesSayIt) {
  EXPECT_EQ(JsonTypeName(nlohmann::json()), "null");
  EXPECT_EQ(JsonTypeName(true), "a boolean");
  // Whole, negative and fractional values share one name, so a message never hints at a number
  // type.
  EXPECT_EQ(JsonTypeName(3), "a number");
  EXPECT_EQ(JsonTypeName(-3), "a number");
  EXPECT_EQ(JsonTypeName(2.5), "a number");
  EXPECT_EQ(JsonTypeName("x"), "a string");
  EXPECT_EQ(JsonTypeName(nlohmann::json::array()), "a list");
  EXPECT_EQ(JsonTypeName(nlohmann::json::object()), "an object");
}

TEST(ReadJsonFile, ParseErrorNamesFileLineAndColumn) {
  testing::ScratchDirectory dir;
  dir.WriteFile("broken.json", "{\n  \"a\": 1,\n  \"b\": x\n}\n");
  JsonError error;
  EXPECT_FALSE(ReadJsonFile(dir / "broken.json", &error));
  EXPECT_EQ(error.file, (dir / "broken.json").string());
  EXPECT_EQ(error.path, "");
  EXPECT_NE(error.message.find("line 3, column 8"), std::string::npos) << error.ToString();
}

TEST(ReadJsonFile, MissingFileIsAnErrorNamingIt) {
  testing::ScratchDirectory dir;
  JsonError error;
  EXPECT_FALSE(ReadJsonFile(dir / "gone.json", &error));
  EXPECT_NE(error.ToString().find("gone.json: cannot open"), std::string::npos) << error.ToString();
}

TEST(ParseJson, EmptyAndTruncatedTextAreErrors) {
  // Nothing at all, a cut-off list, a trailing comma and text after a complete value each fail,
  // and even empty text gets a position.
  for (const char* text : {"", "{\"a\": [1, 2", "[1,]", "{} trailing"}) {
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << text << " -> " << error;
  }
  std::string error;
  // The syntax is valid but the number is too large for a double, so it is refused with its own
  // text in the message.
  EXPECT_FALSE(ParseJson("[1e999]", &error));
  EXPECT_NE(error.find("1e999"), std::string::npos) << error;
  auto ok = ParseJson(R"({"a": [1, 2.5, "x"]})", &error);
  ASSERT_TRUE(ok);
  EXPECT_EQ((*ok)["a"][2], "x");
}

TEST(ParseJson, NestingBeyondTheBoundIsAnErrorNamingWhere) {
  // Deep enough to overflow the stack of anything that walks the value recursively.
  std::string deep = "{\"a\": " + std::string(1000000, '[') + std::string(1000000, ']') + "}";
  std::string error;
  EXPECT_FALSE(ParseJson(deep, &error));
  EXPECT_NE(error.find("nested deeper than 512"), std::string::npos) << error;
  // The object is level 1 and its prefix takes 6 characters, so the 512th bracket, at column 6 +
  // 512 = 518, opens level 513.
  EXPECT_NE(error.find("line 1, column 518"), std::string::npos) << error;
  // Brackets inside texts do not count.
  std::string quoted = "[\"" + std::string(1000, '[') + "\\\"\"]";
  // The text also holds an escaped quote, so a depth count that took it for the end of the text
  // would go wrong.
  EXPECT_TRUE(ParseJson(quoted, &error)) << error;
  // The bound is inclusive: exactly 512 levels still parse.
  EXPECT_TRUE(ParseJson(std::string(512, '[') + std::string(512, ']'), &error)) << error;
}

TEST(WriteJsonFile, ReplacesWholeFileAndLeavesNoTemporary) {
  testing::ScratchDirectory dir;
  // The old text is longer than the new, so overwriting in place without truncating would leave a
  // tail that breaks the read below.
  dir.WriteFile("save.json", "old contents that are longer than the new ones");
  std::string error;
  nlohmann::json value = {{"coins", 12}, {"name", "Zoë \"quoted\""}};
  ASSERT_TRUE(WriteJsonFile(dir / "save.json", value, &error)) << error;
  JsonError readError;
  auto back = ReadJsonFile(dir / "save.json", &readError);
  ASSERT_TRUE(back) << readError.ToString();
  EXPECT_EQ(*back, value);
  // One entry means that only save.json is in the folder.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(WriteJsonFile, FailureKeepsTheOldFileAndSaysWhy) {
  testing::ScratchDirectory dir;
  std::string error;
  EXPECT_FALSE(WriteJsonFile(dir / "no-such-folder" / "a.json", nlohmann::json::object(), &error));
  EXPECT_NE(error.find("a.json"), std::string::npos) << error;

  // Text that is not UTF-8 cannot be written as JSON; the old file must stay as it was.
  dir.WriteFile("keep.json", "{\"kept\": true}");
  // Cleared because the failure above filled it, and the check below must see a message from this
  // call.
  error.clear();
  EXPECT_FALSE(WriteJsonFile(dir / "keep.json", nlohmann::json{{"bad", std::string("\xff\xfe")}}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.ReadFile("keep.json"), "{\"kept\": true}");
}

}  // namespace
}  // namespace rb
