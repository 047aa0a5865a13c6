#pragma once
// Missiles at a moving target: every plane, people's and bots', spins in place on a ring round the
// middle with one missile; a target rides a route drawn as dots, picked at random and turned at random
// each time. A press fires straight ahead; the first missile to reach the target scores, and 2.7 s
// later a new route brings a faster target. Single: the level's hits within the clock, bots taking
// targets away. Device: a clock, ranked by hits.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
class BezierPath;
class Text;
}  // namespace engine

namespace N026_PathBezier {

class PlayerBezier;

class G026_PathBezier : public Comun::Juego<G026_PathBezier> {
public:
    static constexpr int kJuegoID = 26;
    static constexpr const char* kTagObjetivo = "G026_Objetivo";
    static inline engine::Ref<G026_PathBezier> instance;

    // One child per route, each carrying its path.
    engine::Ref<engine::GameObject> rutasGO;
    engine::Ref<engine::GameObject> objetivoGO;
    engine::Ref<engine::GameObject> puntosGO;
    // The speed the next target gets.
    float speedObjetivo = 1;
    float bordeIzquierdo = -8, bordeDerecho = 8;
    std::vector<engine::Sprite> enemigos;
    std::vector<engine::Sprite> aviones;
    engine::Ref<engine::GameObject> explosionGO;
    engine::Ref<engine::GameObject> mas1GO;
    int single_Totales = 0;
    int single_Actuales = 0;
    engine::Ref<engine::Text> textMarcadorSingle;
    // The Single counter's tab, shown and hidden with it.
    engine::Ref<engine::GameObject> panelSingle;
    engine::Ref<engine::AudioSource> sonidoExplosion;
    std::vector<engine::Ref<PlayerBezier>> arrayJugadores;

    const Comun::FichaJuego& Ficha() const override;

    // Hits needed at a Single level: 9, 5, 6, 7, 8 by the level's remainder after fives.
    static int AciertosDeNivel(int nivel);
    int Aciertos(int n) const { return int(Puntos(n)); }
    PlayerBezier* Avion(int n) const;
    // The route of this cycle's target; null before the first.
    engine::BezierPath* RutaActual() const;
    bool ObjetivoVisible() const;

    // Starts a target cycle: a route picked and turned at random, its dots, a target on it.
    void ActivarPath();
    // A missile of numPlayer reached the target at (x, y): the first one in a cycle scores.
    void ObjetivoAlcanzado(int numPlayer, float posicion_x, float posicion_y);
    void OcultarPath();
    void DesactivarExplosion();
    void DesactivarMas1();

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;

private:
    void ColocarJugadores();
    void MostrarSingle();
    void MostrarAciertos(int n);
    engine::Ref<engine::BezierPath> rutaActual_;
};

}  // namespace N026_PathBezier
