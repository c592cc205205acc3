#pragma once

namespace rb {

// The player asked for a bug report (the settings screen's button); the app writes it at
// the end of the frame and says where it went. Published on MessageBroker::Default().
struct BugReportMessage {};

}  // namespace rb
