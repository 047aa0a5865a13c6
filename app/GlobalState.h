#pragma once
// The run's global state object, made before the first scene so any scene can be started directly,
// and the command line's game choices written into it.
#include <string>

#include "app/CommandLine.h"

namespace app {
// Makes the global state and advert wrapper object once; false (with a message) when an option is refused.
bool PrepareGlobalState(const Options& options, std::string& error);
}
