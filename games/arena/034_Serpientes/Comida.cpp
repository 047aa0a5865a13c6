/*
 * Gives a food item its random look, its optional shrinking kind and its place. Awake picks colour
 * and size, ConfigurarQuitar may then override the colour, and ColocarComida serves both the first
 * placing and each move after being eaten. Places are drawn from the controller's edges, so these
 * must be measured first.
 */
#include "games/arena/034_Serpientes/Comida.h"

#include "games/arena/034_Serpientes/G034_Serpientes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N034_Serpientes {

void Comida::Awake() {
    colores = {engine::Color::FromBytes(0, 0, 255),   engine::Color::FromBytes(255, 255, 255), engine::Color::FromBytes(255, 235, 4),
               engine::Color::FromBytes(0, 255, 0),   engine::Color::FromBytes(0, 255, 255),   engine::Color::FromBytes(255, 0, 255),
               engine::Color::FromBytes(255, 101, 0), engine::Color::FromBytes(159, 0, 255)};
    // The upper bound is left out, so 0 to 7 matches the eight colours; change both together.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = colores[size_t(engine::Random::Range(0, 8))];
    // One factor for both axes keeps the item's proportions.
    const float factor = engine::Random::Range(0.8f, 1.2f);
    const engine::Vector3 escala = transform().localScale();
    transform().SetLocalScale({escala.x * factor, escala.y * factor, 1});
}

void Comida::ConfigurarQuitar() {
    quitar = true;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->color = engine::Color::white();
        sprite->sprite = spriteQuitar;
    }
    // Out of the layer the bots' food search looks at.
    gameObject().layer = engine::Layers::Default;
}

engine::Vector2 Comida::PosicionAleatoriaComida() const {
    const G034_Serpientes* juego = G034_Serpientes::instance.Get();
    if (!juego) return {0, 0};
    // Stays one unit inside each edge: an arena 8 wide leaves 6 for food.
    return {engine::Random::Range(juego->bordeIzquierdo + 1, juego->bordeDerecho - 1),
            engine::Random::Range(juego->bordeInferior + 1, juego->bordeSuperior - 1)};
}

void Comida::ColocarComida() {
    engine::Vector2 sitio = PosicionAleatoriaComida();
    // The limit on tries keeps a crowded arena from hanging the game; the last point drawn is then
    // used untested.
    for (int intento = 0; intento < kReintentos && engine::Physics2D::OverlapCircle(sitio, kRadioLibre); ++intento)
        sitio = PosicionAleatoriaComida();
    transform().SetPosition({sitio.x, sitio.y, 0});
}

}  // namespace N034_Serpientes
