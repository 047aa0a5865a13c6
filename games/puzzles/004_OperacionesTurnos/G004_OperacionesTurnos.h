#pragma once
// Main controller of the arithmetic turns: the phone goes round, the player on turn answers a sum or a
// subtraction from four choices within 8 s; a right answer scores and passes the turn, a wrong one or
// the clock running out puts him out. The operands grow with his score; the last player left wins.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "games/puzzles/004_OperacionesTurnos/Operacion.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

class MarcadorMultiple;

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace N004_OperacionesTurnos {

class G004_OperacionesTurnos : public Comun::Juego<G004_OperacionesTurnos> {
public:
    static constexpr int kJuegoID = 4;
    static inline engine::Ref<G004_OperacionesTurnos> instance;

    engine::Ref<MarcadorMultiple> marcadorMultiple;
    // [0] first operand, [1] second operand, [2] to [5] the answer buttons' texts; the same for the copy
    // facing the far side.
    std::array<engine::Ref<engine::Text>, 6> arrayTextos;
    engine::Ref<engine::Image> imagenOperacion;
    std::array<engine::Ref<engine::Text>, 6> arrayTextosEspejo;
    engine::Ref<engine::Image> imagenOperacionEspejo;
    // The result panel: child 0 the near text, child 1 the far one.
    engine::Ref<engine::GameObject> panelResultadosGO;
    // [0] plus, [1] minus.
    std::array<engine::Sprite, 2> icoOperaciones;
    engine::AudioClipRef audioPositivo;
    engine::AudioClipRef audioNegativo;
    engine::Ref<engine::GameObject> fondoTemporizador;
    // The bar filled by the share of the answer time used.
    engine::Ref<engine::Image> imageTemporizador;

    Operacion operacionActual;
    int jugadorActual = 0;
    float maximoTemporizador = 8;
    float inicioTemporizador = 0;
    bool temporizadorActivado = false;

    const Comun::FichaJuego& Ficha() const override;

    // An answer button was pressed (the button, or null when nothing was pressed).
    void ClickResultado(engine::GameObject* pulsado);
    // After the result display: the next question, or the end.
    void OcultarResultado();
    // The answers on screen now, in button order.
    const std::vector<int>& RespuestasMostradas() const { return mostradas_; }
    // The operation kinds the game draws from: the level option held to sums (0) or sums and
    // subtractions (1 and above).
    static int TiposGenerados(int nivelOpcion);

protected:
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void EscribirPosicionesFin() override;

private:
    void NuevaOperacion();
    void MostrarOperacion();
    void ReiniciarTemporizador();
    void FinalizarTemporizador();
    void Perder();
    void MostrarResultado(bool acierto);
    void FinJuego();
    void Sonar(const engine::AudioClipRef& clip);

    std::vector<int> mostradas_ = std::vector<int>(4, 0);
};

}  // namespace N004_OperacionesTurnos
