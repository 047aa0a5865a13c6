/*
 * Picks random categories and words for the word games and hands them out in one common written
 * form. ParaIdioma chooses the set of lists by language, and AgregarCategoria appends one filled
 * category at a time to categorias, which the const methods then read without changing it. Both
 * random methods draw a category first and then words from inside it, passing the name and the
 * words through Normalizar. The helpers work on raw UTF-8 bytes, where an accented vowel takes
 * two.
 */
#include "framework/words/PalabrasJuegos.h"

#include <utility>

#include "framework/random/Shuffle.h"
#include "framework/words/PalabrasEn.h"
#include "framework/words/PalabrasEs.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Utilidades {
namespace {
constexpr unsigned char kLatin1Prefijo = 0xC3;  // UTF-8 lead byte of U+00C0..U+00FF
// Word lengths 0 to 29 have a counter of their own; a longer word still counts in the total.
constexpr int kLongitudesContadas = 30;

// Lower-cases ASCII and the Latin-1 capitals U+00C0..U+00DE (except the sign U+00D7).
std::string AMinusculas(const std::string& texto) {
    std::string resultado = texto;
    for (size_t i = 0; i < resultado.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(resultado[i]);
        if (c >= 'A' && c <= 'Z') {
            resultado[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == kLatin1Prefijo && i + 1 < resultado.size()) {
            const unsigned char s = static_cast<unsigned char>(resultado[i + 1]);
            // In this block a capital and its small letter lie 0x20 apart in the second byte: Á is
            // C3 81 and becomes C3 A1, á. The lead byte stays as it is.
            if (s >= 0x80 && s <= 0x9E && s != 0x97) resultado[i + 1] = static_cast<char>(s + 0x20);
            // Steps over the second byte, which has been dealt with as part of this pair.
            ++i;
        }
    }
    return resultado;
}

std::string AMayusculas(const std::string& texto) {
    std::string resultado = texto;
    for (char& c : resultado) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return resultado;
}

// Plain vowel for the second UTF-8 byte of an accented lower-case vowel, or 0.
char VocalSinAcento(unsigned char segundo) {
    switch (segundo) {
        case 0xA1: case 0xA0: case 0xA4: case 0xA2: return 'a';  // á à ä â
        case 0xA9: case 0xA8: case 0xAB: case 0xAA: return 'e';  // é è ë ê
        case 0xAD: case 0xAC: case 0xAF: case 0xAE: return 'i';  // í ì ï î
        case 0xB3: case 0xB2: case 0xB6: case 0xB4: return 'o';  // ó ò ö ô
        case 0xBA: case 0xB9: case 0xBC: case 0xBB: return 'u';  // ú ù ü û
        default: return 0;
    }
}

// Length in characters (UTF-8 code points), not bytes.
int LongitudEnCaracteres(const std::string& texto) {
    int longitud = 0;
    for (char c : texto) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "niño" has five
        // bytes but counts as four characters.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++longitud;
    }
    return longitud;
}
}  // namespace

std::unique_ptr<PalabrasJuegos> PalabrasJuegos::ParaIdioma(const std::string& idioma) {
    // The match is exact and case-sensitive, so "EN" also gets the Spanish lists. The caller owns
    // the returned object.
    if (idioma == "en") return std::make_unique<PalabrasEn>();
    return std::make_unique<PalabrasEs>();
}

std::string PalabrasJuegos::QuitAccents(const std::string& inputString) {
    std::string resultado;
    resultado.reserve(inputString.size());
    for (size_t i = 0; i < inputString.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(inputString[i]);
        if (c == '|') {
            // The bar sits in the first vowel class, so it becomes an 'a'.
            resultado += 'a';
            continue;
        }
        if (c == kLatin1Prefijo && i + 1 < inputString.size()) {
            const char vocal = VocalSinAcento(static_cast<unsigned char>(inputString[i + 1]));
            // A pair that is no accented vowel, such as ñ (C3 B1), falls through and is copied
            // unchanged, one byte in each of two passes.
            if (vocal != 0) {
                resultado += vocal;
                ++i;
                continue;
            }
        }
        resultado += static_cast<char>(c);
    }
    return resultado;
}

std::string PalabrasJuegos::Normalizar(const std::string& texto) {
    // Lower-casing has to come first, because VocalSinAcento knows just the second bytes of small
    // letters. "Árbol" goes through "árbol" and "arbol" to "ARBOL".
    return AMayusculas(QuitAccents(AMinusculas(texto)));
}

std::array<std::string, 2> PalabrasJuegos::CategoriaYPalabraAleatoria() const {
    // The category is drawn without regard to its size, so a word's chance depends on how long its
    // own list is. There must be at least one category, and the chosen one needs at least one
    // word.
    const Categorias& categoria =
        categorias[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(categorias.size())))];
    const Palabras& palabra = categoria.palabras[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(categoria.palabras.size())))];
    return {Normalizar(categoria.nombreCategoria), Normalizar(palabra.nombrePalabra)};
}

std::vector<std::string> PalabrasJuegos::CategoriaYPalabraAleatorias(int numPalabras) const {
    const Categorias& categoria =
        categorias[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(categorias.size())))];
    // Taking the first numPalabras entries of a shuffled list avoids drawing one position twice,
    // with no need to remember earlier draws. The category keeps its own order.
    const std::vector<Palabras> mezcladas = Shuffle<Palabras>::ShuffleLista(categoria.palabras);
    std::vector<std::string> resultado;
    // One place more than the words, for the category name at index 0.
    resultado.reserve(static_cast<size_t>(numPalabras) + 1);
    resultado.push_back(Normalizar(categoria.nombreCategoria));
    for (int i = 0; i < numPalabras; ++i) {
        resultado.push_back(Normalizar(mezcladas[static_cast<size_t>(i)].nombrePalabra));
    }
    return resultado;
}

void PalabrasJuegos::PrintContadorLetras() const {
    int total = 0;
    int porLongitud[kLongitudesContadas] = {};
    for (const Categorias& categoria : categorias) {
        for (const Palabras& palabra : categoria.palabras) {
            ++total;
            const int longitud = LongitudEnCaracteres(palabra.nombrePalabra);
            // The bound keeps the index inside the array, so the counters can add up to less than
            // the total.
            if (longitud < kLongitudesContadas) ++porLongitud[longitud];
        }
    }
    // Built with append calls: g++ 12 warns falsely on chains of string concatenation here.
    std::string linea = "TOTAL: ";
    linea.append(std::to_string(total)).append(" :: ");
    for (int l = 0; l < kLongitudesContadas; ++l) {
        linea.append("(").append(std::to_string(l)).append(")=").append(std::to_string(porLongitud[l])).append(" ");
    }
    engine::Log::Message(linea);
}

void PalabrasJuegos::AgregarCategoria(const std::string& nombre, const std::string& cadena) {
    Categorias categoria(nombre);
    // The words are loaded before the category is moved into the vector, and the order of calls
    // becomes the order of categorias.
    categoria.CadenaDePalabras(cadena);
    categorias.push_back(std::move(categoria));
}

}  // namespace Utilidades
