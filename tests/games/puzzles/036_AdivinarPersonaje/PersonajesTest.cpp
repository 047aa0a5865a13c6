// The person table: every count its records must meet, the category-first draw, the display form of a
// name and the clue maps its values need.
#include "games/puzzles/036_AdivinarPersonaje/Personajes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "games/puzzles/036_AdivinarPersonaje/IconosPistas.h"
#include "platform/core/Random.h"

namespace N036_AdivinarPersonaje {
namespace {

using Cuentas = std::map<std::string, int>;

// Taking the array by reference lets the compiler work out N, so one function serves icon tables
// of different lengths. The result is a set, so a repeated key counts once in the size checks
// below.
template <size_t N>
std::set<std::string> Claves(const Icono (&iconos)[N]) {
    std::set<std::string> claves;
    for (const Icono& i : iconos) claves.insert(std::string(i.clave));
    return claves;
}

// Counts spaces and adds one, so it is right only for names with single spaces between words:
// "Martin Luther King Junior" has 3 spaces and gives 4. An empty name would give 1.
int Palabras(const std::string& nombre) { return int(std::count(nombre.begin(), nombre.end(), ' ')) + 1; }

TEST(PersonajesTabla, CategoriesAndSexesMeetTheirCounts) {
    const Personajes tabla;
    ASSERT_EQ(tabla.lista.size(), 341u);
    // Men are counted in first and women in second. A category seen for the first time starts at
    // zero for both.
    std::map<std::string, std::pair<int, int>> porCategoria;
    int hombres = 0, mujeres = 0;
    for (const Personaje& p : tabla.lista) {
        // The test must stop on any other value, since the counts below treat whatever is not "M"
        // as a woman.
        ASSERT_TRUE(p.sexo == "M" || p.sexo == "F") << p.nombre;
        (p.sexo == "M" ? porCategoria[p.categoria].first : porCategoria[p.categoria].second)++;
        (p.sexo == "M" ? hombres : mujeres)++;
        EXPECT_EQ(p.nivel, 1) << p.nombre;
    }
    // The pairs add up to the totals: 250 men and 91 women make the 341 records. A record added to
    // the table changes its pair here, one of the two totals and the size above.
    const std::map<std::string, std::pair<int, int>> esperado = {
        {"sport", {66, 8}},      {"cinema", {41, 42}},  {"music", {33, 18}},
        {"politician", {27, 11}}, {"science", {61, 4}}, {"influencer", {22, 8}},
    };
    EXPECT_EQ(porCategoria, esperado);
    EXPECT_EQ(hombres, 250);
    EXPECT_EQ(mujeres, 91);
    // Grouped in this order, every record of a category together.
    EXPECT_EQ(tabla.Categorias(),
              (std::vector<std::string>{"sport", "cinema", "music", "politician", "science", "influencer"}));
    // Notes a category only when it differs from the one before. If a category came back after
    // another had started, it would be listed twice and the comparison would fail.
    std::vector<std::string> enOrden;
    for (const Personaje& p : tabla.lista)
        if (enOrden.empty() || enOrden.back() != p.categoria) enOrden.push_back(p.categoria);
    EXPECT_EQ(enOrden, tabla.Categorias());
}

TEST(PersonajesTabla, SportsAndCountriesMeetTheirCounts) {
    const Personajes tabla;
    Cuentas deportes, paises;
    for (const Personaje& p : tabla.lista) {
        // Compares two truths, so it fails both ways: a sports person with no sport, and anyone
        // else with one.
        EXPECT_EQ(p.categoria == "sport", !p.subcategoria.empty()) << p.nombre;
        if (!p.subcategoria.empty()) deportes[p.subcategoria]++;
        paises[p.pais]++;
    }
    // The 21 sports add up to 74, the 66 men and 8 women of the sport category.
    const Cuentas deportesEsperados = {
        {"motoring", 8},     {"tennis", 8},       {"athletics", 7},        {"cycling", 7},   {"football", 7},
        {"basketball", 6},   {"skiing", 4},       {"swimming", 4},         {"boxing", 3},    {"gymnastics", 3},
        {"ice hockey", 3},   {"motorcycling", 3}, {"american football", 2}, {"golf", 2},     {"baseball", 1},
        {"handball", 1},     {"judo", 1},         {"martial arts", 1},     {"rugby", 1},     {"surf", 1},
        {"weightlifting", 1},
    };
    EXPECT_EQ(deportes, deportesEsperados);
    // Not const, because the two loops below add the countries that have two records or one. In
    // all there are 44 countries, and their counts add up to 341.
    Cuentas paisesEsperados = {
        {"united states", 122}, {"united kingdom", 54}, {"france", 19},     {"spain", 19},  {"germany", 18},
        {"italy", 13},          {"canada", 9},          {"brazil", 8},      {"australia", 7}, {"sweden", 7},
        {"russia", 6},          {"austria", 5},         {"mexico", 4},      {"switzerland", 4}, {"india", 3},
        {"ireland", 3},
    };
    for (const char* dos : {"argentina", "chile", "china", "denmark", "indonesia", "jamaica", "japan", "kenya",
                            "philippines", "poland", "romania", "south africa"})
        paisesEsperados[dos] = 2;
    for (const char* uno : {"belgium", "croatia", "czech republic", "ecuador", "el salvador", "ethiopia", "holland",
                            "lithuania", "new zealand", "norway", "portugal", "serbia", "thailand", "turkey", "ukraine",
                            "venezuela"})
        paisesEsperados[uno] = 1;
    EXPECT_EQ(paises, paisesEsperados);
}

TEST(PersonajesTabla, NamesAndYearsHaveTheirForm) {
    const Personajes tabla;
    std::set<std::string> vistos;
    Cuentas palabras;
    // Counts names with a byte of 0x80 or more, which in UTF-8 means a character outside ASCII.
    // The cast to unsigned matters because a plain char may be signed, and such bytes would then
    // be negative.
    int acentuados = 0;
    // The minimums start above any value expected and the maximums at 0, so the first record
    // replaces them.
    size_t masLetras = 0, menosLetras = 99, masLargo = 0;
    int primerAnio = 9999, ultimoAnio = 0;
    for (const Personaje& p : tabla.lista) {
        // insert gives false in second when the name was already there, so this catches
        // duplicates, compared as written in the table.
        EXPECT_TRUE(vistos.insert(p.nombre).second) << "twice: " << p.nombre;
        palabras[std::to_string(Palabras(p.nombre))]++;
        if (std::any_of(p.nombre.begin(), p.nombre.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            acentuados++;
        // The display form is what the slots and buttons show: letters A to Z and single spaces.
        const std::string forma = Personajes::FormaMostrada(p.nombre);
        // An equal word count shows that the change of form neither adds nor drops a space, so the
        // slots keep the words apart as the name does.
        EXPECT_EQ(Palabras(forma), Palabras(p.nombre)) << p.nombre;
        EXPECT_EQ(forma.find("  "), std::string::npos) << p.nombre;
        EXPECT_TRUE(forma.front() != ' ' && forma.back() != ' ') << p.nombre;
        // Checked byte by byte. An accented letter left in the form would take more than one byte
        // in UTF-8, and none of those bytes falls between A and Z.
        for (char c : forma) EXPECT_TRUE(c == ' ' || (c >= 'A' && c <= 'Z')) << p.nombre;
        // Takes off the spaces, one fewer than the words. The longest form has 25 characters in 4
        // words, so 25 - 3 = 22 letters.
        const size_t letras = forma.size() - size_t(Palabras(forma) - 1);
        masLetras = std::max(masLetras, letras);
        menosLetras = std::min(menosLetras, letras);
        masLargo = std::max(masLargo, forma.size());
        EXPECT_GE(letras, 7u) << p.nombre;
        EXPECT_LE(letras, 22u) << p.nombre;
        EXPECT_GE(forma.size(), 8u) << p.nombre;
        EXPECT_LE(forma.size(), 25u) << p.nombre;
        // Asserted before std::stoi, which throws on text without a number. Three digits are
        // allowed because the table reaches back before the year 1000.
        ASSERT_TRUE(p.nacimiento.size() == 3 || p.nacimiento.size() == 4) << p.nombre;
        for (char c : p.nacimiento) ASSERT_TRUE(c >= '0' && c <= '9') << p.nombre;
        primerAnio = std::min(primerAnio, std::stoi(p.nacimiento));
        ultimoAnio = std::max(ultimoAnio, std::stoi(p.nacimiento));
    }
    // The number of words is the key, as text. The three counts add up to the 341 records.
    EXPECT_EQ(palabras, (Cuentas{{"2", 314}, {"3", 24}, {"4", 3}}));
    EXPECT_EQ(acentuados, 1);
    // The rows of slots and buttons are sized for the longest name and the most letters.
    EXPECT_EQ(masLargo, 25u);
    EXPECT_EQ(masLetras, 22u);
    EXPECT_EQ(menosLetras, 7u);
    // Unlike the lengths above, which must match exactly, the years only have to stay inside this
    // range.
    EXPECT_GE(primerAnio, 163);
    EXPECT_LE(ultimoAnio, 2004);
}

TEST(PersonajesTabla, EveryValueHasItsIconButTheCountryWithoutAFlag) {
    const Personajes tabla;
    const std::set<std::string> categorias = Claves(kIconosCategorias), deportes = Claves(kIconosSubcategorias),
                                sexos = Claves(kIconosSexo), banderas = Claves(kIconosBanderas);
    EXPECT_EQ(categorias.size(), 6u);
    EXPECT_EQ(deportes.size(), 21u);
    EXPECT_EQ(sexos.size(), 2u);
    EXPECT_EQ(banderas.size(), 44u);
    // Gathers the countries with no flag in a set, so the check below names the exact exception
    // and does not just count it.
    std::set<std::string> sinBandera, paises;
    for (const Personaje& p : tabla.lista) {
        EXPECT_TRUE(categorias.count(p.categoria)) << p.nombre;
        EXPECT_TRUE(sexos.count(p.sexo)) << p.nombre;
        if (!p.subcategoria.empty()) {
            EXPECT_TRUE(deportes.count(p.subcategoria)) << p.nombre;
        }
        if (!banderas.count(p.pais)) sinBandera.insert(p.pais);
        paises.insert(p.pais);
    }
    EXPECT_EQ(sinBandera, (std::set<std::string>{"new zealand"}));
    // This is a flag that no record uses. The table has 44 countries, 43 of them with a flag, and
    // this one brings the flags back to 44.
    EXPECT_FALSE(paises.count("vietnam"));
    // The icon indices the maps use, as listed.
    EXPECT_EQ(kIconosBanderas[15].clave, "vietnam");
    EXPECT_EQ(kIconosBanderas[43].clave, "el salvador");
    EXPECT_EQ(kIconosCategorias[0].clave, "cinema");
    EXPECT_EQ(kIconosSubcategorias[20].clave, "rugby");
    EXPECT_EQ(kIconosSexo[1].clave, "F");
}

// Only the vowels lose their marks: Ñ comes through as it is. A name with it would fail the A to Z
// check on the table above.
TEST(PersonajesNombre, DisplayFormTakesAccentsOffAndUpperCases) {
    struct Caso {
        const char* nombre;
        const char* forma;
    };
    const Caso casos[] = {
        {"Penélope Cruz", "PENELOPE CRUZ"},
        {"àäâ èëê ìïî òöô ùüû", "AAA EEE III OOO UUU"},
        // Upper-case accented vowels are lower-cased first, so they come out plain too.
        {"Émile Zola", "EMILE ZOLA"},
        {"Ñandú", "ÑANDU"},
        {"LeBron James", "LEBRON JAMES"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Personajes::FormaMostrada(c.nombre), c.forma) << c.nombre;
    // QuitAccents alone leaves the upper-case ones.
    EXPECT_EQ(Personajes::QuitAccents("Éé"), "Ée");
}

TEST(PersonajesSorteo, ADrawnRecordKeepsItsDisplayFormInTheTable) {
    Personajes tabla;
    // With a single record the draw has only one possible result, so no random seed is needed.
    tabla.lista = {Personaje("Penélope Cruz", 1, "F", "cinema", "", "spain", "1974")};
    EXPECT_EQ(tabla.PersonajeCategoria("cinema").nombre, "PENELOPE CRUZ");
    // The draw writes the new form back into the table. The next draw then starts from a name
    // already in capitals, and the line after this shows that converting it again changes nothing.
    EXPECT_EQ(tabla.lista[0].nombre, "PENELOPE CRUZ");
    EXPECT_EQ(tabla.PersonajeCategoria("cinema").nombre, "PENELOPE CRUZ");
    EXPECT_EQ(tabla.PersonajeCategoria("music").nombre, "") << "a category with no record";
}

TEST(PersonajesSorteo, EachCategoryComesUpAboutAsOftenWhateverItsSize) {
    // A fixed seed makes the draws the same on each run, so the limits below cannot fail by chance
    // from one run to the next.
    engine::Random::InitState(36);
    Personajes tabla;
    Cuentas veces;
    constexpr int kSorteos = 15000;
    for (int k = 0; k < kSorteos; ++k) veces[tabla.Sortear().categoria]++;
    // Only categories that were drawn have an entry, so without this check one that never came up
    // would be missed by the loop.
    ASSERT_EQ(veces.size(), 6u);
    for (const auto& [categoria, n] : veces) {
        // An even share of 15000 draws among 6 categories is 2500. The limits work out at 1950 and
        // 3150, wide enough for chance but too narrow for a draw by number of records, where
        // cinema, with 83 of 341, would get about 3650.
        EXPECT_GT(n, kSorteos * 13 / 100) << categoria;
        EXPECT_LT(n, kSorteos * 21 / 100) << categoria;
    }
    // A person of the smallest category comes up far more often than one of the largest.
    const double influencer = veces["influencer"] / 30.0, cine = veces["cinema"] / 83.0;
    EXPECT_NEAR(influencer / cine, 1.8, 0.2);
}

}  // namespace
}  // namespace N036_AdivinarPersonaje
