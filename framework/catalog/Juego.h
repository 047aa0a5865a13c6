#pragma once
// The catalogue record of one game; only its count of finished single-player levels is saved,
// as the preference entry "Juego" + id holding {"nivelesSingleAcabados":n}.
#include <string>

class Juego {
public:
    int juegoID = -1;
    std::string nombreJuego;
    std::string escenaJuego;
    int minJugadores = 0;
    int maxJugadores = 0;
    bool activado = false;
    std::string tutorialSingle;
    std::string tutorialDevice;
    int nivelesSingle = 0;
    int nivelesDevice = 0;
    // 0 … nivelesSingle; the saved value.
    int nivelesSingleAcabados = 0;
    int maxJugadoresWifi = 0;
    int maxBotsDevice = 0;

    Juego() = default;
    Juego(int juegoID, std::string nombreJuego, std::string escenaJuego, int minJugadores, int maxJugadores,
          int nivelesSingle, int nivelesDevice, int maxJugadoresWifi, int maxBotsDevice, bool activado,
          std::string tutorialSingle, std::string tutorialDevice);

    // Records a won single-player level; true when every single-player level is done.
    bool SubirNivel(int nivelAcabado);
    // Writes the saved record; the preference store writes its file at once. A higher count that another
    // copy of the program saved meanwhile is kept, on disk and here.
    void GuardarJuegoDisco();
    // Reads the saved record, if any, and brings the count into 0 … nivelesSingle (in memory only).
    // A text that is not an object, or whose member is not an integer, counts as no record.
    void LeerJuegoDisco();

    // "Juego" followed by the id in decimal.
    std::string NombreEntrada() const;
    // The compact JSON text of the saved record.
    std::string TextoGuardado() const;

private:
    std::string prefijoGuardado = "Juego";
};
