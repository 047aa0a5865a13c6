/*
 * Assembles a round football field whose goals sit on the rim beside the players' seats.
 * BuildG006Scene adds the game component first, because ConstruirCampo stores the goals and their
 * closing pieces in it; the ball and the figure template follow. Two contracts tie these objects
 * to the running game: the tags tell the ball what it has hit, and a goal's place among its
 * siblings is its number.
 */
#include "games/sports/006_Futbol/BuildG006Scene.h"

#include <cmath>

#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasCampo.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/006_Futbol/G006_Futbol.h"
#include "games/sports/006_Futbol/Pelota.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"

namespace N006_Futbol {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vector2;

constexpr float kRadioCampo = 4.3f;
// Goal centres lie 0.2 inside the drawn edge (4.3) and 0.2 beyond the 3.9 at which the game holds
// the figures' centres, so a figure can reach its goal's mouth but not run out past it.
constexpr float kRadioPorterias = 4.1f;
constexpr float kRadioFigura = 0.26f;
constexpr float kRadioPelota = 0.22f;
constexpr Vector2 kPorteria{1.9f, 0.36f};
// Each goal beside its seat, clockwise from up: the corners' seats at the diagonals, the middle seats
// (moved to the short edges) at the sides.
constexpr float kAnguloAsiento[G006_Futbol::kPorterias] = {225, 270, 135, 45, 90, 315};

engine::ClipSynth::Samples SonidoGol() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(330, 990, 0.45f, engine::Waveform::Triangle, 0.4f), 0.01f, 0.2f);
}

// Angles run clockwise from up, so sine gives x and cosine gives y, the reverse of the usual
// pairing. Seat 3 at 45 degrees lands up and to the right; seat 0 at 225 lands down and to the
// left.
Vector2 EnBorde(int asiento, float radio) {
    const float a = kAnguloAsiento[asiento] * engine::Mathf::Deg2Rad;
    return {radio * std::sin(a), radio * std::cos(a)};
}

// Placed on the edge, its local up toward the centre.
void ColocarEnBorde(GameObject& go, int asiento) {
    const Vector2 p = EnBorde(asiento, kRadioPorterias);
    go.transform().SetPosition({p.x, p.y, 0});
    // atan2 gives the direction from the goal to the centre measured from +x, and the 90 taken off
    // makes local up, not local right, point that way. For the seat at 270 degrees the goal is at
    // (-4.1, 0), the direction is 0 and the rotation -90, which turns up toward +x.
    go.transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(-p.y, -p.x) * engine::Mathf::Rad2Deg - 90.f));
}

void ConstruirCampo(G006_Futbol& juego) {
    GameObject* campo = GameObject::Create("Campo");
    Dibujo(*campo, Sprite::Shape(ShapeKind::Circle, {2 * kRadioCampo + 0.5f, 2 * kRadioCampo + 0.5f}, Color::FromBytes(235, 235, 235)), "Fondo-9");
    Dibujo(Hijo(*campo, "Cesped"), Sprite::Shape(ShapeKind::Circle, {2 * kRadioCampo, 2 * kRadioCampo}, Color::FromBytes(48, 150, 62)), "Fondo-9", 1);
    for (int k = 0; k < 4; ++k) {
        // The discs shrink from 6.7 to 4.8, 2.9 and 1.0 across, each drawn over the one before by
        // its rising order. What stays visible of them is a set of rings in alternating greens.
        const float r = 2 * kRadioCampo - 1.9f * float(k + 1);
        Dibujo(Hijo(*campo, "Franja"), Sprite::Shape(ShapeKind::Circle, {r, r}, k % 2 ? Color::FromBytes(48, 150, 62) : Color::FromBytes(60, 166, 74)),
               "Fondo-9", 2 + k);
    }
    Dibujo(Hijo(*campo, "Centro"), Sprite::Shape(ShapeKind::Circle, {0.16f, 0.16f}, Color(1, 1, 1, 0.5f)), "Fondo-8");
    Comun::BordeElipse(*campo, "Borde", {kRadioCampo, kRadioCampo}, 72, 0.8f);

    juego.porteriasGO = GameObject::Create("Porterias");
    juego.cierresGO = GameObject::Create("Cierres");
    // Creation order is part of the rules: the ball reports a goal by its sibling index, and the
    // game shows closing piece k when goal k is hidden. Another child added among these, or a
    // different order, would credit goals to the wrong player.
    for (int k = 0; k < G006_Futbol::kPorterias; ++k) {
        GameObject& porteria = Hijo(*juego.porteriasGO, "Porteria" + std::to_string(k));
        porteria.tag = G006_Futbol::kTagPorteria;
        Dibujo(porteria, Sprite::RoundedRectangle(kPorteria, 0.08f), "Default", 2);
        Dibujo(Hijo(porteria, "Red"), Sprite::Emoji("🥅", 0.55f), "Default", 3);
        porteria.AddComponent<engine::BoxCollider2D>()->SetSize(kPorteria);
        ColocarEnBorde(porteria, k);
        GameObject& cierre = Hijo(*juego.cierresGO, "Cierre" + std::to_string(k));
        Dibujo(cierre, Sprite::RoundedRectangle({kPorteria.x, 0.2f}, 0.06f, Color::FromBytes(190, 190, 190)), "Default", 1);
        ColocarEnBorde(cierre, k);
        cierre.transform().Translate({0, -0.08f, 0});
    }
}

