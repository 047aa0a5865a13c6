/*
 * Builds the maze as a grid of fully walled cells and then takes walls down. GenerateMaze fixes
 * the order: InitValues settles the size that positions depend on, the cells are created,
 * CreateCentre opens the room and prepares the walk's state, RunAlgorithm carves the passages and
 * MakeExit opens the rim. Cells are referred to by their index in cells, which allCells,
 * unvisited_ and stack_ share, so the vector must not be reordered during the work. Start runs it
 * all once with the size set by the race.
 */
#include "games/arena/017_Laberinto/MazeGenerator.h"

#include <string>

#include "games/arena/017_Laberinto/CellScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace N017_Laberinto {

namespace {
// The neighbours' offsets, in the walk's order: left, right, up, down.
constexpr int kVecinos[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
}  // namespace

void MazeGenerator::Start() { GenerateMaze(filas, columnas); }

void MazeGenerator::GenerateMaze(int rows, int columns) {
    if (mazeParent) DeleteMaze();
    mazeRows = rows;
    mazeColumns = columns;
    InitValues();
    for (int x = 1; x <= mazeColumns; ++x)
        for (int y = 1; y <= mazeRows; ++y) {
            const engine::Vector3 p = PosicionCelda(x, y);
            GenerateCell({p.x, p.y}, {float(x), float(y)});
        }
    CreateCentre();
    RunAlgorithm();
    MakeExit();
}

// The index containers are emptied along with the cells, because old indices would point into the
// next maze's vector.
void MazeGenerator::DeleteMaze() {
    if (mazeParent) engine::Destroy(mazeParent.Get());
    mazeParent.Reset();
    cells.clear();
    allCells.clear();
    stack_.clear();
}

// Centres the grid on the origin: with 16 columns and cell side 1, x = 1 gives -7.5 and x = 16
// gives 7.5.
engine::Vector3 MazeGenerator::PosicionCelda(int x, int y) const {
    return {cellSize * (float(x) - 0.5f - float(mazeColumns) / 2.f), cellSize * (float(y) - 0.5f - float(mazeRows) / 2.f),
            0};
}

void MazeGenerator::InitValues() {
    // Odd sizes go down to the next even one, 13 to 12, so that the 2 x 2 room can sit exactly in
    // the middle. At least 4 each way keeps the room off the rim: with 4 columns it takes columns
    // 2 and 3.
    if (mazeRows % 2 != 0) mazeRows--;
    if (mazeColumns % 2 != 0) mazeColumns--;
    if (mazeRows < 4) mazeRows = 4;
    if (mazeColumns < 4) mazeColumns = 4;
    cellSize = cellPrefabEscala;
    mazeParent = engine::GameObject::Create("Maze");
    mazeParent->transform().SetPosition({0, 0, 0});
}

void MazeGenerator::GenerateCell(engine::Vector2 pos, engine::Vector2 keyPos) {
    if (!cellPrefab) return;
    Cell cell;
    cell.gridPos = keyPos;
    engine::GameObject* go = engine::Instantiate(*cellPrefab, {pos.x, pos.y, 0}, engine::Quat::identity(), nullptr);
    go->transform().SetParent(&mazeParent->transform(), true);
    go->name = "Cell - X:" + std::to_string(int(keyPos.x)) + " Y:" + std::to_string(int(keyPos.y));
    cell.cellObject = go;
    cell.cScript = go->GetComponent<CellScript>();
    if (disableCellSprite)
        if (auto* dibujo = go->GetComponent<engine::SpriteRenderer>()) dibujo->SetEnabled(false);
    // The size before push_back is the index the new cell is about to get, so this line must come
    // first.
    allCells[{int(keyPos.x), int(keyPos.y)}] = cells.size();
    cells.push_back(cell);
}

// The pointer leads into cells and is no longer valid once the maze is deleted or built again.
const MazeGenerator::Cell* MazeGenerator::CellAt(int x, int y) const {
    const auto it = allCells.find({x, y});
    return it == allCells.end() ? nullptr : &cells[it->second];
}

// The numbers are 1 left, 2 right, 3 up and 4 down; any other number does nothing, nor does an
// empty reference.
void MazeGenerator::RemoveWall(CellScript& cScript, int wallID) {
    engine::Ref<engine::GameObject>* pared = wallID == 1   ? &cScript.wallL
                                             : wallID == 2 ? &cScript.wallR
                                             : wallID == 3 ? &cScript.wallU
                                             : wallID == 4 ? &cScript.wallD
                                                           : nullptr;
    if (pared && *pared) (*pared)->SetActive(false);
}

void MazeGenerator::CreateCentre() {
    unvisited_.assign(cells.size(), true);
    enUnvisited_ = cells.size();
    const int c = mazeColumns / 2, r = mazeRows / 2;
    // For 16 x 12 these are (8,7), (9,7), (8,6) and (9,6), whose centres lie 0.5 from the origin
    // on both axes. Row k of paredes belongs to row k here.
    const int celdas[4][2] = {{c, r + 1}, {c + 1, r + 1}, {c, r}, {c + 1, r}};
    // The room's inner walls: each cell opens toward its two room neighbours.
    const int paredes[4][2] = {{4, 2}, {4, 1}, {3, 2}, {3, 1}};
    size_t indices[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        indices[k] = allCells.at({celdas[k][0], celdas[k][1]});
        centreCells[k] = cells[indices[k]];
        if (CellScript* s = centreCells[k].cScript.Get()) {
            RemoveWall(*s, paredes[k][0]);
            RemoveWall(*s, paredes[k][1]);
        }
    }
    const int elegida = engine::Random::Range(0, 4);
    currentCell_ = indices[elegida];
    // The three other room cells are never entered: the room opens only through the chosen one.
    for (int k = 0; k < 4; ++k)
        if (k != elegida && unvisited_[indices[k]]) {
            // The counter must fall with each flag cleared, since RunAlgorithm stops on the
            // counter and not on the flags.
            unvisited_[indices[k]] = false;
            enUnvisited_--;
        }
}

std::vector<size_t> MazeGenerator::GetUnvisitedNeighbours(size_t curCell) const {
    std::vector<size_t> vecinos;
    const int x = int(cells[curCell].gridPos.x), y = int(cells[curCell].gridPos.y);
    for (const auto& d : kVecinos) {
        const auto it = allCells.find({x + d[0], y + d[1]});
        if (it != allCells.end() && unvisited_[it->second]) vecinos.push_back(it->second);
    }
    return vecinos;
}

// Depth-first walk: it steps to a random unvisited neighbour while there is one and otherwise goes
// back along stack_. Walls open only toward an unvisited cell, so no loops arise and one route
// joins any two cells outside the room. In a 16 x 12 maze 192 - 3 - 1 = 188 steps open a passage.
void MazeGenerator::RunAlgorithm() {
    if (cells.empty()) return;
    if (unvisited_[currentCell_]) {
        unvisited_[currentCell_] = false;
        enUnvisited_--;
    }
    while (enUnvisited_ > 0) {
        const std::vector<size_t> vecinos = GetUnvisitedNeighbours(currentCell_);
        if (!vecinos.empty()) {
            const size_t siguiente = vecinos[size_t(engine::Random::Range(0, int(vecinos.size())))];
            stack_.push_back(currentCell_);
            CompareWalls(cells[currentCell_], cells[siguiente]);
            currentCell_ = siguiente;
            unvisited_[currentCell_] = false;
            enUnvisited_--;
        } else if (!stack_.empty()) {
            currentCell_ = stack_.back();
            stack_.pop_back();
        } else {
            // Nothing left to reach from here (cannot happen on a connected grid).
            break;
        }
    }
}

// Both cells have their own wall on the shared edge, so both must go; taking one leaves the way
// shut. Going from (8,7) to (9,7) removes the left wall of the new cell and the right wall of the
// current one.
void MazeGenerator::CompareWalls(const Cell& cCell, const Cell& nCell) {
    CellScript* c = cCell.cScript.Get();
    CellScript* n = nCell.cScript.Get();
    if (!c || !n) return;
    if (nCell.gridPos.x < cCell.gridPos.x) {
        RemoveWall(*n, 2);
        RemoveWall(*c, 1);
    } else if (nCell.gridPos.x > cCell.gridPos.x) {
        RemoveWall(*n, 1);
        RemoveWall(*c, 2);
    } else if (nCell.gridPos.y > cCell.gridPos.y) {
        RemoveWall(*n, 4);
        RemoveWall(*c, 3);
    } else if (nCell.gridPos.y < cCell.gridPos.y) {
        RemoveWall(*n, 3);
        RemoveWall(*c, 4);
    }
}

void MazeGenerator::MakeExit() {
    std::vector<size_t> borde;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int x = int(cells[i].gridPos.x), y = int(cells[i].gridPos.y);
        if (x == 1 || y == 1 || x == mazeColumns || y == mazeRows) borde.push_back(i);
    }
    if (borde.empty()) return;
    exitCell = cells[borde[size_t(engine::Random::Range(0, int(borde.size())))]];
    const int x = int(exitCell.gridPos.x), y = int(exitCell.gridPos.y);
    // Columns are tested before rows, so a corner opens sideways: (1,1) loses its left wall, not
    // its lower one. The last case is right because a rim cell that fails the other tests must
    // have y == 1.
    exitWall = x == 1 ? 1 : x == mazeColumns ? 2 : y == mazeRows ? 3 : 4;
    if (CellScript* s = exitCell.cScript.Get()) RemoveWall(*s, exitWall);
    if (goalGO && exitCell.cellObject) goalGO->transform().SetPosition(exitCell.cellObject->transform().position());
    engine::Log::Message("Maze generation finished.");
}

}  // namespace N017_Laberinto
