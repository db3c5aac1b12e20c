/*
 * Turns the regions' nodes, roads, depots, stations and blocks into one network of sampled roads,
 * then answers height and road queries on it. The constructor's stages depend on one another:
 * linking sets the disc radii, sampling trims roads to those discs, and points, lanes, junctions
 * and places are measured from the trimmed roads. Last, roads, discs, slabs and blocks are entered
 * as flats in a grid that terrainHeight, nearestRoad and onRoad read. Nodes, roads, lanes and
 * points refer to one another by index, so their vectors must keep their order once filled.
 * mapNetwork loads the region files and holds the one shared network.
 */
#include "content/Map/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/Data/JsonReader.h"
#include "content/Map/Terrain.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kFineStep = 1.f;         // m, spline sampling before thinning
constexpr float kMaxSampleGap = 24.f;    // m, longest straight stretch between kept samples
constexpr float kMaxTurn = 0.045f;       // rad of heading change between kept samples
constexpr float kPointSpacing = 30.f;    // m, GPS points along a chain
constexpr float kLaneSpacing = 12.f;     // m, traffic waypoints along a lane
// At up to 12 m between waypoints, this puts spawn points at most about 180 m apart along a lane.
constexpr int kSpawnEvery = 15;          // waypoints between traffic spawn points
constexpr float kGridCell = 50.f;        // m
constexpr float kExitDepth = 50.f;       // m, exit trigger past the border
constexpr float kRoadBed = 0.25f;        // m, land below the road surface
// Also part of Flat::reach, so the grid covers the whole blend; the two have to change together.
constexpr float kFlatBlend = 45.f;       // m, from a levelled place back to the hills
constexpr float kTurningCircle = 20.f;   // m, radius of the paved circle at a dead end

// Heading in degrees, 0 along +Z and 90 along +X. Height is ignored and the vector need not have
// unit length.
float yawOf(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }
// The right-hand side of a horizontal direction: +Z gives +X. The length is kept, so a unit
// direction gives a unit result.
Vec3 rightOf(const Vec3& d) { return {d.z, 0.f, -d.x}; }

// A Hermite piece from p1 to p2 whose end tangents follow the neighbours, scaled by the
// lengths of the pieces they join, so unevenly spaced points do not overshoot.
Vec3 spline(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    // The small floor keeps the divisions below finite when two control points coincide.
    const float l0 = std::max(glm::length(p1 - p0), 1e-3f), l1 = std::max(glm::length(p2 - p1), 1e-3f),
                l2 = std::max(glm::length(p3 - p2), 1e-3f);
    // With a 30 m piece before this 10 m one, m1 is a quarter of p2 - p0; with equal lengths it is
    // half. A short piece thus gets short tangents.
    Vec3 m1 = (p2 - p0) * (l1 / (l0 + l1)), m2 = (p3 - p1) * (l1 / (l1 + l2));
    // A level piece stays level: no slope where one starts or ends.
    auto level = [](const Vec3& a, const Vec3& b) { return std::abs(b.y - a.y) < 1e-3f; };
    if (level(p0, p1) || level(p1, p2)) m1.y = 0.f;
    if (level(p1, p2) || level(p2, p3)) m2.y = 0.f;
    const float t2 = t * t, t3 = t2 * t;
    // The Hermite weights give exactly p1 at t = 0 and p2 at t = 1, so the road passes through its
    // control points and neighbouring pieces join.
    return (2.f * t3 - 3.f * t2 + 1.f) * p1 + (t3 - 2.f * t2 + t) * m1 + (-2.f * t3 + 3.f * t2) * p2 + (t3 - t2) * m2;
}

// Eases from 0 at `e0` to 1 at `e1`, and is clamped outside them. A negative distance, inside a
// flat's core, therefore gives 0, which terrainHeight turns into full pull.
float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

}  // namespace

// The leading numbers are lanes in one direction, lane width, shoulder width and pavement width.
// The profiles are statics, so the returned reference stays valid.
const RoadProfile& roadProfile(RoadKind kind) {
    static const RoadProfile rodovia{2, 3.6f, 2.5f, 0.f, true, true, true, false};
    static const RoadProfile estrada{1, 3.5f, 1.2f, 0.f, true, false, false, false};
    static const RoadProfile rua{1, 3.3f, 0.f, 2.6f, false, false, false, true};
    static const RoadProfile acesso{1, 3.5f, 0.6f, 0.f, true, false, false, false};
    switch (kind) {
        case RoadKind::Rodovia: return rodovia;
        case RoadKind::Estrada: return estrada;
        case RoadKind::Rua: return rua;
        case RoadKind::Acesso: return acesso;
    }
    // Reached only by a value outside the enum, which is treated as an Estrada.
    return estrada;
}

// A place the land is levelled to: a road's stretch, a paved disc or a slab.
struct RoadNetwork::Flat {
    // The kind decides which fields below count. A new kind needs a branch in `measure`, a radius
    // in `reach` and a look at the bounds in indexFlats.
    enum class Kind { Segment, Disc, Rect } kind = Kind::Segment;
    int regiao = 0;
    int estrada = -1, amostra = 0;  // segments: the road and its sample
    Vec3 a{0.f}, b{0.f};            // segment ends, or the centre
    Vec2 meio{0.f};                 // rects: half sizes across and along
    Vec3 eixo{0.f, 0.f, 1.f};       // rects: the "along" direction
    float nucleo = 0.f;             // m, fully level within this distance
    float altura = 0.f;             // discs and rects: the level (rects: at their middle)
    float inclinacao = 0.f;         // rects: rise a metre along `eixo`
    bool pavimento = false;         // drivable (yards, forecourts, junctions)

