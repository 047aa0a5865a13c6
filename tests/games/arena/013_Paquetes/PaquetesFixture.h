#pragma once
// The parcel game for tests on the shared game-scene fixture: reaching the figures, their parcels and
// zones, putting a figure somewhere at rest, and a vehicle dropped onto the road.
#include <gtest/gtest.h>

#include <string>

#include "games/arena/013_Paquetes/BuildG013Scene.h"
#include "games/arena/013_Paquetes/G013_Paquetes.h"
#include "games/arena/013_Paquetes/JugadorPaquetes.h"
#include "games/arena/013_Paquetes/Vehiculo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N013_Paquetes {

class PaquetesFixture : public testing_support::EscenaJuegoFixture<G013_Paquetes> {
protected:
    PaquetesFixture() : EscenaJuegoFixture("G013_Paquetes", BuildG013Scene) {}
    G013_Paquetes& Juego() override { return *G013_Paquetes::instance; }

    JugadorPaquetes& Figura(int n) { return *Juego().JugadorComo<JugadorPaquetes>(n); }
    engine::GameObject& PaqueteDe(int n) {
        for (engine::GameObject* p : engine::GameObject::FindGameObjectsWithTag(G013_Paquetes::kTagPaquete))
            if (p->name == std::to_string(n)) return *p;
        ADD_FAILURE() << "no parcel " << n;
        return *engine::GameObject::FindWithTag(G013_Paquetes::kTagPaquete);
    }
    engine::GameObject& ZonaDe(int n) { return Juego().recogidasGO->transform().GetChild(n)->gameObject(); }
    // The slot index a parcel sits in, -1 when it is not in one.
    int HuecoDe(int n) {
        engine::Transform* padre = PaqueteDe(n).transform().parent();
        return padre && padre->parent() == &Juego().paquetesGO->transform() ? padre->GetSiblingIndex() : -1;
    }
    void Poner(int n, engine::Vector2 p) {
        JugadorPaquetes& f = Figura(n);
        f.rb->SetPosition(p);
        f.rb->SetVelocity({0, 0});
    }
    // Walks a figure onto a point over a few physics steps.
    void Llevar(int n, engine::Vector2 p) {
        Poner(n, p);
        StepFrames(3);
    }
    // No vehicle comes for a long while.
    void SinTrafico() {
        for (auto& [carril, cuando] : Juego().proximoVehiculo) cuando = 1e9f;
        for (engine::Transform* v : Juego().vehiculosGO->transform().children()) engine::Destroy(&v->gameObject());
        StepFrames(1);
    }
    // A car at rest on the road at p.
    engine::GameObject& Coche(engine::Vector2 p) {
        engine::GameObject* go = engine::Instantiate(*Juego().vehiculo, &Juego().vehiculosGO->transform());
        go->transform().SetPosition({p.x, p.y, 0});
        go->GetComponent<Vehiculo>()->indiceCoche = 0;
        return *go;
    }
};

}  // namespace N013_Paquetes
