/*
 * Checks how settings are layered, converted and reported. Values from the command line win over
 * the file in whichever order the two are applied, and each getter converts on request, returning
 * the caller's default when the value does not fit. Problems go to the log or the error text, so
 * several tests capture the log to make sure that secret values stay out of it while setting names
 * remain.
 */
#include "platform/base/settings.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/base/scratch_directory.h"

namespace rb {
namespace {

TEST(Settings, CommandLineOverlaysTheFileWhateverTheOrder) {
  testing::ScratchDirectory dir;
  dir.WriteFile("settings.json", R"({"collectorUrl": "http://a", "adsAvailable": true, "volume": 0.5, "fetchSeconds": 30})");
  Settings settings;
  std::string error;
  // Applied before the file on purpose, as the later load must not undo it. Only the first equals
  // sign after the name splits, so the one inside the address belongs to the value.
  ASSERT_TRUE(settings.ApplyCommandLine({"--level", "3", "--set", "volume=0.25", "--set=collectorUrl=http://b?x=1"}, &error))
      << error;
  ASSERT_TRUE(settings.LoadFile(dir / "settings.json", &error)) << error;

  EXPECT_EQ(settings.GetString("collectorUrl", ""), "http://b?x=1");
  EXPECT_DOUBLE_EQ(settings.GetDouble("volume", 1.0), 0.25);
  EXPECT_TRUE(settings.GetBool("adsAvailable", false));
  EXPECT_EQ(settings.GetInt("fetchSeconds", 0), 30);
  EXPECT_EQ(settings.GetInt("missing", 7), 7);
  EXPECT_FALSE(settings.Has("missing"));

  // Set from code, the value replaces what the file gave.
  settings.Set("fetchSeconds", 5);
  EXPECT_EQ(settings.GetInt("fetchSeconds", 0), 5);
}

// One text and what each getter makes of it. The number tests also pass -1 as the default, so -1
// means the default came back.
struct Conversion {
  const char* value;
  int asInt;        // -1 when unreadable as a whole number
  double asDouble;  // -1 when unreadable as a number
  int asBool;       // -1 when unreadable as a switch
};

TEST(Settings, TextValuesReadAsTheAskedTypeOrTheDefault) {
  // Blanks around a number are ignored and switch words match in any case. 99999999999 is too
  // large for an int but reads as a double, so only GetInt falls back.
  const Conversion cases[] = {
      {"42", 42, 42.0, -1},  {" 7 ", 7, 7.0, -1},   {"1.5", -1, 1.5, -1},
      {"yes", -1, -1.0, 1},  {"OFF", -1, -1.0, 0},  {"1", 1, 1.0, 1},
      {"abc", -1, -1.0, -1}, {"99999999999", -1, 99999999999.0, -1},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.Set("k", c.value);
    EXPECT_EQ(settings.GetInt("k", -1), c.asInt) << c.value;
    EXPECT_DOUBLE_EQ(settings.GetDouble("k", -1.0), c.asDouble) << c.value;
    // Asking with both defaults and getting each one back shows that the text itself decided
    // nothing.
    if (c.asBool < 0) {
      EXPECT_TRUE(settings.GetBool("k", true)) << c.value;
      EXPECT_FALSE(settings.GetBool("k", false)) << c.value;
    } else {
      // The default is the opposite of the expected answer, so falling back to it would fail the
      // test.
      EXPECT_EQ(settings.GetBool("k", c.asBool == 0), c.asBool == 1) << c.value;
    }
    EXPECT_EQ(settings.GetString("k", ""), c.value);
  }
}

TEST(Settings, MalformedFileIsLoggedWithItsNameAndDefaultsStay) {
  testing::ScratchDirectory dir;
  testing::LogCapture log;
  // Broken syntax, valid JSON that is not an object, and bytes that are not UTF-8.
  for (const char* text : {R"({"apiKey": "s3cr3t-value" oops})", "[1, 2]", "\xff\xfe garbage"}) {
    dir.WriteFile("settings.json", text);
    Settings settings;
    std::string error;
    EXPECT_FALSE(settings.LoadFile(dir / "settings.json", &error)) << text;
    EXPECT_EQ(settings.GetString("apiKey", "default"), "default");
    EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
  }
  const std::string errors = log.Text(LogLevel::Error);
  EXPECT_NE(errors.find((dir / "settings.json").string()), std::string::npos) << errors;
  // The broken file holds a key, so the message may say where parsing failed but not quote the
  // text there.
  EXPECT_EQ(errors.find("s3cr3t"), std::string::npos) << "a secret reached the log: " << errors;
}

TEST(Settings, MissingFileIsNotAnError) {
  testing::ScratchDirectory dir;
  testing::LogCapture log;
  Settings settings;
  std::string error;
  // No file simply means defaults: success, and nothing logged.
  EXPECT_TRUE(settings.LoadFile(dir / "settings.json", &error));
  EXPECT_TRUE(log.lines.empty());
}

TEST(Settings, SecretValuesNeverReachTheLog) {
  testing::LogCapture log;
  Settings settings;
  settings.Set("analyticsToken", "tok-123");
  settings.Set("level", "tok-456");
  // Neither text is a number, so both reads fall back and warn. The two warnings differ only in
  // whether the value may be shown, which depends on the setting's name.
  EXPECT_EQ(settings.GetInt("analyticsToken", 0), 0);
  EXPECT_EQ(settings.GetInt("level", 0), 0);
  const std::string warnings = log.Text(LogLevel::Warning);
  EXPECT_EQ(warnings.find("tok-123"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("analyticsToken"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("tok-456"), std::string::npos) << "ordinary values help fix the setting: " << warnings;

  const std::string described = settings.Describe();
  EXPECT_EQ(described.find("tok-123"), std::string::npos) << described;
  EXPECT_NE(described.find("analyticsToken = (hidden)"), std::string::npos) << described;

  std::string error;
  // With no name there is no telling whether the value is secret, so the error leaves it out.
  EXPECT_FALSE(settings.ApplySetArgument("=tok-789", &error));
  EXPECT_EQ(error.find("tok-789"), std::string::npos) << error;
  // The option needs an argument after it.
  EXPECT_FALSE(settings.ApplyCommandLine({"--set"}, &error));
}

}  // namespace
}  // namespace rb
