#pragma once
// The cosmetic shop panel: every item with its picture and an owned or not-owned mark; a click on an
// item not owned takes it at once (saved as the preference record "Tienda"), on an owned one closes.
// Entry layout: child 0 the picture, child 1 the not-owned mark, child 2 the owned mark, child 3 the name.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "shell/shop/DatosTienda.h"

namespace TiendaProductos {

class Tienda : public engine::Component {
public:
    // Pictures by item id.
    std::vector<engine::Sprite> imagenesProductos;
    engine::Ref<engine::GameObject> panelTiendaGO;
    engine::Ref<engine::GameObject> contenidoProductosGO;
    engine::TemplateRef plantillaProductoGO;
    engine::Ref<engine::GameObject> botonCerrarPanelTiendaGO;

    // Builds the panel (hidden) on a canvas, with the button that opens it placed by the caller.
    static Tienda* Agregar(engine::Transform& lienzo);

    // Hides the panel, makes the items and reads the owned list.
    void Awake() override;

    void ClickAbrirTienda();
    void ClickCerrarPanelTienda();
    // A click on the entry that was pressed.
    void ClickProducto(engine::Button& entrada);

    DatosTienda* datos() const { return datos_.get(); }

private:
    void AbrirPanelTienda();
    void CerrarPanel();
    void RecargarPanel();
    void CargarProductosEnContenido(int juegoId);

    std::unique_ptr<DatosTienda> datos_;
};

}  // namespace TiendaProductos
