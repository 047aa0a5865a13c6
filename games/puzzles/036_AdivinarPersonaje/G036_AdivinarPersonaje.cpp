/*
 * Runs the guessing game: players rebuild a hidden name by pressing shuffled letters, with clues
 * that appear one by one. ReiniciarPalabra draws a name and starts NuevaPalabra, which builds
 * slots and buttons; ClickLetra fills slots until the attempt is complete, and ComprobarJugada
 * judges it through RegistrarAciertos or RegistrarFallos. A completed name leads to
 * PalabraAcertada, then to the next name or to FinJuego. Slots, encontradas and jugada are indexed
 * by position in palabra, buttons by position in letras, which has no spaces. Changes to letters
 * are made on both panels so that they stay mirror images.
 */
#include "games/puzzles/036_AdivinarPersonaje/G036_AdivinarPersonaje.h"

#include <algorithm>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/FichaTurnos.h"
#include "games/common/JuegoComun.h"
#include "games/puzzles/036_AdivinarPersonaje/IconosPistas.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace N036_AdivinarPersonaje {
namespace {
const engine::Color kAmarillo{1, 0.9215686f, 0.0156863f, 1};
const engine::Color kRojo{1, 0, 0, 1};
const engine::Color kBlanco{1, 1, 1, 1};

constexpr const char* kCategoria = "categoria";
constexpr const char* kSubcategoria = "subcategoria";
constexpr const char* kSexo = "sexo";
constexpr const char* kPais = "pais";
constexpr const char* kNacimiento = "nacimiento";

// Widest the slot and button rows may be, and the largest pitch of each, in canvas units.
constexpr float kAnchoFila = 1400;
// The pitch is this maximum as long as the row fits in kAnchoFila; with more letters it shrinks,
// and slots and buttons shrink along with it.
constexpr float kPasoHuecoMaximo = 92;
constexpr float kPasoBotonMaximo = 124;
constexpr int kBotonesPorFila = 11;
constexpr float kAltoBoton = 100;
constexpr float kSeparacionFilas = 110;

// Destroyed objects can still be listed as children until the frame ends. Leaving them out keeps
// the indices in line with the current name's letters.
std::vector<engine::GameObject*> HijosVivos(const engine::GameObject* padre) {
    std::vector<engine::GameObject*> hijos;
    if (!padre) return hijos;
    for (engine::Transform* t : padre->transform().children())
        if (!t->gameObject().isPendingDestroy()) hijos.push_back(&t->gameObject());
    return hijos;
}
// Counts children as they are listed, so it suits the fixed structure the scene builds. Slots and
// buttons are read through HijosVivos instead.
engine::GameObject* HijoN(const engine::GameObject* padre, int n) {
    engine::Transform* hijo = padre ? padre->transform().GetChild(n) : nullptr;
    return hijo ? &hijo->gameObject() : nullptr;
}
engine::Text* TextoHijo0(engine::GameObject& go) {
    engine::GameObject* hijo = HijoN(&go, 0);
    return hijo ? hijo->GetComponent<engine::Text>() : nullptr;
}
// This helper and the ones after it accept null and then do nothing, so callers can pass the
// result of a failed lookup directly.
void PonerTexto(engine::GameObject* go, const std::string& texto) {
    if (engine::Text* t = go ? TextoHijo0(*go) : nullptr) t->text = texto;
}
void PonerColor(engine::GameObject* go, engine::Color color) {
    if (auto* imagen = go ? go->GetComponent<engine::Image>() : nullptr) imagen->color = color;
}
void PonerInteractivo(engine::GameObject* go, bool interactivo) {
    if (auto* boton = go ? go->GetComponent<engine::Button>() : nullptr) boton->interactable = interactivo;
}
void Colocar(engine::GameObject& go, engine::Vector2 donde, engine::Vector2 tamano) {
    if (auto* rect = go.GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = donde;
        rect->sizeDelta = tamano;
    }
}
// The index of a value in one of the clue maps, or -1 when it is not listed.
int Indice(const std::map<std::string, int>& mapa, const std::string& valor) {
    const auto hallado = mapa.find(valor);
    return hallado == mapa.end() ? -1 : hallado->second;
}
template <size_t N>
void Rellenar(std::map<std::string, int>& mapa, const Icono (&iconos)[N]) {
    mapa.clear();
    for (size_t i = 0; i < N; ++i) mapa[std::string(iconos[i].clave)] = int(i);
}
}  // namespace

