#pragma once
// The navigation overlay of the menu screens: a menu button that opens a small panel with exit,
// home and back, plus a back button outside it; which of them show depends on the screen.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace shell {

class MenuPrincipal : public engine::Component {
public:
    engine::Ref<engine::GameObject> abrirGO;
    engine::Ref<engine::GameObject> panelMenuPrincipalGO;
    engine::Ref<engine::GameObject> botonSalirGO;
    engine::Ref<engine::GameObject> botonInicioGO;
    engine::Ref<engine::GameObject> botonAtrasGO;
    engine::Ref<engine::GameObject> botonAtrasFueraGO;

    // Builds the overlay's widgets on a canvas and the component that runs them.
    static MenuPrincipal* Agregar(engine::Transform& lienzo);

    void Start() override;

    void ClickAbrir();
    void ClickCerrar();
    // Ends the program.
    void ClickBotonSalir();
    void ClickBotonInicio();
    void ClickBotonAtras();
    void ClickBotonAtrasFuera();

private:
    // The menu button shown, the panel closed, and the buttons of the active screen.
    void MostrarSegunEscena();
    void IrAtras();
};

}  // namespace shell
