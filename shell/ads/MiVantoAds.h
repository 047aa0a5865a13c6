#pragma once
// The advert wrapper of the run, complete: the registration and counters it builds on, plus the
// showing of adverts. An interstitial at a game end at most once per 180 s of game time, and the
// rewarded advert of the end menu's continue, whose reward goes back to the menu that asked for it.
#include <string>

#include "framework/ads/MiVantoAds.h"
#include "platform/core/Object.h"
#include "platform/services/AdvertListener.h"
#include "platform/services/AdvertResult.h"

namespace shell {

class MenuJuegos;

class MiVantoAds : public ::MiVantoAds, public engine::AdvertListener {
public:
    // The wrapper in use when it is this complete kind; null otherwise.
    static MiVantoAds* Actual();

    bool testAds = false;
    std::string miPlacementID = engine::AdvertPlacement::kInterstitial;
    std::string miPlacementRewardedID = engine::AdvertPlacement::kRewarded;
    // Game time after which the next interstitial may be shown.
    float siguienteAnuncio = 0;
    float intervaloAnuncios = 180;
    // The menu whose rewarded advert is being shown; empty once that menu's scene is gone.
    engine::Ref<MenuJuegos> menuJuegos;

    // Records, then the advertising service with the account id and test flag of the settings.
    void Start() override;
    void OnDestroy() override;

    // A game ended: shows an interstitial when one is due and ready.
    void MostrarAnuncioTiempo();
    // Shows the rewarded advert when one is ready, for this menu.
    void MostrarAnuncioRewarded(MenuJuegos& menu);
    bool EstaPreparadoElEmplazamiento(const std::string& placementId) const;

    void OnAdvertFinish(const std::string& placement, engine::AdvertResult result) override;

private:
    void ShowInterstitial();
    void AnuncioMostradoExitosamente();
};

}  // namespace shell
