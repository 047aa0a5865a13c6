// The lane game's board, bars, coins and touches: the cell rounding, which items the start affords,
// placements and their refusals, the tools, the coin timers, the cooldowns and both ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "tests/games/shooters/031_AtaqueDefensa/AtaqueDefensaFixture.h"

namespace G031_AtaqueDefensa {
namespace {

using engine::Vector2;

// Tests share one game that the fixture opens, either for two people or for one against a bot.
// Units put down through the fixture's helpers cost no coins, while a purchase made with Tocar
// goes through the bar and the board like a real touch. The coin balances asserted below rest on
// that difference.
class G031_AtaqueDefensaTest : public AtaqueDefensaFixture {
protected:
    // Every falling coin held back, so the board stays as the test leaves it.
    void SinPrimasSueltas() {
        // A time of 1e9 seconds is never reached in a test, so no new coin falls. Coins already
        // out must go too, because a coin answers a touch before what lies under it and would
        // swallow a touch meant for a cell. Coins switched off here no longer appear in Primas().
        Juego().proximaPrimaRoja = Juego().proximaPrimaAzul = 1e9f;
        for (Prima* p : Primas()) p->gameObject().SetActive(false);
    }
    static engine::Color Tinte(const ItemSelector& item) { return item.spriteRenderer->color; }
    // A side's coin falling now, if any.
    static Prima* Suelta(int lado) {
        // A collected coin stays active for a while after the touch, so being listed is not enough
        // and recogido has to be checked as well. Producers' coins are left out by primaSuelta.
        // The result is null between two falling coins.
        for (Prima* p : Primas())
            if (p->numPlayer == lado && p->primaSuelta && !p->recogido) return p;
        return nullptr;
    }
};

TEST_F(G031_AtaqueDefensaTest, CellsAreTheNearestWholeNumbersWithHalvesToEven) {
    const struct {
        // The exact halves tell this rounding from the usual ones: rounding halves away from zero
        // would give 5 for 4.5, 7 for 6.5 and -1 for -0.5. The values 0.49, 10.51 and -0.51 lie
        // just beside a half and go to the nearest number as usual.
        float valor;
        int celda;
    } casos[] = {{5.5f, 6}, {4.5f, 4}, {-0.5f, 0}, {6.5f, 6}, {0.49f, 0}, {10.51f, 11}, {-0.51f, -1}, {11.5f, 12}};
    for (const auto& c : casos) EXPECT_EQ(G031_AtaqueDefensa::Celda(c.valor), c.celda) << c.valor;
}

TEST_F(G031_AtaqueDefensaTest, ATouchOnAHalfColumnLandsOnTheEvenCellAndItsSide) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    // Each side has chosen a wall; a touch at x = 5.5 is blue's cell 6, at 4.5 red's cell 4, at -0.5 red's 0.
    const struct {
        Vector2 punto;
        int lado, x, y;
    } casos[] = {{{5.5f, 1}, 1, 6, 1}, {{4.5f, 2}, 0, 4, 2}, {{-0.5f, 3}, 0, 0, 3}};
    for (const auto& c : casos) {
        // The coins come first because an item its side cannot pay for is dark and cannot be
        // chosen. Red buys two walls in this loop, so each case brings its own 50.
        Dar(c.lado, 50);
        Tocar(Def(c.lado, TipoDefensor::barrera1));
        ASSERT_EQ(juego.itemSelectorActual[size_t(c.lado)].Get(), &Def(c.lado, TipoDefensor::barrera1));
        Tocar(c.punto);
        const Defensor* d = DefensorEn(c.x, c.y);
        ASSERT_NE(d, nullptr) << c.punto.x;
        EXPECT_EQ(d->numPlayer, c.lado);
        EXPECT_EQ(d->tipoDefensor, TipoDefensor::barrera1);
        // Used, so the next case waits for its cooldown: bring it back at once.
        Def(c.lado, TipoDefensor::barrera1).proximaActivacion = 0;
    }
    // The total catches a defender put down in some other cell as well, which the lookups by cell
    // above would miss.
    EXPECT_EQ(Defensores().size(), 3u);
}

TEST_F(G031_AtaqueDefensaTest, TheStartAffordsExactlyTheItemsOfFiftyCoinsOrLess) {
    G031_AtaqueDefensa& juego = Dos();
    EXPECT_EQ(juego.Primas(0), 50);
    EXPECT_EQ(juego.Primas(1), 50);
    EXPECT_EQ(juego.textPrimasRojas->text, "50");
    EXPECT_EQ(juego.textPrimasAzules->text, "50");
    for (int lado = 0; lado < 2; ++lado) {
        ASSERT_EQ(juego.Items(lado).size(), 18u);
        // Defenders and attackers share one list, so their types are written as text, with an "a"
        // before an attacker's number. Comparing whole lists checks the order in the bar along
        // with the choice of items.
        std::vector<std::string> usables;
        for (const auto& item : juego.Items(lado)) {
            if (!item->activado) continue;
            usables.push_back(item->defensor ? std::to_string(int(item->tipoDefensor)) : "a" + std::to_string(int(item->tipoAtacante)));
        }
        // productor, pala, barrera1, mina, atacante1, in the bar's order.
        EXPECT_EQ(usables, (std::vector<std::string>{"0", "9", "3", "6", "a0"})) << "side " << lado;
    }
    // The bars stand below and above the board, each item on its row.
    EXPECT_EQ(Def(0, TipoDefensor::productor).transform().position2D(), Vector2(3, -1));
    EXPECT_EQ(Atq(0, TipoAtacante::atacanteSalto).transform().position2D(), Vector2(11, -2));
    // The two bars are not mirror images in height. Red has defenders on row -1 and attackers on
    // row -2, further out, while blue has attackers on row 6, next to the board, and defenders on
    // row 7.
    EXPECT_EQ(Def(1, TipoDefensor::productor).transform().position2D(), Vector2(10, 7));
    EXPECT_EQ(Atq(1, TipoAtacante::atacanteSalto).transform().position2D(), Vector2(6, 6));
}

TEST_F(G031_AtaqueDefensaTest, ARefusedPlacementChangesNothingAndKeepsTheSelection) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    Dar(0, 1000);
    PonerDefensor(0, TipoDefensor::barrera2, 2, 2);
    PonerAtacante(1, TipoAtacante::atacante1, 3.4f, 4, true);  // rounds into cell (3, 4)
    // The block goes straight into the grid, indexed by column and then row, so no item is paid
    // for and no cooldown starts. The position given to the copy has to match the indices, or the
    // picture and the rule would disagree.
    juego.gridBloqueados[1][1] = engine::Instantiate(*juego.bloqueoCeldaGO, {1, 1, 0}, engine::Quat::identity());
    // The last two points use 0.6 because -0.6 rounds to cell -1, off the board. With -0.5 the
    // touch would still count as row or column 0 and the placement would be accepted.
    const struct {
        const char* que;
        Vector2 punto;
    } casos[] = {{"a defender there", {2, 2}}, {"an attacker in the cell", {3, 4}}, {"a block", {1, 1}},
                 {"below the board", {0, -0.6f}}, {"left of the board", {-0.6f, 2}}};
    Tocar(Def(0, TipoDefensor::pistolero1));
    for (const auto& c : casos) {
        const int antes = juego.Primas(0);
        // Counting all defenders works for the points off the board too, where there is no cell to
        // look into.
        const size_t defensores = Defensores().size();
        Tocar(c.punto);
        EXPECT_EQ(juego.Primas(0), antes) << c.que;
        EXPECT_EQ(Defensores().size(), defensores) << c.que;
        EXPECT_EQ(juego.itemSelectorActual[0].Get(), &Def(0, TipoDefensor::pistolero1)) << c.que;
    }
    // Without a selection a free cell takes nothing.
    juego.itemSelectorActual[0] = nullptr;
    Tocar(Vector2{0, 0});
    EXPECT_EQ(DefensorEn(0, 0), nullptr);
    // A red selection does not act on blue's half.
    Tocar(Def(0, TipoDefensor::pistolero1));
    // Column 8 belongs to blue, so the touch is judged by blue's selection, which is empty. Red's
    // stays as it was, and the next touch on (0, 0) uses it without choosing the item again.
    Tocar(Vector2{8, 0});
    EXPECT_EQ(DefensorEn(8, 0), nullptr);
    Tocar(Vector2{0, 0});
    ASSERT_NE(DefensorEn(0, 0), nullptr);
    // The balance was 50 at the start plus 1000 given, and one gun costs 100. The five refusals,
    // the touch without a selection and the touch on blue's half therefore cost nothing.
    EXPECT_EQ(juego.Primas(0), 1050 - 100);
}

