#pragma once
// An endless background from one picture: two copies side by side, and each time the view's trailing
// edge has passed the trailing copy, that copy jumps beyond the other (at most one jump a frame).
// By default the view moves toward +x, the width is measured from the picture's sprite and the edge
// is read from the main camera; a game sets the fields below for its own form:
//  - sentido HaciaMenosX: the copy goes to the left and the view's right edge is followed;
//  - anchoFijo: a tile width given by the scene instead of measured;
//  - camara / borde: the view followed, or an edge the game keeps itself (nothing happens while
//    it has none);
//  - velocidad: the copies' own drift along their x in units per second (a view that stands still);
//  - distanciaBorde: how far past the edge a copy must be before it jumps;
//  - lineaLog: a line written to the log at each jump;
//  - trasActualizar: drift and jump after every update of the frame (an edge the game moves in its
//    own update is then read as it stands this frame).
#include <functional>
#include <optional>
#include <string>

#include "games/common/CadenaTramos.h"
#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Camera;
}

namespace Comun {

class BGScroll : public engine::Component {
public:
    // World box of the picture, measured when the scene starts (its width unless anchoFijo is set).
    engine::Bounds bounds;
    // The trailing copy and the leading one.
    engine::Ref<engine::GameObject> primero;
    engine::Ref<engine::GameObject> segundo;
    // The view followed; the main camera when empty.
    engine::Ref<engine::Camera> camara;

    SentidoCadena sentido = SentidoCadena::HaciaMasX;
    float anchoFijo = 0;
    std::function<std::optional<float>()> borde;
    float velocidad = 0;
    float distanciaBorde = 0;
    std::string lineaLog;
    bool trasActualizar = false;

    // Makes the second copy beside the picture (the object's only child).
    void Start() override;
    // Drifts the copies, then moves the trailing one over when the view has passed it (in Update, or
    // in LateUpdate with trasActualizar).
    void Update() override;
    void LateUpdate() override;

    // The tile width in use.
    float Ancho() const { return anchoFijo > 0 ? anchoFijo : bounds.size().x; }

private:
    void Desplazar();
    // The view's trailing edge: left toward +x, right toward −x; none without a view.
    std::optional<float> BordeVista() const;
};

}  // namespace Comun