const Comun::FichaJuego& G036_AdivinarPersonaje::Ficha() const {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const Comun::FichaJuego ficha =
        Comun::FichaTurnos(kJuegoID, Comun::FormaPosiciones::CuentaMayorPrimero, /*continuable=*/true);
    return ficha;
}

// The number of names grows within each block of ten levels: level 7 gives 7, level 10 gives 10,
// level 11 gives 1 and level 23 gives 3.
int G036_AdivinarPersonaje::RondasSingle(int nivel) {
    const int resto = nivel % 10;
    return resto == 0 ? 10 : resto;
}

// Drops by one every ten levels through integer division: levels 1 to 10 give 4, 11 to 20 give 3,
// and 31 to 40 give 1.
int G036_AdivinarPersonaje::DestapadasSingle(int nivel) { return 4 - (nivel - 1) / 10; }

// The order here is the order in which clues are given. Empty fields are left out, so a person
// with only sexo and pais has two kinds.
std::vector<std::string> G036_AdivinarPersonaje::TiposPista(const Personaje& p) {
    std::vector<std::string> tipos;
    if (!p.categoria.empty()) tipos.push_back(kCategoria);
    if (!p.subcategoria.empty()) tipos.push_back(kSubcategoria);
    if (!p.sexo.empty()) tipos.push_back(kSexo);
    if (!p.pais.empty()) tipos.push_back(kPais);
    if (!p.nacimiento.empty()) tipos.push_back(kNacimiento);
    return tipos;
}

void G036_AdivinarPersonaje::AlDespertar() {
    // These indices follow the order in which the scene creates the children of panelesGO.
    panelInferiorGO = HijoN(panelesGO.Get(), 0);
    panelSuperiorGO = HijoN(panelesGO.Get(), 1);
    panelPistasGO = HijoN(panelesGO.Get(), 2);
    panelVidasGO = HijoN(panelesGO.Get(), 3);
    if (EsSingle()) {
        jugadoresTotales = 1;
        rondasTotales = RondasSingle(plazas().nivel);
        // In single play one number serves twice: as the letters uncovered at the start of each
        // name and as the lives for the whole game.
        destapadas = vidas = DestapadasSingle(plazas().nivel);
        engine::Log::Message("Nivel single: " + std::to_string(plazas().nivel));
    } else {
        const VariablesGlobales& globales = Comun::Globales();
        jugadoresTotales = std::max(plazas().humanos, 1);
        rondasTotales = globales.G036_RondasTotales;
        destapadas = globales.G036_Destapadas;
    }
    jugadoresDevice = jugadoresTotales;
    jugadoresBot = 0;
    if (panelSuperiorGO) panelSuperiorGO->SetActive(!EsSingle());
    if (panelVidasGO) panelVidasGO->SetActive(EsSingle());
    if (marcadorMultiple) marcadorMultiple->gameObject().SetActive(!EsSingle());
    if (masUnoGO) masUnoGO->SetActive(false);
    // One icon per life, so that the icons and the vidas counter start out equal.
    if (EsSingle())
        for (int k = 0; k < vidas; ++k) AnadirVida();
}

void G036_AdivinarPersonaje::AlEmpezar() {
    RellenarDiccionarios();
    if (EsSingle()) {
        ColorearFondo(0);
    } else {
        if (marcadorMultiple) marcadorMultiple->CrearMarcador();
        // The drawn player is not the one who starts: SiguienteJugador moves on by one, and also
        // marks the tab and tints the background. With three players, drawing 2 makes player 0
        // start.
        jugadorActual = engine::Random::Range(0, jugadoresTotales);
        SiguienteJugador();
    }
    ReiniciarPalabra();
    jugando = true;
}

void G036_AdivinarPersonaje::RellenarDiccionarios() {
    Rellenar(dicCategorias, kIconosCategorias);
    Rellenar(dicSubcategorias, kIconosSubcategorias);
    Rellenar(dicSexo, kIconosSexo);
    Rellenar(dicBanderas, kIconosBanderas);
}

