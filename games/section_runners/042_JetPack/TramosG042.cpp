/*
 * Builds the race's sections out of shapes, emojis, colliders and components. Small helpers each
 * make one kind of part, kDisposiciones combines them into 22 layouts, and Plantillas wraps each
 * layout in a named template with floor, ceiling and a TramoGenerico. The goal and opening
 * sections are built separately on the same two surfaces. Several object names and the order of
 * some children are read by the components at run time, so they are part of the behaviour and not
 * mere labels.
 */
#include "games/section_runners/042_JetPack/TramosG042.h"

#include <string>

#include "games/common/PiezasEscena.h"
#include "games/common/TramosRunner.h"
#include "games/section_runners/042_JetPack/Cohete.h"
#include "games/section_runners/042_JetPack/Pistolero.h"
#include "games/section_runners/042_JetPack/PlayerJet.h"
#include "games/section_runners/042_JetPack/TramoGenerico.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N042_JetPack {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
const Color kMetal = Color::FromBytes(70, 78, 100);
const Color kBorde = Color::FromBytes(120, 210, 255);
const Color kLaser = Color::FromBytes(235, 60, 90);
const Color kNaranja = Color::FromBytes(250, 150, 40);
constexpr float kZonaTramos = -200;
constexpr float kS = TramosG042::kSuperficie;

using Comun::Dibujo;
using Comun::Hijo;

// Lays floor and ceiling from the section's left end at x 0 to x ancho. No obstacle tag is set on
// them, so PlayerJet::Tocar ignores their touch and the flyers can rest against them.
void Superficies(GameObject& tramo, float ancho) {
    for (int s : {1, -1}) {
        // The centre lies half a thickness beyond kS, which puts the inner faces exactly at -kS
        // and kS whatever kGrosor is.
        GameObject& bloque = Hijo(tramo, s > 0 ? "Suelo" : "Techo", {ancho / 2, -float(s) * (kS + TramosG042::kGrosor / 2)});
        Dibujo(bloque, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, TramosG042::kGrosor}, kMetal), "Default", 2);
        bloque.AddComponent<engine::BoxCollider2D>()->SetSize({ancho, TramosG042::kGrosor});
        // The strip is 0.2 thick and its centre lies 0.1 inside the block, so it ends flush with
        // the face toward the track.
        GameObject& borde = Hijo(bloque, "Borde", {0, float(s) * (TramosG042::kGrosor / 2 - 0.1f)});
        Dibujo(borde, Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, 0.2f}, kBorde), "Default", 3);
    }
}

// A wall of light from y0 to y1 at x.
void Muro(GameObject& tramo, float x, float y0, float y1) {
    // Centred between the two heights, so y0 must be the lower: from -1.5 to 1.5 gives a wall 3
    // tall at height 0.
    GameObject& muro = Hijo(tramo, "Muro", {x, (y0 + y1) / 2});
    Comun::CajaObstaculo(muro, PlayerJet::kTagObstaculo, {0.5f, y1 - y0});
    Dibujo(muro, Sprite::RoundedRectangle({0.6f, y1 - y0}, 0.3f, kLaser), "Default", 4);
    GameObject& nucleo = Hijo(muro, "Nucleo", {0, 0});
    Dibujo(nucleo, Sprite::RoundedRectangle({0.22f, y1 - y0 - 0.2f}, 0.5f, Color(1, 0.85f, 0.9f, 1)), "Default", 5);
}

// Returns the section's group of that name and makes it at first use, so parts of one kind share a
// parent. The group sits at the section's origin, which keeps the children's coordinates those of
// the section.
GameObject& Grupo(GameObject& tramo, const char* nombre) {
    engine::Transform* hecho = nullptr;
    for (engine::Transform* hijo : tramo.transform().children())
        if (hijo->gameObject().name == nombre) hecho = hijo;
    return hecho ? hecho->gameObject() : Hijo(tramo, nombre, {0, 0});
}

// A bar turning about its middle; its speed in degrees a second leads its name.
void Aspa(GameObject& tramo, float x, float y, float largo, const std::string& velocidad) {
    // The name is data: TramoGenerico reads "60" from "60_Aspa" as the turning speed, and a
    // leading minus turns the bar the other way. Arm and hub are children of the named object, so
    // they turn with it.
    GameObject& aspa = Hijo(Grupo(tramo, "Giratorios"), velocidad + "_Aspa", {x, y});
    GameObject& brazo = Hijo(aspa, "Brazo", {0, 0});
    Comun::CajaObstaculo(brazo, PlayerJet::kTagObstaculo, {largo, 0.35f});
    Dibujo(brazo, Sprite::RoundedRectangle({largo, 0.4f}, 0.5f, kNaranja), "Default", 4);
    GameObject& eje = Hijo(aspa, "Eje", {0, 0});
    Dibujo(eje, Sprite::Emoji("⚙️", 0.8f), "Default", 5);
}

