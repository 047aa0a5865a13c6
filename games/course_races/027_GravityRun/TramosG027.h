#pragma once
// The race's section templates, Tramo01 to Tramo12 in the order they unlock, and the start section.
// Every stretch keeps at least one side of the band solid wherever the other has a gap, with solid
// track around each gap on the far side, and both sides solid at its ends: a flip always lands.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace N027_GravityRun {

class TramosG027 {
public:
    static std::vector<engine::TemplateRef> Plantillas(engine::Scene& escena);
    // The first section, solid on both sides, as the scene holds it.
    static void ConstruirInicio(engine::GameObject& raiz);

    static void ConstruirTramo01(engine::GameObject& raiz);
    static void ConstruirTramo02(engine::GameObject& raiz);
    static void ConstruirTramo03(engine::GameObject& raiz);
    static void ConstruirTramo04(engine::GameObject& raiz);
    static void ConstruirTramo05(engine::GameObject& raiz);
    static void ConstruirTramo06(engine::GameObject& raiz);
    static void ConstruirTramo07(engine::GameObject& raiz);
    static void ConstruirTramo08(engine::GameObject& raiz);
    static void ConstruirTramo09(engine::GameObject& raiz);
    static void ConstruirTramo10(engine::GameObject& raiz);
    static void ConstruirTramo11(engine::GameObject& raiz);
    static void ConstruirTramo12(engine::GameObject& raiz);
};

}  // namespace N027_GravityRun
