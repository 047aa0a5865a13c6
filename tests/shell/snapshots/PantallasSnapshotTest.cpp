// The three menu screens and both end menus painted offscreen on a 16:9 and on a narrow screen, saved
// as PNG for a look, and checked for what makes a screen usable: every shown button lies on the
// screen and a tap on its middle reaches it (nothing covers it).
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTree.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;

namespace {
struct Pantalla {
    int ancho, alto;
    const char* nombre;
};

class PantallasSnapshotTest : public shell_test::ShellFixture, public testing::WithParamInterface<Pantalla> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Screen::SetSize(GetParam().ancho, GetParam().alto);
        RenderSystem::Install();
        painter = SdlPainter::CreateOffscreen(GetParam().ancho, GetParam().alto);
        ASSERT_NE(painter, nullptr);
        Graphics::SetPainter(painter.get());
    }
    void TearDown() override {
        Graphics::SetPainter(nullptr);
        ShellFixture::TearDown();
    }

    // Saves the frame just painted and checks its buttons.
    void Guardar(const std::string& nombre) {
        StepFrames(3);
        const auto carpeta = std::filesystem::path(testing::TempDir()) / "shell_snapshots";
        std::filesystem::create_directories(carpeta);
        const auto archivo = carpeta / (nombre + "_" + GetParam().nombre + ".png");
        ASSERT_TRUE(painter->SavePng(archivo.string()));
        std::cout << "snapshot: " << archivo.string() << "\n";
        ComprobarBotones(nombre);
    }

    void ComprobarBotones(const std::string& nombre) {
        const auto items = UiTree::Collect();
        for (Button* boton : Engine::FindObjectsOfType<Button>()) {
            GameObject& objeto = boton->gameObject();
            const auto* rt = objeto.GetComponent<RectTransform>();
            if (!rt || !boton->interactable) continue;
            const UiRect caja = rt->screenRect();
            // Veils that close a panel when tapped fill the screen; they are reached everywhere else.
            if (caja.width() >= float(Screen::width()) - 1 && caja.height() >= float(Screen::height()) - 1) continue;
            SCOPED_TRACE(nombre + ": " + objeto.name);
            // Inside a scroll view a button is reached by scrolling to it: only what shows in the
            // window must be reachable, and only the window must lie on the screen.
            const Vector2 centro = rt->screenCenter();
            UiRect limites = caja;
            if (const ScrollRect* scroll = objeto.GetComponentInParent<ScrollRect>()) {
                limites = scroll->GetComponent<RectTransform>()->screenRect();
                if (!limites.Contains(centro)) continue;
            }
            EXPECT_GE(limites.min.x, -1.f);
            EXPECT_GE(limites.min.y, -1.f);
            EXPECT_LE(limites.max().x, float(Screen::width()) + 1);
            EXPECT_LE(limites.max().y, float(Screen::height()) + 1);
            GameObject* alcanzado = UiTree::Raycast(items, centro);
            if (BajoUnVelo(alcanzado, objeto)) continue;
            EXPECT_TRUE(alcanzado && (alcanzado == &objeto || alcanzado->transform().IsChildOf(&objeto.transform())))
                << "covered by " << (alcanzado ? alcanzado->name : "nothing");
        }
    }

    // Whether what a tap reaches belongs to a full-screen veil over the button (an open panel):
    // the button is then meant to be out of reach.
    static bool BajoUnVelo(GameObject* alcanzado, const GameObject& boton) {
        for (Transform* t = alcanzado ? &alcanzado->transform() : nullptr; t; t = t->parent()) {
            if (boton.transform().IsChildOf(t)) return false;
            const auto* rt = t->gameObject().GetComponent<RectTransform>();
            if (!rt || t->gameObject().GetComponent<Canvas>()) continue;
            const UiRect caja = rt->screenRect();
            if (caja.width() >= float(Screen::width()) - 1 && caja.height() >= float(Screen::height()) - 1) return true;
        }
        return false;
    }

    std::unique_ptr<SdlPainter> painter;
};
}  // namespace

