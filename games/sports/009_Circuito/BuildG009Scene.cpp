/*
 * Builds the oval circuit's scene: track, walls, checkpoints, start boxes and the car template.
 * The two ellipses drive nearly everything, since the painted discs, the walls and the length and
 * angle of each checkpoint are computed from them. ConstruirPista stores the checkpoint and start
 * box parents in the controller, so the controller has to exist before the track is built. The
 * joysticks and scoreboards come from the shared preamble, and the car is registered as a template
 * rather than placed.
 */
#include "games/sports/009_Circuito/BuildG009Scene.h"

#include <cmath>
#include <string>

#include "games/common/PiezasCampo.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/009_Circuito/Coche.h"
#include "games/sports/009_Circuito/G009_Circuito.h"
#include "games/sports/009_Circuito/PuntoControl.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N009_Circuito {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vector2;

// The track between two ellipses; the checkpoints every 30 degrees from the bottom, anticlockwise.
constexpr Vector2 kExterior{5.2f, 4.0f};
// The lane between the ellipses is 2.5 wide at top and bottom and 2.6 at the sides.
constexpr Vector2 kInterior{2.6f, 1.5f};
// Tied to the 30 degree step in ConstruirPista: 12 x 30 closes the lap. Change one and the other
// must follow.
constexpr int kPuntosControl = 12;
constexpr Vector2 kCoche{0.5f, 0.28f};
// Two columns of boxes between the last checkpoint and the finish line, clear of both.
constexpr Vector2 kCajas[6] = {{-0.42f, -1.95f}, {-0.42f, -2.65f}, {-0.42f, -3.35f},
                               {-1.0f, -1.95f}, {-1.0f, -2.65f}, {-1.0f, -3.35f}};

engine::ClipSynth::Samples SonidoVuelta() {
    auto muestras = engine::ClipSynth::Tone(880, 0.12f, engine::Waveform::Square, 0.3f);
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(1175, 0.2f, engine::Waveform::Square, 0.3f));
    // Faded after joining, so the fades fall on the ends of the whole clip and not between the two
    // notes.
    engine::ClipSynth::Fade(muestras, 0.01f, 0.1f);
    return muestras;
}

// The angle is the ellipse's parameter, not the direction seen from the centre, except on the
// axes. At -60 the outer point is (2.6, -3.46), which lies at about -53 degrees.
Vector2 EnElipse(Vector2 ejes, float grados) {
    const float t = grados * engine::Mathf::Deg2Rad;
    return {ejes.x * std::cos(t), ejes.y * std::sin(t)};
}

void ConstruirPista(G009_Circuito& juego) {
    GameObject* pista = GameObject::Create("Pista");
    // Four discs share one centre, so their orders 0 to 3 must rise from the largest to the
    // smallest or the larger would cover the rest. The extra 0.3 shows as a white rim 0.15 wide.
    Dibujo(*pista, Sprite::Shape(ShapeKind::Circle, kExterior * 2.f + Vector2{0.3f, 0.3f}, Color::white()), "Fondo-9");
    Dibujo(Hijo(*pista, "Asfalto"), Sprite::Shape(ShapeKind::Circle, kExterior * 2.f, Color::FromBytes(70, 70, 78)), "Fondo-9", 1);
    Dibujo(Hijo(*pista, "Bordillo"), Sprite::Shape(ShapeKind::Circle, kInterior * 2.f + Vector2{0.3f, 0.3f}, Color::white()), "Fondo-9", 2);
    Dibujo(Hijo(*pista, "Isla"), Sprite::Shape(ShapeKind::Circle, kInterior * 2.f, Color::FromBytes(60, 150, 70)), "Fondo-9", 3);
    Dibujo(Hijo(*pista, "Trofeo"), Sprite::Emoji("🏆", 1.f), "Fondo-8");
    // The walls use the same ellipses as the painted edges, so resizing the track moves both.
    Comun::BordeElipse(*pista, "MuroExterior", kExterior, 96, 0.2f);
    Comun::BordeElipse(*pista, "MuroInterior", kInterior, 96, 0.2f);

    juego.puntosControlGO = GameObject::Create("PuntosControl");
    for (int k = 0; k < kPuntosControl; ++k) {
        // k = 0 is the finish at the bottom, k = 3 the right side, k = 6 the top. Child order
        // therefore follows the lap.
        const float grados = -90.f + 30.f * float(k);
        const Vector2 dentro = EnElipse(kInterior, grados);
        const Vector2 fuera = EnElipse(kExterior, grados);
        const Vector2 medio = (dentro + fuera) * 0.5f;
        const float largo = engine::Vec2::Distance(dentro, fuera);
        GameObject& punto = Hijo(*juego.puntosControlGO, k == 0 ? "Meta" : "PuntoControl" + std::to_string(k), medio);
        // Turns local x to run from the inner edge to the outer; at the finish that is -90
        // degrees, straight down.
        punto.transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(fuera.y - dentro.y, fuera.x - dentro.x) * engine::Mathf::Rad2Deg));
        auto* caja = punto.AddComponent<engine::BoxCollider2D>();
        // Reaches 0.2 past the track at both ends, so a car hugging a wall still crosses it.
        caja->SetSize({largo + 0.4f, 0.25f});
        // A trigger reports the crossing without stopping the car.
        caja->SetIsTrigger(true);
        punto.AddComponent<PuntoControl>();
        if (k == 0) {
            // The chequered finish line.
            const int cuadros = int(largo / 0.25f);
            // At the finish the line is 2.5 long: 10 columns in two rows, centred from -1.125 to
            // 1.125. The parity of column plus row alternates the colours.
            for (int c = 0; c < cuadros; ++c)
                for (int fila = 0; fila < 2; ++fila)
                    Dibujo(Hijo(punto, "Cuadro", {-largo / 2 + 0.125f + 0.25f * float(c), -0.125f + 0.25f * float(fila)}),
                           Sprite::Shape(ShapeKind::Rectangle, {0.25f, 0.25f}, (c + fila) % 2 ? Color::black() : Color::white()), "Fondo-8");
        } else {
            Dibujo(punto, Sprite::Shape(ShapeKind::Rectangle, {largo, 0.06f}, Color(1, 1, 1, 0.25f)), "Fondo-8");
        }
    }
    juego.CajasSalidaGO = GameObject::Create("CajasSalida");
    for (int k = 0; k < 6; ++k) {
        GameObject& caja = Hijo(*juego.CajasSalidaGO, "Caja" + std::to_string(k), kCajas[k]);
        Dibujo(caja, Sprite::RoundedRectangle(kCoche + Vector2{0.16f, 0.16f}, 0.05f, Color(1, 1, 1, 0.2f)), "Fondo-8");
    }
}

