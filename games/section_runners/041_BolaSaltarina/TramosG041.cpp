#include "games/section_runners/041_BolaSaltarina/TramosG041.h"

#include <string>

#include "games/common/PiezasEscena.h"
#include "games/common/Cactus.h"
#include "games/common/Obstaculo.h"
#include "games/common/Pistolero.h"
#include "games/common/TramosRunner.h"
#include "games/section_runners/041_BolaSaltarina/PlayerBola.h"
#include "games/section_runners/041_BolaSaltarina/Turbo.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N041_BolaSaltarina {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
using Comun::Dibujo;
using Comun::Hijo;

const Color kHierba = Color::FromBytes(84, 178, 74);
const Color kTierra = Color::FromBytes(150, 104, 62);
const Color kRoca = Color::FromBytes(118, 104, 146);
const Color kRocaClara = Color::FromBytes(160, 148, 190);
const Color kPincho = Color::FromBytes(90, 96, 110);
constexpr float kZonaTramos = -200;
// Heights above a side's surface: a rolling ball's top is at 1, a single jump's at about 2.6.
constexpr float kAlturaTirador = 3.3f;
constexpr float kEjeAspa = 2.5f;
constexpr float kLargoAspa = 2.4f;

int Capa(const char* nombre) { return engine::Layers::NameToLayer(nombre); }

// World height of a point this far above a side's surface (s +1 the floor, -1 the ceiling).
float Y(int s, float altura) {
    return s > 0 ? -TramosG041::kSuperficie + altura : TramosG041::kSuperficie - altura;
}

// A stretch of one side's surface from x0 to x1: ground to roll on, on that side's layer.
void Superficie(GameObject& tramo, int s, float x0, float x1) {
    const float ancho = x1 - x0;
    GameObject& bloque = Hijo(tramo, s > 0 ? "Suelo" : "Techo", {(x0 + x1) / 2, Y(s, -TramosG041::kGrosor / 2)});
    bloque.layer = Capa(s > 0 ? TramosG041::kCapaSuelo : TramosG041::kCapaTecho);
    Dibujo(bloque, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, TramosG041::kGrosor}, s > 0 ? kTierra : kRoca), "Default", 2);
    bloque.AddComponent<engine::BoxCollider2D>()->SetSize({ancho, TramosG041::kGrosor});
    GameObject& borde = Hijo(bloque, "Borde", {0, float(s) * (TramosG041::kGrosor / 2 - 0.12f)});
    Dibujo(borde, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, 0.26f}, s > 0 ? kHierba : kRocaClara), "Default", 3);
}

// A raised step on one side's surface: ground on top, a wall in front to jump up.
void Escalon(GameObject& tramo, int s, float x0, float x1, float alto) {
    const float ancho = x1 - x0;
    GameObject& bloque = Hijo(tramo, "Escalon", {(x0 + x1) / 2, Y(s, alto / 2)});
    bloque.layer = Capa(s > 0 ? TramosG041::kCapaSuelo : TramosG041::kCapaTecho);
    Dibujo(bloque, Sprite::RoundedRectangle({ancho, alto}, 0.15f, s > 0 ? kTierra : kRoca), "Default", 2);
    bloque.AddComponent<engine::BoxCollider2D>()->SetSize({ancho, alto});
    GameObject& borde = Hijo(bloque, "Borde", {0, float(s) * (alto / 2 - 0.1f)});
    Dibujo(borde, Sprite::RoundedRectangle({ancho, 0.22f}, 0.4f, s > 0 ? kHierba : kRocaClara), "Default", 3);
}

// A row of n spikes standing on a side's surface, tips away from it.
void Pinchos(GameObject& tramo, int s, float x, int n, float altura = 0) {
    const float ancho = 0.65f * float(n);
    GameObject& fila = Hijo(tramo, "Pinchos", {x, Y(s, altura + 0.35f)});
    Comun::CajaObstaculo(fila, PlayerBola::kTagObstaculo, {ancho - 0.15f, 0.6f});
    const std::vector<Vector2> punta = s > 0 ? std::vector<Vector2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}
                                             : std::vector<Vector2>{{-0.5f, 0.5f}, {0, -0.5f}, {0.5f, 0.5f}};
    for (int k = 0; k < n; ++k) {
        GameObject& pincho = Hijo(fila, "Pincho", {-ancho / 2 + 0.325f + 0.65f * float(k), 0});
        Dibujo(pincho, Sprite::Polygon(punta, {0.65f, 0.72f}, kPincho), "Default", 4);
    }
}

