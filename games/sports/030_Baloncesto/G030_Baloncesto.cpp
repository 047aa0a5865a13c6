/*
 * Turns a one-finger drag into a throw and brings the ball back after it meets a wall.
 * estadoLanzamiento guards the cycle: TouchPantalla takes it from idle through arrastrando to
 * lanzado, and PosicionarBalon, run at the start and after the fade, returns it to idle. Both the
 * preview and LanzarBalon take their speed from CalcularVelocidadInicial, so the dots and the
 * throw agree. ActualizarJuego handles the touch before it repaints, so an aim that has just ended
 * is not drawn again.
 */
#include "games/sports/030_Baloncesto/G030_Baloncesto.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"

namespace G030_Baloncesto {

const Comun::FichaJuego& G030_Baloncesto::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .continuable = false,
        // Nobody plays a seat: there is no bot to hand one to.
        .conBot = false,
        // Nothing ends it: it plays until the player leaves through the menu.
        .finConQuedan = -1,
    };
    return ficha;
}

void G030_Baloncesto::AlDespertar() {
    if (Camara()) {
        const Comun::BordesVista b = Bordes();
        bordeIzquierdo = b.izquierdo;
        bordeDerecho = b.derecho;
    }
    // Only the sides depend on the view's shape; top and bottom are fixed at the camera's half
    // height of 4, set by the scene builder.
    bordeSuperior = 4;
    bordeInferior = -4;
}

void G030_Baloncesto::AlEmpezar() {
    if (balonGO) {
        rbBalon = balonGO->GetComponent<engine::Rigidbody2D>();
        sprBalon = balonGO->GetComponent<engine::SpriteRenderer>();
    }
    // A right edge at 7 gives a half width of 6, and the top edge at 4 a half height of 3.5. The
    // box is centred on the origin, so one value serves both sides.
    limites = {bordeDerecho - 1, bordeSuperior - 0.5f};
    if (limitesGO) {
        struct Pared {
            engine::Vector3 donde, escala;
        };
        // The order must match the children made by the scene builder: top, bottom, left, right.
        // Those are unit squares, so the scale is the final size: limits of 6 and 3.5 give a top
        // wall 12 by 0.1 and side walls 0.1 by 7.1. The extra 0.1 closes the corners.
        const Pared paredes[4] = {
            {{0, limites.y, 0}, {2 * limites.x, 0.1f, 1}},
            {{0, -limites.y, 0}, {2 * limites.x, 0.1f, 1}},
            {{-limites.x, 0, 0}, {0.1f, 2 * limites.y + 0.1f, 1}},
            {{limites.x, 0, 0}, {0.1f, 2 * limites.y + 0.1f, 1}},
        };
        for (int k = 0; k < 4; ++k) {
            engine::Transform* pared = limitesGO->transform().GetChild(k);
            if (!pared) continue;
            pared->SetLocalPosition(paredes[k].donde);
            pared->SetLocalScale(paredes[k].escala);
        }
    }
    actualPuntosPath = maxPuntosPath;
    listaPuntosPath.clear();
    if (prefabPuntoPath) {
        engine::Transform* padre = puntosPathGO ? &puntosPathGO->transform() : nullptr;
        // Every dot is created once here; afterwards they are only moved, shown and hidden.
        for (int k = 0; k < maxPuntosPath; ++k) listaPuntosPath.push_back(engine::Instantiate(*prefabPuntoPath, padre));
    }
    OcultarPath();
    PosicionarBalon();
}

void G030_Baloncesto::ActualizarJuego() {
    TouchPantalla();
    if (estadoLanzamiento == EstadoLanzamiento::arrastrando) RepintarPath();
}

