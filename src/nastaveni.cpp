// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "nastaveni_soubor.h"

#include <QString>

#include <array>
#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int32_t PocetDam = VychoziPocetDam;
TBarva BarvaDam = VychoziBarvaDam;
TBarva BarvaCar = VychoziBarvaCar;

using namespace NastaveniSoubor;

namespace {

TZobrazeniZpravy Zobrazeni = &ZobrazZpravu;

[[noreturn]] void Selhani(const char *Krok, int Chyba)
{
    throw ENastaveni(std::string(JmenoKonfSouboru) + ": " + Krok + ": "
                     + std::error_code(Chyba, std::generic_category()).message());
}

// The settings file, open for reading and writing under an exclusive advisory
// lock: another instance that tries to open it meanwhile fails and falls back
// to its warning instead of writing at the same time. All of the module's
// system calls are here.
class TSoubor final
{
public:
    enum class TOtevreni { Existujici, Vytvorit };

    explicit TSoubor(TOtevreni Jak);
    // Closes without reporting: only paths that are failing already get here
    // with the file open.
    ~TSoubor();
    TSoubor(const TSoubor &) = delete;
    TSoubor &operator=(const TSoubor &) = delete;
    TSoubor(TSoubor &&) = delete;
    TSoubor &operator=(TSoubor &&) = delete;

    // Reads exactly Kolik bytes; fewer left in the file is a failed read.
    void Cti(unsigned char *Kam, std::size_t Kolik);
    void Zapis(const unsigned char *Co, std::size_t Kolik);
    void Zkrat();
    void Zavri();

private:
    // Only a writable regular file, then the lock.
    void Zamkni();

