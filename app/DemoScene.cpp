/*
 * Builds the demo scene entirely in code: a camera, a row of world sprites, a pilot with a trail,
 * and a canvas with a title, a status line, a stick and two buttons. The helpers each create an
 * object and return the component that the builder goes on to set up. The parts are joined once
 * both ends exist: the stick is handed to the pilot, and the button listeners reach the shapes,
 * the pilot and the status line through Ref handles.
 */
#include "app/DemoScene.h"

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "app/DemoPilot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {
SpriteRenderer* WorldSprite(const std::string& name, const Sprite& sprite, Vector2 at, Color color = Color::white()) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition({at.x, at.y, 0});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    return renderer;
}

// A UI element hanging on one anchor point of its parent.
RectTransform* Element(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rt = RectTransform::Create(name, &parent);
    // Both anchors share one point, so the element does not stretch with its parent and sizeDelta
    // is its whole size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// The text fills its parent and is centred in it, so the parent's rectangle alone decides where
// the words appear.
Text* Label(Transform& parent, const std::string& text, float fontSize) {
    auto* rt = RectTransform::Create("Text", &parent);
    rt->StretchToParent();
    auto* label = rt->gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAlign::MiddleCenter;
    // Leaves presses to the element underneath; otherwise the text covering a button would be in
    // the way of its clicks.
    label->raycastTarget = false;
    return label;
}

// The anchor {1, 0} is the lower right corner, so a negative x moves the button inwards. The name
// serves both as the caption and as the object name, which the click listeners later print in the
// status line.
Button* DemoButton(Transform& parent, const std::string& name, Vector2 position, Color color) {
    RectTransform* rt = Element(name, parent, {1, 0}, position, {360, 130});
    auto* image = rt->gameObject().AddComponent<Image>();
    image->sprite = Sprite::RoundedRectangle({1, 1}, 0.3f);
    image->color = color;
    Label(rt->transform(), name, 52);
    return rt->gameObject().AddComponent<Button>();
}

// There are fewer colours than shapes, so code that picks a colour by shape index has to wrap
// around.
constexpr std::array<Color, 3> kPalette = {Color{0.85f, 0.2f, 0.2f}, Color{0.2f, 0.75f, 0.3f}, Color{0.95f, 0.8f, 0.1f}};
}  // namespace

void BuildDemoScene(Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The sprites lie at z 0, so the camera is set back along z to have them in front of it.
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();

    // A row of shapes across the upper half of the world.
    std::array<SpriteRenderer*, 4> shapes = {
        WorldSprite("Circle", Sprite::Shape(ShapeKind::Circle, {2, 2}), {-5, 2}, kPalette[0]),
        WorldSprite("Box", Sprite::RoundedRectangle({2.5f, 1.5f}, 0.25f), {-1.8f, 2}, kPalette[1]),
        WorldSprite("Triangle", Sprite::Shape(ShapeKind::Triangle, {2, 2}), {1.5f, 2}, kPalette[2]),
        WorldSprite("Star",
                    Sprite::Polygon({{0, 0.5f}, {0.12f, 0.15f}, {0.5f, 0.15f}, {0.2f, -0.08f}, {0.31f, -0.45f},
                                     {0, -0.22f}, {-0.31f, -0.45f}, {-0.2f, -0.08f}, {-0.5f, 0.15f}, {-0.12f, 0.15f}},
                                    {2.2f, 2.2f}),
                    {5, 2}, Color{0.6f, 0.3f, 0.9f}),
    };
    WorldSprite("Caption", Sprite::Text("shapes, text, emoji and a trail", {7, 0.5f}), {0, 0.5f});

    // The emoji pilot and its trail.
    SpriteRenderer* pilotSprite = WorldSprite("Pilot", Sprite::Emoji("\xF0\x9F\x90\xA5", 1.2f), {1.8f, -1.9f});
    pilotSprite->sortingOrder = 1;
    auto* trail = pilotSprite->gameObject().AddComponent<TrailRenderer>();
    trail->time = 0.8f;
    trail->startWidth = 0.5f;
    trail->endWidth = 0.05f;
    trail->startColor = Color{1, 0.6f, 0.1f, 0.9f};
    // The same colour as the start with alpha 0, so the tail fades out without changing hue.
    trail->endColor = Color{1, 0.6f, 0.1f, 0};
    // The sprite was placed at {1.8, -1.9}, which is the pilot's default centre {0, -1.9} plus its
    // radius 1.8 along x, so the circling begins without a jump.
    auto* pilot = pilotSprite->gameObject().AddComponent<DemoPilot>();

    // The interface over the world.
    Canvas* canvas = Canvas::Create("Canvas");
    Transform& root = canvas->transform();

    RectTransform* title = Element("Title", root, {0.5f, 1}, {0, -80}, {900, 120});
    Label(title->transform(), "Demo", 80);

    RectTransform* status = Element("Status", root, {0.5f, 0}, {0, 80}, {900, 80});
    Text* statusText = Label(status->transform(), "Drag the stick, tap a button", 40);

    RectTransform* stickBase = Element("Stick", root, {0, 0}, {250, 250}, {300, 300});
    auto* baseImage = stickBase->gameObject().AddComponent<Image>();
    baseImage->sprite = Sprite::Shape(ShapeKind::Circle);
    baseImage->color = Color{1, 1, 1, 0.35f};
    RectTransform* knob = Element("Knob", stickBase->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto* knobImage = knob->gameObject().AddComponent<Image>();
    knobImage->sprite = Sprite::Shape(ShapeKind::Circle);
    knobImage->color = Color{1, 1, 1, 0.8f};
    // The knob lies over the base, and the Joystick sits on the base, so a touch on the knob has
    // to pass through to it.
    knobImage->raycastTarget = false;
    auto* stick = stickBase->gameObject().AddComponent<Joystick>();
    stick->handle = knob;
    stick->deadZone = 0.15f;
    pilot->stick = stick;

    Button* colours = DemoButton(root, "Colour", {-300, 330}, Color{0.15f, 0.6f, 0.85f});
    Button* restart = DemoButton(root, "Reset", {-300, 160}, Color{0.95f, 0.5f, 0.15f});

    // The listeners hold Ref handles and test each Get() for null, so a press does nothing to an
    // object that is gone.
    Ref<Text> statusRef(statusText);
    std::array<Ref<SpriteRenderer>, 4> shapeRefs = {shapes[0], shapes[1], shapes[2], shapes[3]};
    // The count lives behind a shared pointer because a lambda's captured copies are const, and so
    // that copies of the listener advance the same count.
    auto turn = std::make_shared<int>(0);
    colours->onClick.AddListener([statusRef, shapeRefs, turn](Button& sender) {
        *turn = (*turn + 1) % int(kPalette.size());
        // On the first press turn is 1, so the four shapes take palette entries 1, 2, 0 and 1. The
        // third press brings turn back to 0, which gives the star entry 0 and not the purple it
        // started with.
        for (size_t i = 0; i < shapeRefs.size(); ++i)
            if (SpriteRenderer* shape = shapeRefs[i].Get()) shape->color = kPalette[(i + size_t(*turn)) % kPalette.size()];
        if (Text* text = statusRef.Get()) text->text = sender.gameObject().name + " pressed";
    });
    Ref<DemoPilot> pilotRef(pilot);
    restart->onClick.AddListener([statusRef, pilotRef](Button& sender) {
        if (DemoPilot* p = pilotRef.Get()) p->Restart();
        if (Text* text = statusRef.Get()) text->text = sender.gameObject().name + " pressed";
    });
}

}  // namespace engine
