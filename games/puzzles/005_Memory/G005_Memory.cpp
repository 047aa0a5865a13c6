/*
 * Deals the board and runs the tries. A touch goes from ActualizarJuego to Tocar, which turns a
 * piece and records it in levantadas; the second piece schedules ComprobarPiezas, and until that
 * empties levantadas further touches are ignored. A match scores and leaves the turn where it is,
 * a mismatch passes it on. The name given to a piece in CrearTablero is its pair id, which links
 * the object to its picture and its twin.
 */
#include "games/puzzles/005_Memory/G005_Memory.h"

#include <algorithm>

#include "framework/random/Shuffle.h"
#include "framework/scoreboards/MarcadorMultiple.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/FichaTurnos.h"
#include "games/common/JuegoComun.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"

namespace N005_Memory {

const Comun::FichaJuego& G005_Memory::Ficha() const {
    static const Comun::FichaJuego ficha =
        Comun::FichaTurnos(kJuegoID, Comun::FormaPosiciones::CuentaMayorPrimero, /*continuable=*/false);
    return ficha;
}

// x and y place the centre of the first piece, and the grid extends from it. On the 4 by 4 board
// three steps of 2.7 at scale 0.72 span 5.83, so the middle lies at -2.04 + 2.92 = 0.88 across and
// near 0 in height. All five boards have an even number of places, from 16 to 72, so pairs can
// fill them.
const G005_Memory::Tablero& G005_Memory::TableroDe(int opcion) {
    static const Tablero tableros[] = {
        {4, 4, 0.72f, -2.04f, -2.88f}, {6, 5, 0.56f, -3.f, -3.f},      {6, 6, 0.48f, -2.34f, -3.24f},
        {8, 7, 0.41f, -3.1f, -3.32f},  {9, 8, 0.365f, -3.17f, -3.44f},
    };
    return tableros[std::clamp(opcion, 0, 4)];
}

void G005_Memory::AlEmpezar() {
    if (marcadorMultiple) marcadorMultiple->CrearMarcador();
    jugadorActual = engine::Random::Range(0, std::max(plazas().humanos, 1));
    if (marcadorMultiple) marcadorMultiple->AsignarPlayerActual(jugadorActual);
    CrearTablero();
}

void G005_Memory::CrearTablero() {
    const Tablero& tablero = TableroDe(Comun::Globales().G005_NivelJuego);
    ancho = tablero.ancho;
    alto = tablero.alto;
    escala = tablero.escala;
    listaPiezas.clear();
    const int pares = ancho * alto / 2;
    if (int(spritePiezas.size()) < pares) engine::Log::Warning("G005_Memory: fewer pictures than pairs");
    // Each picture goes in twice under the same id, its index as text; the 4 by 4 board deals ids
    // 0 to 7.
    for (int i = 0; i < pares && i < int(spritePiezas.size()); ++i)
        for (int copia = 0; copia < 2; ++copia) listaPiezas.emplace_back(spritePiezas[size_t(i)], std::to_string(i));
    listaPiezas = Utilidades::Shuffle<Pieza>::ShuffleLista(listaPiezas);

    engine::GameObject* holder = piezasGO.Get();
    if (!holder || !plantillaPiezaGO) return;
    // The holder is reset first so that the pieces are placed while it has no offset or scale;
    // moving and shrinking it afterwards carries the whole grid along.
    holder->transform().SetPosition({0, 0, 0});
    holder->transform().SetLocalScale({1, 1, 1});
    size_t k = 0;
    for (int j = 0; j < alto; ++j) {
        for (int i = 0; i < ancho && k < listaPiezas.size(); ++i, ++k) {
            engine::GameObject* pieza = engine::Instantiate(*plantillaPiezaGO, &holder->transform());
            pieza->transform().SetPosition({kSeparacion * float(i), kSeparacion * float(j), 0});
            pieza->name = listaPiezas[k].idPieza;
            if (engine::Transform* dibujo = pieza->transform().GetChild(0))
                if (auto* sprite = dibujo->gameObject().GetComponent<engine::SpriteRenderer>())
                    sprite->sprite = listaPiezas[k].spritePieza;
            pieza->SetActive(true);
        }
    }
    holder->transform().SetPosition({tablero.x, tablero.y, 0});
    holder->transform().SetLocalScale({escala, escala, 1});
}

void G005_Memory::ActualizarJuego() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch toque = engine::Input::GetTouch(0);
    // Reacting to Began alone makes one touch turn at most one piece, however long the finger
    // rests.
    if (toque.phase != engine::TouchPhase::Began) return;
    // A finger on the players' tabs (or any control) turns no piece.
    if (const engine::EventSystem* eventos = engine::EventSystem::current())
        if (eventos->IsPointerOverGameObject(toque.fingerId) || eventos->IsPointerOverGameObject()) return;
    Tocar(toque.position);
}

