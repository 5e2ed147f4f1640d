// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "pomocne_win32.h"

#include <stdexcept>

namespace {

// Works depth first, because Windows removes a directory only once it is empty. Failures are
// ignored, so whatever cannot be deleted stays behind.
void SmazStrom(const std::wstring &Cesta)
{
    WIN32_FIND_DATAW Polozka{};
    const HANDLE Hledani = ::FindFirstFileW((Cesta + L"\\*").c_str(), &Polozka);
    if (Hledani != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring Jmeno = Polozka.cFileName;
            // Following ".." would climb out of the tree, and "." would recurse without end.
            if (Jmeno == L"." || Jmeno == L"..")
                continue;
            // Attributes are reset before deletion because DeleteFileW refuses a read-only file,
            // which NastavJenProCteni can leave here.
            const std::wstring Plna = Cesta + L"\\" + Jmeno;
            ::SetFileAttributesW(Plna.c_str(), FILE_ATTRIBUTE_NORMAL);
            // A directory that is a reparse point, such as a junction, is removed as a link and
            // not entered, so its target keeps its contents.
            if ((Polozka.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                && (Polozka.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
                SmazStrom(Plna);
            else if ((Polozka.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
                ::RemoveDirectoryW(Plna.c_str());
            else
                ::DeleteFileW(Plna.c_str());
        } while (::FindNextFileW(Hledani, &Polozka) != 0);
        ::FindClose(Hledani);
    }
    ::RemoveDirectoryW(Cesta.c_str());
}

} // namespace

TPracovniAdresar::TPracovniAdresar()
{
    wchar_t Docasny[MAX_PATH + 1] = {};
    if (::GetTempPathW(MAX_PATH, Docasny) == 0)
        throw std::runtime_error("GetTempPathW failed");
    // Shared by all objects in the process, so successive directories get different numbers; the
    // process id separates programs running at once. If a name is already taken, creation fails
    // and the next number is tried.
    static unsigned Poradi = 0;
    for (int Pokus = 0; Pokus < 100; ++Pokus) {
        FCesta = std::wstring(Docasny) + L"ravelka-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-"
                 + std::to_wstring(++Poradi);
        if (::CreateDirectoryW(FCesta.c_str(), nullptr) != 0)
            break;
        FCesta.clear();
    }
    if (FCesta.empty())
        throw std::runtime_error("no test directory");
    wchar_t Puvodni[MAX_PATH + 1] = {};
    ::GetCurrentDirectoryW(MAX_PATH, Puvodni);
    // Kept before the switch so that the destructor can go back.
    FPuvodni = Puvodni;
    if (::SetCurrentDirectoryW(FCesta.c_str()) == 0)
        throw std::runtime_error("SetCurrentDirectoryW failed");
}

TPracovniAdresar::~TPracovniAdresar()
{
    ::SetCurrentDirectoryW(FPuvodni.c_str());
    // Must follow the change of directory: Windows does not remove a directory that is a process's
    // current one.
    SmazStrom(FCesta);
}

bool ZapisSoubor(const wchar_t *Jmeno, const std::string &Obsah)
{
    const HANDLE Soubor =
        ::CreateFileW(Jmeno, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Soubor == INVALID_HANDLE_VALUE)
        return false;
    DWORD Zapsano = 0;
    const bool Ok = ::WriteFile(Soubor, Obsah.data(), static_cast<DWORD>(Obsah.size()), &Zapsano, nullptr) != 0
                    && Zapsano == Obsah.size();
    // CloseHandle stands first so that the handle is closed even when the write failed.
    return ::CloseHandle(Soubor) != 0 && Ok;
}

std::string ObsahSouboru(const wchar_t *Jmeno)
{
    const HANDLE Soubor = ::CreateFileW(Jmeno, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Soubor == INVALID_HANDLE_VALUE)
        return "<none>";
    std::string Obsah;
    char Kus[4096];
    DWORD Precteno = 0;
    while (::ReadFile(Soubor, Kus, sizeof Kus, &Precteno, nullptr) != 0 && Precteno > 0)
        Obsah.append(Kus, Precteno);
    ::CloseHandle(Soubor);
    return Obsah;
}

bool Existuje(const wchar_t *Jmeno)
{
    return ::GetFileAttributesW(Jmeno) != INVALID_FILE_ATTRIBUTES;
}

bool JeAdresar(const wchar_t *Jmeno)
{
    const DWORD Atributy = ::GetFileAttributesW(Jmeno);
    // The invalid value has every bit set, so without the first test a missing name would pass as
    // a directory.
    return Atributy != INVALID_FILE_ATTRIBUTES && (Atributy & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool NastavJenProCteni(const wchar_t *Jmeno, bool Jen)
{
    return ::SetFileAttributesW(Jmeno, Jen ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
}

// Never creates the file; a failed open is kept as INVALID_HANDLE_VALUE, which Otevren reports.
// With FILE_SHARE_READ as Sdileni, others can't open the file for writing meanwhile.
TCiziHandle::TCiziHandle(const wchar_t *Jmeno, DWORD Pristup, DWORD Sdileni)
    : FHandle(::CreateFileW(Jmeno, Pristup, Sdileni, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
{
}

TCiziHandle::~TCiziHandle()
{
    if (FHandle != INVALID_HANDLE_VALUE)
        ::CloseHandle(FHandle);
}

// Two digits make one byte: "1a" gives 1 * 16 + 10 = 26. Setting bit 0x20 accepts capitals too, an
// odd last digit is dropped, and other characters are not checked.
std::string Hex(const char *Cislice)
{
    std::string Bajty;
    const auto Hodnota = [](char C) {
        return C <= '9' ? C - '0' : (C | 0x20) - 'a' + 10;
    };
    for (const char *P = Cislice; P[0] != '\0' && P[1] != '\0'; P += 2)
        Bajty.push_back(static_cast<char>(Hodnota(P[0]) * 16 + Hodnota(P[1])));
    return Bajty;
}
