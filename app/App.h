#pragma once
// The program: command line, backend choice, scene registry and the frame loop.

namespace app {
int Run(int argc, char** argv);
}
