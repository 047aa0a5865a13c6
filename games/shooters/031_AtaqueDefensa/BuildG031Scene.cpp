/*
 * Assembles the lane game's scene: camera, board, controller, unit templates, coin counters and
 * pools. The Construir functions give each template its tag, picture, collider and component, with
 * generic pictures that the unit's side or kind later replaces. BuildG031Scene creates the
 * controller early and then fills its fields with everything it works with, ending with the sprite
 * lists that are indexed by kind. Sorting orders run through the whole file as one scale, from the
 * cells at -10 to the coins at 60, so a new picture has to find its place among them.
 */
#include "games/shooters/031_AtaqueDefensa/BuildG031Scene.h"

#include <string>
#include <vector>

#include "games/common/BarraVida.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PoolDinamico.h"
#include "games/common/PreambuloEscena.h"
#include "games/shooters/031_AtaqueDefensa/Atacante.h"
#include "games/shooters/031_AtaqueDefensa/Bala.h"
#include "games/shooters/031_AtaqueDefensa/Defensor.h"
#include "games/shooters/031_AtaqueDefensa/Explosion.h"
#include "games/shooters/031_AtaqueDefensa/G031_AtaqueDefensa.h"
#include "games/shooters/031_AtaqueDefensa/ItemSelector.h"
#include "games/shooters/031_AtaqueDefensa/Prima.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace G031_AtaqueDefensa {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

namespace {
// The view: the board's 6 rows with a bar of two rows below and above it, centred on the board.
constexpr float kTamanoVista = 5.5f;
// Cells are centred on whole numbers, so columns 0 to 11 have their middle at 5.5 and rows 0 to 5
// at 2.5.
const engine::Vector3 kCentroVista{5.5f, 2.5f, -10};
const Color kFondo = Color::FromBytes(18, 20, 28);
// Two shades for each half's cells, a checkerboard.
const Color kCeldaRoja[2] = {Color::FromBytes(74, 36, 40), Color::FromBytes(90, 44, 48)};
const Color kCeldaAzul[2] = {Color::FromBytes(32, 42, 80), Color::FromBytes(40, 52, 96)};
// Sizes the attackers stop by: a red attacker touching a defender's box stands in the column before it.
constexpr float kCajaDefensor = 0.8f;
// Half of each box gives the stopping distance: 0.25 + 0.4 = 0.65. A red attacker stops for a
// defender at 7 at about x = 6.35, and the random box offset of 0.05 keeps it between 6.3 and 6.4.
// The sum has to stay above 0.5 by more than that offset, or the attacker would stand nearer to
// the defender's column than to the one before.
constexpr float kCajaAtacante = 0.5f;
// Bullets and coins made when the scene starts (both pools grow if ever short).
constexpr int kBalasEnPool = 30;
constexpr int kPrimasEnPool = 10;

Sprite Emoji(const char* texto, float tamano) { return Sprite::Emoji(texto, tamano); }

// The two guns, drawn with the barrel towards +x (blue's are mirrored): one barrel, and two for the fast one.
Sprite Canon(float tamano) {
    // The outline stays within -0.5 to 0.5 and runs counter-clockwise; tamano scales it, so at 0.7
    // the muzzle lies 0.35 from the centre.
    return Sprite::Polygon({{-0.5f, -0.45f}, {0.1f, -0.45f}, {0.1f, -0.1f}, {0.5f, -0.1f}, {0.5f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.3f},
                            {-0.2f, 0.45f}, {-0.5f, 0.3f}},
                           {tamano, tamano}, Color::FromBytes(170, 180, 196));
}
// Same body as the single gun, with the two barrels as separate steps in one outline. Points must
// stay in order round the edge.
Sprite CanonDoble(float tamano) {
    return Sprite::Polygon({{-0.5f, -0.45f}, {0.1f, -0.45f}, {0.1f, -0.32f}, {0.5f, -0.32f}, {0.5f, -0.14f}, {0.1f, -0.14f},
                            {0.1f, 0.08f}, {0.5f, 0.08f}, {0.5f, 0.26f}, {0.1f, 0.26f}, {0.1f, 0.35f}, {-0.2f, 0.45f}, {-0.5f, 0.35f}},
                           {tamano, tamano}, Color::FromBytes(240, 190, 60));
}

// The life bar over a unit: a thin bar whose width is 15 times its picture at full life.
void BarraDeVida(GameObject& unidad, float altura) {
    // At full life the bar is 0.05 * 15 = 0.75 wide, a little less than a cell. The 15 in forma
    // and the one in the scale belong together: change both or neither. Order 14 draws it over
    // attackers at 12 and defenders at 10.
    GameObject& barra = Hijo(unidad, "BarraVida", {0, altura});
    Dibujo(barra, Sprite::Shape(engine::ShapeKind::Rectangle, {0.05f, 0.07f}), "Default", 14);
    Comun::FormaBarraVida forma;
    forma.escalaXOriginal = 15;
    forma.conCogerVida = false;
    barra.AddComponent<Comun::BarraVida>(forma);
    barra.transform().SetLocalScale({15, 1, 1});
}

// The child's name Marca is the one Atacante::Start searches for to apply the side's colour; under
// another name the mark stays untinted.
void ConstruirAtacante(GameObject& raiz) {
    raiz.tag = G031_AtaqueDefensa::kTagAtacante;
    // The side's colour under the attacker's feet tells whose it is.
    Dibujo(Hijo(raiz, "Marca", {0, -0.3f}), Sprite::Shape(engine::ShapeKind::Circle, {0.62f, 0.2f}), "Default", 11);
    // The mouse is a starting picture; Atacante::Start swaps in the one of its kind.
    Dibujo(raiz, Emoji("🐭", 0.66f), "Default", 12);
    // The unit is moved through its transform, so the body is kinematic and the box a trigger:
    // contacts are reported but push nobody.
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize({kCajaAtacante, kCajaAtacante});
    caja->SetIsTrigger(true);
    raiz.AddComponent<Atacante>();
    BarraDeVida(raiz, 0.42f);
}

// The tag is what an attacker checks on contact, before it looks for the Defensor component. The
// blast's template is handed over here, so it must exist before this one is built.
void ConstruirDefensor(GameObject& raiz, const engine::TemplateRef& explosion) {
    raiz.tag = G031_AtaqueDefensa::kTagDefensor;
    Dibujo(raiz, Emoji("💰", 0.74f), "Default", 10);
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize({kCajaDefensor, kCajaDefensor});
    caja->SetIsTrigger(true);
    raiz.AddComponent<Defensor>()->explosionGO = explosion;
    BarraDeVida(raiz, 0.42f);
}

// Only the root's picture takes the side's colour, so the small bright centre stays white on both
// sides. The collider's radius of 0.1 matches the drawn circle, 0.2 across.
void ConstruirBala(GameObject& raiz) {
    raiz.tag = G031_AtaqueDefensa::kTagBala;
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {0.2f, 0.2f}), "Default", 20);
    Dibujo(Hijo(raiz, "Brillo"), Sprite::Shape(engine::ShapeKind::Circle, {0.09f, 0.09f}, Color(1, 1, 1, 0.85f)), "Default", 21);
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.1f);
    circulo->SetIsTrigger(true);
    raiz.AddComponent<Bala>();
}