TEST_P(PantallasSnapshotTest, Inicio) {
    Arrancar();
    Guardar("inicio");
    Pulsar(Buscar("BotonDevice"));
    Guardar("inicio_jugadores");
    Abrir("Inicio");
    Pulsar(Buscar("Canvas/Barra/BotonTienda"));
    Guardar("inicio_tienda");
}

TEST_P(PantallasSnapshotTest, JuegosSingleYDevice) {
    VariablesGlobales& g = Arrancar();
    g.juegos->Juego(39).nivelesSingleAcabados = 3;
    g.juegos->Juego(42).nivelesSingleAcabados = 50;
    g.tipoJugar = TipoJugar::single;
    g.numeroJugadores = 1;
    g.mostradoTarvelo = true;
    Abrir("Juegos");
    Guardar("juegos_single");
    g.tipoJugar = TipoJugar::device;
    g.numeroJugadores = 4;
    Abrir("Juegos");
    Guardar("juegos_device");
    // The longest names, and the games not built yet, in the list of 16 players.
    g.numeroJugadores = 16;
    Abrir("Juegos");
    Guardar("juegos_device_16");
}

TEST_P(PantallasSnapshotTest, OpcionesJuego) {
    VariablesGlobales& g = Arrancar();
    g.juegos->Juego(39).nivelesSingleAcabados = 3;
    g.tipoJugar = TipoJugar::single;
    g.numeroJugadores = 1;
    g.juegoID = 39;
    Abrir("OpcionesJuego");
    Guardar("opciones_single");
    g.tipoJugar = TipoJugar::device;
    g.numeroJugadores = 3;
    g.juegoID = 35;
    Abrir("OpcionesJuego");
    Guardar("opciones_device");
    // Neither bots nor options to pick.
    g.juegoID = 39;
    Abrir("OpcionesJuego");
    Guardar("opciones_sin_opciones");
}

TEST_P(PantallasSnapshotTest, FinDeJuegoDevice) {
    VariablesGlobales& g = AbrirJuego("G039_FallChicos", 39, TipoJugar::device, 4);
    Guardar("juego");
    Posiciones& p = g.posicionesFinales[39];
    for (int jugador : {2, 0, 3, 1}) p.listaPosiciones.push_back({jugador, float(10 - jugador * 2)});
    shell::MenuJuegos::Actual()->AbrirMenuJuegoFinJuego();
    StepSeconds(2.5f);
    Guardar("fin_device");
}

TEST_P(PantallasSnapshotTest, FinDeJuegoSingle) {
    adverts->SetReady("rewardedVideo", true);
    AbrirJuego("G039_FallChicos", 39, TipoJugar::single);
    shell::MenuJuegos::Actual()->AbrirMenuRewarded();
    StepSeconds(4.5f);
    Guardar("fin_single");
}

TEST_P(PantallasSnapshotTest, PausaYCadenaDeNiveles) {
    VariablesGlobales& g = AbrirJuego("G039_FallChicos", 39, TipoJugar::device, 3);
    shell::MenuJuegos::Actual()->ClickAbrirMenuJuego();
    Guardar("pausa");
    g.posicionesFinales[39].listaPosiciones = {{1, 0}, {0, 0}, {2, 0}};
    adverts->SetReady("rewardedVideo", true);
    shell::MenuJuegos::Actual()->AbrirMenuJuegoFinJuegoDeviceNiveles(std::vector<int>{1});
    StepSeconds(4.5f);
    Guardar("fin_niveles");
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasSnapshotTest,
                         testing::Values(Pantalla{960, 540, "ancha"}, Pantalla{540, 960, "estrecha"}),
                         [](const testing::TestParamInfo<Pantalla>& info) { return std::string(info.param.nombre); });
