/*
 * Runs the stacking game from the first three blocks to the final result. SpawnPieza fills free
 * waiting slots, Lanzar marks a block as on its way, and the launch ends in PiezaEncajada or
 * PiezaPerdida. Both lower the remaining count, then either end the game or go back to
 * moviendoPiezas with a new block. PasoCamara sets the camera's resting target as the stack grows
 * left, and FixedUpdate eases the camera toward that target or after the falling block.
 */
#include "games/puzzles/028_BlockStack/G028_BlockStack.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/FichaTurnos.h"
#include "games/common/JuegoComun.h"
#include "games/puzzles/028_BlockStack/Pieza.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace N028_BlockStack {

const Comun::FichaJuego& G028_BlockStack::Ficha() const {
    static const Comun::FichaJuego ficha =
        Comun::FichaTurnos(kJuegoID, Comun::FormaPosiciones::CuentaMayorPrimero, /*continuable=*/true);
    return ficha;
}

float G028_BlockStack::XLineaEspera() const { return lineaEsperaGO ? lineaEsperaGO->transform().position().x : 0.f; }

float G028_BlockStack::XLineaLanzamiento() const {
    return lineaLanzamientoGO ? lineaLanzamientoGO->transform().position().x : 0.f;
}

// Sets the block count, the table height and the usable width before play. Single level 1 gives 10
// blocks and scale 0.9; level 6 gives 20 and 0.8.
void G028_BlockStack::AlDespertar() {
    const VariablesGlobales& globales = Comun::Globales();
    float escalaMesa = 0.9f;
    if (EsSingle()) {
        const int n = plazas().nivel;
        escalaMesa = EscalaMesa(n);
        piezasTotales = 2 * n + 8;
        if (marcadorMultiple) marcadorMultiple->gameObject().SetActive(false);
    } else {
        // A multiple of the number of players, since each block uses one turn whether it settles
        // or is lost: 4 players with a multiplier of 3 share 12 blocks, 3 launches each.
        piezasTotales = plazas().humanos * std::max(globales.G028_Multiplicador, 1);
    }
    piezasRestantes = piezasTotales;
    if (mesaGO) mesaGO->transform().SetLocalScale({1, escalaMesa, 1});
    ActualizarMarcadores();
    const Comun::BordesVista bordes = Bordes();
    bordeIzquierdo = bordes.izquierdo + margenIzquierdo;
    // The right margin is for the players' tabs, which Single hides, so there the table stands at
    // the very edge.
    bordeDerecho = bordes.derecho - (EsSingle() ? 0.f : margenDerecho);
    anchoCamara = bordeDerecho - bordeIzquierdo;
}

void G028_BlockStack::AlEmpezar() {
    if (!EsSingle() && marcadorMultiple) {
        marcadorMultiple->CrearMarcador();
        jugadorActual = engine::Random::Range(0, std::max(plazas().humanos, 1));
        marcadorMultiple->AsignarPlayerActual(jugadorActual);
    }
    if (mesaGO) mesaGO->transform().SetPosition({bordeDerecho, 0, 0});
    if (lineaEsperaGO) lineaEsperaGO->transform().SetPosition({bordeIzquierdo + 3.2f, 0, 0});
    if (lineaLanzamientoGO) lineaLanzamientoGO->transform().SetPosition({bordeIzquierdo + 4.4f, 0, 0});
    posXPiezasEsperando = bordeIzquierdo + 2;
    // Offsets from the stack's leftmost block, not from the camera. Taking off espacioCamara here
    // cancels the gap PasoCamara leaves, so the lines keep their place in the view after a step.
    distanciaACamara_lineaEsperaGO = bordeIzquierdo + 3.2f - espacioCamara;
    distanciaACamara_lineaLanzamientoGO = bordeIzquierdo + 4.4f - espacioCamara;
    distanciaACamara_posXPiezasEsperando = posXPiezasEsperando - espacioCamara;
    smoothTime = 0.5f;
    // Gravity toward the table; the options screen puts the usual one back before the next game.
    engine::Physics2D::gravity = {9.8f, 0};
    estadoJuego = EstadoJuego::moviendoPiezas;
    // One block for each waiting slot.
    for (int k = 0; k < 3; ++k) SpawnPieza();
}

void G028_BlockStack::ActualizarMarcadores() {
    const std::string texto = std::to_string(piezasRestantes) + " / " + std::to_string(piezasTotales);
    engine::Text* contadores[2] = {contadorA.Get(), contadorB.Get()};
    for (int k = 0; k < 2; ++k)
        if (engine::Text* t = contadores[k]) {
            t->text = texto;
            // Single shows the near one only.
            if (engine::Transform* padre = t->transform().parent()) padre->gameObject().SetActive(!EsSingle() || k == 0);
        }
}

