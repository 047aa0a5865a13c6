#pragma once
// The scrollable column of player tabs of the pass-the-phone games (up to 16 players): highlights and
// speaks the player whose turn it is, keeps his tab in view and finds the next player still in.
// A tab is an image with an audio source; child 0 holds the label text, child 1 the score text.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ScrollRect.h"

class MarcadorMultiple : public engine::Component {
public:
    // How far the label and score of the current tab move right.
    static constexpr float kDesplazamientoResaltado = 25.f;
    // Tabs that fit in the view before it scrolls.
    static constexpr int kPestanasVisibles = 8;

    // Set in the scene: the content of the scroll view (tab n is its child n), the tab template,
    // the scroll view, the two tab backgrounds and the spoken player numbers.
    engine::Ref<engine::GameObject> contenidoGO;
    engine::TemplateRef plantillaMarcador;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Sprite pestanaOn;
    engine::Sprite pestanaOff;
    std::vector<engine::AudioClipRef> numerosIngles;

    // One tab per human player (VariablesGlobales.numeroJugadores), coloured, labelled 1…n, score "0".
    void CrearMarcador();
    // Un-highlights the current tab, then highlights, speaks and scrolls to player n's.
    void AsignarPlayerActual(int n);
    // Writes n as the current player's score.
    void ActualizarPuntuacion(int n);
    int PlayerActual() const { return playerActual; }
    // The next player after the current one whose tab is shown (wrapping), or -1.
    int SiguientePlayerActivo() const;
    int NumeroPlayersActivos() const;
    // Hides player n's tab (out of the game); it keeps its place.
    void DesactivarPlayer(int n);

    int NumeroPestanas() const { return numPlayers; }
    // Player n's tab, or null.
    engine::GameObject* Pestana(int n) const;
    // The label and score texts of player n's tab; empty when missing.
    std::string Etiqueta(int n) const;
    std::string Puntuacion(int n) const;

private:
    void Resaltar(int n, bool encendida);
    void Desplazar(int n);
    bool Mostrada(int n) const;

    int numPlayers = 0;
    int playerActual = -1;
};
