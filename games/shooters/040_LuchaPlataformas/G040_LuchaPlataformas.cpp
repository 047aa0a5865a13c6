#include "games/shooters/040_LuchaPlataformas/G040_LuchaPlataformas.h"

#include <algorithm>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/common/PoolDinamico.h"
#include "games/shooters/040_LuchaPlataformas/PlayerLucha.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace N040_LuchaPlataformas {

namespace {
// Single: one bot more every four levels.
int BotsSingle(int nivel) { return (nivel - 1) / 4 + 1; }
}  // namespace

const Comun::FichaJuego& G040_LuchaPlataformas::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSinglePorNivel = BotsSingle},
        // Each fighter's colour is on his shirt, not on his whole body.
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        // No end of this game offers a continue.
        .continuable = false,
        // The game decides its own end (Morir).
        .finConQuedan = -1,
    };
    return ficha;
}

void G040_LuchaPlataformas::AlDespertar() {
    // Each side of fighters walks through the other side's platforms; everything else meets.
    GuardarCapas();
    engine::Physics2D::IgnoreLayerCollision(engine::Layers::miLayer0, engine::Layers::miLayer3);
    engine::Physics2D::IgnoreLayerCollision(engine::Layers::miLayer1, engine::Layers::miLayer2);
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    bordeSuperior = b.superior;
    bordeInferior = b.inferior;
    bordeIzquierdoCamara = bordeIzquierdo;
    bordeDerechoCamara = bordeDerecho;
    arrayJugadores.assign(size_t(Total()), nullptr);
    arrayMuertos.assign(size_t(Total()), false);
    muertosDispositivo = 0;
    muertosBot = 0;
}

engine::Vector2 G040_LuchaPlataformas::PosicionSalida(int n, int sentido) {
    static constexpr float kSitios[] = {-5.5f, 5.5f, -4, 4, -6.8f, 6.8f, -3, 3, -6.2f, 6.2f, -4.8f, 4.8f, -7.4f, 7.4f};
    constexpr int kCuantos = int(sizeof(kSitios) / sizeof(kSitios[0]));
    return {kSitios[n % kCuantos], float(sentido) * -(kAlturaSuelo - 0.6f)};
}

void G040_LuchaPlataformas::PrepararJugador(int n, engine::GameObject& go) {
    auto* luchador = go.GetComponent<PlayerLucha>();
    if (!luchador) return;
    luchador->numPlayer = n;
    luchador->bot = !EsHumano(n);
    // A person plays upside down when his stick sits on the far side; the bot code stands the right
    // way up, so does a seat it steers.
    int sentido = 1;
    if (!EsBot(n) && controlJoystick && controlJoystick->PosicionPantallaJoystick(n).y <= 0) sentido = -1;
    luchador->sentidoJugador = sentido;
    arrayJugadores[size_t(n)] = luchador;
    const engine::Vector2 p = PosicionSalida(n, sentido);
    go.transform().SetPosition({p.x, p.y, 0});
}

PlayerLucha* G040_LuchaPlataformas::Luchador(int n) const {
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

void G040_LuchaPlataformas::AlEmpezar() {
    engine::Log::Message("START");
    for (int n = 0; n < Total(); ++n) FijarPuntos(n, float(numeroDeVidas));
}

void G040_LuchaPlataformas::AlContinuar() { FijarPuntos(0, 3); }

void G040_LuchaPlataformas::Morir(int numPlayer) {
    if (numPlayer < 0 || numPlayer >= Total() || arrayMuertos[size_t(numPlayer)]) return;
    arrayMuertos[size_t(numPlayer)] = true;
    if (!EsHumano(numPlayer)) {
        muertosBot++;
    } else {
        if (controlJoystick) controlJoystick->DesactivarJoystick(numPlayer);
        muertosDispositivo++;
    }
    // Single goes on whoever falls.
    if (!EsSingle() && muertosDispositivo + 1 >= plazas().humanos) OrdenarJugadores();
}

void G040_LuchaPlataformas::LateUpdate() {
    if (!jugando) return;
    SeguirConCamara();
}

void G040_LuchaPlataformas::SeguirConCamara() {
    engine::Camera* camara = Camara();
    if (!camara) return;
    engine::Vector2 suma{0, 0};
    int vivos = 0;
    for (int n = 0; n < Total(); ++n) {
        const PlayerLucha* luchador = Luchador(n);
        if (!luchador || arrayMuertos[size_t(n)]) continue;
        suma = suma + luchador->transform().position2D();
        vivos++;
    }
    engine::Transform& t = camara->transform();
    // With no fighter left in play the camera stays where it is.
    if (vivos > 0) {
        const engine::Vector2 media = suma * (1.f / float(vivos));
        const engine::Vector3 desde = t.position();
        const engine::Vector3 objetivo{std::clamp(media.x, -kLimiteCamaraX, kLimiteCamaraX),
                                       std::clamp(media.y, -kLimiteCamaraY, kLimiteCamaraY), desde.z};
        t.SetPosition(desde + (objetivo - desde) * 0.1f);
    }
    const Comun::BordesVista b = Bordes();
    bordeIzquierdoCamara = b.izquierdo;
    bordeDerechoCamara = b.derecho;
}

}  // namespace N040_LuchaPlataformas
