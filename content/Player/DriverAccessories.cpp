/*
 * Hangs a set of hidden accessories on a driver model and registers them with its loader. Each is
 * an object under the head, chest or arm joint, made of simple shapes, except that shirts recolour
 * the body's own renderers. The order is fixed: create the object, add its parts, list the
 * renderers its colours apply to, and at the end put the accessories with their names and prices
 * in the loader's slots. The body's joints must be in place beforehand.
 */
#include "content/Player/DriverAccessories.h"

#include <memory>

#include "content/Art/Shapes.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/Player/Shopping/AccessoryAux.h"
#include "game/Player/Shopping/LoadAccessories.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Transform;
using engine::Vec3;
using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr material(const char* name, const Color& color, engine::Finish finish = engine::Finish::Matte) {
    auto m = std::make_shared<Material>(name, color);
    m->setFinish(finish);
    return m;
}

// The path runs from the model's root through child names joined by slashes. The result is
// dereferenced at once, so the joint must exist; optional parts are looked up with find and tested
// instead.
Transform& at(GameObject& model, const char* path) { return *model.transform().find(path); }

// An accessory object under `parent`, hidden; `variants` its colours on its own parts.
game::AccessoryAux& item(engine::World& w, Transform& parent, const char* name) {
    GameObject& go = w.createObject(name, &parent);
    go.setActive(false);
    return go.addComponent<game::AccessoryAux>();
}

// The variants as materials given to every renderer below the accessory (or to `onto`).
void variants(game::AccessoryAux& aux, std::vector<Color> colors, std::vector<engine::RenderComponent*> onto = {}) {
    // Var is set only when there are two or more colours to choose from, while var gets a material
    // even for a single one.
    aux.Var = colors.size() > 1;
    for (const Color& c : colors) aux.var.push_back(material("variante", c));
    // Only parts that already exist are found, so this has to run after the shapes are made. The
    // callers that drop the first or last entry depend on the order in which the search returns
    // them.
    if (onto.empty())
        for (auto* r : aux.gameObject().getComponentsInChildren<engine::RenderComponent>(true)) onto.push_back(r);
    for (auto* r : onto) aux.meshs.push_back({r, 0});
}

game::Accessory accessory(const char* nome, int preco, game::AccessoryAux& aux,
                          game::FormaLiberar forma = game::FormaLiberar::DinheiroJogo) {
    // Stores the component's address, so the accessory object has to outlive the slot that lists
    // it.
    return {nome, preco, forma, &aux};
}

}  // namespace

