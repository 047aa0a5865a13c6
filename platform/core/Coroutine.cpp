/*
 * Keeps the running routines in one list and resumes them when their wait is over. A co_await
 * stores a wait in the routine's promise; ResumeDue, called with a phase, collects the routines
 * whose wait has ended and runs them up to their next one. Start and StartChild run a new routine
 * at once up to its first wait. Stopping or finishing marks an entry as done, and Sweep later
 * takes it out and destroys its frame. Stop, StopAll and ResumeDue leave the sweep out while a
 * routine is being resumed, since its frame is still in use.
 */
#include "platform/core/Coroutine.h"

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
struct RoutineEntry {
    uint64_t id;
    Ref<Component> owner;
    // Compared in StopAll and not dereferenced, so it may outlive the component.
    const Component* ownerAddress;
    Routine::Handle handle;
    // Id of the routine awaiting this one; 0 for a routine started through Start.
    uint64_t parent = 0;
    bool done = false;
};

std::vector<RoutineEntry>& Entries() {
    static std::vector<RoutineEntry> entries;
    return entries;
}
uint64_t nextId = 1;
uint64_t current = 0;
int resumeDepth = 0;

RoutineEntry* FindEntry(uint64_t id) {
    for (auto& e : Entries())
        if (e.id == id) return &e;
    return nullptr;
}

bool IsAlive(uint64_t id) {
    const RoutineEntry* e = FindEntry(id);
    return e && !e->done;
}

// Runs a routine up to its next wait; marks it done when it ends or throws.
void ResumeEntry(uint64_t id) {
    RoutineEntry* entry = FindEntry(id);
    if (!entry || entry->done) return;
    Routine::Handle handle = entry->handle;
    const uint64_t previous = current;
    current = id;
    ++resumeDepth;
    handle.resume();
    --resumeDepth;
    current = previous;
    entry = FindEntry(id);  // the vector may have grown while the routine ran
    if (!entry) return;
    // unhandled_exception kept the error in the promise, and the final suspend keeps the frame
    // readable after the end. The error stops here: a waiting parent just sees an ended child.
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Log::Error("Routine failed");
        }
        entry->done = true;
    } else if (handle.done()) {
        entry->done = true;
    }
}

bool WaitIsOver(const WaitState& wait, WaitKind phase) {
    // Waits checked in this phase last at least until the next frame, so even WaitForSeconds(0)
    // does not resume in the frame it began in.
    if (phase == WaitKind::NextFrame && Time::frameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame;
        case WaitKind::GameSeconds: return phase == WaitKind::NextFrame && Time::time() >= wait.until;
        case WaitKind::RealSeconds: return phase == WaitKind::NextFrame && Time::realtimeSinceStartup() >= wait.until;
        case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        // A waiting parent goes on whether its child ended, failed or was stopped.
        case WaitKind::Routine: return phase == WaitKind::NextFrame && !IsAlive(wait.routine);
    }
    return false;
}
}  // namespace

void detail::WaitAwaiter::await_suspend(Routine::Handle handle) noexcept {
    handle.promise().wait = state;
    handle.promise().wait.frame = Time::frameCount();
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    // The deadline is fixed here: 1.5 seconds asked for at game time 10 gives 11.5, and with
    // frames at 11.4 and 11.6 the second one resumes the routine.
    return {{WaitKind::GameSeconds, double(Time::time()) + seconds, 0}};
}
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{WaitKind::RealSeconds, double(Time::realtimeSinceStartup()) + seconds, 0}};
}
detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, 0}}; }
detail::WaitAwaiter WaitForFixedUpdate() { return {{WaitKind::FixedStep, 0, 0}}; }
detail::WaitAwaiter WaitForEndOfFrame() { return {{WaitKind::EndOfFrame, 0, 0}}; }
detail::WaitAwaiter WaitForRoutine(CoroutineHandle handle) { return {{WaitKind::Routine, 0, handle.id}}; }