void G036_AdivinarPersonaje::SiguienteJugador() {
    if (EsSingle()) {
        ColorearFondo(0);
        return;
    }
    // Wraps round after the last player; with 3 players the turn goes 0, 1, 2, 0.
    jugadorActual = jugadorActual + 1 >= jugadoresTotales ? 0 : jugadorActual + 1;
    if (marcadorMultiple) marcadorMultiple->AsignarPlayerActual(jugadorActual);
    ColorearFondo(jugadorActual);
}

void G036_AdivinarPersonaje::ColorearFondo(int jugador) {
    engine::SpriteRenderer* fondo = sprFondo.Get();
    if (!fondo) return;
    // The scene's alpha keeps the play readable over the player's colour (grey from player 6 on).
    const engine::Color color = Comun::Globales().ColorJugador(jugador);
    fondo->color = {color.r, color.g, color.b, fondo->color.a};
}

void G036_AdivinarPersonaje::ReiniciarPalabra() {
    personaje = ObtenerPersonaje();
    palabra = personaje.nombre;
    // Letters come without spaces but palabra keeps them, so the two have different lengths: "ANA
    // B" has 5 slots and 4 buttons.
    palabraSinEspacios.clear();
    for (char c : palabra)
        if (c != ' ') palabraSinEspacios += c;
    letras = ShuffleString(palabraSinEspacios);
    encontradas.assign(palabra.size(), false);
    // For each slot, the index in letras of the button placed there, or -1 while it is empty.
    jugada.assign(palabra.size(), -1);
    indiceActual = 0;
    pulsadas = 0;
    // Both rows are emptied in both panels before the coroutine builds the new ones; this also
    // removes clues that were skipped and left inactive in the strip.
    for (int panel = 0; panel < 2; ++panel) {
        for (engine::GameObject* hueco : Huecos(panel)) engine::Engine::Destroy(hueco);
        for (engine::GameObject* boton : Botones(panel)) engine::Engine::Destroy(boton);
    }
    for (engine::GameObject* pista : HijosVivos(panelPistasGO.Get())) engine::Engine::Destroy(pista);
    StartCoroutine(NuevaPalabra());
}

Personaje G036_AdivinarPersonaje::ObtenerPersonaje() { return personajes.Sortear(); }

std::string G036_AdivinarPersonaje::ShuffleString(const std::string& texto) {
    std::string mezclado = texto;
    const int n = int(mezclado.size());
    // Only swaps, so the result has exactly the same letters as the input, repeated ones included.
    // An empty text skips the loop and comes back empty.
    for (int i = 0; i < n; ++i) std::swap(mezclado[size_t(i)], mezclado[size_t(engine::Random::Range(0, n))]);
    return mezclado;
}

