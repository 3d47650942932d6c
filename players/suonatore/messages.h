// Every failure of SUONATORE is told by one of these numbered messages. Showing one never ends the program.
#pragma once

#include "platform/cd.h"
#include "players/suonatore/run.h"

namespace zelto::suonatore {

enum class Messaggio {
    CommutatoreIgnoto = 1,
    NienteDaSuonare,
    FileNonTrovato,
    TipiDiversi,
    TipoIgnoto,
    MemoriaInsufficiente,
    DriverFmAssente,
    FileNonAperto,
    FileNonLetto,
    DriverNonTrovato,
    BlasterAssente,
    IndirizzoSbagliato,
    IrqSbagliato,
    DmaSbagliato,
    DmaAltoSbagliato,
    DatiNonLetti,
    DatiNonTrovati,
    FormatoNonSupportato,
    SchedaNonTrovata,
    GestoreNonValido,
    ParametroNonValido,
    BlasterNonValido,
    DriverBassoNonInizializzato,
    DriverBassoAssente,
    DispositivoInUso,
    DmaOltrePagina,
    UnitaCdIgnota,
    CdNonPronto,
    RicercaCdFallita,
    CdNonRiconosciuto,
    LetturaCdFallita,
    GuastoCd,
    CambioCdNonValido,
    TracciaNonValida,
    CdNienteDaFare,
    CdNonInPausa,
    UnitaCdAssente,
    MemoriaPerDisco,
    MemoriaPerDma,
    DispositivoAssente,
    DriverIncompatibile,
    SchedaIgnota,
    ErroreDriverBasso,
    DriverVocVecchio,
    FormatoCompresso,
    ResetMidiFallito,
    RiproduzioneMidiFallita,
    StatoMidiRifiutato,
    DriverMidiVecchio,
    IndirizzoMidiErrato,
    SintetizzatoreAssente,
    IndirizzoMpuErrato,
    MpuAssente,
    SoundAssente,
    SoundTroppoLungo,
    BancaNonAperta,
    BancaNonValida,
    MemoriaPerBanca,
};

// Where messages go once the screen has been prepared.
inline constexpr int rigaDegliErrori = 20;

// Waits for a key where the message would otherwise be lost; P there asks for the entry before.
void MostraErrore(Esecuzione& esecuzione, Messaggio messaggio, std::string_view argomento = {});

// Each shows the message for a code, if it has one, and tells whether the code is an error.
bool ErroreDaDriver(Esecuzione& esecuzione, ErroreDriver errore);
bool ErroreDaCd(Esecuzione& esecuzione, platform::CdError errore);
bool ErroreDaMidi(Esecuzione& esecuzione, ErroreMidi errore);

} // namespace zelto::suonatore
