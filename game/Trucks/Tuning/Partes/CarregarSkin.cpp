/*
 * Runs one skin download as a routine that suspends until the download is done, then either
 * reports the error or dresses the material. The material is touched only after success.
 */
#include "game/Trucks/Tuning/Partes/CarregarSkin.h"

#include "engine/core/Log.h"
#include "engine/platform/ImageDownload.h"
#include "engine/render/Texture.h"

namespace game {

engine::Routine CarregarSkin(engine::World& world, std::shared_ptr<engine::Material> material,
                             std::string url,
                             std::function<void(const std::shared_ptr<engine::Texture>&)> pronta,
                             std::function<void(const std::string&)> falhou) {
    std::shared_ptr<engine::ImageDownload> download =
        engine::ImageDownload::start(world, std::move(url));
    // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice.
    engine::WaitAwaiter finished = engine::until([download] { return download->isDone(); });
    co_await finished;
    if (!download->succeeded()) {
        engine::Log::error("Erro ao carregar a textura: " + download->error());
        // Both callbacks are optional, and calling an empty std::function would throw.
        if (falhou) falhou(download->error());
        co_return;
    }
    // The image is dereferenced only here, after the success check.
    auto texture = std::make_shared<engine::Texture>(*download->image(), download->address());
    material->setMainTexture(texture);
    // A tint left from a plain body colour would discolour the skin.
    material->setColor(engine::Color::white());
    engine::Log::info("Skin carregada!");
    if (pronta) pronta(texture);
}

}  // namespace game
