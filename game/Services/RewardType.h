#pragma once

namespace game {

// What an advert button grants (CanPreviewAd::RewardPlayer).
enum class RewardType {
    money = 0,  // declared; grants nothing
    suspension = 1,
    color = 2,
    part = 3,
    accessory = 4,
    adjustment = 5,
    fuel = 6,
    towTruck = 7,
};

}  // namespace game
