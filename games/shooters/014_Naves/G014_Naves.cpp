#include "games/shooters/014_Naves/G014_Naves.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "framework/random/Shuffle.h"
#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/shooters/014_Naves/JugadorNave.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Text.h"

namespace N014_Naves {

namespace {
constexpr int kNiveles = 10;
int NivelSingle(const VariablesGlobales& g) { return std::clamp(g.nivelSingle, 1, kNiveles); }
}  // namespace

const Comun::FichaJuego& G014_Naves::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        // Equal kills share the tournament's points.
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        .cuentaAtras = {.limite = [](const VariablesGlobales& g) {
                            return g.tipoJugar == TipoJugar::single ? float(NivelSingle(g) * 20 + 40) : float(g.G014_TiempoJuego);
                        },
                        .ocultaEnSingle = 1,
                        // Single: the clock ran out before the target; a continue gives thirty seconds more,
                        // whatever the level's clock was, kills and the field staying as they were.
                        .pierdeEnSingle = true,
                        .segundosContinuar = 30},
    };
    return ficha;
}

void G014_Naves::AlDespertar() {
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    bordeSuperior = 4;
    bordeInferior = -4;
    const TipoJugar modo = Comun::Globales().tipoJugar;
    if (EsSingle()) {
        single_enemigosTotales = plazas().nivel * 4 + 2;
        single_enemigosMuertos = 0;
    }
    if (panelNaves) panelNaves->SetActive(EsSingle());
    MostrarCuenta();
    // Only Single and Device are offered; any other mode gets no ships.
    if (modo != TipoJugar::single && modo != TipoJugar::device) prefabJugador = nullptr;
}

void G014_Naves::PrepararJugador(int n, engine::GameObject& go) {
    auto* nave = go.GetComponent<JugadorNave>();
    if (!nave) return;
    nave->numPlayer = n;
    nave->bot = EsBot(n);
}

JugadorNave* G014_Naves::Nave(int n) const {
    engine::GameObject* go = Jugador(n);
    return go ? go->GetComponent<JugadorNave>() : nullptr;
}

void G014_Naves::AlEmpezar() {
    ColocarEscenario();
    if (marcadores) {
        marcadores->gameObject().SetActive(!EsSingle());
        // Nearer the corners than usual, so the side boards stand clear of the band of play.
        if (!EsSingle()) marcadores->PosicionarMarcadores(100, 30);
    }
    for (int n = 0; n < Total(); ++n) FijarPuntos(n, 0);
}

void G014_Naves::ColocarEscenario() {
    std::vector<int> orden(static_cast<size_t>(Total()));
    std::iota(orden.begin(), orden.end(), 0);
    const std::vector<int> mezcla = Utilidades::Shuffle<int>::ShuffleLista(orden);
    // One unit apart in a column centred on the parent's height, in random order.
    for (int n = 0; n < Total(); ++n)
        if (engine::GameObject* go = Jugador(n)) go->transform().Translate({0, float(mezcla[size_t(n)]), 0}, engine::Space::World);
    if (jugadoresGO) jugadoresGO->transform().Translate({0, -float(Total() - 1) * 0.5f, 0}, engine::Space::World);
    engine::Physics2D::SyncTransforms();
}

void G014_Naves::ActualizarJuego() { SpawnNaves(); }

void G014_Naves::SpawnNaves() {
    if (engine::Time::time() < proximoEnemigo || !prefabEnemigo) return;
    engine::Instantiate(*prefabEnemigo, enemigosGO ? &enemigosGO->transform() : nullptr);
    proximoEnemigo = engine::Time::time() + engine::Random::Range(0.5f, 1.f);
}

float G014_Naves::EsperaDisparoEnemigo() const {
    const float adelanto = EsSingle() ? 0.08f * float(plazas().nivel - 1) : 0.f;
    return engine::Random::Range(1 - adelanto, 3 - adelanto);
}

void G014_Naves::EnemigoMuerto(int i) {
    if (!jugando) return;
    if (!EsSingle()) {
        // Bots count too, on boards nobody sees.
        SumarPuntos(i, 1);
        if (marcadores && !EsHumano(i)) marcadores->CambiarTexto(i, std::to_string(Muertos(i)));
        return;
    }
    // Only the human's kills count toward the level.
    if (i == 0) {
        single_enemigosMuertos++;
        MostrarCuenta();
    }
    if (single_enemigosMuertos >= single_enemigosTotales) FinSingle(false);
}

void G014_Naves::MostrarCuenta() {
    if (textNaves) textNaves->text = std::to_string(single_enemigosMuertos) + " / " + std::to_string(single_enemigosTotales);
}

}  // namespace N014_Naves
