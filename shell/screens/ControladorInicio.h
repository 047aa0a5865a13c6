#pragma once
// The start screen "Inicio": the player picks Single, Device with a player count, or Wifi, and the
// game list opens; it also shares a screenshot and opens the maker's pages.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace shell {

class ControladorInicio : public engine::Component {
public:
    engine::Ref<engine::GameObject> panelUnJugador;
    engine::Ref<engine::GameObject> panelUrlGame;
    engine::Ref<engine::GameObject> panelDevice;
    engine::Ref<engine::Text> textSingle;
    engine::Ref<engine::Text> textDevice;
    engine::Ref<engine::Text> textWifi;
    engine::Ref<engine::GameObject> botonSingle;
    engine::Ref<engine::GameObject> botonDevice;
    engine::Ref<engine::GameObject> botonWifi;

    void Start() override;

    void ClickSingle();
    void ClickDevice();
    void ClickCerrarDevice();
    void ClickNumeroJugadores(int n);
    void ClickWifi();
    void ClickUnJugador();
    void ClickCerrarUnJugador();
    void ClickShare();
    void ClickTarvelo();
    // "facebook", "youtube", "instagram", "twitter" or "tiktok"; any other name opens nothing.
    void ClickRedSocial(const std::string& redSocial);

private:
    engine::Routine TakeSSAndShare();
};

}  // namespace shell
