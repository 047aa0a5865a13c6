/*
 * Builds the seat hierarchies for buttons, joysticks and scoreboards. Each builder makes a
 * stretched container, adds one child per slot in ascending order and attaches the managing
 * component to the container last. The child order is a contract: ControlBotones and
 * ControlJoystick read child k as slot k, so nothing else may be put under the container before or
 * between the seats.
 */
#include "framework/controls/AsientosPantalla.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// The index is the slot, running anticlockwise from the bottom left: slot 2 is the bottom right
// corner, slot 3 the top right one and slot 5 the top left one. Reordering the entries would move
// players away from the seats that the Asientos tables give them.
constexpr engine::Vector2 kAnclas[Asientos::kNumeroAsientos] = {{0, 0}, {0.5f, 0}, {1, 0},
                                                                {1, 1}, {0.5f, 1}, {0, 1}};
// Slot 2 and 5 boards read along the short edges, so their seats are turned a quarter.
constexpr float kGiros[Asientos::kNumeroAsientos] = {0, 0, 90, 180, 180, 270};

engine::RectTransform* Contenedor(engine::Transform& lienzo, const std::string& nombre) {
    engine::RectTransform* contenedor = engine::RectTransform::Create(nombre, &lienzo);
    // Stretched so that the seats' anchors are fractions of the whole canvas and not of a smaller
    // box.
    contenedor->StretchToParent();
    return contenedor;
}

engine::RectTransform* Asiento(engine::RectTransform& contenedor, int asiento, engine::Vector2 tamano,
                               engine::Vector2 desplazamiento) {
    engine::RectTransform* rect =
        engine::RectTransform::Create("Asiento" + std::to_string(asiento), &contenedor.transform());
    // Both anchors are the same point, so the seat's size comes from sizeDelta alone and
    // anchoredPosition counts from that corner or edge middle.
    rect->anchorMin = rect->anchorMax = AsientosPantalla::Ancla(asiento);
    rect->sizeDelta = tamano;
    rect->anchoredPosition = desplazamiento;
    rect->transform().SetLocalRotation(engine::Quat::Euler(0, 0, AsientosPantalla::Giro(asiento)));
    return rect;
}

// Returns the image so that the caller can go on to switch off its raycastTarget.
engine::Image* Imagen(engine::GameObject& objeto, engine::ShapeKind forma, engine::Color color) {
    auto* imagen = objeto.AddComponent<engine::Image>();
    imagen->sprite = engine::Sprite::Shape(forma);
    imagen->color = color;
    return imagen;
}
}  // namespace

// A slot outside 0-5 falls back to the centre of the canvas, and Giro leaves it unturned.
engine::Vector2 AsientosPantalla::Ancla(int asiento) {
    return Asientos::EsJugadorConAsiento(asiento) ? kAnclas[asiento] : engine::Vector2(0.5f, 0.5f);
}

float AsientosPantalla::Giro(int asiento) { return Asientos::EsJugadorConAsiento(asiento) ? kGiros[asiento] : 0.f; }

engine::Vector2 AsientosPantalla::Desplazamiento(int asiento, engine::Vector2 margen) {
    // The exact comparisons below work because the anchors are the literals 0, 0.5 and 1. With a
    // margin of (170, 200), slot 0 gets (170, 200), slot 1 gets (0, 200) and slot 3 gets (-170,
    // -200).
    const engine::Vector2 ancla = Ancla(asiento);
    // Inwards from the anchor: right of a left corner, left of a right corner, none at a middle.
    const float x = ancla.x == 0.f ? margen.x : ancla.x == 1.f ? -margen.x : 0.f;
    const float y = ancla.y == 0.f ? margen.y : -margen.y;
    return {x, y};
}

ControlBotones* AsientosPantalla::CrearBotones(engine::Transform& lienzo, const std::string& nombre) {
    engine::RectTransform* contenedor = Contenedor(lienzo, nombre);
    for (int asiento = 0; asiento < Asientos::kNumeroAsientos; ++asiento) {
        engine::RectTransform* rect =
            Asiento(*contenedor, asiento, {kLadoBoton, kLadoBoton}, Desplazamiento(asiento, kMargenBoton));
        // Added before the Boton, which looks its image up once, in Awake; without it the button
        // would have nothing to paint.
        Imagen(rect->gameObject(), engine::ShapeKind::Circle, engine::Color(1, 1, 1, 0.6f));
        rect->gameObject().AddComponent<Boton>();
    }
    // Attached after the six seats exist, so that its Awake can already find them as children.
    return contenedor->gameObject().AddComponent<ControlBotones>();
}

ControlJoystick* AsientosPantalla::CrearJoysticks(engine::Transform& lienzo, const std::string& nombre) {
    engine::RectTransform* contenedor = Contenedor(lienzo, nombre);
    for (int asiento = 0; asiento < Asientos::kNumeroAsientos; ++asiento) {
        engine::RectTransform* base =
            Asiento(*contenedor, asiento, {kLadoJoystick, kLadoJoystick}, Desplazamiento(asiento, kMargenJoystick));
        // The base catches the finger; its first child is the ring tinted in the player's colour.
        Imagen(base->gameObject(), engine::ShapeKind::Circle, engine::Color::clear());
        auto* stick = base->gameObject().AddComponent<engine::Joystick>();

        // Has to be created before Mando: ControlJoystick::Colorear tints the seat's first child,
        // so with the order swapped the handle would take the player's colour instead of the ring.
        engine::RectTransform* fondo = engine::RectTransform::Create("Fondo", &base->transform());
        fondo->StretchToParent();
        Imagen(fondo->gameObject(), engine::ShapeKind::Circle, engine::Color(1, 1, 1, 0.6f))->raycastTarget = false;

        engine::RectTransform* mando = engine::RectTransform::Create("Mando", &base->transform());
        mando->sizeDelta = {kLadoMando, kLadoMando};
        // Ring and handle both give up raycasts, so a finger landing on either still reaches the
        // base, where the Joystick sits.
        Imagen(mando->gameObject(), engine::ShapeKind::Circle, engine::Color(1, 1, 1, 0.85f))->raycastTarget = false;
        stick->handle = mando;
    }
    return contenedor->gameObject().AddComponent<ControlJoystick>();
}

Marcadores* AsientosPantalla::CrearMarcadores(engine::Transform& lienzo, const std::string& nombre) {
    engine::RectTransform* contenedor = Contenedor(lienzo, nombre);
    for (int asiento = 0; asiento < Asientos::kNumeroAsientos; ++asiento) {
        // Marcadores places the boards itself.
        engine::RectTransform* rect = Asiento(*contenedor, asiento, kTamanoMarcador, {0, 0});
        // Board and text let touches through, so a scoreboard lying over a button or stick does
        // not take the finger from it.
        Imagen(rect->gameObject(), engine::ShapeKind::RoundedRectangle, engine::Color::white())->raycastTarget = false;
        engine::RectTransform* caja = engine::RectTransform::Create("Texto", &rect->transform());
        // The text fills the board and, as its child, turns with it, so a board in slot 4 reads
        // upright from the top edge.
        caja->StretchToParent();
        auto* texto = caja->gameObject().AddComponent<engine::Text>();
        texto->fontSize = 36.f;
        texto->alignment = engine::TextAlign::MiddleCenter;
        texto->raycastTarget = false;
    }
    return contenedor->gameObject().AddComponent<Marcadores>();
}