    // Distance beyond the flat's level core, and the level at the closest point.
    std::pair<float, float> measure(float x, float z) const {
        const Vec2 p{x, z};
        if (kind == Kind::Segment) {
            const Vec2 a2{a.x, a.z}, b2{b.x, b.z};
            const Vec2 ab = b2 - a2;
            const float len2 = glm::dot(ab, ab);
            // Projects the point on the segment and holds it between the ends; two samples at the
            // same place have no length, so `a` is used.
            const float t = len2 > 0.f ? std::clamp(glm::dot(p - a2, ab) / len2, 0.f, 1.f) : 0.f;
            // Segments take off the road bed here; discs and slabs already have it taken off
            // `altura`.
            return {glm::length(p - (a2 + ab * t)) - nucleo, a.y + (b.y - a.y) * t - kRoadBed};
        }
        if (kind == Kind::Disc) return {glm::length(p - Vec2(a.x, a.z)) - nucleo, altura};
        const Vec2 d = p - Vec2(a.x, a.z);
        const Vec2 along{eixo.x, eixo.z}, across{eixo.z, -eixo.x};
        // Each part is negative inside the rectangle. With half sizes 18 and 26, a point 20 across
        // and 10 along gives (2, -16) and lies 2 m outside; one 10 across gives (-8, -16) and
        // returns -8, its depth from the nearest edge.
        const Vec2 q{std::abs(glm::dot(d, across)) - meio.x, std::abs(glm::dot(d, along)) - meio.y};
        const float outside = glm::length(glm::max(q, Vec2(0.f)));
        // Held to the slab's length, so the slope stops at its ends and the level does not go on
        // rising through the blend.
        const float t = std::clamp(glm::dot(d, along), -meio.y, meio.y);
        return {outside > 0.f ? outside : std::max(q.x, q.y), altura + inclinacao * t};
    }
    // Half the diagonal covers a rectangle whatever its heading. For a segment this is the
    // distance from the line, and indexFlats adds it round both ends.
    float reach() const {
        if (kind == Kind::Rect) return glm::length(meio) + kFlatBlend;
        return nucleo + kFlatBlend;
    }
};

Vec3 Road::at(float distance) const {
    // Past either end the road runs on straight and level (over a border).
    if (distance <= 0.f) return p.front() + dir.front() * distance;
    if (distance >= s.back()) return p.back() + dir.back() * (distance - s.back());
    // Finds the first sample past `distance`. The returns above leave it strictly inside the road,
    // so i - 1 and i both exist. With samples at 0, 10 and 30, a distance of 16 gives i = 2 and t
    // = 0.3.
    const auto it = std::upper_bound(s.begin(), s.end(), distance);
    const std::size_t i = static_cast<std::size_t>(it - s.begin());
    const float t = (distance - s[i - 1]) / std::max(s[i] - s[i - 1], 1e-4f);
    return glm::mix(p[i - 1], p[i], t);
}

// Holds the end directions outside the samples, which matches the straight run-on in `at`. Sampled
// directions are horizontal, so the result is horizontal even on a slope.
Vec3 Road::dirAt(float distance) const {
    const auto it = std::upper_bound(s.begin(), s.end(), distance);
    if (it == s.begin()) return dir.front();
    if (it == s.end()) return dir.back();
    const std::size_t i = static_cast<std::size_t>(it - s.begin());
    const float t = (distance - s[i - 1]) / std::max(s[i] - s[i - 1], 1e-4f);
    const Vec3 d = glm::mix(dir[i - 1], dir[i], t);
    // Two opposite directions can cancel halfway; the later sample's direction then stands in for
    // a vector that cannot be normalized.
    return glm::length(d) > 1e-5f ? glm::normalize(d) : dir[i];
}

Vec3 Road::rightAt(float distance) const { return rightOf(dirAt(distance)); }

// The regions are moved in first, and nodes and roads keep pointers into them, so regions_ must
// not be altered after linkNodes.
RoadNetwork::RoadNetwork(std::vector<RegionData> regions) : regions_(std::move(regions)) {
    linkNodes();
    sampleRoads();
    buildPoints();
    buildLanes();
    buildJunctions();
    buildPlaces();
    indexFlats();
}

// Translates a region's own `indice`, as used by `saida` and `proxima`, into its position in
// regions_; -1 when there is none.
int RoadNetwork::regionIndex(int buildIndex) const {
    for (std::size_t i = 0; i < regions_.size(); ++i)
        if (regions_[i].indice == buildIndex) return static_cast<int>(i);
    return -1;
}

