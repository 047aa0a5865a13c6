#pragma once
// The street's section templates, in the order Single unlocks them, and the starting section. Every
// section is centred on its own origin (its box is the asphalt and the pavements, as wide as the
// section), so that placing one flush against the street's end joins them edge to edge.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

namespace N032_Comandos {

class TramosG032 {
public:
    // The street's half-width to the kerbs, and the sections' widths.
    static constexpr float kBordillo = 4.5f;
    static constexpr float kAnchoNormal = 24.f;
    static constexpr float kAnchoCallejon = 16.f;
    static constexpr float kAnchoCruce = 20.f;

    // The section templates; `coche` is the parked car's template, made here when null.
    static std::vector<engine::TemplateRef> Plantillas(engine::Scene& escena, engine::TemplateRef coche = nullptr);
    static engine::TemplateRef PlantillaCoche(engine::Scene& escena);
    // The starting section as the scene holds it: a street of parked cars.
    static void ConstruirInicio(engine::GameObject& raiz, const engine::TemplateRef& coche) {
        ConstruirTramo00(raiz, coche);
    }

    static void ConstruirTramo00(engine::GameObject& raiz, const engine::TemplateRef& coche);
    static void ConstruirTramo01(engine::GameObject& raiz);
    static void ConstruirTramo02(engine::GameObject& raiz);
    static void ConstruirTramo03(engine::GameObject& raiz);
    static void ConstruirTramo04(engine::GameObject& raiz);
    static void ConstruirTramo05(engine::GameObject& raiz);
    static void ConstruirTramo06(engine::GameObject& raiz);
    static void ConstruirTramo07(engine::GameObject& raiz);
    static void ConstruirTramo08(engine::GameObject& raiz);

    // The pieces the sections are made of (also used by the tests).
    static engine::GameObject& Recogida(engine::GameObject& grupo, const char* tag, engine::Vector2 donde);
    static engine::GameObject& BarrilEn(engine::GameObject& grupo, engine::Vector2 donde);
    static engine::GameObject& Obstaculo(engine::GameObject& grupo, const char* emoji, engine::Vector2 donde,
                                         engine::Vector2 tamano, engine::Color color);
    static void ConstruirCoche(engine::GameObject& raiz);
};

}  // namespace N032_Comandos
