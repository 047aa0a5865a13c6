#pragma once
// Main controller of the cup shell game: six cups, each player's ball under one; the balls are shown,
// the cups close and swap two at a time for 10 s, then every player moves his pointer to the cup he
// thinks holds his ball. Single: five rounds a level, faster with the level, one wrong guess loses it
// (one rewarded continue replays the round). Device: a point for each ball found, over the rounds.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Coroutine.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace G024_Vaso {

class Vaso;
class PlayerVaso;

class G024_Vasos : public Comun::Juego<G024_Vasos> {
public:
    static constexpr int kJuegoID = 24;
    static constexpr int kVasos = 6;
    static inline engine::Ref<G024_Vasos> instance;

    enum class EstadoJuego { inicio = 0, mostrarPelotas = 1, moviendo = 2, indicarSolucion = 3, mostrarSolucion = 4, finJuego = 5 };

    EstadoJuego estadoJuego = EstadoJuego::inicio;
    engine::TemplateRef prefabVasos;
    engine::Ref<engine::GameObject> vasosGO;
    float velocidad = 500;
    float aumentoVelocidad = 0;
    float espaciado = 0.1f;
    float disminicionEspaciado = 0;
    std::array<int, kVasos> arrayNumeros{0, 1, 2, 3, 4, 5};
    std::array<engine::Ref<Vaso>, kVasos> arrayVasos;
    int vasosEnMovimiento = 0;
    int rondas = 1;
    int rondasTotales = 5;
    float temporizadorEstados = 0;
    float tiempoIndicarSolucion = 6;
    float tiempoRonda = 10;
    engine::AudioClipRef sonidoMover;
    engine::AudioClipRef sonidoAcertar;
    // The guessing countdown, once for each side; each shown and hidden through its parent.
    engine::Ref<engine::Text> txtSegundero1;
    engine::Ref<engine::Text> txtSegundero2;
    engine::Ref<engine::Text> textMarcadorSingle;

    const Comun::FichaJuego& Ficha() const override;

    // The speed steps of a game: the first round's speed and pause and their change per round.
    struct Rampa {
        float velocidad, espaciado, aumentoVelocidad, disminicionEspaciado;
    };
    static Rampa RampaSingle(int nivel);
    static Rampa RampaDevice(int rondas);

    PlayerVaso* Puntero(int n) const;

    // 3 s after a wrong Single guess: the continue offer, or the lost level.
    void MuertoSingle();

protected:
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void AlContinuar() override;

private:
    void CrearVasos();
    void EsconderPelotas();
    void AbrirVasos(bool abiertos);
    void MostrarPunteros(bool visibles);
    void MostrarSegunderos(bool visibles);
    void EscribirSegunderos(int segundos);
    void EscribirRonda();
    void MoverVasos();
    void IndicarSolucion();
    void MostrarSolucion();
    // True when the Single guess was wrong.
    bool ComprobarAcertantes();
    void FinJuego();
    void Sonar(const engine::AudioClipRef& clip);
    engine::Routine RutinaMostrarPelotas();
    engine::Routine RutinaMostrarSolucion();
    engine::AudioSource* Fuente() const;
};

}  // namespace G024_Vaso
