#pragma once
// The workshop's root: the one place through which its four shops reach the truck being
// customised. Each time the workshop is shown it takes the current truck from the menu
// and a fresh working copy of its record from the file, so an unsaved preview of an
// earlier visit leaves no trace; the shops record choices in that copy and Save writes
// it. Money is charged through the menu, which shows and saves it.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/Save/PartsData.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace game {

class CameraAlt;
class Menu;

class MainOficina : public engine::Component {
public:
    engine::Ref<engine::Button> wheelsBtn;
    PartsData partesDb;  // the working copy, replaced on every enabling
    engine::Ref<engine::GameObject> CameraBtn;
    engine::Ref<engine::GameObject> camInt;  // found when the workshop is shown
    engine::Ref<CameraAlt> camExt;
    const TruckDatabase* currentDatabase = nullptr;
    engine::Ref<Menu> menu;
    // The buttons that open a shop: only a truck with a record can be customised.
    std::vector<engine::Ref<engine::Button>> botoesLojas;

    void onEnable() override;

    void TrocarCamera();
    void TrocarCamera(bool interna);
    void TrocarFocoCamera(bool traseira);
    void AtualizarDinheiro(int valor);
    int Dinheiro() const;
    void Save();

    // Whether the working copy came from the record file.
    bool temRegistro() const { return temRegistro_; }

private:
    bool temRegistro_ = false;
};

}  // namespace game