GameObject* ConstruirPelota() {
    GameObject* pelota = GameObject::Create("Pelota");
    Dibujo(*pelota, Sprite::Shape(ShapeKind::Circle, {2 * kRadioPelota, 2 * kRadioPelota}), "Default", 6);
    Dibujo(Hijo(*pelota, "Balon"), Sprite::Emoji("⚽", 2.1f * kRadioPelota), "Default", 7);
    // The drag slows the ball between touches, so it does not roll on forever after one push.
    Comun::BolaDesdeArriba(*pelota, kRadioPelota, 0.1f, 0.8f)->SetDrag(0.6f);
    pelota->AddComponent<Pelota>();
    return pelota;
}

// A figure in its player's colour with a white nose on the way it runs (its local +x), and the dust
// of its run shown while it runs.
void ConstruirFutbolista(GameObject& raiz) {
    raiz.tag = G006_Futbol::kTagFutbolista;
    Dibujo(raiz, Sprite::Shape(ShapeKind::Circle, {2 * kRadioFigura, 2 * kRadioFigura}), "Default", 4);
    GameObject& nariz = Hijo(raiz, "Nariz", {kRadioFigura + 0.08f, 0});
    nariz.transform().SetLocalEulerAngles({0, 0, -90});
    Dibujo(nariz, Sprite::Shape(ShapeKind::Triangle, {0.3f, 0.22f}, Color::white()), "Default", 5);
    Dibujo(Hijo(raiz, "Ojo", {0.08f, 0}), Sprite::Shape(ShapeKind::Circle, {0.16f, 0.16f}, Color::white()), "Default", 5);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // The game moves the figures through their transforms, so the body is kinematic and a hit from
    // the ball does not push it. The ball's own push comes from Pelota when it sees the figure's
    // tag.
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(kRadioFigura);
}

}  // namespace
}  // namespace N006_Futbol

void BuildG006Scene(engine::Scene& scene) {
    using namespace N006_Futbol;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = 5.9f,
        .fondo = Color::FromBytes(22, 44, 30),
        .sonidos = {{"G006_Gol", SonidoGol}},
        .marcadores = true,
    });
    // The round field fills the screen's height: every seat beside it, the pause over its top right.
    Comun::ApartarDelCampo(base, 0.62f);

    GameObject* controlador = GameObject::Create("G006_Futbol");
    Comun::Fuente(*controlador, "G006_Gol");
    // The component goes on before the field is built, since ConstruirCampo writes into it. The
    // sound source is already on the object, where AlDespertar looks for it.
    auto* juego = controlador->AddComponent<G006_Futbol>();
    ConstruirCampo(*juego);
    juego->controlBotones = base.botones;
    juego->marcadoresJugadores = base.marcadores;
    // Clear of the middle seats' scoreboards, which stay on the long edges.
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 400);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("Futbolista", ConstruirFutbolista);
    juego->pelotaGO = ConstruirPelota();
}
