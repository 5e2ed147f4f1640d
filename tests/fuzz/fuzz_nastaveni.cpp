// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Arbitrary bytes as the content of damy.conf, through the real start-up and
// exit hooks. After every input either the values are the file's, with a queen
// count of 4 to 15, or the warning was reported and the values are the
// defaults; and the exit hook leaves exactly the 12 bytes of the values held.
#include "nastaveni.h"
#include "nastaveni_soubor.h"
#include "platforma/zprava.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

using NastaveniSoubor::JmenoKonfSouboru;
using NastaveniSoubor::VelikostSouboru;

int PocetZprav = 0;
bool SpravnaZprava = true;
QString OcekavanyText;

int Zaznamenej(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka,
               TTlacitko Vychozi)
{
    ++PocetZprav;
    SpravnaZprava = SpravnaZprava && Titulek == QStringLiteral("Upozornění") && Text == OcekavanyText
                    && Typ == TTypZpravy::Informace && Tlacitka == TTlacitka(TTlacitko::OK)
                    && Vychozi == TTlacitko::OK;
    return mrOK;
}

void Over(bool Podminka, const char *Co)
{
    if (!Podminka) {
        std::fprintf(stderr, "fuzz_nastaveni: %s\n", Co);
        std::abort();
    }
}

uint32_t Zaznam(const uint8_t *Bajty)
{
    return static_cast<uint32_t>(Bajty[0]) | (static_cast<uint32_t>(Bajty[1]) << 8U)
           | (static_cast<uint32_t>(Bajty[2]) << 16U) | (static_cast<uint32_t>(Bajty[3]) << 24U);
}

void ZapisVstup(const uint8_t *Data, std::size_t Velikost)
{
    const int Soubor = ::open(JmenoKonfSouboru, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Over(Soubor >= 0, "cannot create the input file");
    std::size_t Zapsano = 0;
    while (Zapsano < Velikost) {
        const ssize_t Kus = ::write(Soubor, Data + Zapsano, Velikost - Zapsano);
        Over(Kus > 0, "cannot write the input file");
        Zapsano += static_cast<std::size_t>(Kus);
    }
    Over(::close(Soubor) == 0, "cannot close the input file");
}

std::size_t CtiVystup(std::array<uint8_t, 64> &Obsah)
{
    const int Soubor = ::open(JmenoKonfSouboru, O_RDONLY | O_CLOEXEC);
    Over(Soubor >= 0, "the exit hook left no file");
    std::size_t Precteno = 0;
    for (;;) {
        const ssize_t Kus = ::read(Soubor, Obsah.data() + Precteno, Obsah.size() - Precteno);
        Over(Kus >= 0, "cannot read the saved file");
        if (Kus == 0 || Precteno + static_cast<std::size_t>(Kus) == Obsah.size()) {
            Precteno += static_cast<std::size_t>(Kus);
            break;
        }
        Precteno += static_cast<std::size_t>(Kus);
    }
    ::close(Soubor);
    return Precteno;
}

std::string Adresar;
int VolnyDeskriptor = -1;

// The lowest free descriptor: it moves up when a hook leaves a file open.
int NejnizsiVolny()
{
    const int Deskriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    Over(Deskriptor >= 0, "cannot open /dev/null");
    ::close(Deskriptor);
    return Deskriptor;
}

void Uklid()
{
    ::unlink((Adresar + "/" + JmenoKonfSouboru).c_str());
    ::rmdir(Adresar.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/)
{
    // The file lives in a private directory, whichever directory we were
    // started in; in memory where possible, as it is written twice per input.
    Adresar = ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp";
    Adresar += "/fuzz_nastaveni.XXXXXX";
    Over(::mkdtemp(Adresar.data()) != nullptr, "mkdtemp");
    Over(::chdir(Adresar.c_str()) == 0, "chdir");
    std::atexit(Uklid);
    NastaveniSoubor::NastavZobrazeniZpravy(&Zaznamenej);
    VolnyDeskriptor = NejnizsiVolny();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, std::size_t Velikost)
{
    ZapisVstup(Data, Velikost);
    // Values no load would leave: each outcome must set all three.
    PocetDam = 0x7A5A5A5A;
    BarvaDam = 0xA5A5A5A5U;
    BarvaCar = 0x5AA55AA5U;
    PocetZprav = 0;
    SpravnaZprava = true;
    OcekavanyText = QStringLiteral("Nepodařilo se načíst nastavení,\r\npoužiji výchozí");

    InicializujNastaveni();

    bool Pouzitelny = Velikost >= VelikostSouboru;
    if (Pouzitelny) {
        const auto Pocet = static_cast<int32_t>(Zaznam(Data));
        Pouzitelny = Pocet >= 4 && Pocet <= 15;
    }
    if (Pouzitelny) {
        Over(PocetZprav == 0, "a usable file brought a warning");
        Over(PocetDam == static_cast<int32_t>(Zaznam(Data)), "count is not the file's");
        Over(BarvaDam == Zaznam(Data + 4), "queen colour is not the file's");
        Over(BarvaCar == Zaznam(Data + 8), "line colour is not the file's");
    } else {
        Over(PocetZprav == 1, "an unusable file brought no single warning");
        Over(SpravnaZprava, "the warning is not the load warning");
        Over(PocetDam == VychoziPocetDam && BarvaDam == VychoziBarvaDam && BarvaCar == VychoziBarvaCar,
             "an unusable file did not leave the defaults");
    }

    PocetZprav = 0;
    OcekavanyText = QStringLiteral("Nepodařilo se uložit nastavení,\r\npříště použiji výchozí");
    FinalizujNastaveni();
    Over(PocetZprav == 0, "the save failed");
    std::array<uint8_t, 64> Obsah{};
    Over(CtiVystup(Obsah) == VelikostSouboru, "the saved file is not 12 bytes");
    Over(static_cast<int32_t>(Zaznam(Obsah.data())) == PocetDam && Zaznam(Obsah.data() + 4) == BarvaDam
             && Zaznam(Obsah.data() + 8) == BarvaCar,
         "the saved file does not hold the values");
    Over(NejnizsiVolny() == VolnyDeskriptor, "a hook left a file open");
    return 0;
}
