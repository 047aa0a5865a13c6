/*
 * Builds the base of a menu screen in two calls: Preparar first, then AgregarNavegacion once the
 * screen has added its own widgets. The navigation gets its own canvas at order 500, which keeps
 * it above the screen and below anything placed at kOrdenModal.
 */
#include "shell/screens/EscenaMenu.h"

#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "shell/ObjetoGlobal.h"
#include "shell/ui/Widgets.h"

namespace shell {

engine::Canvas* EscenaMenu::Preparar() {
    ObjetoGlobal::Asegurar();
    engine::UiSystem::Install();
    engine::GameObject* camara = engine::GameObject::Create("Main Camera");
    camara->tag = "MainCamera";
    camara->transform().SetPosition({0, 0, -10});
    camara->AddComponent<engine::Camera>()->backgroundColor = Estilo::kFondo;

    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    // A soft glow across the top, so the screens are not flat.
    engine::Image* brillo = Widgets::Panel("Brillo", canvas->transform(), Ancla::Region({-0.2f, 0.55f}, {1.2f, 1.6f}),
                                           engine::Color::FromBytes(60, 70, 130, 90), 0);
    brillo->sprite = engine::Sprite::Shape(engine::ShapeKind::Circle);
    // The glow is only decoration, so it must not take pointer hits.
    brillo->raycastTarget = false;
    return canvas;
}

MenuPrincipal* EscenaMenu::AgregarNavegacion() {
    engine::Canvas* canvas = engine::Canvas::Create("CanvasNavegacion", kOrdenNavegacion);
    return MenuPrincipal::Agregar(canvas->transform());
}

}  // namespace shell
