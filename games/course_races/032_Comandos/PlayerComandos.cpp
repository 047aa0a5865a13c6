#include "games/course_races/032_Comandos/PlayerComandos.h"

#include <cmath>

#include "framework/controls/ControlBotones.h"
#include "games/common/BarraVida.h"
#include "games/common/JuegoComun.h"
#include "games/common/PoolDinamico.h"
#include "games/course_races/032_Comandos/BalaJugador.h"
#include "games/course_races/032_Comandos/CapasG032.h"
#include "games/course_races/032_Comandos/G032_Comandos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N032_Comandos {

using engine::Mathf;
using engine::Vector2;

namespace {
G032_Comandos* Juego() { return G032_Comandos::instance.Get(); }

float Normalizar(float grados) {
    float a = std::fmod(grados, 360.f);
    if (a > 180.f) a -= 360.f;
    if (a <= -180.f) a += 360.f;
    return a;
}
}  // namespace

void PlayerComandos::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void PlayerComandos::Start() {
    Orientar(angulo_);
    frecuenciaDisparo = minimaFrecuenciaDisparo;
    const G032_Comandos* juego = Juego();
    velocidad = (juego ? juego->velocidadCamara : G032_Comandos::kVelocidadCamara) * multiplicadorVelocidad;
    if (juego && juego->EsBot(numPlayer)) sentido = engine::Random::Range(0, 2) > 0 ? 1 : -1;
}

void PlayerComandos::Orientar(float grados) {
    angulo_ = Normalizar(grados);
    // Half a turn about the vertical axis makes his own x point along -x; the heading turns about his own z.
    const engine::Quaternion media = glm::angleAxis(Mathf::PI, engine::Vector3(0, 1, 0));
    const engine::Quaternion giro = glm::angleAxis(angulo_ * Mathf::Deg2Rad, engine::Vector3(0, 0, 1));
    transform().SetRotation(media * giro);
}

Vector2 PlayerComandos::Adelante() const {
    const float r = angulo_ * Mathf::Deg2Rad;
    return {-std::cos(r), std::sin(r)};
}

Vector2 PlayerComandos::Arriba() const {
    const float r = angulo_ * Mathf::Deg2Rad;
    return {std::sin(r), std::cos(r)};
}

float PlayerComandos::Vida() const { return barraVida ? barraVida->vida : 0.f; }

void PlayerComandos::AsignarColor() {
    const VariablesGlobales& globales = Comun::Globales();
    if (engine::Transform* color = transform().GetChild(1))
        if (auto* dibujo = color->gameObject().GetComponent<engine::SpriteRenderer>())
            dibujo->color = globales.ColorJugador(numPlayer);
    if (barraVida) barraVida->ConfigurarVida(kVidaMaxima);
}

void PlayerComandos::Herir(float valor) {
    if (!barraVida) return;
    barraVida->vida -= valor;
    if (barraVida->vida <= 0)
        if (G032_Comandos* juego = Juego()) juego->Morir(numPlayer);
}

void PlayerComandos::Girar() { Orientar(angulo_ + velocidadGiro * engine::Time::deltaTime() * float(sentido)); }

void PlayerComandos::Disparar() {
    G032_Comandos* juego = Juego();
    Comun::PoolDinamico* pool = juego ? juego->poolBalasJugador.Get() : nullptr;
    engine::GameObject* elemento = pool ? pool->ObtenerElemento() : nullptr;
    if (elemento)
        if (BalaJugador* bala = elemento->GetComponent<BalaJugador>()) {
            bala->AsignarBalaJugador(numPlayer);
            elemento->SetActive(true);
        }
    siguienteDisparo = engine::Time::time() + frecuenciaDisparo;
}

void PlayerComandos::Avanzar() {
    if (!rb) return;
    const float paso = velocidad * engine::Time::deltaTime();
    // From where the transform stands: a placement written this frame counts.
    const Vector2 aqui = transform().position2D();
    rb->MovePosition(aqui + Adelante() * paso);
    const G032_Comandos* juego = Juego();
    if (juego && aqui.x > juego->Bordes().derecho + 0.3f) Juego()->Morir(numPlayer);
}

