#include "shell/screens/GrupoOpciones.h"

#include "framework/state/VariablesGlobales.h"
#include "platform/core/NameParams.h"

namespace shell {
namespace {
using Campo = int VariablesGlobales::*;

// Ties a group to an int field through a pointer to member, which both lambdas copy, so they stay
// valid after this call returns.
GrupoOpciones Entero(const char* prefijo, bool enSingle, FormaGrupo forma, const char* titulo, Campo campo,
                     std::vector<std::string> valores, std::vector<std::string> leyendas = {}) {
    GrupoOpciones g;
    g.prefijo = prefijo;
    g.enSingle = enSingle;
    g.forma = forma;
    g.titulo = titulo;
    g.valores = std::move(valores);
    // Without captions the values serve as captions. The fallback reads g.valores because the
    // parameter was moved from just above.
    g.leyendas = leyendas.empty() ? g.valores : std::move(leyendas);
    // Gives plain decimal text, so valores must be spelled the same way: a field of 60 reads "60",
    // never "060".
    g.leer = [campo](const VariablesGlobales& v) { return std::to_string(v.*campo); };
    g.escribir = [campo](VariablesGlobales& v, const std::string& nombre) {
        int valor = 0;
        // A name that is not a number returns false before the field is touched, so the old choice
        // stays.
        if (!engine::NameParams::TryParseInt(nombre, valor)) return false;
        v.*campo = valor;
        return true;
    };
    return g;
}

GrupoOpciones Tiempo(const char* prefijo, Campo campo, std::vector<std::string> segundos) {
    std::vector<std::string> leyendas;
    for (const std::string& s : segundos) leyendas.push_back(s + " s");
    // The captions had to be made first, since segundos is moved away here: "30" is kept as the
    // value and "30 s" as its caption.
    return Entero(prefijo, false, FormaGrupo::F1, "Game time", campo, std::move(segundos), std::move(leyendas));
}

// The Device and Single groups differ only in enSingle; both use the same field, so a language
// picked in one is also the choice in the other.
GrupoOpciones Idioma(bool enSingle) {
    GrupoOpciones g;
    g.prefijo = "012_B";
    g.enSingle = enSingle;
    g.forma = FormaGrupo::F2;
    g.titulo = "Language";
    g.valores = {"en", "es"};
    // The two escaped bytes are the UTF-8 form of Ñ.
    g.leyendas = {"ENGLISH", "ESPA\xC3\x91OL"};
    g.leer = [](const VariablesGlobales& v) { return v.G012_Idioma; };
    g.escribir = [](VariablesGlobales& v, const std::string& nombre) {
        v.G012_Idioma = nombre;
        return true;
    };
    return g;
}

GrupoOpciones DiaNoche() {
    GrupoOpciones g;
    g.prefijo = "017_B";
    g.forma = FormaGrupo::F4;
    g.titulo = "Day or night";
    g.valores = {"dia", "noche"};
    g.leyendas = {"DAY", "NIGHT"};
    g.leer = [](const VariablesGlobales& v) { return std::string(v.G017_JuegoDia ? "dia" : "noche"); };
    g.escribir = [](VariablesGlobales& v, const std::string& nombre) {
        // Any name other than "dia" means night.
        v.G017_JuegoDia = nombre == "dia";
        return true;
    };
    return g;
}

const std::vector<std::string> kEquipaciones = {"0", "1", "2", "3"};
const std::vector<std::string> kNombresEquipaciones = {"RED", "BLUE", "GREEN", "GOLD"};
const std::vector<std::string> kTacticas = {"0", "1", "2"};
const std::vector<std::string> kNombresTacticas = {"TACTIC 1", "TACTIC 2", "TACTIC 3"};
const std::vector<std::string> kDificultad = {"EASY", "MEDIUM", "HARD"};

// Values and captions pair up by index, so both lists of a group need the same length and order.
// The shared difficulty captions stand for different numbers: EASY writes 0 for 004_A but 1 for
// 012_C.
std::vector<GrupoOpciones> Crear() {
    using V = VariablesGlobales;
    const std::vector<std::string> cortos = {"30", "60", "90", "120"};
    const std::vector<std::string> largos = {"60", "120", "180"};
    return {
        Tiempo("003_A", &V::G003_TiempoJuego, cortos),
        Entero("004_A", false, FormaGrupo::F2, "Level", &V::G004_NivelJuego, {"0", "1", "2"}, kDificultad),
        Entero("005_A", false, FormaGrupo::F2, "Level", &V::G005_NivelJuego, {"0", "1", "2"}, kDificultad),
        Tiempo("006_A", &V::G006_TiempoJuego, cortos),
        Tiempo("007_A", &V::G007_TiempoJuego, cortos),
        Entero("008_A", false, FormaGrupo::F1, "Coins to win", &V::G008_Coins, {"6", "12", "18", "24"}),
        Entero("009_A", false, FormaGrupo::F1, "Laps", &V::G009_Vueltas, {"1", "3", "5", "7"}),
        Entero("012_A", false, FormaGrupo::F1, "Words", &V::G012_NumeroPalabras, {"3", "5", "7", "10"}),
        Idioma(false),
        Entero("012_C", false, FormaGrupo::F1, "Level", &V::G012_NivelJuego, {"1", "2", "3"}, kDificultad),
        Tiempo("013_A", &V::G013_TiempoJuego, {"60", "120", "180", "240"}),
        Tiempo("014_A", &V::G014_TiempoJuego, largos),
        Entero("015_A", false, FormaGrupo::F1, "Lines", &V::G015_Lineas, {"5", "10", "15", "20"}),
        Entero("015_B", false, FormaGrupo::F1, "Level", &V::G015_NivelJuego, {"1", "2", "3", "4", "5"}),
        Entero("017_A", false, FormaGrupo::F1, "Level", &V::G017_NivelJuego, {"1", "2", "3"}),
        DiaNoche(),
        Tiempo("019_A", &V::G019_TiempoJuego, cortos),
        Tiempo("021_A", &V::G021_TiempoJuego, cortos),
        Tiempo("023_A", &V::G023_TiempoJuego, cortos),
        Entero("024_A", false, FormaGrupo::F1, "Rounds", &V::G024_Rondas, {"3", "5", "7", "10"}),
        Tiempo("025_A", &V::G025_TiempoJuego, cortos),
        Tiempo("026_A", &V::G026_TiempoJuego, largos),
        Entero("028_A", false, FormaGrupo::F1, "Multiplier", &V::G028_Multiplicador, {"1", "2", "5", "10"},
               {"x1", "x2", "x5", "x10"}),
        Tiempo("029_A", &V::G029_TiempoJuego, largos),
        Tiempo("034_A", &V::G034_TiempoJuego, cortos),
        Tiempo("035_A", &V::G035_TiempoJuego, cortos),
        Entero("035_B", false, FormaGrupo::F2, "Home kit", &V::G035_EquipacionLocal, kEquipaciones, kNombresEquipaciones),
        Entero("035_C", false, FormaGrupo::F2, "Away kit", &V::G035_EquipacionVisitante, kEquipaciones,
               kNombresEquipaciones),
        Entero("035_D", false, FormaGrupo::F3, "Home tactic", &V::G035_TacticaLocal, kTacticas, kNombresTacticas),
        Entero("035_E", false, FormaGrupo::F3, "Away tactic", &V::G035_TacticaVisitante, kTacticas, kNombresTacticas),
        Entero("036_A", false, FormaGrupo::F1, "Rounds", &V::G036_RondasTotales, {"3", "6", "9", "12"}),
        Entero("036_B", false, FormaGrupo::F1, "Letters shown", &V::G036_Destapadas, {"0", "1", "2", "3"}),
        Idioma(true),
        Entero("035_B", true, FormaGrupo::F2, "Your kit", &V::G035_EquipacionLocal, kEquipaciones, kNombresEquipaciones),
        Entero("035_D", true, FormaGrupo::F3, "Your tactic", &V::G035_TacticaLocal, kTacticas, kNombresTacticas),
    };
}
}  // namespace

engine::Color GrupoOpciones::ColorBoton(size_t i) const {
    using engine::Color;
    static const Color kits[] = {Color::FromBytes(209, 3, 3), Color::FromBytes(5, 99, 200), Color::FromBytes(9, 171, 12),
                                 Color::FromBytes(255, 183, 0)};
    // Same order as kNombresEquipaciones; the remainder keeps the index inside the array, so a
    // fifth button would be red again.
    if (prefijo == "035_B" || prefijo == "035_C") return kits[i % 4];
    if (forma == FormaGrupo::F4) return i == 0 ? Color::FromBytes(80, 170, 240) : Color::FromBytes(40, 40, 110);
    return Color::FromBytes(30, 130, 200);
}

// Builds the table on the first call and never changes it, so pointers handed out by Buscar stay
// valid.
const std::vector<GrupoOpciones>& GrupoOpciones::Todos() {
    static const std::vector<GrupoOpciones> grupos = Crear();
    return grupos;
}

// The panel is part of the key, as "035_B" exists in both. A pair not in the table, such as
// "003_A" in Single, gives null.
const GrupoOpciones* GrupoOpciones::Buscar(const std::string& prefijo, bool enSingle) {
    for (const GrupoOpciones& g : Todos())
        if (g.prefijo == prefijo && g.enSingle == enSingle) return &g;
    return nullptr;
}

// Keeps the last three characters after padding: 12 becomes "00012", then "012". Ids above 999
// lose their leading digits, so 1012 would also give "012".
std::string GrupoOpciones::PrefijoDe(int juegoID) {
    const std::string texto = "000" + std::to_string(juegoID);
    return texto.substr(texto.size() - 3);
}

}  // namespace shell
