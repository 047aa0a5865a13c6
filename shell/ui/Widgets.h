#pragma once
// Builders of the menu screens' elements: boxes, panels, labels, emoji pictures and buttons.
// A button is a rounded image with child 0 an icon (hidden when it has none) and child 1 its caption.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/Ancla.h"
#include "shell/ui/Estilo.h"

namespace shell {

class Widgets {
public:
    // An empty element (a container).
    static engine::RectTransform* Caja(const std::string& nombre, engine::Transform& padre, const Ancla& ancla);
    // A filled rectangle; `radio` > 0 rounds its corners. It catches taps unless told otherwise.
    static engine::Image* Panel(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                                engine::Color color, float radio = Estilo::kRadio);
    // A label; it never catches taps.
    static engine::Text* Texto(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                               const std::string& texto, float tamano = Estilo::kNormal,
                               engine::TextAlign alineacion = engine::TextAlign::MiddleCenter,
                               engine::Color color = Estilo::kTexto);
    // One emoji filling the box (keeping its shape); it never catches taps.
    static engine::Image* Emoji(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                                const std::string& emoji);
    // A button with a caption and an optional emoji icon on its left.
    static engine::Button* Boton(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                                 const std::string& texto, engine::Color color, const std::string& icono = "",
                                 float tamanoTexto = Estilo::kNormal);

    // A button with its icon above its caption (for rows of several buttons on narrow screens).
    static engine::Button* BotonVertical(const std::string& nombre, engine::Transform& padre, const Ancla& ancla,
                                         const std::string& texto, engine::Color color, const std::string& icono,
                                         float tamanoTexto = Estilo::kPequeno);

    // The caption of a button made by Boton (its child 1), or null.
    static engine::Text* Leyenda(engine::GameObject& boton);
    // The Text on a child (by index) of an object, or null.
    static engine::Text* TextoDeHijo(engine::GameObject& objeto, int hijo);
    // The child object at an index, or null.
    static engine::GameObject* Hijo(engine::GameObject& objeto, int hijo);
    // Shows or hides an object that may already be gone.
    static void Mostrar(engine::GameObject* objeto, bool visible) {
        if (objeto) objeto->SetActive(visible);
    }
};

}  // namespace shell
