#pragma once
// The zombie street race for tests: the game-scene fixture with the bots asked for, and helpers to reach
// soldiers and zombies, clear the street of zombies and lay obstacles.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "games/common/BarraVida.h"
#include "games/course_races/032_Comandos/BuildG032Scene.h"
#include "games/course_races/032_Comandos/CapasG032.h"
#include "games/course_races/032_Comandos/Enemigo.h"
#include "games/course_races/032_Comandos/G032_Comandos.h"
#include "games/course_races/032_Comandos/PlayerComandos.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N032_Comandos {

class ComandosFixture : public testing_support::EscenaJuegoFixture<G032_Comandos> {
protected:
    ComandosFixture() : EscenaJuegoFixture("G032_Comandos", BuildG032Scene) {}

    void SetUp() override {
        EscenaJuegoFixture::SetUp();
        engine::InputSystem::Install();
        engine::UiSystem::Install();
    }

    G032_Comandos& Single(int nivel = 1) { return Abrir(TipoJugar::single, 1, 0, nivel); }
    G032_Comandos& Device(int humanos, int bots) { return Abrir(TipoJugar::device, humanos, bots); }
    G032_Comandos& Juego() override { return *G032_Comandos::instance; }
    PlayerComandos& Jugador(int n) { return *Juego().Soldado(n); }
    engine::Vector2 Donde(int n) { return Jugador(n).transform().position2D(); }

    // No zombie now or from the sections made later.
    void SinZombies() {
        if (Juego().prefabEnemigo) plantillaZombie = Juego().prefabEnemigo;
        Juego().prefabEnemigo = nullptr;
        for (engine::Transform* z : Juego().enemigosGO->transform().children()) engine::Destroy(&z->gameObject());
    }
    // The zombies still standing.
    std::vector<Enemigo*> Zombies() {
        std::vector<Enemigo*> vivos;
        for (engine::Transform* z : Juego().enemigosGO->transform().children())
            if (!z->gameObject().isPendingDestroy()) vivos.push_back(z->gameObject().GetComponent<Enemigo>());
        return vivos;
    }
    // Only these soldiers stay in play, the others are put aside (inactive) without a death.
    void SoloJugadores(std::initializer_list<int> quedan) {
        for (int n = 0; n < Juego().Total(); ++n)
            if (std::find(quedan.begin(), quedan.end(), n) == quedan.end()) Jugador(n).gameObject().SetActive(false);
    }
    // A zombie of the one template at a point, of the kind given (set before it starts).
    Enemigo& ZombieEn(engine::Vector2 donde, bool lanzador = false) {
        engine::GameObject* go = engine::Instantiate(*plantillaZombie, {donde.x, donde.y, 0}, engine::Quaternion(1, 0, 0, 0),
                                                     &Juego().enemigosGO->transform());
        Enemigo& zombie = *go->GetComponent<Enemigo>();
        zombie.tipoEnemigo = lanzador ? TipoEnemigo::lanzador : TipoEnemigo::zombie;
        return zombie;
    }
    // A wall block the bots see, at a world point.
    engine::GameObject& Bloque(engine::Vector2 donde, engine::Vector2 tamano) {
        engine::GameObject* go = Make("Bloque");
        go->layer = CapasG032::Capa(CapasG032::kCapaObstaculos);
        go->tag = CapasG032::kTagObstaculo;
        go->transform().SetPosition({donde.x, donde.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
        return *go;
    }
    // The zombie template, kept for the test's own zombies by SinZombies.
    engine::TemplateRef plantillaZombie;
};

}  // namespace N032_Comandos
