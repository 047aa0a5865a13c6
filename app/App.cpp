#include "app/App.h"

#include <cstdio>

namespace app {
int Run(int, char**) {
    std::puts("partygames");
    return 0;
}
}  // namespace app
