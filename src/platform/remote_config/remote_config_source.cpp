/*
 * Turns a URL into a document's text or an error message, choosing the reader by the URL's prefix.
 * A file: URL is read from disk and an http(s) one is fetched with a blocking GET. Both readers
 * leave ok false and fill error when they fail, and no state is kept between calls.
 */
#include "platform/remote_config/remote_config_source.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace rb {

namespace {

RemoteConfigDownload ReadLocalFile(const std::string& path) {
  RemoteConfigDownload out;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out.error = "cannot read the file \"" + path + "\"";
    return out;
  }
  std::ostringstream text;
  text << in.rdbuf();
  out.ok = true;
  out.body = text.str();
  return out;
}

RemoteConfigDownload Get(const std::string& url, double timeoutSeconds) {
  RemoteConfigDownload out;
  // "scheme://host[:port]" goes to the client, the rest is the request path.
  std::size_t hostStart = url.find("://") + 3;
  std::size_t pathStart = url.find('/', hostStart);
  std::string origin = pathStart == std::string::npos ? url : url.substr(0, pathStart);
  std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  if (hostStart >= origin.size()) {
    out.error = "the URL \"" + url + "\" names no host";
    return out;
  }
  httplib::Client client(origin);
  if (!client.is_valid()) {
    out.error = "cannot make a client for \"" + url + "\"";
    return out;
  }
  auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(timeoutSeconds));
  // The client takes whole seconds and leftover microseconds apart: 2.5 becomes 2 and 500000.
  auto seconds = static_cast<time_t>(timeout.count() / 1000000);
  auto micros = static_cast<time_t>(timeout.count() % 1000000);
  client.set_connection_timeout(seconds, micros);
  client.set_read_timeout(seconds, micros);
  client.set_write_timeout(seconds, micros);
  client.set_follow_location(true);
  auto result = client.Get(path);
  if (!result) {
    out.error = "GET " + url + " failed: " + httplib::to_string(result.error());
    return out;
  }
  // Redirects have been followed by now, so this is the final answer; even another 2xx status,
  // such as 204, counts as a failure.
  if (result->status != 200) {
    out.error = "GET " + url + " answered HTTP " + std::to_string(result->status);
    return out;
  }
  out.ok = true;
  out.body = result->body;
  return out;
}

}  // namespace

RemoteConfigDownload DownloadRemoteConfig(const std::string& url, double timeoutSeconds) {
  if (url.rfind("file://", 0) == 0) return ReadLocalFile(url.substr(7));
  if (url.rfind("file:", 0) == 0) return ReadLocalFile(url.substr(5));
  if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) return Get(url, timeoutSeconds);
  RemoteConfigDownload out;
  out.error = "the URL \"" + url + "\" is neither http(s): nor file:";
  return out;
}

}  // namespace rb
