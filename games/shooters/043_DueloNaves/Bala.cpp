/*
 * Runs a pooled bullet through its cycle: InicializarBala resets and launches it, Update moves it
 * until it leaves the screen's margin, and OnTriggerEnter2D decides what a touched ship does to
 * it. A hit sets impacto, which stops both movement and further hits while the EfectoImpacto
 * coroutine plays the flash and then switches the object off. Since the object is reused, whatever
 * the flash changes must be restored at launch.
 */
#include "games/shooters/043_DueloNaves/Bala.h"

#include <cmath>

#include "games/shooters/043_DueloNaves/G043_DueloNaves.h"
#include "games/shooters/043_DueloNaves/PlayerNaveDuelo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N043_DueloNaves {

namespace {
constexpr float kEscalaVuelo = 0.8f;
// The impact flash: a step every 6 ms of game time up to 0.7 and back.
constexpr float kEsperaImpacto = 0.006f;
constexpr float kEscalaMaxima = 0.7f;
constexpr float kPasoImpacto = 0.1f;
}  // namespace

void Bala::Awake() {
    spr = GetComponent<engine::SpriteRenderer>();
    col = GetComponent<engine::Collider2D>();
}

void Bala::Mostrar(int look) {
    // A look outside the list leaves the present sprite as it is.
    if (spr && look >= 0 && look < int(spritesBalas.size())) spr->sprite = spritesBalas[size_t(look)];
}

void Bala::InicializarBala(engine::Vector3 posicion, int sentido_, int balaActual_) {
    impacto = false;
    transform().SetLocalScale({kEscalaVuelo, kEscalaVuelo, 1});
    // Look 0 goes on first, so a weapon number without a sprite does not show the explosion left
    // by the last use.
    Mostrar(0);
    if (spr) spr->sortingLayerName = "Frente-1";
    transform().SetPosition(posicion);
    sentido = sentido_;
    engine::Vector3 escala = transform().localScale();
    escala.x = std::fabs(escala.x) * (sentido < 0 ? -1.f : 1.f);
    transform().SetLocalScale(escala);
    balaActual = balaActual_;
    Mostrar(balaActual);
    if (col) col->SetEnabled(true);
    gameObject().SetActive(true);
    if (audioSourceBala) audioSourceBala->Play();
}

void Bala::AsignarBalaJugador(PlayerNaveDuelo& jugador) {
    player = &jugador;
    engine::Transform& t = jugador.transform();
    // InicializarBala writes the position too, so whichever of the two runs later decides where
    // the bullet starts.
    if (t.childCount() > 0) transform().SetPosition(t.GetChild(0)->position());
}

void Bala::Update() {
    const G043_DueloNaves* juego = G043_DueloNaves::instance.Get();
    if (!juego || !juego->jugando || impacto) return;
    // World space keeps the path along x whatever the bullet's rotation: at speed 6, a 0.02 s
    // frame moves it 0.12.
    transform().Translate({velocidadBala * engine::Time::deltaTime() * float(sentido), 0, 0}, engine::Space::World);
    const float x = transform().position().x;
    if (x > juego->bordeDerecho + 3.3f || x < juego->bordeIzquierdo - 3.3f) gameObject().SetActive(false);
}

void Bala::OnTriggerEnter2D(engine::Collider2D& otro) {
    // A burst or returned bullet hits nothing more (two ships touched in one step take one hit).
    if (impacto || !gameObject().activeSelf() || !otro.gameObject().CompareTag(PlayerNaveDuelo::kTag)) return;
    auto* nave = otro.gameObject().GetComponent<PlayerNaveDuelo>();
    const PlayerNaveDuelo* tirador = player.Get();
    // Seats are compared by number, so a bullet passes through its own ship; with no shooter left
    // it can hit any ship.
    if (!nave || (tirador && nave->numPlayer == tirador->numPlayer)) return;
    if (nave->escudoActivo) {
        // A shield takes the bullet without Impacto, so there is no flash or explosion sound.
        gameObject().SetActive(false);
        return;
    }
    if (!(nave->bot && tirador && tirador->bot)) nave->RecibirDisparo();
    Impacto();
}

void Bala::Impacto() {
    impacto = true;
    if (col) col->SetEnabled(false);
    if (audioSourceExplosion) audioSourceExplosion->Play();
    StartCoroutine(EfectoImpacto(this));
}

engine::Routine Bala::EfectoImpacto(engine::Ref<Bala> bala) {
    if (bala->spr) {
        bala->spr->sprite = bala->explosion;
        bala->spr->sortingLayerName = "Frente+3";
    }
    // Up 0, 0.1 .. 0.7 and down 0.6 .. 0.1: fourteen steps.
    const int pasos = int(std::lround(kEscalaMaxima / kPasoImpacto));
    for (int k = 0; k < 2 * pasos; ++k) {
        const float e = float(k <= pasos ? k : 2 * pasos - k) * kPasoImpacto;
        bala->transform().SetLocalScale({e, e, 1});
        co_await engine::WaitForSeconds(kEsperaImpacto);
        // The bullet may be destroyed during the wait, so the reference is tested before it is
        // touched again.
        if (!bala) co_return;
    }
    bala->gameObject().SetActive(false);
}

}  // namespace N043_DueloNaves
