#include "games/course_races/039_FallChicos/TramosG039.h"

#include <string>

#include "games/course_races/039_FallChicos/NodosPath.h"
#include "games/course_races/039_FallChicos/PiezasTramo.h"
#include "games/course_races/039_FallChicos/TramoGenerico.h"
#include "platform/core/Transform.h"

namespace N039_FallChicos {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using P = PiezasTramo;

namespace {
// Every section is 6.2 high: its floor runs from y -3.1 to 3.1.
constexpr float kAlto = 6.2f;
constexpr float kEntradaControl = -0.6f;

const Color kMuro = Color::FromBytes(90, 96, 120);
const Color kMadera = Color::FromBytes(150, 96, 52);
const Color kPiedra = Color::FromBytes(168, 160, 150);
const Color kPeligro = Color::FromBytes(236, 84, 64);

// A floor piece spanning x from `desde` to `hasta` (desde > hasta) over the whole band.
GameObject& Franja(GameObject& tramo, float desde, float hasta, int variante) {
    return P::Suelo(tramo, {(desde + hasta) / 2, 0}, {desde - hasta, kAlto}, P::ColorSuelo(variante));
}
}  // namespace

std::vector<engine::TemplateRef> TramosG039::Plantillas(engine::Scene& escena) {
    using Constructor = void (*)(GameObject&);
    static const Constructor constructores[kNumeroTramos] = {
        ConstruirPuertas, ConstruirTresCaminos, ConstruirCintas,  ConstruirPuentes, ConstruirZigzag, ConstruirPiedras,
        ConstruirMolinos, ConstruirPelotas,     ConstruirPostes,  ConstruirTroncos, ConstruirPasillo};
    std::vector<engine::TemplateRef> plantillas;
    for (int i = 0; i < kNumeroTramos; ++i)
        plantillas.push_back(escena.AddTemplate("Tramo" + std::to_string(i + 1), constructores[i]));
    return plantillas;
}

engine::TemplateRef TramosG039::PlantillaFinal(engine::Scene& escena) {
    return escena.AddTemplate("TramoFinal", ConstruirMeta);
}

void TramosG039::ConstruirInicio(GameObject& tramo) {
    Franja(tramo, 0, -7, 0);
    // The start line just ahead of the grid, and the way to go.
    for (int i = 0; i < 10; ++i)
        P::Dibujo(tramo, {-3.65f + (i % 2) * 0.15f, -2.8f + i * 0.62f}, {0.15f, 0.62f}, Color::FromBytes(40, 40, 40));
    P::Emoji(tramo, {-5.6f, 0}, "⬅️", 1.6f);
    P::Letrero(tramo, {-5.6f, 1.9f}, "GO!", {1.8f, 0.8f}, Color::FromBytes(60, 60, 60));
    P::Nodos(tramo, NodosPath::kTramoInicial, {{-4.5f, 0}, {-6.5f, 0}});
}

// Four lanes behind dividers, each with a gate that closes for a while and opens for 5 s.
void TramosG039::ConstruirPuertas(GameObject& tramo) {
    Franja(tramo, 0, -12, 1);
    const float carriles[4] = {2.3f, 0.75f, -0.75f, -2.3f};
    for (float y : {1.5f, 0.f, -1.5f}) P::Muro(tramo, {-6.9f, y}, {5.8f, 0.14f}, kMuro);
    GameObject& barreras = P::Grupo(tramo, "Barreras");
    for (float y : carriles) P::Barrera(barreras, {-6.9f, y}, {0.28f, (y > 2 || y < -2) ? 1.5f : 1.32f});
    std::vector<Vector2> nodos = {{-0.8f, 0}};
    for (float x : {-3.3f, -9.5f})
        for (float y : carriles) nodos.push_back({x, y});
    nodos.push_back({-11.3f, 0});
    NodosPath& lista = P::Nodos(tramo, 1, nodos);
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).barrerasGO = &barreras;
}

// Three paths over the water from a landing to a meeting point; a sweeper guards the middle one.
void TramosG039::ConstruirTresCaminos(GameObject& tramo) {
    Franja(tramo, 0, -2.8f, 2);
    Franja(tramo, -10, -13, 2);
    const Vector2 encuentro{-10.5f, 0};
    for (Vector2 salida : {Vector2(-2.5f, 2.2f), Vector2(-2.5f, -2.2f), Vector2(-2.5f, 0)})
        P::SueloEntre(tramo, salida, encuentro, 1.1f, P::ColorSuelo(2));
    GameObject& giratorios = P::Grupo(tramo, "Giratorios");
    P::Giratorio(giratorios, {-6.5f, 0}, 70, 1.6f, kPeligro);
    NodosPath& lista =
        P::Nodos(tramo, 2, {{-1.0f, 0}, {-2.6f, 2.2f}, {-2.6f, -2.2f}, {-2.6f, 0}, encuentro, {-12.2f, 0}});
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).giratoriosGO = &giratorios;
}

