/*
 * Reads and replaces whole files, with writeNow() doing the actual write for both routes.
 * writeFileAtomically() calls it on the caller's thread once the queue is empty; writeFileLater()
 * leaves the bytes with the one Writer, whose thread calls it job by job. Reads, direct writes and
 * moves first call finishFileWrites(), so they see the newest queued state and cannot be overtaken
 * by an older one. A process-wide write limit lets tests cut a write short.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<std::size_t>& writeLimit() {
    static std::optional<std::size_t> limit;
    return limit;
}

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// With a limit of 10 and 25 bytes to write, 10 reach the file and the call then fails with EIO,
// like a disk error part-way. With no limit the budget equals the size and that branch is not
// taken.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t budget = writeLimit().value_or(bytes.size());
    std::size_t todo = std::min(budget, bytes.size());
    const char* p = bytes.data();
    while (todo > 0) {
        // write() may accept fewer bytes than asked, so the loop advances by what was taken. An
        // interrupting signal is retried rather than counted as a failure.
        ssize_t n = ::write(fd, p, todo);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        todo -= static_cast<std::size_t>(n);
    }
    if (budget < bytes.size()) {
        errno = EIO;
        return false;
    }
    return true;
}

bool writeNow(const std::filesystem::path& path, std::string_view bytes, std::string* error);

// The writer thread behind writeFileLater, started by the first queued write. Its
// destruction at exit writes what is still queued.
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            // The flag only ends the thread once the queue is empty, so the join below lasts until
            // the remaining jobs are done.
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void queue(const std::filesystem::path& path, std::string bytes) {
        {
            std::lock_guard lock(mutex_);
            // Drops a waiting job for the same path. One already being written has left the queue
            // and completes first, then the new bytes replace it.
            std::erase_if(waiting_, [&](const Job& job) { return job.path == path; });
            waiting_.push_back({path, std::move(bytes)});
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        wake_.notify_one();
    }

    void finish() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the last job leaves it before its bytes are on disk, and
        // busy_ covers that gap.
        idle_.wait(lock, [&] { return waiting_.empty() && !busy_; });
    }

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
    };

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return;  // stopping, with nothing left to write
            Job job = std::move(waiting_.front());
            waiting_.pop_front();
            busy_ = true;
            // Writing without the lock lets the game queue more saves while the disk is slow.
            lock.unlock();
            std::string error;
            // This has to be writeNow(): writeFileAtomically() would wait for busy_ to clear,
            // which this very thread does only after the write.
            if (!writeNow(job.path, job.bytes, &error)) Log::error("could not write " + job.path.string() + ": " + error);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> waiting_;  // guarded by mutex_, as are the flags
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer instance;
    return instance;
}

}  // namespace

void writeFileLater(const std::filesystem::path& path, std::string bytes) {
    writer().queue(path, std::move(bytes));
}

void finishFileWrites() { writer().finish(); }

std::optional<std::string> readFile(const std::filesystem::path& path) {
    finishFileWrites();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
    finishFileWrites();  // an older queued write must not land over this one
    return writeNow(path, bytes, error);
}

namespace {

// The order matters: the data is flushed before the rename, so the final name cannot come to point
// at content that is not yet on disk. The temporary file sits in the same folder because rename()
// does not work across file systems.
bool writeNow(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, temp.string() + ": " + std::strerror(errno));
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close() and unlink() may change errno, so the reason for a failed write or flush is kept
    // first.
    int savedErrno = errno;
    // close() comes first in the expression so that the descriptor is released even when the write
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        // A failed write from an injected fault models a crash: the torn temp file stays.
        if (!writeLimit()) ::unlink(temp.c_str());
        return fail(error, temp.string() + ": " + std::strerror(savedErrno));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(temp.c_str());
        return fail(error, path.string() + ": " + std::strerror(savedErrno));
    }
    // Make the rename itself durable.
    int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open the folder does not turn the write into
    // a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> moveAsideCorrupt(const std::filesystem::path& path) {
    finishFileWrites();
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::filesystem::path target = path;
    target += std::string(".corrupt-") + stamp;
    // Two moves within one second share a stamp, and rename() would replace the earlier copy.
    // Adding -1, then -2 and so on keeps both.
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = path;
        target += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) return std::nullopt;
    return target;
}

namespace testing {
void failWritesAfter(std::optional<std::size_t> bytes) { writeLimit() = bytes; }
}  // namespace testing

}  // namespace engine
