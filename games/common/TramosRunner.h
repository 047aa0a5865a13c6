#pragma once
// The kinds of section of the runner engine's track: the first section with one layout per level,
// the goal section (the engine takes its left edge for the goal line) and every other section,
// which may carry a layout template that it also shows turned upside down.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace Comun {

class Tramo00 : public engine::Component {
public:
    // Layouts (children of the section); level k shows layout (k - 1) modulo their count.
    std::vector<engine::Ref<engine::GameObject>> disposiciones;

    void Start() override;
    // The layout a level shows; -1 without layouts.
    static int DisposicionDeNivel(int nivel, int cantidad);
};

class TramoFinal : public engine::Component {};

class TramoGenerico : public engine::Component {
public:
    // When set, a copy is added turned half over about its own x: a floor layout also as a ceiling one.
    engine::TemplateRef espejoGO;

    void Start() override;
};

}  // namespace Comun