// Four lanes of conveyor pieces in three rows, each piece running its own way.
void TramosG039::ConstruirCintas(GameObject& tramo) {
    Franja(tramo, 0, -1.5f, 3);
    Franja(tramo, -11.5f, -13, 3);
    const float carriles[4] = {2.325f, 0.775f, -0.775f, -2.325f};
    const float filas[3] = {-3.1667f, -6.5f, -9.8333f};
    GameObject& cintas = P::Grupo(tramo, "SuelosDinamicos");
    for (float x : filas)
        for (float y : carriles) P::SueloDinamico(cintas, {x, y}, {3.3333f, 1.55f}, "-1.5,0.8,-0.4,0.4");
    std::vector<Vector2> nodos = {{-0.8f, 0}};
    for (float x : filas)
        for (float y : carriles) nodos.push_back({x, y});
    nodos.push_back({-12.3f, 0});
    NodosPath& lista = P::Nodos(tramo, 3, nodos);
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).suelosDinamicoGO = &cintas;
}

// Two narrow bridges, each swept by a turning bar.
void TramosG039::ConstruirPuentes(GameObject& tramo) {
    Franja(tramo, 0, -2.4f, 4);
    Franja(tramo, -9, -12.5f, 4);
    for (float y : {1.5f, -1.5f}) P::Suelo(tramo, {-5.7f, y}, {6.7f, 1.0f}, Color::FromBytes(200, 160, 110));
    GameObject& giratorios = P::Grupo(tramo, "Giratorios");
    P::Giratorio(giratorios, {-5.7f, 1.5f}, 90, 0.95f, kPeligro);
    P::Giratorio(giratorios, {-5.7f, -1.5f}, -90, 0.95f, kPeligro);
    // Entry, the near and far end of each bridge, the meeting point and the way out; the two
    // spacers are never aimed at (the rule skips over them).
    NodosPath& lista = P::Nodos(tramo, 4,
                                {{-0.9f, 0}, {-2.9f, 1.5f}, {-2.9f, -1.5f}, {-8.6f, 1.5f}, {-8.6f, -1.5f},
                                 {-10.2f, 0}, {-11.0f, 0}, {-11.6f, 0}, {-12.1f, 0}});
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).giratoriosGO = &giratorios;
}

// A winding path over the water, with two bumpers sliding across it. The first and last waypoints
// stand on the landings, so a runner leaving them heads straight over floor.
void TramosG039::ConstruirZigzag(GameObject& tramo) {
    Franja(tramo, 0, -1.8f, 5);
    Franja(tramo, -11.7f, -13.5f, 5);
    const Vector2 recodos[5] = {{-1.6f, 0}, {-4, 2}, {-7, -2}, {-10, 2}, {-11.9f, 0}};
    for (int i = 0; i + 1 < 5; ++i) P::SueloEntre(tramo, recodos[i], recodos[i + 1], 1.6f, P::ColorSuelo(5));
    for (int i = 1; i < 4; ++i) P::Suelo(tramo, recodos[i], {1.7f, 1.7f}, P::ColorSuelo(5));
    GameObject& osciladores = P::Grupo(tramo, "Osciladores");
    P::Muro(osciladores, {-5.5f, 0}, {0.55f, 0.55f}, kPeligro, 0, "1,1.6,-2.2,2.2_oscilador");
    P::Muro(osciladores, {-8.5f, 0}, {0.55f, 0.55f}, kPeligro, 0, "1,1.6,-2.2,2.2_oscilador");
    NodosPath& lista = P::Nodos(tramo, 5,
                                {{-0.9f, 0}, {-1.3f, 0}, recodos[1], recodos[2], recodos[3], {-12.4f, 0}, {-12.9f, 0}});
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).osciladoresGO = &osciladores;
}

// Stepping stones across the water, touching at their corners.
void TramosG039::ConstruirPiedras(GameObject& tramo) {
    Franja(tramo, 0, -2.0f, 0);
    Franja(tramo, -11.2f, -13, 0);
    std::vector<engine::Ref<GameObject>> piedras;
    for (int k = 0; k < 8; ++k) {
        const Vector2 centro{-2.6f - 1.15f * float(k), k % 2 == 0 ? 0.3f : -0.3f};
        piedras.emplace_back(&P::Suelo(tramo, centro, {1.2f, 1.2f}, kPiedra, 0, "0,0_piedra"));
    }
    NodosPath& lista = P::Nodos(tramo, 6, {{-0.8f, 0}, {-6.5f, 0}, {-11.8f, 0}});
    lista.listaObjetos1 = piedras;
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo);
}

// Three windmills on open floor; the way weaves round them.
void TramosG039::ConstruirMolinos(GameObject& tramo) {
    Franja(tramo, 0, -13, 1);
    GameObject& giratorios = P::Grupo(tramo, "Giratorios");
    const Vector2 molinos[3] = {{-3.5f, 1.3f}, {-7, -1.3f}, {-10.5f, 1.3f}};
    const float velocidades[3] = {45, -50, 55};
    for (int i = 0; i < 3; ++i) {
        GameObject& molino = P::Giratorio(giratorios, molinos[i], velocidades[i], 2.4f, kMadera);
        P::Muro(molino, {0, 0}, {0.22f, 2.4f}, kMadera, 0, "Brazo");
    }
    NodosPath& lista = P::Nodos(tramo, 7, {{-1, 0}, {-3.5f, -1.6f}, {-7, 1.6f}, {-10.5f, -1.6f}, {-12.3f, 0}});
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).giratoriosGO = &giratorios;
}

