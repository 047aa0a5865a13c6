#include "framework/catalog/Juegos.h"

#include <string>

#include "framework/catalog/AjustesCatalogo.h"
#include "framework/random/Shuffle.h"
#include "platform/core/Log.h"

namespace {
// Plain constants only, so the table can be constexpr; the constructor of Juego makes the strings.
// The six counts stand side by side as int, so two swapped values in a row would still compile.
struct Fila {
    int id;
    const char* nombre;
    const char* escena;
    int minJugadores, maxJugadores, nivelesSingle, nivelesDevice, maxJugadoresWifi, maxBotsDevice;
    bool activado;
};

// Tile order of the game lists.
constexpr Fila kCatalogo[] = {
    {39, "039_FallChicos", "G039_FallChicos", 1, 6, 10, 10, 0, 0, true},
    {42, "042_JetPack", "G042_JetPack", 1, 6, 50, 50, 0, 0, true},
    {27, "027_GravityRun", "G027_GravityRun", 1, 6, 30, 0, 0, 4, true},
    {38, "038_Apilados", "G038_Apilados", 1, 6, 50, 50, 0, 0, true},
    {32, "032_Comandos", "G032_Comandos", 1, 6, 30, 0, 0, 4, true},
    {0, "000_Disparos", "G000_Disparos", 2, 6, 0, 0, 0, 0, true},
    {31, "031_AtaqueDefensa", "G031_AtaqueDefensa", 2, 2, 0, 0, 0, 0, true},
    {35, "035_Futbolin", "G035_Futbolin", 1, 6, 30, 0, 0, 4, true},
    {23, "023_DisparoNaves", "G023_DisparoNaves", 1, 6, 20, 0, 0, 4, true},
    {26, "026_PathBezier", "G026_PathBezier", 1, 6, 30, 0, 0, 4, true},
    {29, "029_Blancos", "G029_Blancos", 1, 6, 40, 0, 0, 0, true},
    {28, "028_BlockStack", "G028_BlockStack", 1, 16, 20, 0, 0, 0, true},
    {25, "025_Arqueros", "G025_Arqueros", 1, 6, 20, 0, 0, 4, true},
    {13, "013_Paquetes", "G013_Paquetes", 1, 6, 10, 0, 0, 4, true},
    {21, "021_ComeCome", "G021_ComeCome", 1, 6, 10, 0, 0, 4, true},
    {18, "018_Flappy", "G018_Flappy", 1, 6, 30, 0, 0, 4, true},
    {34, "034_Serpientes", "G034_Serpientes", 1, 6, 30, 0, 0, 4, true},
    {44, "044_SaltarPlataformas", "G044_SaltarPlataformas", 1, 6, 20, 20, 0, 0, true},
    {43, "043_DueloNaves", "G043_DueloNaves", 1, 6, 20, 0, 0, 4, true},
    {2, "002_Flotadores", "G002_Flotadores", 2, 6, 0, 0, 0, 0, true},
    {3, "003_CarreraObstaculos", "G003_CarreraObstaculos", 2, 6, 0, 0, 0, 0, true},
    {4, "004_OperacionesTurnos", "G004_OperacionesTurnos", 2, 16, 0, 0, 0, 0, true},
    {5, "005_Memory", "G005_Memory", 2, 16, 0, 0, 0, 0, true},
    {6, "006_Futbol", "G006_Futbol", 1, 6, 20, 0, 0, 4, true},
    {7, "007_Pong", "G007_Pong", 2, 6, 0, 0, 0, 0, true},
    {8, "008_Coger", "G008_Coger", 2, 6, 0, 0, 0, 0, true},
    {9, "009_Circuito", "G009_Circuito", 2, 6, 0, 0, 0, 0, true},
    {36, "036_AdivinarPersonaje", "G036_AdivinarPersonaje", 1, 16, 50, 0, 0, 0, true},
    {12, "012_Ahorcado", "G012_Ahorcado", 1, 16, 20, 0, 16, 0, true},
    {14, "014_Naves", "G014_Naves", 1, 6, 10, 0, 0, 4, true},
    {11, "011_Autopista", "G011_Autopista", 1, 6, 10, 0, 0, 4, true},
    {15, "015_Bloques", "G015_Bloques", 1, 16, 50, 0, 0, 0, true},
    {16, "016_CarFight", "G016_CarFight", 1, 16, 10, 0, 0, 0, false},
    {17, "017_Laberinto", "G017_Laberinto", 1, 6, 30, 0, 0, 4, true},
    {19, "019_Esquivar", "G019_Esquivar", 1, 6, 10, 0, 0, 4, true},
    {20, "020_Voleibol", "020_Voleibol", 1, 6, 10, 0, 0, 0, false},
    {22, "022_Aviones", "G022_Aviones", 1, 6, 10, 0, 0, 4, false},
    {10, "010_Rocas", "G010_Rocas", 1, 6, 10, 0, 0, 4, true},
    {24, "024_Vasos", "G024_Vasos", 1, 6, 10, 0, 0, 0, true},
    {1, "001_Carrera", "G001_Carrera", 2, 6, 0, 0, 0, 0, true},
    {30, "030_Baloncesto", "G030_Baloncesto", 1, 6, 10, 0, 0, 0, false},
    {33, "033_Cabezudos", "G033_Cabezudos", 1, 6, 30, 0, 0, 4, false},
    {37, "037_CampoBatalla", "G037_CampoBatalla", 1, 2, 50, 0, 0, 1, false},
    {40, "040_LuchaPlataformas", "G040_LuchaPlataformas", 1, 6, 50, 9, 0, 0, false},
    {41, "041_BolaSaltarina", "G041_BolaSaltarina", 1, 6, 50, 9, 0, 0, false},
};

constexpr int kIdArqueros = 25;
}  // namespace

