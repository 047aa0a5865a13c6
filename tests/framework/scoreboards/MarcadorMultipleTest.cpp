/*
 * Checks a scrolling column of player tabs that tracks whose turn it is, the scores and who is
 * still playing. Crear builds the scroll view, hands the scoreboard its parts and a tab template,
 * and then has it make one tab per player. AsignarPlayerActual chooses the current tab, which
 * moves the highlight, plays its number and sets the scroll. Later calls lean on that choice:
 * scores go to the current tab, and the search for the next player starts from it.
 */
#include "framework/scoreboards/MarcadorMultiple.h"

#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/framework/support/PantallaFixture.h"

namespace {
constexpr float kAltoPestana = 100.f;

// A column of tabs in a scroll view, as a turn-based game's scene holds it.
class MarcadorMultipleTest : public testing_support::PantallaFixture {
protected:
    MarcadorMultiple& Crear(int jugadores) {
        // The scoreboard is not passed a count; it has to be in the globals before CrearMarcador
        // runs.
        VariablesGlobales::instance->numeroJugadores = jugadores;
        engine::RectTransform* vista = engine::RectTransform::Create("Vista", &canvas->transform());
        // 800 high against tabs of 100 means eight tabs fit, which is where the scroll thresholds
        // in the tests come from.
        vista->sizeDelta = {300, 800};
        auto* scroll = vista->gameObject().AddComponent<engine::ScrollRect>();
        vista->gameObject().AddComponent<engine::Image>();
        engine::RectTransform* contenido = engine::RectTransform::Create("Contenido", &vista->transform());
        // Anchored and pivoted at the top edge, so the content hangs down from it: 16 tabs make it
        // 1600 high, twice the view.
        contenido->anchorMin = {0, 1};
        contenido->anchorMax = {1, 1};
        contenido->pivot = {0.5f, 1};
        contenido->sizeDelta = {0, kAltoPestana * float(jugadores)};
        scroll->content = contenido;

        marcador = Make("Marcador")->AddComponent<MarcadorMultiple>();
        marcador->contenidoGO = &contenido->gameObject();
        marcador->scrollRect = scroll;
        marcador->pestanaOn = engine::Sprite::Shape(engine::ShapeKind::RoundedRectangle);
        // The names exist so that tests can tell which of the two sprites a tab is showing.
        marcador->pestanaOn.name = "on";
        marcador->pestanaOff = engine::Sprite::Shape(engine::ShapeKind::Rectangle);
        marcador->pestanaOff.name = "off";
        // One clip per possible player, 1 to 16. Each holds real samples, so a tab's source has
        // something to play when its turn comes.
        for (int i = 0; i < 16; ++i) marcador->numerosIngles.push_back(engine::AudioClip::FromSamples(std::to_string(i + 1), std::vector<float>(4410, 0.1f)));
        marcador->plantillaMarcador = engine::MakeTemplate("Pestana", [](engine::GameObject& raiz) {
            raiz.AddComponent<engine::RectTransform>()->sizeDelta = {300, kAltoPestana};
            raiz.AddComponent<engine::Image>();
            raiz.AddComponent<engine::AudioSource>();
            // The order matters: XDe finds the label as child 0 and the score as child 1.
            for (const char* parte : {"Etiqueta", "Puntos"}) {
                engine::RectTransform* hijo = engine::RectTransform::Create(parte, &raiz.transform());
                engine::RectTransform::Create("Texto", &hijo->transform())->gameObject().AddComponent<engine::Text>();
            }
        });
        // Called last, once the content, sprites, clips and template are all in place.
        marcador->CrearMarcador();
        StepFrames(1);
        return *marcador;
    }
    // 1 is the top of the column and 0 the bottom.
    float Desplazamiento() { return marcador->scrollRect->verticalNormalizedPosition(); }
    float XDe(int n, size_t parte) {
        return marcador->Pestana(n)->transform().children()[parte]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x;
    }

    MarcadorMultiple* marcador = nullptr;
};
}  // namespace

TEST_F(MarcadorMultipleTest, OneTabPerPlayerColouredLabelledAndAtZero) {
    MarcadorMultiple& m = Crear(16);
    EXPECT_EQ(m.NumeroPestanas(), 16);
    EXPECT_EQ(m.PlayerActual(), -1);
    const VariablesGlobales& vg = *VariablesGlobales::instance;
    for (int i = 0; i < 16; ++i) {
        const engine::GameObject* pestana = m.Pestana(i);
        ASSERT_NE(pestana, nullptr);
        EXPECT_EQ(pestana->name, std::to_string(i) + "_Jugador");
        // There are colours for the first six players; tabs from 6 on are grey.
        EXPECT_EQ(pestana->GetComponent<engine::Image>()->color,
                  i < 6 ? vg.coloresJugadores[size_t(i)] : engine::Color::grey()) << i;
        // Labels count from 1 while tabs count from 0, so tab 0 reads "1".
        EXPECT_EQ(m.Etiqueta(i), std::to_string(i + 1));
        EXPECT_EQ(m.Puntuacion(i), "0");
        const auto* voz = pestana->GetComponent<engine::AudioSource>();
        EXPECT_EQ(voz->clip, m.numerosIngles[size_t(i)]);
        EXPECT_FALSE(voz->isPlaying()) << "no number is spoken before a turn";
    }
    EXPECT_EQ(m.NumeroPlayersActivos(), 16);
}

