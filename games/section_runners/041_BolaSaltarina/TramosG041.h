#pragma once
// The track of the bouncing-ball race: twelve section templates, the first section with a layout per
// level and the goal section. Every section has a floor (for the near seats' balls) and a ceiling
// (for the far seats', upside down) carrying the same obstacles mirrored, so both sides race alike.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace N041_BolaSaltarina {

class TramosG041 {
public:
    // Physics layers: balls along the floor and along the ceiling, floor and ceiling surfaces.
    static constexpr const char* kCapaBolasSuelo = "miLayer0";
    static constexpr const char* kCapaBolasTecho = "miLayer1";
    static constexpr const char* kCapaSuelo = "miLayer2";
    static constexpr const char* kCapaTecho = "miLayer3";
    // The surfaces the balls roll on: the floor's top and the ceiling's underside.
    static constexpr float kSuperficie = 3.5f;
    static constexpr float kGrosor = 5.f;

    // Which layers meet: each side's balls their own surface, balls each other, everything the obstacles.
    static void ConfigurarCapas();

    // Sections 1 to 12, in the order of the level rows.
    static std::vector<engine::TemplateRef> Plantillas(engine::Scene& escena);
    static engine::TemplateRef PlantillaFinal(engine::Scene& escena);
    // Fills the first section, with its three layouts.
    static void ConstruirInicio(engine::GameObject& tramo);
};

}  // namespace N041_BolaSaltarina
