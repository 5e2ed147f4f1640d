// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

// Helpers of the Windows tests: a fresh working directory for each test and
// files prepared or read through the Win32 API itself, not through the code
// under test.

#include "platforma/win32.h"

#include <string>

// An empty directory of its own, the current one while the object lives;
// removed with everything in it afterwards.
class TPracovniAdresar final
{
public:
    TPracovniAdresar();
    ~TPracovniAdresar();
    TPracovniAdresar(const TPracovniAdresar &) = delete;
    TPracovniAdresar &operator=(const TPracovniAdresar &) = delete;

private:
    std::wstring FCesta;
    std::wstring FPuvodni;
};

// Writes the bytes as the whole file; false when that fails.
bool ZapisSoubor(const wchar_t *Jmeno, const std::string &Obsah);
// The file's bytes, or "<none>" when it cannot be read.
std::string ObsahSouboru(const wchar_t *Jmeno);
bool Existuje(const wchar_t *Jmeno);
bool JeAdresar(const wchar_t *Jmeno);
bool NastavJenProCteni(const wchar_t *Jmeno, bool Jen);

// Another program's handle on the file, open while the object lives.
class TCiziHandle final
{
public:
    TCiziHandle(const wchar_t *Jmeno, DWORD Pristup, DWORD Sdileni);
    ~TCiziHandle();
    TCiziHandle(const TCiziHandle &) = delete;
    TCiziHandle &operator=(const TCiziHandle &) = delete;
    [[nodiscard]] bool Otevren() const { return FHandle != INVALID_HANDLE_VALUE; }

private:
    HANDLE FHandle;
};

// Bytes from hexadecimal digits, for the tables.
std::string Hex(const char *Cislice);
