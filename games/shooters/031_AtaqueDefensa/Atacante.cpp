/*
 * Runs an attacker as a machine of two states: it walks until its trigger meets an enemy defender
 * ahead, then strikes until openente is empty, and walks on. Start derives strength, life, picture
 * and direction from tipoAtacante and numPlayer, so both must be set before it runs. Bullets
 * arrive through the same trigger and lower the life held in the child bar. The controller is told
 * of the two endings, a death or a crossing.
 */
#include "games/shooters/031_AtaqueDefensa/Atacante.h"

#include <string>

#include "framework/state/VariablesGlobales.h"
#include "games/common/BarraVida.h"
#include "games/common/JuegoComun.h"
#include "games/shooters/031_AtaqueDefensa/Bala.h"
#include "games/shooters/031_AtaqueDefensa/Defensor.h"
#include "games/shooters/031_AtaqueDefensa/G031_AtaqueDefensa.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace G031_AtaqueDefensa {

// Each entry is strength, then life: atacante3 strikes for 3 and falls after twelve bullets of
// force 1. The last return covers a value outside the enum.
Atacante::Ficha Atacante::FichaDe(TipoAtacante tipo) {
    switch (tipo) {
        case TipoAtacante::atacante1: return {1, 3};
        case TipoAtacante::atacante2: return {2, 7};
        case TipoAtacante::atacante3: return {3, 12};
        case TipoAtacante::atacante4: return {4, 18};
        case TipoAtacante::atacante5: return {5, 25};
        case TipoAtacante::atacanteSalto: return {4, 22};
    }
    return {1, 3};
}

void Atacante::Awake() {
    velocidad = 0.2f;
    estado = EstadosAtacante::moviendo;
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void Atacante::Start() {
    barraVida = GetComponentInChildren<Comun::BarraVida>();
    // The random height and box offset keep attackers of one row from overlapping exactly and from
    // stopping at the very same x.
    transform().Translate({0, engine::Random::Range(0.f, 0.15f), 0}, engine::Space::World);
    if (auto* caja = GetComponent<engine::BoxCollider2D>()) caja->SetOffset({engine::Random::Range(-0.05f, 0.05f), 0});

    const Ficha ficha = FichaDe(tipoAtacante);
    fuerzaAtaque = ficha.fuerzaAtaque;
    // Life and maximum are set together, so the bar starts full whatever the kind.
    if (Comun::BarraVida* barra = barraVida.Get()) barra->vida = barra->vidaMaxima = ficha.vida;
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    engine::SpriteRenderer* dibujo = spriteRenderer.Get();
    if (juego && dibujo && int(tipoAtacante) < int(juego->spriteAtacantes.size()))
        dibujo->sprite = juego->spriteAtacantes[size_t(tipoAtacante)];

    // Only the child named Marca is tinted here; the body's own colour is kept for showing a
    // fight.
    const engine::Color colorLado = Comun::Globales().coloresJugadores[numPlayer == 0 ? 0 : 1];
    for (int k = 0; k < transform().childCount(); ++k)
        if (engine::GameObject& hijo = transform().GetChild(k)->gameObject(); hijo.name == "Marca")
            if (auto* marca = hijo.GetComponent<engine::SpriteRenderer>()) marca->color = colorLado;
    if (numPlayer == 1) {
        sentido = 1;
    } else {
        if (dibujo) dibujo->flipX = true;
        sentido = -1;
    }
    // The bot finds the opponent's attackers by walking this parent's children, so one that hangs
    // elsewhere goes unnoticed.
    if (engine::GameObject* padre = juego ? juego->PadreAtacantes(numPlayer) : nullptr)
        transform().SetParent(&padre->transform(), true);
}

// The goal is tested before the state, so a crossing ends the update. At 0.2 units a second, red
// needs 60 seconds from column 0 to its goal at 12 if nothing stops it.
void Atacante::Update() {
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    const float x = transform().position().x;
    if (numPlayer == 0 && x > kMetaRoja) {
        if (juego) juego->Muerto(0);
        return;
    }
    if (numPlayer == 1 && x < kMetaAzul) {
        if (juego) juego->Muerto(1);
        return;
    }
    if (estado == EstadosAtacante::atacando) {
        // An empty openente means the defender is gone. The state changes before the walking test
        // below, so the attacker moves again in this same frame.
        if (openente) {
            Atacar();
        } else {
            estado = EstadosAtacante::moviendo;
            if (engine::SpriteRenderer* dibujo = spriteRenderer.Get()) dibujo->color = engine::Color::white();
        }
    }
    if (estado == EstadosAtacante::moviendo)
        transform().Translate({-velocidad * engine::Time::deltaTime() * float(sentido), 0, 0}, engine::Space::World);
}

// proximoAtaque starts at 0, so the first strike lands at once and later ones are at least a
// second apart.
void Atacante::Atacar() {
    const float ahora = engine::Time::time();
    if (!(ahora > proximoAtaque)) return;
    engine::GameObject* defensorGO = openente.Get();
    if (Defensor* defensor = defensorGO ? defensorGO->GetComponent<Defensor>() : nullptr) defensor->MeAtacan(fuerzaAtaque);
    proximoAtaque = ahora + 1;
}

void Atacante::OnTriggerEnter2D(engine::Collider2D& otro) {
    engine::GameObject& go = otro.gameObject();
    if (go.CompareTag(G031_AtaqueDefensa::kTagBala)) {
        Bala* bala = go.GetComponent<Bala>();
        if (!bala || bala->numPlayer == numPlayer) return;
        engine::Log::Message(std::to_string(bala->fuerzaAtaque));
        MeAtacan(bala->fuerzaAtaque);
        // Spent: a bullet never hurts twice.
        bala->fuerzaAtaque = 0;
        go.SetActive(false);
        return;
    }
    // An attacker already fighting ignores further defenders, so openente is not replaced halfway
    // through.
    if (!go.CompareTag(G031_AtaqueDefensa::kTagDefensor) || estado != EstadosAtacante::moviendo) return;
    const Defensor* defensor = go.GetComponent<Defensor>();
    if (!defensor || defensor->numPlayer == numPlayer) return;
    const float mio = transform().position().x;
    const float suyo = go.transform().position().x;
    // Red walks towards +x: at 3 it stops for a defender at 4, but not for one at 2, which it has
    // already passed.
    const bool delante = numPlayer == 0 ? mio < suyo : mio > suyo;
    if (!delante) return;
    // The jump is spent on the first enemy defender ahead. The state stays moving, and since this
    // event comes only on entering, the attacker walks on through it.
    if (tipoAtacante == TipoAtacante::atacanteSalto && salto) {
        salto = false;
        return;
    }
    estado = EstadosAtacante::atacando;
    openente = &go;
    if (engine::SpriteRenderer* dibujo = spriteRenderer.Get())
        dibujo->color = Comun::Globales().coloresJugadores[numPlayer == 0 ? 0 : 1];
}

void Atacante::MeAtacan(float fuerza) {
    Comun::BarraVida* barra = barraVida.Get();
    if (!barra) return;
    barra->vida -= fuerza;
    // vivo makes the death reported once, even if more bullets strike before the object is
    // removed.
    if (barra->vida <= 0 && vivo) {
        vivo = false;
        if (G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get()) juego->MatarAtacante(&gameObject());
    }
}

float Atacante::Vida() const {
    const Comun::BarraVida* barra = barraVida.Get();
    return barra ? barra->vida : 0;
}

}  // namespace G031_AtaqueDefensa
