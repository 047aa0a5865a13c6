#pragma once
// One item of a side's bar: a defender to place, an attacker to send, or a tool (shovel, clearing a
// block, the two that act on the opponent). It is usable while its side can pay for it and its
// cooldown is over; a usable item is lit with its price in green, an unusable one greyed out.
#include "games/shooters/031_AtaqueDefensa/TiposUnidad.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace G031_AtaqueDefensa {

class ItemSelector : public engine::Component {
public:
    TipoDefensor tipoDefensor = TipoDefensor::productor;
    TipoAtacante tipoAtacante = TipoAtacante::atacante1;
    bool defensor = true;
    float proximaActivacion = 0;
    float frecuenciaActivacion = 0;
    bool activado = false;
    engine::Ref<engine::BoxCollider2D> col;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int precioItem = 0;
    engine::Ref<engine::TextMesh> textoPrecio;
    engine::Ref<engine::TextMesh> textoTemporizadorDesactivado;
    // Played by the bot: touches leave it alone.
    bool bot = false;
    int numPlayer = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SeleccionarItem();
    // Paying for the item: the side's coins, the cooldown, the selection cleared, greyed out.
    void ItemInsertado();
    void Activar();
    void Desactivar();

private:
    bool PuedeActivarse() const;
};

}  // namespace G031_AtaqueDefensa
