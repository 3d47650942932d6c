/*
 * Answers questions about drives, mostly by asking the platform afresh at each call. The one thing
 * remembered is the table in DiscoCambiato, which holds the last state seen of each removable
 * drive.
 */
#include "farmoldi/disk/drives.h"

#include "farmoldi/names/paths.h"
#include "lib/text/strings.h"
#include "platform/drive.h"
#include "platform/folder.h"

#include <map>
#include <tuple>

namespace zelto::farmoldi {

// With B alone this gives 1 and UnitaDischetto gives B; with neither it still gives 1, and the
// letter is A.
int NumeroDischetti()
{
    return DiscoRimovibile('A') && DiscoRimovibile('B') ? 2 : 1;
}

char UnitaDischetto()
{
    return DiscoRimovibile('B') && !DiscoRimovibile('A') ? 'B' : 'A';
}

std::string FormatoDischetto(char tipo)
{
    if (!Cifra(tipo) || tipo == '0')
        return {};
    // Digits 1 and 2 give the larger size, 3 and above the smaller. Zero, and whatever Cifra
    // rejects, has already given an empty text.
    return tipo <= '2' ? " da 5 pollici e un quarto," : " da 3 pollici e mezzo,";
}

char TipoDischetto(char unita)
{
    constexpr char altaDensita = '4';
    constexpr char nessuno = '0';
    return DiscoRimovibile(unita) ? altaDensita : nessuno;
}

std::vector<char> DischiFissi()
{
    constexpr int assentiTollerati = 3;
    std::vector<char> dischi;
    int assenti = 0;
    // Missing letters are counted in all, not in a row. With C and E in use and D, F, G and H
    // missing, the count reaches 4 at H and the loop stops with C and E in the list.
    for (char unita = 'C'; unita <= 'Z' && assenti <= assentiTollerati; ++unita) {
        if (platform::KindOfDrive(unita) == platform::DriveKind::Absent)
            ++assenti;
        else
            dischi.push_back(unita);
    }
    return dischi;
}

bool DiscoPronto(char unita)
{
    return static_cast<bool>(platform::ReadVolume(unita));
}

bool DiscoCambiato(char unita)
{
    if (!DiscoRimovibile(unita))
        return false;

    // A folder has no change line: another disk shows in its label, its size or the date of its root.
    using Impronta = std::tuple<std::string, std::int64_t, platform::FileStamp>;
    static std::map<char, Impronta> viste;
    // Whatever cannot be read falls back to an empty value, so a reading that starts to fail can
    // also show as a change.
    const Impronta attuale = {platform::ReadVolume(unita).ValueOr({}).label, SpazioDisco(unita).total,
                              platform::Find(Radice(unita)).ValueOr({}).stamp};
    // The first call for a drive stores the present state and so answers false. Later calls
    // compare and then replace it, so one change is reported once.
    Impronta& vista = viste.try_emplace(unita, attuale).first->second;
    return std::exchange(vista, attuale) != attuale;
}

std::string VersioneDos()
{
    return "6.22";
}

} // namespace zelto::farmoldi
