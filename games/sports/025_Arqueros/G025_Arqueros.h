#pragma once
// The archers: up to six archers on two rows (the upper row hanging upside down for the players
// across the table), each walking and charging with his stick and shooting along a bow that spins all
// the time; arrows fall under gravity, each hit costs one of 5 lives. Single: player 0 against 1 to 5
// bots, won when every bot is down. Device: a clock, ranked by lives left.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
}

namespace N025_Arqueros {

class PlayerArquero;

class G025_Arqueros : public Comun::Juego<G025_Arqueros> {
public:
    static constexpr int kJuegoID = 25;
    static inline engine::Ref<G025_Arqueros> instance;

    engine::Ref<engine::GameObject> flechasGO;
    engine::Ref<engine::GameObject> plataformasGO;
    float bordeIzquierdo = -8, bordeDerecho = 8;
    std::vector<engine::Sprite> spriteArqueros;
    std::vector<engine::Ref<PlayerArquero>> arrayJugadores;
    int muertosDispositivo = 0;
    int muertosBotSingle = 0;
    int numeroDeVidas = 5;
    engine::Ref<engine::AudioSource> sonidoMorir;
    std::vector<int> plataformasInferiores{0, 1, 2};
    std::vector<int> plataformasSuperiores{3, 4, 5};
    int indicePlataformaInferior = 0;
    int indicePlataformaSuperior = 0;

    const Comun::FichaJuego& Ficha() const override;

    int Vidas(int n) const { return int(Puntos(n)); }
    PlayerArquero* Arquero(int n) const;
    // An arrow hit archer `player`: a life less; out at none (a dead archer takes no more).
    void RecibirFlechazo(int player);

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void AlContinuar() override;

private:
    void MostrarVidas(int n);
};

}  // namespace N025_Arqueros
