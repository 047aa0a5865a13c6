/*
 * Drives the moving obstacles of a course section, taking many of their ranges from object names.
 * Awake draws the random speeds, directions and positions, and Update then moves the parts frame
 * by frame while the race singleton reports that play is on. Logs, barriers and oscillators keep
 * their state in vectors parallel to the children of their group, so the child order must stay as
 * it was at Awake. Rotators store nothing, and balls use their active flag as state. The group
 * references have to be assigned before Awake, or there is nothing to prepare.
 */
#include "games/course_races/039_FallChicos/TramoGenerico.h"

#include <cmath>

#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "games/course_races/039_FallChicos/NombreSuelo.h"
#include "platform/core/Mathf.h"
#include "platform/core/NameParams.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N039_FallChicos {

using engine::NameParams;
using engine::Random;
using engine::Transform;
using engine::Vector3;

namespace {
// An unassigned group gives an empty list, so loops over it do nothing and a section assigns just
// the groups it uses.
std::vector<Transform*> Hijos(const engine::Ref<engine::GameObject>& grupo) {
    if (!grupo) return {};
    return grupo->transform().children();
}
}  // namespace

// "v,-1.5,1.5_palo" gives "v", "-1.5" and "1.5". Without an underscore find returns npos and the
// whole name is split. The last field is pushed before the loop ends, so the result has at least
// one entry, possibly empty, and callers may read index 0 unchecked.
std::vector<std::string> TramoGenerico::CamposTexto(const std::string& nombre) {
    const std::string pieza = nombre.substr(0, nombre.find('_'));
    std::vector<std::string> campos;
    size_t desde = 0;
    while (true) {
        const size_t coma = pieza.find(',', desde);
        campos.push_back(pieza.substr(desde, coma == std::string::npos ? std::string::npos : coma - desde));
        if (coma == std::string::npos) break;
        desde = coma + 1;
    }
    return campos;
}

float TramoGenerico::VelocidadGiratorio(const std::string& nombre) {
    float velocidad = 0;
    return NameParams::TryParseFloat(nombre.substr(0, nombre.find('_')), velocidad) ? velocidad : 0.f;
}

void TramoGenerico::Awake() {
    PrepararTroncos();
    PrepararBarreras();
    PrepararPalos();
    PrepararSuelosDinamicos();
    PrepararOsciladores();
    PrepararPelotas();
}

// Neighbours start in opposite directions: children 0 and 2 go up, 1 and 3 down. Clearing first
// keeps entry i tied to child i if the set-up runs again.
void TramoGenerico::PrepararTroncos() {
    sentidoTroncos.clear();
    velocidadTroncos.clear();
    for (size_t i = 0; i < Hijos(troncosGO).size(); ++i) {
        sentidoTroncos.push_back(i % 2 == 0 ? 1 : -1);
        velocidadTroncos.push_back(Random::Range(0.3f, 0.7f));
    }
}

void TramoGenerico::PrepararBarreras() {
    barrerasColliders.clear();
    barrerasSprite.clear();
    tiempoCambio.clear();
    frecuenciaCambio.clear();
    for (Transform* barrera : Hijos(barrerasGO)) {
        engine::GameObject& go = barrera->gameObject();
        // Both references are stored even when the component is absent, which keeps all four
        // vectors the same length; the uses below check for null.
        barrerasColliders.emplace_back(go.GetComponent<engine::Collider2D>());
        barrerasSprite.emplace_back(go.GetComponent<engine::SpriteRenderer>());
        frecuenciaCambio.push_back(Random::Range(4.f, 7.f));
        tiempoCambio.push_back(engine::Time::time() + frecuenciaCambio.back());
        // A barrier starts open: collider off, its own sprite shown, and child 0, the closed
        // picture, hidden.
        if (barrerasColliders.back()) barrerasColliders.back()->SetEnabled(false);
        if (barrerasSprite.back()) barrerasSprite.back()->SetEnabled(true);
        if (Transform* cerrada = barrera->GetChild(0)) cerrada->gameObject().SetActive(false);
    }
}

