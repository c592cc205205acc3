#include "platform/base/json_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rb {
namespace {

// Line and column (both from 1) of a byte offset, counted the way an editor shows them.
std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

std::string ParseErrorText(std::string_view text, const nlohmann::json::parse_error& e) {
  // The library's text starts "[json.exception.parse_error.101] parse error at line.."; its
  // byte counts from 1 and points just past the offending character.
  std::string what = e.what();
  if (auto colon = what.find(": "); colon != std::string::npos && what.find("parse error") != std::string::npos) {
    what = what.substr(colon + 2);
  }
  std::size_t byte = e.byte == 0 ? 0 : e.byte - 1;
  auto [line, column] = LineColumn(text, byte);
  return "invalid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
}

// The parser copes with any depth, but copying, comparing and writing a value recurse once per
// level: past this a file would overflow the stack. Content nests a few dozen levels at most.
constexpr std::size_t kMaxJsonDepth = 512;

// The byte where nesting first goes past kMaxJsonDepth, or npos. Brackets inside texts do not count.
std::size_t TooDeepAt(std::string_view text) {
  std::size_t depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inText) {
      if (c == '\\') ++i;
      else if (c == '"') inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::string_view::npos;
}

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  if (std::size_t deep = TooDeepAt(text); deep != std::string_view::npos) {
    auto [line, column] = LineColumn(text, deep);
    if (error)
      *error = "invalid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
               ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    if (error) *error = ParseErrorText(text, e);
  } catch (const nlohmann::json::exception& e) {
    // Numbers out of range ("1e999") are reported apart from syntax errors.
    if (error) *error = std::string("invalid JSON: ") + e.what();
  }
  return std::nullopt;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, JsonError* error) {
  auto fail = [&](std::string message) -> std::optional<nlohmann::json> {
    if (error) *error = JsonError{file.string(), "", std::move(message)};
    return std::nullopt;
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(std::string("cannot open the file: ") + std::strerror(errno));
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return fail("cannot read the file");
  std::string message;
  auto parsed = ParseJson(buffer.str(), &message);
  if (!parsed) return fail(message);
  return parsed;
}

std::string DumpJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& value, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error) *error = file.string() + ": " + message;
    return false;
  };
  std::string text;
  try {
    text = value.dump(2) + "\n";
  } catch (const nlohmann::json::exception& e) {
    return fail(std::string("cannot write the value as JSON: ") + e.what());
  }
  // The process id keeps two writers of the same file from sharing a temporary.
  std::filesystem::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::string("cannot create ") + temp.string() + ": " + std::strerror(errno));
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return fail(std::string("cannot write ") + temp.string() + ": " + std::strerror(savedErrno));
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return fail("cannot replace the file: " + ec.message());
  }
  return true;
}

std::string JsonTypeName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::binary: return "binary data";
    case nlohmann::json::value_t::discarded: break;
  }
  return "nothing";
}

}  // namespace rb
