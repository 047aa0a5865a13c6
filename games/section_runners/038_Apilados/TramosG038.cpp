#include "games/section_runners/038_Apilados/TramosG038.h"

#include <string>

#include "games/common/Cactus.h"
#include "games/common/PiezasEscena.h"
#include "games/common/Pistolero.h"
#include "games/common/TramosRunner.h"
#include "games/section_runners/038_Apilados/Cabeza.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N038_Apilados {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
const Color kHierba = Color::FromBytes(96, 190, 80);
const Color kTierra = Color::FromBytes(156, 108, 66);
const Color kPiedra = Color::FromBytes(128, 118, 150);
const Color kPeligro = Color::FromBytes(222, 52, 52);
constexpr float kZonaTramos = -200;
// The deadly faces stand just inside the block of ground, a quarter short of its top and bottom, so
// a column riding over the top, under the bottom or dropping off the far end never brushes them.
constexpr float kCara = 0.15f;
constexpr float kMargenCara = 0.1f;
constexpr float kMargenAltoCara = 0.25f;
constexpr float kHolgura = 0.05f;

// World height on the floor side of a point this far above the floor.
float Y(float altura) { return -TramosG038::kSuperficie + altura; }

using Comun::Dibujo;
using Comun::Hijo;

// The floor and the ceiling of a section from x 0 to ancho.
void Superficies(GameObject& tramo, float ancho) {
    for (int s : {1, -1}) {
        const float y = float(s) * -(TramosG038::kSuperficie + TramosG038::kGrosor / 2);
        GameObject& bloque = Hijo(tramo, s > 0 ? "Suelo" : "Techo", {ancho / 2, y});
        Dibujo(bloque, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, TramosG038::kGrosor}, s > 0 ? kTierra : kPiedra), "Default", 2);
        bloque.AddComponent<engine::BoxCollider2D>()->SetSize({ancho, TramosG038::kGrosor});
        GameObject& borde = Hijo(bloque, "Borde", {0, float(s) * (TramosG038::kGrosor / 2 - 0.15f)});
        Dibujo(borde, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, 0.3f}, s > 0 ? kHierba : Color::Lerp(kPiedra, Color::white(), 0.3f)), "Default", 3);
    }
}

// A block of ground from x0 to x1 and from height a to b over the floor: plain ground on top and
// underneath, deadly on both faces. Standing on the floor (a = 0) it is a step to stack over;
// hanging in the air it can be passed under or over.
void Losa(GameObject& capa, float x0, float x1, float a, float b) {
    const float ancho = x1 - x0, alto = b - a;
    GameObject& losa = Hijo(capa, "Losa", {(x0 + x1) / 2, Y((a + b) / 2)});
    Dibujo(losa, Sprite::RoundedRectangle({ancho, alto}, 0.12f, a > 0 ? kPiedra : kTierra), "Default", 4);
    losa.AddComponent<engine::BoxCollider2D>()->SetSize({ancho - 2 * kMargenCara, alto - 2 * kHolgura});
    GameObject& cesped = Hijo(losa, "Cesped", {0, alto / 2 - 0.12f});
    Dibujo(cesped, Sprite::RoundedRectangle({ancho, 0.24f}, 0.4f, kHierba), "Default", 5);
    for (int lado : {-1, 1}) {
        GameObject& cara = Hijo(losa, "Cara", {float(lado) * (ancho / 2 - kCara / 2), 0});
        Comun::CajaObstaculo(cara, Cabeza::kTagObstaculo, {kCara, alto - 2 * kMargenAltoCara});
        Dibujo(cara, Sprite::Shape(engine::ShapeKind::Rectangle, {0.22f, alto - 0.3f}, kPeligro), "Default", 6);
        for (float h = -alto / 2 + 0.45f; h < alto / 2 - 0.3f; h += 0.8f) {
            GameObject& pincho = Hijo(cara, "Pincho", {float(lado) * 0.12f, h});
            const float d = float(lado) * 0.28f;
            Dibujo(pincho, Sprite::Polygon({{0, -0.22f}, {d, 0}, {0, 0.22f}}, {0.3f, 0.44f}, kPeligro), "Default", 6);
        }
    }
}

