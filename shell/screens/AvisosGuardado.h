#pragma once
// Tells the player, once each, what happened to the saved data: a file that could not be read and
// was kept aside, a file that cannot be opened, a folder where nothing can be saved; and whatever else
// the program must tell him on any screen (Avisar: a network host that cannot be reached, where a picture
// to share was written). A banner
// across the top of every screen for a few seconds of real time; it never catches a tap.
#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace shell {

class AvisosGuardado : public engine::Component {
public:
    static constexpr float kSegundos = 8.f;
    // A file written for the player: shown for less time, it only says where the file is.
    static constexpr float kSegundosArchivo = 4.f;
    // Above the menus and games, below the advert card.
    static constexpr int kOrdenLienzo = 29000;
    static constexpr const char* kNombreLienzo = "AvisosGuardado";

    // Queues a notice for the banner, shown for `segundos` of real time.
    static void Avisar(const std::string& aviso, float segundos = kSegundos);

    void Update() override;
    void OnDestroy() override;
    // The notice on screen now, or empty.
    std::string mostrado() const;

private:
    struct Aviso {
        std::string texto;
        float segundos;
    };
    void Mostrar(const Aviso& aviso);
    void Ocultar();

    std::deque<Aviso> pendientes_;
    engine::Ref<engine::GameObject> lienzo_;
    engine::Ref<engine::Text> texto_;
    float restante_ = 0;
};

}  // namespace shell
