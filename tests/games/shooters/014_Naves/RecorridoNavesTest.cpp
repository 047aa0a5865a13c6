// Whole kill races: a pilot on the stick meets the target of the first and the last Single level, the
// bot on a person's handed seat shoots enemies down for him, and a headless game in each mode ends by
// itself with the same line for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Time.h"
#include "tests/games/shooters/014_Naves/NavesFixture.h"

namespace N014_Naves {
namespace {

class RecorridoNavesTest : public NavesFixture {
protected:
    // Flies player 0 by his stick a third of the way in from the left edge: out of the lane of an enemy
    // bullet or an enemy about to ram; else beside the lane of the nearest enemy whose lane is clear,
    // stepping into it only for the shot.
    void Pilotar(float segundos) {
        G014_Naves& juego = Juego();
        for (int frame = 0; frame < int(segundos * 60) && !juego.terminado(); ++frame) {
            EXPECT_EQ(EntradaAsientos::Empujar(0, Rumbo()), "");
            StepFrames(1);
        }
        EntradaAsientos::Empujar(0, {0, 0});
    }
    // An enemy bullet or an enemy close ahead in the lane at height y.
    bool Peligro(engine::Vector2 yo, float y) {
        for (Bala* b : Balas()) {
            if (b->deNave) continue;
            const engine::Vector2 p = b->transform().position2D();
            if (p.x > yo.x - 0.5f && p.x - yo.x < 4.5f && std::fabs(p.y - y) < 0.65f) return true;
        }
        for (Enemigo* e : Enemigos()) {
            const engine::Vector2 p = e->transform().position2D();
            if (!e->derribado && p.x > yo.x - 0.6f && p.x - yo.x < 2.5f && std::fabs(p.y - y) < 0.9f) return true;
        }
        return false;
    }
    engine::Vector2 Rumbo() {
        G014_Naves& juego = Juego();
        const engine::Vector2 yo = Nave(0).rb->position();
        const float xMeta = juego.bordeIzquierdo + 13;
        const float empujeX = std::fabs(yo.x - xMeta) > 0.5f ? (xMeta - yo.x) * 0.3f : 0.f;
        if (Peligro(yo, yo.y)) {
            if (esquiva_ == 0 || std::fabs(yo.y + esquiva_ * 0.5f) > 3.9f) {
                esquiva_ = yo.y > 0 ? -1.f : 1.f;
                for (float paso : {0.7f, 1.4f, 2.1f})
                    for (float sentido : {1.f, -1.f})
                        if (esquiva_ == (yo.y > 0 ? -1.f : 1.f) && std::fabs(yo.y + sentido * paso) < 3.8f &&
                            !Peligro(yo, yo.y + sentido * paso)) {
                            esquiva_ = sentido;
                            paso = 9;
                            break;
                        }
            }
            return {empujeX, esquiva_};
        }
        esquiva_ = 0;
        // The enemy whose lane is clear of its side's bullets up to it and nearest to this height.
        const Enemigo* blanco = nullptr;
        float mejor = std::numeric_limits<float>::infinity();
        for (Enemigo* e : Enemigos()) {
            const engine::Vector2 p = e->transform().position2D();
            if (e->derribado || p.x < yo.x + 2.5f || p.x > juego.bordeDerecho - 0.5f) continue;
            bool limpio = true;
            for (Bala* b : Balas()) {
                const engine::Vector2 q = b->transform().position2D();
                if (!b->deNave && q.x > yo.x && q.x < p.x && std::fabs(q.y - p.y) < 0.5f) limpio = false;
            }
            const float coste = std::fabs(p.y - yo.y) + 0.1f * (p.x - yo.x) + (limpio ? 0.f : 10.f);
            if (coste < mejor) {
                mejor = coste;
                blanco = e;
            }
        }
        if (!blanco) return {empujeX, 0};
        // Into its lane just for the shot, beside it the rest of the time.
        const float yEnemigo = blanco->transform().position().y;
        const bool disparo = Nave(0).proximaBala - engine::Time::time() < 0.2f && !Nave(0).parpadeando;
        const float lado = yo.y > yEnemigo ? 1.f : -1.f;
        float yMeta = disparo ? yEnemigo : yEnemigo + lado * 0.75f;
        if (std::fabs(yMeta) > 3.9f) yMeta = yEnemigo - lado * 0.75f;
        const float dy = yMeta - yo.y;
        if (std::fabs(dy) < 0.08f || Peligro(yo, yMeta)) return {empujeX, 0};
        return {empujeX, dy};
    }
    // The way of the dodge under way (0: none).
    float esquiva_ = 0;
};

TEST_F(RecorridoNavesTest, APilotMeetsTheTargetOfTheFirstAndTheLastLevel) {
    for (const int nivel : {1, 10}) {
        G014_Naves& juego = Single(nivel);
        menu.llamadas.clear();
        StepFrames(1);
        Pilotar(juego.tiempoLimite + 2);
        ASSERT_TRUE(juego.terminado()) << "level " << nivel;
        EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"})) << "level " << nivel;
        EXPECT_EQ(menu.ultimoMuerto, false) << "level " << nivel << ": " << juego.textNaves->text;
    }
}

TEST_F(RecorridoNavesTest, TheBotOnAHandedSeatShootsEnemiesDownForThePerson) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::single;
    globales.nivelSingle = 1;
    globales.EntregarAsientoAlBot(0);
    G014_Naves& juego = Abrir();
    StepFrames(1);
    EXPECT_TRUE(Nave(0).bot);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, juego.tiempoLimite + 2));
    EXPECT_GT(juego.single_enemigosMuertos, 0);
}

TEST_F(RecorridoNavesTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    const auto correr = [&](G014_Naves& juego) { CorrerHasta([&] { return juego.terminado(); }, 130); };
    ComprobarLineaHeadless(6, "AbrirMenuJuegoFinJuego", 3, [&]() -> G014_Naves& {
        VariablesGlobales& globales = ArrancarDevice(3);
        globales.numeroBots = 2;
        globales.EntregarAsientoAlBot(1);
        return Abrir();
    }, correr);
    ComprobarLineaHeadless(6, "AbrirMenuFinJuegoSingle", 0, [&]() -> G014_Naves& { return Single(1); }, correr);
}

}  // namespace
}  // namespace N014_Naves
