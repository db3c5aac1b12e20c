#pragma once
// The driver as a jointed model: hips, spine, neck and head, shoulders, elbows and
// hands, hips, knees and feet, each joint an object named for the animation clips, with
// its body parts drawn from capsules, boxes and spheres. The model stands with its feet
// at its object's origin, facing +z.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {
class World;
}

namespace content {

// How one driver character looks.
struct DriverLook {
    std::string nome;
    engine::Color pele, cabelo, camisa, calca, sapato;
    bool cabeloComprido = false;  // hair down to the neck
    float altura = 1.f;           // scale of the whole body; 1 stands 1.78 m
};

// The joints the clips and the IK name.
namespace joint {
inline constexpr const char* Quadril = "Quadril";
inline constexpr const char* Tronco = "Tronco";
inline constexpr const char* Pescoco = "Pescoco";
inline constexpr const char* Cabeca = "Cabeca";
inline constexpr const char* OmbroE = "OmbroE";
inline constexpr const char* OmbroD = "OmbroD";
inline constexpr const char* CotoveloE = "CotoveloE";
inline constexpr const char* CotoveloD = "CotoveloD";
inline constexpr const char* MaoE = "MaoE";
inline constexpr const char* MaoD = "MaoD";
inline constexpr const char* CoxaE = "CoxaE";
inline constexpr const char* CoxaD = "CoxaD";
inline constexpr const char* JoelhoE = "JoelhoE";
inline constexpr const char* JoelhoD = "JoelhoD";
inline constexpr const char* PeE = "PeE";
inline constexpr const char* PeD = "PeD";
}  // namespace joint

// The model under `parent`, named "Modelo", with an Animator holding the driver's
// animation set (starting seated, for the cab, when `seated`); returns its object.
engine::GameObject& buildDriverModel(engine::World& world, engine::Transform& parent, const DriverLook& look,
                                     bool seated = false);

}  // namespace content
