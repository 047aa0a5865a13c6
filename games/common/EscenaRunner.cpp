#include "games/common/EscenaRunner.h"

#include "games/common/Nube.h"
#include "games/common/PoolDinamico.h"
#include "platform/render/SpriteRenderer.h"

namespace Comun {

namespace {
void ConstruirNube(engine::GameObject& raiz) {
    auto* dibujo = raiz.AddComponent<engine::SpriteRenderer>();
    dibujo->sortingLayerName = "Fondo-5";
    dibujo->color = engine::Color(1, 1, 1, 0.9f);
    raiz.AddComponent<Nube>();
}
}  // namespace

PoolDinamico* CrearPool(const char* nombre, engine::TemplateRef plantilla, int tamano) {
    engine::GameObject* go = engine::GameObject::Create(nombre);
    auto* pool = go->AddComponent<PoolDinamico>();
    pool->prefabElementoPool = std::move(plantilla);
    pool->sizePool = tamano;
    return pool;
}

void MontarNubes(MotorRunner& juego, engine::Scene& escena, const std::array<float, 4>& tamanos) {
    juego.PoolNubes = CrearPool("PoolNubes", escena.AddTemplate("Nube", ConstruirNube), 8);
    juego.spriteNubes = {engine::Sprite::Emoji("☁️", tamanos[0]), engine::Sprite::Emoji("☁️", tamanos[1]),
                         engine::Sprite::Emoji("⛅", tamanos[2]), engine::Sprite::Emoji("🌥️", tamanos[3])};
}

}  // namespace Comun
