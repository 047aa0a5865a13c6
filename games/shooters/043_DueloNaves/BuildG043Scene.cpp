/*
 * Builds the scene of the ship duel in code. Small builder functions each furnish one template
 * root: ship, bullet, explosion and power-up. BuildG043Scene first runs the shared preamble, whose
 * result supplies the sticks and menu it then moves, next lays the backdrop, and last creates the
 * bullet pool and the game object and hands that object its templates and containers. Ship and
 * power-up roots are only partly dressed here: the ship's type and colour, and the power-up's
 * kind, are set on the copies at run time.
 */
#include "games/shooters/043_DueloNaves/BuildG043Scene.h"

#include "games/common/BGScroll.h"
#include "games/common/BarraVida.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PoolDinamico.h"
#include "games/common/PreambuloEscena.h"
#include "games/shooters/043_DueloNaves/Bala.h"
#include "games/shooters/043_DueloNaves/G043_DueloNaves.h"
#include "games/shooters/043_DueloNaves/Mejoras.h"
#include "games/shooters/043_DueloNaves/PlayerNaveDuelo.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TrailRenderer.h"
#include "shell/menus/AgregarMenus.h"

namespace N043_DueloNaves {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
// The band of play (y within ±3.5) runs through the middle; the sticks sit above and below it.
constexpr float kTamanoVista = 9;
// How far the sticks move toward their edge of the screen (canvas units) to stand clear of the band.
constexpr float kSticksAlBorde = 75;
constexpr int kTamanoPoolBalas = 30;
const Color kFondo = Color::FromBytes(8, 10, 26);
const Color kCasco = Color::FromBytes(225, 230, 240);

// Six hulls facing +x, one per ship type.
std::vector<Sprite> Cascos() {
    // The position in this list is the ship type, so it must stay in step with the muzzle and
    // trail tables in PlayerNaveDuelo.cpp, which hold six entries in the same order. The
    // coordinates run from -0.5 to 0.5, with the nose on the +x side because an unflipped ship
    // faces right.
    const std::vector<std::vector<Vector2>> formas = {
        {{0.5f, 0}, {-0.4f, 0.45f}, {-0.2f, 0}, {-0.4f, -0.45f}},
        {{0.5f, 0}, {0.1f, 0.2f}, {-0.45f, 0.45f}, {-0.3f, 0}, {-0.45f, -0.45f}, {0.1f, -0.2f}},
        {{0.5f, 0.05f}, {0.2f, 0.3f}, {-0.5f, 0.3f}, {-0.35f, 0}, {-0.5f, -0.3f}, {0.2f, -0.3f}, {0.5f, -0.05f}},
        {{0.5f, 0}, {-0.1f, 0.45f}, {-0.5f, 0.2f}, {-0.5f, -0.2f}, {-0.1f, -0.45f}},
        {{0.5f, 0}, {0, 0.15f}, {-0.2f, 0.5f}, {-0.5f, 0.5f}, {-0.35f, 0}, {-0.5f, -0.5f}, {-0.2f, -0.5f}, {0, -0.15f}},
        {{0.45f, 0.1f}, {0.45f, -0.1f}, {0, -0.25f}, {-0.5f, -0.45f}, {-0.5f, 0.45f}, {0, 0.25f}},
    };
    std::vector<Sprite> cascos;
    for (const auto& forma : formas) cascos.push_back(Sprite::Polygon(forma, {0.85f, 0.7f}, kCasco));
    return cascos;
}

// The shot sound: a short square wave falling from 1400 to 500, faded out by the decay.
engine::ClipSynth::Samples Disparo() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(1400, 500, 0.08f, engine::Waveform::Square, 0.12f), 30);
}
engine::ClipSynth::Samples Impacto() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.25f, 0.5f, 0.5f, 43), 14);
}

