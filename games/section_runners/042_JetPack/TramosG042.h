#pragma once
// The track of the jet-pack race: twenty-two section templates between a floor and a ceiling, the
// first section with a layout per level and the goal section. Deadly things are walls reaching in
// from the floor or the ceiling, rotating bars and oscillating blocks named with their settings,
// rockets and gunners.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace N042_JetPack {

class TramosG042 {
public:
    // The floor's top and the ceiling's underside.
    static constexpr float kSuperficie = 4.5f;
    static constexpr float kGrosor = 7.f;

    static std::vector<engine::TemplateRef> Plantillas(engine::Scene& escena);
    static engine::TemplateRef PlantillaFinal(engine::Scene& escena);
    static void ConstruirInicio(engine::GameObject& tramo);
};

}  // namespace N042_JetPack