TEST_F(G031_AtaqueDefensaTest, AnAttackerItemSendsAlongTheTouchedRowWhateverTheCellHolds) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    PonerDefensor(1, TipoDefensor::barrera1, 9, 3);
    Tocar(Atq(1, TipoAtacante::atacante1));
    // The wall in this cell would refuse a defender. For an attacker only the row of the touch
    // matters: it appears near x = 7, not in the touched column 9.
    Tocar(Vector2{9, 3});
    ASSERT_EQ(Atacantes().size(), 1u);
    const Atacante& a = *Atacantes()[0];
    EXPECT_EQ(a.numPlayer, 1);
    EXPECT_NEAR(a.transform().position().x, 7, 0.05f);
    EXPECT_EQ(G031_AtaqueDefensa::Celda(a.transform().position().y), 3);
    // The attacker costs all 50 starting coins. The item is then dark on two counts, its cooldown
    // and the empty purse.
    EXPECT_EQ(juego.Primas(1), 0);
    EXPECT_FALSE(Atq(1, TipoAtacante::atacante1).activado);
    EXPECT_EQ(juego.itemSelectorActual[1].Get(), nullptr);
}

TEST_F(G031_AtaqueDefensaTest, OnlyTheFirstTwoTouchesOfAFrameCount) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    Dar(0, 1000);
    // Red holds a wall; three fingers come down on three free cells at once.
    Tocar(Def(0, TipoDefensor::barrera1));
    Tocar(Def(0, TipoDefensor::mina));
    ASSERT_EQ(juego.itemSelectorActual[0].Get(), &Def(0, TipoDefensor::mina));
    // Blue pays for its mine from its starting 50 coins, since a mine costs 25. With a selection
    // on each side, the first two fingers can each place something in the same frame.
    Tocar(Def(1, TipoDefensor::mina));
    Tocar({Vector2{0, 0}, Vector2{8, 0}, Vector2{1, 0}});
    EXPECT_NE(DefensorEn(0, 0), nullptr);
    EXPECT_NE(DefensorEn(8, 0), nullptr);
    EXPECT_EQ(DefensorEn(1, 0), nullptr) << "the third finger is ignored";
}