void ConstruirPrima(GameObject& raiz) {
    raiz.tag = G031_AtaqueDefensa::kTagPrima;
    Dibujo(raiz, Emoji("🪙", 0.62f), "Default", 60);
    // A finger-sized target round the coin.
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    // The target is 0.9 across while the coin is drawn at 0.62. Order 60 keeps coins above
    // everything else built here.
    circulo->SetRadius(0.45f);
    circulo->SetIsTrigger(true);
    raiz.AddComponent<Prima>();
}

void ConstruirExplosion(GameObject& raiz) {
    // A bomb's blast covers its 3 x 3 square.
    Dibujo(raiz, Emoji("💥", 3), "Default", 30);
    raiz.AddComponent<Explosion>();
}

// Only a picture: it has no collider, so it stops neither attackers nor bullets by itself. Orders
// 5 and 6 place it over the cells and under the units.
void ConstruirBloqueo(GameObject& raiz) {
    Dibujo(raiz, Sprite::RoundedRectangle({0.9f, 0.9f}, 0.12f, Color::FromBytes(120, 120, 128)), "Default", 5);
    Dibujo(Hijo(raiz, "Dibujo"), Emoji("🚧", 0.7f), "Default", 6);
}

// An item: its picture, the countdown over it and the price under it, on a card.
void ConstruirItem(GameObject& raiz) {
    raiz.tag = G031_AtaqueDefensa::kTagItem;
    Sprite dibujo = Emoji("💰", 0.6f);
    // A pivot below the middle lifts the picture by 0.14 * 0.6 = 0.084, which leaves room for the
    // price. The item sprites that the controller receives get the same pivot at the end of
    // BuildG031Scene.
    dibujo.pivot = {0.5f, 0.36f};
    Dibujo(raiz, dibujo, "Default", 9);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize({0.96f, 0.96f});
    caja->SetIsTrigger(true);
    raiz.AddComponent<ItemSelector>();

    // From back to front the card is 8, the picture 9, the price's plate 10, its text 11 and the
    // countdown 12, so the countdown stays readable over the picture.
    GameObject& textos = Hijo(raiz, "Textos");
    auto* cuenta = Hijo(textos, "Cuenta", {0, 0.1f}).AddComponent<engine::TextMesh>();
    cuenta->size = 0.5f;
    cuenta->sortingOrder = 12;
    GameObject& precio = Hijo(textos, "Precio", {0, -0.33f});
    Dibujo(precio, Sprite::RoundedRectangle({0.74f, 0.26f}, 0.1f, Color(0, 0, 0, 0.55f)), "Default", 10);
    auto* textoPrecio = Hijo(precio, "Texto").AddComponent<engine::TextMesh>();
    textoPrecio->size = 0.24f;
    textoPrecio->sortingOrder = 11;

    // Made last but drawn first: the order, not the moment of creation, puts the card at the back.
    Dibujo(Hijo(raiz, "Fondo"), Sprite::RoundedRectangle({0.94f, 0.94f}, 0.14f, Color::FromBytes(72, 74, 88)), "Default", 8);
}

