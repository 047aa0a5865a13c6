#pragma once
// The lane attack-and-defence game: two sides share a board of 12 columns by 6 rows, red's half on the
// left and blue's on the right. Each side taps falling coins, buys items from its own bar of 18, places
// defenders in its half and sends attackers along a row; the first attacker across the whole board wins
// for its side. The controller owns the board, the coins, the touches, the item bars and the end.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "games/shooters/031_AtaqueDefensa/TiposUnidad.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class TextMesh;
}
namespace Comun {
class PoolDinamico;
}

namespace G031_AtaqueDefensa {

class ItemSelector;
class Prima;

class G031_AtaqueDefensa : public Comun::Juego<G031_AtaqueDefensa> {
public:
    static constexpr int kJuegoID = 31;
    static constexpr int kColumnas = 12;
    static constexpr int kFilas = 6;
    // Red's half is columns 0 to 5, blue's 6 to 11.
    static constexpr int kUltimaColumnaRoja = 5;
    static constexpr int kPrimasIniciales = 50;
    static constexpr const char* kTagAtacante = "G031_Atacante";
    static constexpr const char* kTagDefensor = "G031_Defensor";
    static constexpr const char* kTagBala = "G031_Bala";
    static constexpr const char* kTagPrima = "G031_Prima";
    static constexpr const char* kTagItem = "G031_ItemSelector";
    static inline engine::Ref<G031_AtaqueDefensa> instance;

    engine::Ref<Comun::PoolDinamico> poolBalas;
    engine::Ref<Comun::PoolDinamico> poolPrimas;
    bool muerto = false;
    engine::Ref<engine::GameObject> atacantesRojosGO, atacantesAzulesGO, defensoresRojosGO, defensoresAzulesGO;
    engine::TemplateRef defensorGO, atacanteGO;
    engine::Ref<engine::GameObject> barraPrimaRojaGO, barraPrimaAzulGO;
    engine::TemplateRef itemSelectorGO;
    engine::Ref<engine::GameObject> barraSelectoresRojoGO, barraSelectoresAzulGO;
    engine::TemplateRef bloqueoCeldaGO;
    // The block on each cell [x][y]; empty when the cell is free.
    std::array<std::array<engine::Ref<engine::GameObject>, kFilas>, kColumnas> gridBloqueados{};
    engine::Ref<engine::TextMesh> textPrimasRojas;
    int numPrimasRojas = 0;
    engine::Ref<engine::TextMesh> textPrimasAzules;
    int numPrimasAzules = 0;
    // Looks by kind index: placed defenders, defender-side items, attacker items, attackers.
    std::vector<engine::Sprite> spriteDefensores, spriteItemsDefensores, spriteItemsAtacantes, spriteAtacantes;
    float proximaPrimaRoja = 0;
    float proximaPrimaAzul = 0;
    // Each side's selected item; empty when nothing is selected.
    std::array<engine::Ref<ItemSelector>, 2> itemSelectorActual{};
    float posicionAtaqueRojo = 4;
    float posicionAtaqueAzul = 7;
    // The bot's step interval, and the game time of each side's next step (a side plays by the bot only
    // while its seat is the bot's).
    float IA_frecuencia = 1;
    std::array<float, 2> IA_proximoMovimiento{};

    const Comun::FichaJuego& Ficha() const override;

    // The side whose attacker crossed the board wins; once, and only while play runs.
    void Muerto(int numPlayer);
    void MatarAtacante(engine::GameObject* atacante);
    // Freezes the game without a result.
    void NivelTerminado();
    // Create a unit of the side and pay for it through the item.
    void CrearAtacante(int numPlayer, float posY, ItemSelector& item);
    void CrearDefensor(int numPlayer, engine::Vector3 pos, ItemSelector& item);
    // The two items that act on the opponent at once; nothing is paid when there is nothing to act on.
    void PalaEnemigo(ItemSelector& item);
    void OcuparCeldaEnemigo(ItemSelector& item);
    void ActualizarPrimasRojas();
    void ActualizarPrimasAzules();

    // A touch that began at a world point: an item, a coin, or a cell of the board.
    void TocarPunto(engine::Vector2 punto);
    // One step of the bot for a side.
    void EjecutarIA(int lado);

    // The nearest whole number, halves to the even one: how a point falls into a cell.
    static int Celda(float valor);
    static bool DentroTablero(int x, int y) { return x >= 0 && x < kColumnas && y >= 0 && y < kFilas; }
    static int LadoDeColumna(int x) { return x <= kUltimaColumnaRoja ? 0 : 1; }

    int Primas(int lado) const { return lado == 0 ? numPrimasRojas : numPrimasAzules; }
    void SumarPrimas(int lado, int cantidad);
    void FijarProximaPrima(int lado, float tiempo);
    engine::GameObject* BarraPrima(int lado) const;
    engine::GameObject* PadreAtacantes(int lado) const;
    engine::GameObject* PadreDefensores(int lado) const;
    // A side's bar in the order it was built, and the item of a kind in it (null when missing).
    const std::vector<engine::Ref<ItemSelector>>& Items(int lado) const;
    ItemSelector* ItemDefensor(int lado, TipoDefensor tipo) const;
    ItemSelector* ItemAtacante(int lado, TipoAtacante tipo) const;
    engine::GameObject* Bloqueo(int x, int y) const;
    // A defender (of any side when lado is -1) standing exactly on the cell's point.
    engine::GameObject* DefensorEn(int x, int y, int lado = -1) const;
    // An attacker of either side in the cell by rounding.
    bool AtacanteEnCelda(int x, int y) const;
    // The coins of the pool now in play.
    std::vector<Prima*> PrimasEnJuego() const;

protected:
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void EscribirPosicionesFin() override;

private:
    void CrearItems(int numPlayer);
    void SoltarPrimas();
    void LeerToques();
    void TocarCelda(int cx, int cy);
    Prima* SacarPrima() const;
    int ganador_ = -1;
    std::array<std::vector<engine::Ref<ItemSelector>>, 2> items_{};
};

}  // namespace G031_AtaqueDefensa