// Furnishes the ship template. The tag set first is what Mejoras compares before it looks for a
// ship component, so a root without it could not pick anything up.
void ConstruirNave(GameObject& raiz) {
    raiz.tag = PlayerNaveDuelo::kTag;
    const std::vector<Sprite> cascos = Cascos();
    // Hull 0 only fills the renderer for now; AsignarColor swaps in the hull of the ship's own
    // type.
    Dibujo(raiz, cascos[0], "Frente", 2);
    // Children by index: 0 a reference point, 1 the muzzle, 2 the trail, 3 the marker in the player's colour.
    Hijo(raiz, "Referencia");
    // PlayerNaveDuelo finds this child and the next two by position, not by name. Another child
    // added before "Marca" would shift the indexes, and the wrong object would be moved or tinted;
    // new children belong after it.
    Hijo(raiz, "Boca");
    auto* trail = Hijo(raiz, "Estela").AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0.22f;
    trail->endWidth = 0;
    trail->sortingLayerName = "Frente";
    // Drawn at order 1, under the hull at order 2, so the player's colour shows around the hull as
    // a disc. It gets no colour here because AsignarColor tints it.
    Dibujo(Hijo(raiz, "Marca", {-0.05f, 0}), Sprite::Shape(engine::ShapeKind::Circle, {0.82f, 0.82f}), "Frente", 1);
    // The bubble and its highlight form one object, so SwitchEscudo shows or hides both with one
    // call. The highlight sits 0.55 off centre, which is what makes the bubble's turning visible.
    GameObject& escudo = Hijo(raiz, "Escudo");
    Dibujo(escudo, Sprite::Shape(engine::ShapeKind::Circle, {1.45f, 1.45f}, Color(0.45f, 0.85f, 1, 0.3f)), "Frente", 4);
    Dibujo(Hijo(escudo, "Brillo", {0.55f, 0}), Sprite::Shape(engine::ShapeKind::Circle, {0.22f, 0.22f}, Color(0.8f, 0.95f, 1, 0.9f)),
           "Frente", 5);
    Dibujo(Hijo(raiz, "FondoBarra", {0, 0.72f}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.86f, 0.14f}, Color(0, 0, 0, 0.6f)),
           "Frente", 6);
    // The bar shares its centre with the dark backing and draws one order above it. A sprite 0.1
    // wide at an x scale of 7.8 measures 0.78, which leaves a dark edge of 0.04 at each end of the
    // 0.86 backing.
    GameObject& barra = Hijo(raiz, "BarraVida", {0, 0.72f});
    Dibujo(barra, Sprite::Shape(engine::ShapeKind::Rectangle, {0.1f, 0.1f}), "Frente", 7);
    // The update condition tests the game instance before reading jugando, since the bar may exist
    // while no game does.
    auto* vida = barra.AddComponent<Comun::BarraVida>(Comun::FormaBarraVida{
        .vidaMaxima = 1,
        .escalaXOriginal = 7.8f,
        .vidaAlEmpezar = 100.f,
        .vidaMaximaAlEmpezar = 100.f,
        .escalaXAlEmpezar = std::nullopt,
        .actualizarSi = [] { return G043_DueloNaves::instance && G043_DueloNaves::instance->jugando; },
    });
    vida->vida = 1;
    // Gravity and rotation are off because steering alone moves the ship: gravity would pull it
    // down, and a bump could tilt the hull and with it the muzzle.
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    raiz.AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    // PlayerNaveDuelo fetches the renderer, collider and body from its own object in Awake, so
    // those three have to be on this root.
    auto* nave = raiz.AddComponent<PlayerNaveDuelo>();
    nave->spriteNaves = cascos;
    nave->escudo = &escudo;
    nave->barraVida = vida;
}

// Furnishes the bullet template. The root's sprite starts empty; the looks are kept in the Bala
// component.
void ConstruirBala(GameObject& raiz) {
    Dibujo(raiz, Sprite{}, "Frente-1");
    auto* col = raiz.AddComponent<engine::CircleCollider2D>();
    col->SetRadius(0.18f);
    // A trigger reports contact without pushing, so a bullet does not shove the ship it meets.
    col->SetIsTrigger(true);
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* bala = raiz.AddComponent<Bala>();
    // Three looks, matching the three values of balaActual (0 to 2) that a ship passes on when it
    // fires.
    bala->spritesBalas = {Sprite::Shape(engine::ShapeKind::Circle, {0.3f, 0.3f}, Color::FromBytes(255, 240, 120)),
                          Sprite::RoundedRectangle({0.55f, 0.25f}, 0.12f, Color::FromBytes(255, 150, 40)),
                          Sprite::Polygon({{0.5f, 0}, {0, 0.5f}, {-0.5f, 0.15f}, {-0.5f, -0.15f}, {0, -0.5f}}, {0.6f, 0.4f},
                                          Color::FromBytes(255, 80, 200))};
    bala->explosion = Sprite::Emoji("💥", 1.2f);
    bala->audioSourceBala = Comun::Fuente(Hijo(raiz, "SonidoBala"), "G043_Disparo");
    bala->audioSourceExplosion = Comun::Fuente(Hijo(raiz, "SonidoImpacto"), "G043_Impacto");
}

