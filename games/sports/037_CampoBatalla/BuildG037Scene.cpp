#include "games/sports/037_CampoBatalla/BuildG037Scene.h"

#include <string>

#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/037_CampoBatalla/Escuadron.h"
#include "games/sports/037_CampoBatalla/G037_CampoBatalla.h"
#include "games/sports/037_CampoBatalla/PlayerBatalla.h"
#include "games/sports/037_CampoBatalla/Tropa.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/Widgets.h"

namespace N037_CampoBatalla {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using shell::Ancla;
using shell::Widgets;

constexpr int kLado = PlayerBatalla::kLado;
// Canvas units (the 1080-high reference) from the screen's middle to each board's middle, and the
// strip of buttons above each board.
constexpr float kCentroTablero = 378;
constexpr engine::Vector2 kTira{640, 190};
constexpr float kBoton = 150;

// A player: his board's backdrop (tinted in his colour by the game base) with its 7x7 cells, laid
// around the middle of the board.
void ConstruirJugador(GameObject& raiz) {
    // A hair short of the 7 cells, so the two boards side by side show a seam.
    const float lado = float(kLado) - 0.06f;
    Dibujo(raiz, Sprite::RoundedRectangle({lado, lado}, 0.03f), "Default", 0);
    const float medio = float(kLado - 1) / 2;
    for (int y = 0; y < kLado; ++y)
        for (int x = 0; x < kLado; ++x)
            Dibujo(Hijo(raiz, "Celda", {float(x) - medio, float(y) - medio}),
                   Sprite::RoundedRectangle({0.9f, 0.9f}, 0.12f, Color(1, 1, 1, 0.3f)), "Default", 1);
    raiz.AddComponent<PlayerBatalla>();
}

// A squad button: its image (the squad's icon, set at its start), and a badge with its level as its
// child 0 holding the text as child 0.
void ConstruirEscuadron(GameObject& raiz) {
    raiz.AddComponent<engine::RectTransform>()->sizeDelta = {kBoton, kBoton};
    // The icon comes from the game's squad icons at the squad's start.
    raiz.AddComponent<engine::Image>();
    engine::Image* insignia = Widgets::Panel("Nivel", raiz.transform(), Ancla::Punto({1, 1}, {6, 6}, {56, 56}),
                                             Color::FromBytes(30, 30, 45), 0.5f);
    insignia->raycastTarget = false;
    Widgets::Texto("Texto", insignia->transform(), Ancla::Llenar(), "", 38, engine::TextAlign::MiddleCenter, Color::white());
    auto* escuadron = raiz.AddComponent<Escuadron>();
    raiz.AddComponent<engine::Button>()->onClick.AddListener(escuadron, &Escuadron::ClickEscuadron);
}

void ConstruirTropa(GameObject& raiz) {
    Dibujo(raiz, Sprite::Emoji("🏹", 0.7f), "Default", 3);
    raiz.AddComponent<Tropa>();
}

// The strip of a player's buttons above his board, tinted in his colour at the start.
GameObject* Tira(engine::Transform& lienzo, const std::string& nombre, float x) {
    engine::Image* tira = Widgets::Panel(nombre, lienzo, Ancla::Punto({0.5f, 1}, {x, -14}, kTira), Color(1, 1, 1, 0.3f), 0.3f);
    tira->raycastTarget = false;
    return &tira->gameObject();
}

}  // namespace
}  // namespace N037_CampoBatalla

void BuildG037Scene(engine::Scene& scene) {
    using namespace N037_CampoBatalla;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {.fondo = Color::FromBytes(40, 56, 44)});
    GameObject* controlador = GameObject::Create("G037_CampoBatalla");
    auto* juego = controlador->AddComponent<G037_CampoBatalla>();
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("PlayerBatalla", ConstruirJugador);
    juego->prefabEscuadron = scene.AddTemplate("Escuadron", ConstruirEscuadron);
    juego->prefabTropa = scene.AddTemplate("Tropa", ConstruirTropa);
    juego->tropas0GO = GameObject::Create("Tropas0");
    juego->tropas1GO = GameObject::Create("Tropas1");
    engine::Transform& lienzo = base.lienzo->transform();
    juego->escuadron0GO = Tira(lienzo, "Escuadrones0", -kCentroTablero);
    juego->escuadron1GO = Tira(lienzo, "Escuadrones1", kCentroTablero);
    juego->sprEscuadrones = {Sprite::Emoji("🏹")};
}