// A stack of n crates: one is a jump, three take the double jump.
void Cajas(GameObject& tramo, int s, float x, int n) {
    constexpr float kLado = 0.8f;
    GameObject& pila = Hijo(tramo, "Cajas", {x, Y(s, kLado * float(n) / 2)});
    Comun::CajaObstaculo(pila, PlayerBola::kTagObstaculo, {kLado - 0.05f, kLado * float(n) - 0.05f});
    for (int k = 0; k < n; ++k) {
        GameObject& caja = Hijo(pila, "Caja", {0, float(s) * kLado * (float(k) - float(n - 1) / 2)});
        Dibujo(caja, Sprite::Emoji("📦", kLado), "Default", 4);
    }
}

// A floating bar at a height over a side's lane: roll under it, do not jump.
void Barra(GameObject& tramo, int s, float x, float ancho, float altura) {
    GameObject& barra = Hijo(tramo, "Barra", {x, Y(s, altura)});
    Comun::CajaObstaculo(barra, PlayerBola::kTagObstaculo, {ancho, 0.5f});
    Dibujo(barra, Sprite::RoundedRectangle({ancho, 0.55f}, 0.4f, Color::FromBytes(200, 60, 60)), "Default", 4);
    for (float dx = -ancho / 2 + 0.5f; dx < ancho / 2; dx += 1.f) {
        GameObject& marca = Hijo(barra, "Marca", {dx, 0});
        Dibujo(marca, Sprite::Emoji("⚠️", 0.42f), "Default", 5);
    }
}

// A gunner on a ledge over a side's lane, firing along it toward the players: his bullets pass over a
// rolling ball and over the top of a single jump, and meet a double jump. The ceiling side's gunner
// stands 2 further back, so the two do not overlap in the middle of the lane.
void Tirador(GameObject& tramo, int s, float x) {
    GameObject& go = Hijo(tramo, "Pistolero", {s > 0 ? x : x - 2, Y(s, kAlturaTirador)});
    Comun::CajaObstaculo(go, PlayerBola::kTagObstaculo, {0.8f, 0.9f});
    Dibujo(Hijo(go, "Repisa", {0, -0.6f * float(s)}), Sprite::RoundedRectangle({1.3f, 0.22f}, 0.5f, kRocaClara), "Default", 3);
    Dibujo(go, Sprite::RoundedRectangle({0.9f, 1.0f}, 0.3f, Color::FromBytes(70, 70, 84)), "Default", 4);
    GameObject& arma = Hijo(go, "Arma", {-0.15f, 0});
    Dibujo(arma, Sprite::Emoji("🔫", 0.8f), "Default", 5);
    go.AddComponent<Comun::Pistolero>();
}

// A cactus hidden in a side's surface that springs out when the leader comes near.
void CactusOculto(GameObject& tramo, int s, float x) {
    GameObject& go = Hijo(tramo, "Cactus_6-1.5-4-u", {x, Y(s, -0.75f)});
    if (s < 0) go.transform().Rotate({1, 0, 0}, 180.f);
    Comun::CajaObstaculo(go, PlayerBola::kTagObstaculo, {0.7f, 1.3f});
    Dibujo(go, Sprite::Emoji("🌵", 1.45f), "Default", 1);
    go.AddComponent<Comun::Cactus>();
}

// A spinning bar over a side's lane: its sweep clears a rolling ball whatever its angle, and meets a
// ball that jumps under it.
void Aspa(GameObject& tramo, int s, float x) {
    GameObject& eje = Hijo(tramo, "Aspa", {x, Y(s, kEjeAspa)});
    eje.AddComponent<Comun::Obstaculo>()->velocidadRotacion = 80.f * float(s);
    GameObject& brazo = Hijo(eje, "Brazo", {0, 0});
    Comun::CajaObstaculo(brazo, PlayerBola::kTagObstaculo, {kLargoAspa, 0.3f});
    Dibujo(brazo, Sprite::RoundedRectangle({kLargoAspa, 0.32f}, 0.5f, Color::FromBytes(230, 120, 30)), "Default", 4);
    GameObject& centro = Hijo(eje, "Centro", {0, 0});
    Dibujo(centro, Sprite::Emoji("⚙️", 0.7f), "Default", 5);
}

