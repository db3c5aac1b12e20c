/*
 * Downloads images on worker threads and publishes the results on the thread that runs the frames.
 * start() creates the request and gives it to the world's ImageDownloadQueue, which starts a
 * thread that runs fetch() and leaves an Outcome in finished_. beginFrame() empties that list,
 * fills in the requests and joins their threads. Workers read only the request's address, so its
 * result fields need no lock; finished_ is guarded by the mutex, and the atomic abort_ tells
 * running transfers to stop.
 */
#include "engine/platform/ImageDownload.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/core/Module.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Outcome {
    std::optional<Image> image;
    std::string error;
};

bool webAddress(std::string_view address) {
    std::string scheme(address.substr(0, 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme.starts_with("http://") || scheme.starts_with("https://");
}

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* abort = nullptr;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    // Written as a subtraction so that the sum cannot overflow; the body never exceeds maxBytes,
    // so the difference cannot wrap. With a limit of 100 and 90 received, a block of 20 is refused
    // because only 10 fit.
    if (bytes > transfer.maxBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int progress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes curl abandon the transfer, which is how a closing world stops a
    // download before its time-out.
    return static_cast<Transfer*>(context)->abort->load() ? 1 : 0;
}

Outcome fetch(const std::string& address, const ImageDownload::Limits& limits,
              const std::atomic<bool>& abort) {
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {std::nullopt, "could not start the download"};
    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    transfer.abort = &abort;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so the same restriction is applied to their targets; the check in
    // webAddress() sees just the first address.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals would hit other threads
    // Without this an HTTP error page would arrive as a normal body and be reported as an
    // undecodable image.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
    // This works when the server announces a size. receive() enforces the same limit on the bytes
    // that actually arrive.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting is off by default in curl, and progress() would not be called without
    // this line.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(c);
    // Tested before the general failure, because a block refused by receive() comes back as a mere
    // write error that would hide the real reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return {std::nullopt, "image larger than " + std::to_string(limits.maxBytes) + " bytes"};
    if (code != CURLE_OK)
        return {std::nullopt, errorText[0] ? std::string(errorText) : curl_easy_strerror(code)};
    std::string error;
    // Decoding happens here too, still on the worker, so a large image does not hold up a frame.
    std::optional<Image> image = decodeImage(transfer.body, error);
    return {std::move(image), std::move(error)};
}

}  // namespace

// The world module that owns the worker threads and hands results to the main thread.
class ImageDownloadQueue : public Module {
public:
    static constexpr FrameStage kStage = FrameStage::Downloads;
    explicit ImageDownloadQueue(World& world) : Module(world) {
        static std::once_flag curlReady;
        // curl's global set-up belongs to the process and must precede the workers' handles, so it
        // runs once however many worlds are created.
        std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    ~ImageDownloadQueue() override {
        // Set before joining, or the wait could last as long as a transfer's time-out. The joins
        // also keep mutex_ and finished_ alive until the last worker has used them.
        abort_ = true;
        for (auto& [id, worker] : workers_) worker.join();
    }

    void begin(std::shared_ptr<ImageDownload> request, const ImageDownload::Limits& limits) {
        if (!webAddress(request->address())) {
            std::string error =
                "only http and https addresses are fetched: " + request->address().substr(0, 200);
            // A refusal goes through the same queue as a download, so the caller sees it complete
            // in beginFrame() and not inside start().
            finish(0, std::move(request), {std::nullopt, std::move(error)});
            return;
        }
        const std::uint64_t id = ++lastId_;
        // The thread holds its own shared pointer to the request, so the caller may drop its copy
        // while the download runs.
        workers_.emplace(id, std::thread([this, id, request, limits]() mutable {
                             Outcome outcome = fetch(request->address(), limits, abort_);
                             finish(id, std::move(request), std::move(outcome));
                         }));
    }

    void beginFrame() override {
        std::vector<Finished> finished;
        {
            std::lock_guard lock(mutex_);
            // Swapping keeps the lock brief: workers can deliver further results while these are
            // handed out.
            finished.swap(finished_);
        }
        for (Finished& f : finished) {
            f.request->image_ = std::move(f.outcome.image);
            f.request->error_ = std::move(f.outcome.error);
            f.request->done_ = true;
            // Ids start at 1, so a refused request with worker 0 finds no thread here. For the
            // others the join is short, as the worker queued its result as its last step.
            if (auto worker = workers_.find(f.worker); worker != workers_.end()) {
                worker->second.join();
                workers_.erase(worker);
            }
        }
    }

private:
    struct Finished {
        std::uint64_t worker;  // 0: refused before any thread started
        std::shared_ptr<ImageDownload> request;
        Outcome outcome;
    };

    void finish(std::uint64_t worker, std::shared_ptr<ImageDownload> request, Outcome outcome) {
        std::lock_guard lock(mutex_);
        finished_.push_back({worker, std::move(request), std::move(outcome)});
    }

    std::atomic<bool> abort_{false};
    std::mutex mutex_;
    std::vector<Finished> finished_;  // guarded by mutex_
    std::map<std::uint64_t, std::thread> workers_;
    std::uint64_t lastId_ = 0;
};

std::shared_ptr<ImageDownload> ImageDownload::start(World& world, std::string address) {
    return start(world, std::move(address), Limits{});
}

std::shared_ptr<ImageDownload> ImageDownload::start(World& world, std::string address,
                                                        const Limits& limits) {
    auto request = std::make_shared<ImageDownload>(std::move(address));
    world.module<ImageDownloadQueue>().begin(request, limits);
    return request;
}

}  // namespace engine
