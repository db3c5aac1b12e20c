#include "tests/peer/RecordText.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace boleia::testing {
namespace {

std::string bits(float value) {
    std::uint32_t raw;
    std::memcpy(&raw, &value, 4);
    char text[9];
    std::snprintf(text, sizeof text, "%08x", raw);
    return text;
}

void flatten(std::string& out, bool b) { out += b ? '1' : '0'; }
template <class T, std::size_t N>
void flatten(std::string& out, const std::array<T, N>& values) {
    for (const auto& v : values) flatten(out, v);
}
template <class T>
std::string bools(const T& values) {
    std::string out;
    flatten(out, values);
    return out;
}

template <std::size_t N>
std::string ints(const std::array<std::int32_t, N>& values) {
    std::string out;
    for (std::int32_t v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

std::string floats(const std::array<float, 16>& values) {
    std::string out;
    for (float v : values) out += (out.empty() ? "" : ",") + bits(v);
    return out;
}

struct Describer {
    std::string operator()(const game::GameData& g) const {
        std::ostringstream out;
        out << "GameData\nversion " << g.data.version() << "\nhashSize " << g.data.hashSize() << "\n";
        for (const auto& [key, value] : g.data.pairs()) out << "pair " << key << " " << value << "\n";
        return out.str();
    }
    std::string operator()(const game::PartsData& p) const {
        std::ostringstream out;
        auto line = [&](const char* name, const std::string& value) { out << name << " " << value << "\n"; };
        out << "PartsData\n";
        line("partes", bools(p.partes));
        line("parteOn", ints(p.parteOn));
        line("extra", bools(p.extra));
        line("extraOn", bools(p.extraOn));
        line("RodasF", bools(p.RodasF));
        line("RodasT", bools(p.RodasT));
        line("RodaFOn", std::to_string(p.RodaFOn));
        line("RodaTOn", std::to_string(p.RodaTOn));
        line("Suspensao", floats(p.Suspensao));
        line("sizeLameiro", bits(p.sizeLameiro));
        line("sizeParachoque", bits(p.sizeParachoque));
        line("BodyColor", p.BodyColor);
        line("InteriorColor", p.InteriorColor);
        line("WheelsColor", p.WheelsColor);
        line("ExtraColor", p.ExtraColor);
        line("posX", bits(p.posX));
        line("posY", bits(p.posY));
        line("posZ", bits(p.posZ));
        line("rotX", bits(p.rotX));
        line("rotY", bits(p.rotY));
        line("rotZ", bits(p.rotZ));
        line("rotW", bits(p.rotW));
        line("fuel", bits(p.fuel));
        line("var", std::to_string(p.var));
        line("lastPlace", std::to_string(p.lastPlace));
        line("lastSceneMap", std::to_string(p.lastSceneMap));
        line("lucro", std::to_string(p.lucro));
        line("destino", std::to_string(p.destino));
        return out.str();
    }
    std::string operator()(const game::AccessoriesData& a) const {
        return "AccessoriesData\naccessories " + bools(a.accessories) + "\naccessoryOn " + ints(a.accessoryOn) +
               "\naccessoryVarOn " + ints(a.accessoryVarOn) + "\n";
    }
};

}  // namespace

std::string describe(const SaveRecord& record) { return std::visit(Describer{}, record); }

}  // namespace boleia::testing
