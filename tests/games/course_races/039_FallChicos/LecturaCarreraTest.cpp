// What a player must see in the race: nothing of the menu or the sticks over the band along the left
// edge where the leader runs, place labels off the neighbouring runners, bots not all on one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "framework/controls/ControlJoystick.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/RectTransform.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/games/course_races/039_FallChicos/CarreraFixture.h"

namespace N039_FallChicos {
namespace {

class LecturaCarreraTest : public CarreraFixture {
protected:
    // Screen pixels of the band the leader runs in: the view keeps him 2 units inside the left edge.
    float BandaLider() const {
        const G039_FallChicos& juego = *G039_FallChicos::instance;
        const float pixelesPorUnidad = float(engine::Screen::width()) / (juego.bordeDerechoCamara - juego.bordeIzquierdoCamara);
        return (2.f + 0.5f) * pixelesPorUnidad;
    }
};

TEST_F(LecturaCarreraTest, ThePauseButtonAndTheSticksRestClearOfTheLeadersBand) {
    Device(6);
    const float banda = BandaLider();
    const auto* pausa = shell::MenuJuegos::Actual()->botonPausaGO->GetComponent<engine::RectTransform>();
    EXPECT_GT(pausa->screenRect().min.x, banda);
    int mandos = 0;
    for (engine::Transform* asiento : Juego().controlJoystick->transform().children()) {
        if (!asiento->gameObject().activeInHierarchy()) continue;
        const engine::UiRect rect = asiento->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_GT(rect.min.x, banda) << asiento->gameObject().name;
        ++mandos;
    }
    EXPECT_EQ(mandos, 6);
}

TEST_F(LecturaCarreraTest, PlaceLabelsOnTheStartingGridTouchNoOtherRunner) {
    Device(6);
    StepFrames(1);  // the labels are written and turned upright
    for (int k = 0; k < 6; ++k) {
        const engine::TextMesh& etiqueta = *Jugador(k).posicionText;
        ASSERT_FALSE(etiqueta.text.empty());
        const engine::Bounds caja = etiqueta.bounds();
        for (int otro = 0; otro < 27; ++otro) {
            const engine::Vector2 centro = Jugador(otro).transform().position2D();
            const float radio = Jugador(otro).GetComponent<engine::SpriteRenderer>()->bounds().extents.x;
            // Distance from the body's centre to the nearest point of the label's box.
            const float dx = std::max({caja.min().x - centro.x, 0.f, centro.x - caja.max().x});
            const float dy = std::max({caja.min().y - centro.y, 0.f, centro.y - caja.max().y});
            EXPECT_GT(std::hypot(dx, dy), radio) << "label of " << k << " on runner " << otro;
        }
    }
}

TEST_F(LecturaCarreraTest, BotsSteerWithOffsetsOfTheirOwn) {
    Device(1);
    std::set<float> desvios;
    for (int k = 1; k < 27; ++k) {
        const PlayerFallChicos& bot = Jugador(k);
        EXPECT_LE(std::fabs(bot.desvioObjetivo), PlayerFallChicos::kDesvioMaximo);
        desvios.insert(bot.desvioObjetivo);
    }
    EXPECT_GT(desvios.size(), 20u);
    EXPECT_EQ(Jugador(0).desvioObjetivo, 0.f);
    // The offset moves the aim while the target is far and not at all once it is near.
    PlayerFallChicos& bot = Jugador(1);
    bot.desvioObjetivo = 0.3f;
    const engine::Vector2 aqui = bot.rb->position();
    bot.target = aqui + engine::Vector2(-5, 0);
    EXPECT_NEAR(bot.PuntoDeMira().y - bot.target.y, 0.3f, 1e-4);
    bot.target = aqui + engine::Vector2(-0.4f, 0);
    EXPECT_NEAR(bot.PuntoDeMira().y, bot.target.y, 1e-4);
}

}  // namespace
}  // namespace N039_FallChicos
