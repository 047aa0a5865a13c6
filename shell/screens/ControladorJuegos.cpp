/*
 * Fills the list of games for the mode chosen earlier and passes the player's pick to the options
 * screen. Start arranges the panels for the mode, asks the catalogue for matching games and clones
 * a tile for each through CrearTile. The tile's object name carries the game id, so a tap comes
 * back as a name that is parsed and checked before Elegir stores it. Mode, player count,
 * tournament and chosen id live in VariablesGlobales, which must exist before Start. Tile children
 * are found by position, so PlantillaTile and CrearTile must change together.
 */
#include "shell/screens/ControladorJuegos.h"

#include <cmath>

#include "framework/random/Shuffle.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/NameParams.h"
#include "shell/screens/JuegoAlAzar.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Settings.h"
#include "platform/services/Url.h"
#include "shell/menus/FilasPosiciones.h"
#include "shell/ui/EmblemasJuegos.h"
#include "shell/ui/FormatoNumero.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
constexpr const char* kEscenaOpciones = "OpcionesJuego";
// The tile that carries the marker.
constexpr int kJuegoMarcado = 39;
constexpr float kAltoTorneo = 640.f;
// A game name on one line at this size, or on two lines smaller when it is longer than a tile holds.
constexpr float kLetraNombre = 36.f;
constexpr float kLetraNombreDosLineas = 29.f;
// Compared with std::string::size, so it counts bytes: an accented letter in UTF-8 uses up two of
// the 13.
constexpr size_t kLetrasPorLineaNombre = 13;

// Can be null when no instance is set, so each caller tests the result before using it.
VariablesGlobales* Globales() { return VariablesGlobales::instance.Get(); }
}  // namespace

Ancla ControladorJuegos::ListaSola() { return Ancla::Region({0, 0}, {1, 1}, 30, 30, 170, 20); }
// The 580 on the right, against 30 in ListaSola, keeps a strip free beside the grid for the
// tournament table.
Ancla ControladorJuegos::ListaConTorneoAncha() { return Ancla::Region({0, 0}, {1, 1}, 30, 580, 170, 20); }
Ancla ControladorJuegos::ListaSolaEstrecha() { return Ancla::Region({0, 0}, {1, 1}, 30, 30, 300, 20); }
// The grid starts 34% of the way up, which leaves the lower third of a narrow screen to the
// tournament table.
Ancla ControladorJuegos::ListaConTorneoEstrecha() { return Ancla::Region({0, 0.34f}, {1, 1}, 30, 30, 300, 10); }

// The order in which children are created here is their index in CrearTile: picture 0, name 1,
// band 2, and inside the picture player range 0, progress 1, marker 2. A new child has to go after
// these or the lookups there shift.
engine::TemplateRef ControladorJuegos::PlantillaTile() {
    return engine::MakeTemplate("Juego", [](engine::GameObject& raiz) {
        raiz.AddComponent<engine::RectTransform>();
        auto* fondo = raiz.AddComponent<engine::Image>();
        fondo->sprite = engine::Sprite::RoundedRectangle({1, 1}, 0.1f);
        raiz.AddComponent<engine::Button>();
        engine::Transform& t = raiz.transform();
        auto* imagen = Widgets::Caja("Imagen", t, Ancla::Region({0.06f, 0.22f}, {0.94f, 0.95f}))->gameObject().AddComponent<engine::Image>();
        // The pictures and badges lie over the root, so they give up raycasts to let a tap reach
        // the root's Button.
        imagen->raycastTarget = false;
        engine::Transform& ti = imagen->transform();
        engine::Image* jugadores = Widgets::Panel("Jugadores", ti, Ancla::Region({0, 0}, {0.5f, 0.2f}), engine::Color{0, 0, 0, 0.55f}, 0.5f);
        jugadores->raycastTarget = false;
        // The left inset of 44 clears the icon below, which is placed at 8 and is 36 wide: 8 + 36
        // = 44.
        Widgets::Texto("Texto", jugadores->transform(), Ancla::Region({0, 0}, {1, 1}, 44, 8, 0, 0), "", 30);
        Widgets::Emoji("Icono", jugadores->transform(), Ancla::Punto({0, 0.5f}, {8, 0}, {36, 36}), "\xF0\x9F\x91\xA4");
        // Ends at 0.72 of the width while the marker starts at 0.74, so a tile can show both
        // badges side by side.
        engine::Image* progreso = Widgets::Panel("Progreso", ti, Ancla::Region({0, 0.8f}, {0.72f, 1}), Estilo::kDorado, 0.5f);
        progreso->raycastTarget = false;
        Widgets::Texto("Texto", progreso->transform(), Ancla::Llenar(), "", 25, engine::TextAlign::MiddleCenter, engine::Color::black());
        engine::Image* marca = Widgets::Panel("Marca", ti, Ancla::Region({0.74f, 0.8f}, {1, 1}), Estilo::kPeligro, 0.5f);
        marca->raycastTarget = false;
        Widgets::Texto("Texto", marca->transform(), Ancla::Llenar(), "TOP", 25);
        Widgets::Texto("Nombre", t, Ancla::Region({0, 0.01f}, {1, 0.23f}, 8, 8, 0, 0), "", kLetraNombre);
        engine::Image* cinta = Widgets::Panel("NoDisponible", t, Ancla::Region({0, 0.42f}, {1, 0.66f}), engine::Color{0, 0, 0, 0.72f}, 0);
        cinta->raycastTarget = false;
        Widgets::Texto("Texto", cinta->transform(), Ancla::Llenar(4), "NOT AVAILABLE\nYET", 26, engine::TextAlign::MiddleCenter,
                       Estilo::kDorado);
        // Hidden in the template; CrearTile shows it for games whose scene is not registered.
        cinta->gameObject().SetActive(false);
    });
}

