#pragma once
// Starts ENet once for the process, before the first host is made.
namespace engine {

bool EnsureEnetStarted();

}  // namespace engine
