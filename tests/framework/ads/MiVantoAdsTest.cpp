/*
 * Checks the bookkeeping that paces interstitial ads, with an overall record and ten per-game
 * ones. A wrapper claims the shared instance slot as soon as it is added but fills the per-game
 * records in its first frame, so counting works only after a frame has been stepped. Counted games
 * feed both kinds of record, and a shown ad then moves the next-ad mark on from the games counted
 * so far.
 */
#include "framework/ads/MiVantoAds.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {
class MiVantoAdsTest : public testing_support::EngineFixture {
protected:
    // Steps one frame so that the records are filled on return. It does not suit a second wrapper,
    // which is removed during that frame and would leave the reference dangling.
    MiVantoAds& Crear(const char* nombre = "Anuncios") {
        MiVantoAds* ads = Make(nombre)->AddComponent<MiVantoAds>();
        StepFrames(1);
        return *ads;
    }
};

void EsperarRegistro(const DatosAnunciosJuego& d, int partidas, int mostrados, int siguiente, int frecuencia,
                     int aumento) {
    EXPECT_EQ(d.partidasJugadas, partidas);
    EXPECT_EQ(d.anunciosMostrados, mostrados);
    EXPECT_EQ(d.siguienteAnuncio, siguiente);
    EXPECT_EQ(d.frecuencia, frecuencia);
    EXPECT_EQ(d.aumentoFrecuencia, aumento);
    EXPECT_TRUE(d.anunciosActivados);
}
}  // namespace

TEST_F(MiVantoAdsTest, RegistersAndFillsTheTenGameRecordsWhenItsSceneStarts) {
    MiVantoAds* ads = Make("Anuncios")->AddComponent<MiVantoAds>();
    EXPECT_EQ(MiVantoAds::instance.Get(), ads);
    EXPECT_TRUE(ads->datosAnunciosJuegos.empty());
    EsperarRegistro(ads->datosAnuncios, 0, 0, 1, 8, 0);

    StepFrames(1);
    ASSERT_EQ(ads->datosAnunciosJuegos.size(), 10u);
    for (int id = 0; id <= 3; ++id) EsperarRegistro(ads->datosAnunciosJuegos.at(id), 0, 0, 2, 15, 2);
    EsperarRegistro(ads->datosAnunciosJuegos.at(4), 0, 0, 1, 2, 0);
    for (int id = 5; id <= 9; ++id) EsperarRegistro(ads->datosAnunciosJuegos.at(id), 0, 0, 1, 12, 2);
}

TEST_F(MiVantoAdsTest, CountsGamesOfRecordedIdsOnly) {
    MiVantoAds& ads = Crear();
    // Four of the seven calls name an id from 0 to 9, three for 2 and one for 7, hence the total
    // of 4. The others change neither the total nor the number of records.
    for (int id : {2, 2, 7, 2, 10, 39, -1}) ads.AumentarPartidasJugadas(id);
    EXPECT_EQ(ads.datosAnunciosJuegos.at(2).partidasJugadas, 3);
    EXPECT_EQ(ads.datosAnunciosJuegos.at(7).partidasJugadas, 1);
    EXPECT_EQ(ads.datosAnuncios.partidasJugadas, 4);
    EXPECT_EQ(ads.datosAnunciosJuegos.size(), 10u);
}

TEST_F(MiVantoAdsTest, GamesStartedBeforeItsSceneStartsAreNotCounted) {
    MiVantoAds* ads = Make("Anuncios")->AddComponent<MiVantoAds>();
    // Id 2 has no record before the first frame, so even the overall total stays at 0.
    ads->AumentarPartidasJugadas(2);
    EXPECT_EQ(ads->datosAnuncios.partidasJugadas, 0);
}

TEST_F(MiVantoAdsTest, AShownInterstitialMovesTheNextOneOn) {
    MiVantoAds& ads = Crear();
    for (int i = 0; i < 4; ++i) ads.AumentarPartidasJugadas(2);
    // With -1 no game is set, so only the overall record moves: 4 games plus its gap of 8 puts the
    // mark at 12.
    ads.juegoActualId = -1;
    ads.ContarAnuncioMostrado();
    EsperarRegistro(ads.datosAnuncios, 4, 1, 12, 8, 0);
    EsperarRegistro(ads.datosAnunciosJuegos.at(2), 4, 0, 2, 15, 2);

    // With a game id set, that game's record counts too and its gap widens.
    ads.juegoActualId = 2;
    // The game's mark uses the gap before it widens: 4 + 15 = 19, then 15 grows by 2 to 17. The
    // overall mark stays at 12, since no game was counted in between.
    ads.ContarAnuncioMostrado();
    EsperarRegistro(ads.datosAnunciosJuegos.at(2), 4, 1, 19, 17, 2);
    EsperarRegistro(ads.datosAnuncios, 4, 2, 12, 8, 0);
}

TEST_F(MiVantoAdsTest, ASecondWrapperRemovesOnlyItself) {
    MiVantoAds& primero = Crear();
    engine::GameObject* otroObjeto = Make("Otro");
    otroObjeto->AddComponent<MiVantoAds>();
    StepFrames(1);
    EXPECT_EQ(MiVantoAds::instance.Get(), &primero);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<MiVantoAds>().size(), 1u);
    EXPECT_EQ(otroObjeto->GetComponent<MiVantoAds>(), nullptr);
    primero.AumentarPartidasJugadas(3);
    EXPECT_EQ(MiVantoAds::instance->datosAnuncios.partidasJugadas, 1);
}

TEST_F(MiVantoAdsTest, AWrapperOfAGoneSceneLeavesTheSlotFree) {
    Crear();
    // The scene change destroys the first wrapper, so the handle turns false and a later wrapper
    // can claim the slot.
    engine::SceneManager::LoadSceneNow("Test");
    EXPECT_FALSE(MiVantoAds::instance);
    MiVantoAds& nuevo = Crear("Nuevo");
    EXPECT_EQ(MiVantoAds::instance.Get(), &nuevo);
}
