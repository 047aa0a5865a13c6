#pragma once
// Main controller of the famous-person guessing game: the name of a person drawn from the table is
// shown as empty slots and its letters, scrambled, as buttons. Letters fill the open slots left to
// right; a full attempt keeps its right letters, sends the wrong ones back and adds a clue (category,
// sport, sex, flag, year). Single: the level's names with a few lives, a failed attempt costs one.
// Device: the phone goes round, an attempt with no right letter passes it, a completed name scores.
#include <map>
#include <string>
#include <vector>

#include "games/common/JuegoBase.h"
#include "games/puzzles/036_AdivinarPersonaje/Personaje.h"
#include "games/puzzles/036_AdivinarPersonaje/Personajes.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Coroutine.h"
#include "platform/render/Sprite.h"

class MarcadorMultiple;

namespace engine {
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace N036_AdivinarPersonaje {

class G036_AdivinarPersonaje : public Comun::Juego<G036_AdivinarPersonaje> {
public:
    static constexpr int kJuegoID = 36;
    // Game time between a completed name and the next one.
    static constexpr float kPausaNombre = 3.f;
    static inline engine::Ref<G036_AdivinarPersonaje> instance;

    int jugadoresTotales = 1;
    int jugadoresDevice = 1;
    int jugadoresBot = 0;
    // Children: 0 the lower letter panel, 1 the upper one (Device, facing the far side), 2 the clues,
    // 3 the lives. Each letter panel holds child 0 the row of slots and child 1 the row of buttons.
    engine::Ref<engine::GameObject> panelesGO;
    // A slot (an image, child 0 its text); a letter button (child 0 its text); a clue (child 0 the
    // year text, child 1 a sport or flag picture); a life.
    engine::TemplateRef plantillaLetraPalabraGO;
    engine::TemplateRef plantillaLetrasGO;
    engine::TemplateRef plantillaPistaGO;
    engine::TemplateRef plantillaVidaGO;
    engine::Ref<engine::GameObject> panelSuperiorGO;
    engine::Ref<engine::GameObject> panelInferiorGO;
    engine::Ref<engine::GameObject> panelPistasGO;
    engine::Ref<engine::GameObject> panelVidasGO;
    // Where the clue panel puts its first shown clue and how far each next one goes (its own axes).
    engine::Vector2 primeraPista{0, 0};
    engine::Vector2 pasoPista{150, 0};
    engine::Ref<engine::Text> rondasText;
    // Shown while a Device player's completed name waits; child 0 its text, in his colour.
    engine::Ref<engine::GameObject> masUnoGO;

    // The name on screen (display form, spaces kept), without spaces, and scrambled: button i is letras[i].
    std::string palabra;
    std::string palabraSinEspacios;
    std::string letras;
    // Per character of palabra: the slot is solved; the button placed in it in this attempt.
    std::vector<bool> encontradas;
    std::vector<int> jugada;
    int indiceActual = 0;
    int pulsadas = 0;
    int aciertos = 0;
    int pistasMostradas = 0;
    int rondasTotales = 1;
    int rondaActual = 0;
    int jugadorActual = 0;
    engine::Ref<MarcadorMultiple> marcadorMultiple;
    engine::Ref<engine::SpriteRenderer> sprFondo;
    Personajes personajes;
    Personaje personaje;
    std::vector<engine::Sprite> icoCategorias;
    std::map<std::string, int> dicCategorias;
    std::vector<engine::Sprite> icoSexo;
    std::map<std::string, int> dicSexo;
    std::vector<engine::Sprite> icoBanderas;
    std::map<std::string, int> dicBanderas;
    std::vector<engine::Sprite> icoSubcategorias;
    std::map<std::string, int> dicSubcategorias;
    // The main picture of a country, a year and a sport clue.
    engine::Sprite icoNacion;
    engine::Sprite icoNacimiento;
    engine::Sprite icoSubCat;
    int destapadas = 0;
    int vidas = 0;
    // [0] a completed name, [1] a failed attempt.
    std::vector<engine::AudioClipRef> clipsAudio;

    const Comun::FichaJuego& Ficha() const override;

    // Names of a Single level and the letters revealed (as many as its lives) at each name.
    static int RondasSingle(int nivel);
    static int DestapadasSingle(int nivel);
    // The clue kinds of a person, in the order they come: the sport only for a sports person.
    static std::vector<std::string> TiposPista(const Personaje& p);

    // A letter button was pressed (the button, or null).
    void ClickLetra(engine::GameObject* pulsado);
    // After the pause of a completed name: the next name, and the next player.
    void NuevoPersonaje();

    // The slots and buttons of a letter panel (0 lower, 1 upper), without those already going.
    std::vector<engine::GameObject*> Huecos(int panel) const;
    std::vector<engine::GameObject*> Botones(int panel) const;
    std::vector<engine::GameObject*> Pistas() const;
    std::vector<engine::GameObject*> Vidas() const;

protected:
    void AlDespertar() override;
    void AlEmpezar() override;
    void AlContinuar() override;

private:
    void RellenarDiccionarios();
    void SiguienteJugador();
    void ReiniciarPalabra();
    void ActualizarRondas();
    Personaje ObtenerPersonaje();
    static std::string ShuffleString(const std::string& texto);
    engine::Routine NuevaPalabra();
    void MostrarPista();
    void DestaparLetra();
    void RegistrarAciertos(int num, bool destapar);
    void ComprobarJugada();
    void RegistrarFallos();
    void PalabraAcertada();
    void FinJuego();

    void ColorearFondo(int jugador);
    void AnadirVida();
    engine::GameObject* PanelLetras(int panel) const;
    void Sonar(size_t clip);
};

}  // namespace N036_AdivinarPersonaje
