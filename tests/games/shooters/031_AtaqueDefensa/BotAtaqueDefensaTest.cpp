// The lane game's bot: which row it defends and with what, its random step, its coins, the items it
// never touches, the mirrored board when it plays red, and a handed seat of either side winning.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "games/shooters/031_AtaqueDefensa/BotAtaqueDefensa.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tests/games/shooters/031_AtaqueDefensa/AtaqueDefensaFixture.h"

namespace G031_AtaqueDefensa {
namespace {

// Tests the bot's choices on boards set up by hand, reading them back from the units that appear,
// and then lets the game run the bot by itself. In the first group both seats belong to people, so
// a step happens only when a test calls the bot. A frame has to run after a step before its units
// are looked for, and after a cooldown is cleared before the item is used again.
class BotAtaqueDefensaTest : public AtaqueDefensaFixture {
protected:
    // Both sides rich, no falling coins; the bot steps only when the test asks.
    G031_AtaqueDefensa& Preparar() {
        G031_AtaqueDefensa& juego = Dos();
        // Stops new coins from falling; those already on the board are switched off on the next
        // line, so a side's coins change only through what the test or the bot does.
        juego.proximaPrimaRoja = juego.proximaPrimaAzul = 1e9f;
        for (Prima* p : Primas()) p->gameObject().SetActive(false);
        Dar(0, 5000);
        Dar(1, 5000);
        return juego;
    }
    // An item held back by a cooldown that never ends.
    void Apagar(int lado, TipoDefensor tipo) {
        ItemSelector& item = Def(lado, tipo);
        // Desactivar puts the item out now, and the far-off time keeps it from lighting up again
        // in the next frame, since the side has coins enough.
        item.proximaActivacion = 1e9f;
        item.Desactivar();
    }
    // Writes a unit as side and kind, so "1:2" is side 1 with kind 2, and an empty cell reads
    // "none" in a failure message.
    static std::string Que(const Defensor* d) {
        return d ? std::to_string(d->numPlayer) + ":" + std::to_string(int(d->tipoDefensor)) : "none";
    }
    static int AtacantesDe(int lado) {
        int n = 0;
        for (Atacante* a : Atacantes()) n += a->numPlayer == lado;
        return n;
    }
};

TEST_F(BotAtaqueDefensaTest, AnAttackerInItsHalfIsMetByAGunThenAWallThenAnAmplifierOnItsRow) {
    const std::string pistolero2 = "1:2", barrera2 = "1:4", barrera1 = "1:3", amplificador = "1:8";
    using T = TipoDefensor;
    struct Caso {
        const char* que;
        // Items held back, and blue defenders already on row 2 (kind, column).
        std::vector<T> apagados;
        std::vector<std::pair<T, int>> puestos;
        int x;
        std::string espera;
    };
    // The attacker stands at column 6. Guns are tried from column 10 towards it, so a taken 10
    // gives 9; walls go to the first cell past it, 7. In the last case the gun at 9 gets its
    // amplifier in front, at 8.
    const Caso casos[] = {
        {"the fast gun at the back", {}, {}, 10, pistolero2},
        {"the back cell taken: the next column", {}, {{T::barrera1, 10}}, 9, pistolero2},
        {"no gun: the strong wall, past the attacker's own cell", {T::pistolero1, T::pistolero2}, {}, 7, barrera2},
        {"only the weak wall", {T::pistolero1, T::pistolero2, T::barrera2}, {}, 7, barrera1},
        {"no gun, no wall: an amplifier before a gun of the row", {T::pistolero1, T::pistolero2, T::barrera1, T::barrera2},
         {{T::pistolero1, 9}}, 8, amplificador},
    };
    for (const Caso& c : casos) {
        // Opens the game again for each case, so units and held-back items do not carry over.
        G031_AtaqueDefensa& juego = Preparar();
        // A red attacker at rounded x 6 in row 2, standing still.
        PonerAtacante(0, TipoAtacante::atacante1, 6.2f, 2, true);
        for (const auto& [tipo, x] : c.puestos) PonerDefensor(1, tipo, x, 2);
        for (T tipo : c.apagados) Apagar(1, tipo);
        // Read after the setup, so that a lower count can only come from the bot's own purchase.
        const int primas = juego.Primas(1);
        BotAtaqueDefensa(juego, 1).EjecutarIA();
        StepFrames(1);
        EXPECT_EQ(Que(DefensorEn(c.x, 2)), c.espera) << c.que;
        EXPECT_EQ(Que(DefensorEn(6, 2)), "none") << c.que << ": a cell holding an attacker is not free";
        EXPECT_LT(juego.Primas(1), primas) << c.que << ": paid through the item";
        EXPECT_EQ(AtacantesDe(1), 0) << c.que << ": a defence step does not attack";
    }
}

TEST_F(BotAtaqueDefensaTest, WithoutAnAttackerInItsHalfTheStrongestRowIsDefended) {
    G031_AtaqueDefensa& juego = Preparar();
    PonerAtacante(0, TipoAtacante::atacante1, 3, 1, true);
    PonerAtacante(0, TipoAtacante::atacante1, 1, 4, true);
    PonerAtacante(0, TipoAtacante::atacante2, 2, 4, true);
    BotAtaqueDefensa bot(juego, 1);
    BotAtaqueDefensa::PorFila fuerzas{}, cercania{};
    bot.IA_DatosAtaque(fuerzas, cercania);
    // Strength adds up over a row: the two kinds in row 4 give 1 + 2 = 3. Closeness is the
    // furthest column reached, so row 4 has 2 from its attackers at 1 and 2.
    EXPECT_EQ(fuerzas, (BotAtaqueDefensa::PorFila{0, 1, 0, 0, 3, 0}));
    EXPECT_EQ(cercania, (BotAtaqueDefensa::PorFila{0, 3, 0, 0, 2, 0}));
    // Row 4 is defended for its strength of 3, even though the attacker in row 1 has come closer.
    bot.EjecutarIA();
    StepFrames(1);
    EXPECT_EQ(Que(DefensorEn(10, 4)), "1:2");
}

TEST_F(BotAtaqueDefensaTest, AnAttackerPastColumnNineOrAnEmptyBoardGetsARandomStep) {
    // Each step attacks or builds, never both; over a few steps both happen.
    for (const bool conAtacante : {false, true}) {
        G031_AtaqueDefensa& juego = Preparar();
        // 9.6 rounds to 10, so this attacker is past column 9 and does not count as one to defend
        // against.
        if (conAtacante) PonerAtacante(0, TipoAtacante::atacante1, 9.6f, 2, true);
        std::set<std::string> vistos;
        // Captures the log from here on, so that the end of the loop can tell whether any step
        // went into defending a row.
        engine::LogCapture registro;
        // The choice is random, so a dozen steps give both kinds of step room to turn up.
        for (int paso = 0; paso < 12; ++paso) {
            const size_t defensores = Defensores().size();
            const int atacantes = AtacantesDe(1);
            BotAtaqueDefensa(juego, 1).EjecutarIA();
            StepFrames(1);
            const bool construyo = Defensores().size() > defensores;
            const bool ataco = AtacantesDe(1) > atacantes;
            // The two flags must differ: a step that did nothing fails here just as one that did
            // both.
            EXPECT_NE(construyo, ataco) << paso;
            vistos.insert(construyo ? "defence" : "attack");
            // Clears the cooldowns so that every step chooses from a full bar; the frame after it
            // lights the items.
            for (const auto& item : juego.Items(1)) item->proximaActivacion = 0;
            StepFrames(1);
        }
        EXPECT_EQ(vistos, (std::set<std::string>{"attack", "defence"})) << conAtacante;
        EXPECT_FALSE(registro.Contains("IA_RealizarDefensa")) << "no row is defended";
    }
}

TEST_F(BotAtaqueDefensaTest, AFullProducerColumnFallsThroughToTheShuffledItems) {
    G031_AtaqueDefensa& juego = Preparar();
    BotAtaqueDefensa bot(juego, 1);
    // Fills rows 0 to 4 and leaves (11, 5) as the only free cell of the column.
    for (int y = 0; y < 5; ++y) PonerDefensor(1, TipoDefensor::productor, 11, y);
    EXPECT_EQ(bot.IA_NumeroProductores(), 5);
    // Five: the producer still goes on the last free cell of column 11.
    bot.IA_Defensa();
    StepFrames(1);
    EXPECT_EQ(Que(DefensorEn(11, 5)), "1:0");
    EXPECT_EQ(bot.IA_NumeroProductores(), 6);
    // With the cooldown cleared and a frame run, the refusal below comes from the full column and
    // not from an unlit item.
    Def(1, TipoDefensor::productor).proximaActivacion = 0;
    StepFrames(1);
    EXPECT_FALSE(bot.IA_ColocarProductor(Def(1, TipoDefensor::productor)));
    const size_t antes = Defensores().size();
    bot.IA_Defensa();
    StepFrames(1);
    // One more unit with the producer count still at 6 means that the step built something else.
    ASSERT_EQ(Defensores().size(), antes + 1);
    EXPECT_EQ(bot.IA_NumeroProductores(), 6);
}

TEST_F(BotAtaqueDefensaTest, ItCollectsOneOfItsOwnCoinsACall) {
    G031_AtaqueDefensa& juego = Preparar();
    // One coin for red and two for blue, so two calls can succeed and a third has nothing left to
    // take.
    for (const auto& [lado, x] : std::vector<std::pair<int, float>>{{0, 1}, {1, 7}, {1, 8}}) {
        Prima* p = juego.poolPrimas->ObtenerElemento()->GetComponent<Prima>();
        p->ConfigurarPrima(lado, true, x, 5);
        p->gameObject().SetActive(true);
    }
    BotAtaqueDefensa bot(juego, 1);
    // Lists the owner of each coin already picked up, which shows both how many were taken and
    // whose they were.
    const auto recogidas = [] {
        std::vector<std::string> r;
        for (Prima* p : Primas())
            if (p->recogido) r.push_back(std::to_string(p->numPlayer));
        return r;
    };
    bot.IA_CogerPrima();
    EXPECT_EQ(recogidas(), (std::vector<std::string>{"1"}));
    bot.IA_CogerPrima();
    EXPECT_EQ(recogidas(), (std::vector<std::string>{"1", "1"})) << "the one already flying is passed over";
    bot.IA_CogerPrima();
    EXPECT_EQ(recogidas().size(), 2u) << "red's coin is not the bot's";
}

TEST_F(BotAtaqueDefensaTest, PlayingRedItMirrorsTheBoard) {
    G031_AtaqueDefensa& juego = Preparar();
    // A blue attacker at rounded x 5 is in red's half, as one at 6 is in blue's.
    PonerAtacante(1, TipoAtacante::atacante1, 4.8f, 3, true);
    BotAtaqueDefensa(juego, 0).EjecutarIA();
    StepFrames(1);
    // Blue's back gun column 10 becomes 11 - 10 = 1 for red.
    EXPECT_EQ(Que(DefensorEn(1, 3)), "0:2");
    BotAtaqueDefensa bot(juego, 0);
    bot.IA_ColocarProductor(Def(0, TipoDefensor::productor));
    StepFrames(1);
    // The producer column mirrors from 11 to 0 in the same way.
    EXPECT_EQ(Que(DefensorEn(0, 5)), "0:0");
}

TEST_F(BotAtaqueDefensaTest, ASeatHandedToTheBotPlaysOnlyItsOwnItemsAndWinsForEitherSide) {
    for (int lado = 0; lado < 2; ++lado) {
        // Each side on a fresh run, so only that seat is the bot's.
        TearDown();
        SetUp();
        menu.llamadas.clear();
        VariablesGlobales& globales = ArrancarDevice(2);
        globales.EntregarAsientoAlBot(lado);
        G031_AtaqueDefensa& juego = Abrir();
        std::set<int> tipos;
        int minimo = 1000;
        // The condition also gathers data while it is being polled: the kinds the bot has built
        // and its lowest coin count. A defender of the other side is stored as -1, which the check
        // of allowed kinds below then rejects.
        ASSERT_TRUE(CorrerHasta(
            [&] {
                for (Defensor* d : Defensores()) tipos.insert(d->numPlayer == lado ? int(d->tipoDefensor) : -1);
                minimo = std::min(minimo, juego.Primas(lado));
                return !juego.jugando;
            },
            300));
        EXPECT_EQ(Orden(), (std::vector<int>{lado, 1 - lado}));
        EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
        // Producers, guns, walls, amplifiers only; never the other side's units, never in debt.
        for (int t : tipos) EXPECT_TRUE(t == 0 || t == 1 || t == 2 || t == 3 || t == 4 || t == 8) << t;
        EXPECT_GE(minimo, 0);
        // Walks all 72 cells: a null everywhere means that the bot left no cell blocked.
        for (int x = 0; x < 12; ++x)
            for (int y = 0; y < 6; ++y) EXPECT_EQ(juego.Bloqueo(x, y), nullptr);
        // The time scale belongs to the engine and not to one game, so it is put back before the
        // next round.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(BotAtaqueDefensaTest, InSingleTheBotStepsAboutOnceASecondFromTheFirstFrame) {
    G031_AtaqueDefensa& juego = Single(1);
    // This is the time left until the first step. The lower bound gives 0.02 s away for the frames
    // that have already run.
    const float primero = juego.IA_proximoMovimiento[1] - engine::Time::time();
    EXPECT_GE(primero, 0.8f - 0.02f);
    EXPECT_LE(primero, 1.2f);
    EXPECT_EQ(juego.IA_proximoMovimiento[0], 0) << "red is the person's";
    // 1.3 s is longer than the longest first wait of 1.2 s, so the step has fallen due and a new
    // time must be set; the slack of 0.05 s allows for one due just now.
    StepSeconds(1.3f);
    EXPECT_GT(juego.IA_proximoMovimiento[1] - engine::Time::time(), -0.05f);
}

}  // namespace
}  // namespace G031_AtaqueDefensa
