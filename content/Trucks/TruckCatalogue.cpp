/*
 * Reads the catalogue folder into truck records, driving setups and object templates, and gives
 * either a complete catalogue or none. The shared part lists come first, because the slots of a
 * truck point into them; the truck files follow in their listed order. Values are checked against
 * their limits as they are read, and a CatalogueError from any depth ends the load with its text.
 * Parts, wheels and trucks are kept as templates whose functions build the objects later, from
 * records, setups and materials that stay in the catalogue.
 */
#include "content/Trucks/TruckCatalogue.h"

#include <sstream>

#include "content/Trucks/Art/Pivots.h"
#include "content/Trucks/Art/SkinTexture.h"
#include "content/Trucks/Art/WheelModels.h"
#include "content/Data/JsonReader.h"
#include "content/Trucks/TruckTemplates.h"
#include "engine/core/World.h"
#include "game/Trucks/Tuning/Partes/ParteAux.h"

namespace content {

namespace {

// The limits of the truck record: 16 slots of 16 parts, 32 extras, 16 wheel models and
// 16 axles.
constexpr std::size_t kSlots = 16, kParts = 16, kExtras = 32, kWheels = 16, kAxles = 16;

// The place of a name in these lists is cast straight to its enum, so "Tanque" becomes TruckType
// 2. The order here must stay that of the enums.
const std::vector<std::string_view> kTruckTypes{"Baus", "Cacambas", "Tanque", "Carrocerias", "Carretas", "Outros"};
const std::vector<std::string_view> kFormas{"DinheiroJogo", "Anuncio"};
const std::vector<std::string_view> kTiposRodas{"Frente", "Tras"};

// "r,g,b", each 0-255: the colour text of the truck record.
engine::Color colour(JsonReader& node, std::string_view key) {
    const std::string text = node.text(key);
    std::istringstream in(text);
    int c[3];
    char comma1 = 0, comma2 = 0;
    // The order of the tests matters: the numbers are looked at only once all three have been
    // read. Reading the last number up to the end of the text sets eof, so anything after it, even
    // a space, is refused, while spaces before a number pass.
    if (!(in >> c[0] >> comma1 >> c[1] >> comma2 >> c[2]) || comma1 != ',' || comma2 != ',' || !in.eof() ||
        c[0] < 0 || c[0] > 255 || c[1] < 0 || c[1] > 255 || c[2] < 0 || c[2] > 255)
        node.fail(key, "\"" + text + "\" is not a colour \"r,g,b\" of 0 to 255");
    // "255,51,0" becomes 1, 0.2, 0, with full opacity.
    return {c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, 1.f};
}

// The returned function holds its own copies of the name, the model and the look, since it runs
// long after the caller's variables are gone.
engine::ObjectTemplate partTemplate(std::string name, PartModel model, PartLook look, int extraIndex) {
    return {name, [name, model, look, extraIndex](engine::World& world) -> engine::GameObject& {
                engine::GameObject& part = model(world, look);
                part.setName(name);
                part.setTag("Partes");
                auto& aux = part.addComponent<game::ParteAux>();
                // A negative index marks a part that belongs to a slot: it gets extra = false and
                // index 0. The third extra of a truck comes in as 2 and gets extra = true and
                // index 2.
                aux.extra = extraIndex >= 0;
                aux.index = extraIndex >= 0 ? extraIndex : 0;
                return part;
            }};
}

}  // namespace

TruckCatalogue::TruckCatalogue() : materials_(ArtMaterials::make()) {}

std::filesystem::path TruckCatalogue::defaultFolder() { return BOLEIA_TRUCK_DATA_DIR; }

// A deque does not move its elements when it grows at the end, so the pointers given out earlier
// stay good while more templates are added.
const engine::ObjectTemplate* TruckCatalogue::keep(engine::ObjectTemplate templ) {
    return &templates_.emplace_back(std::move(templ));
}

std::unique_ptr<TruckCatalogue> TruckCatalogue::load(const std::filesystem::path& folder, std::string& error) {
    // The constructor is private, which rules out make_unique here.
    std::unique_ptr<TruckCatalogue> catalogue(new TruckCatalogue());
    try {
        const nlohmann::json index = JsonReader::parseFile(folder / "catalogo.json");
        JsonReader catalogo(index, "catalogo.json");
        // Must run before any truck is read: readTruck looks up each slotUni name among these
        // lists and fails if it is not there yet.
        catalogue->readListas(catalogo);
        const std::vector<std::string> files = catalogo.texts("caminhoes", 64);
        catalogo.finish();
        if (files.empty()) catalogo.fail("caminhoes", "names no truck");
        // The place in the list is the ID the file must carry: the third name is read with an
        // expected ID of 2.
        for (std::size_t id = 0; id < files.size(); ++id) {
            const nlohmann::json truck = JsonReader::parseFile(folder / files[id]);
            JsonReader file(truck, files[id]);
            catalogue->readTruck(file, static_cast<int>(id));
            file.finish();
        }
    } catch (const CatalogueError& e) {
        // The half-filled catalogue is freed on return, so no caller sees trucks from a failed
        // load. Exceptions of other types are not caught here.
        error = e.what();
        return nullptr;
    }
    return catalogue;
}

void TruckCatalogue::readListas(JsonReader& catalogo) {
    JsonReader listas = catalogo.object("listas");
    for (const std::string& name : listas.keys()) {
        // Creates the list on first use. Map entries keep their address when others are added,
        // which the slotUni pointers of the slots depend on.
        game::SlotSO& lista = listas_[name];
        // A shared list belongs to no single truck, so its parts are given the common chrome where
        // a truck's own parts get that truck's CorExtra.
        const PartLook look{materials_, materials_.cromado};
        listas.array(name, kParts, [&](JsonReader& parte, std::size_t) {
            lista.partes.push_back(readParte(parte, look, -1));
        });
        if (lista.partes.empty()) listas.fail(name, "has no parts");
    }
    listas.finish();
}

// Reads one part for sale, for a shared list, a slot or an extra alike. The caller's look and
// index go into the template, so the same model name can give differently coloured parts on two
// trucks.
game::Parte TruckCatalogue::readParte(JsonReader& node, const PartLook& look, int extraIndex) {
    game::Parte parte;
    parte.nome = node.text("nome");
    parte.preco = node.integer("preco", 0, 10'000'000);
    parte.formaLiberar = static_cast<game::FormaLiberar>(node.choice("formaLiberar", kFormas));
    const std::string modelo = node.text("modelo");
    const PartModel model = findPartModel(modelo);
    if (!model) node.fail("modelo", "\"" + modelo + "\" is no part model");
    parte.parte = keep(partTemplate(parte.nome, model, look, extraIndex));
    return parte;
}

// The record and the setup are placed in their deques before they are filled, because the
// templates made at the end refer to them by address. If a check fails on the way, the unfinished
// entries go with the whole catalogue.
void TruckCatalogue::readTruck(JsonReader& file, int expectedId) {
    game::TruckDatabase& db = trucks_.emplace_back();
    TruckSetup& setup = setups_.emplace_back();
    db.ID = file.integer("ID", 0, 1'000'000);
    // setup(id) and trucks() use the ID as an index, so a gap or a swapped pair of files would
    // hand out another truck's data.
    if (db.ID != expectedId)
        file.fail("ID", std::to_string(db.ID) + " is not its place " + std::to_string(expectedId) +
                            " in catalogo.json's list");
    db.truckType = static_cast<game::TruckType>(file.choice("truckType", kTruckTypes));
    db.Price = file.integer("Price", 0, 100'000'000);
    db.Capacidade = file.integer("Capacidade", 0, 100);

    const std::string name = "Truck" + std::to_string(db.ID);
    // Each truck has materials of its own, so recolouring one leaves the others as they are.
    db.CorPrincipal = std::make_shared<engine::Material>(name + "CorPrincipal");
    db.CorInterior = std::make_shared<engine::Material>(name + "CorInterior");
    db.CorRodas = std::make_shared<engine::Material>(name + "CorRodas");
    db.CorExtra = std::make_shared<engine::Material>(name + "CorExtra");
    // The loop copies shared pointers, not materials, so the finish reaches the record's own. The
    // interior is left out and keeps its default finish.
    for (const auto& painted : {db.CorPrincipal, db.CorRodas, db.CorExtra}) painted->setFinish(engine::Finish::Paint);
    JsonReader skin = file.object("skinDefaut");
    setup.corSkin = colour(skin, "base");
    setup.corFaixa = colour(skin, "faixa");
    skin.finish();
    db.skinDefaut = makeSkin(setup.corSkin, setup.corFaixa, name + "Skin");

    setup.massa = file.number("massa", 500.f, 60'000.f);
    setup.Freio = file.number("Freio", 0.f, 200'000.f);
    setup.AnguloDirRodas = file.number("AnguloDirRodas", 1.f, 60.f);
    setup.LimiteVelocidadeTras = file.number("LimiteVelocidadeTras", 1.f, 60.f);
    file.array("cambio", 12, [&](JsonReader& gear, std::size_t) {
        game::Cambio c;
        c.min = gear.number("min", -1.f, 300.f);
        c.max = gear.number("max", -1.f, 300.f);
        c.forca = gear.number("forca", 0.f, 200'000.f);
        // Equal limits are refused too: a band from 20 to 20 would hold no speed.
        if (c.max <= c.min) gear.fail("max", "is not above min");
        setup.cambio.push_back(c);
    });
    if (setup.cambio.empty()) file.fail("cambio", "has no gear");
    setup.raioRoda = file.number("raioRoda", 0.2f, 1.2f);
    setup.bitola = file.number("bitola", 1.f, 3.f);
    setup.alturaCentroDeMassa = file.number("alturaCentroDeMassa", 0.3f, 4.f);
    // The loaded height is the upper limit here, so it has to be read first. Without the key the
    // value stays 0, which stands for the loaded height.
    if (file.has("alturaCentroDeMassaVazio"))
        setup.alturaCentroDeMassaVazio = file.number("alturaCentroDeMassaVazio", 0.3f, setup.alturaCentroDeMassa);
    setup.hasExtraWheels = file.flag("hasExtraWheels");
    int steered = 0, secondSteered = 0, driven = 0;
    file.array("eixos", kAxles, [&](JsonReader& axle, std::size_t) {
        EixoSetup& e = setup.eixos.emplace_back();
        e.z = axle.number("z", -30.f, 10.f);
        e.tipoRoda = static_cast<game::TiposRodas>(axle.choice("tipoRoda", kTiposRodas));
        e.direcao = axle.flag("direcao");
        e.direcaoAlt = axle.flag("direcaoAlt");
        e.tracao = axle.flag("tracao");
        if (axle.has("estabilizadora")) e.estabilizadora = axle.number("estabilizadora", 0.f, 2'000'000.f);
        // The flags add up as 0 or 1, which gives the number of axles of each kind for the checks
        // below.
        steered += e.direcao;
        secondSteered += e.direcaoAlt;
        driven += e.tracao;
    });
    // The truck holds one pair of wheels for direcao and one for direcaoAlt; a second such axle
    // would replace the first when the truck is built. Driven axles are gathered in a list, so
    // there may be several.
    if (steered != 1) file.fail("eixos", "needs exactly one axle with direcao");
    if (secondSteered > 1) file.fail("eixos", "has more than one axle with direcaoAlt");
    if (driven == 0) file.fail("eixos", "has no axle with tracao");
    if (setup.hasExtraWheels && setup.eixos.size() < 3) file.fail("hasExtraWheels", "needs a third axle");

    const PartLook look{materials_, db.CorExtra};
    file.array("slots", kSlots, [&](JsonReader& node, std::size_t) {
        game::Slot& slot = db.slots.emplace_back();
        slot.nome = node.text("nome");
        slot.sempreUm = node.flag("sempreUm");
        // Only the widest range can be checked here, 0 to 15; the number of parts is not known
        // until the slot's lists have been read.
        slot.inicial = node.integer("inicial", 0, static_cast<int>(kParts) - 1);
        slot.indexPivot = node.integer("indexPivot", -1, static_cast<int>(kPivots.size()) - 1);
        slot.CamTraseira = node.flag("CamTraseira");
        slot.CamInterna = node.flag("CamInterna");
        if (node.has("slotUni")) {
            const std::string lista = node.text("slotUni");
            const auto found = listas_.find(lista);
            if (found == listas_.end()) node.fail("slotUni", "\"" + lista + "\" is no list of catalogo.json");
            slot.slotUni = &found->second;
        }
        if (node.has("partes"))
            node.array("partes", kParts, [&](JsonReader& parte, std::size_t) {
                slot.partes.push_back(readParte(parte, look, -1));
            });
        // A shared list takes precedence over the slot's own parts in this count. With 3 parts a
        // sempreUm slot may start at 0, 1 or 2, and 3 fails; other slots are not held to the
        // count.
        const std::size_t count = slot.slotUni ? slot.slotUni->partes.size() : slot.partes.size();
        if (slot.sempreUm && static_cast<std::size_t>(slot.inicial) >= count)
            node.fail("inicial", std::to_string(slot.inicial) + " is not below " + std::to_string(count) +
                                     " (the parts of the slot)");
    });
    file.array("extras", kExtras, [&](JsonReader& node, std::size_t i) {
        db.extras.push_back(readParte(node, look, static_cast<int>(i)));
    });

    if (file.has("rodasDatabase")) {
        game::RodasDatabase& rodas = rodas_.emplace_back();
        JsonReader node = file.object("rodasDatabase");
        auto readList = [&](std::string_view key, std::vector<game::Roda>& list) {
            node.array(key, kWheels, [&](JsonReader& roda, std::size_t) {
                const std::string modelo = roda.text("modelo");
                const WheelModel model = findWheelModel(modelo);
                if (!model) roda.fail("modelo", "\"" + modelo + "\" is no wheel model");
                // Uses the raioRoda read earlier, and a width of 0.6 of it: a radius of 0.5 m
                // gives a tyre 0.3 m wide. The look refers to the catalogue's materials, which its
                // copy in the template goes on using.
                const WheelLook wheelLook{materials_, setup.raioRoda, setup.raioRoda * 0.6f};
                const engine::ObjectTemplate* templ = keep(
                    {modelo, [model, wheelLook](engine::World& world) -> engine::GameObject& {
                         return model(world, wheelLook);
                     }});
                list.push_back({templ, roda.integer("preco", 0, 10'000'000)});
            });
            // The truck builder takes the first wheel of a list without testing for an empty one.
            if (list.empty()) node.fail(key, "has no wheel; model 0 is every new truck's");
        };
        readList("RodasFrente", rodas.RodasFrente);
        readList("RodasTras", rodas.RodasTras);
        node.finish();
        db.rodasDatabase = &rodas;
    }

    JsonReader reg = file.object("regulagens");
    db.regulagens.lameiro = reg.flag("lameiro");
    db.regulagens.minSizeLameiro = reg.number("minSizeLameiro", 0.1f, 5.f);
    db.regulagens.maxSizeLameiro = reg.number("maxSizeLameiro", 0.1f, 5.f);
    // Equal limits pass, which leaves a single size.
    if (db.regulagens.maxSizeLameiro < db.regulagens.minSizeLameiro)
        reg.fail("maxSizeLameiro", "is below minSizeLameiro");
    db.regulagens.parachoque = reg.flag("parachoque");
    db.regulagens.minSizeParachoque = reg.number("minSizeParachoque", 0.1f, 5.f);
    db.regulagens.maxSizeParachoque = reg.number("maxSizeParachoque", 0.1f, 5.f);
    if (db.regulagens.maxSizeParachoque < db.regulagens.minSizeParachoque)
        reg.fail("maxSizeParachoque", "is below minSizeParachoque");
    reg.finish();

    // Both templates keep references to this record, its setup and the materials, and read them
    // each time a truck is built, not now.
    db.truckComplete = keep(truckComplete(db, setup, materials_));
    db.truckGarage = keep(truckGarage(db, setup, materials_));
    // Reached only when the whole file has passed its checks, and in ID order.
    list_.push_back(&db);
}

}  // namespace content
