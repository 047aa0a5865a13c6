#pragma once
// Main controller of the table football: two teams of four rods, each player owning some rods of one
// team and moving them all with his one button. A ball served near the lower side at the middle, a
// goal scores for the other team, the clock ends the match. Single: beat the bot's team on goals
// (a draw loses) with one rewarded continue of 40 s. Device: everyone scores his team's goals.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace N035_Futbolin {

class Pelota;
class PlayerFutbolin;

class G035_Futbolin : public Comun::Juego<G035_Futbolin> {
public:
    static constexpr int kJuegoID = 35;
    static constexpr int kMandos = 8;
    static constexpr float kTiempoSingle = 120;
    static constexpr float kTiempoContinuar = 40;
    static constexpr float kEsperaSaque = 2;
    static inline engine::Ref<G035_Futbolin> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::TemplateRef plantillaChivato;
    engine::Ref<engine::GameObject> chivatosGO;
    // One standing and one kicking picture per kit.
    std::vector<engine::Sprite> idle;
    std::vector<engine::Sprite> golpeo;
    engine::TemplateRef prefabFutbolista;
    engine::TemplateRef prefabMando;
    engine::Ref<engine::GameObject> pelotaGO;
    engine::Ref<engine::GameObject> mandosGO;
    engine::Ref<Pelota> pelotaScript;
    float limiteY = 2.8f;
    int golesLocal = 0;
    int golesVisitante = 0;
    std::array<engine::Ref<engine::Text>, 2> txtMarcador;
    std::vector<std::array<int, 4>> tacticas;
    // False from a goal until the next serve; the bots stand still meanwhile.
    bool balonEnJuego = false;
    // Single: the visitor team's kit.
    int indiceSprite = 1;
    engine::Ref<engine::AudioSource> audioS;
    // The owner of each rod.
    std::array<int, kMandos> asignacionMandos{};
    // Each team's formation, as played.
    int tacticaLocal = 0;
    int tacticaVisitante = 0;

    // The rod owners for a count of players in the match (Single: human against bot).
    static std::array<int, kMandos> TablaMandos(int jugadoresTotales, bool single);
    // The x of rod k: the local rods from their goal outwards, the visitor's mirrored.
    static float XMando(int k);
    // A kit number brought within the kits drawn (an option value out of range falls back to kit 0).
    int Kit(int kit) const;
    int KitLocal() const;
    int KitVisitante() const;

    void Sacar();
    void Gol(bool equipoLocal);
    void ActualizarMarcador();
    PlayerFutbolin* Player(int n) const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void FinTiempo() override;

private:
    void CrearMandos();
    void CrearChivatos(float x, int duenio);
};

}  // namespace N035_Futbolin
