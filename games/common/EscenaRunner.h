#pragma once
// Scene pieces that every race built on MotorRunner makes alike: pools, the track holders and the
// clouds. A game's builder keeps what is its own (players, bullets, background) and calls these.
#include <array>
#include <string>
#include <vector>

#include "games/common/MotorRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

namespace Comun {

class PoolDinamico;

// A pool of copies of a template, on an object of its own.
PoolDinamico* CrearPool(const char* nombre, engine::TemplateRef plantilla, int tamano);

// The track holders: "Tramos" with the start section laid in it, the section templates and the
// goal section of the game's section class, then the players' holder.
template <class Tramos>
void MontarPista(MotorRunner& juego, engine::Scene& escena) {
    engine::GameObject* tramos = engine::GameObject::Create("Tramos");
    Tramos::ConstruirInicio(*engine::GameObject::Create("Tramo00", &tramos->transform()));
    juego.tramosGO = tramos;
    juego.listaTramos = Tramos::Plantillas(escena);
    juego.tramoFinalGO = Tramos::PlantillaFinal(escena);
    juego.jugadoresGO = engine::GameObject::Create("Jugadores");
}

// The clouds: a pool of eight far behind the track, each one of four cloud faces of these sizes.
void MontarNubes(MotorRunner& juego, engine::Scene& escena, const std::array<float, 4>& tamanos);

// A gunner's bullet as drawn and felt: a round picture and a round trigger, tagged as deadly. The game
// adds the bullet component that moves it.
void PintarBala(engine::GameObject& raiz, const std::string& tag, float diametro, engine::Color color, int orden,
                float radio);

// Far hills that loop behind the track: a band of sky-coloured haze with triangle summits standing on
// the floor's side (and mirrored onto the ceiling's side when both sides are raced).
struct FormaColinas {
    engine::Vector2 banda;
    engine::Color bruma, monte;
    float baseY;
    // Each summit: x, height above the base, width.
    std::vector<std::array<float, 3>> cumbres;
    bool ambosLados = false;
};
void MontarColinas(const FormaColinas& forma);

}  // namespace Comun
