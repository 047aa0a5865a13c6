/*
 * Checks the word lists of the word games: how a comma-separated string becomes the words of a
 * category, how names are normalised, what the built-in English and Spanish lists hold, and how
 * words are drawn from them. The small helpers turn a category into plain or normalised strings,
 * which the tests compare with fixed tables and with the results of draws. The draws use the
 * engine's shared random generator, so each test seeds it first; several also count the draws,
 * which makes the number of random calls part of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/words/Categorias.h"
#include "framework/words/PalabrasEn.h"
#include "framework/words/PalabrasEs.h"
#include "framework/words/PalabrasJuegos.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using Utilidades::Categorias;
using Utilidades::PalabrasEn;
using Utilidades::PalabrasEs;
using Utilidades::PalabrasJuegos;

namespace {
struct FilaCategoria {
    const char* nombre;
    size_t palabras;
};

// The order matters, since rows are matched to categories by index. The counts add up to 1760, the
// total expected again in the statistics test at the end, so adding a word means changing both
// places.
const std::vector<FilaCategoria> kIngles = {
    {"the body", 57},          {"animals", 119},           {"Professions", 57},
    {"Describing people", 60}, {"fruit", 31},              {"Vegetables", 33},
    {"food", 138},             {"The Universe", 45},       {"Geography", 76},
    {"Health", 47},            {"Country, Nation", 159},   {"The Office", 48},
    {"The house", 88},         {"Clothes", 50},            {"Transport, travel", 138},
    {"Economy, Commerce", 97}, {"country capital", 157},   {"Tools", 53},
    {"City", 307}};

// These counts add up to 1765, which the statistics test repeats for Spanish.
const std::vector<FilaCategoria> kEspanol = {
    {"cuerpo humano", 46},        {"animales", 110},          {"profesion", 60},
    {"describir gente", 69},      {"fruta", 31},              {"verdura, hortaliza", 30},
    {"Alimento", 137},            {"El Universo", 44},        {"Geografía", 75},
    {"Salud", 51},                {"País, nación", 160},      {"La oficina", 55},
    {"La casa", 101},             {"Ropa, vestuario", 61},    {"Transporte, viajes", 152},
    {"Economía, comercio", 90},   {"Capital de país", 167},   {"Herramientas", 55},
    {"Ciudad", 271}};

std::vector<std::string> Nombres(const Categorias& categoria) {
    std::vector<std::string> nombres;
    for (const auto& palabra : categoria.palabras) nombres.push_back(palabra.nombrePalabra);
    return nombres;
}

std::vector<std::string> Normalizadas(const Categorias& categoria) {
    std::vector<std::string> nombres;
    for (const auto& palabra : categoria.palabras) nombres.push_back(PalabrasJuegos::Normalizar(palabra.nombrePalabra));
    return nombres;
}

// Works byte by byte, so a space, a hyphen, a digit or an accented letter, which takes two bytes
// in UTF-8, makes it false. Empty text is false as well.
bool SoloAZ(const std::string& texto) {
    return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Takes a normalised name, because that is the form the draws return. The result points into the
// list and is valid only while the list lives unchanged; null means no category has that name.
const Categorias* BuscarPorNombreNormalizado(const PalabrasJuegos& lista, const std::string& nombre) {
    for (const Categorias& c : lista.categorias) {
        if (PalabrasJuegos::Normalizar(c.nombreCategoria) == nombre) return &c;
    }
    return nullptr;
}

void ComprobarTabla(const PalabrasJuegos& lista, const std::vector<FilaCategoria>& tabla) {
    // Must stop here on a mismatch, because the loop below uses the index of the table for the
    // categories too.
    ASSERT_EQ(lista.categorias.size(), tabla.size());
    size_t total = 0;
    for (size_t i = 0; i < tabla.size(); ++i) {
        const Categorias& categoria = lista.categorias[i];
        EXPECT_EQ(categoria.nombreCategoria, tabla[i].nombre) << "category " << i;
        EXPECT_EQ(categoria.palabras.size(), tabla[i].palabras) << categoria.nombreCategoria;
        total += categoria.palabras.size();
        for (const std::string& palabra : Normalizadas(categoria)) {
            EXPECT_TRUE(SoloAZ(palabra)) << categoria.nombreCategoria << ": '" << palabra << "'";
        }
    }
    size_t esperado = 0;
    for (const FilaCategoria& fila : tabla) esperado += fila.palabras;
    EXPECT_EQ(total, esperado);
}

std::vector<std::string> Primeras(const Categorias& categoria, size_t n) {
    std::vector<std::string> nombres = Nombres(categoria);
    // The limit keeps resize from padding a short category with empty strings.
    nombres.resize(std::min(n, nombres.size()));
    return nombres;
}
}  // namespace

TEST(CategoriasCadena, SplitsAtCommasAndTrimsEachWord) {
    struct Caso {
        const char* cadena;
        std::vector<std::string> palabras;
    };
    // Tabs and line breaks around a word are trimmed like spaces, so a list may be spread over
    // several lines. Accented letters have to pass through whole.
    const Caso casos[] = {
        {"Uno,Dos", {"Uno", "Dos"}},
        {"  Uno ,   Dos  ", {"Uno", "Dos"}},
        {"\tUno,\nDos\r\n, Tres", {"Uno", "Dos", "Tres"}},
        {"Solo", {"Solo"}},
        {"Arándano, Pâté", {"Arándano", "Pâté"}},
    };
    for (const Caso& caso : casos) {
        Categorias categoria("prueba");
        categoria.CadenaDePalabras(caso.cadena);
        EXPECT_EQ(Nombres(categoria), caso.palabras) << "'" << caso.cadena << "'";
    }
}

TEST(CategoriasCadena, StartsEmptyAndAppendsInOrder) {
    Categorias categoria("fruta");
    EXPECT_EQ(categoria.nombreCategoria, "fruta");
    EXPECT_TRUE(categoria.palabras.empty());
    categoria.CadenaDePalabras("Pera, Uva");
    // A second call adds to the words already there and does not remove repeats, so "Pera" appears
    // twice.
    categoria.CadenaDePalabras("Pera");
    EXPECT_EQ(Nombres(categoria), (std::vector<std::string>{"Pera", "Uva", "Pera"}));
}

TEST(PalabrasNormalizar, LowersStripsAccentsThenRaises) {
    struct Caso {
        const char* entrada;
        const char* salida;
    };
    // "ÁRBOL" becomes "árbol", then "arbol", then "ARBOL". "Ñandú" ends as "ñANDU" because the
    // last step raises ASCII letters only, so a built-in word with ñ would fail the A to Z check
    // of the list tests. The multiplication sign sits among the accented capitals in Unicode, 32
    // places before the division sign, and a lower-casing that shifted the whole range would turn
    // it into that.
    const Caso casos[] = {
        {"Geografía", "GEOGRAFIA"},
        {"País, nación", "PAIS, NACION"},
        {"Arándano", "ARANDANO"},
        {"Pâté", "PATE"},
        {"ÁRBOL", "ARBOL"},          // capitals reach the accent step through lower-casing
        {"ÉÈËÊ ÍÌÏÎ ÓÒÖÔ ÚÙÜÛ", "EEEE IIII OOOO UUUU"},
        {"àäâ èëê ìïî òöô ùüû", "AAA EEE III OOO UUU"},
        {"Pingüino", "PINGUINO"},
        {"MiXto", "MIXTO"},
        {"a|b", "AAB"},              // the bar is in the first vowel class
        {"Ñandú", "ñANDU"},          // only ASCII is raised; ñ is no vowel
        {"×", "×"},                  // the multiplication sign is not a capital
        {"", ""},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(PalabrasJuegos::Normalizar(caso.entrada), caso.salida) << caso.entrada;
    }
}

TEST(PalabrasNormalizar, QuitAccentsTouchesOnlyLowerCaseAccentedVowelsAndTheBar) {
    EXPECT_EQ(PalabrasJuegos::QuitAccents("áàäâ éèëê íìïî óòöô úùüû"), "aaaa eeee iiii oooo uuuu");
    // The capital Á is left as it is, which is why Normalizar has to lower the text before this
    // step.
    EXPECT_EQ(PalabrasJuegos::QuitAccents("Árbol ñ ç |"), "Árbol ñ ç a");
    EXPECT_EQ(PalabrasJuegos::QuitAccents("Sin Acentos"), "Sin Acentos");
}

TEST(PalabrasListas, EnglishCategoriesMatchTheTable) {
    ComprobarTabla(PalabrasEn(), kIngles);
}

TEST(PalabrasListas, SpanishCategoriesMatchTheTable) {
    ComprobarTabla(PalabrasEs(), kEspanol);
}

TEST(PalabrasListas, ListsOpenWithTheirKnownWords) {
    const PalabrasEn en;
    EXPECT_EQ(Primeras(en.categorias[0], 3), (std::vector<std::string>{"Joint", "Chin", "Mouth"}));
    EXPECT_EQ(Primeras(en.categorias[4], 3), (std::vector<std::string>{"Avocado", "Apricot", "Bilberry"}));
    const PalabrasEs es;
    EXPECT_EQ(Primeras(es.categorias[0], 3), (std::vector<std::string>{"Articulación", "Boca", "Brazo"}));
    EXPECT_EQ(Primeras(es.categorias[4], 3), (std::vector<std::string>{"Aguacate", "Albericoque", "Arándano"}));
}

TEST(PalabrasListas, SpanishNamesNormaliseAsTheGameShowsThem) {
    const PalabrasEs es;
    EXPECT_EQ(PalabrasJuegos::Normalizar(es.categorias[8].nombreCategoria), "GEOGRAFIA");
    EXPECT_EQ(PalabrasJuegos::Normalizar(es.categorias[10].nombreCategoria), "PAIS, NACION");
    EXPECT_EQ(PalabrasJuegos::Normalizar(es.categorias[4].palabras[2].nombrePalabra), "ARANDANO");
}

TEST(PalabrasListas, RepeatsWithinACategoryAreRare) {
    for (const std::string idioma : {"en", "es"}) {
        const std::unique_ptr<PalabrasJuegos> lista = PalabrasJuegos::ParaIdioma(idioma);
        for (const Categorias& categoria : lista->categorias) {
            const std::vector<std::string> palabras = Normalizadas(categoria);
            const std::set<std::string> distintas(palabras.begin(), palabras.end());
            // Asks for at least 95% distinct words using whole numbers, so nothing is rounded. For
            // 31 words, 30 distinct pass (600 against 589) and 29 fail (580 against 589), which
            // allows one repeat. The words are compared after normalising, so two that differ only
            // in accents count as a repeat.
            EXPECT_GE(distintas.size() * 20, palabras.size() * 19) << categoria.nombreCategoria;
        }
    }
}

TEST(PalabrasIdioma, OnlyEnChoosesEnglish) {
    struct Caso {
        const char* idioma;
        bool ingles;
    };
    // The code must be exactly "en": other capitals or a trailing space do not count. Everything
    // else here, the empty text included, gives the Spanish list and not null.
    const Caso casos[] = {{"en", true}, {"es", false}, {"", false}, {"EN", false}, {"fr", false}, {"en ", false}};
    for (const Caso& caso : casos) {
        const std::unique_ptr<PalabrasJuegos> lista = PalabrasJuegos::ParaIdioma(caso.idioma);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(dynamic_cast<PalabrasEn*>(lista.get()) != nullptr, caso.ingles) << "'" << caso.idioma << "'";
        EXPECT_EQ(dynamic_cast<PalabrasEs*>(lista.get()) != nullptr, !caso.ingles) << "'" << caso.idioma << "'";
        EXPECT_EQ(lista->categorias[0].nombreCategoria, caso.ingles ? "the body" : "cuerpo humano");
    }
}

// Category first, then a word of it, each one uniform draw with the upper bound excluded.
TEST(PalabrasSorteo, SeededDrawPicksCategoryThenWord) {
    const PalabrasEs es;
    for (uint64_t semilla : {1u, 2u, 99u, 12345u}) {
        engine::Random::InitState(semilla);
        // Repeats by hand the draws the method should make. The upper bound is excluded, so this
        // gives an index from 0 to 18 for the 19 categories.
        const int c = engine::Random::Range(0, 19);
        const auto& categoria = es.categorias[static_cast<size_t>(c)];
        const int w = engine::Random::Range(0, static_cast<int>(categoria.palabras.size()));

        // Seeding again with the same value makes the method see the same numbers as the two draws
        // above. It also restarts the draw count; otherwise the next check would find 4 instead of
        // 2.
        engine::Random::InitState(semilla);
        const std::array<std::string, 2> resultado = es.CategoriaYPalabraAleatoria();
        EXPECT_EQ(engine::Random::drawCount(), 2u);
        EXPECT_EQ(resultado[0], PalabrasJuegos::Normalizar(categoria.nombreCategoria));
        EXPECT_EQ(resultado[1], PalabrasJuegos::Normalizar(categoria.palabras[static_cast<size_t>(w)].nombrePalabra));
    }
}

TEST(PalabrasSorteo, EveryDrawIsAWordOfTheDrawnCategory) {
    for (const std::string idioma : {"en", "es"}) {
        const std::unique_ptr<PalabrasJuegos> lista = PalabrasJuegos::ParaIdioma(idioma);
        std::map<std::string, std::set<std::string>> porCategoria;
        for (const Categorias& c : lista->categorias) {
            const std::vector<std::string> palabras = Normalizadas(c);
            porCategoria[PalabrasJuegos::Normalizar(c.nombreCategoria)].insert(palabras.begin(), palabras.end());
        }
        engine::Random::InitState(7);
        std::set<std::string> categoriasVistas;
        // With 19 categories, 2000 draws give about 105 each, so missing one is practically
        // impossible if the choice is even. The fixed seed makes every run the same.
        for (int i = 0; i < 2000; ++i) {
            const std::array<std::string, 2> r = lista->CategoriaYPalabraAleatoria();
            // Has to stop the test for an unknown name, because operator[] on the next line would
            // otherwise add an empty entry for it.
            ASSERT_EQ(porCategoria.count(r[0]), 1u) << r[0];
            EXPECT_EQ(porCategoria[r[0]].count(r[1]), 1u) << r[0] << " / " << r[1];
            EXPECT_TRUE(SoloAZ(r[1])) << r[1];
            categoriasVistas.insert(r[0]);
        }
        EXPECT_EQ(categoriasVistas.size(), 19u) << idioma;
    }
}

TEST(PalabrasSorteo, SeveralWordsComeFromDistinctPositionsOfOneCategory) {
    const PalabrasEn en;
    // 31 is the size of the smallest English category, "fruit", so it is the largest request that
    // any category drawn can fill.
    for (int n : {0, 1, 5, 31}) {
        engine::Random::InitState(31 + uint64_t(n));
        const std::vector<std::string> r = en.CategoriaYPalabraAleatorias(n);
        ASSERT_EQ(r.size(), static_cast<size_t>(n) + 1);
        const Categorias* categoria = BuscarPorNombreNormalizado(en, r[0]);
        ASSERT_NE(categoria, nullptr) << r[0];
        // One draw picks the category and then one is made for each of its words, however many
        // were asked for. "fruit" takes 32 draws even when n is 0.
        EXPECT_EQ(engine::Random::drawCount(), 1 + categoria->palabras.size());
        std::vector<std::string> restantes = Normalizadas(*categoria);
        for (int i = 1; i <= n; ++i) {
            auto it = std::find(restantes.begin(), restantes.end(), r[static_cast<size_t>(i)]);
            ASSERT_NE(it, restantes.end()) << r[static_cast<size_t>(i)];
            // Each word returned uses up one entry of the category, so a word may come out twice
            // only if the category holds it twice.
            restantes.erase(it);
        }
    }
}

TEST(PalabrasSorteo, AllWordsOfACategoryComeOutOnceWhenAllAreAskedFor) {
    PalabrasJuegos lista;
    Categorias categoria("Única");
    categoria.CadenaDePalabras("Pera, Uva, Limón, Higo");
    lista.categorias.push_back(categoria);
    engine::Random::InitState(3);
    std::vector<std::string> r = lista.CategoriaYPalabraAleatorias(4);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], "UNICA");
    // The order of the words is random, so they are sorted before comparing. Sorting starts after
    // the first element because that one must remain the category.
    std::sort(r.begin() + 1, r.end());
    EXPECT_EQ(r, (std::vector<std::string>{"UNICA", "HIGO", "LIMON", "PERA", "UVA"}));
}

TEST(PalabrasEstadisticas, LogsTotalAndCountsByCharacterLength) {
    PalabrasJuegos lista;
    Categorias a("a");
    a.CadenaDePalabras("Sol, Arándano, Té");
    Categorias b("b");
    b.CadenaDePalabras("Luna, Mar, Estrellas");
    lista.categorias = {a, b};

    engine::LogCapture captura;
    // Keeps the long line out of the test output while the capture still receives it. The setting
    // is shared, so it is switched back on right after the call.
    engine::Log::SetEchoToStderr(false);
    lista.PrintContadorLetras();
    engine::Log::SetEchoToStderr(true);
    ASSERT_EQ(captura.entries().size(), 1u);
    const std::string& linea = captura.entries()[0].text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The six words have 3, 8, 2, 4, 3 and 9 letters, which gives one of length 2, two of length 3
    // and one of length 4.
    EXPECT_EQ(linea.rfind("TOTAL: 6 :: (0)=0 (1)=0 (2)=1 (3)=2 (4)=1 (5)=0 ", 0), 0u) << linea;
    EXPECT_NE(linea.find(" (8)=1 "), std::string::npos) << linea;  // "Arándano" counts 8, not its 9 bytes
    EXPECT_NE(linea.find(" (9)=1 "), std::string::npos) << linea;  // "Estrellas"
    // The expected ending is 15 characters long, including the space after the last count. It
    // fixes the lengths listed at 0 to 29.
    EXPECT_EQ(linea.substr(linea.size() - 15), " (28)=0 (29)=0 ");
}

TEST(PalabrasEstadisticas, TotalsCoverEveryBuiltInWord) {
    engine::LogCapture captura;
    engine::Log::SetEchoToStderr(false);
    PalabrasEn().PrintContadorLetras();
    PalabrasEs().PrintContadorLetras();
    engine::Log::SetEchoToStderr(true);
    ASSERT_EQ(captura.entries().size(), 2u);
    // The totals are the sums of the two category tables above. The zeros for lengths 0 and 1 show
    // that no built-in word is empty or a single letter.
    EXPECT_EQ(captura.entries()[0].text.rfind("TOTAL: 1760 :: (0)=0 (1)=0 ", 0), 0u);
    EXPECT_EQ(captura.entries()[1].text.rfind("TOTAL: 1765 :: (0)=0 (1)=0 ", 0), 0u);
}
