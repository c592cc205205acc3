/*
 * Runs the event client against a real HTTP server on the loopback address and checks that written
 * lines arrive once and in order through refusals, restarts and a damaged cursor. Events go to
 * segment files in a directory of the test's own, and after StartUpload a worker sends them in
 * batches. The server handles requests on its own thread, so its records sit behind a mutex and
 * tests wait for them by polling. A second client on the same directory stands in for a restarted
 * program.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/analytics/attribution_client.h"
#include "platform/analytics/event_client.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// A collector on 127.0.0.1 that fails the requests it is told to fail and
// records every line it acknowledges, with the headers of the last request.
class Collector {
 public:
  Collector() {
    _server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(_mutex);
      _appToken = request.get_header_value("X-App-Token");
      // A refused request records none of its lines, so the client has to send the whole batch
      // again for them to appear in _lines.
      if (_failures > 0) {
        --_failures;
        ++_refused;
        response.status = 503;
        return;
      }
      std::istringstream body(request.body);
      for (std::string line; std::getline(body, line);) _lines.push_back(nlohmann::json::parse(line));
      response.status = 200;
    });
    // The port is bound before the thread starts, so url() is valid as soon as the constructor
    // returns.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
  }
  ~Collector() {
    // Stopping makes the listening call return. The join must come before the members are
    // destroyed, because the handler uses the mutex and the lists.
    _server.stop();
    _thread.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/events"; }
  // Replaces the number of refusals still open and does not add to it, so 0 ends a run of failures
  // early.
  void FailNext(int count) {
    std::lock_guard lock(_mutex);
    _failures = count;
  }
  std::vector<std::string> Names() {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto& line : _lines) names.push_back(line["name"]);
    return names;
  }
  int refused() {
    std::lock_guard lock(_mutex);
    return _refused;
  }
  std::string appToken() {
    std::lock_guard lock(_mutex);
    return _appToken;
  }
  // Waits (on the real clock: the worker is a real thread) until count lines arrived.
  bool WaitFor(std::size_t count) {
    // Gives up after 500 polls of 10 ms, about 5 s. More lines than asked for also count as
    // success, so duplicates need a separate check of the names.
    for (int i = 0; i < 500; ++i) {
      if (Names().size() >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
  std::mutex _mutex;
  int _failures = 0;
  int _refused = 0;
  std::string _appToken;
  std::vector<nlohmann::json> _lines;
};

class EventUploadTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // files.
    _dir = fs::temp_directory_path() / ("rb_events_" + std::to_string(::getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  // Waits of 10 to 50 ms keep retries fast, and batches of 3 make longer runs need several
  // requests. A test passes a small segmentBytes to force file rotation.
  EventClient::Options Options(const std::string& url, std::uintmax_t segmentBytes = 512 * 1024) {
    EventClient::Options options;
    options.directory = _dir;
    options.stem = "analytics";
    options.segmentBytes = segmentBytes;
    options.upload.url = url;
    options.upload.batchLines = 3;
    options.upload.gatherSeconds = 0.01;
    options.upload.firstRetrySeconds = 0.02;
    options.upload.maxRetrySeconds = 0.05;
    return options;
  }
  // Writes the half-open range from up to but not including to, so 0 to 4 gives e0 to e3, the
  // names that Expected builds.
  static void WriteEvents(EventClient& client, int from, int to) {
    for (int i = from; i < to; ++i) client.Write({"e" + std::to_string(i), {{"n", static_cast<long long>(i)}}, ""});
  }
  static std::vector<std::string> Expected(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("e" + std::to_string(i));
    return names;
  }

  fs::path _dir;
};

TEST_F(EventUploadTest, EveryLineArrivesOnceInOrderThroughFailuresAndARestart) {
  Collector collector;
  // Small segments, so the lines cross rotations on the way.
  {
    EventClient client(Options(collector.url(), 200));
    client.StartUpload();
    WriteEvents(client, 0, 4);
    ASSERT_TRUE(collector.WaitFor(4));
    collector.FailNext(3);
    WriteEvents(client, 4, 9);
    ASSERT_TRUE(collector.WaitFor(9));
    // All three refusals must be used up before e4 to e8 can get through, so the count is exactly
    // 3 by now.
    EXPECT_EQ(collector.refused(), 3);
    // Written while the collector refuses; the client goes away before they are sent.
    collector.FailNext(1000);
    WriteEvents(client, 9, 12);
    // Gives the worker time to run into a refusal before the client is destroyed with e9 to e11
    // unsent.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  collector.FailNext(0);
  {
    // Works on the same directory, so it has to send e9 to e11 from disk ahead of the new e12 and
    // e13.
    EventClient client(Options(collector.url(), 200));
    client.StartUpload();
    WriteEvents(client, 12, 14);
    ASSERT_TRUE(collector.WaitFor(14));
    // Leaves time for a line sent twice to arrive, which the exact comparison of names below would
    // then show.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(collector.Names(), Expected(14));
  // Acknowledged segments are gone; only the one still written to may remain.
  int segments = 0;
  for (const auto& entry : fs::directory_iterator(_dir)) segments += entry.path().extension() == ".jsonl";
  EXPECT_LE(segments, 1);
}

TEST_F(EventUploadTest, LinesWaitOnDiskUntilACollectorIsConfigured) {
  {
    // An empty URL and no StartUpload: the lines are only written to disk.
    EventClient client(Options(""));
    WriteEvents(client, 0, 3);
    ASSERT_EQ(client.written().size(), 3u);
    EXPECT_EQ(client.written()[1]["parameters"],
              nlohmann::json::parse(R"([{"name":"n","type":"integer","value":1}])"));
    // Numbering starts at 1, so the second line carries 2.
    EXPECT_EQ(client.written()[1]["seq"], 2);
    EXPECT_FALSE(client.written()[1]["launch"].get<std::string>().empty());
  }
  Collector collector;
  EventClient client(Options(collector.url()));
  client.StartUpload();
  ASSERT_TRUE(collector.WaitFor(3));
  EXPECT_EQ(collector.Names(), Expected(3));
}

// A cursor file that is garbage, or points past what the segment holds, must not
// make the client skip lines nobody acknowledged.
TEST_F(EventUploadTest, ABrokenCursorSendsTheWaitingLinesRatherThanLosingThem) {
  for (const char* cursor : {"garbage", "1 999999"}) {
    SCOPED_TRACE(cursor);
    fs::remove_all(_dir);
    {
      EventClient client(Options(""));
      WriteEvents(client, 0, 2);
    }
    // The temporary stream closes at the end of this statement, so the cursor is on disk before
    // the next client opens the directory.
    std::ofstream(_dir / "analytics.cursor") << cursor;
    Collector collector;
    EventClient client(Options(collector.url()));
    client.StartUpload();
    WriteEvents(client, 2, 3);
    ASSERT_TRUE(collector.WaitFor(3));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(collector.Names(), Expected(3));
  }
}

TEST_F(EventUploadTest, AttributionSendsItsAppTokenAsAHeaderOnly) {
  Collector collector;
  auto options = Options(collector.url());
  options.stem = "attribution";
  AttributionClient client(options);
  client.TrackEvent("c2wj5n", {{"level_id", std::string("level_3")}});
  // Three times the 10 ms gathering time, so an upload that started too early would have had time
  // to arrive.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_TRUE(collector.Names().empty()) << "nothing leaves before the service starts";
  client.Start("qzr3wu7kpm2h", "production", true);
  ASSERT_TRUE(collector.WaitFor(1));
  EXPECT_EQ(collector.appToken(), "qzr3wu7kpm2h");
  EXPECT_EQ(client.events().written()[0]["token"], "c2wj5n");
  // Searches the whole serialized line, so the app token may not appear under any key.
  EXPECT_EQ(client.events().written()[0].dump().find("qzr3wu7kpm2h"), std::string::npos);
}

TEST(EventUploaderUrl, AcceptsOnlyHttpUrlsWithAHost) {
  struct Case {
    const char* url;
    bool ok;
    const char* origin;
    const char* path;
  };
  // The port stays part of the origin, and a URL without a path gets "/". Another scheme, an empty
  // host and a missing scheme are all rejected.
  for (const Case& c : {Case{"http://127.0.0.1:8080/events", true, "http://127.0.0.1:8080", "/events"},
                        Case{"https://collector.example", true, "https://collector.example", "/"},
                        Case{"file:///tmp/x", false, "", ""}, Case{"http:///x", false, "", ""},
                        Case{"collector.example/x", false, "", ""}}) {
    std::string origin, path;
    EXPECT_EQ(EventUploader::SplitUrl(c.url, &origin, &path), c.ok) << c.url;
    if (c.ok) {
      EXPECT_EQ(origin, c.origin);
      EXPECT_EQ(path, c.path);
    }
  }
}

}  // namespace
}  // namespace rb
