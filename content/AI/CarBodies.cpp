#include "content/AI/CarBodies.h"

#include <algorithm>

#include "content/Art/RoundedBox.h"
#include "content/Map/MeshBuilder.h"

namespace content {
namespace {

using engine::Vec3;

class Body {
public:
    MeshBuilder b{kCarRuns};

    // A rounded panel from (x half-width, y0..y1, z0..z1).
    void panel(CarRun run, float halfWidth, float y0, float y1, float z0, float z1, const Vec3& low, const Vec3& high,
               int steps = 3) {
        const RoundedBox shape{{0.f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f}, {halfWidth * 2.f, y1 - y0, z1 - z0}, low, high,
                               steps};
        roundedBox(
            shape, [&](Vec3 p, Vec3 n) { return b.vertex(p, n, {p.x + p.z, p.y}); },
            [&](std::uint32_t x, std::uint32_t y, std::uint32_t z) { b.triangle(run, x, y, z); });
    }
    // A small rounded part centred at `at`, mirrored to both sides when `x` is not 0.
    void pair(CarRun run, float x, float y, float z, const Vec3& size, float round) {
        for (const float side : {-1.f, 1.f}) {
            const RoundedBox shape{{side * x, y, z}, size, Vec3(round), Vec3(round), 2};
            roundedBox(
                shape, [&](Vec3 p, Vec3 n) { return b.vertex(p, n, {p.x + p.z, p.y}); },
                [&](std::uint32_t i, std::uint32_t j, std::uint32_t k) { b.triangle(run, i, j, k); });
            if (x == 0.f) break;
        }
    }
};

// The glass band of a cabin and the roof over it: painted roof slightly proud of the
// glass top, a painted pillar across the band's middle, door mirrors at its front.
void cabin(Body& c, float w, float waist, float top, float z0, float z1, float rakeFront, float rakeRear) {
    const float len = z1 - z0, high = top - waist;
    // Rounded over nearly its whole height at the ends: the windscreen and rear window
    // rake from the waist to the roof, the side windows lean in a little.
    c.panel(kVidro, w * 0.5f - 0.07f, waist - 0.03f, top - 0.03f, z0, z1, {0.1f, 0.02f, rakeRear},
            {0.1f, high * 0.85f, rakeFront}, 4);
    c.panel(kPintura, w * 0.5f - 0.15f, top - 0.1f, top - 0.02f, z0 + rakeRear - 0.04f, z1 - rakeFront + 0.04f,
            {0.05f, 0.02f, 0.05f}, {0.05f, 0.04f, 0.08f});
    if (len > 1.6f) c.pair(kPintura, 0.f, waist + high * 0.4f, z0 + len * 0.45f, {w - 0.15f, high * 0.8f, 0.09f}, 0.03f);
    c.pair(kPintura, w * 0.5f + 0.02f, waist + 0.1f, z1 - rakeFront * 0.9f, {0.1f, 0.09f, 0.14f}, 0.035f);
}

// Bumpers, grille, lamps behind their bezels at both ends, from the body's sill `base`.
void ends(Body& c, float w, float base, float front, float rear, float lampY) {
    c.panel(kPreto, w * 0.5f + 0.01f, base - 0.04f, base + 0.2f, front - 0.1f, front + 0.06f, Vec3(0.06f), Vec3(0.06f), 2);
    c.panel(kPreto, w * 0.5f + 0.01f, base - 0.04f, base + 0.2f, rear - 0.06f, rear + 0.1f, Vec3(0.06f), Vec3(0.06f), 2);
    c.pair(kPreto, 0.f, lampY - 0.02f, front + 0.005f, {w * 0.36f, 0.12f, 0.04f}, 0.015f);  // grille
    const float lampX = w * 0.5f - 0.24f;
    c.pair(kPreto, lampX, lampY, front - 0.005f, {0.38f, 0.2f, 0.06f}, 0.03f);
    c.pair(kFarol, lampX, lampY, front + 0.02f, {0.32f, 0.14f, 0.04f}, 0.018f);
    c.pair(kPreto, w * 0.5f - 0.17f, lampY + 0.04f, rear + 0.005f, {0.3f, 0.22f, 0.06f}, 0.03f);
    c.pair(kLanterna, w * 0.5f - 0.17f, lampY + 0.04f, rear - 0.02f, {0.25f, 0.17f, 0.04f}, 0.018f);
}

}  // namespace

std::shared_ptr<engine::Mesh> carBodyMesh(const CarBody& m) {
    Body c;
    const float w = m.largura, l = m.comprimento, h = m.altura, base = m.roda * 0.9f;
    const float front = l / 2.f, rear = -l / 2.f, half = w / 2.f;
    const float waist = base + (h - base) * 0.45f;  // where the windows start
    const float lampY = base + 0.36f;
    switch (m.forma) {
    case Forma::Hatch:
    case Forma::Sedan: {
        const bool sedan = m.forma == Forma::Sedan;
        // The lower body: a rounded nose, the bonnet and boot lids curving into the sides.
        c.panel(kPintura, half, base, waist, rear, front, {0.12f, 0.07f, sedan ? 0.2f : 0.14f}, {0.12f, 0.1f, 0.32f});
        const float z0 = rear + (sedan ? 0.9f : 0.15f), z1 = front - 1.3f;
        cabin(c, w, waist, h, z0, z1, 0.55f, sedan ? 0.4f : 0.18f);
        break;
    }
    case Forma::Picape: {
        c.panel(kPintura, half, base, waist, rear, front, {0.12f, 0.07f, 0.08f}, {0.12f, 0.1f, 0.3f});
        cabin(c, w, waist, h, front - 2.6f, front - 1.2f, 0.35f, 0.06f);
        // The bed: side walls and tailgate round an open floor.
        const float bed = front - 2.65f;
        c.pair(kPintura, half - 0.06f, waist + 0.17f, (rear + bed) * 0.5f, {0.12f, 0.34f, bed - rear}, 0.04f);
        c.pair(kPintura, 0.f, waist + 0.17f, rear + 0.06f, {w, 0.34f, 0.12f}, 0.04f);
        c.pair(kPreto, 0.f, waist + 0.01f, (rear + bed) * 0.5f, {w - 0.24f, 0.02f, bed - rear - 0.1f}, 0.005f);
        break;
    }
    case Forma::Furgao:
        // A tall load box behind a short bonnet, the windscreen raked between them.
        c.panel(kPintura, half, base, h, rear, front - 0.85f, {0.12f, 0.07f, 0.1f}, {0.12f, 0.16f, 0.3f});
        c.panel(kPintura, half, base, waist + 0.05f, front - 1.2f, front, {0.12f, 0.07f, 0.1f}, {0.12f, 0.1f, 0.3f});
        c.panel(kVidro, half - 0.05f, waist, h - 0.22f, front - 1.25f, front - 0.72f, {0.08f, 0.02f, 0.04f},
                {0.08f, 0.08f, 0.3f});
        c.panel(kVidro, half + 0.01f, waist + 0.08f, h - 0.3f, front - 1.95f, front - 1.05f, {0.06f, 0.05f, 0.05f},
                {0.06f, 0.05f, 0.05f}, 2);
        c.pair(kPintura, half + 0.02f, waist + 0.12f, front - 0.95f, {0.1f, 0.09f, 0.14f}, 0.035f);
        break;
    case Forma::Onibus:
        c.panel(kPintura, half, base, h, rear, front, {0.14f, 0.08f, 0.2f}, {0.14f, 0.22f, 0.25f});
        c.panel(kVidro, half + 0.01f, waist, h - 0.35f, rear + 0.6f, front - 0.35f, {0.05f, 0.05f, 0.05f},
                {0.05f, 0.05f, 0.05f}, 2);
        c.panel(kVidro, half - 0.12f, waist - 0.3f, h - 0.3f, front - 0.3f, front + 0.015f, {0.06f, 0.06f, 0.02f},
                {0.06f, 0.08f, 0.04f}, 2);
        c.pair(kPintura, 0.f, h + 0.07f, 0.f, {w - 0.4f, 0.15f, l * 0.4f}, 0.05f);  // roof unit
        break;
    }
    ends(c, w, base, front, rear, lampY);
    return c.b.finish(m.nome);
}

}  // namespace content