void RoadNetwork::linkNodes() {
    for (std::size_t r = 0; r < regions_.size(); ++r) {
        const RegionData& region = regions_[r];
        // Made afresh for each region: ids have to be unique within a region but may recur in
        // another, and a road can only join nodes of its own region.
        std::map<std::string, int> byId;
        for (const NodeData& node : region.nos) {
            // The id is mapped to the index the node is about to get, so this has to come before
            // the push.
            if (!byId.emplace(node.id, static_cast<int>(nodes_.size())).second)
                throw CatalogueError(region.nome + ": node \"" + node.id + "\" is named twice");
            nodes_.push_back({static_cast<int>(r), &node, {}, 0.f, -1});
        }
        auto find = [&](const std::string& id, const std::string& road) {
            const auto it = byId.find(id);
            if (it == byId.end())
                throw CatalogueError(region.nome + ": road \"" + road + "\" names no node \"" + id + "\"");
            return it->second;
        };
        for (const RoadData& data : region.estradas) {
            Road road;
            road.regiao = static_cast<int>(r);
            road.data = &data;
            road.perfil = roadProfile(data.tipo);
            road.de = find(data.de, data.nome);
            road.ate = find(data.ate, data.nome);
            if (road.de == road.ate) throw CatalogueError(region.nome + ": road \"" + data.nome + "\" ends where it starts");
            const int index = static_cast<int>(roads_.size());
            nodes_[static_cast<std::size_t>(road.de)].estradas.push_back(index);
            nodes_[static_cast<std::size_t>(road.ate)].estradas.push_back(index);
            roads_.push_back(std::move(road));
        }
    }
    // A border node's partner is the other region's node at the same place that leads back.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        // A pair needs both nodes to name each other's region and to lie within 1 m in x and z;
        // height is not compared. A node of region 3 with saida 4 pairs with one of region 4 with
        // saida 3. Without a match `parceiro` stays -1.
        Node& node = nodes_[i];
        if (node.data->saida == 0) continue;
        const int here = regions_[static_cast<std::size_t>(node.regiao)].indice;
        for (std::size_t j = 0; j < nodes_.size(); ++j) {
            const Node& other = nodes_[j];
            if (regions_[static_cast<std::size_t>(other.regiao)].indice != node.data->saida) continue;
            if (other.data->saida != here) continue;
            const Vec3 d = other.posicao() - node.posicao();
            if (std::abs(d.x) < 1.f && std::abs(d.z) < 1.f) node.parceiro = static_cast<int>(j);
        }
    }
    // Where roads meet they share a paved disc that clears the widest of them; where one
    // ends with no yard and no border, a turning circle.
    for (Node& node : nodes_) {
        bool yard = false;
        for (const DepotData& d : regions_[static_cast<std::size_t>(node.regiao)].transportadoras) yard = yard || d.no == node.data->id;
        // Dead ends at a depot or a border keep radius 0, so sampleRoads does not trim the road
        // there and it runs right up to the node.
        if (node.estradas.size() == 1 && !yard && node.data->saida == 0) node.raio = kTurningCircle;
        if (node.estradas.size() < 2) continue;
        float widest = 0.f;
        for (int r : node.estradas) widest = std::max(widest, roads_[static_cast<std::size_t>(r)].perfil.meiaLargura());
        // Larger than the half width of each road that meets here, as the trim in sampleRoads
        // needs: a widest half width of 5 m gives 7.5 m.
        node.raio = widest * 1.3f + 1.f;
    }
}

// Works in two passes: the spline is laid out in steps of about a metre, then thinned to the
// samples that matter. Positions, directions and distances are pushed together and must stay the
// same length.
void RoadNetwork::sampleRoads() {
    for (Road& road : roads_) {
        std::vector<Vec3> c;
        c.push_back(nodes_[static_cast<std::size_t>(road.de)].posicao());
        c.insert(c.end(), road.data->pontos.begin(), road.data->pontos.end());
        c.push_back(nodes_[static_cast<std::size_t>(road.ate)].posicao());
        std::vector<Vec3> fine;
        for (std::size_t i = 0; i + 1 < c.size(); ++i) {
            // The ends have no neighbour beyond them, so one is mirrored: points at 0 and 10 give
            // a p0 of -10, and the road starts out straight.
            const Vec3 p0 = i > 0 ? c[i - 1] : 2.f * c[i] - c[i + 1];
            const Vec3 p3 = i + 2 < c.size() ? c[i + 2] : 2.f * c[i + 1] - c[i];
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(c[i + 1] - c[i]) / kFineStep)));
            // Stops short of the piece's end, because the next piece starts with that point; a
            // double would give a step of no length. The very last point is added after the loop.
            for (int k = 0; k < steps; ++k)
                fine.push_back(spline(p0, c[i], c[i + 1], p3, static_cast<float>(k) / steps));
        }
        fine.push_back(c.back());
        auto flatDir = [&](std::size_t i) {
            // Takes the direction from the points on either side, clamped at the ends, and drops
            // the height so it is the heading seen from above.
            const Vec3 a = fine[i > 0 ? i - 1 : 0], b = fine[std::min(i + 1, fine.size() - 1)];
            Vec3 d{b.x - a.x, 0.f, b.z - a.z};
            return glm::length(d) > 1e-5f ? glm::normalize(d) : Vec3(0.f, 0.f, 1.f);
        };
        // Keep a sample where the road turns, climbs differently or runs on too long.
        std::vector<float> fineS(fine.size(), 0.f);
        // Distances are measured along the fine curve, climbs included, so a kept sample's
        // distance does not shrink when the points between are dropped.
        for (std::size_t i = 1; i < fine.size(); ++i) fineS[i] = fineS[i - 1] + glm::length(fine[i] - fine[i - 1]);
        std::size_t last = 0;
        road.p.push_back(fine[0]);
        road.dir.push_back(flatDir(0));
        road.s.push_back(0.f);
        for (std::size_t i = 1; i < fine.size(); ++i) {
            const bool end = i + 1 == fine.size();
            // Rounding can push the dot product of two unit vectors just past 1, where acos has no
            // result; hence the clamp.
            const float turn = std::acos(std::clamp(glm::dot(flatDir(i), road.dir.back()), -1.f, 1.f));
            const float gap = fineS[i] - fineS[last];
            // Compares the rise of the first fine step after the last kept sample with that of the
            // newest step. Steps are about 1 m, so 0.01 is a change of slope of about one percent.
            const float g0 = (fine[last + 1].y - fine[last].y), g1 = (fine[i].y - fine[i - 1].y);
            // The final point is kept whatever its turn or gap, so the samples end at the node.
            if (!end && turn < kMaxTurn && gap < kMaxSampleGap && std::abs(g1 - g0) < 0.01f) continue;
            road.p.push_back(fine[i]);
            road.dir.push_back(flatDir(i));
            road.s.push_back(fineS[i]);
            last = i;
        }
        const Node& from = nodes_[static_cast<std::size_t>(road.de)];
        const Node& to = nodes_[static_cast<std::size_t>(road.ate)];
        const float half = road.perfil.meiaLargura();
        // The distance from the node at which the road's edges, not its centre line, cross the
        // disc's circle: radius 7.5 and half width 5 give about 5.6 m. The corners of the road's
        // end thus lie on the circle. No disc means no trim.
        auto trim = [&](float radius) { return radius > half ? std::sqrt(radius * radius - half * half) : 0.f; };
        road.inicio = trim(from.raio);
        road.fim = road.comprimento() - trim(to.raio);
        // Also catches trims that overlap, where the remaining length is negative, so the later
        // stages can count on at least 5 m to divide up.
        if (road.fim - road.inicio < 5.f)
            throw CatalogueError(regions_[static_cast<std::size_t>(road.regiao)].nome + ": road \"" + road.data->nome +
                                 "\" is too short between its junctions");
    }
}

