#pragma once
// Starts the network play that --host and --join ask for. A host listens on its port and starts (server and
// local client at once) when its players are in: --players counts the host, so the start waits for that many
// connections; a joining client connects to the host.
#include <string>

#include "app/CommandLine.h"

namespace app {

// Before the scene loads: the host opens its port, the joining client starts connecting, and both are put
// where the scene finds them. Empty when that worked (or nothing was asked for), else the problem in one line.
std::string PrepareNetwork(const Options& options);
// After the scene loads: a host whose players are all in (only itself) starts at once.
void StartNetwork(const Options& options);
bool NetworkRequested(const Options& options);
void StopNetwork();

}  // namespace app
