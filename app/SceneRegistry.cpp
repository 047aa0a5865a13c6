/*
 * Ties scene names to the functions that build them, so the rest of the program can ask for a
 * scene with a plain string. The single function here hands SceneManager one pair after another; a
 * builder is passed along, not called, so registering creates no objects. It has to run before a
 * scene is loaded by name. Nothing is kept in this code itself: the pairs live with SceneManager.
 * A new game needs both its include above and its own line in the list.
 */
#include "app/SceneRegistry.h"

#include "platform/core/SceneManager.h"
#include "framework/playground/PruebaMarco.h"
#include "games/course_races/027_GravityRun/BuildG027Scene.h"
#include "games/course_races/039_FallChicos/BuildG039Scene.h"
#include "games/course_races/011_Autopista/BuildG011Scene.h"
#include "games/section_runners/038_Apilados/BuildG038Scene.h"
#include "games/section_runners/041_BolaSaltarina/BuildG041Scene.h"
#include "games/section_runners/018_Flappy/BuildG018Scene.h"
#include "games/course_races/032_Comandos/BuildG032Scene.h"
#include "games/section_runners/003_CarreraObstaculos/BuildG003Scene.h"
#include "games/section_runners/044_SaltarPlataformas/BuildG044Scene.h"
#include "games/section_runners/042_JetPack/BuildG042Scene.h"
#include "games/sports/035_Futbolin/BuildG035Scene.h"
#include "games/sports/007_Pong/BuildG007Scene.h"
#include "games/puzzles/004_OperacionesTurnos/BuildG004Scene.h"
#include "games/puzzles/005_Memory/BuildG005Scene.h"
#include "games/shooters/000_Disparos/BuildG000Scene.h"
#include "games/puzzles/012_Ahorcado/BuildG012Scene.h"
#include "games/puzzles/015_Bloques/BuildG015Scene.h"
#include "games/puzzles/024_Vasos/BuildG024Scene.h"
#include "games/puzzles/028_BlockStack/BuildG028Scene.h"
#include "games/arena/013_Paquetes/BuildG013Scene.h"
#include "games/arena/002_Flotadores/BuildG002Scene.h"
#include "games/arena/010_Rocas/BuildG010Scene.h"
#include "games/arena/017_Laberinto/BuildG017Scene.h"
#include "games/arena/019_Esquivar/BuildG019Scene.h"
#include "games/arena/021_ComeCome/BuildG021Scene.h"
#include "games/arena/034_Serpientes/BuildG034Scene.h"
#include "games/shooters/014_Naves/BuildG014Scene.h"
#include "games/shooters/023_DisparoNaves/BuildG023Scene.h"
#include "games/shooters/043_DueloNaves/BuildG043Scene.h"
#include "games/shooters/031_AtaqueDefensa/BuildG031Scene.h"
#include "games/shooters/022_Aviones/BuildG022Scene.h"
#include "games/shooters/040_LuchaPlataformas/BuildG040Scene.h"
#include "games/sports/025_Arqueros/BuildG025Scene.h"
#include "games/sports/026_PathBezier/BuildG026Scene.h"
#include "games/sports/029_Blancos/BuildG029Scene.h"
#include "games/sports/006_Futbol/BuildG006Scene.h"
#include "games/sports/001_Carrera/BuildG001Scene.h"
#include "games/sports/008_Coger/BuildG008Scene.h"
#include "games/sports/009_Circuito/BuildG009Scene.h"
#include "games/sports/020_Voleibol/BuildG020Scene.h"
#include "games/sports/033_Cabezudos/BuildG033Scene.h"
#include "games/sports/030_Baloncesto/BuildG030Scene.h"
#include "games/sports/037_CampoBatalla/BuildG037Scene.h"
#include "games/puzzles/036_AdivinarPersonaje/BuildG036Scene.h"
#include "shell/screens/EscenasMenu.h"
#include "app/DemoScene.h"