// A cactus hidden in the floor that springs up 0.9 when the leader comes within 6: it knocks the
// lowest block of a column away, and a head without blocks dies on it.
void CactusOculto(GameObject& capa, float x) {
    GameObject& go = Hijo(capa, "Cactus_6-0.9-4-u", {x, Y(-0.5f)});
    Comun::CajaObstaculo(go, Cabeza::kTagObstaculo, {0.5f, 1.f});
    Dibujo(go, Sprite::Emoji("🌵", 1.1f), "Default", 1);
    go.AddComponent<Comun::Cactus>();
}

// A hovering gunner high over the lane: its bullets fly back along the lane at its height.
void Dron(GameObject& capa, float x) {
    GameObject& go = Hijo(capa, "Pistolero", {x, Y(TramosG038::kAlturaDron)});
    Dibujo(go, Sprite::Emoji("🛸", 1.2f), "Default", 6);
    GameObject& arma = Hijo(go, "Arma", {-0.6f, -0.1f});
    Dibujo(arma, Sprite::Emoji("🔫", 0.7f), "Default", 7);
    go.AddComponent<Comun::Pistolero>();
}

void Flor(GameObject& capa, float x, const char* emoji) {
    GameObject& flor = Hijo(capa, "Flor", {x, Y(0.35f)});
    Dibujo(flor, Sprite::Emoji(emoji, 0.7f), "Default", 1);
}

// The floor layouts, by section: the width and what stands on the floor side.
struct Disposicion {
    float ancho;
    void (*llenar)(GameObject&);
};

const Disposicion kDisposiciones[12] = {
    {22, [](GameObject& c) { Losa(c, 7, 11, 0, 1); Losa(c, 15, 19, 0, 2); Flor(c, 3, "🌼"); }},
    {22, [](GameObject& c) { CactusOculto(c, 8); Losa(c, 14, 18, 0, 1); Flor(c, 20, "🌷"); }},
    {24, [](GameObject& c) { Losa(c, 8, 11, 2, 3); Losa(c, 16, 20, 0, 2); Dron(c, 21); }},
    {24, [](GameObject& c) { Losa(c, 4, 8, 0, 3); CactusOculto(c, 15); CactusOculto(c, 20); }},
    {22, [](GameObject& c) { Losa(c, 6, 9, 1, 2); Losa(c, 14, 19, 0, 1); Flor(c, 11, "🌻"); }},
    {24, [](GameObject& c) { Losa(c, 5, 17, 2, 3); Losa(c, 9, 12, 0, 1); }},
    {26, [](GameObject& c) { Losa(c, 4, 8, 0, 1); Losa(c, 8, 12, 0, 2); Losa(c, 12, 16, 0, 3); Flor(c, 21, "🍄"); }},
    {24, [](GameObject& c) { CactusOculto(c, 6); Losa(c, 11, 14, 2, 3); CactusOculto(c, 19); }},
    {26, [](GameObject& c) { Losa(c, 5, 8, 0, 2); Losa(c, 12, 15, 3, 4); Losa(c, 19, 23, 0, 2); Dron(c, 24); }},
    {26, [](GameObject& c) { Dron(c, 10); Losa(c, 13, 17, 0, 2); Dron(c, 21); }},
    {26, [](GameObject& c) { Losa(c, 4, 10, 4, 5); Losa(c, 13, 16, 0, 3); CactusOculto(c, 22); }},
    {28, [](GameObject& c) {
         Losa(c, 3, 6, 0, 1); CactusOculto(c, 10); Losa(c, 16, 19, 2, 3); Losa(c, 21, 25, 0, 3); Dron(c, 26);
     }},
};
}  // namespace

