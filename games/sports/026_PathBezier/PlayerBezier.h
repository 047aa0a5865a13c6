#pragma once
// One plane on the ring: it spins in place all the time and carries one missile; its button (or its
// bot, when the target is within 10 degrees of its nose) fires, and a new missile loads 2 s later.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
}

namespace N026_PathBezier {

enum class EstadoPlayer { esperandoRecarga = 0, cargado = 1 };

class PlayerBezier : public engine::Component {
public:
    int numPlayer = 0;
    bool bot = false;
    // Steered by the bot code: a bot, or a person's seat handed to the bot.
    bool pilotadoPorBot = false;
    // Child 0: the plane that spins and carries the missile.
    engine::Ref<engine::GameObject> avion;
    float velocidadRotacion = -75;
    EstadoPlayer estadoPlayer = EstadoPlayer::esperandoRecarga;
    float timeRecarga = 0;
    float esperaRecarga = 2;
    engine::Ref<engine::GameObject> misil;
    float IA_anguloTiro = 10;
    engine::Ref<engine::AudioSource> sonidoDisparo;

    void Start() override;
    void Update() override;

    // Takes a free missile onto the plane's nose; false (tried again next frame) when the pool has none.
    bool RecargarMisil();
    void DispararMisil();

private:
    bool BotDispara() const;
};

}  // namespace N026_PathBezier
