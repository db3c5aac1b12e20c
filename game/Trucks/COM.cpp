#include "game/Trucks/COM.h"

#include "game/Trucks/CaminhaoMove.h"

namespace game {

void COM::start() {
    body_ = gameObject().getComponentInParent<engine::Rigidbody>();
    if (body_) truck_ = body_->getComponent<CaminhaoMove>();
    place();
}

// A job taken or delivered moves it; the body only takes a new centre when it differs.
void COM::update() {
    if (vazio) place();
}

void COM::place() {
    engine::Rigidbody* body = body_.get();
    if (!body) return;
    const CaminhaoMove* truck = truck_.get();
    const bool empty = vazio && truck && truck->Destino == 0;
    body->setCenterOfMass(empty ? *vazio : transform().localPosition());
}

}  // namespace game
