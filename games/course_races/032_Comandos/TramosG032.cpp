/*
 * Builds the street sections in code and registers them as templates. Each ConstruirTramo function
 * lays the street with Calle, adds its Tramo component, fills groups of obstacles, pickups and
 * barrels, and stores those groups in the component's fields. The component's Start later works
 * through these fields, so many positions given here are only provisional and others are final,
 * depending on which steps that Start runs. Plantillas ties the builders to their names and fixes
 * their order.
 */
#include "games/course_races/032_Comandos/TramosG032.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "games/common/PiezasEscena.h"
#include "games/course_races/032_Comandos/Barril.h"
#include "games/course_races/032_Comandos/CapasG032.h"
#include "games/course_races/032_Comandos/Tramo00.h"
#include "games/course_races/032_Comandos/Tramo01.h"
#include "games/course_races/032_Comandos/Tramo02.h"
#include "games/course_races/032_Comandos/Tramo03.h"
#include "games/course_races/032_Comandos/Tramo04.h"
#include "games/course_races/032_Comandos/Tramo05.h"
#include "games/course_races/032_Comandos/Tramo06.h"
#include "games/course_races/032_Comandos/Tramo07.h"
#include "games/course_races/032_Comandos/Tramo08.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N032_Comandos {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;
using C = CapasG032;

namespace {
// Drawing orders for the street, the marks painted on it and the things standing on it.
constexpr const char* kOrdenCalle = "Fondo-5";
constexpr const char* kOrdenMarcas = "Fondo-4";
constexpr const char* kOrdenCosas = "Fondo+2";

const Color kAsfalto = Color::FromBytes(62, 64, 72);
const Color kAcera = Color::FromBytes(150, 146, 138);
const Color kCesped = Color::FromBytes(84, 150, 70);
const Color kRaya = Color(1, 1, 1, 0.55f);

using Comun::Dibujo;
using Comun::Hijo;

// A picture without a collider, so it blocks nobody.
void Adorno(GameObject& padre, const char* emoji, float tamano, Vector2 donde, const char* orden, int encima = 1) {
    Dibujo(Hijo(padre, "Adorno", donde), Sprite::Emoji(emoji, tamano), orden, encima);
}

// The asphalt between the kerbs, the pavements beyond them (solid for the soldiers, on the layer the
// bots see) and the lane marks. The section's box is this, centred on the origin.
void Calle(GameObject& raiz, float ancho, Color acera = kAcera) {
    Dibujo(Hijo(raiz, "Asfalto"), Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, 2 * TramosG032::kBordillo}, kAsfalto),
           kOrdenCalle);
    for (float lado : {1.f, -1.f}) {
        // The strip is 1.4 high and centred 0.7 beyond the kerb line, so its inner edge lies
        // exactly on that line. Changing one number without the other opens a gap or narrows the
        // street.
        GameObject& acerado = Hijo(raiz, "Acera", {0, lado * (TramosG032::kBordillo + 0.7f)});
        acerado.layer = C::Capa(C::kCapaObstaculos);
        Dibujo(acerado, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, 1.4f}, acera), kOrdenCalle, 1);
        // Same size as the picture, so soldiers stop where the pavement is seen to begin.
        acerado.AddComponent<engine::BoxCollider2D>()->SetSize({ancho, 1.4f});
        // Also starts at the kerb line: 0.1 high, centred 0.05 beyond it, over the pavement's
        // inner edge.
        GameObject& bordillo = Hijo(raiz, "Bordillo", {0, lado * (TramosG032::kBordillo + 0.05f)});
        Dibujo(bordillo, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, 0.1f}, Color::FromBytes(210, 206, 196)),
               kOrdenMarcas);
    }
    // Here x is a dash's left end, hence the 0.75 added for its centre. A width of 24 gives eight
    // dashes starting at -11, -8 and so on to 10. The last ends 0.5 before the edge and the first
    // starts 1 after it, so two such sections end to end keep the usual gap of 1.5.
    for (float x = -ancho / 2 + 1.f; x + 1.5f <= ancho / 2 - 0.5f; x += 3.f)
        Dibujo(Hijo(raiz, "Raya", {x + 0.75f, 0}), Sprite::Shape(engine::ShapeKind::Rectangle, {1.5f, 0.12f}, kRaya),
               kOrdenMarcas);
}

