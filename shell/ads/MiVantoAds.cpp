/*
 * Shows two kinds of advert and acts on their results. Start registers this object as a listener,
 * and OnAdvertFinish later receives each outcome and tells the kinds apart by placement id. A
 * finished interstitial moves the deadline that MostrarAnuncioTiempo checks, while a finished
 * rewarded advert pays the menu remembered when it was requested.
 */
#include "shell/ads/MiVantoAds.h"

#include "framework/state/TipoJugar.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Adverts.h"
#include "platform/services/LocalAdverts.h"
#include "platform/services/Settings.h"
#include "shell/ads/UiAdvertCard.h"
#include "shell/menus/MenuJuegos.h"

namespace shell {

MiVantoAds* MiVantoAds::Actual() { return ::MiVantoAds::instance.As<MiVantoAds>().Get(); }

void MiVantoAds::Start() {
    ::MiVantoAds::Start();
    // The base Start may leave this object marked for destruction; it must then not register or
    // initialize adverts.
    if (isPendingDestroy()) return;
    testAds = engine::Settings::Flag(engine::Settings::kAdvertTestMode);
    // Local adverts show the shell's card wherever a screen is drawn.
    engine::LocalAdverts::SetDrawnCardMaker(&UiAdvertCard::Make);
    engine::Adverts::AddListener(*this);
    engine::Adverts::Initialize(engine::Settings::Text(engine::Settings::kAdvertAccountId), testAds);
}

void MiVantoAds::OnDestroy() { engine::Adverts::RemoveListener(*this); }

void MiVantoAds::MostrarAnuncioTiempo() {
    // Only this timed path honours `sinAnuncios`; rewarded adverts do not check it.
    if (const VariablesGlobales* globales = VariablesGlobales::instance.Get(); globales && globales->sinAnuncios) return;
    if (engine::Time::time() > siguienteAnuncio) {
        engine::Log::Message("INICIO ANUNCIOS");
        juegoActualId = -1;
        ShowInterstitial();
    }
}

void MiVantoAds::ShowInterstitial() {
    // Not ready: the deadline stays, so the next game end tries again.
    if (engine::Adverts::IsReady(miPlacementID)) engine::Adverts::Show(miPlacementID);
}

void MiVantoAds::MostrarAnuncioRewarded(MenuJuegos& menu) {
    if (!engine::Adverts::IsReady(miPlacementRewardedID)) return;
    // Stored before Show, so the menu is already known whenever the result arrives.
    menuJuegos = &menu;
    engine::Adverts::Show(miPlacementRewardedID);
}

bool MiVantoAds::EstaPreparadoElEmplazamiento(const std::string& placementId) const {
    return engine::Adverts::IsReady(placementId);
}

void MiVantoAds::OnAdvertFinish(const std::string& placement, engine::AdvertResult result) {
    if (placement == miPlacementID) {
        // A skipped interstitial counts as shown; only a failure leaves the deadline unchanged.
        if (result == engine::AdvertResult::Failed) engine::Log::Warning("MIO: The ad did not finish due to an error.");
        else AnuncioMostradoExitosamente();
        return;
    }
    if (placement != miPlacementRewardedID) return;
    if (result == engine::AdvertResult::Failed) {
        engine::Log::Warning("MIO: The ad did not finish due to an error.");
        return;
    }
    if (result == engine::AdvertResult::Skipped) return;
    engine::Log::Message("BIEN TOMA TU RECOMPENSA");
    MenuJuegos* menu = menuJuegos.Get();
    // Cleared before paying, so a repeated finish finds no menu and cannot pay twice.
    menuJuegos.Reset();
    if (!menu) {
        engine::Log::Warning("MiVantoAds: the reward arrived after its game was left; dropped");
        return;
    }
    const VariablesGlobales* globales = VariablesGlobales::instance.Get();
    // Without the global state the reward takes the device path.
    if (globales && globales->tipoJugar == TipoJugar::single) menu->RecompensaSingle();
    else menu->RecompensaDevice();
}

void MiVantoAds::AnuncioMostradoExitosamente() {
    engine::Log::Message("ANUNCIO MOSTRADO EXITOSAMENTE");
    ContarAnuncioMostrado();
    // Counted from the advert's end: finishing at 100 with an interval of 60 gives 160, and the
    // next must start strictly later.
    siguienteAnuncio = engine::Time::time() + intervaloAnuncios;
}

}  // namespace shell
