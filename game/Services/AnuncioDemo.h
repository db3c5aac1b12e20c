#pragma once
// Puts the demo advertising provider's adverts on the screen: the full-screen house
// advert with its countdown while one is shown, and the strip at the top while the
// banner is. The close button calls Fechar().
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

class AnuncioDemo : public engine::Component {
public:
    engine::Ref<engine::GameObject> painel;  // the full-screen advert
    engine::Ref<engine::Label> titulo;
    engine::Ref<engine::Label> contagem;     // seconds left, or the reward granted
    engine::Ref<engine::GameObject> faixa;   // the banner strip

    void Fechar();

    void update() override;
};

}  // namespace game
