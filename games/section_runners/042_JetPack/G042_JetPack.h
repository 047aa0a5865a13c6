#pragma once
// Main controller of the jet-pack race: the runner engine with its own level table of six sections a
// level (negative entries turned over), players 1.3 apart, no clouds, and a view that follows the
// last player still flying with a smooth damp, keeping him just inside the left edge, until the
// goal line.
#include <map>
#include <vector>

#include "games/common/MotorRunner.h"
#include "platform/core/Object.h"

namespace N042_JetPack {

class G042_JetPack : public Comun::JuegoRunner<G042_JetPack> {
public:
    static constexpr int kJuegoID = 42;
    static constexpr float kSuavizado = 0.3f;
    // The flyers' physics layer: they fly through one another.
    static constexpr const char* kCapaJugadores = "miLayer0";

    static inline engine::Ref<G042_JetPack> instance;

    // World width of the view, measured once at the start.
    float anchoCamara = 0;
    // How far inside the left edge the view keeps the last player still flying.
    float distanciaBorde = 0.1f;
    // The view's smoothing velocity, carried from step to step.
    float interpolaX = 0;

    const Comun::FichaJuego& Ficha() const override;
    std::map<int, std::vector<int>> TablaNiveles() const override;
    bool GirarNegativos() const override { return true; }
    float SeparacionJugadores() const override { return 1.3f; }
    bool ConNubes() const override { return false; }

    void FixedUpdate() override;

    // Smallest / largest x of the players still flying (active, neither crashed nor arrived);
    // +infinity / -infinity when there is none.
    float MinPosXPlayerActivos() const;
    float MaxPosXPlayerActivos2() const;
    // Where the view's x goes for the last player still flying.
    float ObjetivoCamara() const;

protected:
    void AlDespertar() override;
    void AlEmpezar() override;
    // The view moves in the physics step instead.
    void ActualizarCamara() override {}
};

// The jet-pack race's level table: 50 rows of six sections, templates 1 to 22.
std::map<int, std::vector<int>> TablaNivelesJetPack();

}  // namespace N042_JetPack
