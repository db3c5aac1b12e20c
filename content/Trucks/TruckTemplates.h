#pragma once
// The two templates of every truck: the drivable truck and the showroom model. Both
// stand on their wheel colliders, so the suspension panel lifts and lowers the model;
// the drivable one adds the drive model, its sounds and its centre of mass.
#include "content/Trucks/Art/ArtKit.h"
#include "content/Trucks/TruckSetup.h"
#include "engine/core/ObjectTemplate.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace content {

// The records must outlive the templates (the catalogue owns all three).
engine::ObjectTemplate truckComplete(const game::TruckDatabase& db, const TruckSetup& setup, const ArtMaterials& m);
engine::ObjectTemplate truckGarage(const game::TruckDatabase& db, const TruckSetup& setup, const ArtMaterials& m);

}  // namespace content