bool ControladorJuegos::Disponible(const Juego& juego) { return engine::SceneManager::IsRegistered(juego.escenaJuego); }

std::string ControladorJuegos::NombreEnLineas(const std::string& nombre) {
    if (nombre.size() <= kLetrasPorLineaNombre) return nombre;
    // Break at the space nearest the middle; a single long word stays on one line (smaller).
    size_t mejor = std::string::npos;
    // Visits every space and keeps the closest to size / 2. For "Tic Tac Toe Deluxe" (18 bytes,
    // middle 9) the spaces at 3, 7 and 11 lie 6, 2 and 2 away; the strict comparison keeps the
    // earlier of equals, so the break falls at 7.
    for (size_t i = nombre.find(' '); i != std::string::npos; i = nombre.find(' ', i + 1)) {
        // size_t is unsigned, so the smaller value is always subtracted from the larger; a plain
        // difference would wrap round to a huge number.
        const auto distancia = [&](size_t j) { return j > nombre.size() / 2 ? j - nombre.size() / 2 : nombre.size() / 2 - j; };
        if (mejor == std::string::npos || distancia(i) < distancia(mejor)) mejor = i;
    }
    if (mejor == std::string::npos) return nombre;
    // The newline takes the place of the space, so neither line carries a stray blank at the
    // break.
    return nombre.substr(0, mejor) + "\n" + nombre.substr(mejor + 1);
}

void ControladorJuegos::Awake() {
    if (VariablesGlobales* globales = Globales()) globales->escenaAtras = "Inicio";
}

int ControladorJuegos::Porcentaje(const Juego& juego) {
    // A game without levels would otherwise divide by zero.
    if (juego.nivelesSingle <= 0) return 0;
    // Rounded down, so 2 of 3 levels gives 66, and 100 is not reached while a level is left.
    return int(std::floor(float(juego.nivelesSingleAcabados) / float(juego.nivelesSingle) * 100.f));
}

std::string ControladorJuegos::TextoProgreso(const Juego& juego) {
    return std::to_string(juego.nivelesSingleAcabados) + " - " + std::to_string(juego.nivelesSingle) + " " +
           std::to_string(Porcentaje(juego)) + "%";
}

int ControladorJuegos::PorcentajeMedio(int suma, int cuenta) {
    // No tile with levels: nothing done rather than a division by zero.
    if (cuenta <= 0) return 0;
    // Divides by the highest possible sum, 100 for each tile: a sum of 150 over 4 tiles is 150 /
    // 400, or 37.5, shown as 37.
    return int(std::trunc(float(suma) / (float(cuenta) * 100.f) * 100.f));
}

