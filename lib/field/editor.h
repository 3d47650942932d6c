// The inside of the input field: its state while it is open, and what each key does to it.
#pragma once

#include "lib/field/field.h"
#include "lib/menu/item.h"
#include "lib/speech/text_reader.h"
#include "lib/text/strings.h"

namespace zelto::editor {

inline constexpr int rigaValore = 3; // on the screen, inside its frame

// A walk through the field's history. The place after the newest entry is the value being typed.
struct Storico {
    std::vector<std::string> voci;
    std::size_t posto = 0;
    std::string inCorso;
    bool modificato = false;
};

struct Stato {
    const Campo& campo;
    int massimo = 0;
    TestoEAiuto etichetta;

    std::string valore;
    std::string valoreIniziale;
    int posizione = 1;
    bool modificato = false;
    bool inserimento = false;
    int primoVisibile = 1;

    std::optional<Storico> storico; // read at the first key that needs it
    std::optional<Tasto> daRipetere;
    CodiceTasto tastoPrecedente = CodiceTasto::Invio;

    bool DiTipo(std::string_view tipo) const { return campo.descrittore.tipo == tipo; }
    bool InModulo() const { return campo.opzione != OpzioneCampo::Semplice; }
    bool Esteso() const { return campo.opzione == OpzioneCampo::InModuloEsteso; }
    bool DopoLaFine() const { return posizione > Lunghezza(valore); }
    std::string Titolo() const { return etichetta.testo + etichetta.aiuto; }
};

// The key that ends the field; nothing while it stays open.
using Uscita = std::optional<Tasto>;

// keys.cpp
Uscita EseguiTasto(Stato& stato, const Tasto& tasto);

// view.cpp: what is seen and what is heard.
int LarghezzaVisibile(const Stato& stato);
void Disegna(const Stato& stato);
void Mostra(Stato& stato);
void Annuncia(const Stato& stato);
void AnnunciaValore(const Stato& stato);
void AnnunciaFineScritto();
void ParlaValore(const Stato& stato);
void CompitaValore(const Stato& stato);
void LeggiAlCursore(Stato& stato, Unita unita, Direzione direzione = Direzione::Ferma);

// editing.cpp. The first two leave the cursor after the new text, and refuse aloud what does not fit.
bool Sostituisci(Stato& stato, Limiti tratto, std::string_view testo);
bool SostituisciTutto(Stato& stato, std::string_view testo);
void Scrivi(Stato& stato, char carattere, bool senzaEco = false);
void CancellaAvanti(Stato& stato);
void CancellaIndietro(Stato& stato);
void CancellaTratto(Stato& stato, Limiti tratto);
void AnnullaModifiche(Stato& stato);
void RiordinaSpazi(Stato& stato);
void ComandoSullaParola(Stato& stato, char lettera);

// numbers.cpp
std::string ComeNumero(std::string_view testo);
void Calcola(Stato& stato, int codice, std::string_view argomento = {});
void AggiungiZeri(Stato& stato);

// recall.cpp
void SfogliaStorico(Stato& stato, CodiceTasto tasto);
void ScambiaConAppunti(Stato& stato);

} // namespace zelto::editor
