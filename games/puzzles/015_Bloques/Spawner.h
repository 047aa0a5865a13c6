#pragma once
// The tray of the block puzzle: three pieces drawn from the level's weighted table, one above the
// other, to the right of the board; it tells whether any piece still waiting has room on the board.
#include <array>
#include <vector>

#include "framework/random/AleatoriosPeso.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace N015_Bloques {

class Group;

class Spawner : public engine::Component {
public:
    static constexpr float kSeparacion = 3.8f;
    static constexpr float kEscalaBandeja = 0.7f;

    std::vector<engine::TemplateRef> groups;
    std::array<engine::Ref<Group>, 3> enJuego;
    std::array<Utilidades::AleatoriosPeso<int>, 10> pesosAleatorios;

    // The ten weighted tables of piece indices.
    static std::array<Utilidades::AleatoriosPeso<int>, 10> CrearPesos();

    void Awake() override;
    // A new tray of three from table `tabla` (0-9); false when none of them fits anywhere.
    bool SpawnNext(int tabla);
    // Throws away the pieces still waiting (counted as used); returns how many.
    int SpawnNuevosGrupos();
    bool HayPosicionesLibresEnJuego() const;
};

}  // namespace N015_Bloques
