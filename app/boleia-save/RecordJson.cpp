#include "RecordJson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

namespace boleia::save {
namespace {

using game::AccessoriesData;
using game::GameData;
using game::PartsData;

Json floatJson(float value, const char* member) {
    if (!std::isfinite(value))
        throw BadRecord(std::string(member) + " holds " + (std::isnan(value) ? "NaN" : "an infinity") +
                        ", which JSON cannot show");
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    // The double nearest the shortest float text prints back as that same text.
    return std::strtod(text, nullptr);
}

template <class T, std::size_t N>
Json arrayJson(const std::array<T, N>& values, const char* member) {
    Json out = Json::array();
    for (const T& v : values) {
        if constexpr (std::is_same_v<T, float>) out.push_back(floatJson(v, member));
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t>) out.push_back(v);
        else out.push_back(arrayJson(v, member));
    }
    return out;
}

Json partsJson(const PartsData& p) {
    Json j;
    j["class"] = "PartsData";
    j["partes"] = arrayJson(p.partes, "partes");
    j["parteOn"] = arrayJson(p.parteOn, "parteOn");
    j["extra"] = arrayJson(p.extra, "extra");
    j["extraOn"] = arrayJson(p.extraOn, "extraOn");
    j["RodasF"] = arrayJson(p.RodasF, "RodasF");
    j["RodasT"] = arrayJson(p.RodasT, "RodasT");
    j["RodaFOn"] = p.RodaFOn;
    j["RodaTOn"] = p.RodaTOn;
    j["Suspensao"] = arrayJson(p.Suspensao, "Suspensao");
    j["sizeLameiro"] = floatJson(p.sizeLameiro, "sizeLameiro");
    j["sizeParachoque"] = floatJson(p.sizeParachoque, "sizeParachoque");
    j["BodyColor"] = p.BodyColor;
    j["InteriorColor"] = p.InteriorColor;
    j["WheelsColor"] = p.WheelsColor;
    j["ExtraColor"] = p.ExtraColor;
    j["posX"] = floatJson(p.posX, "posX");
    j["posY"] = floatJson(p.posY, "posY");
    j["posZ"] = floatJson(p.posZ, "posZ");
    j["rotX"] = floatJson(p.rotX, "rotX");
    j["rotY"] = floatJson(p.rotY, "rotY");
    j["rotZ"] = floatJson(p.rotZ, "rotZ");
    j["rotW"] = floatJson(p.rotW, "rotW");
    j["fuel"] = floatJson(p.fuel, "fuel");
    j["var"] = p.var;
    j["lastPlace"] = p.lastPlace;
    j["lastSceneMap"] = p.lastSceneMap;
    j["lucro"] = p.lucro;
    j["destino"] = p.destino;
    return j;
}

// Reading: each helper names the member it reads in what it throws.

void readValue(const Json& j, const std::string& where, bool& out) {
    if (!j.is_boolean()) throw BadRecord(where + " must be true or false");
    out = j.get<bool>();
}

void readValue(const Json& j, const std::string& where, std::int32_t& out) {
    bool fits = (j.is_number_integer() && j.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                 j.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) ||
                (j.is_number_unsigned() && j.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max());
    if (!fits) throw BadRecord(where + " must be a whole number from -2147483648 to 2147483647");
    out = static_cast<std::int32_t>(j.get<std::int64_t>());
}

void readValue(const Json& j, const std::string& where, float& out) {
    if (!j.is_number()) throw BadRecord(where + " must be a number");
    double value = j.get<double>();
    if (std::fabs(value) > std::numeric_limits<float>::max()) throw BadRecord(where + " is too large for a float");
    out = static_cast<float>(value);
}

void readValue(const Json& j, const std::string& where, std::string& out) {
    if (!j.is_string()) throw BadRecord(where + " must be a string");
    out = j.get<std::string>();
}

template <class T, std::size_t N>
void readValue(const Json& j, const std::string& where, std::array<T, N>& out) {
    if (!j.is_array() || j.size() != N) throw BadRecord(where + " must be an array of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) readValue(j[i], where + "[" + std::to_string(i) + "]", out[i]);
}

// The members the object must have, exactly, besides "class".
void expectMembers(const Json& j, const std::string& className, const std::vector<std::string>& names) {
    std::set<std::string> wanted(names.begin(), names.end());
    for (const auto& [key, value] : j.items())
        if (key != "class" && !wanted.contains(key)) throw BadRecord(className + " has no member " + key);
    for (const std::string& name : names)
        if (!j.contains(name)) throw BadRecord(className + "." + name + " is missing");
}

template <class T>
void member(const Json& j, const char* className, const char* name, T& out) {
    readValue(j.at(name), std::string(className) + "." + name, out);
}

GameData gameFromJson(const Json& j) {
    expectMembers(j, "GameData", {"data"});
    const Json& data = j.at("data");
    if (!data.is_array()) throw BadRecord("GameData.data must be an array of [key, value] pairs");
    GameData g;
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::string where = "GameData.data[" + std::to_string(i) + "]";
        const Json& pair = data[i];
        if (!pair.is_array() || pair.size() != 2) throw BadRecord(where + " must be a [key, value] pair");
        std::string key;
        std::int32_t value;
        readValue(pair[0], where + "[0]", key);
        readValue(pair[1], where + "[1]", value);
        if (!g.data.set(key, value)) throw BadRecord(where + " repeats the key " + key);
    }
    return g;
}

PartsData partsFromJson(const Json& j) {
    expectMembers(j, "PartsData",
                  {"partes", "parteOn", "extra", "extraOn", "RodasF", "RodasT", "RodaFOn", "RodaTOn", "Suspensao",
                   "sizeLameiro", "sizeParachoque", "BodyColor", "InteriorColor", "WheelsColor", "ExtraColor", "posX",
                   "posY", "posZ", "rotX", "rotY", "rotZ", "rotW", "fuel", "var", "lastPlace", "lastSceneMap", "lucro",
                   "destino"});
    const char* c = "PartsData";
    PartsData p;
    member(j, c, "partes", p.partes);
    member(j, c, "parteOn", p.parteOn);
    member(j, c, "extra", p.extra);
    member(j, c, "extraOn", p.extraOn);
    member(j, c, "RodasF", p.RodasF);
    member(j, c, "RodasT", p.RodasT);
    member(j, c, "RodaFOn", p.RodaFOn);
    member(j, c, "RodaTOn", p.RodaTOn);
    member(j, c, "Suspensao", p.Suspensao);
    member(j, c, "sizeLameiro", p.sizeLameiro);
    member(j, c, "sizeParachoque", p.sizeParachoque);
    member(j, c, "BodyColor", p.BodyColor);
    member(j, c, "InteriorColor", p.InteriorColor);
    member(j, c, "WheelsColor", p.WheelsColor);
    member(j, c, "ExtraColor", p.ExtraColor);
    member(j, c, "posX", p.posX);
    member(j, c, "posY", p.posY);
    member(j, c, "posZ", p.posZ);
    member(j, c, "rotX", p.rotX);
    member(j, c, "rotY", p.rotY);
    member(j, c, "rotZ", p.rotZ);
    member(j, c, "rotW", p.rotW);
    member(j, c, "fuel", p.fuel);
    member(j, c, "var", p.var);
    member(j, c, "lastPlace", p.lastPlace);
    member(j, c, "lastSceneMap", p.lastSceneMap);
    member(j, c, "lucro", p.lucro);
    member(j, c, "destino", p.destino);
    return p;
}

AccessoriesData accessoriesFromJson(const Json& j) {
    expectMembers(j, "AccessoriesData", {"accessories", "accessoryOn", "accessoryVarOn"});
    AccessoriesData a;
    member(j, "AccessoriesData", "accessories", a.accessories);
    member(j, "AccessoriesData", "accessoryOn", a.accessoryOn);
    member(j, "AccessoriesData", "accessoryVarOn", a.accessoryVarOn);
    return a;
}

}  // namespace