// A speed pad just past the edge of a pit: a ball that rolls off the edge into it is launched across
// (past the edge, so that the ground test does not end the launch at once). A round trigger, so
// turning the pad to aim it does not move the zone.
void Lanzador(GameObject& tramo, int s, float borde) {
    GameObject& pad = Hijo(tramo, "Turbo", {borde + 1.8f, Y(s, 0.4f)});
    pad.transform().SetLocalEulerAngles({0, 0, 45.f * float(s)});
    auto* zona = pad.AddComponent<engine::CircleCollider2D>();
    zona->SetRadius(0.8f);
    zona->SetIsTrigger(true);
    pad.AddComponent<Turbo>();
    GameObject& flecha = Hijo(tramo, "Flecha", {borde - 0.5f, Y(s, 0.45f)});
    Dibujo(flecha, Sprite::Emoji(s > 0 ? "⏫" : "⏬", 0.8f), "Default", 5);
    GameObject& aro = Hijo(tramo, "Aro", {borde + 1.8f, Y(s, 0.4f)});
    Dibujo(aro, Sprite::Shape(engine::ShapeKind::Circle, {1.2f, 1.2f}, Color(1, 0.85f, 0.1f, 0.45f)), "Default", 1);
}

void Flor(GameObject& tramo, int s, float x, const char* emoji) {
    GameObject& flor = Hijo(tramo, "Flor", {x, Y(s, 0.3f)});
    Dibujo(flor, Sprite::Emoji(emoji, 0.6f), "Default", 1);
}

using Mitad = void (*)(GameObject&, int);

// The section layouts, each drawn once per side.
void Tramo1(GameObject& t, int s) {  // spikes, then a crate wall for the double jump
    Superficie(t, s, 0, 24);
    Pinchos(t, s, 7, 2);
    Cajas(t, s, 16, 3);
    Flor(t, s, 3, "🌼");
}
void Tramo2(GameObject& t, int s) {  // a pit
    Superficie(t, s, 0, 9);
    Superficie(t, s, 12, 22);
    Pinchos(t, s, 18, 2);
}
void Tramo3(GameObject& t, int s) {  // a gunner at the far end
    Superficie(t, s, 0, 24);
    Pinchos(t, s, 6, 1);
    Cajas(t, s, 13, 1);
    Tirador(t, s, 22.5f);
}
void Tramo4(GameObject& t, int s) {  // cacti that spring up
    Superficie(t, s, 0, 24);
    CactusOculto(t, s, 9);
    CactusOculto(t, s, 18);
    Flor(t, s, 4, "🌷");
}
void Tramo5(GameObject& t, int s) {  // a spinning bar
    Superficie(t, s, 0, 22);
    Aspa(t, s, 11);
}
void Tramo6(GameObject& t, int s) {  // a speed pad over a wide pit
    Superficie(t, s, 0, 10);
    Lanzador(t, s, 10);
    Superficie(t, s, 16, 28);
    Pinchos(t, s, 25, 1);
}
void Tramo7(GameObject& t, int s) {  // a step to climb, spikes on it and after it
    Superficie(t, s, 0, 26);
    Escalon(t, s, 8, 15, 1.2f);
    Pinchos(t, s, 13, 1, 1.2f);
    Pinchos(t, s, 20, 2);
}
void Tramo8(GameObject& t, int s) {  // a low bar: roll under it, then jump the spikes
    Superficie(t, s, 0, 24);
    Barra(t, s, 10, 4, 2.1f);
    Pinchos(t, s, 17, 2);
}
void Tramo9(GameObject& t, int s) {  // two pits
    Superficie(t, s, 0, 6);
    Superficie(t, s, 9, 14);
    Superficie(t, s, 17.5f, 24);
}
void Tramo10(GameObject& t, int s) {  // two gunners and a cactus
    Superficie(t, s, 0, 26);
    CactusOculto(t, s, 8);
    Tirador(t, s, 15);
    Tirador(t, s, 25);
}
void Tramo11(GameObject& t, int s) {  // two spinning bars about a pit
    Superficie(t, s, 0, 11);
    Superficie(t, s, 14, 26);
    Aspa(t, s, 6);
    Aspa(t, s, 20);
}
void Tramo12(GameObject& t, int s) {  // everything at once
    Superficie(t, s, 0, 9);
    Pinchos(t, s, 5, 1);
    Lanzador(t, s, 9);
    Superficie(t, s, 15, 28);
    CactusOculto(t, s, 22);
    Tirador(t, s, 27);
}

