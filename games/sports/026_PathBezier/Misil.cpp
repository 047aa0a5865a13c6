/*
 * Takes a missile from its plane's nose through flight and back to rest. EstablecerPlayer gives it
 * an owner and a colour, DispararMisil frees it and starts a 5 s timer, Update moves it, and a hit
 * or the timer ends in DesactivarMisil. The disparado flag gates both movement and hits.
 */
#include "games/sports/026_PathBezier/Misil.h"

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/026_PathBezier/G026_PathBezier.h"
#include "games/sports/026_PathBezier/PoolMisiles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N026_PathBezier {

void Misil::Awake() {
    spr = GetComponent<engine::SpriteRenderer>();
    colMisil = GetComponent<engine::CircleCollider2D>();
}

void Misil::EstablecerPlayer(int numPlayer_, bool bot_) {
    numPlayer = numPlayer_;
    bot = bot_;
    if (spr) spr->color = Comun::Globales().ColorJugador(numPlayer);
}

void Misil::DispararMisil() {
    disparado = true;
    if (colMisil) colMisil->SetEnabled(true);
    // It leaves the plane.
    transform().SetParent(PoolMisiles::Padre(), true);
    // A timer left from an earlier shot would end this one early; 5 s at speed 3 is 15 units of
    // flight.
    CancelInvoke(&Misil::DesactivarMisil);
    Invoke(&Misil::DesactivarMisil, 5);
}

void Misil::Update() {
    if (!disparado) return;
    transform().Translate({velocidadMisil * engine::Time::deltaTime(), 0, 0});
}

void Misil::OnTriggerEnter2D(engine::Collider2D& otro) {
    G026_PathBezier* juego = G026_PathBezier::instance.Get();
    if (!juego || !juego->jugando || !disparado || !otro.gameObject().CompareTag(G026_PathBezier::kTagObjetivo)) return;
    const engine::Vector3 p = transform().position();
    // Put away before the hit is reported, whether or not the game then counts it.
    DesactivarMisil();
    juego->ObjetivoAlcanzado(numPlayer, p.x, p.y);
}

void Misil::DesactivarMisil() {
    CancelInvoke(&Misil::DesactivarMisil);
    disparado = false;
    if (colMisil) colMisil->SetEnabled(false);
    gameObject().SetActive(false);
}

}  // namespace N026_PathBezier
