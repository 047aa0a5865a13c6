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
// Why a joining client's network play ended (the host could not be reached, or left), said once as a
// warning and on screen; empty while it goes on. A headless run ends there.
std::string NetworkEnded();

}  // namespace app