void ConstruirTablero() {
    GameObject* tablero = GameObject::Create("Tablero");
    for (int x = 0; x < G031_AtaqueDefensa::kColumnas; ++x)
        for (int y = 0; y < G031_AtaqueDefensa::kFilas; ++y) {
            // The column picks the half's pair of colours and the parity of x + y the shade: cell
            // (3, 2) has sum 5 and takes the second one. Neighbours differ by 1 in that sum, hence
            // the checkerboard.
            const Color& color = (x <= G031_AtaqueDefensa::kUltimaColumnaRoja ? kCeldaRoja : kCeldaAzul)[(x + y) % 2];
            Dibujo(Hijo(*tablero, "Celda", {float(x), float(y)}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.98f, 0.98f}, color),
                   "Default", -10);
        }
    // The line between the halves, and each side's goal beyond the far end of the board.
    Dibujo(Hijo(*tablero, "Medio", {5.5f, 2.5f}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.06f, 6}, Color(1, 1, 1, 0.6f)),
           "Default", -9);
    // The strip covers x from 11.56 to 11.68, just outside the last cells. A red attacker wins
    // only past kMetaRoja at 12, so it is seen crossing the strip first.
    Dibujo(Hijo(*tablero, "MetaRoja", {11.62f, 2.5f}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.12f, 6}, Color::FromBytes(235, 70, 60)),
           "Default", -9);
    // The mirror image of red's strip about the board's middle at 5.5; blue's attackers win past
    // -1.
    Dibujo(Hijo(*tablero, "MetaAzul", {-0.62f, 2.5f}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.12f, 6}, Color::FromBytes(70, 120, 240)),
           "Default", -9);
}

// A side's coin counter: a coin and the number; blue's turned round to face the player across.
GameObject& ConstruirContador(const char* nombre, engine::Vector2 donde, bool girado, engine::Ref<engine::TextMesh>& texto) {
    GameObject* contador = GameObject::Create(nombre);
    contador->transform().SetPosition({donde.x, donde.y, 0});
    // Turning the root turns the children's offsets too: the number, 0.45 below the root, ends up
    // 0.45 above it on screen, which is below the coin for the player across.
    if (girado) contador->transform().SetRotation(engine::Quat::Euler(0, 0, 180));
    Dibujo(Hijo(*contador, "Fondo", {0, -0.1f}), Sprite::RoundedRectangle({1.9f, 1.5f}, 0.2f, Color::FromBytes(48, 50, 62)), "Default", 7);
    Dibujo(Hijo(*contador, "Moneda", {0, 0.2f}), Emoji("🪙", 0.7f), "Default", 8);
    auto* numero = Hijo(*contador, "Numero", {0, -0.45f}).AddComponent<engine::TextMesh>();
    numero->size = 0.5f;
    numero->color = Color::FromBytes(255, 225, 90);
    numero->sortingOrder = 9;
    // Two results are needed: the returned root for the counter's place, and this text for writing
    // the number.
    texto = numero;
    return *contador;
}
}  // namespace

}  // namespace G031_AtaqueDefensa

