#pragma once
// The game list "Juegos": one tile per game of the chosen mode in catalogue order, Single progress on
// the tiles and in the header, the Device tournament table with its reset, a random pick, and the
// promotion panel of the maker's other app. A tile or the random button opens the options screen.
// Tile layout: child 0 the picture (its child 0 the player range, child 1 the progress badge,
// child 2 the marker), child 1 the game's name, child 2 the "not available yet" band. A tile is
// named with its game id.
#include <string>
#include <vector>

#include "framework/catalog/Juego.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/Ancla.h"
#include "shell/ui/DisposicionAdaptable.h"

namespace shell {

class ControladorJuegos : public engine::Component {
public:
    engine::TemplateRef plantillaJuego;
    engine::Ref<engine::GameObject> contenedorJuegosGO;
    engine::Ref<engine::Text> txtNumeroJugadores;
    engine::Ref<engine::Text> txtPorcentajeTerminado;
    engine::Ref<engine::GameObject> panelSingle;
    engine::Ref<engine::GameObject> panelDevice;
    engine::Ref<engine::GameObject> panelWifi;
    // The games of the mode, filled when the scene starts.
    std::vector<Juego*> listaJuegos;
    engine::Ref<engine::GameObject> torneoGO;
    engine::Ref<engine::GameObject> panelTorneoGO;
    engine::TemplateRef plantillaPosicionGO;
    engine::Ref<engine::GameObject> panelTarveloGO;
    engine::TemplateRef plantillaBotonTarvelo;
    engine::Ref<engine::GameObject> contenidoTarveloGO;
    std::vector<engine::Sprite> tarveloSprites;
    // Where the grid of tiles sits; Device screens make room for the tournament.
    engine::Ref<DisposicionAdaptable> disposicionLista;

    // The grid's place without the tournament (wide and narrow screens), and beside (wide) or
    // above (narrow) it. Narrow screens put the header on two lines.
    static Ancla ListaSola();
    static Ancla ListaSolaEstrecha();
    static Ancla ListaConTorneoAncha();
    static Ancla ListaConTorneoEstrecha();

    // The game list sends "back" to the start screen.
    void Awake() override;
    void Start() override;

    void ClickBotonJuego(engine::Button& tile);
    void ClickRandom();
    void ClickResetearPosiciones();
    void ClickAbrirPanelTarvelo();
    void ClickCerrarPanelTarvelo();
    void ClickTarvelo();

    // The tile every game list clones.
    static engine::TemplateRef PlantillaTile();
    // The overall Single progress of tiles whose percentages add up to `suma`: their mean, truncated;
    // 0 when no tile counts.
    static int PorcentajeMedio(int suma, int cuenta);
    // The badge of a Single tile: "3 - 10 30%".
    static std::string TextoProgreso(const Juego& juego);
    static int Porcentaje(const Juego& juego);
    // True when the game's scene is built (registered); a game without one cannot be played yet.
    static bool Disponible(const Juego& juego);
    // A tile's name: two lines, broken at the space nearest the middle, when it is too long for one.
    static std::string NombreEnLineas(const std::string& nombre);

private:
    void MostrarPanelPosiciones();
    void CrearTile(const Juego& juego, int& suma, int& cuenta);
    void Elegir(int juegoID);
};

}  // namespace shell
