#pragma once
// The route line: a ribbon through the route's map-frame points on its own object,
// turned to face down so it lies flat, on the layer only the map cameras draw.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/WidthCurve.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

namespace game {

class RouteDrawer : public engine::Component {
public:
    static constexpr int kLayer = 6;

    std::shared_ptr<engine::Material> materialLinha;
    float larguraLinha = 2.f;  // m
    engine::WidthCurve curva;
    engine::Ref<engine::LineRenderer> line;

    void Init();
    // The line gets exactly these points, in order.
    void DesenharRota(const std::vector<engine::Vec3>& posicoes);
    void AtivarLinhas();
    void DesativarLinhas();

    void start() override { Init(); }

private:
    engine::LineRenderer& linha();
};

}  // namespace game
