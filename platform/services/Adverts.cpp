/*
 * Keeps one shared slot with the current provider, the connected listeners and a queue of events.
 * Calls such as Show go straight to the provider, which answers through Post; RunFrame later
 * empties the queue and tells the listeners. That delay is what keeps a listener from being called
 * inside Show. Calls into providers and listeners run guarded, so one that throws does not stop
 * the rest. The slot has no lock, so all of this belongs on the frame loop's thread.
 */
#include "platform/services/Adverts.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AdvertsSystem.h"

namespace engine {

struct AdvertListenerLink {
    static void SetConnected(AdvertListener& listener, bool connected) { listener.connected_ = connected; }
};

namespace {
// The slot shares ownership of the provider but only borrows the listeners, so a listener must be
// taken off the list before its memory goes.
struct AdvertSlot {
    std::shared_ptr<AdvertProvider> current = std::make_shared<LocalAdverts>();
    std::vector<AdvertListener*> listeners;
    std::vector<AdvertEvent> queue;

    // Listeners that outlive the slot (at program exit) must not reach back into it.
    ~AdvertSlot() { DisconnectAll(); }
    void DisconnectAll();
};

// Built on first use, so other static objects can reach it during start-up whatever their order.
AdvertSlot& Slot() {
    static AdvertSlot slot;
    return slot;
}

// Runs one call into a provider or listener; whatever it throws is logged and stops there.
template <class Call> bool Guarded(const std::string& what, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Error("Adverts: " + what + " failed: " + e.what());
    } catch (...) {
        Log::Error("Adverts: " + what + " failed");
    }
    return false;
}

// Compares addresses only and never follows the pointer, so it may be asked about a listener that
// has already been destroyed.
bool IsListening(const AdvertListener* listener) {
    const auto& list = Slot().listeners;
    return std::find(list.begin(), list.end(), listener) != list.end();
}

void Deliver(const AdvertEvent& event) {
    // A listener may add or remove listeners while it is told: go over a copy, skipping those gone.
    const std::vector<AdvertListener*> snapshot = Slot().listeners;
    // Listeners hear an event in the order they were added. The copy is taken per event: a
    // listener added while event 1 is delivered misses event 1 but hears event 2.
    for (AdvertListener* listener : snapshot) {
        if (!IsListening(listener)) continue;
        switch (event.kind) {
            case AdvertEvent::Kind::Ready:
                Guarded("ready listener", [&] { listener->OnAdvertReady(event.placement); });
                break;
            case AdvertEvent::Kind::Error:
                Guarded("error listener", [&] { listener->OnAdvertError(event.message); });
                break;
            case AdvertEvent::Kind::Start:
                Guarded("start listener", [&] { listener->OnAdvertStart(event.placement); });
                break;
            case AdvertEvent::Kind::Finish:
                Guarded("finish listener", [&] { listener->OnAdvertFinish(event.placement, event.result); });
                break;
        }
    }
}
}  // namespace

// Clears each listener's flag as well as the list, so a listener destroyed afterwards does not
// call back into the slot.
void AdvertSlot::DisconnectAll() {
    for (AdvertListener* listener : listeners) AdvertListenerLink::SetConnected(*listener, false);
    listeners.clear();
}

AdvertListener::~AdvertListener() {
    // The flag is tested first because at program exit the slot may be gone already; its
    // destructor has then cleared the flag.
    if (isConnected()) Adverts::RemoveListener(*this);
}

void Adverts::Initialize(const std::string& accountId, bool testMode) {
    Install();
    std::shared_ptr<AdvertProvider> current = Slot().current;
    if (current) Guarded("initialisation", [&] { current->Initialize(accountId, testMode); });
}

bool Adverts::IsReady(const std::string& placement) {
    std::shared_ptr<AdvertProvider> current = Slot().current;
    // Stays false when there is no provider or when the provider throws before answering.
    bool ready = false;
    if (current) Guarded("readiness of '" + placement + "'", [&] { ready = current->IsReady(placement); });
    return ready;
}

void Adverts::Show(const std::string& placement) {
    Install();
    // Keep our own reference: a provider may be replaced while it handles the call.
    std::shared_ptr<AdvertProvider> current = Slot().current;
    if (current) Guarded("showing '" + placement + "'", [&] { current->Show(placement); });
}

void Adverts::AddListener(AdvertListener& listener) {
    Install();
    if (IsListening(&listener)) return;
    Slot().listeners.push_back(&listener);
    AdvertListenerLink::SetConnected(listener, true);
}

void Adverts::RemoveListener(AdvertListener& listener) {
    std::erase(Slot().listeners, &listener);
    AdvertListenerLink::SetConnected(listener, false);
}

void Adverts::SetProvider(std::shared_ptr<AdvertProvider> provider) {
    AdvertSlot& slot = Slot();
    // Setting the same provider again does not reset it, so its advert goes on, though the queue
    // is still emptied below.
    if (slot.current && slot.current != provider) Guarded("reset", [&] { slot.current->Reset(); });
    slot.current = std::move(provider);
    // Cleared after the reset, so whatever the old provider posted while being reset is dropped
    // too.
    slot.queue.clear();
}

std::shared_ptr<AdvertProvider> Adverts::provider() { return Slot().current; }

// Listeners are only disconnected, not destroyed; each must be added again to hear anything more.
void Adverts::ResetProvider() {
    SetProvider(std::make_shared<LocalAdverts>());
    Slot().DisconnectAll();
}

void Adverts::Post(AdvertEvent event) {
    Install();
    Slot().queue.push_back(std::move(event));
}

void Adverts::RunFrame() {
    std::shared_ptr<AdvertProvider> current = Slot().current;
    // Update runs before the queue is taken, so what it posts is delivered in this same frame. A
    // headless local advert shown in one frame thus gives its start and finish together in the
    // next step.
    if (current) Guarded("frame step", [&] { current->Update(); });
    // Events posted while these are delivered wait for the next frame.
    std::vector<AdvertEvent> events;
    // The swap leaves an empty queue behind, so a listener that calls Show cannot grow the list
    // being walked.
    events.swap(Slot().queue);
    for (const AdvertEvent& event : events) Deliver(event);
}

// The provider and the listeners stay in place; only the advert in progress and the waiting events
// go.
void Adverts::DropPending() {
    AdvertSlot& slot = Slot();
    if (slot.current) Guarded("reset", [&] { slot.current->Reset(); });
    slot.queue.clear();
}

void Adverts::Install() {
    // The engine is asked each time instead of a flag being kept here, so the hook is added again
    // if the engine no longer has it.
    if (!Engine::FindSystem<AdvertsSystem>()) Engine::AddSystem(std::make_shared<AdvertsSystem>());
}

}  // namespace engine
