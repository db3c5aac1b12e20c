#pragma once
// The saved record of one truck: parts and wheels owned and fitted, ride heights, part
// sizes, colours, and for the truck in use where it was left, its fuel and its job.
// A new member goes in twice, next to each other: declared with its value after
// construction, and as a row of `members()` at its place in the file.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "game/Save/RecordMember.h"

namespace game {

struct PartsData {
    std::array<std::array<bool, 16>, 16> partes{};  // [slot][part] owned
    std::array<std::int32_t, 16> parteOn;          // part fitted in each slot; -1 = empty
    std::array<bool, 32> extra{};                  // extra part owned, by index in the truck's extras
    std::array<bool, 32> extraOn{};                // extra part fitted
    std::array<bool, 16> RodasF{};                 // front wheel model owned
    std::array<bool, 16> RodasT{};                 // rear wheel model owned
    std::int32_t RodaFOn = 0;                      // front wheel model fitted
    std::int32_t RodaTOn = 0;                      // rear wheel model fitted
    std::array<float, 16> Suspensao;               // ride height of each axle pair (scale)
    float sizeLameiro = 0;                         // mud-flap length (scale); 0 = take it from the model
    float sizeParachoque = 0;                      // bumper depth (scale); 0 = take it from the model
    std::string BodyColor = "255,255,255";         // colours as ColorUtil text
    std::string InteriorColor = "255,255,255";
    std::string WheelsColor = "255,255,255";
    std::string ExtraColor = "255,255,255";
    float posX = 0, posY = 0, posZ = 0;            // world position where it was left (m); posX 0 = none saved
    float rotX = 0, rotY = 0, rotZ = 0, rotW = 0;  // rotation there (quaternion)
    float fuel = 100;                              // fuel in the tank (drive model's fuel units)
    std::int32_t var = -1;                         // trailer template of the job; -1 = none
    std::int32_t lastPlace = 0;                    // last carrier depot entered; 0 = none
    std::int32_t lastSceneMap = -1;                // scene index of the map region the truck is in
    std::int32_t lucro = 0;                        // pay due for the job in progress
    std::int32_t destino = 0;                      // destination depot of the job; 0 = no job

    PartsData();
    bool operator==(const PartsData&) const = default;

    static constexpr const char* kClass = "PartsData";
    static constexpr auto members() {
        using P = PartsData;
        return std::tuple{
            member("partes", &P::partes),
            member("parteOn", &P::parteOn),
            member("extra", &P::extra),
            member("extraOn", &P::extraOn),
            member("RodasF", &P::RodasF),
            member("RodasT", &P::RodasT),
            member("RodaFOn", &P::RodaFOn),
            member("RodaTOn", &P::RodaTOn),
            member("Suspensao", &P::Suspensao),
            member("sizeLameiro", &P::sizeLameiro),
            member("sizeParachoque", &P::sizeParachoque),
            member("BodyColor", &P::BodyColor),
            member("InteriorColor", &P::InteriorColor),
            member("WheelsColor", &P::WheelsColor),
            member("ExtraColor", &P::ExtraColor),
            member("posX", &P::posX),
            member("posY", &P::posY),
            member("posZ", &P::posZ),
            member("rotX", &P::rotX),
            member("rotY", &P::rotY),
            member("rotZ", &P::rotZ),
            member("rotW", &P::rotW),
            member("fuel", &P::fuel),
            member("var", &P::var),
            member("lastPlace", &P::lastPlace),
            member("lastSceneMap", &P::lastSceneMap),
            member("lucro", &P::lucro),
            member("destino", &P::destino),
        };
    }
};

}  // namespace game
