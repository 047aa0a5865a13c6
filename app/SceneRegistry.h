#pragma once
// The one list of every scene the program can load, by name.

namespace app {
// Registers every scene builder with the scene manager; safe to call more than once.
void RegisterScenes();
}
