#pragma once

#include <string>

namespace rb {

// What one read of a remote configuration document gave: its text, or why there is none.
struct RemoteConfigDownload {
  bool ok = false;
  std::string body;
  std::string error;
};

// Reads the document at url: "http://" or "https://" (GET, at most timeoutSeconds for the
// connection and for each read), or "file:PATH" / "file://PATH", a local file. Blocks.
RemoteConfigDownload DownloadRemoteConfig(const std::string& url, double timeoutSeconds);

}  // namespace rb