// Within this class the plain name Juego means the member function, which is why the record type
// is written ::Juego.
Juegos::Juegos() {
    diccionarioJuegos.reserve(std::size(kCatalogo));
    for (const Fila& f : kCatalogo) {
        // The tutorial ids are copied at this moment, so setting AjustesCatalogo later does not
        // reach a catalogue already built.
        const bool arqueros = f.id == kIdArqueros;
        // Taken before emplace_back, when the size is still the position the new record will get.
        // Positions, unlike pointers, would survive a reallocation.
        indicePorId[f.id] = diccionarioJuegos.size();
        diccionarioJuegos.emplace_back(f.id, f.nombre, f.escena, f.minJugadores, f.maxJugadores, f.nivelesSingle,
                                       f.nivelesDevice, f.maxJugadoresWifi, f.maxBotsDevice, f.activado,
                                       arqueros ? AjustesCatalogo::tutorialSingleArqueros : std::string(),
                                       arqueros ? AjustesCatalogo::tutorialDeviceArqueros : std::string());
    }
    // Runs once all records are in place, as it collects pointers to them. Games that are switched
    // off or need two players are not read and keep a count of 0.
    for (::Juego* juego : JuegosSingleActivados()) juego->LeerJuegoDisco();
}

::Juego* Juegos::Buscar(int numJuego) {
    // find is used because operator[] would insert an unknown id with position 0, that is, the
    // first game.
    const auto it = indicePorId.find(numJuego);
    return it == indicePorId.end() ? nullptr : &diccionarioJuegos[it->second];
}

const ::Juego* Juegos::Buscar(int numJuego) const {
    const auto it = indicePorId.find(numJuego);
    return it == indicePorId.end() ? nullptr : &diccionarioJuegos[it->second];
}

::Juego& Juegos::SinJuego() const {
    // Handed out afresh each time, so a caller's changes to it never stick.
    sinJuego = ::Juego();
    // Its id is -1, so GuardarJuegoDisco refuses to write it. All misses share this one object: a
    // reference kept from an earlier miss is blanked by the next.
    return sinJuego;
}