// The first name field picks the axis and the next two its range: "v,-1.5,1.5_palo" keeps x and
// draws a local y between -1.5 and 1.5. Any other first field moves x instead.
void TramoGenerico::PrepararPalos() {
    for (Transform* palo : Hijos(palosGO)) {
        const std::vector<std::string> texto = CamposTexto(palo->gameObject().name);
        const float menor = NameParams::Field(palo->gameObject().name, 1);
        const float mayor = NameParams::Field(palo->gameObject().name, 2);
        const Vector3 p = palo->localPosition();
        if (texto[0] == "v") palo->SetLocalPosition({p.x, Random::Range(menor, mayor), 0});
        else palo->SetLocalPosition({Random::Range(menor, mayor), p.y, 0});
    }
}

// Fields 0 and 1 bound the x velocity, fields 2 and 3 the y velocity: "-1.5,0.8,-0.4,0.4" can run
// either way along x but drifts at most 0.4 in y. The drawn velocity is kept in the name of child
// 0 and nowhere else in this class.
void TramoGenerico::PrepararSuelosDinamicos() {
    for (Transform* suelo : Hijos(suelosDinamicoGO)) {
        const std::string& nombre = suelo->gameObject().name;
        const engine::Vector2 v{Random::Range(NameParams::Field(nombre, 0), NameParams::Field(nombre, 1)),
                                Random::Range(NameParams::Field(nombre, 2), NameParams::Field(nombre, 3))};
        if (Transform* pisable = suelo->GetChild(0)) pisable->gameObject().name = NombreSuelo::Escribir(v);
        if (Transform* flecha = suelo->GetChild(1)) {
            // The arrow turns from +x towards v, so v = (0, 0.4) gives 90 degrees. A zero vector
            // has no direction, so it leaves the arrow unturned.
            const float angulo = (v.x == 0 && v.y == 0) ? 0.f : engine::Vec2::SignedAngle({1, 0}, v);
            flecha->Rotate({0, 0, 1}, angulo, engine::Space::Self);
        }
    }
}

// "1,1.6,-2.2,2.2_oscilador" means a speed between 1 and 1.6 and a world y kept between -2.2 and
// 2.2.
void TramoGenerico::PrepararOsciladores() {
    velocidadOsciladores.clear();
    limiteOsciladores.clear();
    sentidoOsciladores.clear();
    const auto osciladores = Hijos(osciladoresGO);
    for (size_t i = 0; i < osciladores.size(); ++i) {
        const std::string& nombre = osciladores[i]->gameObject().name;
        velocidadOsciladores.push_back(Random::Range(NameParams::Field(nombre, 0), NameParams::Field(nombre, 1)));
        limiteOsciladores.push_back({NameParams::Field(nombre, 2), NameParams::Field(nombre, 3)});
        sentidoOsciladores.push_back(i % 2 == 0 ? 1 : -1);
    }
}

// "-6,6_pelotas" launches balls at local x -6 and retires them past 6.
void TramoGenerico::PrepararPelotas() {
    if (!pelotasGO) return;
    pelotasInicio = NameParams::Field(pelotasGO->name, 0);
    pelotasFin = NameParams::Field(pelotasGO->name, 1);
}

void TramoGenerico::Update() {
    const G039_FallChicos* juego = G039_FallChicos::instance.Get();
    if (!juego || !juego->jugando) return;
    const float dt = engine::Time::deltaTime();
    MoverGiratorios(dt);
    MoverTroncos(dt);
    // Barriers and balls compare absolute times, while the others scale by dt. A change that falls
    // due while play is stopped therefore happens on the first running frame.
    CambiarBarreras(engine::Time::time());
    MoverOsciladores(dt);
    LanzarPelotas(engine::Time::time());
}

// The speed is read from the name each frame, so renaming a rotator changes how fast it turns; a
// negative number turns it the other way.
void TramoGenerico::MoverGiratorios(float dt) {
    for (Transform* giratorio : Hijos(giratoriosGO))
        giratorio->Rotate({0, 0, 1}, VelocidadGiratorio(giratorio->gameObject().name) * dt, engine::Space::Self);
}