GameObject& Grupo(GameObject& raiz, const char* nombre) { return Hijo(raiz, nombre); }

// Two of each pickup, scattered when the section starts.
void Recogidas(GameObject& raiz, TramoComandos& tramo, int vidas = 2, int velocidades = 2, int disparos = 2) {
    // The three groups are made even for a count of 0, so the component's fields are set in any
    // case.
    GameObject& v = Grupo(raiz, "Vidas");
    GameObject& r = Grupo(raiz, "Velocidades");
    GameObject& d = Grupo(raiz, "Disparos");
    // All are built on one spot, the group's origin; Dispersar gives the visible ones their
    // places.
    for (int i = 0; i < vidas; ++i) TramosG032::Recogida(v, C::kTagVida, {0, 0});
    for (int i = 0; i < velocidades; ++i) TramosG032::Recogida(r, C::kTagVelocidad, {0, 0});
    for (int i = 0; i < disparos; ++i) TramosG032::Recogida(d, C::kTagDisparo, {0, 0});
    tramo.vidasGO = &v;
    tramo.velocidadesGO = &r;
    tramo.disparosGO = &d;
}

GameObject& Barriles(GameObject& raiz, TramoComandos& tramo, std::initializer_list<Vector2> lugares) {
    GameObject& grupo = Grupo(raiz, "Barriles");
    // How far a place counts depends on the section: Tramo04 keeps it whole, Tramo05 and Tramo08
    // keep x and redraw y, and Tramo00, Tramo01 and Tramo03 hide the barrel or redraw both.
    for (Vector2 lugar : lugares) TramosG032::BarrilEn(grupo, lugar);
    tramo.barrilesGO = &grupo;
    return grupo;
}

std::shared_ptr<engine::AnimatorController> ControladorBarril() {
    // Barrels share one controller for as long as something holds it. The weak pointer does not
    // keep it alive, so it is built again on the first call after its last holder is gone.
    static std::weak_ptr<engine::AnimatorController> compartido;
    if (auto vivo = compartido.lock()) return vivo;
    auto controlador = std::make_shared<engine::AnimatorController>();
    controlador->AddState("quieto", 1.f, true).SetSpriteSequence({Sprite::Emoji("🛢️", 0.8f)});
    engine::AnimatorState& estallido = controlador->AddState("explosion", 0.8f, false);
    estallido.SetSpriteSequence({Sprite::Emoji("💥", 1.2f), Sprite::Emoji("💥", 1.8f), Sprite::Emoji("💥", 2.3f),
                                 Sprite::Emoji("🔥", 1.8f)});
    // The event calls into Barril, which BarrilEn puts on the same object as the Animator.
    estallido.AddEvent(1.f, &Barril::FinExplosion, "FinExplosion");
    controlador->SetDefaultState("quieto");
    // The blast can start from whichever state is current, and no transition leads back to quieto.
    controlador->AddAnyStateTransition("explosion").When(engine::AnimatorCondition::Trigger("explosionar"));
    compartido = controlador;
    return controlador;
}

const std::vector<Sprite>& Vehiculos() {
    // Every look is 2 by 1, the size of the cars' box colliders, so a look of another size needs
    // those changed too. ConstruirCoche takes index 3, so the list needs at least four entries.
    static const std::vector<Sprite> vehiculos = {
        Sprite::RoundedRectangle({2.f, 1.f}, 0.25f, Color::FromBytes(214, 48, 49)),
        Sprite::RoundedRectangle({2.f, 1.f}, 0.25f, Color::FromBytes(9, 132, 227)),
        Sprite::RoundedRectangle({2.f, 1.f}, 0.25f, Color::FromBytes(253, 203, 110)),
        Sprite::RoundedRectangle({2.f, 1.f}, 0.25f, Color::FromBytes(223, 230, 233)),
        Sprite::RoundedRectangle({2.f, 1.f}, 0.25f, Color::FromBytes(0, 148, 50)),
    };
    return vehiculos;
}
}  // namespace

