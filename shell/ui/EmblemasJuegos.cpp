#include "shell/ui/EmblemasJuegos.h"

#include <array>
#include <cctype>
#include <cmath>

#include "platform/render/Sprite.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
enum class Forma { Circulo, Rombo, Estrella, Hexagono, Triangulo, Cuadro };

struct Fila {
    const char* emoji;
    Forma forma;
};

// By game id.
constexpr std::array<Fila, EmblemasJuegos::kNumeroJuegos> kEmblemas = {{
    {"\xF0\x9F\x92\xA5", Forma::Estrella},   // 0 shooting: collision
    {"\xF0\x9F\x8F\x83", Forma::Triangulo},  // 1 race: runner
    {"\xF0\x9F\x8F\x8A", Forma::Circulo},    // 2 pool push-out: swimmer
    {"\xF0\x9F\x9A\xA7", Forma::Triangulo},  // 3 obstacle race: barrier
    {"\xE2\x9E\x97", Forma::Cuadro},         // 4 arithmetic turns: divide
    {"\xF0\x9F\x83\x8F", Forma::Cuadro},     // 5 memory: card
    {"\xE2\x9A\xBD", Forma::Circulo},        // 6 football
    {"\xF0\x9F\x8F\x93", Forma::Circulo},    // 7 pong ring: paddle
    {"\xF0\x9F\x92\xB0", Forma::Hexagono},   // 8 coin grab: money bag
    {"\xF0\x9F\x8F\x81", Forma::Triangulo},  // 9 circuit: chequered flag
    {"\xE2\x98\x84", Forma::Hexagono},       // 10 rock dodging: comet
    {"\xF0\x9F\x9A\x97", Forma::Triangulo},  // 11 highway: car
    {"\xF0\x9F\x94\xA4", Forma::Cuadro},     // 12 hangman: letters
    {"\xF0\x9F\x93\xA6", Forma::Hexagono},   // 13 parcels
    {"\xF0\x9F\x9B\xB8", Forma::Estrella},   // 14 space shooter: saucer
    {"\xF0\x9F\xA7\xB1", Forma::Cuadro},     // 15 block puzzle: bricks
    {"\xF0\x9F\x9A\x99", Forma::Estrella},   // 16 car fight
    {"\xF0\x9F\x8C\x99", Forma::Hexagono},   // 17 maze with day and night: moon
    {"\xF0\x9F\x90\xA6", Forma::Triangulo},  // 18 flap through pipes: bird
    {"\xE2\x9A\xA1", Forma::Hexagono},       // 19 dodging balls: lightning
    {"\xF0\x9F\x8F\x90", Forma::Circulo},    // 20 volleyball
    {"\xF0\x9F\x8D\x92", Forma::Hexagono},   // 21 fruit chase: cherries
    {"\xE2\x9C\x88", Forma::Estrella},       // 22 planes
    {"\xF0\x9F\x91\xBE", Forma::Estrella},   // 23 ship shooter: invader
    {"\xF0\x9F\xA5\xA4", Forma::Cuadro},     // 24 cups: cup
    {"\xF0\x9F\x8F\xB9", Forma::Circulo},    // 25 archers: bow
    {"\xF0\x9F\x8E\xAF", Forma::Circulo},    // 26 crossbows on a path: target
    {"\xF0\x9F\x8C\x80", Forma::Triangulo},  // 27 gravity flip: cyclone
    {"\xF0\x9F\x8F\x97", Forma::Cuadro},     // 28 block stacking: crane
    {"\xF0\x9F\x9A\x80", Forma::Circulo},    // 29 missiles at a target: rocket
    {"\xF0\x9F\x8F\x80", Forma::Circulo},    // 30 basketball
    {"\xF0\x9F\x9B\xA1", Forma::Estrella},   // 31 attack and defence: shield
    {"\xF0\x9F\xA7\x9F", Forma::Triangulo},  // 32 zombie race: zombie
    {"\xF0\x9F\x97\xBF", Forma::Circulo},    // 33 big heads
    {"\xF0\x9F\x90\x8D", Forma::Hexagono},   // 34 snakes
    {"\xF0\x9F\xA5\x85", Forma::Circulo},    // 35 table football: goal
    {"\xF0\x9F\xA4\x94", Forma::Cuadro},     // 36 famous person: thinking face
    {"\xE2\x9A\x94", Forma::Estrella},       // 37 battlefield: swords
    {"\xF0\x9F\xA5\x9E", Forma::Triangulo},  // 38 stacked heads: pancakes
    {"\xF0\x9F\x91\x91", Forma::Triangulo},  // 39 elimination race: crown
    {"\xF0\x9F\xA5\x8A", Forma::Estrella},   // 40 platform fight: glove
    {"\xF0\x9F\x8E\xBE", Forma::Triangulo},  // 41 bouncing ball
    {"\xF0\x9F\x8E\x92", Forma::Triangulo},  // 42 jet pack: backpack
    {"\xF0\x9F\x92\xAB", Forma::Estrella},   // 43 spinning ship duel: dizzy
    {"\xF0\x9F\xA7\x97", Forma::Triangulo},  // 44 platform climber: climber
}};