// A block going up and down (or sideways); its speeds and limits lead its name.
void Oscilador(GameObject& tramo, bool horizontal, Vector2 en, Vector2 caja, const std::string& ajustes) {
    // The limits are positions within the section, not distances from the start: "1,1.5,3,9" on a
    // horizontal block slides it between x 3 and x 9 at a speed from 1 to 1.5.
    GameObject& go = Hijo(Grupo(tramo, horizontal ? "OsciladoresH" : "Osciladores"), ajustes + "_Bloque", en);
    Comun::CajaObstaculo(go, PlayerJet::kTagObstaculo, caja);
    Dibujo(go, Sprite::RoundedRectangle(caja, 0.2f, Color::FromBytes(150, 90, 210)), "Default", 4);
    GameObject& marca = Hijo(go, "Marca", {0, 0});
    Dibujo(marca, Sprite::Emoji(horizontal ? "↔️" : "↕️", 0.6f), "Default", 5);
}

// A rocket waiting at a height, pointing back along the track, with its alarm sign.
void Misil(GameObject& tramo, float x, float y) {
    GameObject& raiz = Hijo(tramo, "Cohete", {x, y});
    // The body must be made before the alarm, because Cohete takes child 0 as the rocket and child
    // 1 as the sign.
    GameObject& cuerpo = Hijo(raiz, "CuerpoCohete", {0, 0});
    Comun::CajaObstaculo(cuerpo, PlayerJet::kTagObstaculo, {1.1f, 0.5f});
    GameObject& dibujo = Hijo(cuerpo, "Dibujo", {0, 0});
    // The emoji points up and to the right. Mirrored it points up and to the left, at 135 degrees,
    // and the 45 added below bring it to 180, straight back along the track. Only the drawing
    // turns, so the collider stays level.
    Dibujo(dibujo, Sprite::Emoji("🚀", 1.2f), "Default", 6)->flipX = true;
    dibujo.transform().Rotate({0, 0, 45});
    GameObject& alarma = Hijo(raiz, "Alarma", {0, 0});
    Dibujo(alarma, Sprite::Emoji("⚠️", 1.0f), "Default", 9);
    raiz.AddComponent<Cohete>();
}

// A gunner standing on the floor, firing up and back at the players.
void Tirador(GameObject& tramo, float x) {
    // He is 1.1 tall, so a centre 0.55 above the floor puts his feet on it.
    GameObject& go = Hijo(tramo, "Pistolero", {x, -kS + 0.55f});
    Comun::CajaObstaculo(go, PlayerJet::kTagObstaculo, {0.8f, 1.1f});
    Dibujo(go, Sprite::RoundedRectangle({0.9f, 1.1f}, 0.3f, Color::FromBytes(60, 60, 72)), "Default", 4);
    // Made before the gun, because Pistolero takes child 0 as the muzzle.
    Hijo(go, "Boca", {-0.4f, 0.4f});
    GameObject& arma = Hijo(go, "Arma", {-0.2f, 0.1f});
    Dibujo(arma, Sprite::Emoji("🔫", 0.8f), "Default", 5);
    auto* sonido = go.AddComponent<engine::AudioSource>();
    // The source is played by Pistolero at each shot; without this it would also sound when the
    // section appears.
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G042_Disparo");
    go.AddComponent<Pistolero>();
}

// One layout: the section's width and the function that fills it. It is a plain function pointer,
// so the lambdas in the table cannot capture anything.
struct Disposicion {
    float ancho;
    void (*llenar)(GameObject&);
};