void ConstruirExplosion(GameObject& raiz) { Dibujo(raiz, Sprite::Emoji("💥", 1.5f), "Frente", 8); }

// Furnishes the power-up template. The icon's sprite is left empty because Mejoras::Awake draws a
// kind at random and sets the matching one; the pale halo lies one order below it.
void ConstruirMejora(GameObject& raiz) {
    Dibujo(Hijo(raiz, "Halo"), Sprite::Shape(engine::ShapeKind::Circle, {0.85f, 0.85f}, Color(1, 1, 1, 0.85f)), "Frente", 0);
    Dibujo(raiz, Sprite{}, "Frente", 1);
    auto* col = raiz.AddComponent<engine::CircleCollider2D>();
    // Nearly the halo's own radius (0.85 / 2 = 0.425), so a ship picks it up about where it
    // appears to touch the disc.
    col->SetRadius(0.42f);
    col->SetIsTrigger(true);
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* mejora = raiz.AddComponent<Mejoras>();
    // Weapons 0, 1 and 2 (one shot every 1, 0.75, 0.5 s) and the shield.
    mejora->spritesMejoras = {Sprite::Emoji("🔫", 0.6f), Sprite::Emoji("🔥", 0.6f), Sprite::Emoji("⚡", 0.6f),
                              Sprite::Emoji("🛡️", 0.6f)};
}

// The starry backdrop: one tile a little wider than the view, copied beside itself by the scroller.
void ConstruirFondo(float anchoVista) {
    GameObject* fondo = GameObject::Create("Fondo");
    auto* scroll = fondo->AddComponent<Comun::BGScroll>();
    scroll->velocidad = -4;
    GameObject& tile = Hijo(*fondo, "Tile");
    // One unit of spare width: for the 32-unit view passed in below, the tile is 33 wide.
    const float ancho = anchoVista + 1;
    Dibujo(tile, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, 2 * kTamanoVista + 1}, kFondo), "Fondo-3");
    Comun::Estrellas(tile, 110, {ancho, 2 * kTamanoVista}, 43, 0);
    // Moves the stars to another sorting layer than the tile they hang from, so their order
    // against its plain rectangle does not depend on order numbers.
    for (engine::Transform* estrella : tile.transform().children())
        if (auto* dibujo = estrella->gameObject().GetComponent<engine::SpriteRenderer>()) dibujo->sortingLayerName = "Fondo-2";
    // The band the ships fly in, with a rim at the heights they stop at.
    Comun::BandaDeJuego({anchoVista + 2, 8});
}

}  // namespace

}  // namespace N043_DueloNaves

void BuildG043Scene(engine::Scene& scene) {
    using namespace N043_DueloNaves;
    // Has to come first: the calls below use the sticks and the menu it returns, and either may be
    // null.
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Joysticks,
        .tamanoCamara = kTamanoVista,
        .fondo = kFondo,
        .sonidos = {{"G043_Disparo", Disparo}, {"G043_Impacto", Impacto}},
    });
    if (base.joysticks) Comun::AcercarMandosAlBorde(*base.joysticks, kSticksAlBorde);
    // Play fills the middle of the left edge: the pause button goes up into the top strip.
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {0.3f, 1});
    // Full view width at 16:9: 2 * 9 * 16 / 9 = 32 units.
    ConstruirFondo(2 * kTamanoVista * 16.f / 9.f);

    // Ships draw their bullets from this pool, and bots look through its children for bullets to
    // dodge, so a bullet kept elsewhere would go unnoticed by them.
    auto* pool = Comun::PoolDinamico::Crear("PoolBalas", scene.AddTemplate("Bala", ConstruirBala), kTamanoPoolBalas);

    auto* juego = GameObject::Create("G043_DueloNaves")->AddComponent<G043_DueloNaves>();
    juego->controlJoystick = base.joysticks;
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("PlayerNaveDuelo", ConstruirNave);
    juego->prefabExplosion = scene.AddTemplate("Explosion", ConstruirExplosion);
    // Holds explosions only: on a continue the game destroys whatever hangs from this object.
    juego->explosionesGO = GameObject::Create("Explosiones");
    juego->prefabMejoras = scene.AddTemplate("Mejoras", ConstruirMejora);
    juego->mejorasGO = GameObject::Create("Mejoras");
    juego->poolBalas = pool;
}
