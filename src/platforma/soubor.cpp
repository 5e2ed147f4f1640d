// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The part of the file layer that is the same on every system: the loops over
// partial and interrupted transfers, the fault-injection seam and the removal
// of a file a failed save created.
#include "platforma/soubor.h"

#include <functional>
#include <utility>

namespace {

TPoruchaSouboru Porucha = nullptr;

std::error_code Vnucena(TKrokSouboru Krok)
{
    return Porucha != nullptr ? Porucha(Krok) : std::error_code();
}

bool Preruseno(std::error_code Chyba)
{
    return Chyba == std::errc::interrupted;
}

std::string Popis(const std::string &Jmeno, const char *Krok, std::error_code Chyba,
                  const std::string &Podrobnost)
{
    return Jmeno + ": " + Krok + ": " + (Podrobnost.empty() ? Chyba.message() : Podrobnost);
}

// Kolik bytes moved by Kus piece by piece, an interrupted piece repeated;
// PriNule is said when a piece moves nothing.
void PoKusech(const std::string &Jmeno, TKrokSouboru Krok, const char *Nazev, std::size_t Kolik,
              const std::string &PriNule,
              const std::function<std::error_code(std::size_t Hotovo, std::size_t &Kus)> &Kus)
{
    if (const std::error_code Chyba = Vnucena(Krok))
        throw ESoubor(Jmeno, Nazev, Chyba);
    std::size_t Hotovo = 0;
    while (Hotovo < Kolik) {
        std::size_t Prenos = 0;
        const std::error_code Chyba = Kus(Hotovo, Prenos);
        if (Preruseno(Chyba))
            continue;
        if (Chyba)
            throw ESoubor(Jmeno, Nazev, Chyba);
        // Nothing moved and no error: the end of the file, or a write that
        // would never end.
        if (Prenos == 0)
            throw ESoubor(Jmeno, Nazev, std::make_error_code(std::errc::io_error), PriNule);
        Hotovo += Prenos;
    }
}

} // namespace

ESoubor::ESoubor(const std::string &Jmeno, const char *Krok, std::error_code Chyba,
                 const std::string &Podrobnost)
    : std::runtime_error(Popis(Jmeno, Krok, Chyba, Podrobnost))
    , FChyba(Chyba)
{
}

TPoruchaSouboru NastavPoruchuSouboru(TPoruchaSouboru NovaPorucha)
{
    const TPoruchaSouboru Predchozi = Porucha;
    Porucha = NovaPorucha;
    return Predchozi;
}

TSoubor::TSoubor(std::string Jmeno, TOtevreni Jak)
    : FJmeno(std::move(Jmeno))
{
    if (const std::error_code Chyba = Vnucena(TKrokSouboru::Otevreni))
        throw ESoubor(FJmeno, "open", Chyba);
    // A constructor that throws gets no destructor: undo here.
    try {
        Otevri(Jak);
    } catch (...) {
        Opust();
        throw;
    }
}

TSoubor::~TSoubor()
{
    Opust();
}

void TSoubor::Opust() noexcept
{
    // Removed while still open and locked, so that no other instance can have
    // taken the file over in between.
    if (FVytvoren && !FDokoncen)
        Odstran();
    ZavriTise();
}

void TSoubor::Cti(unsigned char *Kam, std::size_t Kolik)
{
    PoKusech(
        FJmeno, TKrokSouboru::Cteni, "read", Kolik, "file too short",
        [this, Kam, Kolik](std::size_t Hotovo, std::size_t &Kus) { return CtiKus(Kam + Hotovo, Kolik - Hotovo, Kus); });
}

void TSoubor::Zapis(const unsigned char *Co, std::size_t Kolik)
{
    PoKusech(
        FJmeno, TKrokSouboru::Zapis, "write", Kolik, std::string(),
        [this, Co, Kolik](std::size_t Hotovo, std::size_t &Kus) { return ZapisKus(Co + Hotovo, Kolik - Hotovo, Kus); });
}

void TSoubor::ZkratNa(std::uint64_t Delka)
{
    std::error_code Chyba = Vnucena(TKrokSouboru::Zkraceni);
    if (!Chyba)
        Chyba = Zkrat(Delka);
    if (Chyba)
        throw ESoubor(FJmeno, "truncate", Chyba);
}

void TSoubor::Synchronizuj()
{
    if (const std::error_code Chyba = Vnucena(TKrokSouboru::Synchronizace))
        throw ESoubor(FJmeno, "fsync", Chyba);
    for (;;) {
        const std::error_code Chyba = Synchronizace();
        if (!Chyba)
            return;
        if (!Preruseno(Chyba))
            throw ESoubor(FJmeno, "fsync", Chyba);
    }
}

void TSoubor::Zavri()
{
    if (const std::error_code Chyba = Vnucena(TKrokSouboru::Zavreni))
        throw ESoubor(FJmeno, "close", Chyba); // the destructor undoes the rest
    // Not repeated when interrupted: the file is closed either way.
    const std::error_code Chyba = Uzavreni();
    if (Chyba) {
        if (FVytvoren)
            Odstran();
        ZavriTise();
        throw ESoubor(FJmeno, "close", Chyba);
    }
    FDokoncen = true;
    ZavriTise();
}