// Entry 0 is template 1, the number used in the level table, so moving a row changes each level
// that uses it. Parts are placed from the section's left end and should stay within its width.
// Walls that start or end at kS join the floor or the ceiling.
const Disposicion kDisposiciones[22] = {
    {14, [](GameObject& t) { Muro(t, 5, -kS, -1.5f); Muro(t, 10, 1.5f, kS); }},
    {14, [](GameObject& t) { Muro(t, 4, -kS, -1.5f); Muro(t, 9, 1.5f, kS); }},
    {14, [](GameObject& t) { Muro(t, 5, -1.5f, 1.5f); Muro(t, 11, -kS, -2); Muro(t, 11, 2, kS); }},
    {14, [](GameObject& t) { Oscilador(t, false, {6, 0}, {1, 2}, "1,1.5,-1.5,1.5"); Muro(t, 12, -kS, -2.5f); Muro(t, 12, 2.5f, kS); }},
    {14, [](GameObject& t) { Aspa(t, 7, 0, 4, "60"); Muro(t, 2, -kS, -3); Muro(t, 12, 3, kS); }},
    {16, [](GameObject& t) { Muro(t, 5, -kS, -2.5f); Misil(t, 10, -3); Misil(t, 14, 3); }},
    {14, [](GameObject& t) { Tirador(t, 7); Muro(t, 12, 2, kS); }},
    {14, [](GameObject& t) {
         // Same settings for both, but TramoGenerico starts the second one downward and draws its
         // speed separately, so the gaps shift against each other.
         Oscilador(t, false, {4, 0}, {1, 2}, "1,2,-1.5,1.5");
         Oscilador(t, false, {10, 0}, {1, 2}, "1,2,-1.5,1.5");
     }},
    {14, [](GameObject& t) { Oscilador(t, true, {3, -3}, {0.8f, 3}, "1,1.5,3,9"); Muro(t, 12, 1, kS); }},
    {14, [](GameObject& t) { Aspa(t, 4, -2, 3, "90"); Aspa(t, 10, 2, 3, "-90"); }},
    {16, [](GameObject& t) { Muro(t, 3, -kS, -1); Muro(t, 6.5f, 1, kS); Muro(t, 10, -kS, -1); Muro(t, 13.5f, 1, kS); }},
    {14, [](GameObject& t) { Misil(t, 6, 0); Oscilador(t, false, {11, 0}, {1, 2}, "1.5,2,-1.5,1.5"); }},
    {14, [](GameObject& t) { Tirador(t, 4); Tirador(t, 11); Muro(t, 8, 2.5f, kS); }},
    {14, [](GameObject& t) { Aspa(t, 7, 0, 5, "45"); Muro(t, 1.5f, -kS, -3.5f); Muro(t, 12.5f, 3.5f, kS); }},
    {14, [](GameObject& t) {
         // These two go into different groups, so each is first in its own and starts toward its
         // upper limit, here also away from its lower one.
         Oscilador(t, true, {2, 2.5f}, {1, 1}, "1,2,2,11");
         Oscilador(t, false, {7, -2}, {1, 1.5f}, "1.5,2,-2,1");
     }},
    {18, [](GameObject& t) { Misil(t, 6, -3); Misil(t, 11, 0); Misil(t, 16, 3); Muro(t, 2, -kS, -3); }},
    {14, [](GameObject& t) { Muro(t, 4, -kS, 0); Muro(t, 10, 0, kS); }},
    {14, [](GameObject& t) { Aspa(t, 5, -1.5f, 3, "60"); Tirador(t, 11); }},
    {14, [](GameObject& t) {
         // The three start up, down and up. Each is 1.5 tall and its centre moves between -2 and
         // 2, so it sweeps heights from -2.75 to 2.75.
         Oscilador(t, false, {3, 0}, {1, 1.5f}, "1,2,-2,2");
         Oscilador(t, false, {7, 0}, {1, 1.5f}, "1,2,-2,2");
         Oscilador(t, false, {11, 0}, {1, 1.5f}, "1,2,-2,2");
     }},
    {16, [](GameObject& t) { Misil(t, 6, -2); Misil(t, 10, 2); Muro(t, 13, -kS, -2); }},
    {16, [](GameObject& t) {
         // The bars turn in opposite directions. The second reaches x 9 + 1.25 = 10.25, while the
         // sliding block's left side comes no nearer than 11 - 0.4 = 10.6, so the two do not meet.
         Aspa(t, 4, -2.5f, 2.5f, "90");
         Aspa(t, 9, 2.5f, 2.5f, "-90");
         Oscilador(t, true, {12, 2.5f}, {0.8f, 1.5f}, "0.5,1,11,14");
     }},
    {16, [](GameObject& t) { Tirador(t, 4); Oscilador(t, false, {8, 0}, {1, 2}, "1,2,-1.5,1.5"); Misil(t, 13, 0); }},
};
}  // namespace

