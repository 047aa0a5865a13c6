#pragma once
// Main controller of the block puzzle: a 10x10 board and a tray of three pieces dragged onto it; full
// rows and columns clear. Single: clear level + 9 lines before no piece fits (one rewarded continue
// brings a fresh tray). Device: players take turns on one board, a piece that clears keeps the turn,
// each line scores for whoever cleared it, and all stop at the shared target or when nothing fits.
#include "games/common/JuegoBase.h"
#include "platform/audio/AudioClip.h"

class MarcadorMultiple;

namespace engine {
class Text;
}

namespace N015_Bloques {

class Group;
class Spawner;

class G015_Bloques : public Comun::Juego<G015_Bloques> {
public:
    static constexpr int kJuegoID = 15;
    static inline engine::Ref<G015_Bloques> instance;

    int piezasSpawned = 0;
    int piezasColocadas = 0;
    int rowsRealizadas = 0;
    int colsRealizadas = 0;
    bool muerto = false;
    int nivelJuego = 1;
    int nivelJuego2 = 1;
    int lineas = 10;
    engine::TemplateRef groupUnitarioPrefab;
    engine::Ref<MarcadorMultiple> marcadorMultiple;
    int jugadorActual = 0;
    engine::Ref<engine::Text> contadorA;
    engine::Ref<engine::Text> contadorB;
    engine::Ref<Spawner> spawner;
    engine::Ref<engine::GameObject> piezasGO;

    const Comun::FichaJuego& Ficha() const override;

    // Lines still to clear (0 or less: the target is reached).
    int Restantes() const { return lineas - colsRealizadas - rowsRealizadas; }
    // A piece has just been entered on the board.
    void PiezaColocada(Group& pieza);
    void LineaRealizada(bool row);
    void InsertarUnitarios(int num);
    void NivelTerminado();
    void Muerto();
    void SiguienteJugador();

protected:
    void AlDespertar() override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void AlContinuar() override;

private:
    void NuevaBandeja(const char* lineaLog);
    void ActualizarContadores();
};

}  // namespace N015_Bloques
