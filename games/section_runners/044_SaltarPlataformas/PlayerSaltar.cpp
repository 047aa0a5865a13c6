/*
 * Drives a climber in a world turned on its side, where up is -x and the feet are at +x.
 * FixedUpdate picks the collision layer from the vertical speed, and Update reads that layer to
 * decide whether he is grounded, which platform to parent himself to and whether a press may jump.
 * Pies does the foot test for both the landing check and the ground check, refilling contactos
 * each time. Once finJuego is set by LlegadaMeta, both update methods leave him alone.
 */
#include "games/section_runners/044_SaltarPlataformas/PlayerSaltar.h"

#include <algorithm>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/section_runners/044_SaltarPlataformas/G044_SaltarPlataformas.h"
#include "games/section_runners/044_SaltarPlataformas/Plataforma.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N044_SaltarPlataformas {

using G = G044_SaltarPlataformas;

namespace {
G* Juego() { return G::instance.Get(); }
}  // namespace

void PlayerSaltar::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    audioSource = GetComponent<engine::AudioSource>();
    layerMaskSalto = engine::Layers::GetMask({G::kCapaPlataformas, G::kCapaSuelo});
    layerMaskSuelo = engine::Layers::GetMask({G::kCapaSuelo});
}

// Needs numPlayer set beforehand, since the ring's colour comes from it. An nSprite outside the
// range leaves the current picture, and the ring is hidden in single play, where nobody has to be
// told apart.
void PlayerSaltar::ConfigurarPlayer(int nSprite) {
    const G* juego = Juego();
    if (auto* dibujo = GetComponent<engine::SpriteRenderer>(); dibujo && juego && nSprite >= 0 && nSprite < G::kMaxJugadores)
        dibujo->sprite = juego->spritesPlayer[size_t(nSprite)];
    if (engine::Transform* marca = transform().GetChild(0)) {
        if (auto* anillo = marca->gameObject().GetComponent<engine::SpriteRenderer>())
            anillo->color = Comun::Globales().ColorJugador(numPlayer);
        if (juego && juego->EsSingle()) marca->gameObject().SetActive(false);
    }
}

int PlayerSaltar::Pies(int capas) {
    // Platforms moved this frame (and the rider with them) are looked for where they are now.
    engine::Physics2D::SyncTransforms();
    const engine::Vector3 p = transform().position();
    // The box is centred 0.39 (0.35 + 0.04) along +x from his centre, just past the feet.
    const std::vector<engine::Collider2D*> debajo =
        engine::Physics2D::OverlapBoxAll({p.x + kMedio + 0.04f, p.y}, {0.1f, 0.5f}, 0.f, capas);
    // Clearing first means no pointer from an earlier query outlives this one. Hits beyond the
    // five slots are dropped, and the returned count is capped to match.
    contactos.fill(nullptr);
    const int n = std::min(int(debajo.size()), int(contactos.size()));
    for (int k = 0; k < n; ++k) contactos[size_t(k)] = debajo[size_t(k)];
    return n;
}

void PlayerSaltar::FixedUpdate() {
    // On the way up he passes through platforms; he lands on them only once he comes down clear of them.
    const int subiendo = engine::Layers::NameToLayer(G::kCapaSubiendo);
    const int normal = engine::Layers::NameToLayer(G::kCapaJugadores);
    if (!rb || finJuego) return;
    const bool sube = rb->velocity().x < -0.01f;
    const engine::Vector3 p = transform().position();
    // The circle's radius is 0.3325, a little under the 0.35 half-size, so merely resting against
    // a platform's surface does not count as being inside it.
    const bool dentro = engine::Physics2D::OverlapCircle({p.x, p.y}, kMedio * 0.95f,
                                                         engine::Layers::GetMask({G::kCapaPlataformas})) != nullptr;
    // A platform overlap only prolongs the rising layer, it never starts it: a player in the
    // normal layer who touches a platform without moving up stays normal.
    gameObject().layer = sube || (gameObject().layer == subiendo && dentro) ? subiendo : normal;
}

void PlayerSaltar::Update() {
    G* juego = Juego();
    if (!juego || !juego->jugando || finJuego) return;
    const bool subiendo = gameObject().layer == engine::Layers::NameToLayer(G::kCapaSubiendo);
    grounded = !subiendo && Pies(layerMaskSalto) > 0;

    engine::Transform* padreJugadores = juego->jugadoresGO ? &juego->jugadoresGO->transform() : nullptr;
    // He is attached only from the common parent, so while he stays grounded the first contact
    // remains his parent. contactos[0] has to be read here, before the ground check further down
    // overwrites the array.
    if (grounded && transform().parent() == padreJugadores && contactos[0])
        transform().SetParent(&contactos[0]->transform());
    else if (!grounded && padreJugadores && transform().parent() != padreJugadores)
        transform().SetParent(padreJugadores);

    if (grounded && ComprobarBoton()) {
        Saltar();
        // The press is used up even when Saltar refuses it for coming too soon. A press begun in
        // the air is not used up, so if still held it jumps on landing.
        pulsado = true;
    }
    const ControlBotones* botones = juego->controlBotones.Get();
    if (pulsado && !(botones && botones->Pulsado(numPlayer))) pulsado = false;

    const float x = transform().position().x;
    // Without a goal object the line is computed from the level. Smaller x is higher, hence the
    // less-than test below.
    const float meta = juego->metaGO ? juego->metaGO->transform().position().x : G::MetaNivel(juego->nivel);
    if (x < meta) {
        LlegadaMeta();
        return;
    }
    if (x > juego->Bordes().derecho + 0.5f) {
        juego->Morir(numPlayer);
        return;
    }
    // Only on the ground is he held within y -4 to 4; on platforms he may ride out to the wrap.
    // Transform and body are both written so that they agree.
    if (Pies(layerMaskSuelo) > 0) {
        engine::Vector3 p = transform().position();
        if (p.y > 4 || p.y < -4) {
            p.y = std::clamp(p.y, -4.f, 4.f);
            transform().SetPosition(p);
            if (rb) rb->SetPosition({p.x, p.y});
        }
    }
}

bool PlayerSaltar::ComprobarBoton() const {
    const G* juego = Juego();
    const ControlBotones* botones = juego ? juego->controlBotones.Get() : nullptr;
    return botones && botones->Pulsado(numPlayer) && !pulsado;
}

void PlayerSaltar::Saltar() {
    const float ahora = engine::Time::time();
    if (ahora <= temporizadorSalto) return;
    if (rb) {
        // Dropping the old velocity first gives each jump the same push, whatever speed he had.
        rb->SetVelocity({0, 0});
        rb->AddForce({-kFuerzaSalto, 0});
    }
    // His parent is what he stands on, so this finds the platform being left. DestruirPlataforma
    // hands him back to the players' parent before the platform goes.
    if (engine::Transform* padre = transform().parent())
        if (Plataforma* plataforma = padre->gameObject().GetComponent<Plataforma>();
            plataforma && plataforma->tipoPlataforma == Plataforma::kRompible)
            plataforma->DestruirPlataforma();
    if (audioSource) audioSource->Play();
    temporizadorSalto = ahora + kEsperaSalto;
}

void PlayerSaltar::LlegadaMeta() {
    // Set before anything else so that no later frame moves him or reports the arrival again. The
    // kinematic body then keeps gravity from pulling him off the line.
    finJuego = true;
    if (auto* col = GetComponent<engine::Collider2D>()) col->SetEnabled(false);
    if (rb) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    if (G* juego = Juego()) juego->LlegadaMeta(numPlayer);
}

}  // namespace N044_SaltarPlataformas
