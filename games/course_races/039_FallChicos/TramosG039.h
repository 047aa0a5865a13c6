#pragma once
// The course of the elimination race: the eleven section templates of the level table (in its
// order), the start section and the goal section.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace N039_FallChicos {

class TramosG039 {
public:
    static constexpr int kNumeroTramos = 11;
    // The goal line stands this far inside the goal section's right edge.
    static constexpr float kDistanciaMeta = 5.f;

    // Section templates 1 to 11, registered with the scene.
    static std::vector<engine::TemplateRef> Plantillas(engine::Scene& escena);
    static engine::TemplateRef PlantillaFinal(engine::Scene& escena);
    // Fills the start section (already in the scene under the sections' parent).
    static void ConstruirInicio(engine::GameObject& tramo);

    // The section builders, by template number.
    static void ConstruirPuertas(engine::GameObject& tramo);       // 1: four gated lanes
    static void ConstruirTresCaminos(engine::GameObject& tramo);   // 2: three paths meeting
    static void ConstruirCintas(engine::GameObject& tramo);        // 3: lanes of conveyors
    static void ConstruirPuentes(engine::GameObject& tramo);       // 4: two narrow bridges
    static void ConstruirZigzag(engine::GameObject& tramo);        // 5: a winding path with bumpers
    static void ConstruirPiedras(engine::GameObject& tramo);       // 6: stepping stones
    static void ConstruirMolinos(engine::GameObject& tramo);       // 7: windmills
    static void ConstruirPelotas(engine::GameObject& tramo);       // 8: balls rolling back
    static void ConstruirPostes(engine::GameObject& tramo);        // 9: posts at random heights
    static void ConstruirTroncos(engine::GameObject& tramo);       // 10: logs sliding across
    static void ConstruirPasillo(engine::GameObject& tramo);       // 11: a corridor split by a wall, with bumpers
    static void ConstruirMeta(engine::GameObject& tramo);
};

}  // namespace N039_FallChicos