engine::Routine G036_AdivinarPersonaje::NuevaPalabra() {
    // The last name's slots and buttons go at the end of this frame; rows are read by child index.
    co_await engine::WaitForEndOfFrame();
    aciertos = 0;
    pistasMostradas = 0;
    const int n = int(palabra.size());
    // Taking at least 1 avoids a division by zero for an empty name. Ten letters use the full 92;
    // twenty get 1400 / 20 = 70, which makes slots 64 wide with letters of size 56.
    const float pasoHueco = std::min(kPasoHuecoMaximo, kAnchoFila / float(std::max(n, 1)));
    engine::Ref<G036_AdivinarPersonaje> yo = this;
    for (int panel = 0; panel < 2; ++panel) {
        engine::GameObject* fila = HijoN(PanelLetras(panel), 0);
        if (!fila || !plantillaLetraPalabraGO) continue;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* hueco = engine::Instantiate(*plantillaLetraPalabraGO, &fila->transform());
            // The name holds the slot's right letter; DestaparLetra copies it into the text when
            // it uncovers the slot.
            hueco->name = std::string(1, palabra[size_t(i)]);
            // Subtracting half of n - 1 centres the row: with 20 slots at a pitch of 70, the first
            // is at -665 and the last at 665.
            Colocar(*hueco, {(float(i) - float(n - 1) / 2.f) * pasoHueco, 0}, {pasoHueco - 6, 96});
            if (engine::Text* texto = TextoHijo0(*hueco)) texto->fontSize = std::min(64.f, pasoHueco * 0.8f);
            hueco->SetActive(true);
            if (palabra[size_t(i)] != ' ') continue;
            // A space keeps its slot, so that slot indices match palabra, but its card is hidden.
            if (auto* imagen = hueco->GetComponent<engine::Image>()) imagen->SetEnabled(false);
            // Spaces count as found from the start, and only once: this loop runs for both panels,
            // and counting twice would complete the name too early.
            if (panel == 0) {
                encontradas[size_t(i)] = true;
                aciertos++;
            }
        }
    }
    // Up to 11 buttons a row, each row centred.
    const int m = int(letras.size());
    // More than 11 letters are split into two rows, the first taking the odd one: 13 letters give
    // 7 and 6. With no letters the value is 1, which keeps the divisions below valid.
    const int porFila = m <= kBotonesPorFila ? std::max(m, 1) : (m + 1) / 2;
    const int filas = (m + porFila - 1) / porFila;
    const float pasoBoton = std::min(kPasoBotonMaximo, kAnchoFila / float(porFila));
    for (int panel = 0; panel < 2; ++panel) {
        engine::GameObject* fila = HijoN(PanelLetras(panel), 1);
        if (!fila || !plantillaLetrasGO) continue;
        for (int k = 0; k < m; ++k) {
            engine::GameObject* boton = engine::Instantiate(*plantillaLetrasGO, &fila->transform());
            boton->name = std::string(1, letras[size_t(k)]);
            PonerTexto(boton, boton->name);
            // The last row may be shorter and is centred by its own count. With 13 letters at a
            // pitch of 124, the first row starts at -372 and the second at -310.
            const int enFila = k / porFila == filas - 1 ? m - porFila * (filas - 1) : porFila;
            const float x = (float(k % porFila) - float(enFila - 1) / 2.f) * pasoBoton;
            const float y = (float(filas - 1) / 2.f - float(k / porFila)) * kSeparacionFilas;
            Colocar(*boton, {x, y}, {pasoBoton - 12, kAltoBoton});
            if (auto* b = boton->GetComponent<engine::Button>())
                b->onClick.AddListener([yo](engine::Button& pulsado) {
                    // The listener holds a Ref instead of a bare this and checks it at each press,
                    // so nothing is called when the game is no longer there.
                    if (G036_AdivinarPersonaje* juego = yo.Get()) juego->ClickLetra(&pulsado.gameObject());
                });
            boton->SetActive(true);
        }
    }
    // Has to come after both rows are built, since uncovering a letter recolours its slot and uses
    // up one of the buttons.
    for (int k = 0; k < destapadas; ++k) DestaparLetra();
    MostrarPista();
    ActualizarRondas();
}

void G036_AdivinarPersonaje::ActualizarRondas() {
    if (rondasText) rondasText->text = std::to_string(rondaActual + 1) + " / " + std::to_string(rondasTotales);
}

void G036_AdivinarPersonaje::ClickLetra(engine::GameObject* pulsado) {
    if (!jugando || !pulsado) return;
    auto* boton = pulsado->GetComponent<engine::Button>();
    if (!boton || !boton->interactable) return;
    const engine::Transform* fila = pulsado->transform().parent();
    const std::vector<engine::GameObject*> hermanos = HijosVivos(fila ? &fila->gameObject() : nullptr);
    const auto donde = std::find(hermanos.begin(), hermanos.end(), pulsado);
    // The place among the live siblings is the index in letras. It is the same in both panels,
    // whichever one was pressed.
    const int k = int(donde - hermanos.begin());
    // A button of a name that is going, or one beyond the letters, places nothing.
    if (donde == hermanos.end() || k >= int(letras.size())) return;
    pulsadas++;
    // The twin button in the other panel is switched off too; otherwise the same letter could be
    // placed twice.
    for (int panel = 0; panel < 2; ++panel) {
        const std::vector<engine::GameObject*> botones = Botones(panel);
        if (k < int(botones.size())) PonerInteractivo(botones[size_t(k)], false);
    }
    const int n = int(palabra.size());
    while (indiceActual < n && encontradas[size_t(indiceActual)]) indiceActual++;
    if (indiceActual < n) {
        // Remembers which button filled the slot, so that ComprobarJugada can give exactly that
        // one back if the letter is wrong.
        jugada[size_t(indiceActual)] = k;
        for (int panel = 0; panel < 2; ++panel) {
            const std::vector<engine::GameObject*> huecos = Huecos(panel);
            if (indiceActual < int(huecos.size())) PonerTexto(huecos[size_t(indiceActual)], std::string(1, letras[size_t(k)]));
        }
        indiceActual++;
    }
    // Slots already found, spaces included, count towards the full name: "ANA B" has one space, so
    // with nothing uncovered the fourth press gives 4 + 1 = 5 and closes the attempt.
    if (pulsadas + aciertos >= n) {
        // Both counters go back to 0 so that the next attempt starts at the first slot still open.
        indiceActual = 0;
        pulsadas = 0;
        ComprobarJugada();
    }
}

