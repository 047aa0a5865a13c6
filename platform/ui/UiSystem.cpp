/*
 * Draws the interface by walking UiTree's list in order and handing each graphic its frame and the
 * screen height. The painter's clip persists between items, so PaintAll remembers the last one
 * set, changes it only when needed and switches it off at the end.
 */
#include "platform/ui/UiSystem.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTree.h"

namespace engine {

void UiSystem::Install() {
    EventSystem::Install();
    if (!Engine::FindSystem<UiSystem>()) Engine::AddSystem(std::make_shared<UiSystem>());
}

void UiSystem::Render() {
    try {
        if (Painter* painter = Graphics::painter()) {
            PaintAll(*painter);
        } else {
            UiTree::UpdateLayout();
        }
    } catch (const std::exception& e) {
        // A standard exception costs the rest of this frame's interface but does not leave Render.
        Log::Error(std::string("UI painting failed: ") + e.what());
    }
}

void UiSystem::PaintAll(Painter& painter) {
    const float screenHeight = float(Screen::height());
    bool clipping = false;
    UiRect currentClip;
    for (const UiDrawItem& item : UiTree::LayOutAndCollect()) {
        // A clip that shrank to nothing hides the element (an empty size would switch clipping off).
        if (item.clipped && item.clip.empty()) continue;
        // Neighbours sharing a clip set it once. On a 1080-pixel-high screen, a clip from y 100 to
        // 300 gets its top at 1080 - 300 = 780.
        if (item.clipped && (!clipping || !(item.clip == currentClip))) {
            const UiRect& c = item.clip;
            // Painter clips are top-left based with y down.
            painter.SetClip({c.min.x, screenHeight - c.max().y}, glm::max(c.size, Vector2(0, 0)));
            currentClip = c;
            clipping = true;
        } else if (!item.clipped && clipping) {
            painter.SetClip({0, 0}, {0, 0});
            clipping = false;
        }
        item.graphic->Paint(painter, item.frame, screenHeight);
    }
    if (clipping) painter.SetClip({0, 0}, {0, 0});
}

}  // namespace engine
