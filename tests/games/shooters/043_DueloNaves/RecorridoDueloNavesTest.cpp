// Whole dogfights: a pilot on the stick wins the Single levels of one to three bots, a pilot that looks
// ahead wins those of four and five, the bot on a person's handed seat plays a level out, and a
// headless game in each mode ends by itself with the same line for the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "tests/games/shooters/043_DueloNaves/DueloNavesFixture.h"
#include "tests/games/shooters/043_DueloNaves/PilotoDuelo.h"

namespace N043_DueloNaves {
namespace {

class RecorridoDueloNavesTest : public DueloNavesFixture {
protected:
    // Flies player 0 by his stick: out of the lane of any bullet coming at him, to a power-up close by
    // (a shield from farther), else a little above the weakest bot near him, a few units off (close in
    // while shielded), facing it.
    void Pilotar(float segundos) {
        G043_DueloNaves& juego = Juego();
        for (int frame = 0; frame < int(segundos * 60) && !juego.terminado(); ++frame) {
            const engine::Vector2 r = Rumbo();
            EXPECT_EQ(EntradaAsientos::Empujar(0, r), "");
            StepFrames(1);
        }
        EntradaAsientos::Empujar(0, {0, 0});
    }
    // The way of the dodge under way (0: none).
    float esquiva_ = 0;
    // A bullet of another ship that will cross this height within the next second.
    bool Amenaza(engine::Vector2 yo, float y) {
        for (Bala* b : Balas()) {
            if (b->impacto || b->player.Get() == &Nave(0)) continue;
            const engine::Vector2 p = b->transform().position2D();
            const float dx = (yo.x - p.x) * float(b->sentido);
            if (dx > -0.6f && dx < 6.5f && std::fabs(p.y - y) < 0.75f) return true;
        }
        return false;
    }
    engine::Vector2 Rumbo() {
        G043_DueloNaves& juego = Juego();
        const engine::Vector2 yo = Nave(0).transform().position2D();
        const bool escudo = Nave(0).escudoActivo;
        if (!escudo && Amenaza(yo, yo.y)) {
            // Out of the lane, to the nearer free height, and on that way until clear.
            if (esquiva_ == 0 || std::fabs(yo.y + esquiva_ * 0.6f) > 3.5f) {
                esquiva_ = yo.y > 0 ? -1.f : 1.f;
                for (float paso : {0.7f, 1.4f, 2.1f, 2.8f}) {
                    bool hallado = false;
                    for (float sentido : {1.f, -1.f}) {
                        const float y = yo.y + sentido * paso;
                        if (std::fabs(y) <= 3.45f && !Amenaza(yo, y)) {
                            esquiva_ = sentido;
                            hallado = true;
                            break;
                        }
                    }
                    if (hallado) break;
                }
            }
            return {0, esquiva_};
        }
        esquiva_ = 0;
        // A power-up close by is worth the detour.
        for (const Mejoras* m : Mejoras_()) {
            const engine::Vector2 p = m->transform().position2D();
            const bool cerca = engine::Vec2::Distance(yo, p) < (m->tipoMejora == Mejoras::kEscudo && !escudo ? 8.f : 3.f);
            if (std::fabs(p.y) < 3.4f && std::fabs(p.x) < juego.bordeDerecho - 0.5f && cerca) return p - yo;
        }
        const PlayerNaveDuelo* blanco = nullptr;
        float distancia = std::numeric_limits<float>::infinity();
        for (int n = 1; n < juego.Total(); ++n) {
            if (!juego.EnJuego(n)) continue;
            // The weakest first, so the hits finish bots instead of spreading.
            const float d = engine::Vec2::Distance(yo, Nave(n).transform().position2D()) + 0.15f * Nave(n).Vida();
            if (d < distancia) {
                distancia = d;
                blanco = &Nave(n);
            }
        }
        if (!blanco) return {0, 0};
        const engine::Vector2 b = blanco->transform().position2D();
        const float lado = yo.x < b.x ? -1.f : 1.f;
        // A little above the target: its muzzle sits below its middle, so its shots pass under this ship
        // while this ship's own, as low, still strike it.
        const engine::Vector2 meta{std::clamp(b.x + lado * 3.5f, juego.bordeIzquierdo + 1, juego.bordeDerecho - 1),
                                   std::clamp(b.y + 0.4f, -3.4f, 3.4f)};
        const engine::Vector2 hacia = meta - yo;
        const bool mirando = Nave(0).facingRight == (b.x > yo.x);
        if (std::fabs(hacia.y) > 0.06f && (escudo || !Amenaza(yo, meta.y))) return {0, hacia.y};
        // Closing in only (backing off would turn it away from the target); near, while shielded.
        if (std::fabs(b.x - yo.x) > (escudo ? 1.4f : 5.f)) return {b.x - yo.x, 0};
        // In place: a touch towards the target when it faces away.
        return mirando ? engine::Vector2{0, 0} : engine::Vector2{b.x - yo.x, 0};
    }
};

TEST_F(RecorridoDueloNavesTest, APilotWinsTheLevelsOfOneToThreeBots) {
    for (const int nivel : {1, 5, 9}) {
        G043_DueloNaves& juego = Single(nivel);
        menu.llamadas.clear();
        StepFrames(1);
        Pilotar(300);
        ASSERT_TRUE(juego.terminado()) << "level " << nivel;
        EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"})) << "level " << nivel;
        EXPECT_EQ(menu.ultimoMuerto, false) << "level " << nivel << ", bots down " << juego.muertosBot;
    }
}

TEST_F(RecorridoDueloNavesTest, APilotThatLooksAheadWinsTheLevelsOfFourAndFiveBots) {
    for (const int nivel : {13, 20}) {
        G043_DueloNaves& juego = Single(nivel);
        menu.llamadas.clear();
        StepFrames(1);
        PilotoDuelo piloto;
        const bool gano = GanarConPiloto([&] { EXPECT_EQ(EntradaAsientos::Empujar(0, piloto.Rumbo()), ""); }, 150);
        EntradaAsientos::Empujar(0, {0, 0});
        EXPECT_TRUE(gano) << "level " << nivel << ", bots down " << juego.muertosBot << " of " << juego.jugadoresBot();
        EXPECT_EQ(juego.muertosBot, juego.jugadoresBot()) << "level " << nivel;
    }
}

TEST_F(RecorridoDueloNavesTest, TheBotOnAHandedSeatHuntsTheBotsAndPlaysTheLevelOut) {
    VariablesGlobales& globales = Arrancar();
    globales.tipoJugar = TipoJugar::single;
    globales.nivelSingle = 1;
    globales.EntregarAsientoAlBot(0);
    G043_DueloNaves& juego = Abrir();
    StepFrames(1);
    EXPECT_TRUE(Nave(0).pilotadoPorBot);
    EXPECT_FALSE(Nave(0).bot) << "still a person's ship: its bullets harm the bots";
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 300));
    EXPECT_LT(Vida(1), 100) << "it hit the bot";
}

TEST_F(RecorridoDueloNavesTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    const auto correr = [&](G043_DueloNaves& juego) { CorrerHasta([&] { return juego.terminado(); }, 400); };
    ComprobarLineaHeadless(5, "AbrirMenuJuegoFinJuego", 2, [&]() -> G043_DueloNaves& {
        VariablesGlobales& globales = ArrancarDevice(2);
        globales.numeroBots = 2;
        globales.EntregarAsientoAlBot(0);
        globales.EntregarAsientoAlBot(1);
        return Abrir();
    }, correr);
    ComprobarLineaHeadless(5, "AbrirMenuJuegoFinJuego", 1, [&]() -> G043_DueloNaves& { return ConBots(1, 3); }, correr);
    ComprobarLineaHeadless(5, "AbrirMenuFinJuegoSingle", 0, [&]() -> G043_DueloNaves& { return Single(1); }, correr);
}

}  // namespace
}  // namespace N043_DueloNaves