void G036_AdivinarPersonaje::ComprobarJugada() {
    engine::Log::Message("ComprobarJugada: " + std::to_string(engine::Time::time()));
    // The rows are read once for the whole check, which only changes texts, colours and buttons
    // and so leaves the indices as they are.
    const std::vector<engine::GameObject*> huecos[2] = {Huecos(0), Huecos(1)};
    const std::vector<engine::GameObject*> botones[2] = {Botones(0), Botones(1)};
    auto boton = [&](int panel, int k) { return k >= 0 && k < int(botones[panel].size()) ? botones[panel][size_t(k)] : nullptr; };
    auto hueco = [&](int panel, size_t i) { return i < huecos[panel].size() ? huecos[panel][i] : nullptr; };
    int correctas = 0;
    for (size_t i = 0; i < palabra.size(); ++i) {
        if (encontradas[i]) continue;
        const int k = jugada[i];
        if (k < 0 || k >= int(letras.size())) continue;
        // Compares letters, not buttons: with two equal letters in the name, either button is
        // right in either slot.
        const bool bien = palabra[i] == letras[size_t(k)];
        for (int panel = 0; panel < 2; ++panel) {
            if (bien) {
                PonerColor(boton(panel, k), kRojo);
                PonerColor(hueco(panel, i), kAmarillo);
            } else {
                // A wrong letter leaves its slot and its button can be pressed again. Its old
                // entry in jugada does no harm, because a new attempt fills each open slot before
                // the next check.
                PonerTexto(hueco(panel, i), "");
                PonerInteractivo(boton(panel, k), true);
            }
        }
        if (bien) {
            encontradas[i] = true;
            correctas++;
        }
    }
    // Only an attempt without a single new letter is a failure. With at least one right, the same
    // player goes on and no life is lost.
    if (correctas == 0) RegistrarFallos();
    else RegistrarAciertos(correctas, false);
}

void G036_AdivinarPersonaje::RegistrarAciertos(int num, bool destapar) {
    aciertos += num;
    // aciertos counts spaces, uncovered letters and guessed ones, so it can be compared with the
    // full length of palabra.
    if (aciertos >= int(palabra.size())) PalabraAcertada();
    else if (!destapar) MostrarPista();
}

void G036_AdivinarPersonaje::DestaparLetra() {
    // Takes the first slot from the left that is still open. When none is left the call does
    // nothing, so asking for more letters than the name has is harmless.
    const auto abierto = std::find(encontradas.begin(), encontradas.end(), false);
    if (abierto == encontradas.end()) return;
    const size_t i = size_t(abierto - encontradas.begin());
    const char letra = palabra[i];
    engine::Log::Message("Destapada " + std::to_string(i) + ": " + std::string(1, letra));
    encontradas[i] = true;
    const std::vector<engine::GameObject*> filaBotones = Botones(0);
    int k = -1;
    for (size_t b = 0; b < filaBotones.size() && b < letras.size() && k < 0; ++b) {
        const auto* boton = filaBotones[b]->GetComponent<engine::Button>();
        // The button must still be enabled, so that a letter that occurs twice uses up two
        // different buttons. The loop stops at the first match.
        if (boton && boton->interactable && letras[b] == letra) k = int(b);
    }
    for (int panel = 0; panel < 2; ++panel) {
        const std::vector<engine::GameObject*> huecos = Huecos(panel);
        if (i < huecos.size()) {
            PonerColor(huecos[i], kAmarillo);
            PonerTexto(huecos[i], huecos[i]->name);
        }
        const std::vector<engine::GameObject*> botones = Botones(panel);
        if (k >= 0 && k < int(botones.size())) {
            PonerInteractivo(botones[size_t(k)], false);
            PonerColor(botones[size_t(k)], kRojo);
        }
    }
    RegistrarAciertos(1, true);
}

