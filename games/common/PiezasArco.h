#pragma once
// What the bow games' scenes build alike: the power bar, the arrow's look and body, its two sounds,
// the arrow pool, and the recipes of a bowstring's twang and of an arrow sticking.
#include <functional>

#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Comun {

class BarraFuerza;
class Flecha;

// The shooter's power bar on a child of raiz at donde: a white bar 0.8 long and alto high growing to
// the right from its left end, drawn at orden, hidden until a charge.
BarraFuerza* ConstruirBarraFuerza(engine::GameObject& raiz, engine::Vector2 donde, float alto, int orden);

// On raiz: a shaft along +x with its head and feathers, a body kept kinematic until the shot turns
// its gravity on, and a trigger box. The game adds its own arrow component after it.
void CuerpoFlecha(engine::GameObject& raiz);
// The arrow's shot and impact sounds (registered names), each on a child of its own.
void SonidosFlecha(Flecha& flecha, const char* cuerda, const char* clavar);
// The arrow pool with its arrows built by construir; returns the new object that holds them.
engine::GameObject* CrearPoolFlechas(engine::Scene& scene, std::function<void(engine::GameObject&)> construir);

engine::ClipSynth::Samples SonidoCuerda();
engine::ClipSynth::Samples SonidoClavar();

}  // namespace Comun