// Puts a random block in the first free slot and does nothing when all are taken. The slot is
// marked only once the block exists with its Pieza, so a failed spawn leaves it free.
void G028_BlockStack::SpawnPieza() {
    const auto libre = std::find(huecosOcupadosEsperando.begin(), huecosOcupadosEsperando.end(), false);
    if (libre == huecosOcupadosEsperando.end() || arrayPrefabsPiezas.empty()) return;
    const int hueco = int(libre - huecosOcupadosEsperando.begin());
    const int indice = engine::Random::Range(0, int(arrayPrefabsPiezas.size()));
    if (!arrayPrefabsPiezas[size_t(indice)]) return;
    engine::GameObject* go = engine::Instantiate(*arrayPrefabsPiezas[size_t(indice)], piezasGO ? &piezasGO->transform() : nullptr);
    Pieza* pieza = go->GetComponent<Pieza>();
    if (!pieza) return;
    pieza->huecoEsperando = hueco;
    PosicionarEnHuecoLibre(*pieza);
    huecosOcupadosEsperando[size_t(hueco)] = true;
    if (pieza->rb) pieza->rb->SetBodyType(engine::RigidbodyType2D::Static);
    pieza->estadoPieza = Pieza::EstadoPieza::espera;
}

void G028_BlockStack::PosicionarEnHuecoLibre(Pieza& pieza) {
    // Slots 0, 1 and 2 stand at y = -2.5, 0 and 2.5.
    pieza.transform().SetPosition({posXPiezasEsperando, 2.5f * float(pieza.huecoEsperando) - 2.5f, 0});
}

void G028_BlockStack::LiberarPosicionEsperando(int pos) {
    if (pos >= 0 && pos < int(huecosOcupadosEsperando.size())) huecosOcupadosEsperando[size_t(pos)] = false;
}

// The stack grows left from the table, so its end is the smallest x among settled blocks, measured
// at their centres. With none settled the result is infinity, which keeps PasoCamara from moving.
float G028_BlockStack::PosicioUltimaPieza() const {
    float menor = std::numeric_limits<float>::infinity();
    if (!piezasGO) return menor;
    for (const engine::Transform* t : piezasGO->transform().children()) {
        const Pieza* pieza = t->gameObject().GetComponent<Pieza>();
        if (pieza && pieza->estadoPieza == Pieza::EstadoPieza::colocada) menor = std::min(menor, t->position().x);
    }
    return menor;
}

void G028_BlockStack::Lanzar(Pieza& pieza) {
    // Kept so that FixedUpdate can follow this block while it travels.
    piezaDescendiendo = &pieza.gameObject();
    estadoJuego = EstadoJuego::descendiendoPiezas;
}

// Handles a settled block. Its state must already be colocada, or PasoCamara will not count it as
// part of the stack.
void G028_BlockStack::PiezaEncajada(engine::GameObject& go) {
    piezasRestantes--;
    ActualizarMarcadores();
    Sonar(0);
    const Pieza* pieza = go.GetComponent<Pieza>();
    if (piezasRestantes <= 0) {
        if (EsSingle()) {
            NivelTerminado();
        } else {
            SumarPuntos(jugadorActual, 1);
            JuegoTerminado();
        }
        return;
    }
    if (!EsSingle()) {
        // The point goes to jugadorActual, so it must be given before SiguienteJugador changes the
        // turn.
        SumarPuntos(jugadorActual, 1);
        if (marcadorMultiple) marcadorMultiple->ActualizarPuntuacion(int(Puntos(jugadorActual)));
        SiguienteJugador();
    }
    // The launched block held its slot until now. It must be released before SpawnPieza, which
    // would otherwise find no room.
    if (pieza) LiberarPosicionEsperando(pieza->huecoEsperando);
    estadoJuego = EstadoJuego::moviendoPiezas;
    SpawnPieza();
    // Comes after the spawn so that the new block is shifted along with the other waiting ones.
    PasoCamara();
}

void G028_BlockStack::PasoCamara() {
    const float a = PosicioUltimaPieza();
    if (Camara()) engine::Log::Message("Camara: " + std::to_string(Camara()->transform().position().x));
    // The target only ever moves left. With the target at 0 and a gap of 2, a block settled at x =
    // 1 moves it to -1, and a waiting line that began at -4.5 goes to -5.5, still 4.5 left of the
    // target.
    if (!(a < posXCamara + espacioCamara)) return;
    posXCamara = a - espacioCamara;
    if (lineaEsperaGO) lineaEsperaGO->transform().SetPosition({a + distanciaACamara_lineaEsperaGO, 0, 0});
    if (lineaLanzamientoGO) lineaLanzamientoGO->transform().SetPosition({a + distanciaACamara_lineaLanzamientoGO, 0, 0});
    posXPiezasEsperando = a + distanciaACamara_posXPiezasEsperando;
    if (!piezasGO) return;
    for (engine::Transform* t : piezasGO->transform().children()) {
        const Pieza* pieza = t->gameObject().GetComponent<Pieza>();
        if (!pieza || pieza->estadoPieza != Pieza::EstadoPieza::espera) continue;
        const engine::Vector3 p = t->position();
        t->SetPosition({posXPiezasEsperando, p.y, p.z});
    }
}