TEST_F(MarcadorMultipleTest, TheCurrentTabIsHighlightedOnceAndSpoken) {
    MarcadorMultiple& m = Crear(4);
    const float x0 = XDe(1, 0), x1 = XDe(1, 1);
    m.AsignarPlayerActual(1);
    // Choosing the same tab twice must not shift it twice: the offset below stays 25, not 50.
    m.AsignarPlayerActual(1);
    EXPECT_EQ(XDe(1, 0), x0 + 25);
    EXPECT_EQ(XDe(1, 1), x1 + 25);
    EXPECT_EQ(m.Pestana(1)->GetComponent<engine::Image>()->sprite.name, "on");
    EXPECT_TRUE(m.Pestana(1)->GetComponent<engine::AudioSource>()->isPlaying());

    // Moving on must undo the old tab's shift and sprite, or several tabs would look current.
    m.AsignarPlayerActual(2);
    EXPECT_EQ(XDe(1, 0), x0);
    EXPECT_EQ(m.Pestana(1)->GetComponent<engine::Image>()->sprite.name, "off");
    EXPECT_EQ(m.PlayerActual(), 2);

    // No tab is named here; the score goes to the current one, tab 2.
    m.ActualizarPuntuacion(7);
    EXPECT_EQ(m.Puntuacion(2), "7");
    EXPECT_EQ(m.Puntuacion(1), "0");
}

TEST_F(MarcadorMultipleTest, ScrollKeepsTheCurrentTabInView) {
    MarcadorMultiple& m = Crear(16);
    // With 16 tabs and 8 in view, tabs up to 7 keep the column at the top, tab 8 puts it halfway,
    // and from 9 on it sits at the bottom. Ending on tab 0 checks that it scrolls back up.
    const std::pair<int, float> casos[] = {{3, 1.f}, {7, 1.f}, {8, 0.5f}, {9, 0.f}, {15, 0.f}, {0, 1.f}};
    for (auto [tab, esperado] : casos) {
        m.AsignarPlayerActual(tab);
        EXPECT_NEAR(Desplazamiento(), esperado, 1e-4f) << "tab " << tab;
    }
}

TEST_F(MarcadorMultipleTest, HiddenTabsDoNotCountTowardsTheScroll) {
    MarcadorMultiple& m = Crear(16);
    m.DesactivarPlayer(2);
    // Tab 8 has seven shown tabs before it once tab 2 is hidden, so it is treated as tab 7 would
    // be in a full column.
    m.AsignarPlayerActual(8);
    EXPECT_NEAR(Desplazamiento(), 1.f, 1e-4f) << "o = 7, where counting the hidden tab would give 0.5";
    m.AsignarPlayerActual(9);
    EXPECT_NEAR(Desplazamiento(), 0.f, 1e-4f) << "o = 8 of a = 15 shown tabs: past a - 8";
    m.DesactivarPlayer(12);
    // A hidden tab can still be made current; having no place among the shown ones, it sends the
    // column to the top.
    m.AsignarPlayerActual(12);
    EXPECT_NEAR(Desplazamiento(), 1.f, 1e-4f) << "a hidden tab counts as o = 0";
}

TEST_F(MarcadorMultipleTest, NextActivePlayerSkipsHiddenTabsAndWraps) {
    MarcadorMultiple& m = Crear(4);
    // With no current player there is nowhere to start from, so the answer is -1.
    EXPECT_EQ(m.SiguientePlayerActivo(), -1);
    m.AsignarPlayerActual(2);
    m.DesactivarPlayer(3);
    // From 2 the search passes over hidden 3 and wraps round to 0.
    EXPECT_EQ(m.SiguientePlayerActivo(), 0);
    EXPECT_EQ(m.NumeroPlayersActivos(), 3);
    m.DesactivarPlayer(0);
    m.DesactivarPlayer(1);
    // The current player is not offered as their own successor: with 2 alone left, the answer is
    // -1 although one player is active.
    EXPECT_EQ(m.SiguientePlayerActivo(), -1);
    EXPECT_EQ(m.NumeroPlayersActivos(), 1);
}

TEST_F(MarcadorMultipleTest, ScoringBeforeAnyTurnOrForAMissingTabIsRefused) {
    MarcadorMultiple& m = Crear(3);
    m.ActualizarPuntuacion(5);
    m.AsignarPlayerActual(3);
    m.DesactivarPlayer(-1);
    // One warning for each refused call: a score before any turn, tab 3 where tabs run 0 to 2, and
    // tab -1.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    // The refused tab 3 must not have become the current one.
    EXPECT_EQ(m.PlayerActual(), -1);
}
