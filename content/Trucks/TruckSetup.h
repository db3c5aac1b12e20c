#pragma once
// What a truck's templates are built from beyond its catalogue record: the authored
// driving values, the axles and the looks. Units are given here, once.
#include <vector>

#include "engine/math/Color.h"
#include "game/Trucks/Cambio.h"
#include "game/Trucks/SO/TiposRodas.h"

namespace content {

struct EixoSetup {
    float z = 0.f;  // m along the truck, forward positive, from the back wall of the cab
    game::TiposRodas tipoRoda = game::TiposRodas::Tras;  // which wheel models it takes
    bool direcao = false;     // the steered front axle
    bool direcaoAlt = false;  // a second steered axle, turned less
    bool tracao = false;      // driven by the engine
    float estabilizadora = 0.f;  // anti-roll bar between its wheels, N/m; 0 = none
};

struct TruckSetup {
    float massa = 0.f;                 // kg, the truck with its body
    float Freio = 0.f;                 // brake torque on each wheel, N·m
    float AnguloDirRodas = 0.f;        // full steering angle of the steered wheels, degrees
    float LimiteVelocidadeTras = 0.f;  // top speed in reverse, km/h
    std::vector<game::Cambio> cambio;  // speed bands in km/h, torque per driven wheel in N·m
    float raioRoda = 0.f;              // m
    float bitola = 0.f;                // m between the wheel centres of an axle
    float alturaCentroDeMassa = 0.f;   // m above the ground, loaded
    float alturaCentroDeMassaVazio = 0.f;  // m above the ground, empty; 0 = as loaded (no load of its own)
    bool hasExtraWheels = false;       // an extra axle: trailers number theirs from 3
    std::vector<EixoSetup> eixos;       // in the order of the model's axle list
    engine::Color corSkin;             // default skin: base colour
    engine::Color corFaixa;            // and its stripe
};

}  // namespace content
