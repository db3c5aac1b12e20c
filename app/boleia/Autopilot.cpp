#include "app/boleia/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Fretes/Transportadora.h"
#include "game/GPS/RouteFinder.h"
#include "game/GPS/GPS.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TrailerAttachPoint.h"
#include "game/Trucks/Carretas/TruckTrailer.h"

namespace app {
namespace {

using engine::Vec3;

constexpr float kCruise = 60.f;        // km/h shown on the open road
constexpr float kSlowest = 18.f;       // km/h shown through the sharpest bend
constexpr float kPerDegree = 0.7f;     // km/h shown taken off per degree of bend ahead
constexpr float kBendWindow = 70.f;    // m of line ahead looked at for bends
constexpr float kWheelbase = 4.5f;     // m, near enough for every truck
constexpr float kStopWithin = 6.f;     // m from the destination
constexpr float kReverseSpeed = 4.f;   // km/h shown while backing onto a trailer
constexpr float kLineUpFrom = 22.f;    // m ahead of the kingpin where the straight run starts
constexpr float kLineUpTo = 30.f;      // m ahead of it where the reverse starts
constexpr double kEngineRetry = 1.0;   // s between presses of the engine button
constexpr double kStuckAfter = 3.0;    // s stopped with the throttle held: something is in the way
constexpr double kBackFor = 3.0;       // s of reversing away from it

Vec3 flat(Vec3 v) { return {v.x, 0.f, v.z}; }

constexpr float kSearchAhead = 80.f;   // m of line from its start where the truck is looked for

// The point of the line nearest to `from`, among its first metres only, since a road that
// comes back alongside itself must not pull the truck onto its far end: the segment it
// lies on and how far along.
std::pair<std::size_t, float> nearestOn(const std::vector<Vec3>& line, const Vec3& from) {
    std::size_t best = 0;
    float bestT = 0.f, bestD = 1e30f, walked = 0.f;
    for (std::size_t i = 0; i + 1 < line.size() && (i == 0 || walked < kSearchAhead); ++i) {
        walked += glm::length(flat(line[i + 1]) - flat(line[i]));
        const Vec3 a = flat(line[i]), b = flat(line[i + 1]), p = flat(from);
        const Vec3 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        const float d = glm::length(a + ab * t - p);
        if (d < bestD) bestD = d, best = i, bestT = t;
    }
    return {best, bestT};
}

// Where the line is `ahead` metres on from the point of it nearest to `from`.
Vec3 lookAhead(const std::vector<Vec3>& line, const Vec3& from, float ahead) {
    if (line.size() < 2) return flat(line.back());
    const auto [best, t] = nearestOn(line, from);
    float left = ahead;
    Vec3 at = flat(line[best]) + (flat(line[best + 1]) - flat(line[best])) * t;
    for (std::size_t i = best; i + 1 < line.size(); ++i) {
        const Vec3 end = flat(line[i + 1]);
        const float seg = glm::length(end - at);
        if (seg >= left) return at + (end - at) * (left / seg);
        left -= seg;
        at = end;
    }
    return flat(line.back());
}

// The sharpest change of heading, degrees, along `window` metres of line from `from`.
float bendAhead(const std::vector<Vec3>& line, const Vec3& from, float window) {
    Vec3 previous = lookAhead(line, from, 0.f);
    Vec3 heading{0.f};
    float sharpest = 0.f;
    for (float s = 10.f; s <= window; s += 10.f) {
        const Vec3 next = lookAhead(line, from, s);
        const Vec3 d = next - previous;
        if (glm::length(d) < 1.f) break;
        const Vec3 h = glm::normalize(d);
        if (glm::length(heading) > 0.f)
            sharpest = std::max(sharpest, glm::degrees(std::acos(std::clamp(glm::dot(h, heading), -1.f, 1.f))));
        else
            heading = h;
        previous = next;
    }
    return sharpest;
}

// Metres along the line from the point of it nearest to `from` to its end.
float lineLength(const std::vector<Vec3>& line, const Vec3& from) {
    if (line.size() < 2) return glm::length(flat(line.back()) - flat(from));
    const auto [best, t] = nearestOn(line, from);
    Vec3 at = flat(line[best]) + (flat(line[best + 1]) - flat(line[best])) * t;
    float total = 0.f;
    for (std::size_t i = best + 1; i < line.size(); ++i) {
        total += glm::length(flat(line[i]) - at);
        at = flat(line[i]);
    }
    return total;
}

// Pure pursuit: the steering, -1 to 1, that brings `reference` (moving along `heading`)
// round onto `target`.
float pursue(const game::CaminhaoMove& truck, const Vec3& reference, const Vec3& heading, const Vec3& target) {
    const Vec3 d = flat(target - reference);
    const float distance = glm::length(d);
    if (distance < 0.1f) return 0.f;
    const Vec3 right = flat(truck.transform().right());
    const float alpha = std::atan2(glm::dot(d, right), glm::dot(d, flat(heading)));
    // A target behind: full lock round towards it.
    if (std::cos(alpha) < 0.f) return alpha < 0.f ? -1.f : 1.f;
    const float angle = glm::degrees(std::atan(2.f * kWheelbase * std::sin(alpha) / distance));
    float full = truck.AnguloDirRodas;
    if (truck.Velocity >= 40.f) full *= 40.f / truck.Velocity;
    return full > 0.f ? std::clamp(angle / full, -1.f, 1.f) : 0.f;
}

}  // namespace

Autopilot::Autopilot(engine::World& world, double seconds)
    : world_(world), input_(world.module<engine::Input>()), until_(world.time().time() + seconds) {}

void Autopilot::set(Key& key, bool down) {
    if (key.down == down) return;
    input_.setKey(key.name, down);
    key.down = down;
}

void Autopilot::tap(Key& key) { set(key, !key.down); }

void Autopilot::release() {
    for (Key* key : {&throttle_, &brake_, &left_, &right_, &forward_, &reverse_, &engine_}) set(*key, false);
}

// The arrow keys only give full lock or none: pressing them for the right share of the
// frames gives the wheels, which follow at a few per second, the steering wanted.
void Autopilot::steerTowards(float wanted) {
    steerDebt_ += wanted;
    const bool goRight = steerDebt_ > 0.5f, goLeft = steerDebt_ < -0.5f;
    if (goRight) steerDebt_ -= 1.f;
    if (goLeft) steerDebt_ += 1.f;
    set(right_, goRight);
    set(left_, goLeft);
}

void Autopilot::holdSpeed(float speed, float kmh) {
    set(throttle_, speed < kmh - 0.5f);
    set(brake_, speed > kmh + 6.f || kmh <= 0.f);
}

Autopilot::Result Autopilot::step() {
    game::GameManager* manager = game::GameManager::instance.get();
    game::CaminhaoMove* truck = manager ? manager->currentCaminhaoMove.get() : nullptr;
    if (!truck || !truck->isActiveAndEnabled()) {
        why_ = "autodrive: there is no truck to drive";
        return Result::Failed;
    }
    if (world_.time().time() >= until_) return Result::TimeUp;
    if (startDestino_ < 0) startDestino_ = truck->Destino;
    for (Key* key : {&forward_, &reverse_, &engine_})
        if (key->down) set(*key, false);  // the taps of the last step lift now

    if (!truck->EngineOn) {
        if (world_.time().time() - engineTriedAt_ >= kEngineRetry) {
            tap(engine_);
            engineTriedAt_ = world_.time().time();
        }
        return Result::Driving;
    }
    game::CentralCargas* board = manager->centralCargas.get();
    if (truck->Destino != startDestino_ && stage_ == Stage::Route) {  // delivered
        release();
        return Result::Arrived;
    }
    const bool trailerWaits = board && board->carretaNaCena && !truck->cargaCarreta;
    if (trailerWaits || stage_ != Stage::Route) return couple();
    return followRoute();
}

static game::Transportadora* depotById(engine::World& world, int id) {
    for (game::Transportadora* depot : world.findObjectsOfType<game::Transportadora>())
        if (depot->id == id) return depot;
    return nullptr;
}

std::vector<Vec3> Autopilot::line() {
    game::GameManager& manager = *game::GameManager::instance;
    game::CaminhaoMove& truck = *manager.currentCaminhaoMove;
    game::CentralCargas* board = manager.centralCargas.get();
    game::GPS* gps = board ? board->gps.get() : nullptr;
    if (!gps) return {};
    const Vec3 origin = gps->transform().position();
    const Vec3 here = truck.transform().position();
    std::vector<Vec3> points;
    if (truck.Destino != 0) {
        if (!gps->destinoT) return {};
        for (int index : gps->rota) points.push_back(gps->points[static_cast<std::size_t>(index)].position + origin);
        points.push_back(gps->destinoT->transform().position() + origin);
        // On into the yard, where the depot's volume is.
        if (game::Transportadora* depot = depotById(world_, truck.Destino)) points.push_back(depot->transform().position());
        return points;
    }
    if (toNearestDepot_.empty()) {
        // The depot of the region nearest by road.
        game::RouteFinder finder(gps->points);
        float shortest = 1e30f;
        for (game::Transportadora* depot : world_.findObjectsOfType<game::Transportadora>()) {
            const auto icon = static_cast<std::size_t>(depot->id - 1);
            if (icon >= board->iconesTransportadoras.size() || !board->iconesTransportadoras[icon]) continue;
            const Vec3 sign = board->iconesTransportadoras[icon]->transform().position();
            std::vector<int> route;
            if (!finder.FindRoute(finder.FindNearestPoint(here - origin), finder.FindNearestPoint(sign), route)) continue;
            std::vector<Vec3> candidate;
            for (int index : route) candidate.push_back(gps->points[static_cast<std::size_t>(index)].position + origin);
            candidate.push_back(sign + origin);
            candidate.push_back(depot->transform().position());
            const float length = lineLength(candidate, candidate.front());
            if (length < shortest) shortest = length, toNearestDepot_ = std::move(candidate);
        }
        if (toNearestDepot_.empty()) return {};
    }
    const std::size_t passed = nearestOn(toNearestDepot_, here).first;
    toNearestDepot_.erase(toNearestDepot_.begin(), toNearestDepot_.begin() + static_cast<std::ptrdiff_t>(passed));
    points.insert(points.end(), toNearestDepot_.begin(), toNearestDepot_.end());
    return points;
}

Autopilot::Result Autopilot::followRoute() {
    game::GameManager& manager = *game::GameManager::instance;
    game::CaminhaoMove& truck = *manager.currentCaminhaoMove;
    game::CentralCargas* board = manager.centralCargas.get();
    // Arrived: the job was delivered, or the board opened.
    if (truck.Destino != startDestino_ || (board && board->CanvasMissoes && board->CanvasMissoes->activeSelf())) {
        release();
        return Result::Arrived;
    }
    const std::vector<Vec3> path = line();
    if (path.size() < 2) {
        why_ = "autodrive: there is no route to follow";
        return Result::Failed;
    }
    const Vec3 here = truck.transform().position();
    const float remaining = lineLength(path, here);
    if (remaining < kStopWithin) {
        holdSpeed(truck.Velocity, 0.f);
        steerTowards(0.f);
        return Result::Driving;
    }
    // Caught on a kerb or a post: back off a little, straight, and try again.
    const double now = world_.time().time();
    if (now < backUntil_) {
        steerTowards(0.f);
        if (truck.MarchaAtual != game::Marchas::Tras) {
            holdSpeed(truck.Velocity, 0.f);
            if (truck.Velocity < 0.5f) tap(reverse_);
        } else {
            holdSpeed(truck.Velocity, kReverseSpeed);
        }
        return Result::Driving;
    }
    if (throttle_.down && truck.Velocity < 0.5f) {
        if (stuckSince_ < 0.0) stuckSince_ = now;
        if (now - stuckSince_ > kStuckAfter) {
            backUntil_ = now + kBackFor;
            stuckSince_ = -1.0;
        }
    } else {
        stuckSince_ = -1.0;
    }
    if (truck.MarchaAtual != game::Marchas::Frente) {
        holdSpeed(truck.Velocity, 0.f);
        if (truck.Velocity < 1.f) tap(forward_);
        return Result::Driving;
    }
    const float metresPerSecond = truck.Velocity / 4.f;
    const float ahead = std::clamp(metresPerSecond * 1.6f, 7.f, 22.f);
    const Vec3 target = lookAhead(path, here, ahead);
    steerTowards(pursue(truck, truck.transform().position(), truck.transform().forward(), target));
    float speed = std::max(kSlowest, kCruise - kPerDegree * bendAhead(path, here, kBendWindow));
    speed = std::min(speed, std::max(8.f, remaining * 0.6f));  // ease into the depot
    holdSpeed(truck.Velocity, speed);
    return Result::Driving;
}

Autopilot::Result Autopilot::couple() {
    game::GameManager& manager = *game::GameManager::instance;
    game::CaminhaoMove& truck = *manager.currentCaminhaoMove;
    if (truck.cargaCarreta) {
        release();
        set(brake_, true);
        return Result::Coupled;
    }
    game::TruckTrailer* trailer = nullptr;
    for (game::TruckTrailer* t : world_.findObjectsOfType<game::TruckTrailer>())
        if (!t->attached) trailer = t;
    const auto* hitch = truck.gameObject().getComponentInChildren<game::TrailerAttachPoint>();
    if (!trailer || !hitch) {
        why_ = "autodrive: no trailer waits for this truck";
        return Result::Failed;
    }
    const Vec3 kingpin = flat(trailer->transform().position());
    const Vec3 along = glm::normalize(flat(trailer->transform().forward()));
    const Vec3 pos = flat(truck.transform().position());
    const float s = glm::dot(pos - kingpin, along);
    const float heading = glm::degrees(std::acos(std::clamp(glm::dot(flat(truck.transform().forward()), along), -1.f, 1.f)));

    if (stage_ == Stage::Route) stage_ = Stage::LineUp;
    if (stage_ == Stage::LineUp) {
        // Out ahead of the trailer along its axis, facing away from it.
        const bool there = s >= kLineUpTo && heading < 30.f;
        if (there && truck.Velocity < 0.5f) {
            stage_ = Stage::Reverse;
        } else {
            if (truck.MarchaAtual != game::Marchas::Frente) {
                holdSpeed(truck.Velocity, 0.f);
                if (truck.Velocity < 1.f) tap(forward_);
                return Result::Driving;
            }
            const std::vector<Vec3> path{pos, kingpin + along * kLineUpFrom, kingpin + along * (kLineUpTo + 20.f)};
            const Vec3 target = lookAhead(path, pos, 8.f);
            steerTowards(pursue(truck, truck.transform().position(), truck.transform().forward(), target));
            holdSpeed(truck.Velocity, there ? 0.f : 10.f);
            return Result::Driving;
        }
    }
    // Back the hitch down the trailer's axis onto the kingpin.
    if (truck.MarchaAtual != game::Marchas::Tras) {
        holdSpeed(truck.Velocity, 0.f);
        steerTowards(0.f);
        if (truck.Velocity < 0.5f) tap(reverse_);
        return Result::Driving;
    }
    const Vec3 at = flat(hitch->transform().position());
    const float left = glm::dot(at - kingpin, along);
    const Vec3 target = kingpin + along * std::max(0.f, left - 6.f);
    steerTowards(pursue(truck, hitch->transform().position(), -truck.transform().forward(), target));
    holdSpeed(truck.Velocity, kReverseSpeed);
    return Result::Driving;
}

}  // namespace app
