#pragma once
// The missiles game for tests: planes, missiles and the target, a missile fired by hand, and a pilot
// for player 0 that presses on the frame whose missile its forecast sees meet the moving target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/sports/026_PathBezier/BuildG026Scene.h"
#include "games/sports/026_PathBezier/G026_PathBezier.h"
#include "games/sports/026_PathBezier/Misil.h"
#include "games/sports/026_PathBezier/PathFollower.h"
#include "games/sports/026_PathBezier/PlayerBezier.h"
#include "games/sports/026_PathBezier/PoolMisiles.h"
#include "platform/core/BezierPath.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N026_PathBezier {

class PathBezierFixture : public testing_support::EscenaJuegoFixture<G026_PathBezier> {
protected:
    PathBezierFixture() : EscenaJuegoFixture("G026_PathBezier", BuildG026Scene) {}
    G026_PathBezier& Juego() override { return *G026_PathBezier::instance; }

    G026_PathBezier& ConBots(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    PlayerBezier& Avion(int n) { return *Juego().Avion(n); }
    PathFollower& Seguidor() { return *Juego().objetivoGO->GetComponent<PathFollower>(); }
    static std::vector<Misil*> Volando() {
        std::vector<Misil*> volando;
        for (Misil* m : engine::Engine::FindObjectsOfType<Misil>())
            if (m->disparado) volando.push_back(m);
        return volando;
    }
    // A missile of a player fired by hand from a point along a direction.
    Misil& Tiro(int dueno, engine::Vector2 desde, engine::Vector2 dir) {
        engine::GameObject* go = PoolMisiles::instance->ObtenerElemento();
        go->transform().SetPosition({desde.x, desde.y, 0});
        go->transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(dir.y, dir.x)));
        Misil* m = go->GetComponent<Misil>();
        m->EstablecerPlayer(dueno, !Juego().EsHumano(dueno));
        m->DispararMisil();
        engine::Physics2D::SyncTransforms();
        return *m;
    }

    // The pilot, one frame: its button held only on a frame whose shot meets the target.
    void Pilotar() {
        const bool disparar = Juego().ObjetivoVisible() && Avion(0).estadoPlayer == EstadoPlayer::cargado && Acierta();
        if (disparar && !pulsando_) Pulsar(0);
        if (!disparar && pulsando_) Soltar(0);
        pulsando_ = disparar;
    }

    // Whether a missile fired in the next frame meets the target on its route.
    bool Acierta() {
        PlayerBezier& yo = Avion(0);
        const PathFollower& objetivo = Seguidor();
        const engine::BezierPath* ruta = objetivo.ruta.Get();
        if (!ruta) return false;
        const float dt = 1.f / 60.f;
        const engine::Vector3 r = yo.avion->transform().right();
        const engine::Vector2 nariz = engine::Vec2::Rotate({r.x, r.y}, yo.velocidadRotacion * dt);
        const engine::Vector2 salida = yo.avion->transform().position2D() + nariz * 0.3f;
        for (float t = 0; t < 4.f; t += dt) {
            const engine::Vector2 misil = salida + nariz * (3.f * t);
            const engine::Vector3 p = ruta->GetPointAtDistance(objetivo.dstTravelled + objetivo.speed * (t + dt));
            if (engine::Vec2::Distance(misil, {p.x, p.y}) < 0.22f) return true;
        }
        return false;
    }

private:
    bool pulsando_ = false;
};

}  // namespace N026_PathBezier
