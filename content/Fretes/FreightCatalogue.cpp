/*
 * Builds the freight catalogue from one JSON document and sets up depots from it. load() reads
 * trailers, then cargo lists, then depots, because cargoes refer to trailers by index; jobs may
 * name depots further down the list, so those are checked once all are read. A broken rule throws
 * inside load(), which turns it into an error text and a null result. freight() keeps one loaded
 * catalogue for the whole program, and equipDepot() takes a depot's jobs from it.
 */
#include "content/Fretes/FreightCatalogue.h"

#include <cstdlib>
#include <iostream>

#include "content/Data/JsonReader.h"
#include "content/Trucks/Art/TruckArt.h"
#include "engine/core/World.h"
#include "game/Fretes/Transportadora.h"

namespace content {
namespace {

constexpr std::size_t kMaxTrailers = 16;
constexpr float kSpawnAboveYard = 0.3f;  // m: where the map puts a depot's trailer spawn
constexpr std::size_t kMaxCargo = 32;
constexpr std::size_t kMaxDepots = 63;
constexpr std::size_t kMaxJobs = 12;  // the board's rows
// The index of a name is its slot in nomes_, so the order matters as much as the spelling. The
// same holds for kBodies, whose index is cast to TrailerBody.
const std::vector<std::string_view> kTruckTypes = {"Baus", "Cacambas", "Tanque", "Carrocerias", "Carretas", "Outros"};
const std::vector<std::string_view> kBodies = {"Bau", "Tanque", "Toras", "Conteiner"};

engine::Color readColor(JsonReader& node) {
    const std::vector<float> c = node.numbers("cor", 3, 0.f, 1.f);
    return {c[0], c[1], c[2], 1.f};
}

}  // namespace

FreightCatalogue::FreightCatalogue() : materials_(ArtMaterials::make()) {}

std::filesystem::path FreightCatalogue::defaultFile() {
    return std::filesystem::path(BOLEIA_FREIGHT_DATA_DIR) / "fretes.json";
}

std::unique_ptr<FreightCatalogue> FreightCatalogue::load(const std::filesystem::path& file, std::string& error) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FreightCatalogue> catalogue(new FreightCatalogue());
    try {
        const nlohmann::json document = JsonReader::parseFile(file);
        JsonReader root(document, file.filename().string());
        root.array("carretas", kMaxTrailers, [&](JsonReader& node, std::size_t i) {
            TrailerLook look;
            look.nome = node.text("nome");
            look.corpo = static_cast<TrailerBody>(node.choice("corpo", kBodies));
            look.massa = node.number("massa", 1000.f, 40000.f);
            look.cor = readColor(node);
            node.finish();
            catalogue->templates_.push_back(trailerTemplate(look, static_cast<int>(i), catalogue->materials_));
            // The pointer stays good as more trailers arrive because templates_ is a deque, whose
            // push_back does not move existing elements. In a vector, growth would leave the
            // earlier pointers dangling.
            catalogue->carretas_.push_back(&catalogue->templates_.back());
        });
        // All slots exist before the lists are read, so entries may come in any order in the file.
        catalogue->nomes_.resize(kTruckTypes.size());
        root.array("cargas", kTruckTypes.size(), [&](JsonReader& node, std::size_t) {
            const auto tipo = static_cast<std::size_t>(node.choice("tipo", kTruckTypes));
            game::NomesPossiveis& list = catalogue->nomes_[tipo];
            // Name is filled on the next line, so a non-empty one means this type has had its
            // list.
            if (!list.Nome.empty()) node.fail("tipo", "names a truck type listed before");
            list.Nome = std::string(kTruckTypes[tipo]);
            node.array("lista", kMaxCargo, [&](JsonReader& cargo, std::size_t) {
                game::NomePossivel possivel;
                possivel.nome = cargo.text("nome");
                // The upper bound comes from the trailers just read: with 4 of them, 0 to 3 are
                // valid. With none the range is 0 to -1, and every cargo is refused.
                possivel.idCarga = cargo.integer("carreta", 0, static_cast<int>(catalogue->carretas_.size()) - 1);
                cargo.finish();
                list.possibilidades.push_back(possivel);
            });
            if (list.possibilidades.empty()) node.fail("lista", "must name at least one cargo");
            node.finish();
        });
        // An empty list was refused above, so an empty slot here means a type the file never
        // mentions.
        for (std::size_t tipo = 0; tipo < kTruckTypes.size(); ++tipo)
            if (catalogue->nomes_[tipo].possibilidades.empty())
                root.fail("cargas", "has no list for " + std::string(kTruckTypes[tipo]));
        root.array("transportadoras", kMaxDepots, [&](JsonReader& node, std::size_t i) {
            std::vector<game::Cargas> jobs;
            node.array("fretes", kMaxJobs, [&](JsonReader& job, std::size_t) {
                game::Cargas carga;
                carga.idDestino = job.integer("destino", 1, static_cast<int>(kMaxDepots));
                // i counts from 0 and depot ids from 1, so the first entry is depot 1.
                if (carga.idDestino == static_cast<int>(i) + 1) job.fail("destino", "is the depot itself");
                carga.lucro = job.integer("lucro", 1, 1'000'000);
                job.finish();
                jobs.push_back(carga);
            });
            if (jobs.empty()) node.fail("fretes", "must offer at least one job");
            node.finish();
            catalogue->missoes_.push_back(std::move(jobs));
        });
        // The check above knew only the fixed limit. With 3 depots listed, destination 5 passes
        // there and is caught here.
        for (std::size_t d = 0; d < catalogue->missoes_.size(); ++d)
            for (const game::Cargas& job : catalogue->missoes_[d])
                if (job.idDestino > static_cast<int>(catalogue->missoes_.size()))
                    root.fail("transportadoras", "depot " + std::to_string(d + 1) + " sends a job to depot " +
                                                     std::to_string(job.idDestino) + ", which is not listed");
        root.finish();
    } catch (const CatalogueError& e) {
        // Only catalogue errors are turned into text; other exceptions pass through. The
        // half-built catalogue is freed on return.
        error = e.what();
        return nullptr;
    }
    return catalogue;
}