// Balls launched from the far end roll back toward the runners, bouncing off the rails.
void TramosG039::ConstruirPelotas(GameObject& tramo) {
    Franja(tramo, 0, -13, 2);
    for (float y : {3.25f, -3.25f}) P::Muro(tramo, {-6.5f, y}, {13, 0.22f}, kMuro);
    GameObject& lanzador = P::Grupo(tramo, "-6,6_pelotas", {-6.5f, 0});
    for (int i = 0; i < 5; ++i) P::Pelota(lanzador, 0.3f);
    std::vector<Vector2> nodos = {{-0.8f, 0}};
    for (float x : {-3.f, -5.f, -7.f, -9.f, -11.f}) nodos.push_back({x, 0});
    nodos.push_back({-12.6f, 0});
    NodosPath& lista = P::Nodos(tramo, 8, nodos);
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).pelotasGO = &lanzador;
}

// Posts standing at random heights; the way passes each on the side of the middle line.
void TramosG039::ConstruirPostes(GameObject& tramo) {
    Franja(tramo, 0, -12.5f, 3);
    GameObject& palos = P::Grupo(tramo, "Palos");
    std::vector<engine::Ref<GameObject>> postes;
    for (float x : {-2.5f, -4.5f, -6.5f, -8.5f, -10.5f})
        postes.emplace_back(&P::Muro(palos, {x, 0}, {0.45f, 1.6f}, kMuro, 0, "v,-1.5,1.5_palo"));
    NodosPath& lista = P::Nodos(tramo, 9, {{-0.8f, 0}, {-6, 0}, {-11.8f, 0}});
    lista.listaObjetos1 = postes;
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).palosGO = &palos;
}

// Logs sliding up and down across the way.
void TramosG039::ConstruirTroncos(GameObject& tramo) {
    Franja(tramo, 0, -12.5f, 4);
    GameObject& troncos = P::Grupo(tramo, "Troncos");
    const float xs[4] = {-3, -5.5f, -8, -10.5f};
    for (int i = 0; i < 4; ++i) P::Muro(troncos, {xs[i], i % 2 == 0 ? 1.2f : -1.2f}, {0.55f, 2.2f}, kMadera, 0, "Tronco");
    NodosPath& lista = P::Nodos(tramo, 10, {{-0.8f, 0}, {-4.25f, 0}, {-6.75f, 0}, {-9.25f, 0}, {-12, 0}});
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).troncosGO = &troncos;
}

// A corridor split down the middle by a long wall, with bumpers sliding along each side toward
// the open edges.
void TramosG039::ConstruirPasillo(GameObject& tramo) {
    Franja(tramo, 0, -12.5f, 5);
    P::Muro(tramo, {-7, 0}, {8, 0.5f}, kMuro);
    GameObject& osciladores = P::Grupo(tramo, "Osciladores");
    P::Muro(osciladores, {-4.5f, 1.5f}, {0.6f, 0.6f}, kPeligro, 0, "1,1.4,0.8,2.7_oscilador");
    P::Muro(osciladores, {-4.5f, -1.5f}, {0.6f, 0.6f}, kPeligro, 0, "1,1.4,-2.7,-0.8_oscilador");
    P::Muro(osciladores, {-8.5f, 2.0f}, {0.6f, 0.6f}, kPeligro, 0, "1,1.4,0.8,2.7_oscilador");
    P::Muro(osciladores, {-8.5f, -2.0f}, {0.6f, 0.6f}, kPeligro, 0, "1,1.4,-2.7,-0.8_oscilador");
    NodosPath& lista = P::Nodos(tramo, 11, {{-0.8f, 0}, {-4, 0}, {-8, 0}, {-11.6f, 0}});
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo).osciladoresGO = &osciladores;
}

// The goal: a chequered line 5 inside the right edge and room to run on beyond it.
void TramosG039::ConstruirMeta(GameObject& tramo) {
    Franja(tramo, 0, -13, 0);
    const float linea = -kDistanciaMeta;
    for (int i = 0; i < 20; ++i)
        P::Dibujo(tramo, {linea + ((i % 2) ? 0.15f : -0.15f), -2.945f + i * 0.31f}, {0.3f, 0.31f},
                  (i % 2) ? Color::white() : Color::black());
    P::Emoji(tramo, {linea, 2.6f}, "🏁", 0.9f);
    P::Emoji(tramo, {linea, -2.6f}, "🏁", 0.9f);
    P::Letrero(tramo, {-9.5f, 0}, "GOAL", {3.2f, 1.2f}, Color(0.2f, 0.2f, 0.2f, 0.5f));
    NodosPath& lista = P::Nodos(tramo, NodosPath::kTramoFinal, {{-7, 0}});
    P::Control(tramo, kEntradaControl, lista);
    P::Generico(tramo);
}

}  // namespace N039_FallChicos
