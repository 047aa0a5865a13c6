// The street sections: how many zombies each brings by difficulty, the starting section, where
// pickups and barrels land, turned sections, the row of parked cars, the crossing cars, and every
// template centred on its origin.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/course_races/032_Comandos/Tramo00.h"
#include "games/course_races/032_Comandos/Tramo05.h"
#include "games/course_races/032_Comandos/TramosG032.h"
#include "tests/games/course_races/032_Comandos/ComandosFixture.h"

namespace N032_Comandos {
namespace {

// Lays street sections one at a time in a stopped race and checks what each of them brings. Parado
// opens the race and halts it, so that no new street or moving zombie disturbs the counts. Tramo
// then puts down a section, turns it if asked and runs one frame, in which the section sets itself
// up and makes its zombies. The layout checks read local positions, which stay the same wherever a
// section lies or however it is turned.
class TramosG032Test : public ComandosFixture {
protected:
    // The race stopped (nothing spawns, nothing moves), so each test lays its own sections.
    G032_Comandos& Parado(int humanos = 1) {
        G032_Comandos& juego = Device(humanos, 0);
        // Halted only after the race has opened, so the first sections exist and their zombies are
        // already in the list; counts must be taken as differences.
        juego.jugando = false;
        // The sections spawned in the first frame start now.
        StepFrames(1);
        return juego;
    }
    const engine::Template& Plantilla(const std::string& nombre) {
        for (const engine::TemplateRef& t : Juego().cadena.listaTramos)
            if (t->name == nombre) return *t;
        // Records the failure and hands back the first template, so the caller still gets a valid
        // reference and the test runs to its end.
        ADD_FAILURE() << "no template " << nombre;
        return *Juego().cadena.listaTramos.front();
    }
    // A section laid at x, turned or not, after its start; the zombies it brought are counted.
    engine::GameObject& Tramo(const std::string& nombre, float x = -60.f, bool girado = false, int* zombies = nullptr) {
        // Taken before the section exists; with the race stopped, whatever is added in the next
        // frame is the section's own.
        const size_t antes = Zombies().size();
        engine::GameObject* go = engine::Instantiate(Plantilla(nombre), {x, 0, 0}, engine::Quaternion(1, 0, 0, 0),
                                                     &Juego().cadena.tramosGO->transform());
        // The turn comes before the first frame, so the section is already reversed when it sets
        // itself up.
        if (girado) go->transform().Rotate({0, 0, 1}, 180.f, engine::Space::Self);
        StepFrames(1);
        if (zombies) *zombies = int(Zombies().size() - antes);
        return *go;
    }
    static std::vector<engine::Transform*> Activos(engine::Transform* grupo) {
        std::vector<engine::Transform*> activos;
        // A section without this group gives an empty list.
        if (grupo)
            for (engine::Transform* t : grupo->children())
                if (t->gameObject().activeSelf()) activos.push_back(t);
        return activos;
    }
};

TEST_F(TramosG032Test, ZombiesPerSectionFollowTheDifficulty) {
    struct Caso {
        const char* por;
        int dificultad;
        const char* tramo;
        int minimo, maximo;
    };
    // Single level 1 is difficulty 2, level 30 is 60; Device after a minute is 7.
    for (const Caso c : {Caso{"Single level 1", 2, "Tramo06", 23, 27}, Caso{"Single level 1 alley", 2, "Tramo02", 13, 17},
                         Caso{"Single level 30", 60, "Tramo00", 81, 85}, Caso{"Device at 60 s", 7, "Tramo05", 28, 32}}) {
        SCOPED_TRACE(c.por);
        G032_Comandos& juego = Parado();
        juego.nivelDificultad = c.dificultad;
        std::set<int> vistos;
        for (int k = 0; k < 12; ++k) {
            int zombies = 0;
            Tramo(c.tramo, -60.f - 30.f * float(k), false, &zombies);
            EXPECT_GE(zombies, c.minimo);
            EXPECT_LE(zombies, c.maximo);
            vistos.insert(zombies);
        }
        // Twelve sections must show at least two different counts, otherwise the random part is
        // not at work.
        EXPECT_GT(vistos.size(), 1u);
    }
}

TEST_F(TramosG032Test, EveryZombieComesFromTheOneTemplate) {
    G032_Comandos& juego = Parado();
    juego.nivelDificultad = 2;
    const size_t antes = Zombies().size();
    Tramo("Tramo06");
    const std::vector<Enemigo*> zombies = Zombies();
    ASSERT_GE(zombies.size() - antes, 23u);
    // Starts at the old count, relying on new zombies being listed after those already there.
    for (size_t k = antes; k < zombies.size(); ++k)
        EXPECT_EQ(zombies[k]->tipoEnemigo, TipoEnemigo::zombie) << k - antes;
}

TEST_F(TramosG032Test, TheStartingSectionHasTwoCarsNoPickupsNoBarrelsAndItsZombiesOutOfView) {
    // The race is left running here, because the starting section is the one the race lays itself
    // as the first child.
    G032_Comandos& juego = Device(1, 0);
    engine::GameObject& inicio = juego.cadena.tramosGO->transform().GetChild(0)->gameObject();
    Tramo00& tramo = *inicio.GetComponent<Tramo00>();
    EXPECT_EQ(tramo.obstaculosGO->transform().childCount(), 2);
    for (engine::GameObject* grupo : {tramo.vidasGO.Get(), tramo.barrilesGO.Get(), tramo.velocidadesGO.Get(),
                                      tramo.disparosGO.Get()})
        EXPECT_TRUE(Activos(&grupo->transform()).empty()) << grupo->name;
    // The zombies made at the start stand beyond the leading edge, in the section's reach.
    int antes = 0;
    for (Enemigo* z : Zombies()) {
        const float x = z->transform().position().x;
        if (x > juego.Bordes().izquierdo - 1.9f) continue;  // later sections' zombies are further on
        ++antes;
    }
    EXPECT_GE(antes, 11);
    // The section's left end; zombies at or to the right of it belong to this section, and those
    // further left to later ones.
    const float minimo = tramo.bounds().min().x;
    int propios = 0;
    for (Enemigo* z : Zombies())
        if (z->transform().position().x >= minimo - 1e-3f) {
            ++propios;
            // The section's own zombies keep two units beyond the leading edge, with 0.2 of slack,
            // so none is in view at the start.
            EXPECT_LE(z->transform().position().x, juego.Bordes().izquierdo - 2.f + 0.2f);
        }
    EXPECT_GE(propios, 11);
    EXPECT_LE(propios, 20);
}

TEST_F(TramosG032Test, ARowOfSixParkedCarsFourUnitsApart) {
    Parado();
    engine::GameObject& go = Tramo("Tramo00");
    engine::Transform& coches = go.GetComponent<Tramo00>()->obstaculosGO->transform();
    ASSERT_EQ(coches.childCount(), 6);
    // Only the gaps are fixed, so the rest are measured from the first car: 4, 8 and so on up to
    // 20 units on.
    const float x0 = coches.GetChild(0)->localPosition().x;
    for (int i = 0; i < 6; ++i) {
        const engine::Vector3 p = coches.GetChild(i)->localPosition();
        EXPECT_NEAR(p.x, x0 + 4.f * float(i), 1e-4f);
        EXPECT_LE(std::fabs(p.y), 3.5f);
        EXPECT_EQ(coches.GetChild(i)->gameObject().tag, CapasG032::kTagObstaculo);
    }
}

TEST_F(TramosG032Test, PickupsLandAtWholeHeightsWithinTheSectionAndATurnReversesThem) {
    Parado();
    int activos = 0, total = 0;
    for (const bool girado : {false, true}) {
        for (int k = 0; k < 6; ++k) {
            engine::GameObject& go = Tramo("Tramo07", -60.f - 30.f * float(k), girado);
            const TramoComandos& tramo = *go.GetComponent<TramoComandos>();
            // Half the section's length. Pickups keep two units from either end, so a half length
            // of 10 would allow -8 to 8.
            const float e = tramo.bounds().extents.x;
            for (engine::GameObject* grupo : {tramo.vidasGO.Get(), tramo.velocidadesGO.Get(), tramo.disparosGO.Get()}) {
                // Hidden pickups remain children of their group, so the total includes them.
                total += grupo->transform().childCount();
                for (engine::Transform* r : Activos(&grupo->transform())) {
                    ++activos;
                    const engine::Vector3 local = r->localPosition();
                    EXPECT_FLOAT_EQ(local.y, std::round(local.y));
                    EXPECT_GE(local.y, -3.f);
                    EXPECT_LE(local.y, 2.f);
                    EXPECT_GE(local.x, 2.f - e);
                    EXPECT_LE(local.x, e - 2.f);
                    // Turned half round, the world height is the local one reversed.
                    const float y = r->position().y;
                    // Half a turn about z reverses both axes: a pickup at local (3, 2) ends at
                    // (-3, -2) from the section's origin. Sections lie at height 0, so y needs no
                    // subtraction.
                    EXPECT_NEAR(y, girado ? -local.y : local.y, 1e-4f);
                    EXPECT_NEAR(r->position().x - go.transform().position().x, girado ? -local.x : local.x, 1e-4f);
                }
            }
        }
    }
    // One in two is hidden, roughly.
    EXPECT_GT(activos, total / 4);
    // The bounds are wide, from a quarter to three quarters, because each pickup is hidden at
    // random.
    EXPECT_LT(activos, 3 * total / 4);
}

TEST_F(TramosG032Test, ObstacleRulesOfRubbleSkipsAndTheCrossing) {
    Parado();
    // The three kinds start at -60, -200 and -340 and step by 30, so four rounds never put two
    // sections in one place.
    for (int k = 0; k < 4; ++k) {
        // Rubble: nudged up to half a unit from the template's place.
        const engine::Transform& escombros = Tramo("Tramo01", -60.f - 30.f * float(k)).GetComponent<TramoComandos>()->obstaculosGO->transform();
        const float plantilla[][2] = {{-8.5f, 2.f}, {-6.5f, -2.6f}, {-2.5f, 0.4f}, {2.5f, -1.4f}, {6.5f, 2.6f}, {8.5f, -0.6f}};
        ASSERT_EQ(escombros.childCount(), 6);
        for (int i = 0; i < 6; ++i) {
            const engine::Vector3 p = escombros.GetChild(i)->localPosition();
            // The nudge only goes toward +x and +y: a piece laid at -8.5 ends between -8.5 and -8.
            // The small margin is for rounding.
            EXPECT_GE(p.x - plantilla[i][0], -1e-4f);
            EXPECT_LE(p.x - plantilla[i][0], 0.5f + 1e-4f);
            EXPECT_GE(p.y - plantilla[i][1], -1e-4f);
            EXPECT_LE(p.y - plantilla[i][1], 0.5f + 1e-4f);
        }
        // Skips: anywhere across, x as laid out.
        const engine::Transform& contenedores = Tramo("Tramo03", -200.f - 30.f * float(k)).GetComponent<TramoComandos>()->obstaculosGO->transform();
        const float xs[] = {-8.f, -3.f, 3.f, 8.f};
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 p = contenedores.GetChild(i)->localPosition();
            EXPECT_FLOAT_EQ(p.x, xs[i]);
            EXPECT_LE(std::fabs(p.y), 3.f);
        }
        // The crossing's posts go to the kerb on their own side.
        const engine::Transform& postes = Tramo("Tramo05", -340.f - 30.f * float(k)).GetComponent<TramoComandos>()->obstaculosGO->transform();
        for (engine::Transform* poste : postes.children()) {
            const float y = poste->localPosition().y;
            EXPECT_GE(std::fabs(y), 2.f);
            EXPECT_LE(std::fabs(y), 3.f);
        }
        // Height is random but the side is not, so one post from each side is checked for its
        // sign.
        EXPECT_GT(postes.GetChild(0)->localPosition().y, 0.f);
        EXPECT_LT(postes.GetChild(2)->localPosition().y, 0.f);
    }
}

TEST_F(TramosG032Test, FuelDepotAndCrossingKeepEveryBarrelAtAWholeHeight) {
    Parado();
    for (const char* nombre : {"Tramo08", "Tramo05"}) {
        SCOPED_TRACE(nombre);
        const TramoComandos& tramo = *Tramo(nombre).GetComponent<TramoComandos>();
        engine::Transform& barriles = tramo.barrilesGO->transform();
        // Unlike pickups, none of these barrels may be hidden, so the active ones must equal the
        // children.
        EXPECT_EQ(int(Activos(&barriles).size()), barriles.childCount());
        for (engine::Transform* b : barriles.children()) {
            EXPECT_FLOAT_EQ(b->localPosition().y, std::round(b->localPosition().y));
            EXPECT_GE(b->localPosition().y, -3.f);
            EXPECT_LE(b->localPosition().y, 2.f);
        }
    }
}

TEST_F(TramosG032Test, CrossingCarsDriveAcrossAndComeBackOnTheFarSideEvenWhilePlayStops) {
    Parado();
    Tramo05& cruce = *Tramo("Tramo05").GetComponent<Tramo05>();
    for (float v : cruce.velocidadesCoches) {
        EXPECT_GE(v, 0.5f);
        EXPECT_LE(v, 2.f);
    }
    engine::Transform& coche = *cruce.cochesGO->transform().GetChild(0);
    const float x = coche.position().x;
    // Set just below the height at which the car is sent back, so even the slowest, at 0.5 a
    // second, gets there within a few frames.
    coche.SetPosition({x, 5.99f, 0});
    const float velocidad = cruce.velocidadesCoches[0];
    // The first car drives up (+y).
    ASSERT_TRUE(CorrerHasta([&] { return coche.position().y < 0; }, 1.f));
    // It comes back at -5.5 and may have driven up to one frame further when noticed, at most 2 /
    // 60 or 0.033 units.
    EXPECT_NEAR(coche.position().y, -5.5f, velocidad / 60.f + 1e-3f);
    EXPECT_NEAR(coche.position().x, x, 1e-4f);
    const float y = coche.position().y;
    StepSeconds(1.f);
    // The race is stopped all this time, yet the car still covers a full second's distance.
    EXPECT_NEAR(coche.position().y - y, velocidad, 0.05f);
}

TEST_F(TramosG032Test, EveryTemplateIsCentredOnItsOriginTurnedOrNot) {
    Parado();
    for (const engine::TemplateRef& t : Juego().cadena.listaTramos) {
        for (const bool girado : {false, true}) {
            SCOPED_TRACE(t->name + (girado ? " turned" : ""));
            engine::GameObject& go = Tramo(t->name, 100.f, girado);
            const engine::Bounds b = TramoComandos::GetMaxBounds(go);
            // A template built off its origin would shift when turned and leave a gap or an
            // overlap in the street.
            EXPECT_NEAR(b.center.x, 100.f, 1e-3f);
            EXPECT_GE(b.size().x, TramosG032::kAnchoCallejon - 1e-3f);
            // Each section is removed before the next is laid at the same spot, and the frame that
            // follows carries out the destruction.
            engine::Destroy(&go);
            StepFrames(1);
        }
    }
}

}  // namespace
}  // namespace N032_Comandos
