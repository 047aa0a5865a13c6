/*
 * Fills three tray slots with random pieces and answers whether a waiting one still fits. Awake
 * builds the weighted tables, SpawnNext draws from one of them and places the pieces, and
 * SpawnNuevosGrupos empties the slots. A slot's piece counts as waiting while its Group is
 * enabled, a flag that Group clears once the piece is on the board.
 */
#include "games/puzzles/015_Bloques/Spawner.h"

#include <algorithm>

#include "games/puzzles/015_Bloques/G015_Bloques.h"
#include "games/puzzles/015_Bloques/Group.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace N015_Bloques {

std::array<Utilidades::AleatoriosPeso<int>, 10> Spawner::CrearPesos() {
    std::array<Utilidades::AleatoriosPeso<int>, 10> pesos;
    const std::vector<int> pequenas = {0, 3, 7};
    const std::vector<int> grandes = {2, 6, 10, 15, 16, 17, 18};
    // Extra copies of the small pieces early, of the large ones late.
    const int extraPequenas[10] = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    const int extraGrandes[10] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
    for (size_t t = 0; t < pesos.size(); ++t) {
        // Each table holds all 19 indices once, so no piece is ever ruled out. Table 0 adds three
        // copies of three small ones, 28 entries in all; table 9 adds three copies of seven large
        // ones, 40 in all.
        for (int i = 0; i < 19; ++i) pesos[t].NuevoElemento(i);
        for (int vez = 0; vez < extraPequenas[t]; ++vez)
            for (int i : pequenas) pesos[t].NuevoElemento(i);
        for (int vez = 0; vez < extraGrandes[t]; ++vez)
            for (int i : grandes) pesos[t].NuevoElemento(i);
    }
    return pesos;
}

void Spawner::Awake() { pesosAleatorios = CrearPesos(); }

// Overwrites the slots without destroying what they held, so pieces still waiting must be
// discarded with SpawnNuevosGrupos first. The table number is clamped to 0-9.
bool Spawner::SpawnNext(int tabla) {
    const G015_Bloques* juego = G015_Bloques::instance.Get();
    engine::Transform* padre = juego && juego->piezasGO ? &juego->piezasGO->transform() : nullptr;
    const auto& pesos = pesosAleatorios[size_t(std::clamp(tabla, 0, 9))];
    const engine::Vector3 base = transform().position();
    for (int k = 0; k < 3; ++k) {
        // Cleared before the draw, so a missing template leaves an empty slot instead of the
        // previous piece.
        enJuego[size_t(k)] = nullptr;
        const int indice = pesos.ObtenerAleatorio();
        if (indice < 0 || indice >= int(groups.size()) || !groups[size_t(indice)]) {
            engine::Log::Warning("Spawner: no piece template " + std::to_string(indice));
            continue;
        }
        engine::GameObject* pieza = engine::Instantiate(*groups[size_t(indice)], padre);
        pieza->transform().SetPosition({base.x, base.y + kSeparacion * float(k), 0});
        pieza->transform().SetLocalScale({kEscalaBandeja, kEscalaBandeja, 1});
        if (Group* grupo = pieza->GetComponent<Group>()) {
            // Only now are position and scale final; taken earlier, a failed drop would send the
            // piece to the wrong place or size.
            grupo->ActulizarOriginales();
            enJuego[size_t(k)] = grupo;
        }
    }
    return HayPosicionesLibresEnJuego();
}

// Creates nothing, whatever the name suggests: it destroys the enabled pieces and empties all the
// slots. Placed pieces are disabled, so their blocks stay on the board.
int Spawner::SpawnNuevosGrupos() {
    int tiradas = 0;
    for (auto& ref : enJuego) {
        Group* grupo = ref.Get();
        if (grupo && grupo->enabled()) {
            engine::Engine::Destroy(&grupo->gameObject());
            ++tiradas;
        }
        ref = nullptr;
    }
    return tiradas;
}

// An empty tray also gives false, the same answer as pieces that do not fit, so a caller has to
// tell the two apart.
bool Spawner::HayPosicionesLibresEnJuego() const {
    for (const auto& ref : enJuego) {
        const Group* grupo = ref.Get();
        // Only pieces still waiting in the tray, right of the board.
        if (grupo && grupo->enabled() && !grupo->gameObject().isPendingDestroy() && grupo->transform().position().x > 9.f &&
            grupo->HayPosicionesLibres())
            return true;
    }
    return false;
}

}  // namespace N015_Bloques
