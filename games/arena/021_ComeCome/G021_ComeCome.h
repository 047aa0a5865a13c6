#pragma once
// Fruit chase: up to six one-button players run over a wrapping field of bombs (slow for 10 s), speed
// boosts (fast for 12 s) and fruits. Holding the button runs ahead, letting go spins, each release
// reversing the spin. Single: eat the level's fruits before the clock ends (one rewarded continue of
// 30 s). Device: the humans ranked by fruits eaten when the clock ends.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace engine {
class Text;
}

namespace N021_ComeCome {

class G021_ComeCome : public Comun::Juego<G021_ComeCome> {
public:
    static constexpr int kJuegoID = 21;
    static constexpr int kItems = 15;
    static inline engine::Ref<G021_ComeCome> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::TemplateRef prefabItem;
    engine::Ref<engine::GameObject> itemsGO;
    float bordeIzquierdo = -8, bordeDerecho = 8, bordeSuperior = 4, bordeInferior = -4;
    // [0] bomb, [1] speed boost, [2] fruit.
    std::vector<engine::Sprite> spriteItems;
    // The two fruits, the bots' targets.
    std::vector<engine::Ref<engine::GameObject>> listaFrutas;
    int single_Totales = 0;
    int single_Actuales = 0;
    engine::Ref<engine::Text> textMarcadorSingle;
    engine::Ref<engine::GameObject> panelSingle;

    // Player i ate a fruit.
    void Comer(int i);

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;

private:
    void CrearItems();
    void MostrarSingle();
};

}  // namespace N021_ComeCome
