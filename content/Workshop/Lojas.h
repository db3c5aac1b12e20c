#pragma once
// The builders of the workshop's panels. Each shop is a column under the workshop's
// root; `principal` is the hub's column, which the shop's way out shows again.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class MainOficina;
}

namespace content {

class TruckCatalogue;

namespace oficina {

// What every shop's builder hangs from.
struct Bancada {
    engine::Transform& raiz;          // the workshop's root panel
    game::MainOficina& hub;
    engine::GameObject& principal;    // the hub's column
    const TruckCatalogue& catalogue;  // to size the lists for the longest truck's
};

engine::GameObject& pintura(const Bancada& b);
engine::GameObject& pecas(const Bancada& b);
engine::GameObject& rodas(const Bancada& b);
engine::GameObject& regulagens(const Bancada& b);

}  // namespace oficina
}  // namespace content