const std::vector<game::Cargas>& FreightCatalogue::missoes(int id) const {
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const std::vector<game::Cargas> none;
    if (id < 1 || id > depotCount()) return none;
    return missoes_[static_cast<std::size_t>(id - 1)];
}

const FreightCatalogue& freight() {
    // Loaded once, on the first call. A bad file ends the process here, so callers never have to
    // deal with a missing catalogue.
    static const std::unique_ptr<FreightCatalogue> catalogue = [] {
        std::string error;
        auto loaded = FreightCatalogue::load(FreightCatalogue::defaultFile(), error);
        if (!loaded) {
            std::cerr << "boleia: " << error << "\n";
            std::exit(1);
        }
        return loaded;
    }();
    return *catalogue;
}

void equipDepot(engine::GameObject& depot, int id) {
    auto& transportadora = depot.addComponent<game::Transportadora>();
    transportadora.id = id;
    transportadora.Missoes = freight().missoes(id);
    // A depot with no child of this name keeps SpawnCarga as the component set it; if several
    // match, the last one wins.
    for (engine::Transform* child : depot.transform().children())
        if (child->gameObject().name() == "SpawnCarreta") {
            // The map marks the yard just under the trailer's kingpin; the trailer's frame
            // is the kingpin standing on its legs.
            engine::GameObject& pin = depot.world().createObject("PinoRei", child);
            // The spawn point already stands kSpawnAboveYard over the ground, so that much is
            // taken off to leave the pin kAlturaEngate + kFolgaPernas above the yard.
            pin.transform().setLocalPosition({0.f, kAlturaEngate + kFolgaPernas - kSpawnAboveYard, 0.f});
            transportadora.SpawnCarga = &pin;
        }
}

}  // namespace content
