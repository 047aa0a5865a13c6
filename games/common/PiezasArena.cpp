/*
 * Builds what arena games share: a scene with joysticks clear of a square arena, round figures
 * with a physics body, a marked play band and a counter at the top. PreambuloArena comes first, as
 * it creates the sticks and shifts the middle ones through ApartarMandosMedios. The other
 * functions add to objects or canvases the caller already has, or create their own.
 */
#include "games/common/PiezasArena.h"

#include "framework/controls/ControlJoystick.h"
#include "games/common/PiezasEscena.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Comun {
namespace {
// The anchor x that puts the middle seats' sticks beside the corners of a square arena in the middle
// of the screen.
constexpr float kAnclaEsquinaArena = 0.27f;
}  // namespace

EscenaJuego PreambuloArena(engine::Scene& scene, OpcionesEscena opciones) {
    // Overrides the caller's choice, because the sticks are dereferenced two lines further on. The
    // options came by value, so the caller's copy is unchanged.
    opciones.controles = Controles::Joysticks;
    const EscenaJuego base = PreambuloEscena(scene, opciones);
    ApartarMandosMedios(*base.joysticks, kAnclaEsquinaArena);
    return base;
}

// Layers run from the border at 0 through the body and nose to the face at 3, all in figura.capa.
// With a radius of 0.5 the body is 1 wide and the border 1.1, a rim of 0.05. The nose, 0.2 long
// and centred at 0.45, sticks out to 0.55.
void ConstruirFiguraRedonda(engine::GameObject& raiz, const FiguraRedonda& figura) {
    using engine::Color;
    using engine::Sprite;
    const float d = 2 * figura.radio;
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {d, d}), figura.capa, 1);
    Dibujo(Hijo(raiz, "Borde"), Sprite::Shape(engine::ShapeKind::Circle, {d + 0.1f, d + 0.1f}, Color::FromBytes(25, 25, 30)),
           figura.capa, 0);
    // The nose shows which way the figure goes.
    Dibujo(Hijo(raiz, "Nariz", {figura.radio * 0.9f, 0}),
           Sprite::Polygon({{-0.5f, 0.5f}, {0.5f, 0}, {-0.5f, -0.5f}}, {0.2f, 0.26f}, Color::white()), figura.capa, 2);
    if (!figura.cara.empty()) Dibujo(Hijo(raiz, "Cara"), Sprite::Emoji(figura.cara, figura.tamanoCara), figura.capa, 3);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetDrag(figura.drag);
    // Collisions cannot spin the figure, so the nose keeps the direction that code gives it.
    rb->SetFreezeRotation(true);
    // Matches the body without the border, so two touching figures overlap by their rims.
    raiz.AddComponent<engine::CircleCollider2D>()->SetRadius(figura.radio);
}

void ApartarMandosMedios(ControlJoystick& mandos, float anclaX) {
    for (engine::Transform* asiento : mandos.transform().children()) {
        auto* rect = asiento->gameObject().GetComponent<engine::RectTransform>();
        // Only seats anchored at mid-width are moved. The exact comparison works because 0.5 has
        // an exact float value, and a second call normally finds none left to move.
        if (!rect || rect->anchorMin.x != 0.5f) continue;
        // Top seats get the mirrored value, so both sides see the same layout from their own edge:
        // 0.27 at the bottom becomes 0.73 at the top.
        const float x = rect->anchorMin.y == 0.f ? anclaX : 1.f - anclaX;
        rect->anchorMin.x = rect->anchorMax.x = x;
    }
}

void AcercarMandosAlBorde(ControlJoystick& mandos, float unidades) {
    for (engine::Transform* asiento : mandos.transform().children()) {
        auto* rect = asiento->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // Bottom seats go down and the others up. With 30 units, a bottom stick at y 200 goes to
        // 170 and a top one at -200 to -170. The shift adds up if called again.
        rect->anchoredPosition.y += rect->anchorMin.y == 0.f ? -unidades : unidades;
    }
}

void BandaDeJuego(engine::Vector2 tamano) {
    using engine::Color;
    using engine::Sprite;
    engine::GameObject* banda = engine::GameObject::Create("Banda");
    Dibujo(*banda, Sprite::Shape(engine::ShapeKind::Rectangle, tamano, Color(0.3f, 0.4f, 0.9f, 0.11f)), "Fondo-1");
    // Lines only along the two long edges, centred on them: a band 6 high gets them at y -3 and 3.
    for (float y : {-tamano.y / 2, tamano.y / 2})
        Dibujo(Hijo(*banda, "Borde", {0, y}), Sprite::Shape(engine::ShapeKind::Rectangle, {tamano.x, 0.06f}, Color(0.6f, 0.7f, 1, 0.5f)),
               "Fondo-1", 1);
}

engine::Text* CrearContadorSuperior(engine::Transform& lienzo, const std::string& nombre, const std::string& emoji,
                                    engine::GameObject*& panelGO) {
    engine::Image* panel = shell::Widgets::Panel(nombre, lienzo, shell::Ancla::Punto({0.5f, 1}, {0, 20}, {300, 90}),
                                                 engine::Color(0, 0, 0, 0.55f), 0.3f);
    // Lets touches through to whatever lies under the panel.
    panel->raycastTarget = false;
    shell::Widgets::Emoji("Icono", panel->transform(), shell::Ancla::Punto({0, 0.5f}, {16, 0}, {64, 64}), emoji);
    // Handed out besides the text so that the caller can show or hide the background, icon and
    // count together.
    panelGO = &panel->gameObject();
    return shell::Widgets::Texto("Cuenta", panel->transform(), shell::Ancla::Region({0, 0}, {1, 1}, 90, 10, 0, 0), "", 56,
                                 engine::TextAlign::MiddleCenter, engine::Color::white());
}

}  // namespace Comun
