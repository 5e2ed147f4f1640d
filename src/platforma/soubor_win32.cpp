// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The Windows half of the file layer, on the Win32 API.
//
// CreateFileW opens the file for reading and writing while other programs
// may only read it (FILE_SHARE_READ): a file another handle holds for writing,
// or holds without letting others write, fails the open with a sharing
// violation, as the lock does on POSIX. The handle itself is then checked, so
// what is checked is what is used: a link (a reparse point, which the open does
// not follow), anything but a disk file, and the read-only attribute are all
// refused before a byte moves.
#include "platforma/soubor.h"
#include "platforma/win32.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

namespace {

// Win32 error codes with their own texts and, for the shared code's tests
// (an interrupted call, a missing file), the matching portable conditions.
// The system category of this C++ library takes the codes for errno values,
// and ERROR_TOO_MANY_OPEN_FILES (4) would pass for EINTR.
class TKategorieWin32 final : public std::error_category
{
public:
    [[nodiscard]] const char *name() const noexcept override { return "win32"; }

    [[nodiscard]] std::string message(int Kod) const override
    {
        wchar_t *Text = nullptr;
        const DWORD Delka = ::FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
            static_cast<DWORD>(Kod), 0, reinterpret_cast<wchar_t *>(&Text), 0, nullptr);
        std::string Vysledek;
        if (Delka > 0 && Text != nullptr) {
            const int Bajtu = ::WideCharToMultiByte(CP_UTF8, 0, Text, static_cast<int>(Delka), nullptr, 0,
                                                    nullptr, nullptr);
            Vysledek.resize(static_cast<std::size_t>(Bajtu > 0 ? Bajtu : 0));
            if (Bajtu > 0)
                ::WideCharToMultiByte(CP_UTF8, 0, Text, static_cast<int>(Delka), Vysledek.data(), Bajtu,
                                      nullptr, nullptr);
            while (!Vysledek.empty() && (Vysledek.back() == '\n' || Vysledek.back() == '\r'
                                         || Vysledek.back() == ' ' || Vysledek.back() == '.'))
                Vysledek.pop_back();
        }
        ::LocalFree(Text);
        if (Vysledek.empty())
            Vysledek = "Windows error " + std::to_string(Kod);
        return Vysledek;
    }

    [[nodiscard]] std::error_condition default_error_condition(int Kod) const noexcept override
    {
        for (const TShoda &Shoda : Shody)
            if (std::find(Shoda.Kody.begin(), Shoda.Kody.end(), static_cast<DWORD>(Kod)) != Shoda.Kody.end())
                return Shoda.Stav;
        return {Kod, *this};
    }

private:
    struct TShoda
    {
        std::errc Stav;
        std::array<DWORD, 2> Kody;
    };
    static constexpr std::array<TShoda, 6> Shody = {{
        {std::errc::no_such_file_or_directory, {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND}},
        {std::errc::permission_denied, {ERROR_ACCESS_DENIED, ERROR_WRITE_PROTECT}},
        {std::errc::resource_unavailable_try_again, {ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION}},
        {std::errc::no_space_on_device, {ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL}},
        {std::errc::file_exists, {ERROR_FILE_EXISTS, ERROR_ALREADY_EXISTS}},
        {std::errc::invalid_argument, {ERROR_INVALID_NAME, ERROR_INVALID_PARAMETER}},
    }};
};

const TKategorieWin32 KategorieWin32;

std::error_code Win32(DWORD Kod)
{
    return {static_cast<int>(Kod), KategorieWin32};
}

std::error_code Posledni()
{
    return Win32(::GetLastError());
}

HANDLE Handle(std::intptr_t Popisovac)
{
    return reinterpret_cast<HANDLE>(Popisovac); // NOLINT(performance-no-int-to-ptr)
}

std::wstring Siroke(const std::string &Utf8)
{
    if (Utf8.empty())
        return {};
    const int Znaku = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(),
                                            static_cast<int>(Utf8.size()), nullptr, 0);
    if (Znaku <= 0)
        return {};
    std::wstring Vysledek(static_cast<std::size_t>(Znaku), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), static_cast<int>(Utf8.size()),
                          Vysledek.data(), Znaku);
    return Vysledek;
}

// One call moves at most this much: ReadFile and WriteFile count in DWORDs.
DWORD Nejvic(std::size_t Kolik)
{
    return Kolik > MAXDWORD ? MAXDWORD : static_cast<DWORD>(Kolik);
}

} // namespace

