#pragma once
// A pool of inactive children of one object: filled with copies of a template when the scene starts,
// it hands out an inactive child and grows by one when every child is in use. A child is in use
// exactly while its own active flag is set; users give it back by deactivating it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace Comun {

class PoolDinamico : public engine::Component {
public:
    // Cloned for every element.
    engine::TemplateRef prefabElementoPool;
    // Elements made when the scene starts.
    int sizePool = 0;
    // Child index at which the next search begins.
    int indice = 0;

    // A new object of that name holding a pool of tamano copies of plantilla, made when the scene starts.
    static PoolDinamico* Crear(const std::string& nombre, engine::TemplateRef plantilla, int tamano);

    void Start() override;

    // Adds one inactive element, named "elementoPool" + its child index, and returns that index;
    // -1 (logged) without a template.
    int CrearElementoPool();
    // A child that is inactive now; neither activated nor reset. Null only when there is none and
    // none can be made (no template).
    engine::GameObject* ObtenerElemento();
};

}  // namespace Comun
