/*
 * Answers requests from a background thread, so a test can fetch its document over a real
 * connection. The constructor returns once the server is running, which makes Url() usable at
 * once. The mutex guards the document and the release flag, which the test and handler threads
 * share.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace rb {

// A real HTTP server on 127.0.0.1 serving one document at /config. A hanging one holds
// each request until the server goes.
class ConfigServer {
 public:
  ConfigServer() {
    _server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      std::unique_lock lock(_mutex);
      // Read once per request, so clearing hang later frees nobody already waiting. The wait gives
      // up the lock, so Serve can still change the document.
      if (hang) _release.wait(lock, [this] { return _released; });
      res.set_content(_document, "application/json");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ConfigServer() {
    {
      // Waiting handlers must be let go before the stop and join, or the join could wait forever.
      std::lock_guard lock(_mutex);
      _released = true;
    }
    _release.notify_all();
    _server.stop();
    _thread.join();
  }
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config"; }
  void Serve(std::string document) {
    std::lock_guard lock(_mutex);
    _document = std::move(document);
  }

  std::atomic<bool> hang = false;
  std::atomic<int> hits = 0;

 private:
  httplib::Server _server;
  std::thread _thread;
  std::mutex _mutex;
  std::condition_variable _release;
  bool _released = false;
  std::string _document;
  int _port = 0;
};

}  // namespace rb
