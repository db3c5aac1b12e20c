#include "app/boleia/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "content/Map/RoadNetwork.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "game/Fretes/CentralCargas.h"
#include "game/Fretes/Transportadora.h"
#include "game/GPS/GPS.h"
#include "game/GPS/RouteFinder.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Carretas/TrailerAttachPoint.h"
#include "game/Trucks/Carretas/TruckTrailer.h"
#include "game/UI/Inputs/Setas.h"

namespace app {
namespace {

using engine::Vec3;

constexpr float kCruise = 60.f;        // km/h shown on the open road
constexpr float kSlowest = 12.f;       // km/h shown through the sharpest bend
constexpr float kPerDegree = 0.7f;     // km/h shown taken off per degree of bend ahead
constexpr float kBendWindow = 70.f;    // m of line ahead looked at for bends
constexpr float kWheelbase = 4.5f;     // m, near enough for every truck
constexpr float kStopWithin = 6.f;     // m from the destination
constexpr float kReverseSpeed = 4.f;   // km/h shown while backing onto a trailer
constexpr float kLineUpTo = 30.f;      // m ahead of the kingpin where the reverse starts
constexpr float kLineUpSpeed = 8.f;    // km/h shown while lining up
constexpr float kTurnRadius = 8.f;     // m, the half circle a tractor turns round on
constexpr float kLeadIn = 3.f;         // m run on before it starts turning
constexpr double kEngineRetry = 1.0;   // s between presses of the engine button
constexpr double kStuckAfter = 3.0;    // s stopped with the throttle held: something is in the way
constexpr double kBackFor = 3.0;       // s of reversing away from it
constexpr float kPlanAhead = 6.f;      // m ahead of the truck where its route starts
constexpr float kOffLine = 15.f;       // m off its line that make it plan again
constexpr float kTurnBackLink = 12.f;  // m, longest link from a road's end back onto its other lane
constexpr float kYardTurnRadius = 10.f;  // m, the circle a truck turns round on in a yard
constexpr float kYardTurnFrom = 30.f;    // m into the yard, at least, where that circle starts
constexpr float kYardDrift = 4.f;        // m to the side away from the route's start, before it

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

Vec3 nearestPoint(const std::vector<Vec3>& line, const Vec3& from) {
    if (line.size() < 2) return flat(line.front());
    const auto [i, t] = nearestOn(line, from);
    return flat(line[i]) + (flat(line[i + 1]) - flat(line[i])) * t;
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

game::Transportadora* depotById(engine::World& world, int id) {
    for (game::Transportadora* depot : world.findObjectsOfType<game::Transportadora>())
        if (depot->id == id) return depot;
    return nullptr;
}

// The way to stand ahead of a trailer on its axis, facing away from it: a truck facing it
// turns round on a half circle toward the axis, then runs straight out along it.
std::vector<Vec3> lineUpPath(const Vec3& kingpin, const Vec3& along, const Vec3& from, const Vec3& forward) {
    const Vec3 side{along.z, 0.f, -along.x};
    auto at = [&](float s, float l) { return kingpin + along * s + side * l; };
    const float s0 = glm::dot(from - kingpin, along), l0 = glm::dot(from - kingpin, side);
    std::vector<Vec3> path{from};
    float s = s0;
    if (glm::dot(forward, along) < 0.f) {
        const float r = std::max(std::abs(l0) / 2.f, kTurnRadius);
        const float toward = l0 > 0.f ? -1.f : 1.f;
        const float centreS = s0 - kLeadIn, centreL = l0 + toward * r;
        path.push_back(at(centreS, l0));
        for (int k = 1; k <= 12; ++k) {
            const float a = 3.14159265f * static_cast<float>(k) / 12.f;
            path.push_back(at(centreS - r * std::sin(a), centreL - toward * r * std::cos(a)));
        }
        s = centreS;
    }
    // Back onto the axis, then straight along it well past where the reverse starts.
    path.push_back(at(std::max(s + 8.f, kLineUpTo - 8.f), 0.f));
    path.push_back(at(kLineUpTo + 30.f, 0.f));
    return path;
}

// The road point nearest to `at` whose chain runs the way the truck faces, so a truck on
// one carriageway is not routed from the other one's lane back the way it came.
int nearestAlong(const std::vector<game::Point>& points, const Vec3& at, const Vec3& forward) {
    int best = -1;
    float bestD = 1e30f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const game::Point& p = points[i];
        if (p.neighbours.empty()) continue;
        // A short link turns back at a dead end: such a point runs either way.
        const Vec3 onward = flat(points[static_cast<std::size_t>(p.neighbours.front())].position - p.position);
        if (glm::length(onward) > kTurnBackLink && glm::dot(onward, flat(forward)) < 0.f) continue;
        const float d = glm::length(flat(p.position - at));
        if (d < bestD) bestD = d, best = static_cast<int>(i);
    }
    return best;
}

// The way out of a depot's yard for a truck that faces into it (it has just delivered
// there, or the tow left it at the gate): on into the yard, round on a circle towards the
// side the route starts on, and back out along the yard onto that lane. Turning at the gate would put it
// across the verge or into the guard rails. Empty when the truck is not in that position,
// or when that yard is where it is going.
std::vector<Vec3> wayOutOfYard(const Vec3& from, const Vec3& forward, const Vec3& routeStart, int goingTo) {
    for (const content::DepotPlace& depot : content::mapNetwork().depots()) {
        if (depot.id == goingTo) continue;
        const float yaw = glm::radians(depot.rumo);
        const Vec3 in{std::sin(yaw), 0.f, std::cos(yaw)}, side{in.z, 0.f, -in.x};
        const Vec3 gate = flat(depot.entrada);
        const float u = glm::dot(flat(from) - gate, in), v = glm::dot(flat(from) - gate, side);
        const float depth = depot.patioTamanho.z, halfWidth = depot.patioTamanho.x * 0.5f;
        const bool atYard = u > -30.f && u < depth && std::abs(v) < halfWidth;
        if (!atYard || glm::dot(flat(forward), in) < 0.3f || glm::length(flat(routeStart) - gate) > 35.f) continue;
        auto at = [&](float along, float across) { return gate + in * along + side * across; };
        const float lane = glm::dot(flat(routeStart) - gate, side);
        const float toward = lane < 0.f ? -1.f : 1.f;
        const float start = std::clamp(u + 12.f, kYardTurnFrom, depth - kYardTurnRadius - 6.f);
        const float drift = -toward * kYardDrift, centre = drift + toward * kYardTurnRadius;
        std::vector<Vec3> way{flat(from)};
        for (int k = 0; k <= 12; ++k) {
            const float a = 3.14159265f * static_cast<float>(k) / 12.f;
            way.push_back(at(start + kYardTurnRadius * std::sin(a), centre - toward * kYardTurnRadius * std::cos(a)));
        }
        const float out = centre + toward * kYardTurnRadius;
        way.push_back(at(start * 0.5f, (out + lane) * 0.5f));
        way.push_back(at(8.f, lane));
        return way;
    }
    return {};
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

// The arrow keys only ask for full lock or none, and the steering moves toward what they
// ask at the arrows' ramp: each frame the key (or none) whose step lands nearest the
// steering wanted is held, so the steering follows it within one step.
void Autopilot::steerTowards(float wanted) {
    const game::CaminhaoMove& truck = *game::GameManager::instance->currentCaminhaoMove;
    const float x = truck.ComandosMoveX, dt = world_.time().deltaTime();
    auto after = [&](float demand) {
        const bool toCentre = std::abs(demand) < std::abs(x) || demand * x < 0.f;
        return engine::moveTowards(x, demand, game::Setas::Rampa(truck.Velocity, toCentre) * dt);
    };
    float best = 0.f, gap = std::abs(after(0.f) - wanted);
    for (float demand : {1.f, -1.f}) {
        // A tie goes to the key: only an arrow's own press or release sets the steering,
        // so holding none leaves a steering that a hidden HUD kept where it was.
        const float g = std::abs(after(demand) - wanted);
        if (g < gap || (g == gap && demand * (wanted - x) > 0.f)) best = demand, gap = g;
    }
    set(right_, best > 0.f);
    set(left_, best < 0.f);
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


void Autopilot::plan() {
    game::GameManager& manager = *game::GameManager::instance;
    game::CaminhaoMove& truck = *manager.currentCaminhaoMove;
    game::CentralCargas& board = *manager.centralCargas;
    game::GPS& gps = *board.gps;
    const Vec3 origin = gps.transform().position();
    // From the road point nearest a little way ahead that leads on the way the truck faces.
    const Vec3 ahead = truck.transform().position() + flat(truck.transform().forward()) * kPlanAhead;
    game::RouteFinder finder(gps.points);
    int from = nearestAlong(gps.points, ahead - origin, truck.transform().forward());
    if (from < 0) from = finder.FindNearestPoint(ahead - origin);
    line_.clear();
    plannedFor_ = truck.Destino;
    yardOf_ = 0;
    float shortest = 1e30f;
    for (std::size_t icon = 0; icon < board.iconesTransportadoras.size(); ++icon) {
        const int id = static_cast<int>(icon) + 1;
        if (!board.iconesTransportadoras[icon] || (truck.Destino != 0 && id != truck.Destino)) continue;
        const Vec3 sign = board.iconesTransportadoras[icon]->transform().position();
        std::vector<int> route;
        if (!finder.FindRoute(from, finder.FindNearestPoint(sign), route)) continue;
        std::vector<Vec3> candidate;
        for (int index : route) candidate.push_back(gps.points[static_cast<std::size_t>(index)].position + origin);
        candidate.push_back(sign + origin);
        const float length = lineLength(candidate, candidate.front());
        if (length < shortest) shortest = length, line_ = std::move(candidate), yardOf_ = id;
    }
    if (!line_.empty()) {
        std::vector<Vec3> way = wayOutOfYard(truck.transform().position(), truck.transform().forward(), line_.front(), yardOf_);
        line_.insert(line_.begin(), way.begin(), way.end());
    }
    yardAdded_ = false;
}

std::vector<Vec3> Autopilot::line() {
    game::GameManager& manager = *game::GameManager::instance;
    game::CaminhaoMove& truck = *manager.currentCaminhaoMove;
    game::CentralCargas* board = manager.centralCargas.get();
    if (!board || !board->gps) return {};
    const Vec3 here = truck.transform().position();
    if (line_.empty() || plannedFor_ != truck.Destino || glm::length(flat(nearestPoint(line_, here) - here)) > kOffLine)
        plan();
    if (line_.empty()) return {};
    // On into the yard, where the depot's volume is, once its region is loaded.
    if (!yardAdded_)
        if (game::Transportadora* depot = depotById(world_, yardOf_)) {
            line_.push_back(depot->transform().position());
            yardAdded_ = true;
        }
    const std::size_t passed = nearestOn(line_, here).first;
    line_.erase(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(passed));
    return line_;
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
    const float ahead = std::clamp(metresPerSecond * 1.3f, 5.f, 22.f);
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
    const Vec3 side{along.z, 0.f, -along.x};
    const float s = glm::dot(pos - kingpin, along);
    const float heading = glm::degrees(std::acos(std::clamp(glm::dot(flat(truck.transform().forward()), along), -1.f, 1.f)));

    if (stage_ == Stage::Route) {
        stage_ = Stage::LineUp;
        lineUp_ = lineUpPath(kingpin, along, pos, flat(truck.transform().forward()));
    }
    if (stage_ == Stage::LineUp) {
        // Out ahead of the trailer along its axis, facing away from it.
        const bool there = s >= kLineUpTo && heading < 10.f && std::abs(glm::dot(pos - kingpin, side)) < 0.5f;
        const bool past = s >= kLineUpTo + 12.f;  // ran out of straight: stop where it is
        if ((there || past) && truck.Velocity < 0.5f) {
            stage_ = Stage::Reverse;
        } else {
            if (truck.MarchaAtual != game::Marchas::Frente) {
                holdSpeed(truck.Velocity, 0.f);
                if (truck.Velocity < 1.f) tap(forward_);
                return Result::Driving;
            }
            const Vec3 target = lookAhead(lineUp_, pos, 5.f);
            steerTowards(pursue(truck, truck.transform().position(), truck.transform().forward(), target));
            holdSpeed(truck.Velocity, there || past ? 0.f : kLineUpSpeed);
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