// A car from above, its heading along local +x: the body in its player's colour, the windscreen at
// the front and four wheels.
void ConstruirCoche(GameObject& raiz) {
    Dibujo(raiz, Sprite::RoundedRectangle(kCoche, 0.08f), "Default", 3);
    Dibujo(Hijo(raiz, "Parabrisas", {0.1f, 0}), Sprite::RoundedRectangle({0.1f, 0.22f}, 0.03f, Color::FromBytes(30, 40, 60)), "Default", 4);
    Dibujo(Hijo(raiz, "Franja", {-0.1f, 0}), Sprite::Shape(ShapeKind::Rectangle, {0.18f, 0.05f}, Color(1, 1, 1, 0.8f)), "Default", 4);
    // The wheels stick out 0.05 beyond the body on each side and are drawn beneath it. The
    // collider below covers the body alone.
    for (float x : {-0.15f, 0.15f})
        for (float y : {-0.16f, 0.16f})
            Dibujo(Hijo(raiz, "Rueda", {x, y}), Sprite::Shape(ShapeKind::Rectangle, {0.13f, 0.06f}, Color::black()), "Default", 2);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // The track is seen from above, so gravity would drag the cars down the screen. The drags make
    // speed and spin die away by themselves.
    rb->SetGravityScale(0);
    rb->SetMass(1);
    rb->SetDrag(3.5f);
    rb->SetAngularDrag(5);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(kCoche);
    caja->SetSharedMaterial({0.f, 0.2f});
    // Each car carries its own source for the lap sound.
    Comun::Fuente(raiz, "G009_Vuelta");
    raiz.AddComponent<Coche>();
}

}  // namespace
}  // namespace N009_Circuito

void BuildG009Scene(engine::Scene& scene) {
    using namespace N009_Circuito;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Joysticks,
        .fondo = Color::FromBytes(70, 140, 70),
        .sonidos = {{"G009_Vuelta", SonidoVuelta}},
        .marcadores = true,
    });
    // The oval fills the screen's height: every stick beside it, the pause over its top right.
    Comun::ApartarDelCampo(base, 0.62f);
    GameObject* controlador = GameObject::Create("G009_Circuito");
    Comun::Fuente(*controlador);
    auto* juego = controlador->AddComponent<G009_Circuito>();
    // Needs the controller made just above, where it stores its two parent objects.
    ConstruirPista(*juego);
    juego->controlJoystick = base.joysticks;
    juego->marcadores = base.marcadores;
    juego->jugadoresGO = GameObject::Create("Coches");
    juego->prefabJugador = scene.AddTemplate("Coche", ConstruirCoche);
}
