#pragma once
// Builds a perfect maze before the race's first frame: a grid of cells with four walls each, an open
// 2 x 2 room at the centre that opens to the maze through one of its cells, a randomised depth-first
// walk from there, and one exit on the rim where the goal is put.
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

namespace N017_Laberinto {

class CellScript;

class MazeGenerator : public engine::Component {
public:
    struct Cell {
        engine::Vector2 gridPos{0, 0};
        engine::Ref<engine::GameObject> cellObject;
        engine::Ref<CellScript> cScript;
    };

    // The size asked for (set by the race before the first frame) and the size built.
    int filas = 0, columnas = 0;
    int mazeRows = 0, mazeColumns = 0;
    engine::TemplateRef cellPrefab;
    // The template's local scale x: the side of a cell.
    float cellPrefabEscala = 1.f;
    bool disableCellSprite = false;
    int centreSize = 2;
    float cellSize = 1.f;
    engine::Ref<engine::GameObject> mazeParent;
    // The object put on the exit cell.
    engine::Ref<engine::GameObject> goalGO;

    // Cells in creation order (column by column), and each by its grid coordinates (from 1).
    std::vector<Cell> cells;
    std::map<std::pair<int, int>, size_t> allCells;
    Cell centreCells[4];
    // The exit's cell and the wall opened there (1 left, 2 right, 3 up, 4 down).
    Cell exitCell;
    int exitWall = 0;

    void Start() override;
    void GenerateMaze(int rows, int columns);
    void DeleteMaze();
    // The cell at grid coordinates, or null.
    const Cell* CellAt(int x, int y) const;
    engine::Vector3 PosicionCelda(int x, int y) const;

    static void RemoveWall(CellScript& cScript, int wallID);

private:
    void InitValues();
    void GenerateCell(engine::Vector2 pos, engine::Vector2 keyPos);
    void CreateCentre();
    void RunAlgorithm();
    void MakeExit();
    std::vector<size_t> GetUnvisitedNeighbours(size_t curCell) const;
    void CompareWalls(const Cell& cCell, const Cell& nCell);

    std::vector<bool> unvisited_;
    size_t enUnvisited_ = 0;
    std::vector<size_t> stack_;
    size_t currentCell_ = 0;
};

}  // namespace N017_Laberinto
