#pragma once
// Main controller of the hangman: a word from the word lists shown as empty slots with its category
// as the clue, letter buttons A to Z, and a gallows drawn a part per miss. Single: the level's number
// of words, each to be won. Device (and Wifi, played the same way on one phone): the phone goes round,
// a hit keeps the turn, a miss passes it, and whoever fills a word's last slot scores it.
#include <array>
#include <memory>
#include <string>

#include "framework/words/PalabrasJuegos.h"
#include "games/common/JuegoBase.h"
#include "platform/audio/AudioClip.h"

class MarcadorMultiple;

namespace engine {
class Text;
}

namespace N012_Ahorcado {

class G012_Ahorcado : public Comun::Juego<G012_Ahorcado> {
public:
    static constexpr int kJuegoID = 12;
    static constexpr int kPartesHorca = 11;
    static constexpr float kAlfaDibujada = 1.f;
    static constexpr float kAlfaTenue = 21.f / 255.f;
    static inline engine::Ref<G012_Ahorcado> instance;

    int single_nivelJuego = 1;
    // The rows of letter buttons and of word slots, and their copies facing the far side.
    engine::Ref<engine::GameObject> panelLetrasGO;
    engine::Ref<engine::GameObject> panelPalabrasGO;
    engine::Ref<engine::GameObject> panelLetrasGO2;
    engine::Ref<engine::GameObject> panelPalabrasGO2;
    engine::Ref<engine::Text> pistaTextGO;
    engine::Ref<engine::Text> pistaTextGO2;
    engine::TemplateRef plantillaLetraPalabraGO;
    engine::TemplateRef plantillaLetrasGO;
    // Its children are the 11 parts, in drawing order.
    engine::Ref<engine::GameObject> horcaGO;
    // Where the gallows stands, upright, in Single (the scene's layout says).
    engine::Vector3 posicionHorcaSingle{0.5f, 0, 0};
    engine::Ref<engine::GameObject> panelFinJuegoGO;
    // The word counters: [0] near, [1] far (each hidden with its tab, the text's parent).
    std::array<engine::Ref<engine::Text>, 2> textosContador;
    std::array<char, 26> arrayLetrasEs{};
    std::string palabra;
    std::string pista;
    int fallos = 0;
    int maximoFallos = 7;
    int aciertos = 0;
    int indiceFallos = 0;
    int palabrasTotales = 5;
    int palabraActual = 0;
    std::unique_ptr<Utilidades::PalabrasJuegos> palabrasJuegos;
    bool acerteLetra = false;
    int jugadorActual = 0;
    engine::Ref<MarcadorMultiple> marcadorMultiple;
    engine::Ref<engine::GameObject> enGO;
    engine::Ref<engine::GameObject> esGO;
    engine::AudioClipRef audioNegativo;
    engine::AudioClipRef audioPositivo;

    G012_Ahorcado();
    const Comun::FichaJuego& Ficha() const override;

    // A letter button was pressed (the button, or null).
    void ClickLetra(engine::GameObject* pulsado);
    // The word-end panel's button: the next word, or the end.
    void ClickFinJuego();
    // Misses a word allows: Single by level, Device by the difficulty option; within the gallows.
    static int MaximoFallos(bool single, int nivel, int opcion);

protected:
    void AlDespertar() override;
    void AlEmpezar() override;

private:
    void CrearLetras(engine::GameObject* panel);
    void ReiniciarEscenario();
    void RellenarPalabra(engine::GameObject* panel);
    void RegistrarAciertos(int num);
    void RegistrarFallos();
    void SiguienteJugador();
    void MostrarPanelFin(bool ganada);
    void Sonar(const engine::AudioClipRef& clip);
};

}  // namespace N012_Ahorcado
