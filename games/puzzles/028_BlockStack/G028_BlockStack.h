#pragma once
// Main controller of the physics stacking: gravity points right, toward a table at the right edge;
// three blocks wait at the left, and each is launched from the launch line to settle on the growing
// stack, the camera sliding left as it grows. Single: every one of 2 x level + 8 blocks must settle
// (one rewarded continue gives a lost block back). Device: players take turns, a point for each
// block that settles, ranked when all blocks are used.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/audio/AudioClip.h"

class MarcadorMultiple;

namespace engine {
class Text;
}

namespace N028_BlockStack {

class Pieza;

class G028_BlockStack : public Comun::Juego<G028_BlockStack> {
public:
    static constexpr int kJuegoID = 28;
    static inline engine::Ref<G028_BlockStack> instance;

    enum class EstadoJuego { moviendoPiezas = 0, descendiendoPiezas = 1, finJuego = 2 };

    EstadoJuego estadoJuego = EstadoJuego::moviendoPiezas;
    float bordeIzquierdo = 0;
    float bordeDerecho = 0;
    float anchoCamara = 0;
    // Room kept inside the view's edges, in world units: on the left for the pause button beside the
    // waiting blocks, on the right (Device) for the players' tabs.
    float margenIzquierdo = 0;
    float margenDerecho = 0;
    std::vector<engine::TemplateRef> arrayPrefabsPiezas;
    engine::Ref<engine::GameObject> mesaGO;
    engine::Ref<engine::GameObject> lineaEsperaGO;
    engine::Ref<engine::GameObject> lineaLanzamientoGO;
    float posXPiezasEsperando = 0;
    float distanciaACamara_lineaEsperaGO = 0;
    float distanciaACamara_lineaLanzamientoGO = 0;
    float distanciaACamara_posXPiezasEsperando = 0;
    engine::Ref<engine::GameObject> piezasGO;
    std::array<bool, 3> huecosOcupadosEsperando{};
    float smoothTime = 0.5f;
    float velocidadCamara = 0;
    float posXCamara = 0;
    engine::Ref<engine::GameObject> piezaDescendiendo;
    float espacioCamara = 2;
    bool muerto = false;
    engine::Ref<MarcadorMultiple> marcadorMultiple;
    int jugadorActual = 0;
    engine::Ref<engine::Text> contadorA;
    engine::Ref<engine::Text> contadorB;
    int piezasTotales = 0;
    int piezasRestantes = 0;
    // [0] a block settles, [1] a block is lost.
    std::array<engine::AudioClipRef, 2> arrayAudios;
    engine::Ref<engine::GameObject> piezaPerdida;

    const Comun::FichaJuego& Ficha() const override;

    // The table's height scale in Single at a level.
    static float EscalaMesa(int nivel) { return 0.9f - 0.02f * float(nivel - 1); }

    float XLineaEspera() const;
    float XLineaLanzamiento() const;
    void ActualizarMarcadores();
    void SpawnPieza();
    float PosicioUltimaPieza() const;
    void PosicionarEnHuecoLibre(Pieza& pieza);
    void LiberarPosicionEsperando(int pos);
    // A held block was let go at the launch line.
    void Lanzar(Pieza& pieza);
    void PiezaPerdida(engine::GameObject& pieza);
    void PiezaEncajada(engine::GameObject& pieza);
    void JuegoTerminado();
    void NivelTerminado();
    void SiguienteJugador();
    void FixedUpdate() override;

protected:
    void AlDespertar() override;
    void AlEmpezar() override;
    void AlContinuar() override;

private:
    void PasoCamara();
    void Sonar(int clip);
};

}  // namespace N028_BlockStack
