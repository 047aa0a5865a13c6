#pragma once
// Advert bookkeeping of one game id, or of the whole run: games started and interstitials shown.

struct DatosAnunciosJuego {
    int partidasJugadas = 0;
    int anunciosMostrados = 0;
    int siguienteAnuncio = 0;
    int frecuencia = 0;
    int aumentoFrecuencia = 0;
    bool anunciosActivados = false;

    DatosAnunciosJuego() = default;
    DatosAnunciosJuego(int partidasJugadas, int anunciosMostrados, int siguienteAnuncio, int frecuencia,
                       int aumentoFrecuencia, bool anunciosActivados)
        : partidasJugadas(partidasJugadas),
          anunciosMostrados(anunciosMostrados),
          siguienteAnuncio(siguienteAnuncio),
          frecuencia(frecuencia),
          aumentoFrecuencia(aumentoFrecuencia),
          anunciosActivados(anunciosActivados) {}

    // One interstitial shown: the next one is due frecuencia games later, and the gap widens.
    void ContarAnuncioMostrado() {
        anunciosMostrados += 1;
        siguienteAnuncio = partidasJugadas + frecuencia;
        frecuencia += aumentoFrecuencia;
    }
};
