/*
 * Narrows the list to non-null games whose scene is registered, falls back to the list as given
 * when none qualifies, and draws one entry by random index.
 */
#include "shell/screens/JuegoAlAzar.h"

#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"

namespace shell {

std::vector<Juego*> JuegoAlAzar::Construidos(const std::vector<Juego*>& lista) {
    std::vector<Juego*> construidos;
    for (Juego* juego : lista)
        if (juego && engine::SceneManager::IsRegistered(juego->escenaJuego)) construidos.push_back(juego);
    return construidos;
}

Juego* JuegoAlAzar::Elegir(const std::vector<Juego*>& lista) {
    std::vector<Juego*> candidatos = Construidos(lista);
    if (candidatos.empty()) candidatos = lista;
    if (candidatos.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: 5 candidates give indexes 0 to 4.
    return candidatos[size_t(engine::Random::Range(0, int(candidatos.size())))];
}

}  // namespace shell