TEST_F(G031_AtaqueDefensaTest, ATappedCoinPaysItsOwnSideWhoeverTapsIt) {
    G031_AtaqueDefensa& juego = Dos();
    // Both falling coins came at the first frame, at the top of each half.
    std::vector<Prima*> primas = Primas();
    ASSERT_EQ(primas.size(), 2u);
    // The order in which the two coins are listed is not relied on, so blue's is found by its side
    // number.
    Prima* azul = primas[0]->numPlayer == 1 ? primas[0] : primas[1];
    EXPECT_TRUE(azul->primaSuelta);
    EXPECT_GE(azul->transform().position().x, 6);
    // Red's finger comes down on blue's coin.
    Tocar(azul->transform().position2D());
    // The coin is marked at the touch but stays active for a time. The balances are read only once
    // it has switched off, and then blue has 50 + 25 = 75 while red, whose finger it was, still
    // has 50.
    EXPECT_TRUE(azul->recogido);
    ASSERT_TRUE(CorrerHasta([&] { return !azul->gameObject().activeSelf(); }, 5));
    EXPECT_EQ(juego.Primas(1), 75);
    EXPECT_EQ(juego.textPrimasAzules->text, "75");
    EXPECT_EQ(juego.Primas(0), 50);
}

TEST_F(G031_AtaqueDefensaTest, TheNextFallingCoinComesThreeSecondsAfterALossAndFiveAfterACatch) {
    G031_AtaqueDefensa& juego = Dos();
    Prima* roja = Suelta(0);
    ASSERT_NE(roja, nullptr);
    // Lost below the board: 5.5 units at 1 a second.
    ASSERT_TRUE(CorrerHasta([&] { return !roja->gameObject().activeSelf(); }, 7));
    // The timer is compared with the clock in the frame the coin switches off, so the difference
    // is the whole delay. The small tolerance covers the frame steps.
    EXPECT_NEAR(juego.proximaPrimaRoja - engine::Time::time(), 3, 0.05f);
    ASSERT_TRUE(CorrerHasta([&] { return Suelta(0) != nullptr; }, 4));
    roja = Suelta(0);
    Tocar(roja->transform().position2D());
    ASSERT_TRUE(CorrerHasta([&] { return !roja->gameObject().activeSelf(); }, 5));
    EXPECT_NEAR(juego.proximaPrimaRoja - engine::Time::time(), 5, 0.05f);
    // One coin was lost and one caught, so 50 has grown by a single 25.
    EXPECT_EQ(juego.Primas(0), 75);

    // A producer's coin caught while a falling coin is on its way down also sets the next one 5 s on.
    juego.proximaPrimaRoja = 0;
    // A timer of 0 is already past, so a coin falls in this frame. It is lost after about 5.5 s
    // and the next comes 3 s later, at about 8.5 s, so one is still falling when the producer pays
    // at 10 s.
    StepFrames(1);
    PonerDefensor(0, TipoDefensor::productor, 0, 0);
    StepSeconds(10.1f);
    Prima* hecha = nullptr;
    for (Prima* p : Primas())
        if (!p->primaSuelta) hecha = p;
    ASSERT_NE(hecha, nullptr);
    EXPECT_EQ(hecha->transform().position2D(), Vector2(0, 0));
    Tocar(Vector2{0, 0});
    EXPECT_TRUE(hecha->recogido) << "the coin answers before the producer under it";
    ASSERT_TRUE(CorrerHasta([&] { return !hecha->gameObject().activeSelf(); }, 5));
    EXPECT_NEAR(juego.proximaPrimaRoja - engine::Time::time(), 5, 0.05f);
}

