/*
 * Builds the menu elements as small object trees. Caja creates and anchors the rectangle, Panel,
 * Texto and Emoji each add one visual component to it, and the two button builders combine these.
 * Both button builders create the icon first and the caption second, an order Leyenda relies on to
 * find the caption again.
 */
#include "shell/ui/Widgets.h"

namespace shell {

engine::RectTransform* Widgets::Caja(const std::string& nombre, engine::Transform& padre, const Ancla& ancla) {
    engine::RectTransform* rt = engine::RectTransform::Create(nombre, &padre);
    ancla.AplicarA(*rt);
    return rt;
}

engine::Image* Widgets::Panel(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                              engine::Color color, float radio) {
    engine::RectTransform* rt = Caja(nombre, padre, ancla);
    auto* imagen = rt->gameObject().AddComponent<engine::Image>();
    // A radius of 0 or less leaves the image's sprite as the component created it.
    if (radio > 0) imagen->sprite = engine::Sprite::RoundedRectangle({1, 1}, radio);
    imagen->color = color;
    return imagen;
}

engine::Text* Widgets::Texto(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                             const std::string& texto, float tamano, engine::TextAlign alineacion,
                             engine::Color color) {
    engine::RectTransform* rt = Caja(nombre, padre, ancla);
    auto* etiqueta = rt->gameObject().AddComponent<engine::Text>();
    etiqueta->text = texto;
    etiqueta->fontSize = tamano;
    etiqueta->alignment = alineacion;
    etiqueta->color = color;
    // Labels lie on top of button backgrounds; not being a raycast target lets a press on the
    // words reach the button.
    etiqueta->raycastTarget = false;
    return etiqueta;
}

engine::Image* Widgets::Emoji(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                              const std::string& emoji) {
    engine::RectTransform* rt = Caja(nombre, padre, ancla);
    auto* imagen = rt->gameObject().AddComponent<engine::Image>();
    imagen->sprite = engine::Sprite::Emoji(emoji);
    imagen->raycastTarget = false;
    return imagen;
}

engine::Button* Widgets::Boton(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                               const std::string& texto, engine::Color color, const std::string& icono,
                               float tamanoTexto) {
    engine::Image* fondo = Panel(nombre, padre, ancla, color);
    engine::Transform& raiz = fondo->transform();
    // The icon sits in a square at the left end; without one the caption takes the whole button.
    const float lado = tamanoTexto * 1.5f;
    engine::Image* imagenIcono = Emoji("Icono", raiz, Ancla::Punto({0, 0.5f}, {18, 0}, {lado, lado}), icono);
    // An empty icon is hidden rather than left out, so the caption remains child 1 for Leyenda.
    imagenIcono->gameObject().SetActive(!icono.empty());
    // With text size 42 the icon is 63 wide, so the caption starts at 18 + 63 + 6 = 87; without an
    // icon it starts at 12.
    const float margenIzquierdo = icono.empty() ? 12.f : 18.f + lado + 6.f;
    Texto("Texto", raiz, Ancla::Region({0, 0}, {1, 1}, margenIzquierdo, 12, 4, 4), texto, tamanoTexto);
    // The Button goes on the background's own object, so the object of the returned button is the
    // one to pass to Leyenda.
    return fondo->gameObject().AddComponent<engine::Button>();
}

engine::Button* Widgets::BotonVertical(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                                       const std::string& texto, engine::Color color, const std::string& icono,
                                       float tamanoTexto) {
    engine::Image* fondo = Panel(nombre, padre, ancla, color);
    engine::Transform& raiz = fondo->transform();
    // Both horizontal anchors are at the middle, so the span has no width of its own and the
    // insets of -40 widen it to 80. The height still follows the button, from its middle up to 96
    // percent less 8 units.
    Emoji("Icono", raiz, Ancla::Region({0.5f, 0.5f}, {0.5f, 0.96f}, -40, -40, 8, 0), icono);
    Texto("Texto", raiz, Ancla::Region({0, 0.04f}, {1, 0.52f}, 8, 8, 0, 0), texto, tamanoTexto);
    return fondo->gameObject().AddComponent<engine::Button>();
}

engine::GameObject* Widgets::Hijo(engine::GameObject& objeto, int hijo) {
    engine::Transform* t = objeto.transform().GetChild(hijo);
    // A null child is passed on as null, and TextoDeHijo and Leyenda do the same, so callers must
    // check the result.
    return t ? &t->gameObject() : nullptr;
}

engine::Text* Widgets::TextoDeHijo(engine::GameObject& objeto, int hijo) {
    engine::GameObject* h = Hijo(objeto, hijo);
    return h ? h->GetComponent<engine::Text>() : nullptr;
}

// Holds only for objects whose second child is the caption; inserting another child before it in a
// button builder would make this return the wrong text or null.
engine::Text* Widgets::Leyenda(engine::GameObject& boton) { return TextoDeHijo(boton, 1); }

}  // namespace shell
