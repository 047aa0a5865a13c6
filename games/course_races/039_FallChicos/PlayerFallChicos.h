#pragma once
// One of the 27 runners of the elimination race: a body pushed by its player's stick or, for a bot,
// toward its waypoint target; carried by moving floors, falling where there is no floor, back at its
// last checkpoint after a fall, and reporting its arrival or (a human left behind) its elimination.
#include <vector>

#include "games/course_races/039_FallChicos/EstadosPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace N039_FallChicos {

class G039_FallChicos;
class NodosPath;

class PlayerFallChicos : public engine::Component {
public:
    static constexpr float kEscalaNormal = 0.4f;
    // The place label in the runner's own units (scaled by kEscalaNormal): 0.3 up and 0.3 behind,
    // 0.26 high, in the gap of the starting grid (runners 0.4 wide, 0.6 apart).
    static constexpr engine::Vector2 kEtiquetaLocal{0.75f, 0.75f};
    static constexpr float kTamanoEtiqueta = 0.65f;
    // Leaving the band |y| > 4 is a fall even over floor.
    static constexpr float kLimiteBanda = 4.f;
    // A human this far behind the view's right edge is out.
    static constexpr float kMargenEliminacion = 1.5f;
    static constexpr float kIntervaloTarget = 0.3f;

    const float aceleracionOriginal = 450.f;
    const float maxVelocidadOriginal = 80.f;
    const float velRotacionOriginal = 0.2f;
    float aceleracion = 450.f;
    float maxVelocidad = 80.f;
    float velRotacion = 0.2f;
    float IA_aceleracion = 450.f;

    // The place label; its parent object is hidden for bots.
    engine::Ref<engine::TextMesh> posicionText;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> spr;
    engine::Ref<engine::Collider2D> col;

    int numPlayer = 0;
    bool bot = false;
    // A person's runner steered by all of the bot logic (a seat handed to the bot: its aim, push and
    // layer); in every count still a person's.
    bool manejadoPorBot = false;
    int sueloMask = 0;
    int IA_mask = 0;
    EstadosPlayer estadoPlayer = EstadosPlayer::normal;
    float proximoGiro = 0;
    const float frecuenciaGiro = 0.3f;
    bool tocandoSuelo = false;
    // Respawn point: the most advanced checkpoint reached.
    engine::Vector2 puntoControl{0, 0};
    engine::Vector2 target{0, 0};
    // A bot's own offset across the course from its aim (drawn when it starts), so the bots spread
    // a little instead of stacking into one blob.
    float desvioObjetivo = 0;
    static constexpr float kDesvioMaximo = 0.3f;
    // Course index of the waypoint the runner heads for, and the one to resume from after a fall.
    int indiceNodo = 0;
    int indiceNodoPuntoControl = 0;
    bool muerto = false;
    // The place last written on the label (0 before the first).
    int lugarMostrado = 0;
    engine::Ref<engine::AudioSource> aSource;
    // Fall sounds.
    std::vector<engine::AudioClipRef> clipsAudio;

    // Bots' twelve greys.
    static constexpr int kGrises[12] = {100, 120, 140, 160, 180, 170, 150, 130, 110, 90, 80, 70};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    // Keeps the label upright while the runner turns.
    void LateUpdate() override;

    void AsignarColor();
    // Starts a fall: behind the course, no collider, the fall animation (which ends in Resucitar).
    void Caer();
    // Back at the checkpoint, racing again.
    void Resucitar();
    // Offers a checkpoint; only one further along the course than the stored one counts.
    void EstablecerPuntoControl(engine::Vector2 punto, const NodosPath& nodosPath);
    // Refreshes the bot's target from the waypoint it heads for (every 0.3 s).
    void CalcularTarget();
    // Where a bot steers: its target, shifted by its offset while the target is still far.
    engine::Vector2 PuntoDeMira() const;
    void SetIndiciNodo(int indice) { indiceNodo = indice; }
    // Writes a place on the label.
    void MostrarLugar(int lugar);

    // The floor probe: the carry velocity of the floor under the runner; a fall when there is none.
    engine::Vector2 Suelo();
    void Moverse(engine::Vector2 fuerza);
    // Feeler steering by three short rays (kept for experiments; the race steers by waypoints).
    void UpdateBot();

private:
    G039_FallChicos* Juego() const;
    // The bot's offset, drawn once when the bot first steers the runner.
    void ElegirDesvio();
    bool desvioElegido_ = false;
    void ReproducirCaida();
};

}  // namespace N039_FallChicos
