#pragma once
// The game base: the lifecycle every game controller shares, driven by the game's FichaJuego. It owns
// the seats and players (names, colours, per-seat state, Jugador(n)), `jugando` and the end-once guard,
// the Single win/loss with the rewarded continue and numRewarded, the standings write in both forms,
// the countdown, the starting ring, the view edges and the main camera. A game derives from
// Comun::Juego<itself> and writes its rules, its pieces and its bots in the hooks.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/catalog/IJuegos.h"
#include "games/common/BordesVista.h"
#include "games/common/FichaJuego.h"
#include "games/common/FinJuego.h"
#include "games/common/GuardaCapas.h"
#include "games/common/EscribirPosiciones.h"
#include "games/common/Plazas.h"
#include "games/common/SingletonEscena.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

class ControlBotones;
class ControlJoystick;
class Marcadores;
class VariablesGlobales;

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace Comun {

class JuegoBase : public engine::Component, public IJuegos {
public:
    // Scene references, set by the builder (each may stay empty).
    engine::TemplateRef prefabJugador;
    engine::Ref<engine::GameObject> jugadoresGO;
    engine::Ref<ControlBotones> controlBotones;
    engine::Ref<ControlJoystick> controlJoystick;
    engine::Ref<Marcadores> marcadores;
    // The countdown's two texts, one for each long side of the screen.
    std::array<engine::Ref<engine::Text>, 2> textosCuentaAtras;
    engine::Ref<engine::Camera> cameraMain;

    // Play is running: the game's pieces do nothing in their steps while it is false.
    bool jugando = false;
    // Rewarded continues taken in this Single level.
    int numRewarded = 0;
    // Seconds played of the countdown, and its limit (0: none).
    float tiempoTranscurrido = 0;
    float tiempoLimite = 0;

    // What the game states of itself.
    virtual const FichaJuego& Ficha() const = 0;

    void Awake() final;
    void Start() final;
    void Update() final;
    void OnDestroy() final;
    // After a watched rewarded advert: the next end counts again and play resumes.
    void ContinuarJuego() final;

    // Who plays.
    const Plazas& plazas() const { return plazas_; }
    bool EsSingle() const { return plazas_.single; }
    int Total() const { return plazas_.Total(); }
    // A person's seat (a handed one included): counted in every count, end and standing.
    bool EsHumano(int n) const { return plazas_.EsHumano(n); }
    // Steered by the game's bot code: a bot, or a person's seat handed to the bot.
    bool EsBot(int n) const { return plazas_.EsBot(n); }

    // The player object of a seat; null for a number out of range or a player gone.
    engine::GameObject* Jugador(int n) const;
    // The player's component of a type; null as above.
    template <class P>
    P* JugadorComo(int n) const {
        engine::GameObject* go = Jugador(n);
        return go ? go->GetComponent<P>() : nullptr;
    }
    // A person's controls: false / zero for a bot's seat, a handed seat and a game without them.
    bool Pulsado(int n) const;
    engine::Vector2 Direccion(int n) const;

    // Still in play (not eliminated).
    bool EnJuego(int n) const { return n >= 0 && n < int(enJuego_.size()) && enJuego_[size_t(n)]; }
    int Quedan() const;
    // The seat's count (points, laps, catches) for the count standings; shown on its scoreboard.
    float Puntos(int n) const { return n >= 0 && n < int(puntos_.size()) ? puntos_[size_t(n)] : 0.f; }
    void FijarPuntos(int n, float valor);
    void SumarPuntos(int n, float delta) { FijarPuntos(n, Puntos(n) + delta); }

    // A player drops out (once; nothing while play is stopped). Ends the game when the game says so.
    bool Eliminar(int n);
    // The end of a Device (or Wifi) game: the standings in the record's form, then the end menu; once.
    void Terminar();
    // The end of a Single level: a win shows the result; a loss offers the continue once (in a game
    // that can continue); once.
    void FinSingle(bool muerto);
    bool terminado() const { return fin_.terminado(); }

    // What the main camera sees, in world units.
    BordesVista Bordes() const;
    engine::Camera* Camara() const;

    // Player k of n on the starting ring of radius r (the clockwise angle from straight up).
    static engine::Vector3 PosicionAnillo(int k, int n, float radio);
    static float AnguloAnillo(int k, int n);

protected:
    // Hooks, in the order they run.
    // Awake, after the seats are resolved (set the layers up here: GuardarCapas first).
    virtual void AlDespertar() {}
    // Each player made from the template, named and coloured; set its own component up here.
    virtual void PrepararJugador(int /*n*/, engine::GameObject& /*go*/) {}
    // Start, after the players and controls are made and play is on (clear `jugando` to wait).
    virtual void AlEmpezar() {}
    // Every frame while play runs, after the countdown.
    virtual void ActualizarJuego() {}
    // The countdown reached 0; by default Single wins the level (loses it with cuentaAtras.pierdeEnSingle),
    // Device ends by the record's form.
    virtual void FinTiempo();
    // After Eliminar: whether the game ends now; by default when at most finConQuedan remain.
    virtual bool DebeTerminar() const;
    // Single after Eliminar: whether the level is decided, and how (by default player 0 out loses,
    // the last one standing wins).
    virtual std::optional<bool> ResultadoSingle(int eliminado) const;
    // The humans still in play at the end, winner first (by default in player order).
    virtual std::vector<int> OrdenSupervivientes() const;
    // The standings write; by default the record's form over the humans.
    virtual void EscribirPosicionesFin();
    // After a continue (and the clock's restart from cuentaAtras.segundosContinuar), to bring play back
    // as the game's rules say.
    virtual void AlContinuar() {}
    virtual void AlDestruir() {}
    // The registration in the derived game's own `instance` (Comun::Juego does it).
    virtual bool RegistrarComoInstancia() = 0;
    virtual void SoltarComoInstancia() = 0;

    // The collision matrix as it was, put back when the scene goes; call before changing it.
    void GuardarCapas() { if (!capas_) capas_.emplace(); }
    // The countdown's texts now.
    void MostrarCuentaAtras();
    // The humans of the Device ranking (handed seats included).
    std::vector<int> Humanos() const;

    Plazas plazas_;
    FinJuego fin_;
    std::vector<engine::Ref<engine::GameObject>> jugadores_;
    std::vector<bool> enJuego_;
    std::vector<float> puntos_;
    // Humans in the order they dropped out, with their scores.
    std::vector<Puntuacion> eliminados_;

private:
    void CrearJugadores();
    void ColocarEnAnillo();
    void PrepararCuentaAtras(const VariablesGlobales& globales);
    std::optional<GuardaCapas> capas_;
};

// The base with the game's own scene singleton: G::instance names the scene's controller.
template <class G>
class Juego : public JuegoBase {
protected:
    bool RegistrarComoInstancia() override { return RegistrarInstancia(G::instance, static_cast<G*>(this)); }
    void SoltarComoInstancia() override { SoltarInstancia(G::instance, static_cast<const G*>(this)); }
};

}  // namespace Comun
