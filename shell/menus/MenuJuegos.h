#pragma once
// The one menu of every game scene: the pause menu and the end-of-game screens (standings and
// tournament, the Single level result, the Device level chain), their staged reveal in real time
// while game time stands still, the ways out of the scene, and the rewarded continue.
#include <optional>
#include <string>
#include <vector>

#include "framework/catalog/IMenuFinJuego.h"
#include "framework/catalog/Juego.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/ui/Text.h"
#include "shell/menus/JuegoRegistrado.h"

namespace shell {

class MenuJuegos : public engine::Component, public IMenuFinJuego {
public:
    // The menu of the current scene; a second menu in the same scene removes itself.
    static inline engine::Ref<MenuJuegos> instance;
    static MenuJuegos* Actual() { return instance.Get(); }

    // Headless runs: print one JSON line at every game end, and end the run after it unless told to
    // keep running. Off by default.
    static void SetHeadlessReport(bool print, bool keepRunning);

    // The game that a rewarded continue resumes; games set it when their scene starts.
    JuegoRegistrado iJuegos;

    // The menu's widgets, made by AgregarMenus.
    engine::Ref<engine::GameObject> panelContenedorGO;
    engine::Ref<engine::GameObject> panelCompartirGO;
    engine::Ref<engine::GameObject> panelMenuNavegacionGO;
    engine::Ref<engine::GameObject> botonCerrarGO;
    engine::Ref<engine::GameObject> botonAtrasGO;
    engine::Ref<engine::GameObject> botonRandomGO;
    engine::Ref<engine::GameObject> panelNivelesDeviceGO;
    engine::Ref<engine::GameObject> botonesDevice_AllPlayersRewardedGO;
    engine::Ref<engine::GameObject> botonesDevice_ContinueGO;
    engine::Ref<engine::GameObject> botonesDevice_NewGameGO;
    engine::Ref<engine::GameObject> botonesDevice_RandomGO;
    engine::Ref<engine::GameObject> panelBotonesSingleGO;
    engine::Ref<engine::GameObject> botonesSingle_ContinuarRewardedGO;
    engine::Ref<engine::GameObject> botonesSingle_ReplayNewLevelGO;
    engine::Ref<engine::GameObject> botonesSingle_NewGameGO;
    engine::Ref<engine::GameObject> botonesSingle_RandomGO;
    engine::Ref<engine::GameObject> panelPosicionesGO;
    engine::Ref<engine::GameObject> posicionesGO;
    engine::TemplateRef plantillaPosicion;
    engine::Ref<engine::GameObject> panelTorneoGO;
    engine::Ref<engine::GameObject> posicionesTorneoGO;
    engine::TemplateRef plantillaPosicionTorneo;
    engine::Ref<engine::GameObject> panelSingleGO;
    engine::Ref<engine::GameObject> panelInfo;
    engine::Ref<engine::Text> textInfo;
    // The last result text; the share panel's text starts with it.
    std::string textoInfo = "Zuntavo";
    engine::Ref<engine::GameObject> panelShare;
    engine::Ref<engine::GameObject> botonShare;
    // Beside the fields above: the pause button, the menu's title and the Single progress line.
    engine::Ref<engine::GameObject> botonPausaGO;
    engine::Ref<engine::Text> textoTitulo;
    engine::Ref<engine::Text> textoProgresoSingle;

    // Deadlines in real time since start-up; 0 means none pending.
    float contadorTiempo1 = 0, contadorTiempo11 = 0, contadorTiempo2 = 0, contadorTiempo3 = 0, contadorTiempo31 = 0;
    bool mostrarBotonRewardDevice = false;
    bool mostrarBotonRewardSingle = false;
    // The level chain or the Single level list is finished: no replay, next level or continue.
    bool acabeJuego = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The catalogue record of the scene's game; null when the id is not in the catalogue.
    Juego* miJuego() const;

    // End entries, called by the games once their play has stopped (through MenuFinJuego::Actual()).
    void RegistrarJuego(IJuegos* juego) override { iJuegos = juego; }
    void AbrirMenuJuegoFinJuego() override;
    void AbrirMenuFinJuegoSingle(bool muerto) override;
    void AbrirMenuRewarded() override;
    // No list (or an empty one) when every player was eliminated.
    void AbrirMenuJuegoFinJuegoDeviceNiveles(const std::optional<std::vector<int>>& listaGanadores) override;

    // Button handlers.
    void ClickAbrirMenuJuego();
    void ClickCerrarMenuJuego();
    void ClickReplay();
    void ClickNewLevel();
    void ClickContinueWinners();
    void ClickBotonOpcionesJuego();
    void ClickRandom();
    void ClickRewarded();
    void ClickDeviceRewarded();
    void ClickShare();

    // Called by the advert wrapper when a rewarded advert was watched to the end.
    void RecompensaSingle();
    void RecompensaDevice();

private:
    void CerrarTodosLosPaneles();
    void MostrarPanelSingle();
    void MostrarPanelMenuNavegacion();
    void MostrarPanelPosiciones();
    void MostrarPanelTorneo();
    void ShowAdRewarded();
    engine::Routine TakeSSAndShare();
    // Writes the headless line for an end entry and ends the run when asked to.
    void Informar(const std::string& entrada);
    void EscribirProgresoSingle();
    void SalirHacia(const std::string& escena);

    int juegoIdMenu_ = -1;
    // An end entry is running (so an entry that calls another reports once).
    int profundidadEntrada_ = 0;
    static inline bool imprimirInforme_ = false;
    static inline bool seguirTrasInforme_ = false;
};

}  // namespace shell
