#include "games/arena/021_ComeCome/G021_ComeCome.h"

#include <string>

#include "framework/scoreboards/Marcadores.h"
#include "framework/state/VariablesGlobales.h"
#include "games/arena/021_ComeCome/ItemCome.h"
#include "games/arena/021_ComeCome/PlayerCome.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Text.h"

namespace N021_ComeCome {

const Comun::FichaJuego& G021_ComeCome::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        .cuentaAtras = {.limite =
                            [](const VariablesGlobales& g) {
                                return g.tipoJugar == TipoJugar::single ? 10.f * float(g.nivelSingle) + 50.f
                                                                        : float(g.G021_TiempoJuego);
                            },
                        .ocultaEnSingle = 1,
                        // Single: the clock ran out before the fruits were eaten; a continue gives thirty
                        // more seconds, the fruits eaten and the field staying as they were.
                        .pierdeEnSingle = true,
                        .segundosContinuar = 30},
        .anillo = {.radio = 2},
    };
    return ficha;
}

void G021_ComeCome::AlDespertar() {
    const Comun::BordesVista b = Bordes();
    bordeIzquierdo = b.izquierdo;
    bordeDerecho = b.derecho;
    bordeSuperior = 4;
    bordeInferior = -4;
}

void G021_ComeCome::PrepararJugador(int n, engine::GameObject& go) {
    if (auto* jugador = go.GetComponent<PlayerCome>()) {
        jugador->numPlayer = n;
        jugador->bot = !EsHumano(n);
    }
}

void G021_ComeCome::AlEmpezar() {
    if (EsSingle()) {
        // The level's count comes from the seats' level, already brought into the catalogue's range.
        single_Totales = 2 * plazas().nivel + 2;
        single_Actuales = 0;
        if (marcadores) marcadores->gameObject().SetActive(false);
        MostrarSingle();
    } else {
        if (panelSingle) panelSingle->SetActive(false);
        if (marcadores) marcadores->PosicionarMarcadores(140, 30);
        for (int n = 0; n < Total(); ++n) FijarPuntos(n, 0);
    }
    CrearItems();
}

void G021_ComeCome::CrearItems() {
    if (!prefabItem) return;
    engine::Transform* padre = itemsGO ? &itemsGO->transform() : nullptr;
    // The players stand on their ring already: no item starts under one.
    engine::Physics2D::SyncTransforms();
    for (int i = 0; i < kItems; ++i) {
        engine::GameObject* go = engine::Instantiate(*prefabItem, padre);
        auto* item = go->GetComponent<ItemCome>();
        if (!item) continue;
        item->PosicionarItem();
        // The next item's free-place test sees this one where it now stands.
        engine::Physics2D::SyncTransforms();
        if (i >= 13) {
            item->CambiarTipoItem(TipoItem::fruit);
            listaFrutas.emplace_back(go);
        } else {
            item->CambiarTipoItem(i >= 11 ? TipoItem::speed : TipoItem::bomba);
        }
    }
}

void G021_ComeCome::Comer(int i) {
    if (!jugando) return;
    if (!EsSingle()) {
        SumarPuntos(i, 1);
        return;
    }
    if (i == 0) {
        single_Actuales++;
        MostrarSingle();
    }
    if (single_Actuales == single_Totales) FinSingle(false);
}

void G021_ComeCome::MostrarSingle() {
    if (textMarcadorSingle) textMarcadorSingle->text = std::to_string(single_Actuales) + " / " + std::to_string(single_Totales);
}

}  // namespace N021_ComeCome