namespace {

// One direction of one road as a run in points_, from `first` to `last` inclusive and in order of
// travel. `sentido` is 1 from the road's `de` to its `ate`, and -1 the other way.
struct Chain {
    int estrada, sentido;
    int first, last;
};

// For each node, the chains that arrive at it and those that leave it.
template <typename ChainT>
void chainsAt(const std::vector<Road>& roads, const std::vector<ChainT>& chains, int node, std::vector<int>& in,
              std::vector<int>& out) {
    // Works for both Chain and Lane, since it needs just `estrada` and `sentido`. The results are
    // indices into `chains`, and the two vectors are cleared so callers can reuse them.
    in.clear();
    out.clear();
    for (std::size_t c = 0; c < chains.size(); ++c) {
        const Road& r = roads[static_cast<std::size_t>(chains[c].estrada)];
        const int start = chains[c].sentido > 0 ? r.de : r.ate;
        const int end = chains[c].sentido > 0 ? r.ate : r.de;
        if (end == node) in.push_back(static_cast<int>(c));
        if (start == node) out.push_back(static_cast<int>(c));
    }
}

// Positions along a road in one direction, `offset` m to the right of travel.
std::vector<Vec3> along(const Road& road, int sentido, float offset, float spacing) {
    const float length = road.fim - road.inicio;
    // Rounds up so the gaps are even and no wider than `spacing`: 100 m at 30 m gives four gaps of
    // 25 m and five points, both ends included.
    const int n = std::max(1, static_cast<int>(std::ceil(length / spacing)));
    std::vector<Vec3> out;
    for (int k = 0; k <= n; ++k) {
        // Counts down for the reverse direction, so the points come out in order of travel either
        // way.
        const float t = static_cast<float>(sentido > 0 ? k : n - k) / static_cast<float>(n);
        const float s = road.inicio + t * length;
        // rightAt faces the forward direction, so the sign of `sentido` moves the offset to the
        // other side for traffic coming back.
        out.push_back(road.at(s) + road.rightAt(s) * (offset * static_cast<float>(sentido)));
    }
    return out;
}

}  // namespace

// Lays a chain of GPS points down each side of each road, then joins the chains at the nodes. The
// joining needs every chain in place first, because a road can lead to one stored later.
void RoadNetwork::buildPoints() {
    std::vector<Chain> chains;
    for (std::size_t r = 0; r < roads_.size(); ++r) {
        const Road& road = roads_[r];
        for (int sentido : {1, -1}) {
            // Half of the half carriageway is the middle of that direction's side, whatever its
            // number of lanes.
            const std::vector<Vec3> ps = along(road, sentido, road.perfil.meiaPista() * 0.5f, kPointSpacing);
            Chain chain{static_cast<int>(r), sentido, static_cast<int>(points_.size()), 0};
            for (std::size_t k = 0; k < ps.size(); ++k) {
                game::Point point;
                point.origin = static_cast<int>(points_.size());
                point.position = ps[k];
                // The point is not stored yet, so size() is its own index and size() + 1 the next
                // one's. The chain's last point gets its neighbours in the node loop.
                if (k + 1 < ps.size()) point.neighbours.push_back(static_cast<int>(points_.size() + 1));
                points_.push_back(point);
                // Kept parallel to points_, one entry for each point.
                pointRegion_.push_back(road.regiao);
            }
            chain.last = static_cast<int>(points_.size() - 1);
            chains.push_back(chain);
        }
    }
    std::vector<int> in, out, partnerIn, partnerOut;
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        const Node& node = nodes_[n];
        chainsAt(roads_, chains, static_cast<int>(n), in, out);
        // The partner lists are filled only for a node with a partner and would otherwise hold an
        // earlier node's chains, so the read below has the same condition.
        if (node.parceiro >= 0) chainsAt(roads_, chains, node.parceiro, partnerIn, partnerOut);
        for (int c : in) {
            auto& next = points_[static_cast<std::size_t>(chains[static_cast<std::size_t>(c)].last)].neighbours;
            // Chains of the same road are left out, so a route does not turn back at a junction.
            for (int o : out)
                if (chains[static_cast<std::size_t>(o)].estrada != chains[static_cast<std::size_t>(c)].estrada)
                    next.push_back(chains[static_cast<std::size_t>(o)].first);
            // At a border the route goes straight on into the other region's chains, which is what
            // joins the regions' points into one graph.
            if (node.parceiro >= 0)
                for (int o : partnerOut) next.push_back(chains[static_cast<std::size_t>(o)].first);
            // A dead end turns round: the yard or the turning circle.
            if (next.empty() && node.data->saida == 0)
                for (int o : out) next.push_back(chains[static_cast<std::size_t>(o)].first);
        }
    }
}

