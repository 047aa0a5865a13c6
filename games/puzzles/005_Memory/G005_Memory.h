#pragma once
// Main controller of the memory pairs: a grid of face-down pieces holds every picture twice; the player
// on turn turns two up, a matching pair is taken off and scores (he goes again), a mismatch turns both
// back and passes the turn. When the board is empty the players are ranked by the pairs they found.
#include <array>
#include <string>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

class MarcadorMultiple;

namespace N005_Memory {

class G005_Memory : public Comun::Juego<G005_Memory> {
public:
    static constexpr int kJuegoID = 5;
    static constexpr const char* kTagPieza = "G005_PiezaMemory";
    static constexpr float kSeparacion = 2.7f;
    static inline engine::Ref<G005_Memory> instance;

    // One grid place of the shuffled deck: the picture and the id of its pair.
    struct Pieza {
        engine::Sprite spritePieza;
        std::string idPieza;
        Pieza(engine::Sprite sprite, std::string id) : spritePieza(std::move(sprite)), idPieza(std::move(id)) {}
    };
    // A board option: columns, rows, the holder's scale and place.
    struct Tablero {
        int ancho, alto;
        float escala, x, y;
    };
    // The board of an option, held to the five there are.
    static const Tablero& TableroDe(int opcion);

    engine::TemplateRef plantillaPiezaGO;
    engine::Ref<engine::GameObject> piezasGO;
    // The large picture of a found pair (its animator's trigger "MostrarPiezaOk").
    engine::Ref<engine::GameObject> piezaOk;
    engine::AudioClipRef audioPositivo;
    engine::AudioClipRef audioNegativo;
    int ancho = 4;
    int alto = 4;
    float escala = 1;
    // The first and second piece turned up in this try.
    std::array<engine::Ref<engine::GameObject>, 2> levantadas;
    int levantamientos = 0;
    int piezasEliminadas = 0;
    // Picture i belongs to pair i.
    std::vector<engine::Sprite> spritePiezas;
    std::vector<Pieza> listaPiezas;
    int jugadorActual = 0;
    engine::Ref<MarcadorMultiple> marcadorMultiple;

    const Comun::FichaJuego& Ficha() const override;

    // A finger came down on the screen at this point (pixels): turns the piece under it, if it may.
    void Tocar(engine::Vector2 pantalla);
    // 1.5 s after a second piece: a pair is taken off, a mismatch turned back.
    void ComprobarPiezas();
    // 3 s after the last pair.
    void FinJuego();

protected:
    void AlEmpezar() override;
    void ActualizarJuego() override;

private:
    void CrearTablero();
    void SiguienteJugador();
    void ContabilizarAcierto();
    void MostrarPiezaOk();
    void Sonar(const engine::AudioClipRef& clip);
};

}  // namespace N005_Memory