void PlayerComandos::FixedUpdate() { Avanzar(); }

void PlayerComandos::Update() {
    G032_Comandos* juego = Juego();
    if (!juego || !juego->jugando) return;
    if (Vida() <= 0) {
        juego->Morir(numPlayer);
        return;
    }
    const float ahora = engine::Time::time();
    if (temporizadorVelocidad > ahora && !aumentoVelocidad) {
        aumentoVelocidad = true;
        velocidad = 2.f * juego->velocidadCamara;
    } else if (temporizadorVelocidad <= ahora && aumentoVelocidad) {
        aumentoVelocidad = false;
        velocidad = juego->velocidadCamara * multiplicadorVelocidad;
    }
    if (temporizadorDisparo > ahora && !aumentoDisparo) {
        aumentoDisparo = true;
        frecuenciaDisparo = minimaFrecuenciaDisparo * 0.5f;
    } else if (temporizadorDisparo <= ahora && aumentoDisparo) {
        aumentoDisparo = false;
        frecuenciaDisparo = minimaFrecuenciaDisparo;
    }
    if (ahora > siguienteDisparo) Disparar();
    if (juego->EsBot(numPlayer)) {
        IA_UpdateBot2();
        return;
    }
    if (juego->Pulsado(numPlayer)) {
        Girar();
        pulsado = true;
    } else if (pulsado) {
        pulsado = false;
        sentido = -sentido;
    }
}

void PlayerComandos::IA_UpdateBot2() {
    if (angulo_ >= 90.f || angulo_ <= -90.f) {
        // Facing backward: back toward -x the short way.
        sentido = Adelante().y < 0 ? 1 : -1;
        Girar();
        return;
    }
    const int capa = engine::Layers::GetMask({CapasG032::kCapaObstaculos});
    const Vector2 p = transform().position2D();
    const Vector2 adelante = Adelante();
    const Vector2 lado = Arriba() * kSeparacionRayos;
    const bool c = bool(engine::Physics2D::Raycast(p, adelante, kLargoRayo, capa));
    const bool u = bool(engine::Physics2D::Raycast(p + lado, adelante, kLargoRayo, capa));
    const bool l = bool(engine::Physics2D::Raycast(p - lado, adelante, kLargoRayo, capa));
    if (c && u && l) {
        Girar();
    } else if (c && u) {
        sentido = -1;
        Girar();
    } else if (c && l) {
        sentido = 1;
        Girar();
    } else if (u && !c) {
        sentido = -1;
        Girar();
    } else if (l && !c) {
        sentido = 1;
        Girar();
    } else if (c) {
        Girar();
    } else {
        // All clear: straighten back toward -x once the short way ahead is free.
        const bool recto = bool(engine::Physics2D::Raycast(p, {-1, 0}, kLargoRayoRecto, capa));
        if (recto) return;
        if (angulo_ > kToleranciaRecto) {
            sentido = -1;
            Girar();
        } else if (angulo_ < -kToleranciaRecto) {
            sentido = 1;
            Girar();
        }
    }
}

void PlayerComandos::OnTriggerEnter2D(engine::Collider2D& other) {
    G032_Comandos* juego = Juego();
    if (!juego || !juego->jugando) return;
    const float ahora = engine::Time::time();
    if (other.CompareTag(CapasG032::kTagVida)) {
        if (barraVida) barraVida->CogerVida();
    } else if (other.CompareTag(CapasG032::kTagVelocidad)) {
        temporizadorVelocidad = ahora + kDuracionVelocidad;
    } else if (other.CompareTag(CapasG032::kTagDisparo)) {
        temporizadorDisparo = ahora + kDuracionDisparo;
    } else {
        return;
    }
    other.gameObject().SetActive(false);
}

}  // namespace N032_Comandos
