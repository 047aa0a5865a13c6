#include "games/shooters/014_Naves/BuildG014Scene.h"

#include <string>

#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/shooters/014_Naves/BGScroll.h"
#include "games/shooters/014_Naves/Bala.h"
#include "games/shooters/014_Naves/Enemigo.h"
#include "games/shooters/014_Naves/G014_Naves.h"
#include "games/shooters/014_Naves/JugadorNave.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TiledSpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/menus/AgregarMenus.h"

namespace N014_Naves {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
// The band of play (y within ±4) runs through the middle; the sticks sit above and below it.
constexpr float kTamanoVista = 10;
// How far the sticks move toward their edge of the screen (canvas units) to stand clear of the band.
constexpr float kSticksAlBorde = 80;
const Color kFondo = Color::FromBytes(6, 8, 22);

engine::ClipSynth::Samples Golpe() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(500, 120, 0.25f, engine::Waveform::Square, 0.25f), 10);
}
engine::ClipSynth::Samples Explosion() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.5f, 0.5f, 0.5f, 14), 8);
}

void ConstruirNave(GameObject& raiz) {
    raiz.tag = JugadorNave::kTag;
    const std::vector<Vector2> casco{{0.5f, 0}, {-0.1f, 0.2f}, {-0.45f, 0.45f}, {-0.3f, 0}, {-0.45f, -0.45f}, {-0.1f, -0.2f}};
    // The hull in the player's colour (tinted by the game) over a white rim.
    Dibujo(raiz, Sprite::Polygon(casco, {0.9f, 0.8f}, Color::white()), "Frente", 2);
    Dibujo(Hijo(raiz, "Borde", {-0.03f, 0}), Sprite::Polygon(casco, {1.1f, 1}, Color::white()), "Frente", 1);
    Dibujo(Hijo(raiz, "Cabina", {0.05f, 0}), Sprite::Shape(engine::ShapeKind::Circle, {0.2f, 0.2f}, Color(0.85f, 0.95f, 1, 1)), "Frente", 3);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    // Light and with a strong drag: the stick's push gives some 4 units a second at once.
    rb->SetMass(0.1f);
    rb->SetDrag(10);
    raiz.AddComponent<engine::CircleCollider2D>()->SetRadius(0.36f);
    Comun::Fuente(raiz, "G014_Golpe");
    raiz.AddComponent<JugadorNave>();
}

void ConstruirEnemigo(GameObject& raiz) {
    raiz.tag = Enemigo::kTag;
    Dibujo(raiz, Sprite::Emoji("👾", 0.9f), "Frente", 4);
    GameObject& explosion = Hijo(raiz, "Explosion");
    Dibujo(explosion, Sprite::Emoji("💥", 1.3f), "Frente", 6);
    explosion.SetActive(false);
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* col = raiz.AddComponent<engine::CircleCollider2D>();
    col->SetRadius(0.4f);
    col->SetIsTrigger(true);
    Comun::Fuente(raiz, "G014_Explosion");
    raiz.AddComponent<Enemigo>();
}

void ConstruirBala(GameObject& raiz) {
    Dibujo(raiz, Sprite{}, "Frente", 5);
    // A moving body, so that it meets the enemies and the other side's bullets, which carry none that moves.
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    auto* col = raiz.AddComponent<engine::BoxCollider2D>();
    col->SetSize({0.42f, 0.16f});
    col->SetIsTrigger(true);
    raiz.AddComponent<Bala>();
}

// Three layers of stars under one offset: a star is a small dot within its repetition, and a layer
// of larger repetitions slides faster, so the near stars pass quicker than the far ones.
void ConstruirFondo(float anchoVista) {
    GameObject* fondo = GameObject::Create("Fondo");
    const Vector2 area{anchoVista + 1, 2 * kTamanoVista + 1};
    struct Capa {
        float repeticion;
        Vector2 sitio;
        float tamano;
        float alfa;
    };
    const Capa capas[] = {{2.3f, {0.2f, -0.3f}, 0.016f, 0.45f}, {3.7f, {-0.3f, 0.25f}, 0.014f, 0.65f}, {6.1f, {0.1f, 0.35f}, 0.011f, 0.9f}};
    int k = 0;
    for (const Capa& capa : capas) {
        const float r = capa.tamano, x = capa.sitio.x, y = capa.sitio.y;
        auto* estrellas = Hijo(*fondo, "Estrellas" + std::to_string(k++)).AddComponent<engine::TiledSpriteRenderer>();
        estrellas->sprite = Sprite::Polygon({{x, y - 2 * r}, {x + r, y}, {x, y + 2 * r}, {x - r, y}});
        estrellas->size = area;
        estrellas->material.mainTextureScale = {area.x / capa.repeticion, area.y / capa.repeticion};
        estrellas->color = Color(0.85f, 0.9f, 1, capa.alfa);
        estrellas->sortingLayerName = "Fondo-2";
    }
    fondo->AddComponent<BGScroll>();
    // The band the ships fly in, with a rim at the heights they stop at.
    Comun::BandaDeJuego({anchoVista + 2, 8.8f});
}

}  // namespace

}  // namespace N014_Naves

void BuildG014Scene(engine::Scene& scene) {
    using namespace N014_Naves;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Joysticks,
        .tamanoCamara = kTamanoVista,
        .fondo = kFondo,
        .sonidos = {{"G014_Golpe", Golpe}, {"G014_Explosion", Explosion}},
        .marcadores = true,
    });
    if (base.joysticks) Comun::AcercarMandosAlBorde(*base.joysticks, kSticksAlBorde);
    // Play fills the middle of the left edge: the pause button goes up into the top strip, between the
    // middle and the right stick, clear of the turned clock on the left.
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {0.7f, 1});
    const float anchoVista = 2 * kTamanoVista * 16.f / 9.f;
    ConstruirFondo(anchoVista);

    auto* juego = GameObject::Create("G014_Naves")->AddComponent<G014_Naves>();
    juego->controlJoystick = base.joysticks;
    juego->marcadores = base.marcadores;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 420);
    // The column of ships stands near the left edge.
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->jugadoresGO->transform().SetPosition({-anchoVista / 2 + 2.5f, 0, 0});
    juego->prefabJugador = scene.AddTemplate("JugadorNave", ConstruirNave);
    juego->enemigosGO = GameObject::Create("Enemigos");
    juego->prefabEnemigo = scene.AddTemplate("Enemigo", ConstruirEnemigo);
    juego->balasGO = GameObject::Create("Balas");
    juego->prefabBala = scene.AddTemplate("Bala", ConstruirBala);
    juego->spritesBalas = {Sprite::RoundedRectangle({0.42f, 0.14f}, 0.07f, Color::FromBytes(255, 240, 120)),
                           Sprite::RoundedRectangle({0.42f, 0.14f}, 0.07f, Color::FromBytes(255, 70, 90))};
    juego->spritesEnemigos = {Sprite::Emoji("👾", 0.9f), Sprite::Emoji("🛸", 0.9f), Sprite::Emoji("👽", 0.9f)};
    GameObject* panel = nullptr;
    juego->textNaves = Comun::CrearContadorSuperior(base.lienzo->transform(), "PanelNaves", "👾", panel);
    juego->panelNaves = panel;
}