// The tag sets the name, the picture and the ring's colour; a tag that is neither life nor speed
// gets the firing look.
GameObject& TramosG032::Recogida(GameObject& grupo, const char* tag, Vector2 donde) {
    GameObject& go = Hijo(grupo, tag, donde);
    go.tag = tag;
    go.layer = C::Capa(C::kCapaRecogidas);
    // Made a string so that == compares the text and not the pointers.
    const std::string t = tag;
    const char* emoji = t == C::kTagVida ? "❤️" : t == C::kTagVelocidad ? "👟" : "🔫";
    const Color aro = t == C::kTagVida       ? Color::FromBytes(255, 120, 140)
                      : t == C::kTagVelocidad ? Color::FromBytes(120, 220, 255)
                                              : Color::FromBytes(255, 200, 60);
    Dibujo(go, Sprite::Shape(engine::ShapeKind::Circle, {0.8f, 0.8f}, aro), kOrdenCosas);
    Adorno(go, emoji, 0.55f, {0, 0}, kOrdenCosas, 1);
    auto* zona = go.AddComponent<engine::CircleCollider2D>();
    zona->SetRadius(0.4f);
    // A trigger does not block: the soldier walks through it and is told by OnTriggerEnter2D. Its
    // radius of 0.4 matches the ring, 0.8 across.
    zona->SetIsTrigger(true);
    return go;
}

GameObject& TramosG032::BarrilEn(GameObject& grupo, Vector2 donde) {
    GameObject& go = Hijo(grupo, "Barril", donde);
    Dibujo(go, Sprite::Emoji("🛢️", 0.8f), kOrdenCosas);
    // The solid part of the barrel. The trigger below reaches 0.1 further out, so a body stopped
    // by the solid circle is already inside the trigger.
    auto* circulo = go.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.35f);
    auto* zona = go.AddComponent<engine::CircleCollider2D>();
    zona->SetRadius(0.45f);
    zona->SetIsTrigger(true);
    auto* sonido = go.AddComponent<engine::AudioSource>();
    // Otherwise the explosion would sound as soon as the barrel appears.
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G032_Explosion");
    go.AddComponent<engine::Animator>()->controller = ControladorBarril();
    // The barrel has two circle colliders, so Barril is handed the solid one directly instead of
    // having to tell them apart.
    go.AddComponent<Barril>()->circulo = circulo;
    return go;
}

GameObject& TramosG032::Obstaculo(GameObject& grupo, const char* emoji, Vector2 donde, Vector2 tamano, Color color) {
    GameObject& go = Hijo(grupo, "Obstaculo", donde);
    go.tag = C::kTagObstaculo;
    go.layer = C::Capa(C::kCapaObstaculos);
    Dibujo(go, Sprite::RoundedRectangle(tamano, 0.15f, color), kOrdenCosas);
    // Sized by the shorter side so that it fits inside the block: a barrier of 0.9 by 5 gets a
    // picture of about 0.77.
    Adorno(go, emoji, std::min(tamano.x, tamano.y) * 0.85f, {0, 0}, kOrdenCosas, 1);
    go.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
    return go;
}

// A parked car seen from above: its body (the picture a copy changes) and a windscreen and roof.
void TramosG032::ConstruirCoche(GameObject& raiz) {
    raiz.name = "Coche";
    raiz.tag = C::kTagObstaculo;
    raiz.layer = C::Capa(C::kCapaObstaculos);
    // Drawn on the root itself, where Tramo00 finds it with GetComponent and swaps the sprite;
    // roof and windscreen are children and stay as they are.
    Dibujo(raiz, Vehiculos()[3], kOrdenCosas);
    Dibujo(Hijo(raiz, "Techo", {-0.1f, 0}), Sprite::RoundedRectangle({0.9f, 0.8f}, 0.15f, Color(0, 0, 0, 0.25f)),
           kOrdenCosas, 1);
    Dibujo(Hijo(raiz, "Parabrisas", {0.55f, 0}), Sprite::RoundedRectangle({0.25f, 0.8f}, 0.08f, Color::FromBytes(40, 60, 90)),
           kOrdenCosas, 2);
    raiz.AddComponent<engine::BoxCollider2D>()->SetSize({2.f, 1.f});
}