std::vector<engine::TemplateRef> TramosG038::Plantillas(engine::Scene& escena) {
    std::vector<engine::TemplateRef> plantillas;
    for (int k = 0; k < 12; ++k) {
        const Disposicion disposicion = kDisposiciones[k];
        const std::string numero = std::to_string(k + 1);
        // The floor layout alone, for the section's turned-over copy on the ceiling.
        engine::TemplateRef espejo = escena.AddTemplate("Disposicion" + numero, [disposicion](GameObject& raiz) {
            disposicion.llenar(raiz);
        });
        plantillas.push_back(escena.AddTemplate("Tramo" + numero, [disposicion, espejo](GameObject& raiz) {
            raiz.transform().SetLocalPosition({kZonaTramos, 0, 0});
            Superficies(raiz, disposicion.ancho);
            disposicion.llenar(*GameObject::Create("Disposicion", &raiz.transform()));
            raiz.AddComponent<Comun::TramoGenerico>()->espejoGO = espejo;
        }));
    }
    return plantillas;
}

engine::TemplateRef TramosG038::PlantillaFinal(engine::Scene& escena) {
    return escena.AddTemplate("TramoFinal", [](GameObject& raiz) {
        raiz.transform().SetLocalPosition({kZonaTramos, 0, 0});
        Superficies(raiz, 50);
        for (int s : {1, -1}) {
            // The goal line at 2, and each player's own finish 1.4 further per player number.
            for (int jugador = 0; jugador < 6; ++jugador) {
                GameObject& marca = Hijo(raiz, "Llegada", {2.f + 1.4f * float(jugador), float(s) * Y(0.1f)});
                Dibujo(marca, Sprite::RoundedRectangle({0.3f, 0.2f}, 0.5f, Color(1, 1, 1, 0.9f)), "Default", 4);
            }
            GameObject& bandera = Hijo(raiz, "Bandera", {2, float(s) * Y(1.f)});
            Dibujo(bandera, Sprite::Emoji("🏁", 1.8f), "Default", 5)->flipY = s < 0;
            GameObject& copa = Hijo(raiz, "Copa", {16, float(s) * Y(0.9f)});
            Dibujo(copa, Sprite::Emoji("🏆", 1.6f), "Default", 5)->flipY = s < 0;
        }
        // A chequered band across the whole lane height at the goal line.
        for (int fila = 0; fila < 22; ++fila) {
            GameObject& casilla = Hijo(raiz, "Meta", {2.f + (fila % 2 == 0 ? -0.25f : 0.25f), -5.25f + 0.5f * float(fila)});
            Dibujo(casilla, Sprite::Shape(engine::ShapeKind::Rectangle, {0.5f, 0.5f}, Color(0.1f, 0.1f, 0.1f, 0.75f)), "Default", 1);
        }
        raiz.AddComponent<Comun::TramoFinal>();
    });
}

void TramosG038::ConstruirInicio(GameObject& tramo) {
    tramo.transform().SetPosition({kZonaTramos, 0, 0});
    Superficies(tramo, 40);
    auto* inicio = tramo.AddComponent<Comun::Tramo00>();
    // Three looks of the start, one per level in turn.
    const char* adornos[3][3] = {{"🏠", "🌳", "🌼"}, {"🌻", "🐞", "🌻"}, {"🌲", "⛺", "🍄"}};
    for (int k = 0; k < 3; ++k) {
        GameObject& disposicion = Hijo(tramo, "Disposicion" + std::to_string(k), {0, 0});
        for (int s : {1, -1})
            for (int j = 0; j < 3; ++j) {
                GameObject& adorno = Hijo(disposicion, "Adorno", {4.f + 13.f * float(j), float(s) * Y(0.6f)});
                Dibujo(adorno, Sprite::Emoji(adornos[k][j], 1.2f), "Default", 1)->flipY = s < 0;
            }
        inicio->disposiciones.push_back(&disposicion);
    }
}

}  // namespace N038_Apilados
