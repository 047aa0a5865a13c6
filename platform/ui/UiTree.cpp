#include "platform/ui/UiTree.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiInputs.h"

namespace engine {
namespace {

// One object under a root canvas, with what the walks need of it found once.
struct Node {
    GameObject* object;
    RectTransform* rect;
    // One past the last node of its subtree.
    uint32_t end;
    // Its components of each kind, ranges in the tree's lists, in component order.
    uint32_t graphics, graphicsEnd;
    uint32_t layouts, layoutsEnd;
    uint32_t scrolls, scrollsEnd;
};

struct Tree {
    std::vector<Canvas*> roots;
    // Each root canvas's subtree in turn, depth first.
    std::vector<Node> nodes;
    std::vector<Graphic*> graphics;
    std::vector<LayoutGroup*> layouts;
    std::vector<ScrollRect*> scrolls;
    uint64_t objectChanges = UINT64_MAX;
    uint64_t hierarchyVersion = UINT64_MAX;

    UiInputs current;
    // After the last layout pass, and whether that pass changed nothing.
    UiInputs laidOut;
    bool layoutSettled = false;
    // What the drawing list was made from.
    UiInputs collectedFrom;
    bool collected = false;
    std::vector<UiDrawItem> items;
    uint64_t passes = 0;
};

Tree& State() {
    static Tree tree;
    return tree;
}

void AddSubtree(Tree& tree, GameObject& object) {
    const size_t index = tree.nodes.size();
    Node node{&object, object.GetComponent<RectTransform>(), 0, 0, 0, 0, 0, 0, 0};
    node.graphics = uint32_t(tree.graphics.size());
    node.layouts = uint32_t(tree.layouts.size());
    node.scrolls = uint32_t(tree.scrolls.size());
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (auto* graphic = dynamic_cast<Graphic*>(c)) tree.graphics.push_back(graphic);
        if (auto* layout = dynamic_cast<LayoutGroup*>(c)) tree.layouts.push_back(layout);
        if (auto* scroll = dynamic_cast<ScrollRect*>(c)) tree.scrolls.push_back(scroll);
    }
    node.graphicsEnd = uint32_t(tree.graphics.size());
    node.layoutsEnd = uint32_t(tree.layouts.size());
    node.scrollsEnd = uint32_t(tree.scrolls.size());
    tree.nodes.push_back(node);
    for (Transform* child : object.transform().children()) AddSubtree(tree, child->gameObject());
    tree.nodes[index].end = uint32_t(tree.nodes.size());
}

// Reads the tree again when the canvases, objects, components or parents changed.
Tree& Current() {
    Tree& tree = State();
    std::vector<Canvas*> roots = Canvas::RootCanvases();
    if (roots == tree.roots && tree.objectChanges == ObjectRegistry::changeCount() &&
        tree.hierarchyVersion == Transform::hierarchyVersion())
        return tree;
    tree.roots = std::move(roots);
    tree.nodes.clear();
    tree.graphics.clear();
    tree.layouts.clear();
    tree.scrolls.clear();
    for (Canvas* canvas : tree.roots) AddSubtree(tree, canvas->gameObject());
    tree.objectChanges = ObjectRegistry::changeCount();
    tree.hierarchyVersion = Transform::hierarchyVersion();
    tree.layoutSettled = false;
    tree.collected = false;
    return tree;
}

void AddComponentState(UiInputs& inputs, const Component& c) {
    inputs.Add(c.enabled());
    inputs.Add(c.isPendingDestroy());
}

// Everything layouts and the drawing list depend on, in tree order.
void ReadInputs(const Tree& tree, UiInputs& inputs) {
    inputs.Clear();
    inputs.Add(Screen::width());
    inputs.Add(Screen::height());
    for (const Canvas* canvas : tree.roots) {
        inputs.Add(canvas->sortingOrder);
        inputs.Add(canvas->referenceResolution);
        inputs.Add(canvas->matchWidthOrHeight);
    }
    for (const Node& node : tree.nodes) {
        inputs.Add(node.object->activeSelf());
        inputs.Add(node.object->isPendingDestroy());
        inputs.Add(node.object->transform().version());
        if (const RectTransform* rt = node.rect) {
            inputs.Add(rt->isPendingDestroy());
            inputs.Add(rt->anchorMin);
            inputs.Add(rt->anchorMax);
            inputs.Add(rt->pivot);
            inputs.Add(rt->anchoredPosition);
            inputs.Add(rt->sizeDelta);
        }
        for (uint32_t i = node.graphics; i < node.graphicsEnd; ++i) AddComponentState(inputs, *tree.graphics[i]);
        for (uint32_t i = node.layouts; i < node.layoutsEnd; ++i) {
            AddComponentState(inputs, *tree.layouts[i]);
            tree.layouts[i]->AddSettings(inputs);
        }
        for (uint32_t i = node.scrolls; i < node.scrollsEnd; ++i) {
            const ScrollRect& scroll = *tree.scrolls[i];
            AddComponentState(inputs, scroll);
            inputs.Add(static_cast<const void*>(scroll.content.Get()));
            inputs.Add(scroll.horizontal);
            inputs.Add(scroll.vertical);
            inputs.Add(scroll.clipContent);
            inputs.Add(scroll.isDragging());
        }
    }
}

bool Live(const Component& c) { return !c.isPendingDestroy() && c.isActiveAndEnabled(); }

void LayoutSubtree(const Tree& tree, uint32_t index) {
    const Node& node = tree.nodes[index];
    for (uint32_t i = node.layouts; i < node.layoutsEnd; ++i)
        if (Live(*tree.layouts[i])) tree.layouts[i]->ApplyLayout();
    for (uint32_t child = index + 1; child < node.end; child = tree.nodes[child].end)
        if (tree.nodes[child].object->activeSelf()) LayoutSubtree(tree, child);
    // After the content below was laid out, so its size is current.
    for (uint32_t i = node.scrolls; i < node.scrollsEnd; ++i)
        if (Live(*tree.scrolls[i]) && !tree.scrolls[i]->isDragging()) tree.scrolls[i]->KeepContentInside();
}

void CollectSubtree(const Tree& tree, uint32_t index, const UiFrame& frame, const UiRect* clip,
                    std::vector<UiDrawItem>& out) {
    const Node& node = tree.nodes[index];
    for (uint32_t i = node.graphics; i < node.graphicsEnd; ++i) {
        Graphic* graphic = tree.graphics[i];
        if (!Live(*graphic)) continue;
        UiDrawItem item;
        item.graphic = graphic;
        item.frame = frame;
        if (clip) {
            item.clip = *clip;
            item.clipped = true;
        }
        out.push_back(item);
    }
    // A scroll view clips what lies below it to its own rectangle.
    UiRect childClip;
    const UiRect* clipBelow = clip;
    for (uint32_t i = node.scrolls; i < node.scrollsEnd; ++i) {
        const ScrollRect& scroll = *tree.scrolls[i];
        if (!Live(scroll) || !scroll.clipContent) continue;
        childClip = clip ? clip->Intersect(frame.ScreenBounds()) : frame.ScreenBounds();
        clipBelow = &childClip;
        break;
    }
    for (uint32_t child = index + 1; child < node.end; child = tree.nodes[child].end) {
        const Node& below = tree.nodes[child];
        if (!below.object->activeInHierarchy() || below.object->isPendingDestroy()) continue;
        const RectTransform* rt = below.rect && !below.rect->isPendingDestroy() ? below.rect : nullptr;
        CollectSubtree(tree, child, rt ? rt->FrameIn(frame) : frame, clipBelow, out);
    }
}

// The node of each root canvas, in drawing order.
template <class Visit> void EachRoot(const Tree& tree, Visit visit) {
    size_t root = 0;
    for (uint32_t index = 0; index < tree.nodes.size(); index = tree.nodes[index].end) visit(tree.roots[root++], index);
}
// Lays out when something changed since the last pass; the inputs as they stand afterwards.
const UiInputs& LayOut(Tree& tree) {
    ReadInputs(tree, tree.current);
    if (tree.layoutSettled && tree.current == tree.laidOut) return tree.current;
    // A pass on what the last pass left may still move things (a parent placing a child that has just
    // grown): passes go on, one a frame, until one changes nothing.
    EachRoot(tree, [&](Canvas*, uint32_t index) { LayoutSubtree(tree, index); });
    ++tree.passes;
    ReadInputs(tree, tree.laidOut);
    tree.layoutSettled = tree.laidOut == tree.current;
    return tree.laidOut;
}

// The drawing list for the tree as `now` describes it, made again only when that differs.
const std::vector<UiDrawItem>& CollectAt(Tree& tree, const UiInputs& now) {
    if (tree.collected && now == tree.collectedFrom) return tree.items;
    tree.items.clear();
    EachRoot(tree, [&](Canvas* canvas, uint32_t index) {
        CollectSubtree(tree, index, canvas->rootFrame(), nullptr, tree.items);
    });
    tree.collectedFrom = now;
    tree.collected = true;
    return tree.items;
}
}  // namespace

void UiTree::UpdateLayout() { LayOut(Current()); }

const std::vector<UiDrawItem>& UiTree::Collect() {
    Tree& tree = Current();
    ReadInputs(tree, tree.current);
    return CollectAt(tree, tree.current);
}

const std::vector<UiDrawItem>& UiTree::LayOutAndCollect() {
    Tree& tree = Current();
    return CollectAt(tree, LayOut(tree));
}

GameObject* UiTree::Raycast(const std::vector<UiDrawItem>& items, Vector2 screen) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Graphic* graphic = it->graphic;
        if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        if (it->clipped && !it->clip.Contains(screen)) continue;
        if (graphic->HitTest(it->frame, screen)) return &graphic->gameObject();
    }
    return nullptr;
}

uint64_t UiTree::layoutPasses() { return State().passes; }

}  // namespace engine