bool Routine::await_suspend(Handle parent) {
    // Release hands the frame to the scheduler, so the Routine's destructor does not destroy it a
    // second time.
    const uint64_t child = RoutineScheduler::StartChild(Release(), parent);
    if (!IsAlive(child)) return false;  // finished at once: the parent goes on without waiting
    parent.promise().wait = {WaitKind::Routine, 0, child, Time::frameCount()};
    return true;
}

CoroutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const uint64_t id = nextId++;
    Entries().push_back({id, Ref<Component>(owner), owner, handle});
    ResumeEntry(id);
    return {id};
}

uint64_t RoutineScheduler::StartChild(Routine::Handle child, Routine::Handle parent) {
    RoutineEntry* parentEntry = nullptr;
    for (auto& e : Entries())
        if (e.handle == parent) parentEntry = &e;
    // Owner and id are read before push_back, which may move the entries and leave parentEntry
    // dangling. The child takes over the parent's owner.
    Component* owner = parentEntry ? parentEntry->owner.Get() : nullptr;
    const uint64_t parentId = parentEntry ? parentEntry->id : 0;
    const uint64_t id = nextId++;
    Entries().push_back({id, Ref<Component>(owner), owner, child, parentId});
    ResumeEntry(id);
    return id;
}

uint64_t RoutineScheduler::CurrentRoutine() { return current; }

void RoutineScheduler::Stop(CoroutineHandle handle) {
    // A stopped routine also stops the children it is waiting on.
    std::vector<uint64_t> toStop{handle.id};
    while (!toStop.empty()) {
        const uint64_t id = toStop.back();
        toStop.pop_back();
        // If 5 waits on 6 and 6 on 7, stopping 5 adds 6 to the list, and 6 adds 7.
        for (auto& e : Entries()) {
            if (e.id == id) e.done = true;
            if (e.parent == id && !e.done) toStop.push_back(e.id);
        }
    }
    // A routine may stop itself; its frame is still running then, so freeing it is left to a later
    // sweep.
    if (resumeDepth == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : Entries())
        if (e.ownerAddress == owner) e.done = true;
    if (resumeDepth == 0) Sweep();
}

bool RoutineScheduler::IsRunning(CoroutineHandle handle) { return IsAlive(handle.id); }

void RoutineScheduler::ResumeDue(WaitKind phase) {
    auto& entries = Entries();
    // Routines started during this pass already ran up to their first wait.
    std::vector<uint64_t> due;
    // The due ids are collected before one is resumed, so a parent whose child ends in this pass
    // waits for a later pass.
    for (auto& e : entries) {
        if (!e.done && !e.owner) e.done = true;
        if (!e.done && WaitIsOver(e.handle.promise().wait, phase)) due.push_back(e.id);
    }
    for (uint64_t id : due) {
        RoutineEntry* e = FindEntry(id);
        if (!e || e->done || !e->owner) continue;
        ResumeEntry(id);
    }
    if (resumeDepth == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    auto& entries = Entries();
    for (auto& e : entries)
        if (!e.done && !e.owner) e.done = true;
    auto split = std::stable_partition(entries.begin(), entries.end(), [](const RoutineEntry& e) { return !e.done; });
    // Handles are set aside and their entries erased first, so a sweep started by a destructor
    // cannot meet them again.
    std::vector<Routine::Handle> finished;
    for (auto it = split; it != entries.end(); ++it) finished.push_back(it->handle);
    entries.erase(split, entries.end());
    // Destroying a frame runs its locals' destructors, which may start or stop other routines.
    for (Routine::Handle h : finished) h.destroy();
}

void RoutineScheduler::Clear() {
    for (auto& e : Entries()) e.done = true;
    Sweep();
}

size_t RoutineScheduler::Count() {
    return size_t(std::count_if(Entries().begin(), Entries().end(), [](const RoutineEntry& e) { return !e.done; }));
}

}  // namespace engine
