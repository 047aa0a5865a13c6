#pragma once
// The advertising service: initialise, ask whether a placement is ready, show it, and hear how it went.
// Until a provider is set, adverts come from a LocalAdverts (a full-screen card, or an instant finish
// when nothing is drawn). Listeners hear of events at the start of a frame, never inside Show.
#include <memory>
#include <string>

#include "platform/core/ScopedRestore.h"
#include "platform/services/AdvertEvent.h"
#include "platform/services/AdvertListener.h"
#include "platform/services/AdvertProvider.h"
#include "platform/services/AdvertResult.h"
#include "platform/services/LocalAdverts.h"
#include "platform/services/RecordingAdverts.h"

namespace engine {

class Adverts {
public:
    static void Initialize(const std::string& accountId, bool testMode);
    // False without a provider, or when the provider fails to answer.
    static bool IsReady(const std::string& placement);
    static void Show(const std::string& placement);

    // A listener is added once however often it is added; it leaves by itself when destroyed.
    static void AddListener(AdvertListener& listener);
    static void RemoveListener(AdvertListener& listener);

    // Null switches adverts off: nothing is ready and nothing is shown. Queued events are dropped.
    static void SetProvider(std::shared_ptr<AdvertProvider> provider);
    static std::shared_ptr<AdvertProvider> provider();
    // The same for a scope: the previous provider comes back when the guard goes.
    static ScopedRestore UseProvider(std::shared_ptr<AdvertProvider> provider) {
        return UseProviderOf<Adverts>(std::move(provider));
    }
    // Back to the default local provider, no listeners, nothing queued (tests).
    static void ResetProvider();

    // For providers: hands an event to the listeners at the start of the next frame.
    static void Post(AdvertEvent event);
    // The frame hook: the provider's Update, then every queued event in order (AdvertsSystem calls it).
    static void RunFrame();
    // Drops queued events and any advert in progress (engine reset).
    static void DropPending();
    // Adds the frame hook to the frame loop once; the calls above do it when needed.
    static void Install();
};

}  // namespace engine
