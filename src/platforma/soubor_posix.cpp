// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The POSIX (Linux) half of the file layer.
//
// The path is walked one name at a time from a directory descriptor, each name
// opened with O_PATH | O_NOFOLLOW, so that what is checked (the owner of a
// link, the type of the file) and what is then used are the same object: a link
// swapped in between is never followed.
#include "platforma/soubor.h"

#include <cerrno>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links followed on the way to the file, all together: enough for a user's
// link to a link, too few to loop for long.
constexpr int NejvicOdkazu = 8;

std::error_code Errno(int Chyba)
{
    return {Chyba, std::generic_category()};
}

std::error_code Posledni()
{
    return Errno(errno);
}

void ZavriDeskriptor(int &Deskriptor) noexcept
{
    if (Deskriptor >= 0)
        ::close(Deskriptor);
    Deskriptor = -1;
}

// The names of a path, last name first, so that the next one is at the back.
// Empty names and "." are dropped.
void PridejCesty(std::vector<std::string> &Zbyva, const std::string &Cesta)
{
    std::vector<std::string> Casti;
    std::string::size_type Zacatek = 0;
    while (Zacatek <= Cesta.size()) {
        std::string::size_type Konec = Cesta.find('/', Zacatek);
        if (Konec == std::string::npos)
            Konec = Cesta.size();
        std::string Cast = Cesta.substr(Zacatek, Konec - Zacatek);
        if (!Cast.empty() && Cast != ".")
            Casti.push_back(std::move(Cast));
        Zacatek = Konec + 1;
    }
    Zbyva.insert(Zbyva.end(), Casti.rbegin(), Casti.rend());
}

// An exclusive lock that fails at once when another opener holds one.
std::error_code Zamkni(int Deskriptor)
{
    int Vysledek = 0;
    do {
        Vysledek = ::flock(Deskriptor, LOCK_EX | LOCK_NB);
    } while (Vysledek != 0 && errno == EINTR);
    return Vysledek != 0 ? Posledni() : std::error_code();
}

int OtevriAdresar(const char *Cesta)
{
    int Deskriptor = -1;
    do {
        Deskriptor = ::open(Cesta, O_PATH | O_DIRECTORY | O_CLOEXEC);
    } while (Deskriptor < 0 && errno == EINTR);
    return Deskriptor;
}

} // namespace