// Builds traffic lanes in the same way as the GPS chains, but one for each lane and with closer
// points. Unlike those chains, lanes do not cross a border.
void RoadNetwork::buildLanes() {
    for (std::size_t r = 0; r < roads_.size(); ++r) {
        const Road& road = roads_[r];
        for (int sentido : {1, -1})
            for (int j = 0; j < road.perfil.faixas; ++j) {
                Lane lane;
                lane.estrada = static_cast<int>(r);
                lane.sentido = sentido;
                lane.faixa = j;
                // The middle of lane `j`, counted from the centre line outwards: with 3.6 m lanes,
                // lane 0 runs at 1.8 m and lane 1 at 5.4 m.
                lane.pontos = along(road, sentido, (static_cast<float>(j) + 0.5f) * road.perfil.faixa, kLaneSpacing);
                lanes_.push_back(std::move(lane));
            }
    }
    std::vector<int> in, out;
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        const Node& node = nodes_[n];
        chainsAt(roads_, lanes_, static_cast<int>(n), in, out);
        for (int c : in) {
            Lane& lane = lanes_[static_cast<std::size_t>(c)];
            // The lane is marked as ending with the map and gets no followers, even when the node
            // has a partner.
            if (node.data->saida != 0) {
                lane.fimDoMapa = true;
                continue;
            }
            auto fits = [&](const Lane& o) {
                const int lanes = roads_[static_cast<std::size_t>(o.estrada)].perfil.faixas;
                // Traffic keeps its lane number where the next road has it, else takes that road's
                // outermost: from lane 1 into a single-lane road gives min(1, 0) = 0.
                return o.faixa == std::min(lane.faixa, lanes - 1);
            };
            for (int o : out)
                if (lanes_[static_cast<std::size_t>(o)].estrada != lane.estrada && fits(lanes_[static_cast<std::size_t>(o)]))
                    lane.seguintes.push_back(o);
            // Empty only when no other road leaves the node, since each road has a lane that fits.
            // Traffic then turns round into lane 0 of its own road.
            if (lane.seguintes.empty())
                for (int o : out)
                    if (lanes_[static_cast<std::size_t>(o)].faixa == 0) lane.seguintes.push_back(o);
        }
    }
    for (std::size_t l = 0; l < lanes_.size(); ++l) {
        const Lane& lane = lanes_[l];
        // Keeps spawns three points from the start and at least four from the last, and makes k +
        // 1 valid for the heading. A lane of 24 points gets spawns at 3 and 18; one with fewer
        // than 8 gets none.
        for (std::size_t k = 3; k + 4 < lane.pontos.size(); k += kSpawnEvery) {
            const Vec3 d = lane.pontos[k + 1] - lane.pontos[k];
            spawns_.push_back({static_cast<int>(l), static_cast<int>(k), lane.pontos[k], yawOf(d)});
        }
    }
}

// For nodes with signals, works out where each road's arriving traffic stops, and places the line,
// post, barrier and fine zone from that spot.
void RoadNetwork::buildJunctions() {
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        const Node& node = nodes_[n];
        if (!node.data->semaforo) continue;
        Junction junction;
        junction.no = static_cast<int>(n);
        for (int r : node.estradas) {
            const Road& road = roads_[static_cast<std::size_t>(r)];
            // A road may have been drawn towards the junction or away from it. Its matching
            // trimmed end is taken, and the direction is reversed if needed, so `travel` points
            // into the junction.
            const bool arrivesAtEnd = road.ate == static_cast<int>(n);
            const float s = arrivesAtEnd ? road.fim : road.inicio;
            const Vec3 travel = road.dirAt(s) * (arrivesAtEnd ? 1.f : -1.f);
            const Vec3 right = rightOf(travel);
            const Vec3 base = road.at(s);
            const float half = road.perfil.meiaPista();
            Approach a;
            a.estrada = r;
            a.rumo = yawOf(travel);
            // The line spans just the arriving side, from 0.2 m right of the centre to the
            // carriageway's edge.
            a.linhaA = base + right * 0.2f;
            a.linhaB = base + right * half;
            // On the pavement where there is one, otherwise 0.8 m beyond the shoulder, and in both
            // cases 1 m before the line.
            a.poste = base + right * (half + (road.perfil.calcada > 0.f ? 1.2f : road.perfil.acostamento + 0.8f)) -
                      travel * 1.f;
            // Centred on the arriving side, 1 m before the line. At 2 m tall and centred 1 m up,
            // it stands on the road.
            a.barreira = base + right * (half * 0.5f) - travel * 1.f + Vec3(0.f, 1.f, 0.f);
            a.barreiraTamanho = {half, 2.f, 0.5f};
            // Lies past the line: centred 3 m on and 4 m deep, it covers from 1 to 5 m into the
            // junction.
            a.multa = base + right * (half * 0.5f) + travel * 3.f + Vec3(0.f, 2.f, 0.f);
            a.multaTamanho = {half, 4.f, 4.f};
            junction.aproximacoes.push_back(a);
        }
        // Green goes round the junction.
        const Vec3 centre = node.posicao();
        std::sort(junction.aproximacoes.begin(), junction.aproximacoes.end(), [&](const Approach& x, const Approach& y) {
            // Ordered by the angle of the line's inner end round the node, so neighbours in the
            // list are neighbours round the junction. Where atan2 wraps affects just which
            // approach comes first.
            return std::atan2(x.linhaA.x - centre.x, x.linhaA.z - centre.z) <
                   std::atan2(y.linhaA.x - centre.x, y.linhaA.z - centre.z);
        });
        junctions_.push_back(std::move(junction));
    }
}

