/*
 * Builds scene objects in code for the runner games: pools, clouds, bullets and background hills.
 * MontarNubes registers ConstruirNube as a template and gives it to CrearPool, then stores the
 * cloud pictures on the game separately. PintarBala fills in an object its caller made, while
 * MontarColinas creates its own tree of objects.
 */
#include "games/common/EscenaRunner.h"

#include "games/common/BGScroll.h"
#include "games/common/Nube.h"
#include "games/common/PoolDinamico.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Comun {

namespace {
// Sets layer, transparency and behaviour but no picture; the pictures are in juego.spriteNubes.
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
    // Template and size are plain fields filled in after the component is added, and the caller
    // may still change them through the returned pointer.
    pool->prefabElementoPool = std::move(plantilla);
    pool->sizePool = tamano;
    return pool;
}

void MontarNubes(MotorRunner& juego, engine::Scene& escena, const std::array<float, 4>& tamanos) {
    juego.PoolNubes = CrearPool("PoolNubes", escena.AddTemplate("Nube", ConstruirNube), 8);
    juego.spriteNubes = {engine::Sprite::Emoji("☁️", tamanos[0]), engine::Sprite::Emoji("☁️", tamanos[1]),
                         engine::Sprite::Emoji("⛅", tamanos[2]), engine::Sprite::Emoji("🌥️", tamanos[3])};
}

// The picture takes a diameter and the trigger a radius, set independently: diametro 0.4 with
// radio 0.2 match exactly, and a smaller radio makes the bullet more forgiving than it looks.
void PintarBala(engine::GameObject& raiz, const std::string& tag, float diametro, engine::Color color, int orden,
                float radio) {
    raiz.tag = tag;
    auto* dibujo = raiz.AddComponent<engine::SpriteRenderer>();
    dibujo->sprite = engine::Sprite::Shape(engine::ShapeKind::Circle, {diametro, diametro}, color);
    dibujo->sortingOrder = orden;
    auto* zona = raiz.AddComponent<engine::CircleCollider2D>();
    zona->SetRadius(radio);
    zona->SetIsTrigger(true);
}

void MontarColinas(const FormaColinas& forma) {
    engine::GameObject* fondo = engine::GameObject::Create("Fondo");
    engine::GameObject* colinas = engine::GameObject::Create("Colinas", &fondo->transform());
    auto* dibujo = colinas->AddComponent<engine::SpriteRenderer>();
    dibujo->sprite = engine::Sprite::Shape(engine::ShapeKind::Rectangle, forma.banda, forma.bruma);
    dibujo->sortingLayerName = "Fondo-9";
    const std::vector<int> lados = forma.ambosLados ? std::vector<int>{1, -1} : std::vector<int>{1};
    for (int s : lados)
        for (const auto& c : forma.cumbres) {
            engine::GameObject* colina = engine::GameObject::Create("Colina", &colinas->transform());
            // With baseY -5, a summit {3, 2, 4} is placed at (3, -4). The opposite side negates x
            // as well as y, giving (-3, 4), so the two sides do not line up as a plain reflection.
            colina->transform().SetLocalPosition({c[0] * float(s), float(s) * (forma.baseY + c[1] / 2), 0});
            auto* monte = colina->AddComponent<engine::SpriteRenderer>();
            // The triangle is 2.4 taller than the listed height, while its position uses the
            // listed height alone.
            monte->sprite = engine::Sprite::Shape(engine::ShapeKind::Triangle, {c[2], c[1] + 2.4f}, forma.monte);
            monte->flipY = s < 0;
            monte->sortingLayerName = "Fondo-8";
        }
    // Sits on the parent of both the haze and the hills, so they share one scroller.
    fondo->AddComponent<BGScroll>();
}

}  // namespace Comun