engine::Color DesdeHsv(float h, float s, float v) {
    const float c = v * s;
    const float hp = std::fmod(h / 60.f, 6.f);
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    const float m = v - c;
    return {r + m, g + m, b + m, 1};
}

engine::ShapeStyle FormaDe(Forma forma) {
    engine::ShapeStyle estilo;
    switch (forma) {
        case Forma::Circulo: estilo.kind = engine::ShapeKind::Circle; break;
        case Forma::Triangulo: estilo.kind = engine::ShapeKind::Triangle; break;
        case Forma::Cuadro:
            estilo.kind = engine::ShapeKind::RoundedRectangle;
            estilo.cornerRadius = 0.25f;
            break;
        case Forma::Rombo:
            estilo.kind = engine::ShapeKind::Polygon;
            estilo.points = {{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}};
            break;
        case Forma::Hexagono:
            estilo.kind = engine::ShapeKind::Polygon;
            for (int i = 0; i < 6; ++i) {
                const float a = float(i) * 3.14159265f / 3.f;
                estilo.points.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
            }
            break;
        case Forma::Estrella:
            estilo.kind = engine::ShapeKind::Polygon;
            for (int i = 0; i < 10; ++i) {
                const float a = 3.14159265f / 2.f + float(i) * 3.14159265f / 5.f;
                const float r = i % 2 == 0 ? 0.5f : 0.24f;
                estilo.points.push_back({r * std::cos(a), r * std::sin(a)});
            }
            break;
    }
    return estilo;
}
}  // namespace

Emblema EmblemasJuegos::De(int juegoID) {
    if (juegoID < 0 || juegoID >= kNumeroJuegos) {
        return {engine::Color::FromBytes(90, 90, 100), engine::Color::FromBytes(140, 140, 150),
                FormaDe(Forma::Circulo), "\xE2\x9D\x93"};
    }
    const Fila& fila = kEmblemas[size_t(juegoID)];
    // Hues spread by the golden angle, so neighbouring ids never look alike.
    const float hue = std::fmod(float(juegoID) * 137.508f + 200.f, 360.f);
    return {DesdeHsv(hue, 0.62f, 0.62f), DesdeHsv(hue, 0.38f, 0.95f), FormaDe(fila.forma), fila.emoji};
}

void EmblemasJuegos::Pintar(engine::Image& imagen, int juegoID, float ladoEmoji) {
    const Emblema emblema = De(juegoID);
    imagen.sprite = engine::Sprite::Shape(emblema.forma);
    imagen.color = emblema.acento;
    Widgets::Emoji("Emoji", imagen.transform(), Ancla::Centro({0, 0}, {ladoEmoji, ladoEmoji}), emblema.emoji);
}

std::string EmblemasJuegos::Titulo(const std::string& nombreJuego) {
    const size_t guion = nombreJuego.find('_');
    const std::string resto = guion == std::string::npos ? nombreJuego : nombreJuego.substr(guion + 1);
    std::string titulo;
    for (size_t i = 0; i < resto.size(); ++i) {
        const char c = resto[i];
        if (c == '_') {
            titulo += ' ';
            continue;
        }
        if (i > 0 && std::isupper((unsigned char)c) && std::islower((unsigned char)resto[i - 1])) titulo += ' ';
        titulo += c;
    }
    return titulo;
}

}  // namespace shell