TEST_F(G031_AtaqueDefensaTest, AProducersCoinLeftAloneVanishesAfterThreeSeconds) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    PonerDefensor(1, TipoDefensor::productor, 11, 5);
    // Stepping 9.8 s and then 0.4 s more puts the two checks on either side of the 10 s mark. The
    // list can be empty at the first check only because the falling coins were removed before.
    StepSeconds(9.8f);
    EXPECT_TRUE(Primas().empty()) << "the first coin comes 10 s after the producer";
    StepSeconds(0.4f);
    ASSERT_EQ(Primas().size(), 1u);
    Prima* p = Primas()[0];
    StepSeconds(2.8f);
    EXPECT_TRUE(p->gameObject().activeSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(p->gameObject().activeSelf());
    // The helper charged nothing for the producer and the missed coin paid nothing, so the balance
    // is still the starting one.
    EXPECT_EQ(juego.Primas(1), 50);
}

TEST_F(G031_AtaqueDefensaTest, AnItemCountsDownItsCooldownAndReturnsOnlyWhenAffordableToo) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    ItemSelector& mina = Def(0, TipoDefensor::mina);
    Tocar(mina);
    Tocar(Vector2{0, 0});
    EXPECT_EQ(juego.Primas(0), 25);
    EXPECT_FALSE(mina.activado);
    // With its collider off, a dark item no longer receives touches, so it cannot be chosen until
    // it comes back.
    EXPECT_FALSE(mina.col->enabled());
    EXPECT_EQ(mina.textoPrecio->color, engine::Color::FromBytes(255, 80, 70));
    ASSERT_TRUE(mina.textoTemporizadorDesactivado->gameObject().activeSelf());
    EXPECT_EQ(mina.textoTemporizadorDesactivado->text, "35");
    StepSeconds(10.5f);
    // After 10.5 s of a cooldown of 35, 24.5 s or slightly less remain and the text says 25. The
    // seconds are thus rounded up, and rounding to the nearest would show 24.
    EXPECT_EQ(mina.textoTemporizadorDesactivado->text, "25");
    // The rest spent: when the cooldown ends it still cannot be paid for.
    juego.SumarPrimas(0, -25);
    // Together with the 10.5 s before, this makes 35.5 s, just past the cooldown. Only the empty
    // purse can now keep the item dark.
    StepSeconds(25);
    EXPECT_FALSE(mina.textoTemporizadorDesactivado->gameObject().activeSelf());
    EXPECT_FALSE(mina.activado) << "no coins";
    Dar(0, 25);
    EXPECT_TRUE(mina.activado);
    EXPECT_EQ(mina.textoPrecio->color, engine::Color::FromBytes(90, 230, 110));
    // An active item goes dark as soon as its side cannot pay.
    juego.SumarPrimas(0, -1);
    // The balance has dropped from 25 to 24, one below the mine's price. No cooldown is running,
    // so the price check alone darkens the item within a frame.
    StepFrames(1);
    EXPECT_FALSE(mina.activado);
}