void TSoubor::Otevri(TOtevreni Jak)
{
    const auto Selhani = [this](const char *Krok, std::error_code Chyba, const std::string &Podrobnost = {}) {
        throw ESoubor(FJmeno, Krok, Chyba, Podrobnost);
    };

    const std::wstring Jmeno = Siroke(FJmeno);
    if (Jmeno.empty())
        Selhani("open", Win32(ERROR_INVALID_NAME));
    // The save opens the file as OPEN_ALWAYS would, in two steps: a file it
    // creates is created with DELETE access too, so that a save that cannot
    // complete removes it through this very handle while no one else can
    // have it. An existing file is opened without DELETE, which a reader
    // that shares reading and writing but not deleting would refuse.
    // A link is opened itself, not followed, and refused below. Without
    // FILE_FLAG_BACKUP_SEMANTICS a directory cannot be opened at all.
    constexpr DWORD Pristup = GENERIC_READ | GENERIC_WRITE;
    constexpr DWORD Priznaky = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE Soubor = INVALID_HANDLE_VALUE;
    for (int Pokus = 0; Pokus < 4 && Soubor == INVALID_HANDLE_VALUE; ++Pokus) {
        if (Jak == TOtevreni::Vytvorit) {
            Soubor = ::CreateFileW(Jmeno.c_str(), Pristup | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW, Priznaky,
                                   nullptr);
            if (Soubor != INVALID_HANDLE_VALUE) {
                FVytvoren = true;
                break;
            }
            if (::GetLastError() != ERROR_FILE_EXISTS)
                Selhani("open", Posledni());
        }
        Soubor = ::CreateFileW(Jmeno.c_str(), Pristup, FILE_SHARE_READ, nullptr, OPEN_EXISTING, Priznaky, nullptr);
        // Removed between the two steps: once more from the start.
        if (Soubor == INVALID_HANDLE_VALUE
            && (Jak == TOtevreni::Existujici || ::GetLastError() != ERROR_FILE_NOT_FOUND))
            Selhani("open", Posledni());
    }
    if (Soubor == INVALID_HANDLE_VALUE)
        Selhani("open", Posledni());
    FPopisovac = reinterpret_cast<std::intptr_t>(Soubor);

    // A console, a pipe or another device under the name is no settings file.
    ::SetLastError(NO_ERROR);
    if (::GetFileType(Soubor) != FILE_TYPE_DISK) {
        const DWORD Chyba = ::GetLastError();
        Selhani("open", Chyba != NO_ERROR ? Win32(Chyba) : std::make_error_code(std::errc::invalid_argument),
                Chyba != NO_ERROR ? std::string() : "not a disk file");
    }
    BY_HANDLE_FILE_INFORMATION Informace{};
    if (::GetFileInformationByHandle(Soubor, &Informace) == 0)
        Selhani("open", Posledni());
    FZarizeni = Informace.dwVolumeSerialNumber;
    FUzel = (static_cast<std::uint64_t>(Informace.nFileIndexHigh) << 32U) | Informace.nFileIndexLow;
    if ((Informace.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        Selhani("open", Win32(ERROR_ACCESS_DENIED), "a link (reparse point) in the file's place");
    if ((Informace.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        Selhani("open", Win32(ERROR_ACCESS_DENIED), "a directory in the file's place");
    // Read-only is not ours to change, even where the open let us write
    // (wine run as root does).
    if ((Informace.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        Selhani("open", Win32(ERROR_ACCESS_DENIED), "read-only");
}

std::error_code TSoubor::CtiKus(unsigned char *Kam, std::size_t Kolik, std::size_t &Preneseno)
{
    DWORD Kus = 0;
    if (::ReadFile(Handle(FPopisovac), Kam, Nejvic(Kolik), &Kus, nullptr) == 0)
        return Posledni();
    Preneseno = Kus;
    return {};
}

std::error_code TSoubor::ZapisKus(const unsigned char *Co, std::size_t Kolik, std::size_t &Preneseno)
{
    DWORD Kus = 0;
    if (::WriteFile(Handle(FPopisovac), Co, Nejvic(Kolik), &Kus, nullptr) == 0)
        return Posledni();
    Preneseno = Kus;
    return {};
}

std::error_code TSoubor::Zkrat(std::uint64_t Delka)
{
    LARGE_INTEGER Velikost{};
    if (::GetFileSizeEx(Handle(FPopisovac), &Velikost) == 0)
        return Posledni();
    if (static_cast<std::uint64_t>(Velikost.QuadPart) <= Delka)
        return {};
    // Sets the end without moving the file pointer.
    FILE_END_OF_FILE_INFO Konec{};
    Konec.EndOfFile.QuadPart = static_cast<LONGLONG>(Delka);
    if (::SetFileInformationByHandle(Handle(FPopisovac), FileEndOfFileInfo, &Konec, sizeof Konec) == 0)
        return Posledni();
    return {};
}

std::error_code TSoubor::Synchronizace()
{
    return ::FlushFileBuffers(Handle(FPopisovac)) == 0 ? Posledni() : std::error_code();
}

std::error_code TSoubor::Uzavreni()
{
    const BOOL Ok = ::CloseHandle(Handle(FPopisovac));
    const DWORD Chyba = ::GetLastError();
    FPopisovac = -1;
    return Ok == 0 ? Win32(Chyba) : std::error_code();
}

void TSoubor::ZavriTise() noexcept
{
    if (FPopisovac != -1)
        ::CloseHandle(Handle(FPopisovac));
    FPopisovac = -1;
}

void TSoubor::Odstran() noexcept
{
    // Deleted once the handle is closed. The handle shares no delete access,
    // so the name cannot have been given to another file meanwhile.
    FILE_DISPOSITION_INFO Smazat{};
    Smazat.DeleteFile = TRUE;
    if (FPopisovac != -1) {
        ::SetFileInformationByHandle(Handle(FPopisovac), FileDispositionInfo, &Smazat, sizeof Smazat);
        return;
    }
    // The handle is gone (a failed close): the name again, and only if it
    // still leads to the file this open created.
    const std::wstring Jmeno = Siroke(FJmeno);
    const HANDLE Soubor = ::CreateFileW(Jmeno.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (Soubor == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION Informace{};
    if (::GetFileInformationByHandle(Soubor, &Informace) != 0 && Informace.dwVolumeSerialNumber == FZarizeni
        && ((static_cast<std::uint64_t>(Informace.nFileIndexHigh) << 32U) | Informace.nFileIndexLow) == FUzel)
        ::SetFileInformationByHandle(Soubor, FileDispositionInfo, &Smazat, sizeof Smazat);
    ::CloseHandle(Soubor);
}
