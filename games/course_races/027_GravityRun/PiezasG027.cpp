/*
 * Builds the race's scene parts under a parent the caller gives: a builder makes a named child,
 * gives it a layer and a drawing and, where runners must touch it, a box collider. Solid pieces go
 * on the track layer; pads and portals go on the trigger layer with their behaviour component
 * added. ConfigurarCapas and the builders look layers up by the same name constants, so the masks
 * set there decide which of these pieces a runner can meet.
 */
#include "games/course_races/027_GravityRun/PiezasG027.h"

#include "games/common/PiezasEscena.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "games/course_races/027_GravityRun/Portal.h"
#include "games/course_races/027_GravityRun/Sprint.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N027_GravityRun {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

int PiezasG027::Capa(const char* nombre) { return engine::Layers::NameToLayer(nombre); }

// Each allowed pair is written in the masks of both its layers, for example the track lists the
// runners and the runners list the track. Keep the two ends in step when changing a pair.
void PiezasG027::ConfigurarCapas() {
    const int pista = Capa(kCapaPista), jugadores = Capa(kCapaJugadores);
    const int sensor = Capa(kCapaSensor), disparadores = Capa(kCapaDisparadores);
    const int soporte = Capa(PlayerGravity::kCapaSoporte);
    engine::Physics2D::SetLayerCollisionMask(pista, (1 << jugadores) | (1 << sensor));
    engine::Physics2D::SetLayerCollisionMask(soporte, (1 << jugadores) | (1 << sensor));
    engine::Physics2D::SetLayerCollisionMask(
        jugadores, (1 << pista) | (1 << soporte) | (1 << sensor) | (1 << disparadores));
    engine::Physics2D::SetLayerCollisionMask(sensor, (1 << pista) | (1 << soporte) | (1 << jugadores));
    engine::Physics2D::SetLayerCollisionMask(disparadores, 1 << jugadores);
}

Color PiezasG027::ColorPista() { return Color::FromBytes(64, 214, 196); }
Color PiezasG027::ColorPeligro() { return Color::FromBytes(238, 82, 83); }

GameObject& PiezasG027::Hijo(GameObject& padre, const std::string& nombre, Vector2 posicion) {
    return Comun::Hijo(padre, nombre, posicion);
}

GameObject& PiezasG027::Bloque(GameObject& padre, const std::string& nombre, Vector2 centro, Vector2 tamano,
                                Color color) {
    GameObject& go = Hijo(padre, nombre, centro);
    go.layer = Capa(kCapaPista);
    // The same size feeds the drawing and the collider, so what the player sees is what the runner
    // hits.
    Comun::Dibujo(go, Sprite::RoundedRectangle(tamano, 0.12f, color), kOrdenObstaculos);
    go.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
    return go;
}

GameObject& PiezasG027::Banda(GameObject& padre, float x0, float x1, bool techo) {
    // The centre lies half a thickness beyond the edge: 4 + 0.5 = 4.5, which puts the running face
    // at 4 for a ceiling and at -4 for a floor.
    const float y = (kBordeBanda + kGrosorBanda * 0.5f) * (techo ? 1.f : -1.f);
    GameObject& go = Hijo(padre, techo ? "Techo" : "Suelo", {(x0 + x1) * 0.5f, y});
    go.layer = Capa(kCapaPista);
    // PlayerSuelo knows ground by this tag. Obstacles from Bloque do not get it, while the
    // runner's own box cast goes by layer and accepts both.
    go.tag = PlayerGravity::kTagTierra;
    const Vector2 tamano{x1 - x0, kGrosorBanda};
    Comun::Dibujo(go, Sprite::RoundedRectangle(tamano, 0.05f, ColorPista()), kOrdenPista);
    go.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
    // A darker lip along the running edge, so the edge reads against the sky.
    GameObject& borde = Hijo(go, "Borde", {0, (techo ? -1.f : 1.f) * (kGrosorBanda * 0.5f - 0.08f)});
    // The lip is centred 0.42 from the strip's middle and is 0.16 high, so it covers 0.34 to 0.5
    // and ends flush with the running face. Order 1 draws it over the strip.
    Comun::Dibujo(borde, Sprite::Shape(engine::ShapeKind::Rectangle, {tamano.x - 0.1f, 0.16f}, Color::FromBytes(20, 120, 120)),
                  kOrdenPista, 1);
    return go;
}

GameObject& PiezasG027::Pad(GameObject& padre, Vector2 posicion) {
    GameObject& go = Hijo(padre, "Sprint", posicion);
    go.layer = Capa(kCapaDisparadores);
    Comun::Dibujo(go, Sprite::RoundedRectangle({0.9f, 0.9f}, 0.3f, Color::FromBytes(255, 214, 10, 200)), kOrdenPads);
    auto* caja = go.AddComponent<engine::BoxCollider2D>();
    caja->SetSize({0.9f, 0.9f});
    // A trigger lets the runner pass through while the Sprint component still hears it enter.
    caja->SetIsTrigger(true);
    go.AddComponent<Sprint>();
    Adorno(go, "⚡", 0.7f, {0, 0}, kOrdenPads, 1);
    return go;
}

GameObject& PiezasG027::PortalEn(GameObject& padre, Vector2 posicion) {
    GameObject& go = Hijo(padre, "Portal", posicion);
    go.layer = Capa(kCapaDisparadores);
    Comun::Dibujo(go, Sprite::Shape(engine::ShapeKind::Circle, {1.3f, 1.3f}, Color::FromBytes(170, 90, 255, 170)), kOrdenPads);
    // A narrow mouth: a body sent out half a unit to the right is already clear of it.
    auto* caja = go.AddComponent<engine::BoxCollider2D>();
    // The collider is far narrower than the drawn circle of 1.3, so a runner overlaps the picture
    // before the portal acts.
    caja->SetSize({0.2f, 1.0f});
    caja->SetIsTrigger(true);
    go.AddComponent<Portal>();
    Adorno(go, "🌀", 1.0f, {0, 0}, kOrdenPads, 1);
    return go;
}

// Adds a drawing without a collider, so it never changes how a piece collides.
void PiezasG027::Adorno(GameObject& padre, const std::string& emoji, float tamano, Vector2 posicion, const char* orden,
                        int orderInLayer) {
    Comun::Dibujo(Hijo(padre, "Adorno", posicion), Sprite::Emoji(emoji, tamano), orden, orderInLayer);
}

}  // namespace N027_GravityRun