TEST_F(G031_AtaqueDefensaTest, TheShovelRemovesAnOwnDefenderAndTheBroomABlock) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    Dar(0, 1000);
    PonerDefensor(0, TipoDefensor::barrera1, 3, 3);
    // Nothing on the cell: the shovel is not paid for.
    Tocar(Def(0, TipoDefensor::pala));
    Tocar(Vector2{3, 2});
    EXPECT_EQ(juego.Primas(0), 1050);
    // The touch on the empty cell left the shovel selected, so it works here without being chosen
    // again. Its price of 25 is taken only now, from 1050 to 1025.
    Tocar(Vector2{3, 3});
    StepFrames(1);
    EXPECT_EQ(DefensorEn(3, 3), nullptr);
    EXPECT_EQ(juego.Primas(0), 1025);

    juego.gridBloqueados[4][1] = engine::Instantiate(*juego.bloqueoCeldaGO, {4, 1, 0}, engine::Quat::identity());
    Tocar(Def(0, TipoDefensor::despejarCelda));
    Tocar(Vector2{4, 0});
    EXPECT_EQ(juego.Primas(0), 1025) << "a free cell has no block to clear";
    Tocar(Vector2{4, 1});
    // Clearing the block costs 250, from 1025 to 775. The refused touch on (4, 0) kept the tool
    // selected, as with the shovel.
    EXPECT_EQ(juego.Primas(0), 775);
    EXPECT_EQ(juego.Bloqueo(4, 1), nullptr);
    // The cell takes a defender again.
    Tocar(Def(0, TipoDefensor::barrera1));
    Tocar(Vector2{4, 1});
    EXPECT_NE(DefensorEn(4, 1), nullptr);
}

