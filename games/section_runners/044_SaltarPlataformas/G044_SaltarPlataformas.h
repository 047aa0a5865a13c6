#pragma once
// Main controller of the platform climber: the world's gravity along +x, so the climb runs from the
// right of the screen to the left over rows of platforms sliding along y. Lays the rows ahead of the
// view, moves the camera after the highest climber and, after a grace time, creeps it on; sends
// enemies across; counts falls and arrivals at the goal line and ends Single and the Device chain.
#include <array>
#include <vector>

#include "framework/random/AleatoriosPeso.h"
#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace N044_SaltarPlataformas {

class PlayerSaltar;

class G044_SaltarPlataformas : public Comun::Juego<G044_SaltarPlataformas> {
public:
    static constexpr int kJuegoID = 44;
    static constexpr int kMaxJugadores = 6;
    static constexpr float kPuntuacionFuera = 1000;
    static constexpr float kEsperaCamara = 25;
    // Layers: platforms, players, the ground, enemies, and players on the way up (through platforms).
    static constexpr const char* kCapaPlataformas = "miLayer0";
    static constexpr const char* kCapaJugadores = "miLayer1";
    static constexpr const char* kCapaSuelo = "miLayer2";
    static constexpr const char* kCapaEnemigos = "miLayer3";
    static constexpr const char* kCapaSubiendo = "miLayer4";

    static inline engine::Ref<G044_SaltarPlataformas> instance;

    engine::TemplateRef plantillaPlataforma;
    engine::Ref<engine::GameObject> plataformasGO;
    engine::TemplateRef plantillaEnemigo;
    engine::Ref<engine::GameObject> enemigosGO;
    float temporizadorEnemigos = 0;
    float frecuenciaEnemigos = 2.9f;
    engine::Ref<engine::GameObject> sueloG0;
    engine::Ref<engine::GameObject> metaGO;
    std::array<engine::Sprite, kMaxJugadores> spritesPlayer{};
    float velocidadCamara = 0;
    float limiteCamara = 0;
    std::array<engine::Sprite, 3> spritesPlataformas{};
    float lineaPlataformas = 0;
    float separacionPlataformas = 1.2f;
    float sentidoPLataformas = 1;
    float velocidadPlataforma = 1.5f;
    float inicioMovimientoCamara = 0;
    std::array<engine::AudioClipRef, 2> sonidos{};
    engine::Ref<engine::AudioSource> audioSource;
    Utilidades::AleatoriosPeso<int> aleatoriosPeso;
    int nivel = 1;

    // The goal line's x at a level: 6 further up (-x) each level.
    static float MetaNivel(int nivel) { return 1.f - 6.f * float(nivel); }
    static float FrecuenciaEnemigosNivel(int nivel) { return 3.f - 0.1f * float(nivel); }

    const Comun::FichaJuego& Ficha() const override;
    void LateUpdate() override;

    // A climber fell out of the bottom / passed the goal line; each counts once.
    void Morir(int numPlayer);
    void LlegadaMeta(int numPlayer);
    int Llegados() const;

    void CrearFilas();
    void CrearFila();
    void ColocarJugadores();
    // The smallest x of the active players (the highest climber); +infinity when none is active.
    float MinPosXPlayerActivos() const;
    void NuevoEnemigo();

    PlayerSaltar* Saltador(int numPlayer) const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    // Device ends once every human has fallen or arrived.
    bool DebeTerminar() const override;
    // Those who arrived go on in the level chain.
    std::vector<int> OrdenSupervivientes() const override;
    // Player 0 is put back on the lowest plain platform.
    void AlContinuar() override;
    void AlDestruir() override;

private:
    bool Contado(int numPlayer) const;
    std::vector<bool> llegados_;
    engine::Vector2 gravedadAnterior_{0, 0};
};

}  // namespace N044_SaltarPlataformas