// Both the first car of Tramo00 and the copies made when it starts come from this template.
engine::TemplateRef TramosG032::PlantillaCoche(engine::Scene& escena) {
    return escena.AddTemplate("G032_Coche", ConstruirCoche);
}

void TramosG032::ConstruirTramo00(GameObject& raiz, const engine::TemplateRef& coche) {
    Calle(raiz, kAnchoNormal);
    auto* tramo = raiz.AddComponent<Tramo00>();
    GameObject& coches = Grupo(raiz, "Obstaculos");
    // Without a template the group stays empty, and ColocarObstaculos then returns at once.
    if (coche) {
        GameObject* primero = engine::Instantiate(*coche, &coches.transform());
        // Anchor of the row: ColocarObstaculos measures the other cars from this x and replaces
        // the y.
        primero->transform().SetLocalPosition({-10, 0, 0});
    }
    tramo->obstaculosGO = &coches;
    tramo->vehiculos = Vehiculos();
    tramo->prefabVehiculo = coche;
    Recogidas(raiz, *tramo);
    Barriles(raiz, *tramo, {{0, 0}, {0, 0}, {0, 0}});
}

void TramosG032::ConstruirTramo01(GameObject& raiz) {
    Calle(raiz, kAnchoNormal);
    auto* tramo = raiz.AddComponent<Tramo01>();
    GameObject& escombros = Grupo(raiz, "Obstaculos");
    const Color piedra = Color::FromBytes(120, 110, 100), madera = Color::FromBytes(176, 124, 72);
    // These places largely hold, since the start adds at most 0.5 to each coordinate: a y of 2.6
    // ends between 2.6 and 3.1.
    Obstaculo(escombros, "🪨", {-8.5f, 2.f}, {1.1f, 1.1f}, piedra);
    Obstaculo(escombros, "📦", {-6.5f, -2.6f}, {1.f, 1.f}, madera);
    Obstaculo(escombros, "🪨", {-2.5f, 0.4f}, {1.2f, 1.2f}, piedra);
    Obstaculo(escombros, "📦", {2.5f, -1.4f}, {1.f, 1.f}, madera);
    Obstaculo(escombros, "🪨", {6.5f, 2.6f}, {1.1f, 1.1f}, piedra);
    Obstaculo(escombros, "📦", {8.5f, -0.6f}, {1.f, 1.f}, madera);
    tramo->obstaculosGO = &escombros;
    Recogidas(raiz, *tramo);
    Barriles(raiz, *tramo, {{0, 0}, {0, 0}, {0, 0}});
}

// Three barriers by turns from the kerbs: the soldiers weave between them.
void TramosG032::ConstruirTramo02(GameObject& raiz) {
    Calle(raiz, kAnchoCallejon, Color::FromBytes(120, 96, 84));
    // Pickup and barrel groups are left unset, which fits Tramo02::Start, as it runs none of the
    // steps that use them.
    auto* tramo = raiz.AddComponent<Tramo02>();
    GameObject& vallas = Grupo(raiz, "Obstaculos");
    const Color hormigon = Color::FromBytes(200, 190, 170);
    // The outer barriers cover y from -0.5 to 4.5 and the middle one from -4.5 to 0.5. The ranges
    // overlap around 0, so no straight run along the street at any height from -4.5 to 4.5 gets
    // past all three.
    Obstaculo(vallas, "🚧", {-5.f, 2.f}, {0.9f, 5.f}, hormigon);
    Obstaculo(vallas, "🚧", {0.f, -2.f}, {0.9f, 5.f}, hormigon);
    Obstaculo(vallas, "🚧", {5.f, 2.f}, {0.9f, 5.f}, hormigon);
    tramo->obstaculosGO = &vallas;
}

void TramosG032::ConstruirTramo03(GameObject& raiz) {
    Calle(raiz, kAnchoNormal);
    auto* tramo = raiz.AddComponent<Tramo03>();
    GameObject& contenedores = Grupo(raiz, "Obstaculos");
    // Only x is final; the start draws a new y between -3 and 3 for each skip.
    for (float x : {-8.f, -3.f, 3.f, 8.f})
        Obstaculo(contenedores, "🗑️", {x, 0}, {1.5f, 1.f}, Color::FromBytes(46, 134, 84));
    tramo->obstaculosGO = &contenedores;
    Recogidas(raiz, *tramo);
    Barriles(raiz, *tramo, {{0, 0}, {0, 0}});
}