namespace app {

// Works as a straight run of calls with no branch and no result, so a caller gets no report of
// what was registered. Each builder must be callable with an engine::Scene&, the shape the empty
// lambda below shows. Names are plain strings that the compiler cannot check, so a rename here
// must be matched wherever the scene is loaded by name.
void RegisterScenes() {
    using engine::SceneManager;
    // An empty scene: a blank canvas for scripted runs and for checking the program starts.
    SceneManager::Register("Vacia", [](engine::Scene&) {});
    // Shapes, texts, an emoji, a trail, a stick and two buttons: a check that drawing and input work.
    SceneManager::Register("Demo", engine::BuildDemoScene);
    // The players' seats with buttons (or sticks) and scoreboards that count every press.
    SceneManager::Register("PruebaMarco", BuildPruebaMarcoScene);
    // The stick variant has its own name and its own builder because a builder receives only the
    // scene: there is no argument through which one builder could be told which controls to set
    // up.
    SceneManager::Register("PruebaMarcoJoystick", BuildPruebaMarcoJoystickScene);

    // The start screen, the game list and the options screen.
    SceneManager::Register("Inicio", shell::BuildInicioScene);
    // The screens' builders live in the shell namespace and need the qualifier, while the game
    // builders below are named without one.
    SceneManager::Register("Juegos", shell::BuildJuegosScene);
    SceneManager::Register("OpcionesJuego", shell::BuildOpcionesJuegoScene);

    // The games, by the scene names of their catalogue entries.
    SceneManager::Register("G027_GravityRun", BuildG027Scene);
    // Name and builder are matched by hand. Since the builders are interchangeable to the
    // compiler, a name paired with the wrong one would still build and would open another game.
    SceneManager::Register("G039_FallChicos", BuildG039Scene);
    // The number links the three places a game appears in this code: 011 is in the include path
    // 011_Autopista, in the scene name and in BuildG011Scene. Check all three when copying a line.
    SceneManager::Register("G011_Autopista", BuildG011Scene);
    SceneManager::Register("G041_BolaSaltarina", BuildG041Scene);
    SceneManager::Register("G038_Apilados", BuildG038Scene);
    SceneManager::Register("G018_Flappy", BuildG018Scene);
    // The lines follow neither the numbers nor strictly the folders: this game's header comes from
    // course_races, though its neighbours here are section runners. Search by number to find one.
    SceneManager::Register("G032_Comandos", BuildG032Scene);
    SceneManager::Register("G003_CarreraObstaculos", BuildG003Scene);
    SceneManager::Register("G044_SaltarPlataformas", BuildG044Scene);
    SceneManager::Register("G042_JetPack", BuildG042Scene);
    SceneManager::Register("G035_Futbolin", BuildG035Scene);
    SceneManager::Register("G007_Pong", BuildG007Scene);
    SceneManager::Register("G006_Futbol", BuildG006Scene);
    SceneManager::Register("G001_Carrera", BuildG001Scene);
    SceneManager::Register("G008_Coger", BuildG008Scene);
    SceneManager::Register("G009_Circuito", BuildG009Scene);
    // This name starts with the digits, without the G that the other games' names carry. Code that
    // derives a scene name from a game's number cannot assume the prefix here.
    SceneManager::Register("020_Voleibol", BuildG020Scene);
    SceneManager::Register("G033_Cabezudos", BuildG033Scene);
    SceneManager::Register("G030_Baloncesto", BuildG030Scene);
    SceneManager::Register("G037_CampoBatalla", BuildG037Scene);
    SceneManager::Register("G004_OperacionesTurnos", BuildG004Scene);
    SceneManager::Register("G005_Memory", BuildG005Scene);
    // Numbering starts at 000, so zero is a real game number and cannot double as "no game".
    SceneManager::Register("G000_Disparos", BuildG000Scene);
    SceneManager::Register("G012_Ahorcado", BuildG012Scene);
    SceneManager::Register("G015_Bloques", BuildG015Scene);
    SceneManager::Register("G024_Vasos", BuildG024Scene);
    SceneManager::Register("G028_BlockStack", BuildG028Scene);
    SceneManager::Register("G013_Paquetes", BuildG013Scene);
    SceneManager::Register("G002_Flotadores", BuildG002Scene);
    SceneManager::Register("G010_Rocas", BuildG010Scene);
    SceneManager::Register("G017_Laberinto", BuildG017Scene);
    SceneManager::Register("G019_Esquivar", BuildG019Scene);
    SceneManager::Register("G021_ComeCome", BuildG021Scene);
    SceneManager::Register("G034_Serpientes", BuildG034Scene);
    SceneManager::Register("G014_Naves", BuildG014Scene);
    SceneManager::Register("G023_DisparoNaves", BuildG023Scene);
    SceneManager::Register("G043_DueloNaves", BuildG043Scene);
    SceneManager::Register("G031_AtaqueDefensa", BuildG031Scene);
    SceneManager::Register("G022_Aviones", BuildG022Scene);
    SceneManager::Register("G040_LuchaPlataformas", BuildG040Scene);
    SceneManager::Register("G025_Arqueros", BuildG025Scene);
    SceneManager::Register("G026_PathBezier", BuildG026Scene);
    SceneManager::Register("G029_Blancos", BuildG029Scene);
    // The list holds 44 games, numbered 000 to 044 with no 016, so a loop over the numbers must
    // allow for that gap.
    SceneManager::Register("G036_AdivinarPersonaje", BuildG036Scene);
}

}  // namespace app
