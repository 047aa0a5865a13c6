#pragma once
// The jet-pack flyer: the pack pushes him forward (never faster than 1), holding his button thrusts
// him away from his own floor (never climbing faster than 1.5), an obstacle's touch crashes him and
// he drops out of the track, past his goal line he hangs where he crossed. A seat on the far side
// flies upside down from the ceiling. After a continue a 3 s shield lets him through everything.
#include "games/common/JugadorRunner.h"
#include "platform/core/Coroutine.h"

namespace N042_JetPack {

class PlayerJet : public Comun::JugadorRunner {
public:
    static constexpr const char* kTagObstaculo = "G042_ObstaculoJet";
    static constexpr float kEmpuje = 300;
    static constexpr float kVelocidadAvance = 1;
    static constexpr float kVelocidadSubida = 1.5f;
    static constexpr float kBanda = 10;
    static constexpr float kBandaEscudo = 4;
    static constexpr float kAlturaSalida = 3;
    static constexpr float kEscalonMeta = 1.4f;
    static constexpr float kTiempoEscudo = 3;

    // His button is held this frame.
    bool subir = false;

    PlayerJet() {
        ajustesParpadeo = Comun::Efectos::PlayerJetParpadeo;
        ajustesChoque = Comun::Efectos::PlayerJetChoque;
    }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& colision) override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    // His own crash: the sound, the collider off; speed and gravity stay, so he drops away.
    void Chocar();
    // Back on the axis with the shield up (called by the controller's continue).
    void Resucitar() override;
    // Nothing calls it.
    void Subir() {}

private:
    engine::Routine Inmune();
    void Tocar(engine::GameObject& otro);
};

}  // namespace N042_JetPack
