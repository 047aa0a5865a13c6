#pragma once
// The look shared by every menu screen: backdrop and panel colours, button colours and text sizes.
#include "platform/core/Types.h"

namespace shell {

struct Estilo {
    static constexpr engine::Color kFondo = engine::Color::FromBytes(22, 26, 44);
    static constexpr engine::Color kPanel = engine::Color::FromBytes(36, 42, 68);
    static constexpr engine::Color kPanelClaro = engine::Color::FromBytes(52, 60, 94);
    static constexpr engine::Color kVelo = engine::Color::FromBytes(8, 10, 20, 210);
    static constexpr engine::Color kTexto = engine::Color::white();
    static constexpr engine::Color kTextoSuave = engine::Color::FromBytes(180, 188, 214);
    static constexpr engine::Color kJugar = engine::Color::FromBytes(40, 170, 70);
    static constexpr engine::Color kNeutro = engine::Color::FromBytes(78, 88, 128);
    static constexpr engine::Color kAviso = engine::Color::FromBytes(230, 120, 30);
    static constexpr engine::Color kPeligro = engine::Color::FromBytes(200, 50, 50);
    static constexpr engine::Color kDorado = engine::Color::FromBytes(255, 196, 40);
    static constexpr engine::Color kAnuncio = engine::Color::FromBytes(150, 60, 200);

    // Font heights in canvas units (1920x1080 reference).
    static constexpr float kTitulo = 84.f;
    static constexpr float kGrande = 56.f;
    static constexpr float kNormal = 42.f;
    static constexpr float kPequeno = 32.f;

    // Rounded corners of panels and buttons, as a fraction of the shorter side.
    static constexpr float kRadio = 0.18f;

    // Below this width-to-height ratio the screens stack their columns.
    static constexpr float kAspectoEstrecho = 1.35f;
    static bool PantallaEstrecha();
};

}  // namespace shell
