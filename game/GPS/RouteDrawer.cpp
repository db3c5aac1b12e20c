/*
 * Draws the route as one line on an object of its own, made on first use. Drawing and switching
 * both reach it through linha, so they work in any order, before or after start.
 */
#include "game/GPS/RouteDrawer.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/LineRenderer.h"

namespace game {

void RouteDrawer::Init() {
    // Later calls keep the same line; without this each draw would add another object.
    if (line) return;
    engine::GameObject& object = world().createObject("LineRenderer");
    object.setLayer(kLayer);
    object.transform().setRotation(engine::euler(90.f, 0.f, 0.f));
    // Equal widths at both ends keep the line even along its whole length.
    curva = engine::WidthCurve({{0.f, larguraLinha}, {1.f, larguraLinha}});
    auto& renderer = object.addComponent<engine::LineRenderer>();
    renderer.setWidthCurve(curva);
    renderer.setMaterial(materialLinha);
    renderer.setCornerVertices(4);
    renderer.setCapVertices(4);
    renderer.setCastShadows(false);
    renderer.setReceiveShadows(false);
    line = &renderer;
}

// The route finder may draw before this component has started.
engine::LineRenderer& RouteDrawer::linha() {
    Init();
    return *line;
}

void RouteDrawer::DesenharRota(const std::vector<engine::Vec3>& posicoes) { linha().setPositions(posicoes); }
void RouteDrawer::AtivarLinhas() { linha().setEnabled(true); }
void RouteDrawer::DesativarLinhas() { linha().setEnabled(false); }

}  // namespace game
