/*
 * Gives one placed defender its kind's look and life, then runs that kind's behaviour until it is
 * destroyed. Start reads the kind and side, which CrearDefensor writes just after instantiating
 * the object, so nothing earlier may depend on them. Update drives the timed kinds by comparing
 * the clock with stored due times, while blows arrive through MeAtacan and bullets to strengthen
 * through OnTriggerEnter2D. Bullets, coins and blast kills go through the game's single instance,
 * and without it they are skipped.
 */
#include "games/shooters/031_AtaqueDefensa/Defensor.h"

#include <cstdlib>

#include "games/common/BarraVida.h"
#include "games/common/PoolDinamico.h"
#include "games/shooters/031_AtaqueDefensa/Atacante.h"
#include "games/shooters/031_AtaqueDefensa/Bala.h"
#include "games/shooters/031_AtaqueDefensa/G031_AtaqueDefensa.h"
#include "games/shooters/031_AtaqueDefensa/Prima.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace G031_AtaqueDefensa {

namespace {
// The blast of a mine is a third of a bomb's.
constexpr float kEscalaExplosionMina = 0.33f;

// The attackers of a side now on the board.
std::vector<Atacante*> AtacantesDe(int lado) {
    std::vector<Atacante*> atacantes;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(G031_AtaqueDefensa::kTagAtacante)) {
        // A destroyed object can still turn up in the search until it is really removed, so
        // attackers already killed are left out.
        if (go->isPendingDestroy()) continue;
        auto* atacante = go->GetComponent<Atacante>();
        if (atacante && atacante->numPlayer == lado) atacantes.push_back(atacante);
    }
    return atacantes;
}
}  // namespace

// Zero also tells Start that the kind is no standing unit, so it skips the sprite, the life bar
// and the fuses.
float Defensor::VidaDe(TipoDefensor tipo) {
    switch (tipo) {
        case TipoDefensor::productor: return 2;
        case TipoDefensor::pistolero1: return 3;
        case TipoDefensor::pistolero2: return 6;
        case TipoDefensor::barrera1: return 35;
        case TipoDefensor::barrera2: return 45;
        case TipoDefensor::bomba: return 2;
        case TipoDefensor::mina: return 5;
        case TipoDefensor::amplificador: return 2;
        default: return 0;
    }
}

void Defensor::Awake() {
    sprite = GetComponent<engine::SpriteRenderer>();
    // A producer waits a full period before its first coin: woken at 20 s, it gives one just after
    // 30 s.
    proximaPrima = engine::Time::time() + frecuenciaPrima;
}

void Defensor::Start() {
    barraVida = GetComponentInChildren<Comun::BarraVida>();
    const float ahora = engine::Time::time();
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    engine::SpriteRenderer* dibujo = sprite.Get();
    const float vida = VidaDe(tipoDefensor);
    if (vida > 0) {
        // The kind's enum value is the sprite's index; a list too short leaves the template's
        // sprite in place.
        if (juego && dibujo && int(tipoDefensor) < int(juego->spriteDefensores.size()))
            dibujo->sprite = juego->spriteDefensores[size_t(tipoDefensor)];
        if (Comun::BarraVida* barra = barraVida.Get()) barra->vida = barra->vidaMaxima = vida;
        // Both fuse fields hold a duration until here and a clock time afterwards: a bomb started
        // at 40 s turns 3 into 43, a mine turns 15 into 55. Running this twice would add the clock
        // again.
        if (tipoDefensor == TipoDefensor::bomba) temporizadorBomba = ahora + temporizadorBomba;
        if (tipoDefensor == TipoDefensor::mina) temporizadoMina = ahora + temporizadoMina;
    }
    if (numPlayer == 1 && dibujo) dibujo->flipX = true;
    // PalaEnemigo picks its victim among this parent's children, so a defender must hang here to
    // be within its reach.
    if (engine::GameObject* padre = juego ? juego->PadreDefensores(numPlayer) : nullptr)
        transform().SetParent(&padre->transform(), true);

    if (tipoDefensor == TipoDefensor::amplificador) {
        if (auto* caja = GetComponent<engine::BoxCollider2D>()) {
            const engine::Vector2 tamano = caja->size();
            // With a box 1 wide and centred, side 0 gets a width of 0.8 moved by 0.1, which spans
            // -0.3 to 0.5: the edge facing the opponent stays and the rear edge draws in. Side 1
            // is the mirror image.
            caja->SetSize({tamano.x - kEstrechamientoAmplificador, tamano.y});
            caja->SetOffset({numPlayer == 0 ? kDesplazamientoAmplificador : -kDesplazamientoAmplificador, 0});
        }
    } else if (auto* cuerpo = GetComponent<engine::Rigidbody2D>()) {
        // The other kinds ignore trigger events in OnTriggerEnter2D, so only an amplifier keeps
        // its body.
        engine::Engine::Destroy(cuerpo);
    }
}