std::vector<engine::TemplateRef> TramosG042::Plantillas(engine::Scene& escena) {
    std::vector<engine::TemplateRef> plantillas;
    for (int k = 0; k < 22; ++k) {
        // Copied, and captured by value below, so the builder holds its own layout and does not
        // depend on the loop's variables whenever it runs.
        const Disposicion disposicion = kDisposiciones[k];
        plantillas.push_back(escena.AddTemplate("Tramo" + std::to_string(k + 1), [disposicion](GameObject& raiz) {
            raiz.transform().SetLocalPosition({kZonaTramos, 0, 0});
            Superficies(raiz, disposicion.ancho);
            disposicion.llenar(raiz);
            auto* tramo = raiz.AddComponent<TramoGenerico>();
            // This has to follow the filling, which is what creates the groups. A layout without
            // one of them leaves that reference empty, and TramoGenerico then skips it.
            for (engine::Transform* hijo : raiz.transform().children()) {
                const std::string& nombre = hijo->gameObject().name;
                if (nombre == "Giratorios") tramo->giratoriosGO = &hijo->gameObject();
                if (nombre == "Osciladores") tramo->osciladoresGO = &hijo->gameObject();
                if (nombre == "OsciladoresH") tramo->osciladoresHGO = &hijo->gameObject();
            }
        }));
    }
    return plantillas;
}

// Builds the closing section, 40 wide, with the finish marks, a chequered line, a flag and a cup.
engine::TemplateRef TramosG042::PlantillaFinal(engine::Scene& escena) {
    return escena.AddTemplate("TramoFinal", [](GameObject& raiz) {
        raiz.transform().SetLocalPosition({kZonaTramos, 0, 0});
        Superficies(raiz, 40);
        for (int jugador = 0; jugador < 6; ++jugador)
            for (int s : {1, -1}) {
                // One mark on the floor and one on the ceiling for each of six players, since
                // flyers come from both sides. They run from x 2 to x 9 in steps of 1.4, the same
                // as PlayerJet::kEscalonMeta; the two values must change together.
                GameObject& marca = Hijo(raiz, "Llegada", {2.f + 1.4f * float(jugador), -float(s) * (kS - 0.1f)});
                Dibujo(marca, Sprite::RoundedRectangle({0.3f, 0.2f}, 0.5f, Color(1, 1, 1, 0.9f)), "Default", 4);
            }
        for (int fila = 0; fila < 18; ++fila) {
            // Squares of 0.5 alternate between x 1.75 and 2.25. The 18 rows have their centres
            // from -4.25 to 4.25 and so cover heights from -4.5 to 4.5 without gaps.
            GameObject& casilla = Hijo(raiz, "Meta", {2.f + (fila % 2 == 0 ? -0.25f : 0.25f), -4.25f + 0.5f * float(fila)});
            Dibujo(casilla, Sprite::Shape(engine::ShapeKind::Rectangle, {0.5f, 0.5f}, Color(0.1f, 0.1f, 0.1f, 0.75f)), "Default", 1);
        }
        GameObject& bandera = Hijo(raiz, "Bandera", {3, 0});
        Dibujo(bandera, Sprite::Emoji("🏁", 2.f), "Default", 5);
        GameObject& copa = Hijo(raiz, "Copa", {14, 0});
        Dibujo(copa, Sprite::Emoji("🏆", 2.f), "Default", 5);
        raiz.AddComponent<Comun::TramoFinal>();
    });
}

// Fills an object supplied by the caller instead of registering a template, and gives it three
// alternative sets of ornaments.
void TramosG042::ConstruirInicio(GameObject& tramo) {
    tramo.transform().SetPosition({kZonaTramos, 0, 0});
    Superficies(tramo, 26);
    auto* inicio = tramo.AddComponent<Comun::Tramo00>();
    const char* adornos[3][2] = {{"🛰️", "🌙"}, {"🪐", "⭐"}, {"🌍", "☄️"}};
    for (int k = 0; k < 3; ++k) {
        GameObject& disposicion = Hijo(tramo, "Disposicion" + std::to_string(k), {0, 0});
        for (int j = 0; j < 4; ++j) {
            // The ornaments stand at x 3, 9, 15 and 21, within the 26 of the floor, and alternate
            // between heights 2 and -2 as well as between the set's two emojis.
            GameObject& adorno = Hijo(disposicion, "Adorno", {3.f + 6.f * float(j), j % 2 == 0 ? 2.f : -2.f});
            Dibujo(adorno, Sprite::Emoji(adornos[k][j % 2], 1.3f), "Default", 0);
        }
        // The sets are handed over in the order they are built, so the index in this list matches
        // the number in the object's name.
        inicio->disposiciones.push_back(&disposicion);
    }
}

}  // namespace N042_JetPack
