/*
 * Forwards the frame loop's begin and reset hooks to the advertising service.
 */
#include "platform/services/AdvertsSystem.h"

#include "platform/services/Adverts.h"

namespace engine {

void AdvertsSystem::BeginFrame() { Adverts::RunFrame(); }
void AdvertsSystem::Reset() { Adverts::DropPending(); }

}  // namespace engine