void Ambos(GameObject& tramo, Mitad mitad) {
    mitad(tramo, +1);
    mitad(tramo, -1);
}
}  // namespace

void TramosG041::ConfigurarCapas() {
    const int bolasSuelo = Capa(kCapaBolasSuelo), bolasTecho = Capa(kCapaBolasTecho);
    const int suelo = Capa(kCapaSuelo), techo = Capa(kCapaTecho);
    // Each side's balls roll on their own surface only; balls meet each other and every obstacle.
    engine::Physics2D::SetLayerCollisionMask(suelo, 1 << bolasSuelo);
    engine::Physics2D::SetLayerCollisionMask(techo, 1 << bolasTecho);
}

std::vector<engine::TemplateRef> TramosG041::Plantillas(engine::Scene& escena) {
    const Mitad mitades[] = {Tramo1, Tramo2, Tramo3, Tramo4, Tramo5, Tramo6,
                             Tramo7, Tramo8, Tramo9, Tramo10, Tramo11, Tramo12};
    std::vector<engine::TemplateRef> plantillas;
    for (int k = 0; k < 12; ++k) {
        const Mitad mitad = mitades[k];
        plantillas.push_back(escena.AddTemplate("Tramo" + std::to_string(k + 1), [mitad](GameObject& raiz) {
            raiz.transform().SetLocalPosition({kZonaTramos, 0, 0});
            Ambos(raiz, mitad);
            raiz.AddComponent<Comun::TramoGenerico>();
        }));
    }
    return plantillas;
}

engine::TemplateRef TramosG041::PlantillaFinal(engine::Scene& escena) {
    return escena.AddTemplate("TramoFinal", [](GameObject& raiz) {
        raiz.transform().SetLocalPosition({kZonaTramos, 0, 0});
        for (int s : {1, -1}) {
            Superficie(raiz, s, 0, 30);
            // The goal line at 2, and each player's own finish 1.4 further per player number.
            for (int jugador = 0; jugador < 6; ++jugador) {
                GameObject& marca = Hijo(raiz, "Llegada", {2.f + 1.4f * float(jugador), Y(s, 0.08f)});
                Dibujo(marca, Sprite::RoundedRectangle({0.3f, 0.16f}, 0.5f, Color(1, 1, 1, 0.85f)), "Default", 4);
            }
            GameObject& bandera = Hijo(raiz, "Bandera", {2, Y(s, 0.8f)});
            Dibujo(bandera, Sprite::Emoji("🏁", 1.4f), "Default", 5);
            GameObject& copa = Hijo(raiz, "Copa", {24, Y(s, 0.7f)});
            Dibujo(copa, Sprite::Emoji("🏆", 1.3f), "Default", 5);
        }
        // A chequered band across the whole height at the goal line.
        for (int fila = 0; fila < 14; ++fila) {
            GameObject& casilla = Hijo(raiz, "Meta", {2.f + (fila % 2 == 0 ? -0.25f : 0.25f), -3.25f + 0.5f * float(fila)});
            Dibujo(casilla, Sprite::Shape(engine::ShapeKind::Rectangle, {0.5f, 0.5f}, Color(0.1f, 0.1f, 0.1f, 0.8f)), "Default", 1);
        }
        raiz.AddComponent<Comun::TramoFinal>();
    });
}

void TramosG041::ConstruirInicio(GameObject& tramo) {
    tramo.transform().SetPosition({kZonaTramos, 0, 0});
    for (int s : {1, -1}) Superficie(tramo, s, 0, 26);
    auto* inicio = tramo.AddComponent<Comun::Tramo00>();
    // Three looks of the start, one per level in turn, all within the start's own width.
    const char* adornos[3][3] = {{"🏠", "🌳", "🌼"}, {"🌻", "🌻", "🐞"}, {"🌲", "⛺", "🍄"}};
    for (int k = 0; k < 3; ++k) {
        GameObject& disposicion = Hijo(tramo, "Disposicion" + std::to_string(k), {0, 0});
        for (int s : {1, -1})
            for (int j = 0; j < 3; ++j) {
                GameObject& adorno = Hijo(disposicion, "Adorno", {3.f + 9.f * float(j), Y(s, 0.55f)});
                Dibujo(adorno, Sprite::Emoji(adornos[k][j], 1.1f), "Default", 1);
            }
        inicio->disposiciones.push_back(&disposicion);
    }
}

}  // namespace N041_BolaSaltarina
