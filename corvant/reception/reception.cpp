/*
 * Takes the bytes that a Linea delivers, shows them on a SchermoRicezione and collects them in a
 * replacement file, which is committed at the end. RiceviFile checks the mode, sets up screen and
 * line and hands over to Ricevi, which alternates between AttendiByte and FileRicevuto.
 * AttendiByte also answers the keys, so the user can ask for help or give up while bytes are
 * coming in.
 */
#include "corvant/reception/reception.h"

#include "corvant/reception/line.h"
#include "corvant/reception/reception_screen.h"
#include "lib/files/file_helpers.h"
#include "lib/frame/hand_over.h"
#include "lib/input/long_job.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"

namespace zelto::corvant {
namespace {

constexpr platform::Seconds silenzioFinale{5};
constexpr int dimensioneBlocco = 65'535;

// What the keys say in one phase of the reception.
struct Risposte {
    std::string_view aF1;
    std::string_view aF2;
    std::string_view agliAltri;
};

constexpr Risposte inAttesa{"Attesa inizio riceziòne. Esegui i comandi, per avviare la trasmissione."_it,
                            "Esc: Rinuncia alla riceziòne"_it,
                            "Esegui i comandi, per avviare la trasmissione."};
constexpr Risposte inCorso{"Riceziòne in corso, attendere,"_it, "Esc: Rinuncia a completare la riceziòne"_it,
                           "Attendere,"};

// Whether the reception goes on.
bool RispondiAlTasto(const Tasto& tasto, const Risposte& risposte)
{
    if (tasto.Annullato()) {
        MessaggioErrore("Interruziòne."_it);
        return false;
    }
    if (tasto == CodiceTasto::F2)
        SpiegaTasto(risposte.aF2);
    else
        Messaggio(tasto == CodiceTasto::F1 ? risposte.aF1 : risposte.agliAltri);
    return true;
}

// The next bytes, or none once the line has been silent that long. Nothing after Esc or a failure.
std::optional<std::string> AttendiByte(Linea& linea, const Risposte& risposte,
                                       std::optional<platform::Seconds> silenzio = {})
{
    std::optional<platform::Instant> scadenza;
    while (!consegna.uscitaTotale) {
        if (const std::optional<Tasto> tasto = ComandoPronto()) {
            if (!RispondiAlTasto(*tasto, risposte))
                break;
            // A key cancels the running deadline; the next empty read sets a new one, so the
            // silence is counted afresh after each key.
            scadenza.reset();
        }

        std::optional<std::string> byte = linea.Leggi();
        // The line is read before the clock is looked at, so bytes that came just before the
        // deadline still count. Without silenzio there is no deadline, and an empty string is
        // never returned.
        if (!byte || !byte->empty() || (scadenza && platform::Now() >= *scadenza))
            return byte;
        if (silenzio && !scadenza)
            scadenza = platform::Now() + *silenzio;
        if (tastiInAttesa.empty())
            linea.Attendi(scadenza);
    }
    return std::nullopt;
}

// The new file, which grows beside the old one and takes its place only when it is whole.
class FileRicevuto {
public:
    explicit FileRicevuto(const Ricezione& ricezione)
        : ricezione_(ricezione), nuovo_(platform::Replacement::Begin(ricezione.nome))
    {
        // For InCoda the old content goes in before the first new byte; for InTesta it follows in
        // Completa, after the last block. A replacement that could not be begun leaves integro_
        // false, and Scarica then does not touch it.
        integro_ = nuovo_ && (ricezione.modo != ModoRicezione::InCoda || AccodaVecchio());
    }

    bool Accoda(std::string_view byte)
    {
        blocco_ += byte;
        ricevuti_ += std::ssize(byte);
        // With 65,000 bytes held and 600 more, the block reaches 65,600 and is written out. Below
        // 65,535 the bytes wait in memory and the result repeats the state so far.
        return Lunghezza(blocco_) < dimensioneBlocco ? integro_ : Scarica();
    }

    bool Completa()
    {
        return Scarica() && (ricezione_.modo != ModoRicezione::InTesta || AccodaVecchio()) &&
               nuovo_->Commit();
    }

    std::int64_t Ricevuti() const { return ricevuti_; }

private:
    bool Scarica()
    {
        integro_ = integro_ && nuovo_->Contents().Append(blocco_);
        blocco_.clear();
        return integro_;
    }

    bool AccodaVecchio()
    {
        const Result<std::string> vecchio = platform::ReadFile(ricezione_.nome);
        // A file that does not exist yet has nothing to add, which is a success. Another read
        // error prevents the commit, which would drop the old content.
        if (!vecchio)
            return vecchio.Error() == DosError::FileNotFound;
        return static_cast<bool>(nuovo_->Contents().Append(*vecchio));
    }

    const Ricezione& ricezione_;
    Result<platform::Replacement> nuovo_;
    bool integro_ = false;
    std::string blocco_;
    std::int64_t ricevuti_ = 0;
};

bool Ricevi(const Ricezione& ricezione, Linea& linea, SchermoRicezione& schermo)
{
    std::optional<std::string> byte = AttendiByte(linea, inAttesa);
    if (!byte)
        return false;
    Messaggio("Riceziòne iniziata, attendere,"_it);
    schermo.PreparaEco();

    FileRicevuto file(ricezione);
    // Empty bytes mean the end by silence. A failed Accoda ends the loop too, and Completa then
    // returns false, because integro_ stays false.
    while (!byte->empty() && file.Accoda(*byte)) {
        schermo.Eco(*byte);
        byte = AttendiByte(linea, inCorso, silenzioFinale);
        if (!byte)
            return false;
    }
    if (!file.Completa()) {
        AvvisoNonScritto(ricezione.nome);
        return false;
    }
    FinestraParlata("Riceziòne terminata,"_it + NumeroConSegno(file.Ricevuti()) + " ≡byte."_it);
    return true;
}

} // namespace

bool RiceviFile(const Ricezione& ricezione)
{
    if (ricezione.modo < ModoRicezione::InCoda || ricezione.modo > ModoRicezione::Sostituisci) {
        MessaggioErrore("Modo di riceziòne non vàlido."_it);
        return false;
    }

    SchermoRicezione schermo(ricezione.daImportare ? std::string("Riceziòne del file da importare"_it)
                                                   : "Riceziòne del file: "_it + ricezione.nome);
    SchermoRicezione::Invita("Esegui i comandi per avviare la trasmissione");
    Parla("Esegui i comandi per avviare la trasmissione.");

    Linea linea;
    return linea.Apri() && Ricevi(ricezione, linea, schermo);
}

} // namespace zelto::corvant
