// The end of a level of a Device level chain: who goes on, the captions of the continue buttons,
// the all-players continue bought with a rewarded advert, and the end of the chain.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::MenuJuegos;

namespace {
constexpr int kJuego = 39;  // 10 device levels

class MenuJuegosNivelesTest : public shell_test::ShellFixture {
protected:
    // Level `nivel` of the chain for four players, with `fuera` already left out by earlier levels.
    MenuJuegos& Jugar(int nivel, std::vector<int> fuera = {}, TipoJugar modo = TipoJugar::device) {
        VariablesGlobales& g = AbrirJuego("G039_FallChicos", kJuego, modo, 4);
        g.nivelDevice = nivel;
        g.ActivarJugadoresDevice();
        for (int j : fuera) g.jugadoresDeviceActivos[size_t(j)] = false;
        return *MenuJuegos::Actual();
    }
    static std::string Leyenda(const Ref<GameObject>& boton) {
        return boton->transform().GetChild(1)->gameObject().GetComponent<Text>()->text;
    }
    static std::vector<int> Activos() {
        std::vector<int> activos;
        for (int j = 0; j < 16; ++j)
            if (VariablesGlobales::instance->jugadoresDeviceActivos[size_t(j)]) activos.push_back(j);
        return activos;
    }
};
}  // namespace

