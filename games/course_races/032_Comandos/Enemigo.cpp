#include "games/course_races/032_Comandos/Enemigo.h"

#include <cmath>
#include <string>

#include "games/common/BarraVida.h"
#include "games/course_races/032_Comandos/BalaJugador.h"
#include "games/course_races/032_Comandos/CapasG032.h"
#include "games/course_races/032_Comandos/G032_Comandos.h"
#include "games/course_races/032_Comandos/PlayerComandos.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N032_Comandos {

using engine::Mathf;

void Enemigo::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    gameObject().AddComponent<engine::CircleCollider2D>()->SetRadius(kRadioCuerpo);
    Invoke(&Enemigo::CambiarAnimacion, engine::Random::Range(0.f, 1.f));
}

void Enemigo::CambiarAnimacion() {
    if (auto* anim = GetComponent<engine::Animator>()) anim->Play("zombie" + std::to_string(engine::Random::Range(1, 7)));
}

void Enemigo::Start() {
    if (!barraVida) return;
    barraVida->escalaXOriginal = kAnchoBarra;
    if (tipoEnemigo == TipoEnemigo::zombie) {
        barraVida->ConfigurarVida(kVidaZombie);
        velocidadMaximaEnemigo = kVelocidadBase + engine::Random::Range(0.f, kVariacionVelocidad);
    } else {
        barraVida->ConfigurarVida(kVidaLanzador);
        velocidadMaximaEnemigo = kVelocidadBase;
    }
}

engine::GameObject* Enemigo::Objetivo() const {
    const G032_Comandos* juego = G032_Comandos::instance.Get();
    if (!juego || !juego->jugadoresGO) return nullptr;
    const engine::Vector2 aqui = transform().position2D();
    engine::GameObject* mejor = nullptr;
    float menor = Mathf::Infinity;
    for (engine::Transform* soldado : juego->jugadoresGO->transform().children()) {
        if (!soldado->gameObject().activeSelf()) continue;
        const float d = engine::Vec2::Distance(aqui, soldado->position2D());
        if (d < menor) {
            menor = d;
            mejor = &soldado->gameObject();
        }
    }
    return mejor;
}

void Enemigo::FixedUpdate() {
    const G032_Comandos* juego = G032_Comandos::instance.Get();
    if (!juego || !juego->jugando || muerto_) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    if (t.position().x > juego->Bordes().izquierdo - kAlcanceVista) {
        if (const engine::GameObject* objetivo = Objetivo()) {
            const engine::Vector2 d = objetivo->transform().position2D() - t.position2D();
            const engine::Quaternion deseada =
                glm::angleAxis(std::atan2(d.y, d.x), engine::Vector3(0, 0, 1));
            t.SetRotation(glm::slerp(t.rotation(), deseada, std::min(velocidadGiroEnemigo * dt, 1.f)));
            t.Translate({velocidadMaximaEnemigo * dt, 0, 0}, engine::Space::Self);
            if (rb) {
                rb->SetVelocity({0, 0});
                rb->SetAngularVelocity(0);
            }
        }
    }
    const float x = rb ? rb->position().x : t.position().x;
    if (x > juego->Bordes().derecho + kMargenDetras) {
        muerto_ = true;
        engine::Destroy(&gameObject());
    }
}

void Enemigo::OnTriggerEnter2D(engine::Collider2D& other) {
    const G032_Comandos* juego = G032_Comandos::instance.Get();
    if (!juego || !juego->jugando || !other.CompareTag(CapasG032::kTagBala)) return;
    BalaJugador* bala = other.GetComponent<BalaJugador>();
    // A bullet already spent on another zombie this step hits nothing more.
    if (!bala || !other.gameObject().activeSelf()) return;
    Herir(bala->numPlayer, 1);
    other.gameObject().SetActive(false);
}

void Enemigo::OnCollisionStay2D(const engine::Collision2D& collision) {
    const G032_Comandos* juego = G032_Comandos::instance.Get();
    if (!juego || !juego->jugando || !collision.gameObject) return;
    if (!collision.gameObject->CompareTag(CapasG032::kTagJugador)) return;
    if (PlayerComandos* soldado = collision.gameObject->GetComponent<PlayerComandos>())
        soldado->Herir(engine::Time::deltaTime());
}

void Enemigo::Herir(int numPlayer, float valor) {
    if (muerto_ || !barraVida) return;
    barraVida->vida -= valor;
    G032_Comandos* juego = G032_Comandos::instance.Get();
    if (!juego) return;
    if (juego->audioSImpacto) juego->audioSImpacto->PlayOneShot(juego->audioSImpacto->clip);
    juego->SubirPuntuacion(numPlayer, 1);
    if (barraVida->vida <= 0) {
        muerto_ = true;
        juego->SubirPuntuacion(numPlayer, 5);
        engine::Destroy(&gameObject());
    }
}

}  // namespace N032_Comandos
