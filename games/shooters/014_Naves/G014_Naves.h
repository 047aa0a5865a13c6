#pragma once
// The side-scrolling kill race: every ship faces right and fires on its own; enemy ships come in from
// the right, shoot back and ram. A hit ship blinks for 4 s and cannot fire. Single: the human and five
// bots, and the human must shoot down 4 x level + 2 enemies before a 20 x level + 40 s clock runs out.
// Device: a clock, and the humans ranked by the enemies each shot down.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class Text;
}

namespace N014_Naves {

class JugadorNave;

class G014_Naves : public Comun::Juego<G014_Naves> {
public:
    static constexpr int kJuegoID = 14;
    static inline engine::Ref<G014_Naves> instance;

    // 0 the look of a ship's bullet, 1 that of an enemy's.
    std::vector<engine::Sprite> spritesBalas;
    std::vector<engine::Sprite> spritesEnemigos;
    engine::TemplateRef prefabEnemigo;
    engine::Ref<engine::GameObject> enemigosGO;
    float proximoEnemigo = 0;
    engine::TemplateRef prefabBala;
    engine::Ref<engine::GameObject> balasGO;
    float bordeIzquierdo = -8, bordeDerecho = 8, bordeSuperior = 4, bordeInferior = -4;
    int single_enemigosTotales = 0;
    int single_enemigosMuertos = 0;
    // The Single kill counter ("kills / needed") and its panel.
    engine::Ref<engine::Text> textNaves;
    engine::Ref<engine::GameObject> panelNaves;

    const Comun::FichaJuego& Ficha() const override;

    // A kill for player i (a ship's bullet shot an enemy down).
    void EnemigoMuerto(int i);
    // Kills by player number (Device).
    int Muertos(int i) const { return int(Puntos(i)); }
    JugadorNave* Nave(int n) const;
    // Enemy shots come every 1 to 3 s, sooner at higher Single levels.
    float EsperaDisparoEnemigo() const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;

private:
    void ColocarEscenario();
    void SpawnNaves();
    void MostrarCuenta();
};

}  // namespace N014_Naves
