#pragma once
// One maze cell's four walls; a wall is taken down by deactivating its object.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N017_Laberinto {

class CellScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> wallL, wallR, wallU, wallD;
};

}  // namespace N017_Laberinto
