#pragma once
// The debug log: information and error lines. Everything goes to one sink, stderr
// unless a LogCapture is installed, so tests can read the lines the game writes. Any
// thread may log; the sink is called from one thread at a time.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view text);
    static void error(std::string_view text);
    // Returns the sink that was installed, so a scope can put it back.
    static Sink setSink(Sink sink);
};

// Collects every line logged while it lives; lines still reach the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    std::vector<std::string> texts() const;
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace engine
