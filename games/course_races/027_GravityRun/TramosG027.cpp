/*
 * Builds the sections of the race from strips, blocks, pads and portals made by PiezasG027. A
 * builder with moving pieces gathers them in named groups under the root, then adds the section's
 * component and hands it those groups, whose children the component handles by index. Many
 * positions given here are only starting values, because Awake of the component moves pads and
 * pieces at random. Plantillas registers the twelve numbered builders as templates and returns
 * them in list order; the starting section is left out of that list.
 */
#include "games/course_races/027_GravityRun/TramosG027.h"

#include <utility>

#include "games/course_races/027_GravityRun/PiezasG027.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "games/course_races/027_GravityRun/Tramo01.h"
#include "games/course_races/027_GravityRun/Tramo02.h"
#include "games/course_races/027_GravityRun/Tramo03.h"
#include "games/course_races/027_GravityRun/Tramo04.h"
#include "games/course_races/027_GravityRun/Tramo05.h"
#include "games/course_races/027_GravityRun/Tramo06.h"
#include "games/course_races/027_GravityRun/Tramo07.h"
#include "games/course_races/027_GravityRun/Tramo08.h"
#include "games/course_races/027_GravityRun/Tramo09.h"
#include "games/course_races/027_GravityRun/Tramo10.h"
#include "games/course_races/027_GravityRun/Tramo11.h"
#include "games/course_races/027_GravityRun/Tramo12.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N027_GravityRun {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using P = PiezasG027;

namespace {
// Floor (or ceiling) from x0 to x1 with gaps, each gap a pair (from, to).
void BandaConHuecos(GameObject& raiz, float x0, float x1, bool techo, std::vector<std::pair<float, float>> huecos) {
    // The gaps must come in order from left to right without overlapping, since desde only
    // remembers where the last one ended. From 0 to 36 with a gap (10, 13.5) this lays 0 to 10 and
    // 13.5 to 36.
    float desde = x0;
    for (auto [a, b] : huecos) {
        // A gap that begins where the strip begins, or right after another gap, leaves no empty
        // piece behind.
        if (a > desde) P::Banda(raiz, desde, a, techo);
        desde = b;
    }
    // Likewise nothing is laid after a gap that reaches x1.
    if (x1 > desde) P::Banda(raiz, desde, x1, techo);
}

// The group sits at the root's origin, so positions given to its children read as positions in the
// section.
GameObject& Grupo(GameObject& raiz, const char* nombre) { return P::Hijo(raiz, nombre, {0, 0}); }

Sprint* PadSuelto(GameObject& raiz, Vector2 posicion) { return P::Pad(raiz, posicion).GetComponent<Sprint>(); }

const Color kObstaculo = Color::FromBytes(238, 82, 83);
const Color kAcero = Color::FromBytes(120, 132, 150);
const Color kMadera = Color::FromBytes(196, 140, 84);
}  // namespace

void TramosG027::ConstruirInicio(GameObject& raiz) {
    P::Banda(raiz, -15, 15, false);
    P::Banda(raiz, -15, 15, true);
    P::Adorno(raiz, "🏁", 1.2f, {-11, -3.2f}, P::kOrdenPads, 1);
}

// Three pads; one floor gap and, further on, one ceiling gap.
void TramosG027::ConstruirTramo01(GameObject& raiz) {
    // The floor gap ends at 13.5 and the ceiling gap begins at 22, which leaves 8.5 with both
    // sides solid to change over.
    BandaConHuecos(raiz, 0, 36, false, {{10, 13.5f}});
    BandaConHuecos(raiz, 0, 36, true, {{22, 25.5f}});
    auto* tramo = raiz.AddComponent<Tramo01>();
    tramo->sprint1 = PadSuelto(raiz, {6, 0});
    tramo->sprint2 = PadSuelto(raiz, {18, 0});
    tramo->sprint3 = PadSuelto(raiz, {30, 0});
}

