#pragma once
// Ball dodging in a small square: waves of balls cross it on lanes, alternately along x and along y;
// a ball's touch is a hit (a person's hits are counted, a bot only blinks). Device ranks the people by
// hits, fewest first, when the clock runs out; Single is won by outlasting the clock within the level's
// hits to spare, with one rewarded continue of four more.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace engine {
class Text;
}

namespace N019_Esquivar {

class Disparo;

class G019_Esquivar : public Comun::Juego<G019_Esquivar> {
public:
    static constexpr int kJuegoID = 19;
    static constexpr const char* kTagJugador = "G019_JugadorEsquivar";
    // Balls start this far from the centre along their axis and finish as far on the other side.
    static constexpr float kSalida = 3.5f;

    static inline engine::Ref<G019_Esquivar> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::Ref<engine::GameObject> disparosGO;
    engine::TemplateRef plantillaDisparo;
    std::vector<engine::Sprite> pelotas;
    engine::Ref<engine::Text> textMarcadorSingle;
    engine::Ref<engine::GameObject> panelSingle;

    std::array<int, 6> posicionesDisparos{0, 1, 2, 3, 4, 5};
    int disparosRonda = 2;
    int rondas = 0;
    float velocidadDisparo = 3;
    bool horizontal = true;
    std::vector<engine::Ref<Disparo>> enEspera;
    int single_Totales = 0;
    int single_Actuales = 0;

    // Sets the waiting wave off and makes the next one wait on the other axis.
    void SpawnDisparos();
    // A person was hit.
    void Toque(int numPlayer);

protected:
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void AlContinuar() override;

private:
    void MostrarSingle();
};

}  // namespace N019_Esquivar