// Works out exits, depots and stations, and rejects data that could not be placed. It runs before
// indexFlats, which levels the land under depots and stations.
void RoadNetwork::buildPlaces() {
    auto endOf = [&](int nodeIndex, Vec3& inward, float& s, int& road) {
        const Node& node = nodes_[static_cast<std::size_t>(nodeIndex)];
        road = node.estradas.front();
        const Road& r = roads_[static_cast<std::size_t>(road)];
        const bool atEnd = r.ate == nodeIndex;
        // Uses the full length, not the trimmed `fim`, because places are measured from the node
        // itself. `inward` points on past the road's end, away from the road; the node must have a
        // road.
        s = atEnd ? r.comprimento() : 0.f;
        inward = r.dirAt(s) * (atEnd ? 1.f : -1.f);
    };
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        const Node& node = nodes_[n];
        const RegionData& region = regions_[static_cast<std::size_t>(node.regiao)];
        if (node.data->saida == 0 || node.estradas.empty()) continue;
        if (node.estradas.size() != 1)
            throw CatalogueError(region.nome + ": border node \"" + node.data->id + "\" must end exactly one road");
        Vec3 out;
        float s;
        int road;
        endOf(static_cast<int>(n), out, s, road);
        ExitPlace exit;
        exit.regiao = node.regiao;
        exit.no = static_cast<int>(n);
        exit.proxima = node.data->saida;
        exit.atual = region.indice;
        exit.centro = node.posicao() + out * kExitDepth;
        exit.rumo = yawOf(out);
        const Vec2 size = region.maximo - region.minimo;
        // Wider than the region's longer side by 600 m, so the border cannot be passed beside the
        // road: a region of 2000 by 1500 m gives 2600 m.
        exit.tamanho = {std::max(size.x, size.y) + 600.f, 200.f, 8.f};
        exits_.push_back(exit);
    }
    for (std::size_t r = 0; r < regions_.size(); ++r) {
        const RegionData& region = regions_[r];
        for (const DepotData& depot : region.transportadoras) {
            int nodeIndex = -1;
            for (std::size_t n = 0; n < nodes_.size(); ++n)
                if (nodes_[n].regiao == static_cast<int>(r) && nodes_[n].data->id == depot.no) nodeIndex = static_cast<int>(n);
            // The yard carries straight on from its access road, so there must be exactly one road
            // to take the direction from.
            if (nodeIndex < 0 || nodes_[static_cast<std::size_t>(nodeIndex)].estradas.size() != 1)
                throw CatalogueError(region.nome + ": depot " + std::to_string(depot.id) + " needs a dead-end node, not \"" +
                                     depot.no + "\"");
            Vec3 d;
            float s;
            int road;
            endOf(nodeIndex, d, s, road);
            const Road& access = roads_[static_cast<std::size_t>(road)];
            const Vec3 right = rightOf(d);
            const Vec3 at = nodes_[static_cast<std::size_t>(nodeIndex)].posicao();
            DepotPlace place;
            place.id = depot.id;
            place.regiao = static_cast<int>(r);
            place.no = nodeIndex;
            place.entrada = at;
            place.rumo = yawOf(d);
            // The yard is 60 m long, so a centre 30 m on puts its near edge at the node, where the
            // road ends.
            place.patio = at + d * 30.f;
            place.patioTamanho = {56.f, 0.6f, 60.f};
            // Centred 24 m in and 24 m long, the trigger covers from 12 to 36 m into the yard, and
            // reaches from the ground to 6 m.
            place.gatilho = at + d * 24.f + Vec3(0.f, 3.f, 0.f);
            place.gatilhoTamanho = {16.f, 6.f, 24.f};
            // Towards the far right of the yard, clear of the 16 m wide trigger, and turned to
            // face the entrance.
            place.carreta = at + d * 46.f + right * 17.f + Vec3(0.f, 0.3f, 0.f);
            place.rumoCarreta = yawOf(-d);
            // Goes 14 m back along the access road from the node, which is down from the road's
            // end or up from its start. The offset below puts the spot in the middle of the inner
            // lane for those arriving.
            const float back = access.ate == nodeIndex ? s - 14.f : s + 14.f;
            place.entrega = access.at(back) + right * (access.perfil.faixa * 0.5f) + Vec3(0.f, 0.6f, 0.f);
            place.rumoEntrega = place.rumo;
            if (depot.id < 1 || depot.id > 63)
                throw CatalogueError(region.nome + ": depot id " + std::to_string(depot.id) + " is out of range");
            // Depots are stored by id, not in the order read, so the vector grows to the highest
            // id so far and gaps hold entries with id 0. The duplicate check and the final loop
            // both rely on that 0.
            if (depots_.size() < static_cast<std::size_t>(depot.id)) depots_.resize(static_cast<std::size_t>(depot.id));
            if (depots_[static_cast<std::size_t>(depot.id - 1)].id != 0)
                throw CatalogueError(region.nome + ": depot id " + std::to_string(depot.id) + " is used twice");
            depots_[static_cast<std::size_t>(depot.id - 1)] = place;
        }
        for (const StationData& station : region.postos) {
            int road = -1;
            for (std::size_t i = 0; i < roads_.size(); ++i)
                if (roads_[i].regiao == static_cast<int>(r) && roads_[i].data->nome == station.estrada) road = static_cast<int>(i);
            if (road < 0) throw CatalogueError(region.nome + ": station " + std::to_string(station.numero) +
                                               " names no road \"" + station.estrada + "\"");
            const Road& by = roads_[static_cast<std::size_t>(road)];
            // A fraction of the trimmed stretch, so 0 and 1 fall at the discs' edges and not
            // inside a junction.
            const float s = by.inicio + station.fracao * (by.fim - by.inicio);
            StationPlace place;
            place.numero = station.numero;
            place.regiao = static_cast<int>(r);
            place.estrada = road;
            // Turned so its right side points away from the road, whichever side it is on.
            place.rumo = yawOf(by.dirAt(s) * static_cast<float>(station.lado));
            place.tamanho = {24.f, 0.6f, 40.f};
            // Half the forecourt's width beyond the carriageway, so its near edge meets the edge
            // of the lanes.
            place.centro = by.at(s) + by.rightAt(s) * (static_cast<float>(station.lado) *
                                                       (by.perfil.meiaPista() + place.tamanho.x * 0.5f));
            const float half = place.tamanho.z * 0.5f;
            // Gives the forecourt the road's own slope over its 40 m. A road that rises 0.8 m
            // gives 0.02, or -0.02 with `lado` at -1, because the forecourt is then turned the
            // other way.
            place.inclinacao =
                static_cast<float>(station.lado) * (by.at(s + half).y - by.at(s - half).y) / (2.f * half);
            stations_.push_back(place);
        }
    }
    // Ids must run from 1 without a gap: depots 1, 2 and 4 leave an empty third entry, and this
    // throws for depot 3.
    for (std::size_t i = 0; i < depots_.size(); ++i)
        if (depots_[i].id == 0) throw CatalogueError("the map has no depot " + std::to_string(i + 1));
}

