/*
 * Tells scripts which graphics options are chosen by reading the tint of the panel's buttons, not
 * the settings behind them. The panel is looked up anew for each request, and chosen turns its
 * rows into button indexes.
 */
#include "app/boleia/QualityState.h"

#include "engine/core/World.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Graphic.h"
#include "game/Menu/Quality.h"

namespace app {
namespace {

// As the player sees it: the button tinted as chosen.
int chosen(const game::Quality& quality, const game::Quality::Buttons& row) {
    // The first match wins. A missing button or graphic is passed over but keeps its place, so a
    // row of empty, plain, tinted gives 2.
    for (std::size_t i = 0; i < row.size(); ++i) {
        const engine::Graphic* image = row[i] ? row[i]->targetGraphic() : nullptr;
        if (image && image->color == quality.activec) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void addQualityState(engine::ScriptRunner& runner) {
    engine::World& world = runner.world();
    runner.addState("quality", [&world]() -> nlohmann::json {
        const game::Quality* q = world.findObjectOfType<game::Quality>(true);
        if (!q) return nullptr;
        return {{"quality", chosen(*q, q->btns_quality)},       {"resolution", chosen(*q, q->btns_resolucao)},
                {"shadow", chosen(*q, q->btns_shadow)},         {"antialiasing", chosen(*q, q->btns_antialiasing)},
                {"anisotropic", chosen(*q, q->btns_anisotropic)}, {"frameRate", chosen(*q, q->btns_frameRate)}};
    });
}

}  // namespace app
