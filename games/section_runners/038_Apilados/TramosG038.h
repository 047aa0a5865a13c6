#pragma once
// The track of the stacked-heads race: twelve section templates, the first section with a layout per
// level and the goal section. Each section carries its floor layout and, through its mirror template,
// the same layout turned over onto the ceiling, so both sides race alike. Deadly things are the faces
// of the blocks of ground (a column must be stacked over them), hidden cactuses and the bullets of
// hovering gunners; the tops and undersides of the blocks are plain ground, safe to ride on.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace N038_Apilados {

class TramosG038 {
public:
    // The floor's top and the ceiling's underside; heights of a layout are counted from them.
    static constexpr float kSuperficie = 5.5f;
    static constexpr float kGrosor = 7.f;
    // Height of the hovering gunners over their side's surface.
    static constexpr float kAlturaDron = 5.3f;

    // Sections 1 to 12, in the order of the level rows.
    static std::vector<engine::TemplateRef> Plantillas(engine::Scene& escena);
    static engine::TemplateRef PlantillaFinal(engine::Scene& escena);
    // Fills the first section, with its three layouts.
    static void ConstruirInicio(engine::GameObject& tramo);
};

}  // namespace N038_Apilados
