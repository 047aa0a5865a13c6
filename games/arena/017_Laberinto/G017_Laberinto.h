#pragma once
// The maze race: everyone starts in the open room at the centre of a fresh maze and races to its one
// exit. A night game hides the maze under a dark cover; a day-night pickup on a random cell swaps
// light and dark for a moment. Single is won by reaching the exit before every bot and the clock;
// Device ranks the humans by their times and ends when all but one have left or a bot gets out.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
}

namespace N017_Laberinto {

class MazeGenerator;

class G017_Laberinto : public Comun::Juego<G017_Laberinto> {
public:
    static constexpr int kJuegoID = 17;
    static constexpr const char* kTagJugador = "G017_JugadorLaberinto";
    static constexpr const char* kCapaParedes = "miLayer0";

    static inline engine::Ref<G017_Laberinto> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::Ref<engine::GameObject> goalGO;
    engine::Ref<engine::GameObject> mantoNocheGO;
    engine::Ref<MazeGenerator> generador;
    engine::Ref<engine::AudioSource> aSource;
    // [0] a bot got out, [1] a person did.
    std::vector<engine::AudioClipRef> clipsSonido;
    bool juegoDia = true;
    int rows = 0, cols = 0;
    int salidasDevice = 0;

    // The race's rows, columns, camera size and day for a Single level or a Device maze level.
    struct Medidas {
        int rows = 0, cols = 0;
        float camara = 0;
    };
    static Medidas MedidasNivel(int nivel);
    static float TiempoSingle(int nivel);

    // A player reached the goal.
    void SalidaJugador(engine::GameObject& player);
    // The night cover as the game's own state has it (night game: on).
    void MantoSegunJuego();

protected:
    void AlDespertar() override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
};

}  // namespace N017_Laberinto