// A diagonal of cones across the street with barrels left beside it.
void TramosG032::ConstruirTramo04(GameObject& raiz) {
    Calle(raiz, kAnchoNormal);
    auto* tramo = raiz.AddComponent<Tramo04>();
    GameObject& conos = Grupo(raiz, "Obstaculos");
    const Color naranja = Color::FromBytes(255, 140, 40);
    // Falls from (-6, 3) to (0, -3); the shorter row after it climbs from (5, -3) to (8, 0).
    for (int i = 0; i < 5; ++i) Obstaculo(conos, "🚧", {-6.f + 1.5f * float(i), 3.f - 1.5f * float(i)}, {0.7f, 0.7f}, naranja);
    for (int i = 0; i < 3; ++i) Obstaculo(conos, "🚧", {5.f + 1.5f * float(i), -3.f + 1.5f * float(i)}, {0.7f, 0.7f}, naranja);
    tramo->obstaculosGO = &conos;
    Recogidas(raiz, *tramo, 2, 1, 1);
    // Tramo04's start does not move barrels, so these places are final and have to stay clear of
    // the cones.
    Barriles(raiz, *tramo, {{-8.f, -2.f}, {-3.f, 2.5f}, {2.f, -2.5f}, {9.f, 1.5f}});
}

// A crossing: a zebra across the street, posts at the corners and cars driving across.
void TramosG032::ConstruirTramo05(GameObject& raiz) {
    Calle(raiz, kAnchoCruce);
    // Nine stripes, from -3.9 to 3.3; each is 0.45 high, which leaves gaps of the same height.
    for (float y = -3.9f; y < 4.f; y += 0.9f)
        Dibujo(Hijo(raiz, "Cebra", {0, y}), Sprite::Shape(engine::ShapeKind::Rectangle, {3.f, 0.45f}, kRaya), kOrdenMarcas);
    auto* tramo = raiz.AddComponent<Tramo05>();
    GameObject& postes = Grupo(raiz, "Obstaculos");
    const Color gris = Color::FromBytes(90, 96, 110);
    // Of each y only the sign matters: the start redraws it between 2 and 3 on the same side.
    for (Vector2 p : {Vector2{-7.f, 2.5f}, Vector2{7.f, 2.5f}, Vector2{-7.f, -2.5f}, Vector2{7.f, -2.5f}})
        Obstaculo(postes, "🚏", p, {0.8f, 0.8f}, gris);
    tramo->obstaculosGO = &postes;
    GameObject& coches = Grupo(raiz, "Coches");
    const auto& looks = Vehiculos();
    // Each pair is a lane's x and its car's first y; the differing heights keep the cars from
    // crossing in line.
    const std::pair<float, float> carriles[] = {{-3.5f, 1.f}, {-1.5f, -3.f}, {1.5f, 2.f}, {3.5f, -1.f}};
    int k = 0;
    for (auto [x, y] : carriles) {
        GameObject& coche = Hijo(coches, "Coche", {x, y});
        coche.tag = C::kTagObstaculo;
        // On the obstacle layer and tagged as one, like the parked cars.
        coche.layer = C::Capa(C::kCapaObstaculos);
        // Facing across the street: two lanes up, two down.
        coche.transform().SetLocalEulerAngles({0, 0, x < 0 ? 90.f : -90.f});
        // The remainder keeps the index valid if there are ever fewer looks than lanes.
        Dibujo(coche, looks[size_t(k++ % int(looks.size()))], kOrdenCosas, 3);
        Dibujo(Hijo(coche, "Parabrisas", {0.55f, 0}), Sprite::RoundedRectangle({0.25f, 0.8f}, 0.08f, Color::FromBytes(40, 60, 90)),
               kOrdenCosas, 4);
        auto* rb = coche.AddComponent<engine::Rigidbody2D>();
        // Tramo05::Update moves the car through its transform; a kinematic body is not pushed by
        // collisions or pulled by gravity, so it keeps to its lane.
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        coche.AddComponent<engine::BoxCollider2D>()->SetSize({2.f, 1.f});
    }
    // Child order matters: Update pairs the first car with the first speed. Four cars use four of
    // the eight slots.
    tramo->cochesGO = &coches;
    Recogidas(raiz, *tramo, 1, 1, 1);
    Barriles(raiz, *tramo, {{-5.5f, 0}, {5.5f, 0}});
}