void G028_BlockStack::PiezaPerdida(engine::GameObject& go) {
    piezasRestantes--;
    ActualizarMarcadores();
    Sonar(1);
    if (EsSingle()) {
        // In Single the block is kept, with its slot still taken, until AlContinuar removes it.
        piezaPerdida = &go;
        JuegoTerminado();
        return;
    }
    if (piezasRestantes <= 0) {
        JuegoTerminado();
        return;
    }
    // Read the slot before the block is destroyed, and free it before the spawn below needs it.
    if (const Pieza* pieza = go.GetComponent<Pieza>()) LiberarPosicionEsperando(pieza->huecoEsperando);
    engine::Engine::Destroy(&go);
    estadoJuego = EstadoJuego::moviendoPiezas;
    SpawnPieza();
    SiguienteJugador();
}

void G028_BlockStack::JuegoTerminado() {
    estadoJuego = EstadoJuego::finJuego;
    if (EsSingle()) {
        // With a continue already used, this loss is final, and muerto then stops NivelTerminado
        // from running.
        if (numRewarded > 0) muerto = true;
        FinSingle(true);
        return;
    }
    engine::Log::Message("FIN JUEGO DEVICE");
    muerto = true;
    Terminar();
}

void G028_BlockStack::NivelTerminado() {
    // Keeps the level from being completed twice, or after a final loss.
    if (muerto) return;
    estadoJuego = EstadoJuego::finJuego;
    muerto = true;
    if (EsSingle()) FinSingle(false);
    else Terminar();
}

void G028_BlockStack::SiguienteJugador() {
    const int n = std::max(plazas().humanos, 1);
    // Wraps to the first player: with three players, 2 is followed by 0. The floor of 1 keeps the
    // index at 0 if there are no humans.
    jugadorActual = jugadorActual + 1 >= n ? 0 : jugadorActual + 1;
    if (marcadorMultiple) marcadorMultiple->AsignarPlayerActual(jugadorActual);
}

void G028_BlockStack::AlContinuar() {
    // The lost block back: one more to place, a new one in its slot.
    piezasRestantes++;
    ActualizarMarcadores();
    if (engine::GameObject* go = piezaPerdida.Get()) {
        // The slot is freed before SpawnPieza below, so the replacement can take it.
        if (const Pieza* pieza = go->GetComponent<Pieza>()) LiberarPosicionEsperando(pieza->huecoEsperando);
        engine::Engine::Destroy(go);
    }
    piezaPerdida = nullptr;
    estadoJuego = EstadoJuego::moviendoPiezas;
    SpawnPieza();
}

// Moves the camera on the physics step, in step with the blocks. While blocks wait it eases to
// posXCamara; once the game is over it stays where it is.
void G028_BlockStack::FixedUpdate() {
    if (!jugando) return;
    engine::Camera* camara = Camara();
    if (!camara) return;
    engine::Transform& t = camara->transform();
    const engine::Vector3 p = t.position();
    float objetivo = p.x;
    bool mover = false;
    if (estadoJuego == EstadoJuego::moviendoPiezas) {
        objetivo = posXCamara;
        mover = true;
    } else if (estadoJuego == EstadoJuego::descendiendoPiezas) {
        if (const engine::GameObject* pieza = piezaDescendiendo.Get()) {
            const float x = pieza->transform().position().x;
            // A launched block is followed only past half the usable width: with a width of 14 and
            // the target at -1, from x = 6 on. Before that the camera holds still.
            if (x > posXCamara + anchoCamara * 0.5f) {
                objetivo = x;
                mover = true;
            }
        }
    }
    if (!mover) return;
    // velocidadCamara carries the speed from one call to the next, so it must outlive the call for
    // the motion to stay smooth.
    const float x = engine::Mathf::SmoothDamp(p.x, objetivo, velocidadCamara, smoothTime, engine::Mathf::Infinity,
                                              engine::Time::fixedDeltaTime());
    t.SetPosition({x, p.y, p.z});
}

// clip indexes arrayAudios unchecked, so it must be 0 or 1. An empty clip or an absent audio
// source simply plays nothing.
void G028_BlockStack::Sonar(int clip) {
    if (auto* audio = GetComponent<engine::AudioSource>(); audio && arrayAudios[size_t(clip)])
        audio->PlayOneShot(arrayAudios[size_t(clip)]);
}

}  // namespace N028_BlockStack