// Pads over the first part, a floor gap later; crates on the floor side that only a turned copy shows.
void TramosG027::ConstruirTramo02(GameObject& raiz) {
    BandaConHuecos(raiz, 0, 30, false, {{17, 20.5f}});
    P::Banda(raiz, 0, 30, true);
    GameObject& pads = Grupo(raiz, "Speeds");
    // Both pads start at x 0, one above the other.
    P::Pad(pads, {0, -1.5f});
    P::Pad(pads, {0, 1.5f});
    GameObject& cajas = Grupo(raiz, "Cajas");
    // The crates are 1.1 wide and 1.1 apart, so they stand edge to edge from 6.45 to 8.65, well
    // before the gap at 17.
    for (float x : {7.f, 8.1f}) {
        GameObject& caja = P::Bloque(cajas, "Caja", {x, -3.45f}, {1.1f, 1.1f}, kMadera);
        P::Adorno(caja, "📦", 0.9f);
    }
    auto* tramo = raiz.AddComponent<Tramo02>();
    tramo->speedsGO = &pads;
    tramo->cajasGO = &cajas;
}

void TramosG027::ConstruirTramo03(GameObject& raiz) {
    // This section is laid out about its root, from -16 to 16, not from 0 onward. Both sides are
    // solid between the gaps, from -4.5 to 4.
    BandaConHuecos(raiz, -16, 16, false, {{-8, -4.5f}});
    BandaConHuecos(raiz, -16, 16, true, {{4, 7.5f}});
    GameObject& pads = Grupo(raiz, "Speeds");
    for (float y : {-2.f, 0.f, 2.f}) P::Pad(pads, {0, y});
    raiz.AddComponent<Tramo03>()->speedsGO = &pads;
}

// A long stretch with two floor gaps, a ceiling gap between them and a pair of portals.
void TramosG027::ConstruirTramo04(GameObject& raiz) {
    BandaConHuecos(raiz, -1, 35, false, {{6, 9.5f}, {26, 29.5f}});
    BandaConHuecos(raiz, -1, 35, true, {{16, 19.5f}});
    GameObject& pads = Grupo(raiz, "Speeds");
    for (float y : {-3.f, 0.f, 3.f}) P::Pad(pads, {0, y});
    GameObject& portales = Grupo(raiz, "Portales");
    // The portals stand on either side of the ceiling gap (16 to 19.5), both at places where floor
    // and ceiling are solid.
    P::PortalEn(portales, {12, 0});
    P::PortalEn(portales, {21, 0});
    raiz.AddComponent<Tramo04>()->speedsGO = &pads;
}

void TramosG027::ConstruirTramo05(GameObject& raiz) {
    P::Banda(raiz, -20, 20, false);
    P::Banda(raiz, -20, 20, true);
    GameObject& deslizantes = Grupo(raiz, "Deslizantes");
    // Sliders 8 apart at differing heights.
    const Vector2 lugares[] = {{-12, -2}, {-4, 1}, {4, -1}, {12, 2}};
    for (Vector2 lugar : lugares) P::Bloque(deslizantes, "Deslizante", lugar, {1.f, 2.2f}, kObstaculo);
    GameObject& pads = Grupo(raiz, "Speeds");
    for (float y : {-3.f, 0.f, 3.f}) P::Pad(pads, {0, y});
    auto* tramo = raiz.AddComponent<Tramo05>();
    tramo->deslizantesGO = &deslizantes;
    tramo->speedsGO = &pads;
}

void TramosG027::ConstruirTramo06(GameObject& raiz) {
    P::Banda(raiz, -20, 20, false);
    P::Banda(raiz, -20, 20, true);
    GameObject& aspas = Grupo(raiz, "Aspas");
    // A blade 7.6 long reaches 3.8 from its centre, so blades 12 apart can turn any way without
    // touching.
    for (float x : {-12.f, 0.f, 12.f}) {
        GameObject& aspa = P::Bloque(aspas, "Aspa", {x, 0}, {0.35f, 7.6f}, kAcero);
        P::Adorno(aspa, "⚙️", 0.9f);
    }
    GameObject& pads = Grupo(raiz, "Speeds");
    // Tramo06 shifts each pad by up to 18 along x, which keeps its centre within the strips' -20
    // to 20.
    for (float y : {-1.8f, 1.8f}) P::Pad(pads, {0, y});
    auto* tramo = raiz.AddComponent<Tramo06>();
    tramo->aspasGO = &aspas;
    tramo->speedsGO = &pads;
}

