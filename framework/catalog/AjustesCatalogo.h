#pragma once
// Deployment settings of the catalogue: the tutorial video ids of the archers game (25).
// Empty means no tutorial button; the program sets them before the global state is created.
#include <string>

struct AjustesCatalogo {
    static inline std::string tutorialSingleArqueros;
    static inline std::string tutorialDeviceArqueros;
};