Json toJson(const Record& record) {
    if (const auto* g = std::get_if<GameData>(&record)) {
        Json data = Json::array();
        for (const auto& [key, value] : g->data.pairs()) data.push_back({key, value});
        return {{"class", "GameData"}, {"data", std::move(data)}};
    }
    if (const auto* p = std::get_if<PartsData>(&record)) return partsJson(*p);
    const auto& a = std::get<AccessoriesData>(record);
    return {{"class", "AccessoriesData"},
            {"accessories", arrayJson(a.accessories, "accessories")},
            {"accessoryOn", arrayJson(a.accessoryOn, "accessoryOn")},
            {"accessoryVarOn", arrayJson(a.accessoryVarOn, "accessoryVarOn")}};
}

Record fromJson(const Json& json) {
    if (!json.is_object()) throw BadRecord("the input must be one JSON object");
    if (!json.contains("class") || !json.at("class").is_string())
        throw BadRecord("the object must have a \"class\": GameData, PartsData or AccessoriesData");
    std::string className = json.at("class").get<std::string>();
    if (className == "GameData") return gameFromJson(json);
    if (className == "PartsData") return partsFromJson(json);
    if (className == "AccessoriesData") return accessoriesFromJson(json);
    throw BadRecord("unknown class " + className + ": expected GameData, PartsData or AccessoriesData");
}

}  // namespace boleia::save
