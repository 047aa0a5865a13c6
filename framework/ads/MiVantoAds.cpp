/*
 * Keeps one live advert wrapper and counts games started and interstitials shown, per game id and
 * for the whole run.
 */
#include "framework/ads/MiVantoAds.h"

#include "platform/core/Engine.h"

void MiVantoAds::Awake() {
    if (instance && instance.Get() != this) {
        // Only the wrapper goes: it may share its object with other components.
        engine::Destroy(this);
        return;
    }
    instance = this;
}

void MiVantoAds::Start() { AgregarDatosJuegos(); }

void MiVantoAds::AgregarDatosJuegos() {
    // emplace keeps a record that already exists, so a second call resets nothing. An interstitial
    // shown after 2 games makes the next due at 2 + 15 = 17 and widens the gap to 17.
    for (int id = 0; id <= 3; ++id) datosAnunciosJuegos.emplace(id, DatosAnunciosJuego(0, 0, 2, 15, 2, true));
    datosAnunciosJuegos.emplace(4, DatosAnunciosJuego(0, 0, 1, 2, 0, true));
    for (int id = 5; id <= 9; ++id) datosAnunciosJuegos.emplace(id, DatosAnunciosJuego(0, 0, 1, 12, 2, true));
}

void MiVantoAds::AumentarPartidasJugadas(int juegoID) {
    const auto it = datosAnunciosJuegos.find(juegoID);
    // Returns before the run total too, so that total counts only games with a record.
    if (it == datosAnunciosJuegos.end()) return;
    it->second.partidasJugadas += 1;
    datosAnuncios.partidasJugadas += 1;
}

void MiVantoAds::ContarAnuncioMostrado() {
    if (juegoActualId >= 0) {
        if (const auto it = datosAnunciosJuegos.find(juegoActualId); it != datosAnunciosJuegos.end())
            it->second.ContarAnuncioMostrado();
    }
    datosAnuncios.ContarAnuncioMostrado();
}
