/*
 * Builds the side-view pitch, the ball and the player template, then hands them to the controller.
 * The ground, walls, ceiling and crossbars come from Caja, which gives each a picture and a
 * collider of one size, while nets, faces and boots are pictures alone. The box is measured from
 * kSuelo, kTecho and kMedioAncho, so changing one of them moves the pieces that depend on it
 * together.
 */
#include "games/sports/033_Cabezudos/BuildG033Scene.h"

#include <string>

#include "games/common/PiezasCampo.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/033_Cabezudos/G033_Cabezudos.h"
#include "games/sports/033_Cabezudos/PlayerCabezudo.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N033_Cabezudos {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vector2;

// The ground's top sits low enough that a standing player is below the standing height.
constexpr float kSuelo = -3.35f;
// Distance from the centre to the inner face of each side wall. With kTecho and kSuelo it makes a
// playing space 10 wide and 6.95 high.
constexpr float kMedioAncho = 5.f;
constexpr float kTecho = 3.6f;
constexpr float kRadioCabeza = 0.45f;

// No rigidbody is added, so the piece is a fixed obstacle.
void Caja(GameObject& padre, const std::string& nombre, Vector2 centro, Vector2 tamano, Color color) {
    GameObject& go = Hijo(padre, nombre, centro);
    Dibujo(go, Sprite::Shape(ShapeKind::Rectangle, tamano, color), "Default", 1);
    go.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
}

void ConstruirCampo() {
    GameObject* campo = GameObject::Create("Campo");
    campo->transform().SetPosition({0, (kTecho + kSuelo) / 2, 0});
    Dibujo(*campo, Sprite::Shape(ShapeKind::Rectangle, {2 * kMedioAncho, kTecho - kSuelo}, Color::FromBytes(120, 190, 240)), "Fondo-9");
    GameObject* bordes = GameObject::Create("Bordes");
    // The slab is 1 thick and centred half a unit below kSuelo, from -4.35 to -3.35, so its top
    // face is the ground line. The extra unit of width carries it under both side walls and leaves
    // no gap in the corners.
    Caja(*bordes, "Suelo", {0, kSuelo - 0.5f}, {2 * kMedioAncho + 1, 1}, Color::FromBytes(60, 160, 70));
    Caja(*bordes, "Techo", {0, kTecho + 0.15f}, {2 * kMedioAncho + 1, 0.3f}, Color::FromBytes(90, 90, 110));
    for (float lado : {-1.f, 1.f}) {
        // On the right the centre is at 5.25 with a thickness of 0.5, which puts the inner face
        // exactly at x = 5.
        Caja(*bordes, "Pared", {lado * (kMedioAncho + 0.25f), (kTecho + kSuelo) / 2}, {0.5f, kTecho - kSuelo}, Color::FromBytes(90, 90, 110));
        // A goal at each end: its net and the crossbar the ball bounces off.
        Dibujo(Hijo(*bordes, "Red", {lado * (kMedioAncho - 0.4f), kSuelo + 0.9f}),
               Sprite::Shape(ShapeKind::Rectangle, {0.8f, 1.8f}, Color(1, 1, 1, 0.35f)), "Fondo-8");
        // The bar runs from x = 4.2 to the wall at 5, and its underside, 1.8 above the ground,
        // meets the top of the net. The net has no collider, so the ball can roll in below the
        // bar.
        Caja(*bordes, "Larguero", {lado * (kMedioAncho - 0.4f), kSuelo + 1.85f}, {0.8f, 0.1f}, Color::white());
    }
    Dibujo(Hijo(*bordes, "Centro", {0, kSuelo - 0.02f}), Sprite::Shape(ShapeKind::Rectangle, {0.06f, 0.04f}, Color::white()), "Default", 2);
}

GameObject* ConstruirPelota() {
    GameObject* pelota = GameObject::Create("Pelota");
    pelota->transform().SetPosition({0, 0, 0});
    Dibujo(*pelota, Sprite::Emoji("⚽", 0.42f), "Default", 5);
    auto* rb = pelota->AddComponent<engine::Rigidbody2D>();
    // An impulse is divided by the mass, so each unit of it changes the ball's speed by 20;
    // changing this mass alters every kick.
    rb->SetMass(0.05f);
    auto* circulo = pelota->AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.2f);
    circulo->SetSharedMaterial({0.2f, 0.6f});
    return pelota;
}

// A player: a big round head in his colour with a face, and a boot in front.
void ConstruirJugador(GameObject& raiz) {
    Dibujo(raiz, Sprite::Shape(ShapeKind::Circle, {2 * kRadioCabeza, 2 * kRadioCabeza}), "Default", 3);
    // Face and boot are placed for a player looking right; PrepararJugador mirrors their x for the
    // odd players. Neither has a collider, as the kick is decided by distance in PlayerCabezudo.
    Dibujo(Hijo(raiz, "Cara", {0.08f, 0.05f}), Sprite::Emoji("😠", 0.55f), "Default", 4);
    Dibujo(Hijo(raiz, "Bota", {0.22f, -0.4f}), Sprite::Emoji("👟", 0.3f), "Default", 4);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // A round body would otherwise roll along the ground and turn the face and boot with it.
    rb->SetFreezeRotation(true);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(kRadioCabeza);
    circulo->SetSharedMaterial({0.f, 0.f});
    raiz.AddComponent<PlayerCabezudo>();
}

}  // namespace
}  // namespace N033_Cabezudos

void BuildG033Scene(engine::Scene& scene) {
    using namespace N033_Cabezudos;
    // The view sits low, so the pitch stands above the bottom sticks' height between them.
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Joysticks,
        .fondo = Color::FromBytes(40, 90, 50),
        .posicionCamara = {0, -1.2f, -10},
        .marcadores = true,
    });
    Comun::ApartarDelCampo(base, 0.62f);
    ConstruirCampo();
    GameObject* controlador = GameObject::Create("G033_Cabezudos");
    auto* juego = controlador->AddComponent<G033_Cabezudos>();
    // The rest of the game reaches the scene through these references: players find the ball by
    // pelotaGO, and AlEmpezar writes no scores without marcadoresJugadores.
    juego->controlJoystick = base.joysticks;
    juego->marcadoresJugadores = base.marcadores;
    juego->pelotaGO = ConstruirPelota();
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("PlayerCabezudo", ConstruirJugador);
}
