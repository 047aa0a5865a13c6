/*
 * Drives the frame and the life of objects and components. Tick advances the clocks, starts
 * waiting components, runs the fixed steps, Update, routines, delayed calls, LateUpdate and
 * rendering, and at the end frees what was destroyed and loads a requested scene. A new component
 * goes through Register, AwakeAndEnable and RunPendingStarts; between BeginBuild and EndBuild its
 * Awake is put off. Destroy just marks and queues, and FlushDestroys does the freeing. The shared
 * state sits in one EngineState, whose object and hook lists keep nulls in place of freed entries
 * until they are closed.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DelayedCalls.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
// The registration is kept beside the pointer so that the list stays sorted and searchable after
// the pointer is nulled.
struct HookEntry {
    uint64_t registration;
    Component* component;
};

struct EngineState {
    // Every object, oldest first; a destroyed object leaves a null until the gaps are closed.
    std::vector<std::unique_ptr<GameObject>> objects;
    bool objectsHaveGaps = false;
    // The first gap: the list is closed from there on (shots and effects are made last, so usually near the end).
    size_t firstGap = 0;
    // One list per per-frame hook (FixedUpdate, Update, LateUpdate) of the started components whose class
    // overrides it, in registration order; a destroyed component leaves a null until the end of the frame.
    // A component that never started costs the frame loop nothing.
    std::vector<HookEntry> hookLists[3];
    bool hookListsHaveGaps = false;
    size_t hookFirstGap[3] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    std::vector<Ref<Component>> pendingAwake;
    // Components ready for Start (awake, enabled, on an active object), oldest registration first; one that
    // is not ready waits outside the list until it is enabled.
    std::vector<Ref<Component>> pendingStart;
    // The list RunPendingStarts is working through; kept here so that its buffer is reused.
    std::vector<Ref<Component>> startBatch;
    uint64_t nextRegistration = 1;
    // Holds the top object of a destroyed branch; DestroyNow collects the rest.
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys;
    int buildDepth = 0;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::string pendingLoad;
    std::vector<std::shared_ptr<EngineSystem>> systems;
};

EngineState& State() {
    static EngineState state;
    return state;
}

// Runs one hook of every system; a system that throws is logged and the frame goes on.
template <class Hook>
void EachSystem(const char* what, Hook hook) {
    // A copy of the list is walked, so a hook may add or remove systems; the shared pointers keep
    // a removed one alive until the round is over.
    for (auto& system : std::vector(State().systems)) {
        try {
            hook(*system);
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " of a system failed: " + e.what());
        }
    }
}

void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform().children()) CollectSubtree(&child->gameObject(), out);
}

}  // namespace

std::vector<std::shared_ptr<EngineSystem>>& Engine::systems() { return State().systems; }

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) {
    auto& list = State().systems;
    list.push_back(std::move(system));
    // Systems of equal order stay in the order they were added.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void Engine::RemoveSystem(const EngineSystem* system) {
    auto& list = State().systems;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == system; }), list.end());
}

const std::vector<std::unique_ptr<GameObject>>& Engine::objects() {
    CloseObjectGaps();
    return State().objects;
}

void Engine::CloseObjectGaps() {
    auto& state = State();
    if (!state.objectsHaveGaps) return;
    auto& objects = state.objects;
    const auto from = objects.begin() + std::ptrdiff_t(std::min(state.firstGap, objects.size()));
    objects.erase(std::remove(from, objects.end(), nullptr), objects.end());
    // Positions have shifted, and DestroyNow finds an object's slot by its index. With the first
    // gap at 1, the list A, null, C, D becomes A, C, D, and C and D get 1 and 2.
    for (size_t i = state.firstGap; i < objects.size(); ++i) objects[i]->engineIndex_ = i;
    state.objectsHaveGaps = false;
}

Scene& Engine::persistentScene() {
    auto& state = State();
    if (!state.persistentScene) state.persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    return *state.persistentScene;
}

Scene* Engine::activeScene() { return State().activeScene.get(); }

// Keeps a throwing hook from ending the frame: the error is logged with the object's name and the
// caller goes on.
void Engine::Guard(const char* what, Component* component, void (Component::*hook)()) {
    try {
        (component->*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of '" + component->gameObject().name + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of '" + component->gameObject().name + "' failed");
    }
}

void Engine::Adopt(std::unique_ptr<GameObject> object) {
    auto& objects = State().objects;
    // The index must equal the position in the list, because DestroyNow uses it to take the object
    // out.
    object->engineIndex_ = objects.size();
    objects.push_back(std::move(object));
}

namespace {
// In the order of hookLists: Tick runs FixedUpdate on list 0, Update on 1 and LateUpdate on 2.
constexpr uint16_t kListHooks[3] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate};
}  // namespace

namespace {
// The entry of a component in a hook list (or where it would go), by its registration.
std::vector<HookEntry>::iterator EntryOf(std::vector<HookEntry>& list, uint64_t registration) {
    return std::lower_bound(list.begin(), list.end(), registration,
                            [](const HookEntry& entry, uint64_t r) { return entry.registration < r; });
}
}  // namespace

void Engine::ListHooks(Component* component) {
    auto& state = State();
    for (size_t h = 0; h < 3; ++h) {
        if (!(component->hooks_ & kListHooks[h])) continue;
        auto& list = state.hookLists[h];
        // Inserted by registration, not at the end: with 3 and 9 listed, a late 5 goes between
        // them. An insert ahead of a gap moves the gap up, so hookFirstGap still lies no later
        // than the first null.
        list.insert(EntryOf(list, component->registration_), HookEntry{component->registration_, component});
    }
}

void Engine::Register(Component* component) {
    auto& state = State();
    component->registration_ = state.nextRegistration++;
    component->inPendingStart_ = true;
    // Registrations keep growing, so appending keeps the order. The entry is made even before
    // Awake; RunPendingStarts drops it if the component is not ready by then.
    state.pendingStart.emplace_back(component);
    // While building, Awake waits for EndBuild, when the object has its other components and its
    // placement. On an inactive object it does not run here.
    if (state.buildDepth > 0) {
        state.pendingAwake.emplace_back(component);
    } else if (component->gameObject().activeInHierarchy()) {
        AwakeAndEnable(component);
    }
}

void Engine::AwakeAndEnable(Component* component) {
    if (component->isPendingDestroy()) return;
    if (State().buildDepth > 0) {
        State().pendingAwake.emplace_back(component);
        return;
    }
    if (!component->awoken_) {
        // Set before the call, so that a nested activation does not run Awake twice.
        component->awoken_ = true;
        Guard("Awake", component, &Component::Awake);
    }
    // Checked after Awake, which may have disabled the component, deactivated its object or
    // destroyed it.
    if (component->enabled_ && !component->enableCalled_ && component->gameObject().activeInHierarchy() &&
        !component->isPendingDestroy()) {
        component->enableCalled_ = true;
        Guard("OnEnable", component, &Component::OnEnable);
    }
    QueueStart(component);
}

void Engine::QueueStart(Component* component) {
    // inPendingStart_ keeps a component from being listed twice; one that has started does not
    // come back.
    if (component->started_ || component->inPendingStart_ || component->isPendingDestroy() || !component->awoken_ ||
        !component->isActiveAndEnabled())
        return;
    // In registration order, as if it had waited in the list all along.
    auto& pending = State().pendingStart;
    auto at = std::upper_bound(pending.begin(), pending.end(), component->registration_,
                               [](uint64_t registration, const Ref<Component>& ref) {
                                   const Component* c = ref.Get();
                                   return c && registration < c->registration_;
                               });
    component->inPendingStart_ = true;
    pending.insert(at, Ref<Component>(component));
}

void Engine::BeginBuild() { ++State().buildDepth; }

void Engine::EndBuild() {
    auto& state = State();
    // Inner builds leave the work to the outermost one, and an EndBuild without a BeginBuild does
    // nothing.
    if (state.buildDepth == 0 || --state.buildDepth > 0) return;
    // Awake may build more objects: drain until nothing is left.
    while (!state.pendingAwake.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapped out, so that an Instantiate inside an Awake fills a fresh list, which its own
        // EndBuild drains before it returns.
        batch.swap(state.pendingAwake);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (c && c->gameObject().activeInHierarchy()) AwakeAndEnable(c);
        }
    }
}

bool Engine::isBuilding() { return State().buildDepth > 0; }

namespace {
// Builds a copy of the template; the placement, when given, is applied before Awake runs.
GameObject* BuildCopy(const Template& source, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    Engine::BeginBuild();
    GameObject* root = GameObject::Create(source.name + "(Clone)", parent);
    try {
        if (source.build) source.build(*root);
    } catch (const std::exception& e) {
        // The failure is logged and the build goes on: the half-built object is still placed and
        // returned, and EndBuild keeps the depth balanced.
        Log::Error("Template '" + source.name + "' failed: " + e.what());
    }
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    Engine::EndBuild();
    return root;
}
}  // namespace

GameObject* Engine::Instantiate(const Template& source, Transform* parent) {
    return BuildCopy(source, parent, nullptr, nullptr);
}

GameObject* Engine::Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    return BuildCopy(source, parent, &position, &rotation);
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->isPendingDestroy()) return;
    // A timed object is not marked yet and goes on as before until FlushDestroys finds it due.
    if (delay > 0) {
        State().timedDestroys.push_back({Ref<GameObject>(object), double(Time::time()) + delay});
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole branch is marked at once, so lookups and frame hooks skip it for the rest of the
    // frame, while its memory stays until the flush.
    for (GameObject* o : subtree) {
        o->pendingDestroy_ = true;
        for (auto& c : o->components_) c->pendingDestroy_ = true;
    }
    State().destroyQueue.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->isPendingDestroy()) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    component->pendingDestroy_ = true;
    State().componentDestroyQueue.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // UnloadActiveScene selects whole trees by the scene of their root, so the root is moved even
    // when a child is passed.
    GameObject& root = object->transform().root().gameObject();
    root.AdoptScene(&persistentScene());
}

void Engine::RunPendingStarts() {
    auto& state = State();
    // Start may register or enable more components: they are started in the same pass.
    while (!state.pendingStart.empty()) {
        std::vector<Ref<Component>>& batch = state.startBatch;
        // The swap leaves pendingStart empty for entries added by a Start, so the iterators of the
        // loop below stay valid.
        batch.swap(state.pendingStart);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            c->inPendingStart_ = false;
            // Not ready: it comes back when it is enabled (QueueStart).
            if (c->started_ || c->isPendingDestroy() || !c->awoken_ || !c->isActiveAndEnabled()) continue;
            // Marked and listed before Start, so a Start that throws is not repeated and does not
            // cost the component its frame hooks.
            c->started_ = true;
            ListHooks(c);
            Guard("Start", c, &Component::Start);
        }
        batch.clear();
    }
}

namespace {
// Calls one per-frame hook on every live component of its list. One try block covers the whole loop: after
// a throw the failure is logged and the loop resumes at the next index. Components added meanwhile wait
// for the next frame.
template <void (Component::*Hook)()>
void RunFrameHook(std::vector<HookEntry>& list, const char* what) {
    const size_t count = list.size();
    size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                Component* c = list[i].component;
                // Asked before the call, since a hook earlier in the pass may have disabled,
                // deactivated or destroyed this component.
                if (!c || !c->enabled() || !c->hasStarted() || c->isPendingDestroy() ||
                    !c->gameObject().activeInHierarchy())
                    continue;
                (c->*Hook)();
            }
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " of '" + list[i].component->gameObject().name + "' failed: " + e.what());
            // The throw skipped the loop's own increment; without this one the same component
            // would be called again.
            ++i;
        } catch (...) {
            Log::Error(std::string(what) + " of '" + list[i].component->gameObject().name + "' failed");
            ++i;
        }
    }
}
}  // namespace

void Engine::Unlist(Component* component) {
    auto& state = State();
    if (!component->started_) return;
    for (size_t h = 0; h < 3; ++h) {
        if (!(component->hooks_ & kListHooks[h])) continue;
        auto& list = state.hookLists[h];
        auto entry = EntryOf(list, component->registration_);
        if (entry != list.end() && entry->component == component) {
            // Nulled rather than erased: the other positions stay put, and FlushDestroys closes
            // the gaps together.
            entry->component = nullptr;
            state.hookListsHaveGaps = true;
            state.hookFirstGap[h] = std::min(state.hookFirstGap[h], size_t(entry - list.begin()));
        }
    }
}

void Engine::DestroyNow(GameObject* object) {
    auto& state = State();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        o->pendingDestroy_ = true;
        for (auto& c : o->components_) c->pendingDestroy_ = true;
    }
    // Hooks run for the whole branch before its objects are freed, so an OnDestroy can still reach
    // its parent, children and siblings.
    for (GameObject* o : subtree) {
        for (auto& owned : o->components_) {
            Component* c = owned.get();
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                Guard("OnDisable", c, &Component::OnDisable);
            }
            RoutineScheduler::StopAll(c);
            if (c->awoken_) Guard("OnDestroy", c, &Component::OnDestroy);
        }
    }
    if (Transform* parent = object->transform().parent()) {
        // The parent may live on, so it must drop its pointer to the branch.
        auto& siblings = parent->children_;
        if (auto at = std::find(siblings.begin(), siblings.end(), &object->transform()); at != siblings.end())
            siblings.erase(at);
        object->transform().parent_ = nullptr;
    }
    // The frame lists hold raw pointers, which must be gone before the components are freed.
    for (GameObject* o : subtree)
        for (auto& c : o->components_) Unlist(c.get());
    // Freed oldest first, as they stand in the object list; their places are closed once for all
    // destroys of the frame.
    std::sort(subtree.begin(), subtree.end(),
              [](const GameObject* a, const GameObject* b) { return a->engineIndex_ < b->engineIndex_; });
    std::vector<std::unique_ptr<GameObject>> freed;
    freed.reserve(subtree.size());
    // After the sort the front has the lowest index; an earlier firstGap is kept if it lies lower
    // still.
    if (!state.objectsHaveGaps || subtree.front()->engineIndex_ < state.firstGap)
        state.firstGap = subtree.front()->engineIndex_;
    for (GameObject* o : subtree) freed.push_back(std::move(state.objects[o->engineIndex_]));
    // Set before the objects are freed, so a destructor that calls objects() gets the gaps closed.
    state.objectsHaveGaps = true;
    freed.clear();
}

void Engine::FlushDestroys() {
    auto& state = State();
    const double now = Time::time();
    // Destroy without a delay does not touch timedDestroys, so it may be called inside this loop.
    for (auto& timed : state.timedDestroys)
        if (timed.due <= now && timed.object) Destroy(timed.object.Get());
    std::erase_if(state.timedDestroys, [&](const EngineState::TimedDestroy& t) { return t.due <= now || !t.object; });

    // OnDisable and OnDestroy may destroy more, so both queues are emptied round by round,
    // components first.
    while (!state.destroyQueue.empty() || !state.componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(state.componentDestroyQueue);
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                Guard("OnDisable", c, &Component::OnDisable);
            }
            RoutineScheduler::StopAll(c);
            if (c->awoken_) Guard("OnDestroy", c, &Component::OnDestroy);
            Unlist(c);
            auto& list = c->gameObject().components_;
            std::unique_ptr<Component> freed;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == c) {
                    // The component is moved out before the erase and freed at the end of the
                    // iteration, when its object's list is whole again.
                    freed = std::move(*it);
                    list.erase(it);
                    break;
                }
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(state.destroyQueue);
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(o);
    }
    CloseObjectGaps();
    if (state.hookListsHaveGaps) {
        for (size_t h = 0; h < 3; ++h) {
            auto& list = state.hookLists[h];
            const auto from = list.begin() + std::ptrdiff_t(std::min(state.hookFirstGap[h], list.size()));
            list.erase(std::remove_if(from, list.end(), [](const HookEntry& entry) { return !entry.component; }),
                       list.end());
            state.hookFirstGap[h] = SIZE_MAX;
        }
        state.hookListsHaveGaps = false;
    }
    RoutineScheduler::Sweep();
}

void Engine::BuildScene(const std::string& name) {
    auto& state = State();
    // Set before building, so activeScene() answers with the new scene inside the builder.
    state.activeScene = std::make_unique<Scene>(name);
    Scene& scene = *state.activeScene;
    BeginBuild();
    try {
        SceneManager::Build(name, scene);
    } catch (const std::exception& e) {
        Log::Error("Scene '" + name + "' failed to build: " + e.what());
    }
    EndBuild();
    // By now the build has ended and its Awake calls are done; Start is left to RunPendingStarts.
    EachSystem("SceneLoaded", [&](EngineSystem& system) { system.SceneLoaded(scene); });
}

void Engine::UnloadActiveScene() {
    auto& state = State();
    if (!state.activeScene) return;
    Scene* old = state.activeScene.get();
    EachSystem("SceneUnloading", [&](EngineSystem& system) { system.SceneUnloading(*old); });
    // Hooks of dying objects may make new ones in the old scene: repeat until it is empty.
    for (int pass = 0; pass < 8; ++pass) {
        CloseObjectGaps();
        // Collected as references, since destroying one root runs hooks that can change the object
        // list.
        std::vector<Ref<GameObject>> roots;
        for (auto& o : state.objects)
            if (o->scene() == old && !o->transform().parent()) roots.emplace_back(o.get());
        if (roots.empty()) break;
        for (auto& ref : roots)
            if (GameObject* o = ref.Get()) DestroyNow(o);
    }
    FlushDestroys();
    // Goes last, because its objects refer to it through scene().
    state.activeScene.reset();
}

void Engine::LoadPendingScene() {
    auto& state = State();
    if (state.pendingLoad.empty()) return;
    const std::string name = std::move(state.pendingLoad);
    // Emptied before the switch, so a load requested by a dying or waking object is kept for the
    // next frame.
    state.pendingLoad.clear();
    UnloadActiveScene();
    BuildScene(name);
}

// A later request in the same frame replaces the earlier one; an empty name means no load.
void Engine::RequestLoad(const std::string& name) { State().pendingLoad = name; }
bool Engine::hasPendingLoad() { return !State().pendingLoad.empty(); }

void Engine::Tick(float realDeltaSeconds) {
    Time::frameCount_++;
    Time::unscaledDeltaTime_ = realDeltaSeconds;
    Time::realtime_ += realDeltaSeconds;
    // The cap is applied before the scale: a real 0.4 with a cap of 0.1 and a scale of 0.5 gives
    // 0.05 of game time, while the real clock moves by 0.4.
    Time::deltaTime_ = std::min(realDeltaSeconds, Time::maximumDeltaTime_) * Time::timeScale_;
    Time::time_ += Time::deltaTime_;

    EachSystem("BeginFrame", [](EngineSystem& system) { system.BeginFrame(); });
    RunPendingStarts();

    Time::accumulator_ += Time::deltaTime_;
    const double step = Time::fixedDeltaTime_;
    int steps = 0;
    // The tiny tolerance lets a step run when rounding leaves the sum just short. The limit of
    // eight steps bounds the work of one slow frame.
    while (step > 0 && Time::accumulator_ + 1e-9 >= step && steps < 8) {
        Time::inFixedStep_ = true;
        Time::fixedTime_ += step;
        RunFrameHook<&Component::FixedUpdate>(State().hookLists[0], "FixedUpdate");
        EachSystem("FixedStep", [](EngineSystem& system) { system.FixedStep(); });
        RoutineScheduler::ResumeDue(WaitKind::FixedStep);
        Time::inFixedStep_ = false;
        Time::accumulator_ -= step;
        ++steps;
    }
    // Whole steps left over after eight are dropped: with a step of 0.02 and 0.25 saved up, 0.09
    // remains, of which about 0.01 is kept.
    if (steps == 8 && Time::accumulator_ >= step) Time::accumulator_ = std::fmod(Time::accumulator_, step);
    // The tolerance above can take the sum a hair below zero.
    if (Time::accumulator_ < 0) Time::accumulator_ = 0;

    // Components made in the fixed steps start before their first Update.
    RunPendingStarts();
    RunFrameHook<&Component::Update>(State().hookLists[1], "Update");
    RoutineScheduler::ResumeDue(WaitKind::NextFrame);
    DelayedCalls::FireDue();
    RunFrameHook<&Component::LateUpdate>(State().hookLists[2], "LateUpdate");
    EachSystem("Render", [](EngineSystem& system) { system.Render(); });
    RoutineScheduler::ResumeDue(WaitKind::EndOfFrame);
    EachSystem("EndFrame", [](EngineSystem& system) { system.EndFrame(); });
    // Freed after the frame's hooks and routines have run; the scene changes after that, when no
    // hook called by this frame is still running.
    FlushDestroys();
    LoadPendingScene();
}

void Engine::Reset() {
    auto& state = State();
    state.pendingLoad.clear();
    UnloadActiveScene();
    for (int pass = 0; pass < 8 && !state.objects.empty(); ++pass) {
        CloseObjectGaps();
        std::vector<Ref<GameObject>> roots;
        for (auto& o : state.objects)
            if (!o->transform().parent()) roots.emplace_back(o.get());
        for (auto& ref : roots)
            if (GameObject* o = ref.Get()) DestroyNow(o);
        // Also closes the gaps, without which objects.empty() could not end the loop.
        FlushDestroys();
    }
    // Released after the loop above has destroyed the objects that belong to it.
    state.persistentScene.reset();
    state.pendingAwake.clear();
    state.pendingStart.clear();
    state.startBatch.clear();
    state.destroyQueue.clear();
    state.componentDestroyQueue.clear();
    state.timedDestroys.clear();
    state.buildDepth = 0;
    RoutineScheduler::Clear();
    DelayedCalls::Clear();
    EachSystem("Reset", [](EngineSystem& system) { system.Reset(); });
    Time::Reset();
    SceneManager::ClearQuit();
}

}  // namespace engine