    int FDeskriptor = -1;
};

TSoubor::TSoubor(TOtevreni Jak)
{
    // Non-blocking so that a FIFO in the file's place cannot hang the open.
    int Priznaky = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (Jak == TOtevreni::Vytvorit)
        Priznaky |= O_CREAT; // no O_TRUNC: a locked file must stay as it is
    do {
        FDeskriptor = ::open(JmenoKonfSouboru, Priznaky, 0666);
    } while (FDeskriptor < 0 && errno == EINTR);
    if (FDeskriptor < 0)
        Selhani("open", errno);

    // A constructor that throws gets no destructor: close here.
    try {
        Zamkni();
    } catch (...) {
        ::close(FDeskriptor);
        FDeskriptor = -1;
        throw;
    }
}

void TSoubor::Zamkni()
{
    struct stat Stav {};
    if (::fstat(FDeskriptor, &Stav) != 0)
        Selhani("fstat", errno);
    if (!S_ISREG(Stav.st_mode))
        Selhani("open", EINVAL);
    // Write-protected means no write bit at all, whoever we are: root may open
    // such a file for writing, but it is not ours to change.
    if ((Stav.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        Selhani("open", EACCES);

    int Vysledek = 0;
    do {
        Vysledek = ::flock(FDeskriptor, LOCK_EX | LOCK_NB);
    } while (Vysledek != 0 && errno == EINTR);
    if (Vysledek != 0)
        Selhani("flock", errno);
}

TSoubor::~TSoubor()
{
    if (FDeskriptor >= 0)
        ::close(FDeskriptor);
}

void TSoubor::Cti(unsigned char *Kam, std::size_t Kolik)
{
    std::size_t Precteno = 0;
    while (Precteno < Kolik) {
        const ssize_t Kus = ::read(FDeskriptor, Kam + Precteno, Kolik - Precteno);
        if (Kus < 0) {
            if (errno == EINTR)
                continue;
            Selhani("read", errno);
        }
        if (Kus == 0)
            throw ENastaveni(std::string(JmenoKonfSouboru) + ": read: file too short");
        Precteno += static_cast<std::size_t>(Kus);
    }
}

void TSoubor::Zapis(const unsigned char *Co, std::size_t Kolik)
{
    std::size_t Zapsano = 0;
    while (Zapsano < Kolik) {
        const ssize_t Kus = ::write(FDeskriptor, Co + Zapsano, Kolik - Zapsano);
        if (Kus < 0) {
            if (errno == EINTR)
                continue;
            Selhani("write", errno);
        }
        if (Kus == 0)
            Selhani("write", EIO);
        Zapsano += static_cast<std::size_t>(Kus);
    }
}

void TSoubor::Zkrat()
{
    if (::ftruncate(FDeskriptor, 0) != 0)
        Selhani("ftruncate", errno);
}

void TSoubor::Zavri()
{
    // Not retried on EINTR: on Linux the descriptor is gone either way.
    const int Vysledek = ::close(FDeskriptor);
    const int Chyba = errno;
    FDeskriptor = -1;
    if (Vysledek != 0)
        Selhani("close", Chyba);
}

// Records are little-endian whatever the host's byte order.
uint32_t CtiZaznam(TSoubor &Soubor)
{
    std::array<unsigned char, VelikostZaznamu> Bajty{};
    Soubor.Cti(Bajty.data(), Bajty.size());
    return static_cast<uint32_t>(Bajty[0]) | (static_cast<uint32_t>(Bajty[1]) << 8U)
           | (static_cast<uint32_t>(Bajty[2]) << 16U) | (static_cast<uint32_t>(Bajty[3]) << 24U);
}

void ZapisZaznam(TSoubor &Soubor, uint32_t Hodnota)
{
    const std::array<unsigned char, VelikostZaznamu> Bajty{
        static_cast<unsigned char>(Hodnota & 0xFFU),
        static_cast<unsigned char>((Hodnota >> 8U) & 0xFFU),
        static_cast<unsigned char>((Hodnota >> 16U) & 0xFFU),
        static_cast<unsigned char>((Hodnota >> 24U) & 0xFFU),
    };
    Soubor.Zapis(Bajty.data(), Bajty.size());
}

void Upozorni(const QString &Text)
{
    Zobrazeni(QStringLiteral("Upozornění"), Text, TTypZpravy::Informace, TTlacitko::OK,
              TTlacitko::OK);
}

} // namespace

void NastaveniSoubor::NactiNastaveni()
{
    // A failed read leaves the destructor to close the file at once, so the
    // save at exit can replace a short file with a complete one.
    TSoubor Soubor(TSoubor::TOtevreni::Existujici);
    PocetDam = static_cast<int32_t>(CtiZaznam(Soubor));
    BarvaDam = CtiZaznam(Soubor);
    BarvaCar = CtiZaznam(Soubor);
    Soubor.Zavri();
    // The program never stores other counts; the drawing would divide by zero
    // and the settings dialog has no item for them. Colours are taken as they
    // are: the drawing uses their low 24 bits.
    if (PocetDam < NejmensiPocetDam || PocetDam > NejvetsiPocetDam)
        throw ENastaveni(std::string(JmenoKonfSouboru) + ": queen count out of range: "
                         + std::to_string(PocetDam));
}

void NastaveniSoubor::UlozNastaveni()
{
    TSoubor Soubor(TSoubor::TOtevreni::Vytvorit);
    // Truncated only once the lock is held, so that a file another instance
    // has open is never cut short under it.
    Soubor.Zkrat();
    ZapisZaznam(Soubor, static_cast<uint32_t>(PocetDam));
    ZapisZaznam(Soubor, BarvaDam);
    ZapisZaznam(Soubor, BarvaCar);
    Soubor.Zavri();
}

TZobrazeniZpravy NastaveniSoubor::NastavZobrazeniZpravy(TZobrazeniZpravy NoveZobrazeni)
{
    const TZobrazeniZpravy Predchozi = Zobrazeni;
    Zobrazeni = NoveZobrazeni != nullptr ? NoveZobrazeni : &ZobrazZpravu;
    return Predchozi;
}

void ObnovVychozi()
{
    PocetDam = VychoziPocetDam;
    BarvaDam = VychoziBarvaDam;
    BarvaCar = VychoziBarvaCar;
}

void InicializujNastaveni()
{
    try {
        NactiNastaveni();
    } catch (const ENastaveni &) {
        Upozorni(QStringLiteral("Nepodařilo se načíst nastavení,\r\npoužiji výchozí"));
        ObnovVychozi();
    }
}

void FinalizujNastaveni()
{
    try {
        UlozNastaveni();
    } catch (const ENastaveni &) {
        Upozorni(QStringLiteral("Nepodařilo se uložit nastavení,\r\npříště použiji výchozí"));
    }
}
