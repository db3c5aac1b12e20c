#pragma once
// The offline advertising provider: house adverts for the game's own trucks. A load
// answers after kLoadSeconds of real time; a shown advert counts down kCountdownSeconds
// (real time: a paused game still watches it), grants a rewarded advert's reward when the
// count ends, and stays until closed. The screen that draws it reads showing() and
// bannerVisible(), and its close button calls close().
// Its Mode stands in for a service that fails: loads that fail, that never answer, or
// that answer with a time-out error after kTimeoutSeconds. It starts in the mode the
// environment's BOLEIA_ADS names (demo, fail, never, timeout), demo when unset.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Module.h"
#include "engine/platform/AdService.h"

namespace engine {

class DemoAdService : public Module, public AdService {
public:
    static constexpr FrameStage kStage = FrameStage::Adverts;
    enum class Mode { Demo, Fail, Never, Timeout };
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kTimeoutSeconds = 8.0;
    static constexpr float kCountdownSeconds = 5.f;

    struct Showing {
        bool rewarded = false;
        float remaining = 0.f;  // seconds of the countdown left
    };

    explicit DemoAdService(World& world);
    ~DemoAdService() override;

    // "demo", "fail", "never", "timeout"; nothing for any other word.
    static std::optional<Mode> modeNamed(std::string_view word);
    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }

    void initialize(std::function<void()> done) override;
    void loadRewarded(const std::string& unitId, LoadCallback done) override;
    void loadInterstitial(const std::string& unitId, LoadCallback done) override;
    std::shared_ptr<BannerAd> createBanner(const std::string& unitId) override;
    bool needsNetwork() const override { return false; }

    std::optional<Showing> showing() const;
    void close();
    bool bannerVisible() const;

    void beginFrame() override;

private:
    class Advert;
    class Banner;
    struct Pending {
        double due;
        std::function<void()> fn;
    };

    double now() const;
    void later(double delay, std::function<void()> fn);
    void load(const std::string& unitId, bool rewarded, LoadCallback done);
    void open(const std::shared_ptr<Advert>& ad, std::function<void()> onReward);

    Mode mode_ = Mode::Demo;
    std::vector<Pending> pending_;
    std::vector<std::weak_ptr<Banner>> banners_;
    std::shared_ptr<Advert> shown_;
    std::function<void()> onReward_;
    double shownAt_ = 0;
    bool rewardGiven_ = false;
};

}  // namespace engine
