/*
 * Checks the list, array and string shuffles against a reference shuffle written here. All of them
 * draw from one shared generator, so a test seeds it, shuffles, and then lets MezclaEsperada seed
 * it again with the same number and replay the draws. Results therefore have to match element by
 * element, not just as a set. The list and string forms return a new sequence, while the array
 * form works in place.
 */
#include "framework/random/Shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/core/Random.h"

using Utilidades::Shuffle;

namespace {
// Gives 0 to n-1, all different, so any misplaced, lost or doubled element shows up in a
// comparison.
std::vector<int> Secuencia(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// The reference rule: for each i in order, swap with j drawn from the whole range [0, n).
std::vector<int> MezclaEsperada(std::vector<int> v, uint64_t semilla) {
    engine::Random::InitState(semilla);
    const int n = static_cast<int>(v.size());
    for (int i = 0; i < n; ++i) {
        const int j = engine::Random::Range(0, n);
        std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]);
    }
    return v;
}

// Takes both vectors by value, so sorting them here leaves the caller's order alone for later
// checks.
bool EsPermutacion(std::vector<int> a, std::vector<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}
}  // namespace

TEST(Shuffle, ListaReturnsAShuffledCopyAndLeavesTheArgument) {
    const std::vector<int> original = Secuencia(20);
    engine::Random::InitState(11);
    const std::vector<int> mezclada = Shuffle<int>::ShuffleLista(original);
    EXPECT_EQ(original, Secuencia(20));
    EXPECT_NE(mezclada.data(), original.data());
    EXPECT_TRUE(EsPermutacion(mezclada, original));
    // An even shuffle could by chance return the starting order; the fixed seed makes this check
    // repeatable.
    EXPECT_NE(mezclada, original);
    // MezclaEsperada reseeds the generator, so it may run only after the shuffle under test has
    // made its draws.
    EXPECT_EQ(mezclada, MezclaEsperada(Secuencia(20), 11));
}

TEST(Shuffle, ArrayShufflesInPlaceAndReturnsTheSameObject) {
    std::vector<int> arr = Secuencia(20);
    engine::Random::InitState(12);
    std::vector<int>& devuelto = Shuffle<int>::ShuffleArray(arr);
    // Compares addresses: the returned reference must be the caller's own vector, not an equal
    // copy.
    EXPECT_EQ(&devuelto, &arr);
    EXPECT_TRUE(EsPermutacion(arr, Secuencia(20)));
    EXPECT_EQ(arr, MezclaEsperada(Secuencia(20), 12));
}

// Drawing j from [i, n) instead of [0, n) would part from the reference within a few seeds.
TEST(Shuffle, FollowsTheWholeRangeSwapRule) {
    for (uint64_t semilla = 1; semilla <= 50; ++semilla) {
        std::vector<int> arr = Secuencia(6);
        engine::Random::InitState(semilla);
        Shuffle<int>::ShuffleArray(arr);
        ASSERT_EQ(arr, MezclaEsperada(Secuencia(6), semilla)) << "seed " << semilla;
    }
}

TEST(Shuffle, MakesExactlyOneDrawPerElementInEveryForm) {
    // Sizes 0 and 1 matter most: a single element has nowhere to go but must still cost one draw.
    // Skipping it would shift every later result taken from the same seed.
    for (int n : {0, 1, 2, 7, 31}) {
        engine::Random::InitState(3);
        const std::vector<int> copia = Shuffle<int>::ShuffleLista(Secuencia(n));
        EXPECT_EQ(engine::Random::drawCount(), uint64_t(n)) << "ShuffleLista n = " << n;

        std::vector<int> arr = Secuencia(n);
        // Seeding resets the draw counter, so each form is counted from zero.
        engine::Random::InitState(3);
        Shuffle<int>::ShuffleArray(arr);
        EXPECT_EQ(engine::Random::drawCount(), uint64_t(n)) << "ShuffleArray n = " << n;

        engine::Random::InitState(3);
        const std::u16string s = Shuffle<int>::ShuffleString(std::u16string(static_cast<size_t>(n), u'x'));
        EXPECT_EQ(engine::Random::drawCount(), uint64_t(n)) << "ShuffleString n = " << n;
        EXPECT_EQ(s.size(), static_cast<size_t>(n));
    }
}

TEST(Shuffle, ShortSequencesComeBackUnchanged) {
    engine::Random::InitState(8);
    EXPECT_TRUE(Shuffle<int>::ShuffleLista({}).empty());
    EXPECT_EQ(Shuffle<int>::ShuffleLista({5}), std::vector<int>{5});
    std::vector<std::string> uno{"solo"};
    EXPECT_EQ(Shuffle<std::string>::ShuffleArray(uno), std::vector<std::string>{"solo"});
    EXPECT_EQ(Shuffle<int>::ShuffleString(u""), u"");
    // A single accented letter is one 16-bit unit here, so it counts as a sequence of length one.
    EXPECT_EQ(Shuffle<int>::ShuffleString(u"\u00e9"), u"\u00e9");
}

TEST(Shuffle, StringKeepsItsSixteenBitUnits) {
    const std::u16string original = u"Arándano-\u00f1\u4e2d";
    engine::Random::InitState(21);
    // The string form works on 16-bit units whatever the class's type argument is: here it is
    // char, elsewhere int.
    std::u16string mezclada = Shuffle<char>::ShuffleString(original);
    EXPECT_EQ(original, u"Arándano-\u00f1\u4e2d");
    EXPECT_NE(mezclada, original);
    std::u16string a = original;
    // Sorting destroys the order, so it comes after the check that the order changed. What remains
    // shows that no unit was lost, doubled or split.
    std::sort(a.begin(), a.end());
    std::sort(mezclada.begin(), mezclada.end());
    EXPECT_EQ(mezclada, a);
}

TEST(Shuffle, MovesNonTrivialElementsIntact) {
    const std::vector<std::string> original{"uno", "dos", "tres", "cuatro", "cinco", "seis"};
    engine::Random::InitState(4);
    // Strings own memory, so a swap that lost or duplicated one would show in the sorted
    // comparison.
    std::vector<std::string> mezclada = Shuffle<std::string>::ShuffleLista(original);
    std::vector<std::string> a = original;
    std::sort(a.begin(), a.end());
    std::sort(mezclada.begin(), mezclada.end());
    EXPECT_EQ(mezclada, a);
}