// The crushers are the floor and the ceiling here: four pairs of tall blocks side by side.
void TramosG027::ConstruirTramo07(GameObject& raiz) {
    GameObject& suelo = Grupo(raiz, "Suelo");
    GameObject& techo = Grupo(raiz, "Techo");
    for (int i = 0; i < 4; ++i) {
        // Centres at 5, 15, 25 and 35 with blocks 10 wide cover 0 to 40 without a break.
        const float x = 5.f + 10.f * float(i);
        // Tramo07 pairs the blocks by child index, so the floor and ceiling block of one x must be
        // added in the same turn of the loop. Built at -7.5 and 7.5 and 7 high, they leave 8 clear
        // between them; at the closest distance of 9 that shrinks to 2.
        GameObject& abajo = P::Bloque(suelo, "Prensa", {x, -7.5f}, {10.f, 7.f}, kAcero);
        // No strip is laid in this section, so the blocks carry the ground tag themselves.
        abajo.tag = PlayerGravity::kTagTierra;
        P::Adorno(abajo, "⬆️", 0.8f, {0, 3.f});
        GameObject& arriba = P::Bloque(techo, "Prensa", {x, 7.5f}, {10.f, 7.f}, kAcero);
        arriba.tag = PlayerGravity::kTagTierra;
        P::Adorno(arriba, "⬇️", 0.8f, {0, -3.f});
    }
    GameObject& pads = Grupo(raiz, "Speeds");
    // One pad for each half; Tramo07 treats the first as the left one and the second as the right
    // one.
    P::Pad(pads, {10, 0});
    P::Pad(pads, {30, 0});
    auto* tramo = raiz.AddComponent<Tramo07>();
    tramo->sueloGO = &suelo;
    tramo->techoGO = &techo;
    tramo->speedsGO = &pads;
}

// Low walls that slide along the floor and the ceiling.
void TramosG027::ConstruirTramo08(GameObject& raiz) {
    P::Banda(raiz, -18, 18, false);
    P::Banda(raiz, -18, 18, true);
    GameObject& filas = Grupo(raiz, "Filas");
    // Rows alternate between floor side and ceiling side. All start at x 0 and Tramo08 spreads
    // them; at its limit of 15 a row 3 wide ends at 16.5, still inside the strips' 18.
    for (float y : {-3.4f, 3.4f, -3.4f, 3.4f}) {
        GameObject& fila = P::Bloque(filas, "Fila", {0, y}, {3.f, 1.2f}, kObstaculo);
        P::Adorno(fila, "🚧", 0.8f);
    }
    GameObject& pads = Grupo(raiz, "Speeds");
    // The pads lie on top of each other only until Tramo08 gives each its own place.
    for (int k = 0; k < 2; ++k) P::Pad(pads, {0, 0});
    auto* tramo = raiz.AddComponent<Tramo08>();
    tramo->filasGO = &filas;
    tramo->speedsGO = &pads;
}

namespace {
// Columns six high across the band: centred within 0.8 of the middle, they leave the runners a way
// under or over them.
template <class T>
void Columnas(GameObject& raiz, float x0, float x1, std::vector<float> xs, float ancho) {
    P::Banda(raiz, x0, x1, false);
    P::Banda(raiz, x0, x1, true);
    GameObject& columnas = Grupo(raiz, "Columnas");
    for (float x : xs) P::Bloque(columnas, "Columna", {x, 0}, {ancho, 6.f}, kAcero);
    GameObject& pads = Grupo(raiz, "Speeds");
    P::Pad(pads, {0, 0});
    // T must offer columnasGO and speedsGO, as Tramo09 and the class derived from it do.
    auto* tramo = raiz.AddComponent<T>();
    tramo->columnasGO = &columnas;
    tramo->speedsGO = &pads;
}
}  // namespace

