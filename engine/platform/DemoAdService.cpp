/*
 * Simulates an advertising service with a list of timed callbacks and one slot for the full-screen
 * advert. Loads, failures to open and closings are queued by later() and run from beginFrame(), so
 * a caller gets its answer after its own call has returned. An advert passes from load() to the
 * game, whose show() hands it to open(); it then holds the slot until close(). Banners stay out of
 * that slot: the service keeps weak pointers to them and asks each whether it is visible.
 */
#include "engine/platform/DemoAdService.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Holds a plain reference to the service, so the service must outlive a call to show(). It is
// created through make_shared because show() needs shared_from_this().
class DemoAdService::Advert : public FullScreenAd, public std::enable_shared_from_this<Advert> {
public:
    Advert(DemoAdService& service, bool rewarded, std::string unitId)
        : service_(service), rewarded_(rewarded), unitId_(std::move(unitId)) {}

    bool canShow() const override { return !used_; }
    void show(std::function<void()> onReward) override {
        const bool could = !used_;
        // Spent before the outcome is known: an advert refused because another is on the screen
        // cannot be shown again, and the game has to load a new one.
        used_ = true;
        if (could) service_.open(shared_from_this(), std::move(onReward));
        else service_.later(0, [self = shared_from_this()] { if (self->onFailedToOpen) self->onFailedToOpen(); });
    }
    void destroy() override { used_ = true; }
    std::string responseInfo() const override {
        return std::string("anúncio da casa (") + (rewarded_ ? "premiado" : "intersticial") + ", " + unitId_ + ")";
    }
    bool rewarded() const { return rewarded_; }

private:
    DemoAdService& service_;
    bool rewarded_;
    std::string unitId_;
    bool used_ = false;  // shown or destroyed: one showing per advert
};

class DemoAdService::Banner : public BannerAd, public std::enable_shared_from_this<Banner> {
public:
    explicit Banner(DemoAdService& service) : service_(service) {}

    void load() override {
        if (destroyed_) return;
        const Mode mode = service_.mode();
        // No job is queued in this mode, so the banner simply stays invisible.
        if (mode == Mode::Never) return;
        std::weak_ptr<Banner> self = weak_from_this();
        const double delay = mode == Mode::Timeout ? kTimeoutSeconds : kLoadSeconds;
        // The weak pointer lets the game drop a banner while its load is pending; the job then
        // does nothing. The mode is the one read when load() was called, so a later setMode() does
        // not alter this answer.
        service_.later(delay, [self, mode] {
            if (auto banner = self.lock()) {
                if (mode == Mode::Demo) banner->loaded_ = true;
                else Log::error("banner: nenhum anúncio");
            }
        });
    }
    void show() override { wanted_ = true; }
    void hide() override { wanted_ = false; }
    void destroy() override { destroyed_ = true; }
    // Loading and wanting are tracked apart, so hide() before the load completes keeps the banner
    // off the screen, and a later show() needs no new load.
    bool visible() const override { return loaded_ && wanted_ && !destroyed_; }

private:
    DemoAdService& service_;
    bool loaded_ = false;
    bool wanted_ = true;  // a new banner shows itself once loaded
    bool destroyed_ = false;
};

DemoAdService::DemoAdService(World& world) : Module(world) {
    const char* word = std::getenv("BOLEIA_ADS");
    if (!word) return;
    if (const auto mode = modeNamed(word)) mode_ = *mode;
    else Log::error(std::string("BOLEIA_ADS: '") + word + "' is none of demo, fail, never, timeout; showing the demo adverts");
}
DemoAdService::~DemoAdService() = default;

std::optional<DemoAdService::Mode> DemoAdService::modeNamed(std::string_view word) {
    if (word == "demo") return Mode::Demo;
    if (word == "fail") return Mode::Fail;
    if (word == "never") return Mode::Never;
    if (word == "timeout") return Mode::Timeout;
    return std::nullopt;
}

