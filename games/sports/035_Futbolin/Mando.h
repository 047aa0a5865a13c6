#pragma once
// One rod of the table football: a row of figures spread over its bar; the rod moves only in y.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N035_Futbolin {

class Mando : public engine::Component {
public:
    // The rod's first child, parent of its figures (top figure first).
    engine::Ref<engine::GameObject> futbolistasGO;
    float barra = 6;

    void Awake() override;
    // Lays out n figures of a team along the bar while the rod stands at the origin.
    void ConfigurarMando(int numeroFutbolistas, bool equipoLocal);
    // The y of the rod's top and bottom figures (the rod's own y with none).
    float YArriba() const;
    float YAbajo() const;
};

}  // namespace N035_Futbolin
