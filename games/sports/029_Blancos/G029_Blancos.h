#pragma once
// Crossbows on a path: each player's crossbow rides a closed route near the left edge with a bow that
// sweeps up and down by itself; his one button charges the power bar and the release shoots at a
// target riding its own route near the right edge, past three drifting obstacles that catch arrows.
// Crossbows and target stop and go on fixed periods. Single: the level's hits before the clock ends
// (smaller target, more obstacles as it rises). Device: a clock, ranked by hits.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Template.h"

namespace engine {
class BezierPath;
class Text;
}  // namespace engine

namespace N029_Blancos {

class PlayerBallesta;

class G029_Blancos : public Comun::Juego<G029_Blancos> {
public:
    static constexpr int kJuegoID = 29;
    static constexpr const char* kTagDiana = "G029_Diana";
    static constexpr const char* kTagObstaculo = "G029_Obstaculo";
    static inline engine::Ref<G029_Blancos> instance;

    engine::TemplateRef prefabMasUnoGO;
    engine::Ref<engine::GameObject> flechasGO;
    // Exactly three obstacles, children 0 to 2.
    engine::Ref<engine::GameObject> obstaculosGO;
    engine::Ref<engine::GameObject> lineaGO;
    float bordeIzquierdo = -8, bordeDerecho = 8;
    int single_Totales = 0;
    int single_Actuales = 0;
    engine::Ref<engine::Text> textMarcadorSingle;
    // The Single counter's tab, shown and hidden with it.
    engine::Ref<engine::GameObject> panelSingle;
    std::vector<engine::Ref<PlayerBallesta>> arrayJugadores;
    bool moviendoseJugadores = false;
    float timerCambioMoviendose = 0;
    float tiempoCambioMoviendose = 11;
    engine::Ref<engine::GameObject> dianaGO;
    bool moviendoseDiana = false;
    float timerCambioMoviendoseDiana = 0;
    float tiempoCambioMoviendoseDiana = 17;
    float timerCambioMoviendoseObstaculos = 0;
    float tiempoCambioMoviendoseObstaculos = 23;
    std::array<float, 3> referenciasObstaculos{};
    std::array<float, 3> posicionesObstaculosY{};
    engine::Ref<engine::BezierPath> rutaBallestas;
    engine::Ref<engine::BezierPath> rutaDiana;
    float dstTravelledDiana = 0;
    float speedDiana = 1;

    const Comun::FichaJuego& Ficha() const override;

    int Aciertos(int n) const { return int(Puntos(n)); }
    PlayerBallesta* Ballesta(int n) const;
    // The obstacles a Single level shows: none to level 10, one more every ten levels, all three above 30.
    static int ObstaculosDeNivel(int nivel);
    // An arrow hit the target for `player`: a "+1" floats off and the hit counts.
    void Diana(int player);

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;

private:
    engine::GameObject* Obstaculo(int k) const;
    void NuevosObjetivosObstaculos();
    void MostrarSingle();
    // Where the next crossbow starts along the route.
    float dstSiguienteBallesta_ = 0;
};

}  // namespace N029_Blancos