TEST_F(G031_AtaqueDefensaTest, BlockingTheEnemySearchesHisHalfFromItsFarCorner) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    Dar(1, 1000);
    ItemSelector& bloquear = Def(1, TipoDefensor::ocuparCeldaEnemigo);
    // This item acts as soon as it is touched in the bar, with no cell to choose. Each use takes
    // the next open cell in a fixed order: for blue (0, 0) and then (0, 1), up the column, at 1050
    // - 800 = 250 coins.
    Tocar(bloquear);
    EXPECT_NE(juego.Bloqueo(0, 0), nullptr);
    EXPECT_EQ(juego.Primas(1), 800);
    bloquear.proximaActivacion = 0;
    // Clearing the cooldown time is not enough by itself; the item needs a frame to become active
    // again before it can take a touch.
    StepFrames(1);
    Tocar(bloquear);
    EXPECT_NE(juego.Bloqueo(0, 1), nullptr);
    // Red's search begins at blue's (11, 5) and skips a cell a blue defender stands on.
    PonerDefensor(1, TipoDefensor::productor, 11, 5);
    Dar(0, 1000);
    Tocar(Def(0, TipoDefensor::ocuparCeldaEnemigo));
    EXPECT_NE(juego.Bloqueo(11, 4), nullptr);
    EXPECT_EQ(juego.Bloqueo(11, 5), nullptr);

    // A full half takes no block and nothing is paid.
    for (int x = 0; x <= 5; ++x)
        for (int y = 0; y < 6; ++y)
            if (!juego.Bloqueo(x, y))
                juego.gridBloqueados[size_t(x)][size_t(y)] =
                    engine::Instantiate(*juego.bloqueoCeldaGO, {float(x), float(y), 0}, engine::Quat::identity());
    bloquear.proximaActivacion = 0;
    StepFrames(1);
    const int antes = juego.Primas(1);
    Tocar(bloquear);
    EXPECT_EQ(juego.Primas(1), antes);
    // A use that finds no cell starts no cooldown either, so the item can be tried again as soon
    // as a cell is free.
    EXPECT_TRUE(bloquear.activado);
}

TEST_F(G031_AtaqueDefensaTest, TheEnemyShovelNeedsADefenderAndClearsTheSelectionNotItsTint) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    Dar(0, 1000);
    ItemSelector& pala = Def(0, TipoDefensor::palaEnemigo);
    ItemSelector& muro = Def(0, TipoDefensor::barrera1);
    Tocar(pala);
    EXPECT_EQ(juego.Primas(0), 1050) << "blue has no defender";
    EXPECT_TRUE(pala.activado);

    // Blue has just this one defender, so the test need not know which one the tool would pick
    // among several.
    PonerDefensor(1, TipoDefensor::barrera2, 7, 2);
    Tocar(muro);
    EXPECT_EQ(Tinte(muro), engine::Color::red());
    Tocar(pala);
    StepFrames(1);
    EXPECT_EQ(DefensorEn(7, 2), nullptr);
    EXPECT_EQ(juego.Primas(0), 700);
    // The wall was only selected, never placed, yet using the other tool drops the selection. The
    // tool cost 1050 - 700 = 350.
    EXPECT_EQ(juego.itemSelectorActual[0].Get(), nullptr);
    EXPECT_EQ(Tinte(muro), engine::Color::red()) << "the tint stays until the item's next change";
    // The cleared selection places nothing.
    Tocar(Vector2{1, 1});
    EXPECT_EQ(DefensorEn(1, 1), nullptr);
}

TEST_F(G031_AtaqueDefensaTest, ChoosingAnotherItemWhitensThePreviousOne) {
    Dos();
    ItemSelector& productor = Def(1, TipoDefensor::productor);
    ItemSelector& muro = Def(1, TipoDefensor::barrera1);
    Tocar(productor);
    Tocar(muro);
    EXPECT_EQ(Tinte(productor), engine::Color::white());
    EXPECT_EQ(Tinte(muro), engine::Color::red());
    EXPECT_EQ(Juego().itemSelectorActual[1].Get(), &muro);
    EXPECT_EQ(Juego().itemSelectorActual[0].Get(), nullptr) << "each side its own selection";
}

