#include "games/course_races/011_Autopista/Banda.h"

#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "games/course_races/011_Autopista/Transporte.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/net/NetworkServer.h"
#include "platform/render/SpriteRenderer.h"

namespace N011_Autopista {

void Banda::Start() {
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    engine::SpriteRenderer* spr = GetComponent<engine::SpriteRenderer>();
    // In the networked race only the server draws a lane's direction and speed, before its first send; a
    // client's copy keeps the server's values.
    if (!sorteada && ModoEnJuego() != TipoJugar::wifi) SortearValores();
    if (spr && juego && tipoBanda >= 0 && tipoBanda < int(juego->bandas.size()))
        spr->sprite = juego->bandas[size_t(tipoBanda)];
    posX = transform().position().x;
    Decorar();
}

void Banda::OnStartServer() { SortearValores(); }

void Banda::SortearValores() {
    sorteada = true;
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    // Device (and every mode but Single) plays as level 3.
    nivel = ModoEnJuego() == TipoJugar::single && juego ? juego->plazas().nivel : 3;
    const float a = float(nivel - 1);
    if (tipoBanda == kVia) {
        velocidad = engine::Random::Range(9.f + 0.3f * a, 14.f + 0.3f * a);
        nextVehiculo = engine::Time::time() + engine::Random::Range(0.5f, 5.5f);
    } else if (tipoBanda == kCarretera) {
        velocidad = engine::Random::Range(4.f + 0.4f * a, 7.f + 0.4f * a);
    }
    sentido = engine::Random::Range(0, 2) == 0 ? -1 : 1;
    posX = transform().position().x;
}

void Banda::Update() {
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego || !juego->jugando) return;
    // In the networked race only the server makes vehicles.
    if (ModoEnJuego() == TipoJugar::wifi && !isServer()) return;
    SpawnCoche();
}

void Banda::SpawnCoche() {
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego) return;
    const float ahora = engine::Time::time();
    if (ahora <= nextVehiculo) return;
    if (tipoBanda == kVia) {
        CrearVehiculo(-1, kEntradaTren);
        const float c = float(nivel - 1) * 0.3f;
        nextVehiculo = ahora + engine::Random::Range(9.f - c, 14.f - c);
    } else if (tipoBanda == kCarretera) {
        // The scene gives at least one car picture; without one no car can be shown.
        if (juego->coches.empty()) return;
        CrearVehiculo(engine::Random::Range(0, int(juego->coches.size())), kEntradaCoche);
        const float c = float(nivel - 1) * 0.11f;
        nextVehiculo = ahora + engine::Random::Range(1.5f - c, 3.f - c);
    }
}

void Banda::CrearVehiculo(int indiceCoche, float entrada) {
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego->plantillaTransporte || !juego->transportesGO) return;
    // Made in place, so its body stands where it is drawn from the first query on.
    engine::GameObject* go = engine::Instantiate(*juego->plantillaTransporte, {posX.Get(), float(sentido) * entrada, 0},
                                                 engine::Quaternion(1, 0, 0, 0), &juego->transportesGO->transform());
    if (Transporte* vehiculo = go->GetComponent<Transporte>()) {
        vehiculo->indiceCoche = indiceCoche;
        vehiculo->velocidad = velocidad;
        vehiculo->sentido = sentido;
    }
    if (ModoEnJuego() == TipoJugar::wifi)
        if (auto server = identity() ? identity()->server() : nullptr) server->Spawn(go);
}

void Banda::Decorar() {
    // Markings that tell the lane types apart at a glance: a dashed line on roads, two steel rails
    // on the sleepers of a rail lane, a few tufts on grass.
    auto marca = [this](engine::Vector3 donde, const engine::Sprite& sprite, int orden) {
        engine::GameObject* go = engine::GameObject::Create("Marca", &transform());
        go->transform().SetLocalPosition(donde);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprite;
        r->sortingLayerName = "Fondo-4";
        r->sortingOrder = orden;
    };
    if (tipoBanda == kCarretera) {
        const engine::Sprite raya = engine::Sprite::Shape(engine::ShapeKind::Rectangle, {0.06f, 0.5f},
                                                          engine::Color(1, 1, 1, 0.7f));
        for (int i = -6; i <= 6; ++i) marca({0.47f, float(i), 0}, raya, 1);
    } else if (tipoBanda == kVia) {
        const engine::Sprite traviesa = engine::Sprite::Shape(engine::ShapeKind::Rectangle, {0.8f, 0.12f},
                                                              engine::Color::FromBytes(92, 64, 40));
        for (int i = -12; i <= 12; ++i) marca({0, float(i) * 0.5f, 0}, traviesa, 1);
        const engine::Sprite rail = engine::Sprite::Shape(engine::ShapeKind::Rectangle, {0.07f, 12.f},
                                                          engine::Color::FromBytes(200, 200, 210));
        marca({-0.22f, 0, 0}, rail, 2);
        marca({0.22f, 0, 0}, rail, 2);
    } else {
        const int n = engine::Random::Range(0, 3);
        for (int i = 0; i < n; ++i)
            marca({0, engine::Random::Range(-4.5f, 4.5f), 0},
                  engine::Sprite::Emoji(engine::Random::Range(0, 2) ? "\xF0\x9F\x8C\xBC" : "\xF0\x9F\x8C\xB3", 0.6f), 1);
    }
}

}  // namespace N011_Autopista
