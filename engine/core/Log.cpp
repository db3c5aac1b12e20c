/*
 * Sends log lines to one replaceable sink and can collect them on the way. Log::info and
 * Log::error go through write, which calls the sink under the lock that setSink also takes to swap
 * it. LogCapture puts itself in front of the sink it finds and restores that one when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

void writeToStderr(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                 static_cast<int>(text.size()), text.data());
}

// Never destroyed: a writer thread finishing at exit may still log.
Log::Sink& currentSink() {
    static auto* sink = new Log::Sink(writeToStderr);
    return *sink;
}

// Recursive, since a sink that logs re-enters write on the same thread while the lock is held.
std::recursive_mutex& sinkMutex() {
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

void write(LogLevel level, std::string_view text) {
    std::lock_guard lock(sinkMutex());
    currentSink()(level, text);
}

}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(currentSink());
    // An empty sink selects stderr, so write never calls an empty function.
    currentSink() = sink ? std::move(sink) : Sink(writeToStderr);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::setSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
        if (previous_) previous_(level, text);
    });
}

// Captures must end in reverse order of creation, as each puts back the sink it found.
LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& line : lines_) out.push_back(line.text);
    return out;
}

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