TEST_F(G031_AtaqueDefensaTest, DeviceEndsOnceWithTheCrossingSideFirstAndScoresHidden) {
    G031_AtaqueDefensa& juego = Dos();
    SinPrimasSueltas();
    // Two blue attackers cross in the same frame, and a red one the frame after.
    Atacante& a = PonerAtacante(1, TipoAtacante::atacante1, 1, 1, true);
    Atacante& b = PonerAtacante(1, TipoAtacante::atacante2, 1, 4, true);
    Atacante& c = PonerAtacante(0, TipoAtacante::atacante1, 10, 2, true);
    // Both attackers start inside the board and are moved just past the left edge between two
    // frames, so the game meets both crossings in the same frame. That makes two calls to end the
    // game, of which one may count.
    a.transform().SetPosition({-1.01f, 1, 0});
    b.transform().SetPosition({-1.01f, 4, 0});
    StepFrames(1);
    c.transform().SetPosition({12.01f, 2, 0});
    StepFrames(2);
    EXPECT_TRUE(juego.muerto);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Orden(), (std::vector<int>{1, 0}));
    for (const auto& e : Tabla().listaPosiciones) EXPECT_EQ(e.puntuacion, -1);
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_FALSE(Tabla().contarPuntuacionTorneo);
    // The time scale is static engine state that outlives this game object, so the test puts it
    // back after the game has stopped the clock.
    engine::Time::SetTimeScale(1);
}

TEST_F(G031_AtaqueDefensaTest, SingleFreezesTheBoardWithNoMenuAndTheBotOwnsBlue) {
    G031_AtaqueDefensa& juego = Single(1);
    StepFrames(1);
    ASSERT_EQ(juego.Total(), 2);
    EXPECT_TRUE(juego.EsBot(1));
    EXPECT_FALSE(juego.EsBot(0));
    for (const auto& item : juego.Items(1)) EXPECT_TRUE(item->bot);
    for (const auto& item : juego.Items(0)) EXPECT_FALSE(item->bot);
    // A person's touch on blue's bar does nothing, nor on blue's coin.
    juego.IA_proximoMovimiento[1] = 1e9f;
    // The bot's next move has been pushed far into the future, so a selection on blue's side could
    // only come from this touch.
    Tocar(Def(1, TipoDefensor::barrera1));
    EXPECT_EQ(juego.itemSelectorActual[1].Get(), nullptr);
    for (Prima* p : Primas()) {
        if (p->numPlayer == 1) {
            EXPECT_FALSE(p->miCollider->enabled());
        }
    }

    // This attacker is left to walk over the edge by itself. It starts 0.01 before column 12, so
    // one second is enough even at its normal speed.
    PonerAtacante(0, TipoAtacante::atacante1, 11.99f, 2);
    StepSeconds(1);
    EXPECT_TRUE(juego.muerto);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(menu.llamadas.empty()) << "no menu of any kind";
    EXPECT_TRUE(Tabla().listaPosiciones.empty());
    engine::Time::SetTimeScale(1);
}

TEST_F(G031_AtaqueDefensaTest, FreezingWithoutAResultStopsPlayOnce) {
    G031_AtaqueDefensa& juego = Dos();
    juego.NivelTerminado();
    EXPECT_TRUE(juego.muerto);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The clock runs again, so the crossing below is turned away by the game's own state and not
    // by frozen time.
    engine::Time::SetTimeScale(1);
    // An attacker crossing afterwards finds the game over.
    juego.Muerto(0);
    EXPECT_TRUE(menu.llamadas.empty());
}

TEST_F(G031_AtaqueDefensaTest, AHandedSeatGivesTheSameHeadlessLineForTheSameSeed) {
    ComprobarLineaHeadless(
        5, "AbrirMenuJuegoFinJuego", 2,
        [this]() -> G031_AtaqueDefensa& {
            // The order matters: the seat goes to the bot after the two-player start and before
            // the game opens, so the game finds its players settled. The second function then
            // plays until jugando turns false, with a limit of 300.
            VariablesGlobales& globales = ArrancarDevice(2);
            globales.EntregarAsientoAlBot(1);
            return Abrir();
        },
        [this](G031_AtaqueDefensa& juego) { CorrerHasta([&] { return !juego.jugando; }, 300); });
}

}  // namespace
}  // namespace G031_AtaqueDefensa
