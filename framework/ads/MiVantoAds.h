#pragma once
// The advert wrapper of the run: the one registered wrapper and its counters of games started and
// interstitials shown. Showing adverts builds on this class; its scene must keep it alive
// (for example on the global state's object).
#include <map>

#include "framework/ads/DatosAnunciosJuego.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MiVantoAds : public engine::Component {
public:
    // The wrapper in use; empty once its object is gone.
    static inline engine::Ref<MiVantoAds> instance;

    // Counter records by game id, filled when the wrapper's scene starts (ids 0-9).
    std::map<int, DatosAnunciosJuego> datosAnunciosJuegos;
    // The whole run.
    DatosAnunciosJuego datosAnuncios{0, 0, 1, 8, 0, true};
    // Game whose record counts a shown interstitial; -1 counts only the run record.
    int juegoActualId = -1;

    // Registers as the wrapper, or removes itself when another live one is registered.
    void Awake() override;
    // Adds the game records; the advertising service is started after them.
    void Start() override;

    // One game of this id started; ids without a record change nothing.
    void AumentarPartidasJugadas(int juegoID);
    // One interstitial watched or skipped.
    void ContarAnuncioMostrado();

private:
    void AgregarDatosJuegos();
};