void RoadNetwork::indexFlats() {
    for (std::size_t r = 0; r < roads_.size(); ++r) {
        const Road& road = roads_[r];
        for (std::size_t i = 0; i + 1 < road.p.size(); ++i) {
            Flat f;
            f.regiao = road.regiao;
            f.estrada = static_cast<int>(r);
            f.amostra = static_cast<int>(i);
            f.a = road.p[i];
            f.b = road.p[i + 1];
            // Level for 6 m past the road's edge. onRoad and terrainHeight add `nucleo` back to
            // get the distance from the centre line.
            f.nucleo = road.perfil.meiaLargura() + 6.f;
            flats_.push_back(f);
        }
    }
    for (const Node& node : nodes_) {
        if (node.raio <= 0.f) continue;
        Flat f;
        f.kind = Flat::Kind::Disc;
        f.regiao = node.regiao;
        f.a = node.posicao();
        f.nucleo = node.raio + 6.f;
        f.altura = node.posicao().y - kRoadBed;
        f.pavimento = true;
        flats_.push_back(f);
    }
    auto slab = [&](int regiao, const Vec3& centre, const Vec3& size, float rumo, float inclinacao) {
        Flat f;
        f.kind = Flat::Kind::Rect;
        f.regiao = regiao;
        f.a = centre;
        // Level well past the slab's verge, as round a junction's disc.
        f.meio = {size.x * 0.5f + 6.f, size.z * 0.5f + 6.f};
        const float y = glm::radians(rumo);
        // Must agree with yawOf, so that the slab lies along the same heading as the yard or
        // forecourt on it.
        f.eixo = {std::sin(y), 0.f, std::cos(y)};
        f.altura = centre.y - kRoadBed;
        f.inclinacao = inclinacao;
        f.pavimento = true;
        flats_.push_back(f);
    };
    // The 30 m added to the length levels 15 m more at either end, the near one under the access
    // road.
    for (const DepotPlace& d : depots_) slab(d.regiao, d.patio, d.patioTamanho + Vec3(0, 0, 30.f), d.rumo, 0.f);
    for (const StationPlace& s : stations_) slab(s.regiao, s.centro, s.tamanho, s.rumo, s.inclinacao);
    for (std::size_t r = 0; r < regions_.size(); ++r)
        for (const BlockData& b : regions_[r].quadras) {
            // Blocks keep the default axis, so they lie square to the map, and their height is
            // used as it stands, without the road bed. They are not marked as drivable.
            Flat f;
            f.kind = Flat::Kind::Rect;
            f.regiao = static_cast<int>(r);
            f.a = {b.centro.x, b.altura, b.centro.y};
            f.meio = b.tamanho * 0.5f;
            f.altura = b.altura;
            flats_.push_back(f);
        }
    // A coarse grid over the map so each query looks at the few flats near it.
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const RegionData& region : regions_) {
        lo = glm::min(lo, region.minimo - Vec2(400.f));
        hi = glm::max(hi, region.maximo + Vec2(400.f));
    }
    gridMin_ = lo;
    gridW_ = static_cast<int>(std::ceil((hi.x - lo.x) / kGridCell));
    gridH_ = static_cast<int>(std::ceil((hi.y - lo.y) / kGridCell));
    grid_.assign(static_cast<std::size_t>(gridW_ * gridH_), {});
    // A flat is entered in every cell that its bounds, widened by its reach, can touch. A query
    // can therefore look in the one cell it falls in and still find each flat that pulls on the
    // land there.
    for (std::size_t i = 0; i < flats_.size(); ++i) {
        const Flat& f = flats_[i];
        const float reach = f.reach();
        Vec2 a{std::min(f.a.x, f.kind == Flat::Kind::Segment ? f.b.x : f.a.x), std::min(f.a.z, f.kind == Flat::Kind::Segment ? f.b.z : f.a.z)};
        Vec2 b{std::max(f.a.x, f.kind == Flat::Kind::Segment ? f.b.x : f.a.x), std::max(f.a.z, f.kind == Flat::Kind::Segment ? f.b.z : f.a.z)};
        // The range is clamped to the grid, since a flat near the margin may reach past it.
        const int x0 = std::max(0, static_cast<int>((a.x - reach - lo.x) / kGridCell));
        const int x1 = std::min(gridW_ - 1, static_cast<int>((b.x + reach - lo.x) / kGridCell));
        const int z0 = std::max(0, static_cast<int>((a.y - reach - lo.y) / kGridCell));
        const int z1 = std::min(gridH_ - 1, static_cast<int>((b.y + reach - lo.y) / kGridCell));
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) grid_[static_cast<std::size_t>(z * gridW_ + x)].push_back(static_cast<int>(i));
    }
}