void dressDriver(engine::World& w, GameObject& model, const DriverLook& look, int id) {
    const std::string spine = std::string(joint::Quadril) + "/" + joint::Tronco;
    Transform& head = at(model, (spine + "/" + joint::Pescoco + "/" + joint::Cabeca).c_str());
    Transform& chest = at(model, spine.c_str());
    // The path stops at the elbow's joint: the watch reaches the wrist by its own offset of -0.22
    // along y.
    Transform& wrist = at(model, (spine + "/" + joint::OmbroE + "/" + joint::CotoveloE).c_str());
    const MaterialPtr black = material("preto", {0.06f, 0.06f, 0.07f, 1.f}, engine::Finish::Paint);
    const MaterialPtr gold = material("ouro", {0.85f, 0.68f, 0.25f, 1.f}, engine::Finish::Chrome);
    const MaterialPtr glass = material("lente", {0.05f, 0.07f, 0.1f, 0.85f}, engine::Finish::Glass);
    const MaterialPtr straw = material("palha", {0.86f, 0.74f, 0.45f, 1.f});

    // Hats and caps sit on the hair.
    auto& palha = item(w, head, "ChapeuPalha");
    cilindro(w, palha.transform(), "Aba", {0.f, 0.2f, 0.f}, 0.22f, 0.015f, Eixo::Y, straw);
    cilindro(w, palha.transform(), "Copa", {0.f, 0.25f, -0.01f}, 0.125f, 0.11f, Eixo::Y, straw);
    // Has to stay the last part made, since the pop_back below removes the last renderer listed.
    cilindro(w, palha.transform(), "Fita", {0.f, 0.215f, -0.01f}, 0.128f, 0.025f, Eixo::Y, black);
    variants(palha, {{0.86f, 0.74f, 0.45f, 1.f}, {0.25f, 0.2f, 0.16f, 1.f}});
    palha.meshs.pop_back();  // the band keeps its black
    auto& couro = item(w, head, "ChapeuCouro");
    const MaterialPtr leather = material("couro", {0.42f, 0.26f, 0.14f, 1.f});
    cilindro(w, couro.transform(), "Aba", {0.f, 0.2f, 0.f}, 0.24f, 0.02f, Eixo::Y, leather);
    cilindro(w, couro.transform(), "Copa", {0.f, 0.26f, -0.01f}, 0.12f, 0.13f, Eixo::Y, leather);
    auto& bone = item(w, head, "Bone");
    // The scale set afterwards flattens the sphere: 0.17 high against 0.235 wide and 0.245 deep.
    esfera(w, bone.transform(), "Copa", {0.f, 0.175f, -0.01f}, 0.125f, black).transform().setLocalScale({0.235f, 0.17f, 0.245f});
    caixa(w, bone.transform(), "Pala", {0.f, 0.19f, 0.14f}, {0.19f, 0.015f, 0.13f}, black);
    variants(bone, {{0.8f, 0.15f, 0.12f, 1.f}, {0.12f, 0.25f, 0.6f, 1.f}, {0.15f, 0.45f, 0.2f, 1.f}, {0.1f, 0.1f, 0.1f, 1.f}});
    auto& aba = item(w, head, "BoneAbaReta");
    esfera(w, aba.transform(), "Copa", {0.f, 0.18f, -0.01f}, 0.125f, black).transform().setLocalScale({0.24f, 0.19f, 0.25f});
    caixa(w, aba.transform(), "Aba", {0.f, 0.2f, 0.16f}, {0.22f, 0.012f, 0.14f}, black);
    variants(aba, {{0.1f, 0.1f, 0.1f, 1.f}, {0.95f, 0.95f, 0.95f, 1.f}});

    auto& escuros = item(w, head, "OculosEscuros");
    // The lenses are centred at x -0.042 and 0.042 and are 0.06 wide, so the gap between them runs
    // from -0.012 to 0.012; the 0.03-wide bridge overlaps each lens by 0.003.
    for (float side : {-1.f, 1.f}) caixa(w, escuros.transform(), "Lente", {side * 0.042f, 0.125f, 0.118f}, {0.06f, 0.03f, 0.01f}, glass);
    caixa(w, escuros.transform(), "Ponte", {0.f, 0.13f, 0.12f}, {0.03f, 0.008f, 0.01f}, black);
    caixa(w, escuros.transform(), "Haste", {0.f, 0.13f, 0.05f}, {0.21f, 0.008f, 0.008f}, black);
    auto& redondos = item(w, head, "OculosRedondos");
    for (float side : {-1.f, 1.f})
        cilindro(w, redondos.transform(), "Aro", {side * 0.042f, 0.125f, 0.118f}, 0.024f, 0.008f, Eixo::Z, gold);
    caixa(w, redondos.transform(), "Haste", {0.f, 0.13f, 0.05f}, {0.21f, 0.006f, 0.006f}, gold);

    // Shirts: their colour on the body's own chest and sleeves.
    std::vector<engine::RenderComponent*> shirt;
    // Parts that are not found are skipped. If none were found, the list would be empty and
    // variants would fall back to the accessory's own renderers: none for Camiseta, the pocket for
    // CamisaXadrez.
    for (const char* part : {"Peito", "Barriga", "Gola"})
        if (Transform* t = chest.find(part)) shirt.push_back(t->gameObject().getComponent<engine::MeshRenderer>());
    for (const char* arm : {joint::OmbroE, joint::OmbroD})
        if (Transform* t = chest.find(std::string(arm) + "/Braco")) shirt.push_back(t->gameObject().getComponent<engine::MeshRenderer>());
    auto& camiseta = item(w, chest, "Camiseta");
    // Variant 0 is the shirt colour from the driver's own look.
    variants(camiseta, {look.camisa, {0.92f, 0.92f, 0.9f, 1.f}, {0.95f, 0.75f, 0.15f, 1.f}, {0.15f, 0.15f, 0.17f, 1.f}}, shirt);
    auto& xadrez = item(w, chest, "CamisaXadrez");
    // The pocket is not in the shirt list, so it stays black whichever colour is worn.
    caixa(w, xadrez.transform(), "Bolso", {0.07f, 0.36f, 0.115f}, {0.08f, 0.08f, 0.01f}, black);
    variants(xadrez, {{0.62f, 0.12f, 0.12f, 1.f}, {0.12f, 0.3f, 0.5f, 1.f}}, shirt);

    const MaterialPtr hair = material("pelos", look.cabelo);
    auto& bigode = item(w, head, "Bigode");
    caixa(w, bigode.transform(), "Pelos", {0.f, 0.072f, 0.112f}, {0.07f, 0.018f, 0.02f}, hair);
    auto& barba = item(w, head, "Barba");
    esfera(w, barba.transform(), "Pelos", {0.f, 0.04f, 0.06f}, 0.1f, hair).transform().setLocalScale({0.19f, 0.11f, 0.13f});
    caixa(w, barba.transform(), "Bigode", {0.f, 0.072f, 0.112f}, {0.07f, 0.018f, 0.02f}, hair);
    variants(barba, {look.cabelo, {0.6f, 0.6f, 0.6f, 1.f}});

    auto& relogio = item(w, wrist, "Relogio");
    // Has to stay the first part made: the erase below drops the first renderer listed.
    cilindro(w, relogio.transform(), "Pulseira", {0.f, -0.22f, 0.f}, 0.042f, 0.025f, Eixo::Y, black);
    cilindro(w, relogio.transform(), "Mostrador", {0.f, -0.22f, 0.04f}, 0.018f, 0.01f, Eixo::Z, gold);
    variants(relogio, {{0.85f, 0.68f, 0.25f, 1.f}, {0.8f, 0.82f, 0.85f, 1.f}}, {});
    relogio.meshs.erase(relogio.meshs.begin());  // the strap stays black
    auto& cordao = item(w, chest, "Cordao");
    for (int k = 0; k < 9; ++k) {
        // The links follow an arc from -1.2 to 1.2 radians. At k = 4 the angle is 0 and the link
        // hangs lowest and furthest forward, at y 0.44 and z 0.1; at either end x is about 0.07 to
        // the side, y 0.472 and z 0.074.
        const float a = -1.2f + 0.3f * static_cast<float>(k);
        esfera(w, cordao.transform(), "Elo", {std::sin(a) * 0.075f, 0.49f - std::cos(a) * 0.05f, 0.06f + std::cos(a) * 0.04f},
               0.011f, gold);
    }

    auto& loader = model.addComponent<game::LoadAccessories>();
    loader.ID = id;
    using game::AccessorySlot;
    // Chapéu and Boné, the group of hats and caps, share 0 in the fifth field, which is -1 in the
    // other slots. Camisa alone has true and 0 in the third and fourth fields, and the first
    // accessory in its list costs nothing.
    loader.slots = {
        AccessorySlot{"Chapéu", 0, false, -1, 0, {accessory("Chapéu de palha", 1500, palha),
                                                  accessory("Chapéu de couro", 2500, couro, game::FormaLiberar::Anuncio)}},
        AccessorySlot{"Boné", 1, false, -1, 0, {accessory("Boné", 800, bone), accessory("Boné aba reta", 1200, aba)}},
        AccessorySlot{"Óculos", 2, false, -1, -1, {accessory("Óculos escuros", 600, escuros),
                                                   accessory("Óculos redondos", 900, redondos)}},
        AccessorySlot{"Camisa", 3, true, 0, -1, {accessory("Camiseta", 0, camiseta), accessory("Camisa xadrez", 1800, xadrez)}},
        AccessorySlot{"Barba", 4, false, -1, -1, {accessory("Bigode", 300, bigode), accessory("Barba", 500, barba)}},
        AccessorySlot{"Relógio", 5, false, -1, -1, {accessory("Relógio", 1200, relogio)}},
        AccessorySlot{"Cordão", 6, false, -1, -1, {accessory("Cordão de ouro", 2000, cordao)}},
    };
}

}  // namespace content