void TramoGenerico::MoverTroncos(float dt) {
    const auto troncos = Hijos(troncosGO);
    for (size_t i = 0; i < troncos.size() && i < sentidoTroncos.size(); ++i) {
        Transform* tronco = troncos[i];
        tronco->Translate({0, velocidadTroncos[i] * dt * float(sentidoTroncos[i]), 0}, engine::Space::Self);
        const Vector3 p = tronco->position();
        // The test is strict and the log is put exactly on the limit, so it does not flip again
        // while standing there. Going up to y 3.01, it is set to 3 and its direction becomes -1.
        if (std::fabs(p.y) > kLimiteTroncos) {
            tronco->SetPosition({p.x, sentidoTroncos[i] > 0 ? kLimiteTroncos : -kLimiteTroncos, 0});
            sentidoTroncos[i] = -sentidoTroncos[i];
        }
    }
}

// The collider's enabled flag is the record of the phase: on means closed. With a frequency of 6,
// a barrier opened at time 0 closes at about 6, opens at 12 and closes again at 17, since the
// closed phase lasts its own frequency and later open ones tiempoBajada.
void TramoGenerico::CambiarBarreras(float ahora) {
    const auto barreras = Hijos(barrerasGO);
    for (size_t i = 0; i < barreras.size() && i < tiempoCambio.size(); ++i) {
        if (!(ahora > tiempoCambio[i])) continue;
        engine::Collider2D* colision = barrerasColliders[i].Get();
        engine::SpriteRenderer* abierta = barrerasSprite[i].Get();
        Transform* cerrada = barreras[i]->GetChild(0);
        const bool subida = colision && colision->enabled();
        if (cerrada) cerrada->gameObject().SetActive(!subida);
        if (colision) colision->SetEnabled(!subida);
        if (abierta) abierta->SetEnabled(subida);
        tiempoCambio[i] = ahora + (subida ? tiempoBajada : frecuenciaCambio[i]);
    }
}

void TramoGenerico::MoverOsciladores(float dt) {
    const auto osciladores = Hijos(osciladoresGO);
    for (size_t i = 0; i < osciladores.size() && i < sentidoOsciladores.size(); ++i) {
        Transform* oscilador = osciladores[i];
        oscilador->Translate({0, velocidadOsciladores[i] * dt * float(sentidoOsciladores[i]), 0}, engine::Space::Self);
        const Vector3 p = oscilador->position();
        const engine::Vector2 limite = limiteOsciladores[i];
        // Each limit is checked only when moving towards it, so a bumper that starts outside its
        // range can travel back in without being turned round.
        if (sentidoOsciladores[i] > 0 && p.y > limite.y) {
            oscilador->SetPosition({p.x, limite.y, 0});
            sentidoOsciladores[i] = -1;
        } else if (sentidoOsciladores[i] < 0 && p.y < limite.x) {
            oscilador->SetPosition({p.x, limite.x, 0});
            sentidoOsciladores[i] = 1;
        }
    }
}

void TramoGenerico::LanzarPelotas(float ahora) {
    if (!pelotasGO) return;
    const auto pelotas = pelotasGO->transform().children();
    // The timer starts at 0, so the first ball goes out almost at once. At most one idle ball is
    // launched per interval, and the timer is reset even when all are in flight, so the next try
    // waits another 0.5.
    if (ahora > temporizadorPelotas) {
        for (Transform* pelota : pelotas) {
            if (pelota->gameObject().activeSelf()) continue;
            pelota->gameObject().SetActive(true);
            pelota->SetLocalPosition({pelotasInicio, 0, 0});
            // The push is 200 along x and between -800 and 800 along y, so balls leave at varied
            // angles but always towards larger x.
            if (auto* cuerpo = pelota->gameObject().GetComponent<engine::Rigidbody2D>())
                cuerpo->AddForce(engine::Vector2(1, Random::Range(-4.f, 4.f)) * 200.f);
            break;
        }
        temporizadorPelotas = ahora + kIntervaloPelotas;
    }
    // Retired balls go inactive and become available to the launch loop again. The comparisons are
    // strict, so a ball just placed at pelotasInicio survives this pass.
    for (Transform* pelota : pelotas) {
        if (!pelota->gameObject().activeSelf()) continue;
        const float x = pelota->localPosition().x;
        if (x < pelotasInicio || x > pelotasFin) pelota->gameObject().SetActive(false);
    }
}

}  // namespace N039_FallChicos
