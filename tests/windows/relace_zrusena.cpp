// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// A log-off that another program cancels, as Windows carries it out: every
// top-level window of the process whose window is titled ARGUMENT gets
// WM_QUERYENDSESSION, then, since someone else said no, WM_ENDSESSION with
// FALSE. Prints each window's answer to the query ("ANO" or "NE") and exits
// with 0 once every message came back within 5 s, 1 otherwise. (wineboot
// cannot do this: it ends the session process by process, so a program that
// says yes is ended before the one that would say no is asked.)
#include "platforma/win32.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct THledani
{
    DWORD Proces = 0;
    std::vector<HWND> Okna;
};

BOOL CALLBACK Pridej(HWND Okno, LPARAM Data)
{
    auto *Hledani = reinterpret_cast<THledani *>(Data);
    DWORD Proces = 0;
    GetWindowThreadProcessId(Okno, &Proces);
    if (Proces == Hledani->Proces)
        Hledani->Okna.push_back(Okno);
    return TRUE;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: relace_zrusena TITLE\n");
        return 2;
    }
    const HWND Hlavni = FindWindowA(nullptr, argv[1]);
    if (Hlavni == nullptr) {
        std::fprintf(stderr, "no window of that title\n");
        return 1;
    }
    THledani Hledani;
    GetWindowThreadProcessId(Hlavni, &Hledani.Proces);
    EnumWindows(&Pridej, reinterpret_cast<LPARAM>(&Hledani));

    constexpr UINT Cekani = 5000;
    bool VcasVsechny = true;
    for (const HWND Okno : Hledani.Okna) {
        DWORD_PTR Odpoved = 0;
        if (SendMessageTimeoutW(Okno, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, Cekani, &Odpoved) == 0)
            VcasVsechny = false;
        std::printf("%s\n", Odpoved != 0 ? "ANO" : "NE");
    }
    for (const HWND Okno : Hledani.Okna) {
        DWORD_PTR Odpoved = 0;
        if (SendMessageTimeoutW(Okno, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF, SMTO_NORMAL, Cekani, &Odpoved) == 0)
            VcasVsechny = false;
    }
    std::fflush(stdout);
    return VcasVsechny ? 0 : 1;
}
