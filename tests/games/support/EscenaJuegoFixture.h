#pragma once
// A game's own scene for tests: the global state from the first scene, the game's scene on a 1280x720
// screen, a menu that records the end entries, and the ways to open it in Single or Device, press seats
// and run until something happens. A game's fixture extends it and says where its running game is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/catalog/MenuFinJuego.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "framework/standings/ElementoPosicion.h"
#include "framework/standings/Posiciones.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "shell/menus/MenuJuegos.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace testing_support {

template <class TJuego>
class EscenaJuegoFixture : public GlobalesFixture {
protected:
    EscenaJuegoFixture(std::string escena, std::function<void(engine::Scene&)> construir)
        : escena_(std::move(escena)), construir_(std::move(construir)) {}

    void SetUp() override {
        GlobalesFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::Register(escena_, construir_);
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }

    // The game running in the scene.
    virtual TJuego& Juego() = 0;

    // How many times the game asked the menu for this end entry.
    int Veces(const std::string& entrada) const { return int(std::count(menu.llamadas.begin(), menu.llamadas.end(), entrada)); }

    // Opens the game in Single at a level.
    TJuego& Single(int nivel) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.numeroJugadores = 1;
        globales.nivelSingle = nivel;
        return Abrir();
    }
    // Opens the game in Device for n humans at a level of the chain.
    TJuego& Device(int humanos, int nivel = 1) {
        ArrancarDevice(humanos).nivelDevice = nivel;
        return Abrir();
    }
    // The global state of a fresh run set for Device with n humans, to be finished before Abrir.
    VariablesGlobales& ArrancarDevice(int humanos) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = humanos;
        return globales;
    }
    // Loads the game's scene over the global state as it stands.
    TJuego& Abrir() {
        Cargar(escena_.c_str());
        return Juego();
    }
    // Opens the game in a mode for n humans with bots beside them, at a Single level.
    TJuego& Abrir(TipoJugar modo, int humanos, int bots, int nivel = 1) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = modo;
        globales.numeroJugadores = humanos;
        globales.numeroBots = bots;
        globales.nivelSingle = nivel;
        return Abrir();
    }

    void Pulsar(int asiento) { EXPECT_EQ(EntradaAsientos::Pulsar(asiento), ""); }
    void Soltar(int asiento) { EXPECT_EQ(EntradaAsientos::Soltar(asiento), ""); }
    // Runs frames until the condition holds or the time is up; true when it held.
    bool CorrerHasta(const std::function<bool()>& condicion, float segundos) {
        const int frames = int(segundos * 60.f);
        for (int i = 0; i < frames; ++i) {
            if (condicion()) return true;
            StepFrames(1);
        }
        return condicion();
    }

    // Plays a Single level to its end with a pilot's frame, taking the rewarded continue once if it is
    // offered, each part for at most `segundos`; true when the level was won.
    bool GanarConPiloto(const std::function<void()>& pilotar, float segundos) {
        TJuego& juego = Juego();
        for (int intento = 0; intento < 2 && !juego.terminado(); ++intento) {
            CorrerHasta(
                [&] {
                    if (juego.terminado()) return true;
                    pilotar();
                    return false;
                },
                segundos);
            const bool ofrecido = !menu.llamadas.empty() && menu.llamadas.back() == "AbrirMenuRewarded";
            if (intento == 0 && ofrecido) juego.ContinuarJuego();
        }
        return menu.ultimoMuerto == false;
    }

    // The game's final ranking, and its players in order.
    const Posiciones& Tabla() { return VariablesGlobales::instance->posicionesFinales[TJuego::kJuegoID]; }
    std::vector<int> Orden() {
        std::vector<int> orden;
        for (const ElementoPosicion& e : Tabla().listaPosiciones) orden.push_back(e.jugador);
        return orden;
    }

    // Runs the game twice, each time as a fresh program (clocks, frame count and generator from the
    // start, the seed given), and checks the shell's headless end line: it holds the entry, a place
    // for each of the players and is the same both times. abrir opens the game; correr plays it out.
    void ComprobarLineaHeadless(uint64_t semilla, const std::string& entrada, int puestos,
                                const std::function<TJuego&()>& abrir, const std::function<void(TJuego&)>& correr) {
        std::vector<std::string> lineas;
        for (int vez = 0; vez < 2; ++vez) {
            this->TearDown();
            this->SetUp();
            MenuFinJuego::Establecer(nullptr);
            shell::MenuJuegos::SetHeadlessReport(true, true);
            engine::Random::InitState(semilla);
            TJuego& juego = abrir();
            testing::internal::CaptureStdout();
            correr(juego);
            lineas.push_back(testing::internal::GetCapturedStdout());
        }
        shell::MenuJuegos::SetHeadlessReport(false, false);
        EXPECT_NE(lineas[0].find("\"entry\":\"" + entrada), std::string::npos) << lineas[0];
        size_t enLinea = 0;
        for (size_t at = lineas[0].find("\"player\""); at != std::string::npos; at = lineas[0].find("\"player\"", at + 1))
            enLinea++;
        EXPECT_EQ(enLinea, size_t(puestos)) << lineas[0];
        EXPECT_EQ(lineas[0], lineas[1]);
    }

    MenuFinJuegoRegistro menu;

private:
    std::string escena_;
    std::function<void(engine::Scene&)> construir_;
};

}  // namespace testing_support
