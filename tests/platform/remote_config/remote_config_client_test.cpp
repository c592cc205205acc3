/*
 * Exercises the remote config client against a local test server and against files. A fetch does
 * its work away from the caller, and its outcome arrives when the dispatcher is drained, so tests
 * must keep draining to see a result or a new value. The cases cover success, throttling,
 * timeouts, refused documents and the on-disk cache. After a failed fetch the values already
 * active must still be readable.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/main_thread_dispatcher.h"
#include "platform/remote_config/remote_config_client.h"
#include "support/config_server.h"

namespace rb {
namespace {

// One value is a string that itself contains JSON, the other a bare number, so both ways of
// reading a value as text are covered.
constexpr const char* kDocument = R"({"PlayerConfig": "{\"_maxSpeedX\": 7}", "Other": 3})";

// The default interval is an hour, so a test that fetches twice from a server has to pass its own
// interval or move the clock.
RemoteConfigOptions Options(std::string url, double timeout = 10, double interval = 3600,
                            std::filesystem::path cache = {}) {
  RemoteConfigOptions options;
  options.url = std::move(url);
  options.timeoutSeconds = timeout;
  options.minimumFetchIntervalSeconds = interval;
  options.cacheFile = std::move(cache);
  return options;
}

// Runs the dispatcher until the fetch reports, as frames would.
std::optional<RemoteFetchTask> Fetch(RemoteConfigClient& client, MainThreadDispatcher& dispatcher) {
  std::optional<RemoteFetchTask> result;
  client.FetchAndActivate([&](RemoteFetchTask task) { result = task; });
  // Gives up after 1000 rounds of 5 ms, about five seconds. The result is then empty and fails the
  // caller's comparison instead of hanging the test.
  for (int i = 0; i < 1000 && !result; ++i) {
    dispatcher.Drain();
    if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return result;
}

// The process id keeps parallel test runs apart, and clearing first removes what an earlier run
// with the same id may have left.
std::filesystem::path TempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("rb_remote_config_" + name + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(RemoteConfigClient, FetchesOverHttpOnAWorkerAndActivatesOnTheMainThread) {
  ConfigServer server;
  server.Serve(kDocument);
  MainThreadDispatcher dispatcher;
  RemoteConfigClient client(Options(server.Url()), dispatcher);
  std::optional<RemoteFetchTask> done;
  client.FetchAndActivate([&](RemoteFetchTask task) { done = task; });
  // Nothing has drained the dispatcher yet, so these two checks hold however fast the server
  // answers.
  EXPECT_EQ(client.lastFetchStatus(), RemoteFetchStatus::Pending);
  EXPECT_FALSE(client.GetString("PlayerConfig")) << "nothing activates off the main thread";
  for (int i = 0; i < 1000 && !done; ++i) {
    dispatcher.Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(done, RemoteFetchTask::RanToCompletion);
  EXPECT_EQ(client.lastFetchStatus(), RemoteFetchStatus::Success);
  EXPECT_EQ(client.GetString("PlayerConfig"), R"({"_maxSpeedX": 7})");
  EXPECT_EQ(client.GetString("Other"), "3") << "values that are not strings read as their JSON text";
}

TEST(RemoteConfigClient, ASecondFetchWithinTheIntervalIsThrottledUntilItsEnd) {
  ConfigServer server;
  server.Serve(kDocument);
  MainThreadDispatcher dispatcher;
  RemoteConfigClient client(Options(server.Url(), 10, 600), dispatcher);
  auto start = std::chrono::system_clock::time_point(std::chrono::hours(500000));
  // The clock reads start by reference, so changing the variable later moves the client's time
  // without waiting.
  client.SetClock([&] { return start; });
  ASSERT_EQ(Fetch(client, dispatcher), RemoteFetchTask::RanToCompletion);
  // The server now offers 9. Still reading 7 below shows that the throttled fetch did not pick it
  // up.
  server.Serve(R"({"PlayerConfig": "{\"_maxSpeedX\": 9}"})");
  EXPECT_EQ(Fetch(client, dispatcher), RemoteFetchTask::Faulted);
  EXPECT_EQ(client.lastFetchStatus(), RemoteFetchStatus::Failure);
  EXPECT_EQ(client.lastFetchFailureReason(), RemoteFetchFailure::Throttled);
  EXPECT_EQ(client.throttledEndTime(), start + std::chrono::seconds(600));
  EXPECT_EQ(server.hits, 1) << "a throttled fetch asks nobody";
  EXPECT_EQ(client.GetString("PlayerConfig"), R"({"_maxSpeedX": 7})");
  // One second past the 600 second interval, so the next fetch goes through.
  start += std::chrono::seconds(601);
  EXPECT_EQ(Fetch(client, dispatcher), RemoteFetchTask::RanToCompletion);
  EXPECT_EQ(client.GetString("PlayerConfig"), R"({"_maxSpeedX": 9})");
}

TEST(RemoteConfigClient, AHangingServerTimesOutAndTheClientNeverWaitsLonger) {
  ConfigServer server;
  server.hang = true;
  MainThreadDispatcher dispatcher;
  {
    // The server never answers in time, so the 0.3 second timeout is what ends this fetch, well
    // inside the five seconds that Fetch waits.
    RemoteConfigClient client(Options(server.Url(), 0.3), dispatcher);
    EXPECT_EQ(Fetch(client, dispatcher), RemoteFetchTask::Faulted);
    EXPECT_EQ(client.lastFetchFailureReason(), RemoteFetchFailure::Error);
    EXPECT_NE(client.lastFailureMessage().find("failed"), std::string::npos) << client.lastFailureMessage();
  }
  // Destroyed mid-fetch: the worker is joined and its late result dropped.
  bool called = false;
  {
    RemoteConfigClient client(Options(server.Url(), 0.3), dispatcher);
    client.FetchAndActivate([&](RemoteFetchTask) { called = true; });
  }
  // The dispatcher outlives the client, so anything the worker had posted would run here and set
  // the flag.
  dispatcher.Drain();
  EXPECT_FALSE(called);
}

TEST(RemoteConfigClient, ABadDocumentOrAnswerChangesNothing) {
  struct Case {
    const char* document;
    const char* reason;
  };
  for (Case c : {Case{"{not json", "not valid JSON"}, Case{"[1, 2]", "expected an object"},
                 Case{R"({"PlayerConfig": "refuse me"})", "refused: no"}}) {
    ConfigServer server;
    server.Serve(kDocument);
    MainThreadDispatcher dispatcher;
    // An interval of 0 lets the second fetch run at once; otherwise it would be throttled and the
    // bad document never read.
    RemoteConfigClient client(Options(server.Url(), 10, 0), dispatcher);
    // Runs on the good document too, so it has to accept that one. The text it puts in error comes
    // back in the failure message as "refused: no".
    client.SetValidator([](const RemoteConfigClient::Values& values, std::string* error) {
      if (values.contains("PlayerConfig") && values.at("PlayerConfig") == "refuse me") {
        *error = "no";
        return false;
      }
      return true;
    });
    // Activates good values first, so that there is something for the bad document to leave
    // untouched.
    ASSERT_EQ(Fetch(client, dispatcher), RemoteFetchTask::RanToCompletion);
    server.Serve(c.document);
    EXPECT_EQ(Fetch(client, dispatcher), RemoteFetchTask::Faulted) << c.document;
    EXPECT_EQ(client.lastFetchFailureReason(), RemoteFetchFailure::Error);
    EXPECT_NE(client.lastFailureMessage().find(c.reason), std::string::npos) << client.lastFailureMessage();
    EXPECT_EQ(client.GetString("PlayerConfig"), R"({"_maxSpeedX": 7})") << c.document;
  }
  MainThreadDispatcher dispatcher;
  // No ConfigServer is started for this address, so the fetch fails at the connection and not over
  // the document's content.
  RemoteConfigClient refused(Options("http://127.0.0.1:1/config", 1), dispatcher);
  EXPECT_EQ(Fetch(refused, dispatcher), RemoteFetchTask::Faulted);
  EXPECT_EQ(refused.lastFetchFailureReason(), RemoteFetchFailure::Error);
}

TEST(RemoteConfigClient, AFileUrlIsReadAtOnceAndTheCacheServesTheNextStart) {
  auto dir = TempDir("cache");
  // The value is an object here, not a string, so it reads back as compact JSON without the space
  // after the colon. The temporary stream closes at the end of the statement, which gets the text
  // on disk before the fetch.
  std::ofstream(dir / "tuning.json") << R"({"PlayerConfig": {"_maxSpeedX": 7}})";
  MainThreadDispatcher dispatcher;
  RemoteConfigOptions options = Options("file:" + (dir / "tuning.json").string(), 10, 3600, dir / "cache.json");
  {
    RemoteConfigClient client(options, dispatcher);
    std::optional<RemoteFetchTask> done;
    client.FetchAndActivate([&](RemoteFetchTask task) { done = task; });
    // A single drain without any sleep must be enough, unlike the polling needed for a server.
    dispatcher.Drain();  // the first frame sees it
    ASSERT_EQ(done, RemoteFetchTask::RanToCompletion);
    EXPECT_EQ(client.GetString("PlayerConfig"), R"({"_maxSpeedX":7})");
  }
  // With the source gone, the values the next client reads can come from the cache file alone.
  std::filesystem::remove(dir / "tuning.json");
  RemoteConfigClient offline(options, dispatcher);
  std::string error;
  ASSERT_TRUE(offline.LoadCache(&error)) << error;
  EXPECT_EQ(offline.GetString("PlayerConfig"), R"({"_maxSpeedX":7})");
  // The options still carry the one hour interval, yet the failure reason must be Error, from the
  // missing file, and not Throttled.
  EXPECT_EQ(Fetch(offline, dispatcher), RemoteFetchTask::Faulted) << "a local file is read again, not throttled";
  EXPECT_EQ(offline.lastFetchFailureReason(), RemoteFetchFailure::Error);
  EXPECT_EQ(offline.GetString("PlayerConfig"), R"({"_maxSpeedX":7})") << "the cached values stay";

  // Overwrites the good cache. Loading it must fail with a message naming the file and leave the
  // new client without values.
  std::ofstream(dir / "cache.json") << "{broken";
  RemoteConfigClient broken(options, dispatcher);
  EXPECT_FALSE(broken.LoadCache(&error));
  EXPECT_NE(error.find("cache.json"), std::string::npos) << error;
  EXPECT_FALSE(broken.GetString("PlayerConfig"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rb
