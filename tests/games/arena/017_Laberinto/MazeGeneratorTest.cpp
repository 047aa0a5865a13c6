// The maze built from a seeded draw: the size adjustment, the centre room and its one door, a perfect
// maze (r x c - 4 passages forming a tree that reaches every cell) and one exit on the rim under the goal.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <set>
#include <utility>

#include "games/arena/017_Laberinto/CellScript.h"
#include "games/arena/017_Laberinto/MazeGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace N017_Laberinto {
namespace {

using engine::GameObject;

// Builds mazes with a generator wired by hand and checks their structure through the walls that
// are down. Generador supplies the cell template and the goal, GenerateMaze then fills the cells,
// the centre room and the exit, and Abierta reads the result back wall by wall. The seeded test
// combines a passage count with a flood from one corner, since neither alone proves a perfect
// maze. Tests that build several mazes delete each one, destroy its generator and step a frame
// before making the next.
class MazeGeneratorTest : public testing_support::EngineFixture {
protected:
    // Both the cell template and the goal must be set before GenerateMaze is called. The four
    // walls are separate child objects, so each can be switched off without touching the others.
    MazeGenerator& Generador() {
        GameObject* go = Make("MazeGenerator");
        auto* gen = go->AddComponent<MazeGenerator>();
        gen->cellPrefab = engine::MakeTemplate("Cell", [](GameObject& raiz) {
            auto* s = raiz.AddComponent<CellScript>();
            s->wallL = GameObject::Create("L", &raiz.transform());
            s->wallR = GameObject::Create("R", &raiz.transform());
            s->wallU = GameObject::Create("U", &raiz.transform());
            s->wallD = GameObject::Create("D", &raiz.transform());
        });
        gen->goalGO = Make("Goal");
        return *gen;
    }
    // The wall codes are 1 left, 2 right, 3 up and 4 down, the same numbering that exitWall uses.
    // An open wall is an object switched off, not one removed, so the reference still has to be
    // valid here.
    static bool Abierta(const MazeGenerator::Cell& c, int pared) {
        const CellScript& s = *c.cScript;
        const engine::Ref<GameObject>& w = pared == 1 ? s.wallL : pared == 2 ? s.wallR : pared == 3 ? s.wallU : s.wallD;
        return !w->activeSelf();
    }
};

TEST_F(MazeGeneratorTest, SizesAreMadeEvenAndAtLeastFour) {
    struct Caso {
        int filas, columnas, r, c;
    };
    // An odd size drops to the even number below, then anything under 4 is raised to 4: 13 x 17
    // gives 12 x 16, while 3 x 5 gives 4 x 4 because 3 falls to 2 first.
    for (const Caso k : {Caso{0, 0, 4, 4}, Caso{13, 17, 12, 16}, Caso{3, 5, 4, 4}, Caso{16, 20, 16, 20}}) {
        MazeGenerator& gen = Generador();
        gen.GenerateMaze(k.filas, k.columnas);
        EXPECT_EQ(gen.mazeRows, k.r);
        EXPECT_EQ(gen.mazeColumns, k.c);
        EXPECT_EQ(gen.cells.size(), size_t(k.r * k.c));
        EXPECT_EQ(gen.mazeParent->transform().childCount(), k.r * k.c);
        gen.DeleteMaze();
        engine::Destroy(&gen.gameObject());
        StepFrames(1);
    }
}

TEST_F(MazeGeneratorTest, TheCentreRoomSitsOnTheOriginAndOpensThroughOneCell) {
    MazeGenerator& gen = Generador();
    gen.GenerateMaze(12, 16);
    // Listed as upper left, upper right, lower left, lower right. With 16 columns the middle pair
    // is 8 and 9, with 12 rows it is 6 and 7, and cells count from 1 with y growing upward.
    const int esperadas[4][2] = {{8, 7}, {9, 7}, {8, 6}, {9, 6}};
    engine::Vector3 medio{0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(int(gen.centreCells[k].gridPos.x), esperadas[k][0]);
        EXPECT_EQ(int(gen.centreCells[k].gridPos.y), esperadas[k][1]);
        medio += gen.centreCells[k].cellObject->transform().position() / 4.f;
    }
    EXPECT_NEAR(medio.x, 0, 1e-5f);
    EXPECT_NEAR(medio.y, 0, 1e-5f);
    EXPECT_EQ(gen.CellAt(3, 4)->cellObject->name, "Cell - X:3 Y:4");
    // Every room cell is open toward its two room neighbours; the door cell opens outward too, the
    // other three keep both outer walls.
    const int exteriores[4][2] = {{1, 3}, {2, 3}, {1, 4}, {2, 4}};
    int puertas = 0;
    for (int k = 0; k < 4; ++k) {
        // The two outer walls are joined with an or, so this counts cells that open outward, not
        // walls.
        const bool abierta = Abierta(gen.centreCells[k], exteriores[k][0]) || Abierta(gen.centreCells[k], exteriores[k][1]);
        puertas += abierta ? 1 : 0;
    }
    EXPECT_EQ(puertas, 1);
}

TEST_F(MazeGeneratorTest, EverySeedMakesAPerfectMazeWithOneExitOnTheRim) {
    for (uint64_t semilla : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(semilla);
        engine::Random::InitState(semilla);
        MazeGenerator& gen = Generador();
        gen.GenerateMaze(12, 16);
        // The sizes are read back from the generator because it may adjust what was asked for.
        const int r = gen.mazeRows, c = gen.mazeColumns;
        std::set<std::pair<int, int>> sala;
        for (const auto& celda : gen.centreCells) sala.insert({int(celda.gridPos.x), int(celda.gridPos.y)});
        // Passages between neighbouring cells: both walls down.
        int pasos = 0;
        for (int x = 1; x <= c; ++x)
            for (int y = 1; y <= r; ++y) {
                // Looking only right and up from each cell meets every neighbouring pair once. At
                // the rim CellAt gives null and the pair is skipped. The two cells each own a wall
                // on their shared side, and both must agree or a passage would be open from one
                // side only.
                const auto* a = gen.CellAt(x, y);
                if (const auto* d = gen.CellAt(x + 1, y)) {
                    EXPECT_EQ(Abierta(*a, 2), Abierta(*d, 1));
                    if (Abierta(*a, 2) && !(sala.count({x, y}) && sala.count({x + 1, y}))) pasos++;
                }
                if (const auto* u = gen.CellAt(x, y + 1)) {
                    EXPECT_EQ(Abierta(*a, 3), Abierta(*u, 4));
                    if (Abierta(*a, 3) && !(sala.count({x, y}) && sala.count({x, y + 1}))) pasos++;
                }
            }
        // The room's four cells act as one node, so 12 x 16 = 192 cells make 189 nodes, and a tree
        // over 189 nodes has 188 links, which is 192 - 4.
        EXPECT_EQ(pasos, r * c - 4);
        // Through those passages and the room every cell is reached.
        std::set<std::pair<int, int>> vistas{{1, 1}};
        std::queue<std::pair<int, int>> cola;
        cola.push({1, 1});
        while (!cola.empty()) {
            const auto [x, y] = cola.front();
            cola.pop();
            const auto* a = gen.CellAt(x, y);
            const int pasosVecinos[4][3] = {{-1, 0, 1}, {1, 0, 2}, {0, 1, 3}, {0, -1, 4}};
            for (const auto& p : pasosVecinos) {
                const auto* b = gen.CellAt(x + p[0], y + p[1]);
                // A cell is marked as seen when it is queued, not when it is taken out, so it
                // enters the queue once even if several neighbours lead to it. The null test comes
                // first because steps from the rim leave the maze.
                if (b && Abierta(*a, p[2]) && vistas.insert({x + p[0], y + p[1]}).second) cola.push({x + p[0], y + p[1]});
            }
        }
        // Full reach with exactly the tree's number of passages also rules out loops: a loop would
        // use up a passage that some cell needs.
        EXPECT_EQ(vistas.size(), size_t(r * c));
        // One outer wall open, on a rim cell that is not in the room; a corner opens left or right.
        int salidas = 0;
        for (const auto& celda : gen.cells) {
            const int x = int(celda.gridPos.x), y = int(celda.gridPos.y);
            // A corner cell is tested on both its outer walls, so a corner opened twice would add
            // 2 and fail the check below.
            salidas += (x == 1 && Abierta(celda, 1)) + (x == c && Abierta(celda, 2)) + (y == r && Abierta(celda, 3)) +
                       (y == 1 && Abierta(celda, 4));
        }
        EXPECT_EQ(salidas, 1);
        const int ex = int(gen.exitCell.gridPos.x), ey = int(gen.exitCell.gridPos.y);
        EXPECT_FALSE(sala.count({ex, ey}));
        if ((ex == 1 || ex == c) && (ey == 1 || ey == r)) {
            EXPECT_TRUE(gen.exitWall == 1 || gen.exitWall == 2);
        }
        EXPECT_EQ(gen.goalGO->transform().position(), gen.exitCell.cellObject->transform().position());
        gen.DeleteMaze();
        engine::Destroy(&gen.gameObject());
        StepFrames(1);
    }
}

}  // namespace
}  // namespace N017_Laberinto