double DemoAdService::now() const { return world_.time().unscaledTime(); }

// A delay of 0 still waits for beginFrame() to go through the queue. A load asked for at 10.0 is
// due at 10.5 and runs in the first frame at or after that time.
void DemoAdService::later(double delay, std::function<void()> fn) { pending_.push_back({now() + delay, std::move(fn)}); }

void DemoAdService::initialize(std::function<void()> done) {
    if (done) later(0, std::move(done));
}

void DemoAdService::loadRewarded(const std::string& unitId, LoadCallback done) { load(unitId, true, std::move(done)); }

void DemoAdService::loadInterstitial(const std::string& unitId, LoadCallback done) {
    load(unitId, false, std::move(done));
}

void DemoAdService::load(const std::string& unitId, bool rewarded, LoadCallback done) {
    switch (mode_) {
    case Mode::Never:
        return;
    case Mode::Fail:
        later(kLoadSeconds, [done] { done(nullptr, "nenhum anúncio disponível"); });
        return;
    case Mode::Timeout:
        later(kTimeoutSeconds, [done] { done(nullptr, "tempo esgotado"); });
        return;
    case Mode::Demo:
        break;
    }
    auto ad = std::make_shared<Advert>(*this, rewarded, unitId);
    // The job shares ownership of the advert, which keeps it alive until the callback receives it.
    later(kLoadSeconds, [done, ad] { done(ad, {}); });
}

std::shared_ptr<BannerAd> DemoAdService::createBanner(const std::string&) {
    auto banner = std::make_shared<Banner>(*this);
    banners_.push_back(banner);
    return banner;
}

void DemoAdService::open(const std::shared_ptr<Advert>& ad, std::function<void()> onReward) {
    if (shown_) {  // one full-screen advert at a time
        later(0, [ad] { if (ad->onFailedToOpen) ad->onFailedToOpen(); });
        return;
    }
    shown_ = ad;
    onReward_ = std::move(onReward);
    shownAt_ = now();
    rewardGiven_ = false;
}

std::optional<DemoAdService::Showing> DemoAdService::showing() const {
    if (!shown_) return std::nullopt;
    // Clamped because the advert stays up after the count: 2 seconds in, 3 are left; 7 seconds in,
    // 0 rather than -2.
    const float left = kCountdownSeconds - static_cast<float>(now() - shownAt_);
    return Showing{shown_->rewarded(), std::max(0.f, left)};
}

void DemoAdService::close() {
    if (!shown_) return;
    std::shared_ptr<Advert> ad = std::move(shown_);
    shown_ = nullptr;
    // Closing before the count ends forfeits the reward, as the callback is dropped here uncalled.
    // The slot is free at once, while onClosed waits in the queue.
    onReward_ = nullptr;
    later(0, [ad] { if (ad->onClosed) ad->onClosed(); });
}

bool DemoAdService::bannerVisible() const {
    return std::any_of(banners_.begin(), banners_.end(), [](const std::weak_ptr<Banner>& b) {
        auto banner = b.lock();
        return banner && banner->visible();
    });
}

void DemoAdService::beginFrame() {
    std::erase_if(banners_, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
    // The flag is set for interstitials too, so this block is entered once per showing, whichever
    // kind it is.
    if (shown_ && !rewardGiven_ && now() - shownAt_ >= kCountdownSeconds) {
        rewardGiven_ = true;
        if (shown_->rewarded() && onReward_) onReward_();
    }
    // Callbacks may queue more; those wait for a later frame.
    std::vector<Pending> due;
    const double t = now();
    // Due jobs are moved out before any runs, since a callback that calls later() would grow
    // pending_ and invalidate the iterator. Jobs due in the same frame run in the order queued,
    // not by due time.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= t) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.fn();
}

AdService& AdService::of(World& world) { return world.module<DemoAdService>(); }

}  // namespace engine
