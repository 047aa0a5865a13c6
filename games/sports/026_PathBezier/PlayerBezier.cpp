/*
 * Runs a plane as a two-state cycle, waiting for a missile and loaded, while the plane child
 * spins. Update drives it: once the reload time has passed, RecargarMisil takes a missile from the
 * pool and attaches it; then a button press or BotDispara leads to DispararMisil, which releases
 * it and sets the next reload time. Nothing spins, loads or fires unless the game is being played.
 */
#include "games/sports/026_PathBezier/PlayerBezier.h"

#include "games/sports/026_PathBezier/G026_PathBezier.h"
#include "games/sports/026_PathBezier/Misil.h"
#include "games/sports/026_PathBezier/PoolMisiles.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N026_PathBezier {

void PlayerBezier::Start() {
    if (!avion)
        if (engine::Transform* hijo = transform().GetChild(0)) avion = &hijo->gameObject();
    // Planes share the same default spin speed, so a random first angle is what sets them apart.
    if (avion) avion->transform().Rotate({0, 0, float(engine::Random::Range(0, 360))});
    IA_anguloTiro = 10;
    // The first missile loads in the first frame of play.
    estadoPlayer = EstadoPlayer::esperandoRecarga;
}

void PlayerBezier::Update() {
    G026_PathBezier* juego = G026_PathBezier::instance.Get();
    if (!juego || !juego->jugando || !avion) return;
    avion->transform().Rotate({0, 0, velocidadRotacion * engine::Time::deltaTime()});
    switch (estadoPlayer) {
        case EstadoPlayer::esperandoRecarga:
            // The time is tested first, so the pool is not asked during the wait; a failed load
            // leaves the state as it was.
            if (engine::Time::time() > timeRecarga && RecargarMisil()) estadoPlayer = EstadoPlayer::cargado;
            break;
        case EstadoPlayer::cargado: {
            const bool dispara = pilotadoPorBot ? BotDispara() : juego->Pulsado(numPlayer);
            if (dispara) {
                DispararMisil();
                estadoPlayer = EstadoPlayer::esperandoRecarga;
            }
            break;
        }
    }
}

bool PlayerBezier::BotDispara() const {
    // Dereferenced without a test: Update has already checked the game instance and the plane
    // before calling.
    const G026_PathBezier& juego = *G026_PathBezier::instance;
    if (!juego.ObjetivoVisible()) return false;
    const engine::Vector3 nariz = avion->transform().right();
    const engine::Vector2 hacia = juego.objetivoGO->transform().position2D() - avion->transform().position2D();
    // The angle is unsigned, so the target counts on either side of the nose: a limit of 10 gives
    // a 20 degree window, which the default spin of 75 degrees a second crosses in about 0.27 s.
    return engine::Vec2::Angle({nariz.x, nariz.y}, hacia) < IA_anguloTiro;
}

bool PlayerBezier::RecargarMisil() {
    PoolMisiles* pool = PoolMisiles::instance.Get();
    engine::GameObject* go = pool ? pool->ObtenerElemento() : nullptr;
    Misil* cohete = go ? go->GetComponent<Misil>() : nullptr;
    if (!cohete || !avion) return false;
    // On the nose, turning with the plane.
    engine::Transform& nave = avion->transform();
    go->transform().SetParent(&nave, true);
    go->transform().SetPosition(nave.position() + nave.right() * 0.3f);
    go->transform().SetRotation(nave.rotation());
    // The missile is given bot, not pilotadoPorBot, so a person's seat handed to the bot still
    // fires as a person's.
    cohete->EstablecerPlayer(numPlayer, bot);
    misil = go;
    return true;
}

void PlayerBezier::DispararMisil() {
    if (sonidoDisparo) sonidoDisparo->Play();
    if (engine::GameObject* go = misil.Get())
        if (auto* cohete = go->GetComponent<Misil>()) cohete->DispararMisil();
    // The plane lets go of the missile here, and the reload wait counts from the shot.
    misil = nullptr;
    timeRecarga = engine::Time::time() + esperaRecarga;
}

}  // namespace N026_PathBezier