// Four columns 6 apart and 1 wide leave 5 clear between neighbours.
void TramosG027::ConstruirTramo09(GameObject& raiz) { Columnas<Tramo09>(raiz, -2, 26, {5, 11, 17, 23}, 1.f); }

void TramosG027::ConstruirTramo10(GameObject& raiz) {
    // The gaps alternate floor, ceiling, floor, with 4.5 solid on both sides between one and the
    // next.
    BandaConHuecos(raiz, 0, 32, false, {{8, 11.5f}, {24, 27.5f}});
    BandaConHuecos(raiz, 0, 32, true, {{16, 19.5f}});
    auto* tramo = raiz.AddComponent<Tramo10>();
    tramo->sprint1 = PadSuelto(raiz, {5, 0});
    tramo->sprint2 = PadSuelto(raiz, {20, 0});
}

void TramosG027::ConstruirTramo11(GameObject& raiz) {
    // Tighter than Tramo09: six columns 5 apart and 0.8 wide leave 4.2 between neighbours.
    Columnas<Tramo11>(raiz, -2, 34, {3, 8, 13, 18, 23, 28}, 0.8f);
}

// Pillars that grow from the floor and hang from the ceiling by turns.
void TramosG027::ConstruirTramo12(GameObject& raiz) {
    P::Banda(raiz, -16, 20, false);
    P::Banda(raiz, -16, 20, true);
    GameObject& crecidas = Grupo(raiz, "Crecidas");
    constexpr float kAlto = 10.f, kEscala = 0.4f;
    bool colgado = false;
    for (float x : {-10.f, -4.f, 2.f, 8.f, 14.f}) {
        // At scale 0.4 the pillar is 4 high, so its centre lies 2 inside the band's edge and its
        // outer end sits right on it. Tramo12 takes that end as the anchor, so a change to the
        // height or the scale must keep this sum true.
        const float y = (P::kBordeBanda - kAlto * kEscala * 0.5f) * (colgado ? 1.f : -1.f);
        GameObject& pilar = P::Bloque(crecidas, "Pilar", {x, y}, {1.2f, kAlto}, kObstaculo);
        pilar.transform().SetLocalScale({1, kEscala, 1});
        // The flip is what tells Tramo12 that the pillar hangs; without it the pillar would be
        // held by its lower edge and grow toward the ceiling.
        pilar.GetComponent<engine::SpriteRenderer>()->flipY = colgado;
        colgado = !colgado;
    }
    GameObject& pads = Grupo(raiz, "Speeds");
    // Tramo12 gives the three pads their own x and height, so all can start at the origin.
    for (int k = 0; k < 3; ++k) P::Pad(pads, {0, 0});
    auto* tramo = raiz.AddComponent<Tramo12>();
    tramo->crecidasGO = &crecidas;
    tramo->speedsGO = &pads;
}

std::vector<engine::TemplateRef> TramosG027::Plantillas(engine::Scene& escena) {
    using Constructor = void (*)(GameObject&);
    // The order of this list is the order of the returned vector, so moving an entry changes which
    // section comes when.
    const std::pair<const char*, Constructor> lista[] = {
        {"Tramo01", ConstruirTramo01}, {"Tramo02", ConstruirTramo02}, {"Tramo03", ConstruirTramo03},
        {"Tramo04", ConstruirTramo04}, {"Tramo05", ConstruirTramo05}, {"Tramo06", ConstruirTramo06},
        {"Tramo07", ConstruirTramo07}, {"Tramo08", ConstruirTramo08}, {"Tramo09", ConstruirTramo09},
        {"Tramo10", ConstruirTramo10}, {"Tramo11", ConstruirTramo11}, {"Tramo12", ConstruirTramo12},
    };
    std::vector<engine::TemplateRef> plantillas;
    for (auto [nombre, construir] : lista) plantillas.push_back(escena.AddTemplate(nombre, construir));
    return plantillas;
}

}  // namespace N027_GravityRun