void Defensor::Update() {
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    const float ahora = engine::Time::time();
    switch (tipoDefensor) {
        case TipoDefensor::productor: {
            if (!(ahora > proximaPrima)) return;
            Comun::PoolDinamico* pool = juego ? juego->poolPrimas.Get() : nullptr;
            engine::GameObject* go = pool ? pool->ObtenerElemento() : nullptr;
            if (Prima* prima = go ? go->GetComponent<Prima>() : nullptr) {
                const engine::Vector3 p = transform().position();
                // The coin gets its side and place before it is activated, so it never shows with
                // the values of an earlier use.
                prima->ConfigurarPrima(numPlayer, false, p.x, p.y);
                go->SetActive(true);
            }
            // The next period starts even when the pool gave nothing, so a missed coin is not
            // tried again on the next frame.
            proximaPrima = ahora + frecuenciaPrima;
            return;
        }
        case TipoDefensor::pistolero1:
            // The due time starts at 0, so a gun fires on its first update and then waits: a shot
            // at 20 s allows the next just after 26 s.
            if (!(ahora > proximaBala1)) return;
            Disparar(0);
            proximaBala1 = ahora + frecuenciaProximaBala1;
            return;
        case TipoDefensor::pistolero2:
            if (!(ahora > proximaBala2)) return;
            Disparar(kAlturaBala2);
            proximaBala2 = ahora + frecuenciaProximaBala2;
            return;
        case TipoDefensor::mina:
            // Once armed, a mine does nothing by itself; MeAtacan sets it off.
            if (activadaMina) return;
            if (ahora > temporizadoMina) {
                activadaMina = true;
                // The last blink may have left it half transparent, so arming restores full
                // opacity.
                if (engine::SpriteRenderer* dibujo = sprite.Get()) dibujo->color.a = 1;
                return;
            }
            Parpadear(proximoParpadeoMina, frecuenciaParpadeoMina);
            return;
        case TipoDefensor::bomba:
            if (ahora > temporizadorBomba) {
                ExplotarBomba();
                return;
            }
            Parpadear(proximoParpadeoBomba, frecuenciaParpadeoBomba);
            return;
        default: return;
    }
}

// Takes a bullet from the shared pool and sets its side and position before activating it. With no
// game, pool or bullet the shot is dropped, and Update still restarts the wait.
void Defensor::Disparar(float altura) {
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    Comun::PoolDinamico* pool = juego ? juego->poolBalas.Get() : nullptr;
    engine::GameObject* go = pool ? pool->ObtenerElemento() : nullptr;
    Bala* bala = go ? go->GetComponent<Bala>() : nullptr;
    if (!bala) return;
    bala->AsignarBalaJugador(numPlayer);
    go->transform().SetPosition(transform().position() + engine::Vector3(0, altura, 0));
    go->SetActive(true);
}

// The due time comes by reference, so mine and bomb each keep their own. It starts at 0, hence the
// first change is immediate; at 0.5 s per change a full cycle lasts about 1 s.
void Defensor::Parpadear(float& proximoParpadeo, float frecuencia) {
    const float ahora = engine::Time::time();
    if (!(ahora > proximoParpadeo)) return;
    // Comparing with exactly 1 works because the two values written are exact floats; an alpha
    // other than 1 goes to 1.
    if (engine::SpriteRenderer* dibujo = sprite.Get()) dibujo->color.a = dibujo->color.a == 1 ? 0.5f : 1;
    proximoParpadeo = ahora + frecuencia;
}

