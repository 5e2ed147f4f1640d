// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

// A small file of fixed-size records, opened for reading and writing while no
// other program may write it. Every system call on such a file goes through
// here; the system-specific half lives in soubor_posix.cpp (and a sibling for
// each other system), the shared logic in soubor.cpp.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

// Raised by every failing step; what() names the file, the step and the cause.
class ESoubor final : public std::runtime_error
{
public:
    // Podrobnost, when given, is said in place of the error code's own message.
    ESoubor(const std::string &Jmeno, const char *Krok, std::error_code Chyba,
            const std::string &Podrobnost = std::string());

    [[nodiscard]] std::error_code Chyba() const noexcept { return FChyba; }

private:
    std::error_code FChyba;
};

class TSoubor final
{
public:
    enum class TOtevreni {
        Existujici, // the file must exist
        Vytvorit,   // created when missing; an existing one is kept as it is, never truncated
    };

    // Opens Jmeno (relative to the current directory) for reading and writing.
    // Fails unless the name leads to a regular file that is not write-protected
    // (no write bit for anyone, whoever we are) and that no other opener holds:
    // the file is then locked until it is closed, so that another instance
    // fails instead of writing at the same time.
    // A symbolic link on the way is followed only when it belongs to the user
    // the program runs as, and only a few levels deep; a link of anyone else's
    // fails the open, and the file it points to is neither opened nor created.
    // Nothing that is not a regular file (a directory, a device, a FIFO) is
    // ever opened, so nothing can hang the open.
    TSoubor(std::string Jmeno, TOtevreni Jak);
    // Closes without reporting. A file this open created and that was not
    // closed by Zavri is removed again: a save that could not complete leaves
    // nothing behind.
    ~TSoubor();
    TSoubor(const TSoubor &) = delete;
    TSoubor &operator=(const TSoubor &) = delete;
    TSoubor(TSoubor &&) = delete;
    TSoubor &operator=(TSoubor &&) = delete;

    // True when the open created the file.
    [[nodiscard]] bool Vytvoren() const noexcept { return FVytvoren; }

    // Reads exactly Kolik bytes at the current position; fewer left in the file
    // is a failed read.
    void Cti(unsigned char *Kam, std::size_t Kolik);
    // Writes exactly Kolik bytes at the current position.
    void Zapis(const unsigned char *Co, std::size_t Kolik);
    // Cuts a file longer than Delka to Delka bytes; a shorter one is left.
    void ZkratNa(std::uint64_t Delka);
    // Waits until what was written is on the disk.
    void Synchronizuj();
    // Closes, reporting a failure. Also a failed close of a file this open
    // created removes it.
    void Zavri();

private:
    // System-specific halves (soubor_posix.cpp). Otevri raises ESoubor and
    // may leave a half-done open in the members, for Opust to undo. The others
    // return an empty error code on success; Kus* make one call and report the
    // bytes moved, 0 at the end of the file; an interrupted call
    // (std::errc::interrupted) is repeated by the caller.
    void Otevri(TOtevreni Jak);
    std::error_code CtiKus(unsigned char *Kam, std::size_t Kolik, std::size_t &Preneseno);
    std::error_code ZapisKus(const unsigned char *Co, std::size_t Kolik, std::size_t &Preneseno);
    std::error_code Zkrat(std::uint64_t Delka);
    std::error_code Synchronizace();
    // Closes the file; FPopisovac is -1 afterwards whatever the result.
    std::error_code Uzavreni();
    // Closes what is open without reporting.
    void ZavriTise() noexcept;
    // Removes the file this open created, only if the name still leads to it.
    void Odstran() noexcept;

    // Shared: the end of a failed or abandoned open, removing a created file
    // that was not completed.
    void Opust() noexcept;

    std::string FJmeno;
    // The open file (a descriptor or a handle), -1 when closed.
    std::intptr_t FPopisovac = -1;
    // Where a created file lives, to remove it again: a descriptor or handle
    // of its directory (-1 for none) and its name there.
    std::intptr_t FAdresar = -1;
    std::string FJmenoVAdresari;
    // Created by this open (and locked by it, so that no other opener's file
    // is ever removed); FDokoncen once Zavri succeeded.
    bool FVytvoren = false;
    bool FDokoncen = false;
    // Identity of the file that was opened, to remove only that one.
    std::uint64_t FZarizeni = 0;
    std::uint64_t FUzel = 0;
};

// Test seam: a fault injected into the steps of TSoubor. Before each step the
// hook, when set, is asked; a non-empty error code makes that step fail with it
// as if the system had reported it, without the system being called. For Cti
// and Zapis the step is one whole call of the method. Returns the previous hook.
enum class TKrokSouboru { Otevreni, Cteni, Zapis, Zkraceni, Synchronizace, Zavreni };
using TPoruchaSouboru = std::error_code (*)(TKrokSouboru Krok);
TPoruchaSouboru NastavPoruchuSouboru(TPoruchaSouboru Porucha);