void TramosG032::ConstruirTramo06(GameObject& raiz) {
    Calle(raiz, kAnchoNormal);
    // Only painted on: the holes have no collider and soldiers walk over them.
    for (float x : {-6.f, 6.f}) Adorno(raiz, "🕳️", 0.8f, {x, -1.8f}, kOrdenMarcas, 2);
    auto* tramo = raiz.AddComponent<Tramo06>();
    Recogidas(raiz, *tramo, 2, 2, 2);
}

// Grass and trees instead of pavement on both sides.
void TramosG032::ConstruirTramo07(GameObject& raiz) {
    // Only the colour of the side strips changes; they keep their colliders and still bound the
    // street.
    Calle(raiz, kAnchoNormal, kCesped);
    // Six trees from -10 to 10 on this side and five from -8 to 8 on the other, shifted by 2 so
    // that they alternate.
    for (float x = -10.f; x <= 10.f; x += 4.f) Adorno(raiz, "🌳", 1.1f, {x, kBordillo + 0.5f}, kOrdenCosas, 2);
    for (float x = -8.f; x <= 8.f; x += 4.f) Adorno(raiz, "🌳", 1.1f, {x, -kBordillo - 0.5f}, kOrdenCosas, 2);
    auto* tramo = raiz.AddComponent<Tramo07>();
    Recogidas(raiz, *tramo, 2, 2, 2);
}

// A fuel depot: a row of barrels, each at a random height.
void TramosG032::ConstruirTramo08(GameObject& raiz) {
    Calle(raiz, kAnchoNormal);
    Adorno(raiz, "⛽", 1.f, {-9.f, kBordillo + 0.5f}, kOrdenCosas, 2);
    Adorno(raiz, "⛽", 1.f, {9.f, -kBordillo - 0.5f}, kOrdenCosas, 2);
    auto* tramo = raiz.AddComponent<Tramo08>();
    Recogidas(raiz, *tramo, 2, 2, 2);
    // The x values are final and at least 3.5 apart, so barrels cannot overlap whatever heights
    // MantenerBarriles draws.
    Barriles(raiz, *tramo, {{-9.f, 0}, {-5.5f, 0}, {-2.f, 0}, {2.f, 0}, {5.5f, 0}, {9.f, 0}});
}

// Returns the section templates in the order of the list, which callers rely on for difficulty, so
// a new section belongs at the place that suits how hard it is. Pass the car template if the scene
// already has one; an empty reference makes this function register it. The Tramo00 builder
// captures it by value and so does not depend on this call's local variable.
std::vector<engine::TemplateRef> TramosG032::Plantillas(engine::Scene& escena, engine::TemplateRef coche) {
    if (!coche) coche = PlantillaCoche(escena);
    using Constructor = std::function<void(GameObject&)>;
    // Easiest first: Single levels 1 and 2 draw from the first three.
    const std::pair<const char*, Constructor> lista[] = {
        {"Tramo06", ConstruirTramo06},
        {"Tramo00", [coche](GameObject& raiz) { ConstruirTramo00(raiz, coche); }},
        {"Tramo01", ConstruirTramo01},
        {"Tramo03", ConstruirTramo03},
        {"Tramo07", ConstruirTramo07},
        {"Tramo08", ConstruirTramo08},
        {"Tramo04", ConstruirTramo04},
        {"Tramo02", ConstruirTramo02},
        {"Tramo05", ConstruirTramo05},
    };
    std::vector<engine::TemplateRef> plantillas;
    for (const auto& [nombre, construir] : lista) plantillas.push_back(escena.AddTemplate(nombre, construir));
    return plantillas;
}

}  // namespace N032_Comandos