void ControladorJuegos::Start() {
    VariablesGlobales* globales = Globales();
    if (!globales || !globales->juegos) {
        engine::Log::Warning("ControladorJuegos: the global state is missing");
        return;
    }
    switch (globales->tipoJugar) {
        case TipoJugar::device:
            Widgets::Mostrar(panelDevice.Get(), true);
            Widgets::Mostrar(panelSingle.Get(), false);
            Widgets::Mostrar(panelWifi.Get(), false);
            Widgets::Mostrar(panelTarveloGO.Get(), false);
            if (txtNumeroJugadores) txtNumeroJugadores->text = std::to_string(globales->numeroJugadores);
            globales->TorneoActual();
            MostrarPanelPosiciones();
            // Both placements are replaced before Aplicar, so the layout has the tournament
            // version for wide and narrow screens alike.
            if (DisposicionAdaptable* lista = disposicionLista.Get()) {
                lista->ancha = ListaConTorneoAncha();
                lista->estrecha = ListaConTorneoEstrecha();
                lista->Aplicar();
            }
            break;
        case TipoJugar::wifi:
            Widgets::Mostrar(panelWifi.Get(), true);
            Widgets::Mostrar(panelSingle.Get(), false);
            Widgets::Mostrar(panelDevice.Get(), false);
            break;
        case TipoJugar::single:
            // Shuffles the stored sprites in place before the buttons are cloned, so the buttons
            // follow the shuffled order.
            Utilidades::Shuffle<engine::Sprite>::ShuffleArray(tarveloSprites);
            if (engine::GameObject* contenido = contenidoTarveloGO.Get(); contenido && plantillaBotonTarvelo) {
                for (const engine::Sprite& imagen : tarveloSprites) {
                    engine::GameObject* boton = engine::Instantiate(*plantillaBotonTarvelo, &contenido->transform());
                    if (engine::GameObject* hijo = Widgets::Hijo(*boton, 0))
                        if (auto* i = hijo->GetComponent<engine::Image>()) i->sprite = imagen;
                    if (auto* b = boton->GetComponent<engine::Button>())
                        b->onClick.AddListener(this, &ControladorJuegos::ClickTarvelo);
                    boton->SetActive(true);
                }
            }
            // The flag is read before it is set on the next line: the promotion panel opens by
            // itself on the first Single visit and stays closed on later ones while the flag
            // holds. Swapping the two lines would keep it closed from the start.
            Widgets::Mostrar(panelTarveloGO.Get(), !globales->mostradoTarvelo);
            globales->mostradoTarvelo = true;
            Widgets::Mostrar(panelSingle.Get(), true);
            Widgets::Mostrar(panelDevice.Get(), false);
            Widgets::Mostrar(panelWifi.Get(), false);
            break;
        case TipoJugar::online: break;
    }

    Juegos& juegos = *globales->juegos;
    switch (globales->tipoJugar) {
        case TipoJugar::single: listaJuegos = juegos.JuegosSingleActivados(); break;
        case TipoJugar::device: listaJuegos = juegos.JuegosActivados(globales->numeroJugadores); break;
        case TipoJugar::wifi: listaJuegos = juegos.JuegosWifiActivados(); break;
        case TipoJugar::online: listaJuegos.clear(); break;
    }
    // CrearTile adds to both by reference, and only for Single games with levels, so games without
    // levels do not pull the mean down.
    int suma = 0, cuenta = 0;
    for (const Juego* juego : listaJuegos) CrearTile(*juego, suma, cuenta);
    if (globales->tipoJugar == TipoJugar::single && txtPorcentajeTerminado)
        txtPorcentajeTerminado->text = std::to_string(PorcentajeMedio(suma, cuenta));
}

void ControladorJuegos::CrearTile(const Juego& juego, int& suma, int& cuenta) {
    engine::GameObject* contenedor = contenedorJuegosGO.Get();
    const VariablesGlobales* globales = Globales();
    // Leaves before touching suma and cuenta, so a tile that cannot be made does not count in the
    // mean.
    if (!contenedor || !plantillaJuego || !globales) return;
    engine::GameObject* tile = engine::Instantiate(*plantillaJuego, &contenedor->transform());
    // ClickBotonJuego parses this name back into the id, so it must stay a bare number.
    tile->name = std::to_string(juego.juegoID);
    const Emblema emblema = EmblemasJuegos::De(juego.juegoID);
    if (auto* fondo = tile->GetComponent<engine::Image>()) fondo->color = emblema.fondo;
    if (auto* boton = tile->GetComponent<engine::Button>()) boton->onClick.AddListener(this, &ControladorJuegos::ClickBotonJuego);

    if (engine::GameObject* imagen = Widgets::Hijo(*tile, 0)) {
        if (auto* dibujo = imagen->GetComponent<engine::Image>()) EmblemasJuegos::Pintar(*dibujo, juego.juegoID, 130);
        if (engine::GameObject* jugadores = Widgets::Hijo(*imagen, 0))
            if (engine::Text* texto = Widgets::TextoDeHijo(*jugadores, 0))
                texto->text = std::to_string(juego.minJugadores) + " - " + std::to_string(juego.maxJugadores);
        if (engine::GameObject* progreso = Widgets::Hijo(*imagen, 1)) {
            // Player progress belongs to Single, so other modes hide the badge, as does a Single
            // game with no levels.
            const bool conProgreso = globales->tipoJugar == TipoJugar::single && juego.nivelesSingle > 0;
            progreso->SetActive(conProgreso);
            if (conProgreso) {
                if (engine::Text* texto = Widgets::TextoDeHijo(*progreso, 0)) texto->text = TextoProgreso(juego);
                // Adds the percentage already rounded down, the same figure the badge shows, so
                // the header agrees with the tiles.
                suma += Porcentaje(juego);
                cuenta += 1;
            }
        }
        // The marker is active in the template, so this call is also what removes it from the
        // other tiles.
        Widgets::Mostrar(Widgets::Hijo(*imagen, 2), juego.juegoID == kJuegoMarcado);
    }
    if (engine::Text* nombre = Widgets::TextoDeHijo(*tile, 1)) {
        nombre->text = NombreEnLineas(EmblemasJuegos::Titulo(juego.nombreJuego));
        // The size follows the break itself: a name that was split in two gets the smaller
        // letters.
        nombre->fontSize = nombre->text.find('\n') == std::string::npos ? kLetraNombre : kLetraNombreDosLineas;
    }
    // A game whose scene is not built yet keeps its tile, marked, and its options screen offers no PLAY.
    const bool disponible = Disponible(juego);
    Widgets::Mostrar(Widgets::Hijo(*tile, 2), !disponible);
    // Fades the picture after Pintar has run, so nothing Pintar sets on the image can undo the
    // alpha.
    if (!disponible)
        if (engine::GameObject* imagen = Widgets::Hijo(*tile, 0))
            if (auto* dibujo = imagen->GetComponent<engine::Image>()) dibujo->color.a = 0.45f;
    tile->SetActive(true);
}