void G030_Baloncesto::PosicionarBalon() {
    const engine::Vector2 sitio{engine::Random::Range(-3.f, 3.f), engine::Random::Range(-3.f, 3.f)};
    if (balonGO) balonGO->transform().SetPosition2D(sitio);
    if (rbBalon) {
        rbBalon->SetPosition(sitio);
        // A kinematic body still moves with its velocity, so the throw's speed and spin have to be
        // cleared or the ball would drift from its spot.
        rbBalon->SetVelocity({0, 0});
        rbBalon->SetAngularVelocity(0);
        // It hangs still until thrown.
        rbBalon->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    MostrarAlpha(1);
    // Opens the next aim, since TouchPantalla starts one only from idle; clearing toquePared lets
    // the next wall count.
    estadoLanzamiento = EstadoLanzamiento::idle;
    toquePared = false;
    toqueAro = false;
}

void G030_Baloncesto::OcultarPath() {
    for (const auto& punto : listaPuntosPath)
        if (punto) punto->SetActive(false);
}

engine::Vector2 G030_Baloncesto::CalcularVelocidadInicial() const {
    // The throw goes opposite to the drag: pulling from (0, 0) to (-1, -0.5) gives (4, 2) with the
    // multiplier at 4.
    return (posicionInicialLanzamiento - posicionArrastre) * multiplicadorVelocidad;
}

engine::Vector2 G030_Baloncesto::posicionPuntoPath(float t, engine::Vector2 velocidad) const {
    const engine::Vector2 desde = rbBalon ? rbBalon->position() : engine::Vector2{0, 0};
    // Uniform acceleration from the ball's present place: with a velocity of (4, 2), t = 0.5 adds
    // (2, 1) and an eighth of gravity. Walls and hoop are not considered, so the dots run straight
    // through them.
    return desde + velocidad * t + engine::Physics2D::gravity * (0.5f * t * t);
}

void G030_Baloncesto::RepintarPath() {
    const engine::Vector2 v = CalcularVelocidadInicial();
    std::ostringstream linea;
    linea << "velocidad inicial (" << v.x << ", " << v.y << ")";
    engine::Log::Message(linea.str());
    // The longer the drag, the further ahead in time the dots reach.
    const float m = engine::Vec2::Magnitude(posicionInicialLanzamiento - posicionArrastre);
    // Dots beyond this count are left alone and stay hidden since the last OcultarPath.
    const int dibujados = std::min(actualPuntosPath, int(listaPuntosPath.size()));
    for (int k = 0; k < dibujados; ++k) {
        engine::GameObject* punto = listaPuntosPath[size_t(k)].Get();
        if (!punto) continue;
        // A drag of 2.5 units spaces the dots 0.05 s apart, so dot 0 lies on the ball and dot 29
        // is 1.45 s ahead.
        const engine::Vector2 p = posicionPuntoPath(m / 50.f * float(k), v);
        punto->transform().SetPosition2D(p);
        punto->SetActive(true);
    }
}

void G030_Baloncesto::LanzarBalon() {
    if (!rbBalon) return;
    // Gravity acts on a dynamic body but not on a kinematic one, so the ball starts to fall only
    // from here.
    rbBalon->SetBodyType(engine::RigidbodyType2D::Dynamic);
    rbBalon->SetVelocity(CalcularVelocidadInicial());
}

void G030_Baloncesto::TouchPantalla() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch toque = engine::Input::GetTouch(0);
    const engine::Camera* camara = Camara();
    if (!camara) return;
    const engine::Vector3 w = camara->ScreenToWorldPoint({toque.position.x, toque.position.y, 0});
    const engine::Vector2 punto{w.x, w.y};
    switch (toque.phase) {
        case engine::TouchPhase::Began: {
            // A touch begun while the ball is flying or fading is ignored for its whole length.
            if (estadoLanzamiento != EstadoLanzamiento::idle) return;
            // A finger on the pause button pauses; it does not start an aim.
            if (const engine::EventSystem* eventos = engine::EventSystem::current())
                if (eventos->IsPointerOverGameObject(toque.fingerId) || eventos->IsPointerOverGameObject()) return;
            estadoLanzamiento = EstadoLanzamiento::arrastrando;
            posicionInicialLanzamiento = punto;
            posicionArrastre = punto;
            return;
        }
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            if (estadoLanzamiento != EstadoLanzamiento::arrastrando) return;
            if (std::abs(punto.x) <= limites.x && std::abs(punto.y) <= limites.y) {
                posicionArrastre = punto;
            } else {
                // The finger left the box: the aim is dropped.
                OcultarPath();
                // Bringing the same finger back inside does not resume the aim; a new touch has to
                // begin.
                estadoLanzamiento = EstadoLanzamiento::idle;
            }
            return;
        case engine::TouchPhase::Ended:
            if (estadoLanzamiento != EstadoLanzamiento::arrastrando) return;
            OcultarPath();
            // The speed comes from the last posicionArrastre stored, not from the point where the
            // finger lifts. A tap that never moves gives zero speed and the ball simply drops.
            LanzarBalon();
            estadoLanzamiento = EstadoLanzamiento::lanzado;
            return;
        default:
            return;
    }
}

// From 30 dots the floor of 4 is reached after 26 losses, and further ones change nothing.
void G030_Baloncesto::PerderPunto() { actualPuntosPath = std::max(actualPuntosPath - 1, kMinPuntosPath); }

void G030_Baloncesto::ToquePared() {
    // The ball can bounce on other walls while it fades; without this test each would start
    // another fade, all writing the same alpha and each placing the ball again.
    if (toquePared) return;
    toquePared = true;
    PerderPunto();
    StartCoroutine(DifuminarBalon());
}

void G030_Baloncesto::FinTiro() {
    PerderPunto();
    StartCoroutine(DifuminarBalon());
}

void G030_Baloncesto::MostrarAlpha(float alpha) {
    alphaDifuminado = alpha;
    if (engine::SpriteRenderer* sprite = sprBalon.Get()) sprite->color.a = alpha;
}

// The body stays dynamic during the fade, so the ball goes on moving until PosicionarBalon stops
// it and makes it opaque again. The 51 waits of 0.01 s add up to at least half a second.
engine::Routine G030_Baloncesto::DifuminarBalon() {
    // Counted in whole steps, so the last one shown is exactly 0 and the fade takes 51 steps.
    constexpr int kPasos = 50;
    MostrarAlpha(1);
    for (int paso = 1; paso <= kPasos; ++paso) {
        co_await engine::WaitForSeconds(kEsperaDifuminado);
        MostrarAlpha(1.f - kPasoDifuminado * float(paso));
    }
    co_await engine::WaitForSeconds(kEsperaDifuminado);
    PosicionarBalon();
}

}  // namespace G030_Baloncesto