::Juego& Juegos::Juego(int numJuego) {
    // A caller can tell a miss by juegoID being -1, since the reference itself gives no sign.
    if (::Juego* juego = Buscar(numJuego)) return *juego;
    engine::Log::Warning("Juegos: game id " + std::to_string(numJuego) + " is not in the catalogue");
    return SinJuego();
}

const ::Juego& Juegos::Juego(int numJuego) const {
    if (const ::Juego* juego = Buscar(numJuego)) return *juego;
    engine::Log::Warning("Juegos: game id " + std::to_string(numJuego) + " is not in the catalogue");
    return SinJuego();
}

// Shared by the lists below: it drops games that are switched off, then applies the caller's
// condition, keeping tile order. The pointers lead into diccionarioJuegos, so they must not
// outlive it or any change that moves its elements.
template <class Filtro>
std::vector<::Juego*> Juegos::Filtrar(Filtro filtro) {
    std::vector<::Juego*> lista;
    for (::Juego& juego : diccionarioJuegos)
        if (juego.activado && filtro(juego)) lista.push_back(&juego);
    return lista;
}

std::vector<::Juego*> Juegos::JuegosSingleActivados() {
    // A minimum of 2 rules a game out, as with id 0.
    return Filtrar([](const ::Juego& j) { return j.minJugadores == 1; });
}

std::vector<::Juego*> Juegos::JuegosDeviceActivados() {
    // Every row of the table currently allows at least 2 players, so in practice activado alone
    // decides.
    return Filtrar([](const ::Juego& j) { return j.maxJugadores > 1; });
}

std::vector<::Juego*> Juegos::JuegosWifiActivados() {
    // Zero means no Wifi play; only id 12, with 16 players, passes at present.
    return Filtrar([](const ::Juego& j) { return j.maxJugadoresWifi > 0; });
}

std::vector<::Juego*> Juegos::JuegosActivados(int numJugadores) {
    // Both ends are included. With 7 players id 4 (2 to 16) stays and id 39 (1 to 6) drops out;
    // with 17 the list is empty.
    return Filtrar([numJugadores](const ::Juego& j) {
        return j.minJugadores <= numJugadores && numJugadores <= j.maxJugadores;
    });
}

::Juego& Juegos::JuegoAleatorioActivado(int numJugadores) {
    std::vector<int> ids;
    for (const ::Juego* juego : JuegosActivados(numJugadores)) ids.push_back(juego->juegoID);
    const std::vector<int> mezclados = Utilidades::Shuffle<int>::ShuffleLista(ids);
    engine::Log::Message("JuegoAleatorioActivado: " + std::to_string(ids.size()));
    // Must come before front(), which is undefined on an empty list.
    if (mezclados.empty()) {
        engine::Log::Warning("Juegos: no game is switched on for " + std::to_string(numJugadores) + " players");
        return SinJuego();
    }
    // The id came from the catalogue, so this finds the real record and the caller's changes to it
    // last.
    return Juego(mezclados.front());
}

void Juegos::SetNivelesSingleAcabados(int numJuego, int nivel) {
    ::Juego* juego = Buscar(numJuego);
    if (!juego) {
        engine::Log::Warning("Juegos: game id " + std::to_string(numJuego) + " is not in the catalogue; not saved");
        return;
    }
    // Clamped to 0 … nivelesSingle: with 10 levels, 12 becomes 10 and -3 becomes 0. Unlike
    // SubirNivel, this can jump several levels or go down, though the save that follows raises the
    // count again if the stored one is higher.
    juego->nivelesSingleAcabados = nivel > juego->nivelesSingle ? juego->nivelesSingle : nivel < 0 ? 0 : nivel;
    juego->GuardarJuegoDisco();
}