// Appends one row per tournament position and clears nothing, so a caller that refreshes the table
// must empty it first.
void ControladorJuegos::MostrarPanelPosiciones() {
    VariablesGlobales* globales = Globales();
    engine::GameObject* filas = torneoGO.Get();
    if (globales && filas && plantillaPosicionGO) {
        // Kept in a local because lista below refers to a member of it and needs it alive through
        // the loop.
        const Posiciones tabla = globales->TorneoActual().DevolverPosiciones();
        const auto& lista = tabla.listaPosiciones;
        // The row height is worked out once from the number of rows and the panel height, so all
        // rows share it.
        const float alto = FilasPosiciones::AltoPara(int(lista.size()), kAltoTorneo);
        for (size_t i = 0; i < lista.size(); ++i) {
            FilasPosiciones::Fila fila;
            fila.indice = int(i);
            fila.jugador = lista[i].jugador;
            fila.puntos = FormatoNumero::General(lista[i].puntuacion);
            FilasPosiciones::Agregar(*plantillaPosicionGO, filas->transform(), fila, alto);
        }
    }
    Widgets::Mostrar(panelTorneoGO.Get(), true);
}

void ControladorJuegos::ClickResetearPosiciones() {
    VariablesGlobales* globales = Globales();
    if (!globales) return;
    globales->TorneoActual().ResetearTorneo();
    // The old rows go before the new ones are added; without this the reset table would be listed
    // below the previous one.
    if (engine::GameObject* filas = torneoGO.Get()) FilasPosiciones::Vaciar(filas->transform());
    MostrarPanelPosiciones();
}

void ControladorJuegos::Elegir(int juegoID) {
    VariablesGlobales* globales = Globales();
    if (!globales || !globales->juegos) return;
    // The id must be a valid index of posicionesFinales as well as a catalogue entry: with 40
    // entries there, only 0 to 39 pass. Nothing is stored or loaded otherwise.
    if (juegoID < 0 || juegoID >= int(globales->posicionesFinales.size()) || !globales->juegos->Contiene(juegoID)) {
        engine::Log::Warning("ControladorJuegos: game id " + std::to_string(juegoID) + " is not in the catalogue");
        return;
    }
    // Stored before the scene change because the options screen reads the id from here in its
    // Start.
    globales->juegoID = juegoID;
    engine::SceneManager::LoadScene(kEscenaOpciones);
}

void ControladorJuegos::ClickBotonJuego(engine::Button& tile) {
    int id = 0;
    if (!engine::NameParams::TryParseInt(tile.gameObject().name, id)) {
        engine::Log::Warning("ControladorJuegos: tile name '" + tile.gameObject().name + "' is not a game id; ignored");
        return;
    }
    Elegir(id);
}

void ControladorJuegos::ClickRandom() {
    if (listaJuegos.empty()) {
        engine::Log::Warning("ControladorJuegos: no game in the list to pick at random");
        return;
    }
    // A null pick is ignored; a real one goes through Elegir and so gets the same checks as a
    // tapped tile.
    if (const Juego* juego = JuegoAlAzar::Elegir(listaJuegos)) Elegir(juego->juegoID);
}

void ControladorJuegos::ClickAbrirPanelTarvelo() { Widgets::Mostrar(panelTarveloGO.Get(), true); }
void ControladorJuegos::ClickCerrarPanelTarvelo() { Widgets::Mostrar(panelTarveloGO.Get(), false); }
void ControladorJuegos::ClickTarvelo() { engine::Url::Open(engine::Settings::Text(engine::Settings::kOtherAppStorePage)); }

}  // namespace shell