void Defensor::CrearExplosion(float escala) {
    if (!explosionGO) return;
    const engine::Vector3 p = transform().position();
    engine::GameObject* go = engine::Instantiate(*explosionGO, {p.x, p.y, 0}, engine::Quat::identity());
    // A scale of 1 leaves the template's own size alone, while a mine's 0.33 replaces it.
    if (escala != 1) go->transform().SetLocalScale({escala, escala, 1});
}

void Defensor::ExplotarBomba() {
    CrearExplosion(1);
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    const engine::Vector3 p = transform().position();
    const int bx = G031_AtaqueDefensa::Celda(p.x);
    const int by = G031_AtaqueDefensa::Celda(p.y);
    for (Atacante* atacante : AtacantesDe(1 - numPlayer)) {
        const engine::Vector3 q = atacante->transform().position();
        // Distance is counted in rounded cells, diagonals included. A bomb in cell (3, 2) reaches
        // columns 2 to 4 and rows 1 to 3, so an attacker at x 4.4 dies and one at 4.6, already in
        // column 5, does not.
        if (std::abs(G031_AtaqueDefensa::Celda(q.x) - bx) <= 1 && std::abs(G031_AtaqueDefensa::Celda(q.y) - by) <= 1 && juego)
            juego->MatarAtacante(&atacante->gameObject());
    }
    engine::Engine::Destroy(&gameObject());
}

void Defensor::ExplotarMina() {
    CrearExplosion(kEscalaExplosionMina);
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    const engine::Vector3 p = transform().position();
    const int mx = G031_AtaqueDefensa::Celda(p.x);
    const int my = G031_AtaqueDefensa::Celda(p.y);
    // The attacker that hits the mine stands in the column before it, on the side it comes from.
    const int llegada = numPlayer == 0 ? mx + 1 : mx - 1;
    for (Atacante* atacante : AtacantesDe(1 - numPlayer)) {
        const engine::Vector3 q = atacante->transform().position();
        const int ax = G031_AtaqueDefensa::Celda(q.x);
        // Only the mine's own row counts. A red mine in column 3 clears columns 3 and 4; a blue
        // one in column 8 clears 8 and 7.
        if (G031_AtaqueDefensa::Celda(q.y) == my && (ax == mx || ax == llegada) && juego)
            juego->MatarAtacante(&atacante->gameObject());
    }
    engine::Engine::Destroy(&gameObject());
}

void Defensor::MeAtacan(float fuerzaAtaque) {
    // Already blasted or broken this frame: a second blow finds nothing left.
    if (gameObject().isPendingDestroy()) return;
    // An armed mine blasts whatever the strength of the blow; before arming it loses life like the
    // other kinds.
    if (tipoDefensor == TipoDefensor::mina && activadaMina) {
        ExplotarMina();
        return;
    }
    Comun::BarraVida* barra = barraVida.Get();
    if (!barra) return;
    barra->vida -= fuerzaAtaque;
    // Life may drop below zero, so the test is not for equality: blows of 2 take a first gun from
    // 3 to 1 and then to -1. A bomb broken this way goes without a blast.
    if (barra->vida <= 0) engine::Engine::Destroy(&gameObject());
}

// Gives 0 for a missing bar, which includes the time before Start has looked it up.
float Defensor::Vida() const {
    const Comun::BarraVida* barra = barraVida.Get();
    return barra ? barra->vida : 0;
}

void Defensor::OnTriggerEnter2D(engine::Collider2D& otro) {
    if (tipoDefensor != TipoDefensor::amplificador) return;
    engine::GameObject& go = otro.gameObject();
    if (!go.CompareTag(G031_AtaqueDefensa::kTagBala)) return;
    Bala* bala = go.GetComponent<Bala>();
    if (!bala || bala->numPlayer != numPlayer) return;
    // Each entry adds up, so a bullet crossing two amplifiers gains 1 of strength and grows to
    // 1.44 times its size.
    bala->fuerzaAtaque += sumaFuerzaAtaque;
    go.transform().SetLocalScale(go.transform().localScale() * 1.2f);
}

}  // namespace G031_AtaqueDefensa