TEST_F(MenuJuegosNivelesTest, WinnersGoOnToTheNextLevel) {
    MenuJuegos& menu = Jugar(3);
    menu.AbrirMenuJuegoFinJuegoDeviceNiveles(std::vector<int>{0, 2});
    EXPECT_EQ(VariablesGlobales::instance->nivelDevice, 4);
    EXPECT_EQ(Activos(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(menu.mostrarBotonRewardDevice);
    EXPECT_EQ(Leyenda(menu.botonesDevice_ContinueGO), "CONTINUE\nLEVEL 4 / 10");
    EXPECT_EQ(Leyenda(menu.botonesDevice_AllPlayersRewardedGO), "CONTINUE\nALL PLAYERS\nLEVEL 4 / 10");
    StepSeconds(1.1f);
    EXPECT_TRUE(Visible(menu.panelNivelesDeviceGO));
    EXPECT_TRUE(Visible(menu.botonesDevice_ContinueGO));
    // No advert is ready, so the all-players continue is not on offer now.
    EXPECT_FALSE(Visible(menu.botonesDevice_AllPlayersRewardedGO));
    Tocar(menu.botonesDevice_ContinueGO.Get());
    StepFrames(1);
    EXPECT_EQ(Escena(), "G039_FallChicos");
    EXPECT_EQ(VariablesGlobales::instance->nivelDevice, 4);
    EXPECT_EQ(Activos(), (std::vector<int>{0, 2}));
}

TEST_F(MenuJuegosNivelesTest, EverybodyWonMeansNoAllPlayersContinue) {
    MenuJuegos& menu = Jugar(3);
    menu.AbrirMenuJuegoFinJuegoDeviceNiveles(std::vector<int>{0, 1, 2, 3});
    EXPECT_FALSE(menu.mostrarBotonRewardDevice);
}

TEST_F(MenuJuegosNivelesTest, EverybodyOutAtLevelOneKeepsTheScenesCaptionsAndOffersNoContinueForAll) {
    adverts->SetReady("rewardedVideo", true);
    for (const auto& lista : {std::optional<std::vector<int>>{}, std::optional<std::vector<int>>{std::vector<int>{}}}) {
        SCOPED_TRACE(lista ? "empty list" : "no list");
        MenuJuegos& menu = Jugar(1);
        menu.AbrirMenuJuegoFinJuegoDeviceNiveles(lista);
        EXPECT_FALSE(menu.mostrarBotonRewardDevice);
        EXPECT_EQ(Leyenda(menu.botonesDevice_ContinueGO), "CONTINUE");
        EXPECT_EQ(Leyenda(menu.botonesDevice_AllPlayersRewardedGO), "CONTINUE\nALL PLAYERS");
        // The level and the players stay as they were: an empty list is not a list of winners.
        EXPECT_EQ(VariablesGlobales::instance->nivelDevice, 1);
        EXPECT_EQ(Activos().size(), 16u);
        StepSeconds(1.1f);
        EXPECT_FALSE(Visible(menu.botonesDevice_AllPlayersRewardedGO));
        EXPECT_TRUE(Visible(menu.botonesDevice_ContinueGO));
    }
}

TEST_F(MenuJuegosNivelesTest, EverybodyOutLaterOffersTheContinueForAllWhenSomeWereLeftOut) {
    adverts->SetReady("rewardedVideo", true);
    MenuJuegos& menu = Jugar(5, {1, 3});
    menu.AbrirMenuJuegoFinJuegoDeviceNiveles(std::nullopt);
    EXPECT_TRUE(menu.mostrarBotonRewardDevice);
    EXPECT_EQ(Leyenda(menu.botonesDevice_ContinueGO), "CONTINUE\nLEVEL 5 / 10");
    EXPECT_EQ(Leyenda(menu.botonesDevice_AllPlayersRewardedGO), "CONTINUE\nALL PLAYERS\nLEVEL 5 / 10");
    StepSeconds(1.1f);
    // The all-players continue shows with its panel; the other ways out three seconds later.
    EXPECT_TRUE(Visible(menu.botonesDevice_AllPlayersRewardedGO));
    EXPECT_FALSE(Visible(menu.botonesDevice_ContinueGO));
    StepSeconds(3);
    EXPECT_TRUE(Visible(menu.botonesDevice_ContinueGO));
    EXPECT_TRUE(Visible(menu.botonesDevice_NewGameGO));
}

TEST_F(MenuJuegosNivelesTest, TheLastLevelWonEndsTheChain) {
    adverts->SetReady("rewardedVideo", true);
    MenuJuegos& menu = Jugar(10);
    menu.AbrirMenuJuegoFinJuegoDeviceNiveles(std::vector<int>{2});
    EXPECT_TRUE(menu.acabeJuego);
    EXPECT_EQ(Leyenda(menu.botonesDevice_NewGameGO), "NEW GAME\n10 LEVELS COMPLETED\nCONGRATULATIONS");
    StepSeconds(4.5f);
    EXPECT_FALSE(Visible(menu.botonesDevice_ContinueGO));
    EXPECT_FALSE(Visible(menu.botonesDevice_AllPlayersRewardedGO));
    EXPECT_TRUE(Visible(menu.botonesDevice_NewGameGO));
    EXPECT_TRUE(Visible(menu.botonesDevice_RandomGO));
    Tocar(menu.botonesDevice_NewGameGO.Get());
    EXPECT_EQ(Escena(), "OpcionesJuego");
}

TEST_F(MenuJuegosNivelesTest, TheContinueForAllReloadsTheLevelWithEveryPlayer) {
    struct Caso {
        TipoJugar modo;
        std::optional<std::vector<int>> ganadores;
        int nivelEsperado;
    } casos[] = {
        {TipoJugar::device, std::vector<int>{1}, 4},
        {TipoJugar::device, std::nullopt, 3},
        // Wifi rewards as Device does.
        {TipoJugar::wifi, std::vector<int>{0}, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.modo) * 10 + c.nivelEsperado);
        analytics->Clear();
        adverts->SetReady("rewardedVideo", true);
        MenuJuegos& menu = Jugar(3, {2});
        // A handle, not the address: the reloaded scene's menu may be built where the old one was.
        const engine::Ref<MenuJuegos> anterior(&menu);
        menu.AbrirMenuJuegoFinJuegoDeviceNiveles(c.ganadores);
        StepSeconds(1.1f);
        Tocar(menu.botonesDevice_AllPlayersRewardedGO.Get());
        StepFrames(3);
        EXPECT_EQ(Escena(), "G039_FallChicos");
        EXPECT_FALSE(anterior);
        EXPECT_NE(MenuJuegos::Actual(), nullptr);
        EXPECT_EQ(Activos().size(), 16u);
        EXPECT_EQ(VariablesGlobales::instance->nivelDevice, c.nivelEsperado);
        EXPECT_EQ(Time::timeScale(), 1.f);
        ASSERT_FALSE(analytics->events().empty());
        int recompensas = 0;
        for (const auto& e : analytics->events()) recompensas += e.name == "Rewarded-Device";
        EXPECT_EQ(recompensas, 1);
    }
}
