#pragma once
// On a child of a truck body: moves the body's centre of mass to where this object sits,
// low and forward as a loaded truck carries it. A truck with a load of its own carries it
// higher than when it runs empty: with `vazio` set, the centre follows the truck's job
// (`Destino` of the CaminhaoMove on the body), here when loaded and at `vazio` when empty.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class CaminhaoMove;

class COM : public engine::Component {
public:
    std::optional<engine::Vec3> vazio;  // the empty truck's centre, in the body's local space

    void start() override;
    void update() override;

private:
    void place();

    engine::Ref<engine::Rigidbody> body_;  // found at start
    engine::Ref<CaminhaoMove> truck_;
};

}  // namespace game