void G036_AdivinarPersonaje::MostrarPista() {
    const std::vector<std::string> tipos = TiposPista(personaje);
    // pistasMostradas counts the kinds tried, not the clues on view, so a kind without an icon is
    // not tried again. When the kinds run out, nothing more is shown.
    while (pistasMostradas < int(tipos.size())) {
        const std::string& tipo = tipos[size_t(pistasMostradas)];
        engine::Log::Message("Pista: " + tipo);
        if (!plantillaPistaGO || !panelPistasGO) return;
        // Counted before the new clue is created, and only over active ones, so skipped kinds
        // leave no gap: if the first kind has no icon, the second still takes the first place.
        const int yaMostradas = int(Pistas().size());
        engine::GameObject* pista = engine::Instantiate(*plantillaPistaGO, &panelPistasGO->transform());
        pista->SetActive(false);
        // Undoes the strip's quarter turn, so the clue stands upright on the screen.
        pista->transform().Rotate({0, 0, 90});
        auto* imagen = pista->GetComponent<engine::Image>();
        engine::GameObject* textoGO = HijoN(pista, 0);
        engine::GameObject* dibujoGO = HijoN(pista, 1);
        auto* dibujo = dibujoGO ? dibujoGO->GetComponent<engine::Image>() : nullptr;
        // A value with no icon (or an icon the scene does not have) is skipped for the next kind.
        auto icono = [](const std::vector<engine::Sprite>& sprites, int indice) -> const engine::Sprite* {
            return indice >= 0 && indice < int(sprites.size()) ? &sprites[size_t(indice)] : nullptr;
        };
        const engine::Sprite* principal = nullptr;
        const engine::Sprite* extra = nullptr;
        if (tipo == kCategoria) {
            principal = icono(icoCategorias, Indice(dicCategorias, personaje.categoria));
        } else if (tipo == kSubcategoria) {
            extra = icono(icoSubcategorias, Indice(dicSubcategorias, personaje.subcategoria));
            // The coloured card is used only if its drawing was found; otherwise principal stays
            // null and the kind is skipped instead of showing an empty card.
            if (extra) principal = &icoSubCat;
        } else if (tipo == kSexo) {
            principal = icono(icoSexo, Indice(dicSexo, personaje.sexo));
        } else if (tipo == kPais) {
            extra = icono(icoBanderas, Indice(dicBanderas, personaje.pais));
            if (extra) principal = &icoNacion;
        } else {
            principal = &icoNacimiento;
            if (textoGO) PonerTexto(pista, personaje.nacimiento);
        }
        pistasMostradas++;
        // The skipped clue stays inactive in the strip, where Pistas does not count it, until
        // ReiniciarPalabra destroys it.
        if (!principal) continue;
        if (imagen) imagen->sprite = *principal;
        if (textoGO) textoGO->SetActive(tipo == kNacimiento);
        if (dibujoGO) dibujoGO->SetActive(extra != nullptr);
        if (dibujo && extra) dibujo->sprite = *extra;
        if (auto* rect = pista->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = primeraPista + pasoPista * float(yaMostradas);
        pista->SetActive(true);
        return;
    }
}

void G036_AdivinarPersonaje::RegistrarFallos() {
    // With several players there are no lives: a failure passes the turn, and the next player gets
    // a new clue to the same name.
    if (!EsSingle()) {
        Sonar(1);
        SiguienteJugador();
        MostrarPista();
        return;
    }
    vidas--;
    Sonar(1);
    // The game ends below zero, not at zero: with 4 lives, four failures lead to 0 and the fifth
    // ends it. By then the icons are used up, so none is removed.
    if (vidas < 0) {
        FinJuego();
        return;
    }
    const std::vector<engine::GameObject*> iconos = Vidas();
    if (!iconos.empty()) engine::Engine::Destroy(iconos.front());
    MostrarPista();
}

void G036_AdivinarPersonaje::PalabraAcertada() {
    Sonar(0);
    if (!EsSingle()) {
        // jugadorActual is still the one who finished the name, because the turn passes only in
        // NuevoPersonaje, after the pause. The point and the colour of the sign depend on that.
        SumarPuntos(jugadorActual, 1);
        if (marcadorMultiple) marcadorMultiple->ActualizarPuntuacion(int(Puntos(jugadorActual)));
        if (engine::GameObject* signo = masUnoGO.Get()) {
            if (engine::GameObject* hijo = HijoN(signo, 0))
                if (auto* texto = hijo->GetComponent<engine::Text>()) texto->color = Comun::Globales().ColorJugador(jugadorActual);
            signo->SetActive(true);
        }
    }
    rondaActual++;
    // rondaActual was raised just before, so with 3 rounds the names finished at 0 and 1 lead to
    // another and the third ends the game. The pause leaves the completed name on view for a
    // moment.
    if (rondaActual < rondasTotales) Invoke(&G036_AdivinarPersonaje::NuevoPersonaje, kPausaNombre);
    else FinJuego();
}

void G036_AdivinarPersonaje::NuevoPersonaje() {
    if (masUnoGO) masUnoGO->SetActive(false);
    ReiniciarPalabra();
    SiguienteJugador();
}

void G036_AdivinarPersonaje::FinJuego() {
    engine::Log::Message("Fin Juego");
    // From here ClickLetra ignores presses, until AlContinuar allows them again.
    jugando = false;
    // vidas is negative only after a failure too many, so it tells a lost single game from one in
    // which all names were completed.
    if (EsSingle()) FinSingle(vidas < 0);
    else Terminar();
}

void G036_AdivinarPersonaje::AlContinuar() {
    // The name goes on as it stood, with one life back and no clue for the failed attempt.
    vidas = 1;
    // vidas and the icons must agree: the game ended with no icon left, so one life needs exactly
    // one new icon.
    AnadirVida();
    jugando = true;
}

void G036_AdivinarPersonaje::AnadirVida() {
    if (!plantillaVidaGO || !panelVidasGO) return;
    engine::Instantiate(*plantillaVidaGO, &panelVidasGO->transform())->SetActive(true);
}

engine::GameObject* G036_AdivinarPersonaje::PanelLetras(int panel) const {
    return (panel == 0 ? panelInferiorGO : panelSuperiorGO).Get();
}

std::vector<engine::GameObject*> G036_AdivinarPersonaje::Huecos(int panel) const {
    return HijosVivos(HijoN(PanelLetras(panel), 0));
}

// The position in this list is the index in letras, as the buttons are created in that order and
// those being destroyed are left out.
std::vector<engine::GameObject*> G036_AdivinarPersonaje::Botones(int panel) const {
    return HijosVivos(HijoN(PanelLetras(panel), 1));
}

std::vector<engine::GameObject*> G036_AdivinarPersonaje::Pistas() const {
    std::vector<engine::GameObject*> mostradas;
    // Only active clues count; MostrarPista uses their number to find the next free place in the
    // strip.
    for (engine::GameObject* pista : HijosVivos(panelPistasGO.Get()))
        if (pista->activeSelf()) mostradas.push_back(pista);
    return mostradas;
}

std::vector<engine::GameObject*> G036_AdivinarPersonaje::Vidas() const { return HijosVivos(panelVidasGO.Get()); }

void G036_AdivinarPersonaje::Sonar(size_t clip) {
    auto* audio = GetComponent<engine::AudioSource>();
    // An index outside the list, an empty clip or a missing audio source simply gives no sound.
    if (audio && clip < clipsAudio.size() && clipsAudio[clip]) audio->PlayOneShot(clipsAudio[clip]);
}

}  // namespace N036_AdivinarPersonaje
