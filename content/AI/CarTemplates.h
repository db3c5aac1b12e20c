#pragma once
// The traffic's car templates: hatchback, sedan, pickup, van and bus, each with its
// spawn weight and cruising speed.
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace content {

struct CarTemplate {
    engine::ObjectTemplate templ;
    float peso = 1.f;      // spawn weight
    int velocidade = 50;   // km/h, cruising
};

// Built once, kept for the program's life.
const std::vector<CarTemplate>& carTemplates();

}  // namespace content