void TSoubor::Otevri(TOtevreni Jak)
{
    const auto Selhani = [this](const char *Krok, std::error_code Chyba, const std::string &Podrobnost = {}) {
        throw ESoubor(FJmeno, Krok, Chyba, Podrobnost);
    };

    std::vector<std::string> Zbyva;
    PridejCesty(Zbyva, FJmeno);
    int Adresar = OtevriAdresar(!FJmeno.empty() && FJmeno.front() == '/' ? "/" : ".");
    if (Adresar < 0)
        Selhani("open", Posledni());
    // Whatever fails below, the directory is closed; a created file keeps it
    // in FAdresar, for its removal.
    const struct TStrazce {
        int &Adresar;
        ~TStrazce() { ZavriDeskriptor(Adresar); }
    } Strazce{Adresar};

    int Odkazu = 0;
    for (;;) {
        // The path ends in a directory ("." or a link to "/"): not a file.
        if (Zbyva.empty())
            Selhani("open", Errno(EISDIR));
        const std::string Jmeno = std::move(Zbyva.back());
        Zbyva.pop_back();
        const bool JePosledni = Zbyva.empty();

        int Uzel = -1;
        do {
            Uzel = ::openat(Adresar, Jmeno.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        } while (Uzel < 0 && errno == EINTR);
        if (Uzel < 0) {
            const int Chyba = errno;
            if (Chyba != ENOENT || !JePosledni || Jak != TOtevreni::Vytvorit)
                Selhani("open", Errno(Chyba));
            // Missing, and to be created: only a new file, never through a
            // link that appeared meanwhile (O_EXCL follows none).
            int Deskriptor = -1;
            do {
                Deskriptor = ::openat(Adresar, Jmeno.c_str(),
                                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
            } while (Deskriptor < 0 && errno == EINTR);
            if (Deskriptor < 0)
                Selhani("open", Posledni());
            FPopisovac = Deskriptor;
            struct stat Novy {};
            if (::fstat(Deskriptor, &Novy) != 0) {
                const int Chyba = errno;
                // Cannot tell it from another file later: removed at once.
                ::unlinkat(Adresar, Jmeno.c_str(), 0);
                Selhani("fstat", Errno(Chyba));
            }
            FZarizeni = static_cast<std::uint64_t>(Novy.st_dev);
            FUzel = static_cast<std::uint64_t>(Novy.st_ino);
            // Kept for the removal; the guard must not close it.
            FAdresar = std::exchange(Adresar, -1);
            FJmenoVAdresari = Jmeno;
            if (const std::error_code Zamek = Zamkni(Deskriptor)) {
                // Another instance opened the new file first and holds it: it
                // is that one's to write, not ours to remove.
                Selhani("flock", Zamek);
            }
            FVytvoren = true;
            return;
        }
        struct stat Stav {};
        if (::fstat(Uzel, &Stav) != 0) {
            const int Chyba = errno;
            ::close(Uzel);
            Selhani("fstat", Errno(Chyba));
        }

        if (S_ISLNK(Stav.st_mode)) {
            // Linux's rule for links in sticky directories, here in every one:
            // only a link of our own leads anywhere.
            if (Stav.st_uid != ::geteuid()) {
                ::close(Uzel);
                Selhani("open", Errno(EACCES), "symbolic link owned by another user");
            }
            if (++Odkazu > NejvicOdkazu) {
                ::close(Uzel);
                Selhani("open", Errno(ELOOP));
            }
            // The link just checked, through its descriptor: a link put in its
            // place meanwhile is not read. Some file systems give no size.
            std::string Cil(PATH_MAX + 1, '\0');
            const ssize_t Delka = ::readlinkat(Uzel, "", Cil.data(), Cil.size());
            const int Chyba = errno;
            ::close(Uzel);
            if (Delka < 0)
                Selhani("readlink", Errno(Chyba));
            if (static_cast<std::size_t>(Delka) >= Cil.size())
                Selhani("readlink", Errno(ENAMETOOLONG));
            if (Delka == 0)
                Selhani("readlink", Errno(ENOENT));
            Cil.resize(static_cast<std::size_t>(Delka));
            if (Cil.front() == '/') {
                ZavriDeskriptor(Adresar);
                Adresar = OtevriAdresar("/");
                if (Adresar < 0)
                    Selhani("open", Posledni());
            }
            PridejCesty(Zbyva, Cil);
            continue;
        }

        if (!JePosledni) {
            if (!S_ISDIR(Stav.st_mode)) {
                ::close(Uzel);
                Selhani("open", Errno(ENOTDIR));
            }
            ZavriDeskriptor(Adresar);
            Adresar = Uzel;
            continue;
        }

        // The file itself. Only a regular one is opened at all, so neither a
        // FIFO nor a device can hang or answer the open.
        ::close(Uzel);
        if (S_ISDIR(Stav.st_mode))
            Selhani("open", Errno(EISDIR));
        if (!S_ISREG(Stav.st_mode))
            Selhani("open", Errno(EINVAL), "not a regular file");
        // Write-protected means no write bit at all, whoever we are: root may
        // open such a file for writing, but it is not ours to change.
        if ((Stav.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            Selhani("open", Errno(EACCES), "write-protected");
        int Deskriptor = -1;
        do {
            Deskriptor = ::openat(Adresar, Jmeno.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        } while (Deskriptor < 0 && errno == EINTR);
        if (Deskriptor < 0)
            Selhani("open", Posledni());
        FPopisovac = Deskriptor;
        struct stat Otevreny {};
        if (::fstat(Deskriptor, &Otevreny) != 0)
            Selhani("fstat", Posledni());
        // Replaced between the check and the open.
        if (Otevreny.st_dev != Stav.st_dev || Otevreny.st_ino != Stav.st_ino)
            Selhani("open", Errno(EAGAIN), "file replaced while being opened");
        FZarizeni = static_cast<std::uint64_t>(Otevreny.st_dev);
        FUzel = static_cast<std::uint64_t>(Otevreny.st_ino);
        if (const std::error_code Zamek = Zamkni(Deskriptor))
            Selhani("flock", Zamek);
        return;
    }
}

std::error_code TSoubor::CtiKus(unsigned char *Kam, std::size_t Kolik, std::size_t &Preneseno)
{
    const ssize_t Kus = ::read(static_cast<int>(FPopisovac), Kam, Kolik);
    if (Kus < 0)
        return Posledni();
    Preneseno = static_cast<std::size_t>(Kus);
    return {};
}

std::error_code TSoubor::ZapisKus(const unsigned char *Co, std::size_t Kolik, std::size_t &Preneseno)
{
    const ssize_t Kus = ::write(static_cast<int>(FPopisovac), Co, Kolik);
    if (Kus < 0)
        return Posledni();
    Preneseno = static_cast<std::size_t>(Kus);
    return {};
}

std::error_code TSoubor::Zkrat(std::uint64_t Delka)
{
    struct stat Stav {};
    if (::fstat(static_cast<int>(FPopisovac), &Stav) != 0)
        return Posledni();
    if (static_cast<std::uint64_t>(Stav.st_size) <= Delka)
        return {};
    int Vysledek = 0;
    do {
        Vysledek = ::ftruncate(static_cast<int>(FPopisovac), static_cast<off_t>(Delka));
    } while (Vysledek != 0 && errno == EINTR);
    return Vysledek != 0 ? Posledni() : std::error_code();
}

std::error_code TSoubor::Synchronizace()
{
    return ::fsync(static_cast<int>(FPopisovac)) != 0 ? Posledni() : std::error_code();
}

std::error_code TSoubor::Uzavreni()
{
    // Not repeated on EINTR: on Linux the descriptor is gone either way.
    const int Vysledek = ::close(static_cast<int>(FPopisovac));
    const int Chyba = errno;
    FPopisovac = -1;
    return Vysledek != 0 ? Errno(Chyba) : std::error_code();
}

void TSoubor::ZavriTise() noexcept
{
    int Deskriptor = static_cast<int>(FPopisovac);
    ZavriDeskriptor(Deskriptor);
    FPopisovac = -1;
    int Adresar = static_cast<int>(FAdresar);
    ZavriDeskriptor(Adresar);
    FAdresar = -1;
}

void TSoubor::Odstran() noexcept
{
    if (FAdresar < 0)
        return;
    const int Adresar = static_cast<int>(FAdresar);
    struct stat Stav {};
    // Only the file this open created, not one that has taken its name since.
    if (::fstatat(Adresar, FJmenoVAdresari.c_str(), &Stav, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (static_cast<std::uint64_t>(Stav.st_dev) != FZarizeni || static_cast<std::uint64_t>(Stav.st_ino) != FUzel)
        return;
    ::unlinkat(Adresar, FJmenoVAdresari.c_str(), 0);
}
