#pragma once
// Keeps the map icons (depots, stations) facing the camera that shows them, upright on
// its picture. The cameras are orthographic and look straight down, so an icon faces
// against the camera's view rather than at its position: a look at the position would
// lay icons far from the camera over on their side. It turns them late in the frame:
// give it to an object after the component that moves the camera. With a wide view
// (the full map zoomed out) the icons and the player's marker grow with it, so they stay
// a finger's size on the screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BillBoardIcones : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> icones;
    engine::Ref<engine::GameObject> cameraMinimapa;  // the camera the icons turn to
    std::vector<engine::Ref<engine::GameObject>> marcadores;  // grow like the icons but keep their own turn
    float tamanhoReferencia = 0.f;  // m, the view's orthographic size at which nothing grows; 0: never

    void GirarIcones();
    void lateUpdate() override { GirarIcones(); }
};

}  // namespace game