void BuildG031Scene(engine::Scene& scene) {
    using namespace G031_AtaqueDefensa;
    Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Ninguno,
        .tamanoCamara = kTamanoVista,
        .fondo = kFondo,
        .posicionCamara = kCentroVista,
    });
    ConstruirTablero();

    GameObject* controlador = GameObject::Create("G031_AtaqueDefensa");
    // The class has the same name as its namespace, so the type is spelled out in full.
    auto* juego = controlador->AddComponent<G031_AtaqueDefensa::G031_AtaqueDefensa>();
    // Units hang from the parent of their kind and side. The bot reads the board by walking these
    // parents' children, so anything else placed under them would be walked as well.
    juego->atacantesRojosGO = GameObject::Create("AtacantesRojos");
    juego->atacantesAzulesGO = GameObject::Create("AtacantesAzules");
    juego->defensoresRojosGO = GameObject::Create("DefensoresRojos");
    juego->defensoresAzulesGO = GameObject::Create("DefensoresAzules");
    // Built first because the defender's template needs it. The lambda captures the reference by
    // value, so it does not depend on this function's local variable when the builder runs.
    const engine::TemplateRef explosion = scene.AddTemplate("Explosion", ConstruirExplosion);
    juego->defensorGO = scene.AddTemplate("Defensor", [explosion](GameObject& raiz) { ConstruirDefensor(raiz, explosion); });
    juego->atacanteGO = scene.AddTemplate("Atacante", ConstruirAtacante);
    juego->itemSelectorGO = scene.AddTemplate("ItemSelector", ConstruirItem);
    juego->bloqueoCeldaGO = scene.AddTemplate("BloqueoCelda", ConstruirBloqueo);
    juego->barraSelectoresRojoGO = GameObject::Create("BarraSelectoresRojo");
    juego->barraSelectoresAzulGO = GameObject::Create("BarraSelectoresAzul");
    // The two counters lie opposite each other through the board's centre: -1.6 + 12.6 = 2 * 5.5
    // and -1.5 + 6.5 = 2 * 2.5. Moving one means moving the other to match.
    juego->barraPrimaRojaGO = &ConstruirContador("BarraPrimaRoja", {-1.6f, -1.5f}, false, juego->textPrimasRojas);
    juego->barraPrimaAzulGO = &ConstruirContador("BarraPrimaAzul", {12.6f, 6.5f}, true, juego->textPrimasAzules);
    juego->poolBalas = Comun::PoolDinamico::Crear("PoolBalas", scene.AddTemplate("Bala", ConstruirBala), kBalasEnPool);
    juego->poolPrimas = Comun::PoolDinamico::Crear("PoolPrimas", scene.AddTemplate("Prima", ConstruirPrima), kPrimasEnPool);

    // Placed defenders by kind (the shovel's index 7 is never placed).
    juego->spriteDefensores = {Emoji("💰", 0.74f), Canon(0.7f), CanonDoble(0.7f), Emoji("🧱", 0.78f), Emoji("🪨", 0.8f),
                               Emoji("💣", 0.74f), Emoji("🧨", 0.7f),  Sprite{},           Emoji("⚡", 0.74f)};
    // Follows the same order as the placed pictures above for indices 0 to 8, so both lists must
    // change together. Indices 9 to 11 have only an item picture.
    juego->spriteItemsDefensores = {Emoji("💰", 0.6f), Canon(0.56f), CanonDoble(0.56f), Emoji("🧱", 0.6f),
                                    Emoji("🪨", 0.6f), Emoji("💣", 0.6f), Emoji("🧨", 0.6f), Emoji("🧹", 0.6f),
                                    Emoji("⚡", 0.6f), Emoji("⛏️", 0.6f), Emoji("🚧", 0.6f), Emoji("🌪️", 0.6f)};
    // Atacante::Start uses the number of tipoAtacante as the index, so the order has to follow the
    // enum. A kind past the end would keep the template's mouse.
    juego->spriteAtacantes = {Emoji("🐭", 0.6f), Emoji("🐺", 0.66f), Emoji("🐗", 0.7f),
                              Emoji("🦏", 0.74f), Emoji("🐘", 0.78f), Emoji("🦘", 0.72f)};
    juego->spriteItemsAtacantes = {Emoji("🐭", 0.6f), Emoji("🐺", 0.6f), Emoji("🐗", 0.6f),
                                   Emoji("🦏", 0.6f), Emoji("🐘", 0.6f), Emoji("🦘", 0.6f)};
    // Runs after both lists are filled, since assigning them later would bring back the default
    // pivot. The board pictures are left out and keep their own pivot.
    for (auto* lista : {&juego->spriteItemsDefensores, &juego->spriteItemsAtacantes})
        for (Sprite& s : *lista) s.pivot = {0.5f, 0.36f};
}
