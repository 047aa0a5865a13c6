#pragma once
// The options screen "OpcionesJuego", the last screen before a game: puts the 2D physics settings
// back, shows the chosen game, and offers the Single level grid (finished levels and the next one)
// or the Device bot count, the game's option groups and Play. Option buttons are named with the
// value they stand for; a click writes it into the option field and repaints the group.
#include <string>

#include "framework/catalog/Juego.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace shell {

class ControladorOpcionesJuego : public engine::Component {
public:
    // Text colour of a locked level, and the grey of an option that is not chosen.
    static constexpr engine::Color kNivelCerrado = engine::Color::FromBytes(50, 50, 50, 255);
    // Captions and icons of the buttons not chosen.
    static constexpr engine::Color kNoElegido = engine::Color::FromBytes(70, 70, 70, 255);
    // The button under them: light, so the grey reads.
    static constexpr engine::Color kFondoNoElegido = engine::Color::FromBytes(208, 212, 224, 255);
    static constexpr engine::Color kBotElegido{0.3844652f, 0.03573336f, 0.6886792f, 1};
    static constexpr engine::Color kBotNoElegido{0.7f, 0.7f, 0.7f, 0.7f};

    // The game's picture; its child 0 holds the game id (hidden).
    engine::Ref<engine::GameObject> imagenJuego;
    engine::Ref<engine::Text> txtNumJugadores;
    // The word after the count ("player" or "players"), and the game's name.
    engine::Ref<engine::Text> txtPalabraJugadores;
    engine::Ref<engine::Text> txtNombreJuego;
    int juegoID = -1;
    engine::Ref<engine::GameObject> panelInfoSingleGO;
    engine::Ref<engine::GameObject> panelInfoDeviceGO;
    engine::Ref<engine::GameObject> botonPlay;
    // "This game has no options", shown in Device when there are neither bots nor options to pick.
    engine::Ref<engine::GameObject> txtSinOpcionesGO;
    engine::Ref<engine::GameObject> botonTutorial;
    engine::Ref<engine::GameObject> panelesSingle;
    engine::TemplateRef plantillaNivel;
    engine::Ref<engine::GameObject> contenedorNivelesGO;
    engine::Ref<engine::GameObject> panelesOpcionesSingleGO;
    engine::Ref<engine::GameObject> panelesDevice;
    engine::Ref<engine::GameObject> panelBots;
    engine::TemplateRef plantillaBot;
    engine::Ref<engine::GameObject> contenedorBots;
    engine::Ref<engine::GameObject> panelesOpcionesGO;
    engine::Ref<engine::GameObject> botonJuegoExternoGO;
    // Pictures of other apps: each child is named from the three-digit id of its game.
    engine::Ref<engine::GameObject> juegosExternosGO;

    // "Back" from here goes to the game list.
    void Awake() override;
    void Start() override;

    // The catalogue record of the chosen game; null when the id is not in the catalogue.
    Juego* miJuego() const;

    void ClicBotonNivel(engine::Button& boton);
    void ClickPlay();
    void ClickBots(engine::Button& boton);
    void ClickTutorial();
    void ClickJuegoExterno();

    void ClickBotonOpcion_003(engine::Button& boton);
    void RecargarBotones_003();
    void ClickBotonOpcion_004(engine::Button& boton);
    void RecargarBotones_004();
    void ClickBotonOpcion_005(engine::Button& boton);
    void RecargarBotones_005();
    void ClickBotonOpcion_006(engine::Button& boton);
    void RecargarBotones_006();
    void ClickBotonOpcion_007(engine::Button& boton);
    void RecargarBotones_007();
    void ClickBotonOpcion_008(engine::Button& boton);
    void RecargarBotones_008();
    void ClickBotonOpcion_009(engine::Button& boton);
    void RecargarBotones_009();
    void ClickBotonOpcion_012(engine::Button& boton);
    void RecargarBotones_012();
    void ClickBotonIdioma_012(engine::Button& boton);
    void RecargarIdiomas_012();
    void ClickBotonNivel_012(engine::Button& boton);
    void RecargarNiveles_012();
    void ClickBotonOpcion_013(engine::Button& boton);
    void RecargarBotones_013();
    void ClickBotonOpcion_014(engine::Button& boton);
    void RecargarBotones_014();
    void ClickBotonOpcion_015(engine::Button& boton);
    void RecargarBotones_015();
    void ClickBotonNivel_015(engine::Button& boton);
    void RecargarNiveles_015();
    void ClickBotonOpcion_017(engine::Button& boton);
    void RecargarBotones_017();
    void ClickBotonDiaNoche_017(engine::Button& boton);
    void RecargarDiaNoche_017();
    void ClickBotonOpcion_019(engine::Button& boton);
    void RecargarBotones_019();
    void ClickBotonOpcion_021(engine::Button& boton);
    void RecargarBotones_021();
    void ClickBotonOpcion_023(engine::Button& boton);
    void RecargarBotones_023();
    void ClickBotonOpcion_024(engine::Button& boton);
    void RecargarBotones_024();
    void ClickBotonOpcion_025(engine::Button& boton);
    void RecargarBotones_025();
    void ClickBotonOpcion_026(engine::Button& boton);
    void RecargarBotones_026();
    void ClickBotonOpcion_028(engine::Button& boton);
    void RecargarBotones_028();
    void ClickBotonOpcion_029(engine::Button& boton);
    void RecargarBotones_029();
    void ClickBotonOpcion_034(engine::Button& boton);
    void RecargarBotones_034();
    void ClickBotonOpcion_035(engine::Button& boton);
    void RecargarBotones_035();
    void ClickBotonEquipacionLocal_035(engine::Button& boton);
    void RecargarEquipacionLocal_035();
    void ClickBotonEquipacionVisitante_035(engine::Button& boton);
    void RecargarEquipacionVisitante_035();
    void ClickBotonTacticaLocal_035(engine::Button& boton);
    void RecargarTacticaLocal_035();
    void ClickBotonTacticaVisintante_035(engine::Button& boton);
    void RecargarTacticaVisitante_035();
    void ClickBotonOpcionRondas_036(engine::Button& boton);
    void RecargarBotonesRondas_036();
    void ClickBotonOpcionDestapadas_036(engine::Button& boton);
    void RecargarBotonesDestapadas_036();
    void Single_ClickBotonIdioma_012(engine::Button& boton);
    void Single_RecargarIdiomas_012();
    void Single_ClickBotonEquipacionLocal_035(engine::Button& boton);
    void Single_RecargarEquipacionLocal_035();
    void Single_ClickBotonTacticaLocal_035(engine::Button& boton);
    void Single_RecargarTacticaLocal_035();

    // A click on a group's button, and the repaint of a group, by prefix and panel.
    void ClickGrupo(const std::string& prefijo, bool enSingle, engine::Button& boton);
    void RecargarGrupo(const std::string& prefijo, bool enSingle);

    // The click handler of a group, for binding its buttons; null for a prefix without one.
    using Click = void (ControladorOpcionesJuego::*)(engine::Button&);
    static Click ClickDe(const std::string& prefijo, bool enSingle);

private:
    void ResetearVariablesComunes();
    void CrearBotonesNiveles();
    void ActivarOpciones();
    void ActivarOpcionesSingle();
    void ActivarGrupos(engine::GameObject* panel, bool enSingle);
    void RecargarBots();
    void IniciarBotonJuegoExterno();
    void CargarEscenaJuego();
    // The game's scene is not built yet: PLAY and the levels are switched off and the panel says why.
    void MostrarNoDisponible();
};

}  // namespace shell
