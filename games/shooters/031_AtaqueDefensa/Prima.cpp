/*
 * Takes a pooled coin through one use: ConfigurarPrima readies it, Update moves or ages it, and
 * Recogido turns it towards its side's counter. The collected state is tested first in Update, so
 * a coin on its way to the counter can no longer be lost or expire. Its value is paid on arrival,
 * not on collection, and each ending deactivates the object.
 */
#include "games/shooters/031_AtaqueDefensa/Prima.h"

#include "games/shooters/031_AtaqueDefensa/G031_AtaqueDefensa.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace G031_AtaqueDefensa {

namespace {
// Close enough to the counter to count as arrived.
constexpr float kLlegada = 0.2f;
// A coin of a producer lasts this long on its cell.
constexpr float kVidaPrimaProductor = 3;
// After a coin is settled, the side's next falling coin comes this much later.
constexpr float kTrasRecogida = 5;
constexpr float kTrasPerdida = 3;
}  // namespace

void Prima::Awake() { miCollider = GetComponent<engine::CircleCollider2D>(); }

void Prima::ConfigurarPrima(int numPlayer_, bool primaSuelta_, float posX, float posY) {
    // The object is reused, so the collected flag and the disabled collider of its last flight
    // must be undone here.
    recogido = false;
    engine::CircleCollider2D* collider = miCollider.Get();
    if (collider) collider->SetEnabled(true);
    numPlayer = numPlayer_;
    primaSuelta = primaSuelta_;
    // Set for falling coins too, but Update reads it only for coins left on a cell.
    tiempoDestruccion = engine::Time::time() + kVidaPrimaProductor;
    transform().SetPosition({posX, posY, -2});
    const G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    if (const engine::GameObject* contador = juego ? juego->BarraPrima(numPlayer) : nullptr)
        destino = contador->transform().position2D();
    if (primaSuelta)
        if (auto* dibujo = GetComponent<engine::SpriteRenderer>()) dibujo->sortingOrder = kOrdenPrimaSuelta;
    // The bot collects its own side's coins: a person cannot tap them.
    if (juego && juego->EsBot(numPlayer) && collider) collider->SetEnabled(false);
}

void Prima::Recogido() {
    // Without its collider the coin cannot be picked again by that shape while it flies.
    if (engine::CircleCollider2D* collider = miCollider.Get()) collider->SetEnabled(false);
    recogido = true;
}

void Prima::Update() {
    G031_AtaqueDefensa* juego = G031_AtaqueDefensa::instance.Get();
    const float ahora = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    if (recogido) {
        const engine::Vector3 p = transform().position();
        // MoveTowards stops at the target, so a long frame cannot overshoot the counter.
        const engine::Vector2 siguiente = engine::Vec2::MoveTowards({p.x, p.y}, destino, velocidad * dt);
        transform().SetPosition({siguiente.x, siguiente.y, p.z});
        if (engine::Vec2::Distance(siguiente, destino) >= kLlegada) return;
        if (juego) {
            juego->SumarPrimas(numPlayer, valor);
            // Coins from producers pass here as well: one arriving at time 20 sets the side's next
            // falling coin to 25.
            juego->FijarProximaPrima(numPlayer, ahora + kTrasRecogida);
        }
        gameObject().SetActive(false);
        return;
    }
    if (primaSuelta) {
        transform().Translate({0, -velocidadPrimaSuelta * dt, 0}, engine::Space::World);
        // Height 0 still counts as in play; at 1 unit per second a coin starting at 6 lasts about
        // 6 s.
        if (transform().position().y >= 0) return;
        if (juego) juego->FijarProximaPrima(numPlayer, ahora + kTrasPerdida);
        gameObject().SetActive(false);
        return;
    }
    // An expired producer coin pays nothing and leaves the falling coin's timing alone.
    if (ahora > tiempoDestruccion) gameObject().SetActive(false);
}

}  // namespace G031_AtaqueDefensa
