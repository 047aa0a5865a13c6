#pragma once
// The spinning ship battle: up to six one-button ships that spin while the button is up and fly while
// it is held, firing only through the pick-ups they fly over (a burst of ten or a ring of eight).
// Each hit costs a life. Single: player 0 against five bots, won when all five are destroyed. Device:
// a clock, and the humans ranked by the lives they have left.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
}

namespace N023_DisparoNaves {

class PlayerDisparoNaves;

class G023_DisparoNaves : public Comun::Juego<G023_DisparoNaves> {
public:
    static constexpr int kJuegoID = 23;
    static inline engine::Ref<G023_DisparoNaves> instance;

    engine::TemplateRef prefabItem;
    engine::Ref<engine::GameObject> itemsGO;
    float bordeIzquierdo = -8, bordeDerecho = 8, bordeSuperior = 4, bordeInferior = -4;
    // The look of a burst pick-up (0) and of a ring pick-up (1).
    std::vector<engine::Sprite> spriteItems;
    std::vector<engine::Ref<PlayerDisparoNaves>> arrayJugadores;
    int muertosDispositivo = 0;
    int muertosBotSingle = 0;
    std::vector<engine::Ref<engine::GameObject>> listaItems;
    int numeroDeVidas = 12;
    engine::Ref<engine::AudioSource> sonidoExplosion;

    const Comun::FichaJuego& Ficha() const override;

    int Vidas(int n) const { return int(Puntos(n)); }
    // A shot hit ship `player`: a life less, and out when none are left.
    void RecibirDisparo(int player);
    // The ship of a seat; null when there is none.
    PlayerDisparoNaves* Nave(int n) const;
    // An explosion shown at a point for 3 s (skipped when the pool has none free).
    void MostrarExplosion(engine::Vector2 posicion);

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void AlContinuar() override;

private:
    void MostrarVidas(int n);
    void CrearItems();
    static engine::Routine RutinaExplosion(engine::Ref<engine::GameObject> explosion);
};

}  // namespace N023_DisparoNaves
