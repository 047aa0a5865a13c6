/*
 * Builds a playground scene in code and runs it. Construir creates the camera, the canvas, one
 * kind of seat control, the scoreboards and six tokens, and stores references to them in the
 * component. Start reads those references together with the global player count to seat, colour
 * and show the players. Update then polls each player's control, counts new presses on his board
 * and animates his token.
 */
#include "framework/playground/PruebaMarco.h"

#include <algorithm>
#include <string>

#include "framework/controls/AsientosPantalla.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

namespace {
// A player presses a stick by pushing it past half way.
constexpr float kEmpujeJoystick = 0.5f;
// How far a token moves per second at full stick, in world units.
constexpr float kVelocidadFicha = 3.f;

// Without the global state every entry is grey, so the scene can also run on its own.
std::array<engine::Color, VariablesGlobales::kNumeroColores> Colores() {
    std::array<engine::Color, VariablesGlobales::kNumeroColores> colores{};
    for (int i = 0; i < VariablesGlobales::kNumeroColores; ++i) {
        colores[size_t(i)] = VariablesGlobales::instance ? VariablesGlobales::instance->ColorJugador(i)
                                                         : engine::Color::grey();
    }
    return colores;
}

void Construir(bool conJoysticks) {
    engine::GameObject* camara = engine::GameObject::Create("Main Camera");
    camara->tag = "MainCamera";
    camara->transform().SetPosition({0, 0, -10});
    auto* camera = camara->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::FromBytes(36, 40, 52);

    engine::Canvas* canvas = engine::Canvas::Create("Canvas", 0);
    engine::GameObject* marco = engine::GameObject::Create("PruebaMarco");
    // The component is added first and its references are filled in below; Start and Update skip a
    // control or board reference that is empty.
    auto* prueba = marco->AddComponent<PruebaMarco>();
    if (conJoysticks) prueba->controlJoystick = AsientosPantalla::CrearJoysticks(canvas->transform());
    else prueba->controlBotones = AsientosPantalla::CrearBotones(canvas->transform());
    prueba->marcadores = AsientosPantalla::CrearMarcadores(canvas->transform());

    for (int i = 0; i < PruebaMarco::kMaxJugadores; ++i) {
        engine::GameObject* ficha = engine::GameObject::Create("Player" + std::to_string(i), &marco->transform());
        // The tokens stand in a row 2 units apart, from x = -5 for player 0 to x = 5 for player 5.
        ficha->transform().SetPosition({-5.f + 2.f * float(i), 0, 0});
        auto* renderer = ficha->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Sprite::Shape(engine::ShapeKind::Circle);
        prueba->fichas[size_t(i)] = renderer;
    }
}
}  // namespace

void PruebaMarco::Start() {
    VariablesGlobales* globales = VariablesGlobales::instance.Get();
    const int pedidos = globales ? globales->numeroJugadores : 2;
    // The per-player arrays hold six entries and Update indexes them up to this count, so it must
    // stay within 1 to 6: a request for 16 gives 6, and 0 gives 1. Without global state two
    // players are seated.
    numeroJugadores_ = std::clamp(pedidos, 1, kMaxJugadores);
    const auto colores = Colores();
    if (controlBotones) controlBotones->ConfigurarControlJoystick(numeroJugadores_, colores);
    if (controlJoystick) controlJoystick->ConfigurarControlJoystick(numeroJugadores_, colores);
    if (marcadores) {
        marcadores->ConfigurarMarcadores(numeroJugadores_, colores);
        for (int i = 0; i < numeroJugadores_; ++i) marcadores->CambiarTexto(i, "0");
    }
    // Runs over all six tokens, not just the seated players, so that the surplus ones are hidden.
    for (int i = 0; i < kMaxJugadores; ++i) {
        engine::SpriteRenderer* ficha = fichas[size_t(i)].Get();
        if (!ficha) continue;
        ficha->gameObject().SetActive(i < numeroJugadores_);
        ficha->color = colores[size_t(i)];
    }
}

bool PruebaMarco::Presionado(int jugador) const {
    if (controlBotones) return controlBotones->Pulsado(jugador);
    if (controlJoystick) return engine::Vec2::Magnitude(controlJoystick->Direction(jugador)) > kEmpujeJoystick;
    return false;
}

void PruebaMarco::Update() {
    for (int i = 0; i < numeroJugadores_; ++i) {
        const bool presionado = Presionado(i);
        // Counts only the change from released to pressed: a button held for ten frames adds one.
        // The previous state is therefore overwritten after this test, not before it.
        if (presionado && !presionadoAntes[size_t(i)]) {
            ++pulsaciones[size_t(i)];
            if (marcadores) marcadores->CambiarTexto(i, std::to_string(pulsaciones[size_t(i)]));
        }
        presionadoAntes[size_t(i)] = presionado;
        engine::SpriteRenderer* ficha = fichas[size_t(i)].Get();
        if (!ficha) continue;
        // The token answers at once: it swells while its button is held and follows its stick.
        engine::Transform& t = ficha->transform();
        t.SetLocalScale(engine::Vector3(presionado ? 1.4f : 1.f));
        if (controlJoystick) {
            // Scaling by the frame time makes the speed independent of the frame rate: a full push
            // held for half a second moves the token 1.5 units. A push below half way also moves
            // it, though it is not counted as a press.
            const engine::Vector2 paso = controlJoystick->Direction(i) * kVelocidadFicha * engine::Time::deltaTime();
            t.SetPosition(t.position() + engine::Vector3(paso.x, paso.y, 0));
        }
    }
}

// A number outside 0 to 5 gives 0, and so does a player who is not seated, since Update never
// counts for him.
int PruebaMarco::Pulsaciones(int jugador) const {
    if (jugador < 0 || jugador >= kMaxJugadores) return 0;
    return pulsaciones[size_t(jugador)];
}

void BuildPruebaMarcoScene(engine::Scene&) { Construir(false); }
void BuildPruebaMarcoJoystickScene(engine::Scene&) { Construir(true); }