// Blends the natural land towards the level of one chosen flat. Outside the grid the land is
// returned as it is.
float RoadNetwork::terrainHeight(float x, float z) const {
    float h = landHeight(regions_, x, z);
    const int cx = static_cast<int>((x - gridMin_.x) / kGridCell), cz = static_cast<int>((z - gridMin_.y) / kGridCell);
    if (cx < 0 || cz < 0 || cx >= gridW_ || cz >= gridH_) return h;
    // The strongest pull wins; where several level the land fully, a road's own height
    // beats a yard's or a block's, so the land never stands above or far below a road.
    float bestW = 0.f, bestD = 1e9f, level = h;
    bool bestRoad = false;
    for (int i : grid_[static_cast<std::size_t>(cz * gridW_ + cx)]) {
        const Flat& f = flats_[static_cast<std::size_t>(i)];
        const auto [d, y] = f.measure(x, z);
        // 1 within the level core, 0.5 at 22.5 m beyond it and 0 from 45 m on.
        const float w = 1.f - smoothstep(0.f, kFlatBlend, d);
        const bool road = f.kind == Flat::Kind::Segment;
        // True when both this flat and the best so far level the point fully; weight can no longer
        // decide between them, so kind and distance do.
        const bool full = w >= 1.f - 1e-4f && bestW >= 1.f - 1e-4f;
        // Roads compare by distance to their centre lines, whatever their widths.
        const float gap = road ? d + f.nucleo : d;
        // Between full flats a road replaces a yard but not the reverse, and two of a kind go by
        // gap. Otherwise the larger weight wins, with near ties again settled by gap, so the
        // result hardly depends on the order in the cell.
        const bool better = full ? (road && !bestRoad) || (road == bestRoad && gap < bestD)
                                 : w > bestW + 1e-4f || (w >= bestW - 1e-4f && w > 0.f && gap < bestD);
        if (better) {
            bestW = w;
            bestD = gap;
            level = y;
            bestRoad = road;
        }
    }
    // Land at 20 m, a level of 10 m and a weight of 0.5 give 15 m; with no flat near, the weight
    // is 0 and the land stays.
    return h + (level - h) * bestW;
}

// Finds the closest centre line and the distance along that road. It sees just the segments listed
// in the point's cell, so a `within` beyond a road's reach does not widen the search. With no hit,
// the default Nearest comes back.
RoadNetwork::Nearest RoadNetwork::nearestRoad(float x, float z, float within) const {
    Nearest best;
    const int cx = static_cast<int>((x - gridMin_.x) / kGridCell), cz = static_cast<int>((z - gridMin_.y) / kGridCell);
    if (cx < 0 || cz < 0 || cx >= gridW_ || cz >= gridH_) return best;
    for (int i : grid_[static_cast<std::size_t>(cz * gridW_ + cx)]) {
        const Flat& f = flats_[static_cast<std::size_t>(i)];
        if (f.kind != Flat::Kind::Segment) continue;
        const Vec2 p{x, z}, a{f.a.x, f.a.z}, ab = Vec2(f.b.x, f.b.z) - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        const float d = glm::length(p - (a + ab * t));
        if (d < best.distancia && d <= within) {
            const Road& road = roads_[static_cast<std::size_t>(f.estrada)];
            // Turns the place on the segment into a distance along the road: samples at 40 and 64
            // m with t = 0.25 give 46 m.
            best = {f.estrada, road.s[static_cast<std::size_t>(f.amostra)] +
                                   t * (road.s[static_cast<std::size_t>(f.amostra) + 1] - road.s[static_cast<std::size_t>(f.amostra)]),
                    d};
        }
    }
    return best;
}

// Tells whether a point lies on drivable ground of one region; height is not looked at, and flats
// of other regions do not count.
bool RoadNetwork::onRoad(const Vec3& p, int region) const {
    const int cx = static_cast<int>((p.x - gridMin_.x) / kGridCell), cz = static_cast<int>((p.z - gridMin_.y) / kGridCell);
    if (cx < 0 || cz < 0 || cx >= gridW_ || cz >= gridH_) return false;
    for (int i : grid_[static_cast<std::size_t>(cz * gridW_ + cx)]) {
        const Flat& f = flats_[static_cast<std::size_t>(i)];
        if (f.regiao != region) continue;
        const float d = f.measure(p.x, p.z).first;
        if (f.kind == Flat::Kind::Segment) {
            const Road& road = roads_[static_cast<std::size_t>(f.estrada)];
            // Adding the core back gives the distance from the centre line, which may reach the
            // shoulder's outer edge; pavements and verges do not count.
            if (d + f.nucleo <= road.perfil.meiaPista() + road.perfil.acostamento) return true;
        } else if (f.pavimento && d <= -3.f) {
            // Discs and slabs are levelled 6 m past their paving, so a depth of 3 m still accepts
            // points up to 3 m outside it.
            return true;
        }
    }
    return false;
}

// Built on the first call and shared from then on. If a file fails to load, the exception leaves
// the static unset, and the next call tries again.
const RoadNetwork& mapNetwork() {
    static const RoadNetwork network = [] {
        std::vector<RegionData> regions;
        // The order of these names fixes the positions in regions(), which buildRegion and the
        // `regiao` fields use.
        for (const std::string& name : regionFiles()) {
            std::string error;
            auto region = loadRegion(regionFolder() / name, error);
            if (!region) throw CatalogueError(error);
            regions.push_back(std::move(*region));
        }
        return RoadNetwork(std::move(regions));
    }();
    return network;
}

// Returns by value, so the caller has its own list and can change it without touching the network.
std::vector<game::Point> mapRoadPoints() { return mapNetwork().roadPoints(); }

// The yard's centre, in the network's coordinates. An id outside 1 to the number of depots makes
// at() throw, 0 included, since it wraps to a huge index.
Vec3 depotPosition(int id) { return mapNetwork().depots().at(static_cast<std::size_t>(id - 1)).patio; }

}  // namespace content