void G005_Memory::Tocar(engine::Vector2 pantalla) {
    if (!jugando || (levantadas[0] && levantadas[1])) return;
    const engine::Camera* camara = Camara();
    if (!camara) return;
    // The touch comes in pixels while the colliders live in world units, so it is converted before
    // the hit test.
    const engine::Vector3 mundo = camara->ScreenToWorldPoint({pantalla.x, pantalla.y, 0});
    engine::Collider2D* bajo = engine::Physics2D::OverlapPoint({mundo.x, mundo.y});
    if (!bajo || !bajo->gameObject().CompareTag(kTagPieza)) return;
    engine::GameObject* pieza = &bajo->gameObject();
    if (!levantadas[0]) {
        ++levantamientos;
        levantadas[0] = pieza;
    } else {
        // A second touch on the raised piece must not count, or the piece would match itself by
        // name.
        if (levantadas[0].Get() == pieza) return;
        ++levantamientos;
        levantadas[1] = pieza;
        Invoke(&G005_Memory::ComprobarPiezas, 1.5f);
    }
    if (auto* animador = pieza->GetComponent<engine::Animator>()) animador->SetTrigger("Mostrar");
}

void G005_Memory::ComprobarPiezas() {
    engine::GameObject* primera = levantadas[0].Get();
    engine::GameObject* segunda = levantadas[1].Get();
    if (!primera || !segunda) return;
    if (primera->name == segunda->name) {
        Sonar(audioPositivo);
        // Must run before levantadas is emptied, since it reads the first piece's name from there.
        MostrarPiezaOk();
        engine::Engine::Destroy(primera);
        engine::Engine::Destroy(segunda);
        levantadas = {};
        ContabilizarAcierto();
        return;
    }
    Sonar(audioNegativo);
    for (engine::GameObject* pieza : {primera, segunda})
        if (auto* animador = pieza->GetComponent<engine::Animator>()) animador->SetTrigger("Ocultar");
    levantadas = {};
    SiguienteJugador();
}

void G005_Memory::MostrarPiezaOk() {
    engine::GameObject* ok = piezaOk.Get();
    const engine::GameObject* primera = levantadas[0].Get();
    if (!ok || !primera) return;
    // Both entries of a pair hold the same picture, so the first match will do.
    const auto entrada = std::find_if(listaPiezas.begin(), listaPiezas.end(),
                                      [&](const Pieza& p) { return p.idPieza == primera->name; });
    if (entrada == listaPiezas.end()) return;
    if (auto* sprite = ok->GetComponent<engine::SpriteRenderer>()) sprite->sprite = entrada->spritePieza;
    if (auto* animador = ok->GetComponent<engine::Animator>()) animador->SetTrigger("MostrarPiezaOk");
}

void G005_Memory::SiguienteJugador() {
    const int n = std::max(plazas().humanos, 1);
    // Wraps round: three players go 0, 1, 2 and back to 0; a lone player stays at 0.
    jugadorActual = jugadorActual + 1 >= n ? 0 : jugadorActual + 1;
    if (marcadorMultiple) marcadorMultiple->AsignarPlayerActual(jugadorActual);
}

void G005_Memory::ContabilizarAcierto() {
    SumarPuntos(jugadorActual, 1);
    if (marcadorMultiple) marcadorMultiple->ActualizarPuntuacion(int(Puntos(jugadorActual)));
    piezasEliminadas += 2;
    // Counts pieces, not pairs: the 4 by 4 board ends at 16, after the eighth pair. Clearing
    // jugando at once makes Tocar ignore touches during the 3 s before FinJuego.
    if (piezasEliminadas >= ancho * alto) {
        jugando = false;
        Invoke(&G005_Memory::FinJuego, 3.f);
    }
}

void G005_Memory::FinJuego() {
    engine::Log::Message("FIN");
    Terminar();
}

void G005_Memory::Sonar(const engine::AudioClipRef& clip) {
    if (auto* audio = GetComponent<engine::AudioSource>(); audio && clip) audio->PlayOneShot(clip);
}

}  // namespace N005_Memory
