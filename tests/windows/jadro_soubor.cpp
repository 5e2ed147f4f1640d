// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The Win32 half of the file layer, under wine: what may open the file, who
// may share it meanwhile, binary transfers, the cut, and the removal of a file
// a failed save created.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "platforma/soubor.h"
#include "pomocne_win32.h"

#include <doctest/doctest.h>

#include <string>
#include <system_error>

namespace {

// One name in two forms: narrow for TSoubor, wide for the direct Win32 calls. It is relative, so
// both resolve against the current directory and must stay the same.
constexpr const char *Jmeno = "damy.conf";
constexpr const wchar_t *JmenoW = L"damy.conf";

using TOtevreni = TSoubor::TOtevreni;

// Opens as the load or the save does; the failure's condition, or none.
std::error_code ZkusOtevrit(TOtevreni Jak)
{
    try {
        TSoubor Soubor(Jmeno, Jak);
        // An empty code converts to false, so a bare CHECK of the result demands a failure. The
        // file opened here is never closed with Zavri, so one that this opening created goes away
        // again with the object.
        return {};
    } catch (const ESoubor &Chyba) {
        return Chyba.Chyba();
    }
}

// Fails the given step, once, as if the system had.
TKrokSouboru SelhavajiciKrok = TKrokSouboru::Otevreni;
std::error_code Porucha(TKrokSouboru Krok)
{
    // An empty code lets the step go ahead. Only the step held in SelhavajiciKrok gets an error,
    // which the file layer reports as ESoubor.
    return Krok == SelhavajiciKrok ? std::make_error_code(std::errc::io_error) : std::error_code();
}

// Takes the hook out on every way out of a test, even by an exception other than ESoubor, so that
// later tests don't inherit the failure.
struct TBezPoruchy
{
    ~TBezPoruchy() { NastavPoruchuSouboru(nullptr); }
};

} // namespace

TEST_CASE("what the name leads to decides the open")
{
    enum class TCo { Nic, Soubor, JenProCteni, Adresar };
    struct TRadek
    {
        const char *Popis;
        TCo Co;
        bool NacteniOtevre; // OPEN_EXISTING
        bool UlozeniOtevre; // OPEN_ALWAYS
        bool ZbudeSoubor;   // after the save's open and close
    };
    const TRadek Tabulka[] = {
        {"missing", TCo::Nic, false, true, true},
        {"a file", TCo::Soubor, true, true, true},
        {"read-only attribute", TCo::JenProCteni, false, false, true},
        {"a directory", TCo::Adresar, false, false, false},
    };
    for (const TRadek &R : Tabulka) {
        const std::string Radek = R.Popis;
        CAPTURE(Radek);
        for (const TOtevreni Jak : {TOtevreni::Existujici, TOtevreni::Vytvorit}) {
            // Set up anew for each opening: saving under a missing name leaves a file behind,
            // which would change the starting state of the next case.
            const TPracovniAdresar Adresar;
            const std::string Obsah = Hex("090000005634120000efcdab");
            if (R.Co == TCo::Soubor || R.Co == TCo::JenProCteni)
                REQUIRE(ZapisSoubor(JmenoW, Obsah));
            if (R.Co == TCo::JenProCteni)
                REQUIRE(NastavJenProCteni(JmenoW, true));
            if (R.Co == TCo::Adresar)
                REQUIRE(::CreateDirectoryW(JmenoW, nullptr) != 0);

            const bool Otevre = Jak == TOtevreni::Existujici ? R.NacteniOtevre : R.UlozeniOtevre;
            if (Otevre) {
                TSoubor Soubor(Jmeno, Jak);
                // Vytvoren tells whether this opening made the file, not how it was opened: with
                // Vytvorit it is true for the missing name and false for the file already there.
                CHECK(Soubor.Vytvoren() == (R.Co == TCo::Nic));
                // Closing explicitly is what keeps a newly created file. Left to the destructor it
                // would be removed, and the row "missing" would not find it afterwards.
                Soubor.Zavri();
            } else {
                CHECK(ZkusOtevrit(Jak));
            }
            // Opening alone must not touch the content, with Vytvorit either: an existing file is
            // cut only by ZkratNa.
            if (R.Co == TCo::Soubor || R.Co == TCo::JenProCteni)
                CHECK(ObsahSouboru(JmenoW) == Obsah);
            if (R.Co == TCo::Adresar)
                CHECK(JeAdresar(JmenoW));
            else if (Jak == TOtevreni::Vytvorit)
                CHECK(Existuje(JmenoW) == R.ZbudeSoubor);
            else
                CHECK(Existuje(JmenoW) == (R.Co != TCo::Nic));
        }
    }
}

// Windows finds NUL in every directory and opens it like a file, so the refusal has to come from
// TSoubor checking what it got. ZkusOtevrit can't be used here, as its name is fixed.
TEST_CASE("a device under the name is no file")
{
    const TPracovniAdresar Adresar;
    for (const TOtevreni Jak : {TOtevreni::Existujici, TOtevreni::Vytvorit}) {
        bool Odmitnuto = false;
        try {
            TSoubor Soubor("NUL", Jak);
        } catch (const ESoubor &) {
            Odmitnuto = true;
        }
        CHECK(Odmitnuto);
    }
}

TEST_CASE("other handles: readers may share the file, writers may not")
{
    struct TRadek
    {
        const char *Popis;
        DWORD Pristup;
        DWORD Sdileni;
        bool OtevreSe; // ours, while theirs is open
    };
    // Windows checks both ways: each side's access must be allowed by the other's sharing. TSoubor
    // writes even when opened with Existujici, so a reader that shares only reading shuts it out;
    // the writer in the last row shares everything needed, but TSoubor does not let others write.
    const TRadek Tabulka[] = {
        {"reader sharing read and write", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
        {"reader sharing only read", GENERIC_READ, FILE_SHARE_READ, false},
        {"reader sharing nothing", GENERIC_READ, 0, false},
        {"writer sharing read and write", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, false},
    };
    for (const TRadek &R : Tabulka) {
        const std::string Radek = R.Popis;
        CAPTURE(Radek);
        for (const TOtevreni Jak : {TOtevreni::Existujici, TOtevreni::Vytvorit}) {
            const TPracovniAdresar Adresar;
            REQUIRE(ZapisSoubor(JmenoW, "123456789012"));
            {
                // Theirs must be open before ours is tried, and the block ends before the content
                // is read back, since a handle that shares nothing would block that reading too.
                const TCiziHandle Cizi(JmenoW, R.Pristup, R.Sdileni);
                REQUIRE(Cizi.Otevren());
                if (R.OtevreSe) {
                    TSoubor Soubor(Jmeno, Jak);
                    Soubor.Zavri();
                } else {
                    // Compared as a condition, so what counts is that the failure means "busy, try
                    // again", whatever system code lies behind it.
                    CHECK(ZkusOtevrit(Jak) == std::errc::resource_unavailable_try_again);
                }
            }
            CHECK(ObsahSouboru(JmenoW) == "123456789012");
        }
    }

    // And the other way round: while ours is open, only readers that let us
    // write get in.
    const TPracovniAdresar Adresar;
    REQUIRE(ZapisSoubor(JmenoW, "123456789012"));
    TSoubor Soubor(Jmeno, TOtevreni::Existujici);
    // Each of these handles is a temporary that closes at the end of its statement, so none
    // affects the next check.
    CHECK(TCiziHandle(JmenoW, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE).Otevren());
    CHECK_FALSE(TCiziHandle(JmenoW, GENERIC_READ, FILE_SHARE_READ).Otevren());
    CHECK_FALSE(TCiziHandle(JmenoW, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE).Otevren());
    // Sharing everything, theirs can fail only because of ours: while TSoubor holds the file,
    // nobody can open it to delete or rename it.
    CHECK_FALSE(TCiziHandle(JmenoW, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE).Otevren());
    Soubor.Zavri();
}

TEST_CASE("bytes go through untranslated; a longer file is cut, a shorter one kept")
{
    // Bytes that text mode would spoil: a lone 0a would be written as 0d 0a, and 1a can end the
    // reading early. The zeros would cut a C string short.
    const std::string Bajty = Hex("0d0a1a00ff0a0d0a0000001a");
    {
        const TPracovniAdresar Adresar;
        REQUIRE(ZapisSoubor(JmenoW, std::string(40, 'x')));
        TSoubor Soubor(Jmeno, TOtevreni::Vytvorit);
        Soubor.Zapis(reinterpret_cast<const unsigned char *>(Bajty.data()), Bajty.size());
        // The write covers the first 12 of the 40 old bytes; without the cut, 28 of the x's would
        // remain behind the new data.
        Soubor.ZkratNa(12);
        Soubor.Synchronizuj();
        Soubor.Zavri();
        CHECK(ObsahSouboru(JmenoW) == Bajty);

        TSoubor Cteni(Jmeno, TOtevreni::Existujici);
        std::string Precteno(12, '\0');
        Cteni.Cti(reinterpret_cast<unsigned char *>(Precteno.data()), Precteno.size());
        CHECK(Precteno == Bajty);
        // Nothing is left: a further record is a failed read.
        unsigned char Navic[4] = {};
        // Cti delivers the full count or throws, so a caller never has to handle a partly filled
        // buffer.
        CHECK_THROWS_AS(Cteni.Cti(Navic, sizeof Navic), ESoubor);
    }
    {
        const TPracovniAdresar Adresar;
        REQUIRE(ZapisSoubor(JmenoW, "abcdefgh"));
        TSoubor Soubor(Jmeno, TOtevreni::Existujici);
        // The length is an upper limit: asked for 12, the file of 8 bytes stays at 8 and is not
        // padded with zeros.
        Soubor.ZkratNa(12);
        Soubor.Zavri();
        CHECK(ObsahSouboru(JmenoW) == "abcdefgh");
    }
}

TEST_CASE("a file the save created and could not complete is removed; an existing one stays")
{
    const TBezPoruchy Obnova;
    // Every step after the opening fails in turn. The exception skips the remaining calls, and the
    // destructor then decides about the file, also when it is Zavri itself that fails.
    for (const TKrokSouboru Krok :
         {TKrokSouboru::Zapis, TKrokSouboru::Zkraceni, TKrokSouboru::Synchronizace, TKrokSouboru::Zavreni}) {
        CAPTURE(static_cast<int>(Krok));
        for (const bool Existoval : {false, true}) {
            CAPTURE(Existoval);
            const TPracovniAdresar Adresar;
            if (Existoval)
                REQUIRE(ZapisSoubor(JmenoW, "starý obsah"));
            SelhavajiciKrok = Krok;
            NastavPoruchuSouboru(&Porucha);
            bool Selhalo = false;
            try {
                TSoubor Soubor(Jmeno, TOtevreni::Vytvorit);
                const unsigned char Zaznam[4] = {6, 0, 0, 0};
                Soubor.Zapis(Zaznam, sizeof Zaznam);
                Soubor.ZkratNa(4);
                Soubor.Synchronizuj();
                Soubor.Zavri();
            } catch (const ESoubor &) {
                Selhalo = true;
            }
            NastavPoruchuSouboru(nullptr);
            CHECK(Selhalo);
            // Only presence is compared. With a failing Synchronizace, for example, the old
            // content has been overwritten by then, but a file that was there before must not be
            // deleted.
            CHECK(Existuje(JmenoW) == Existoval);
        }
    }

    // Destroyed without Zavri, as when the save is abandoned half way.
    const TPracovniAdresar Adresar;
    {
        // No hook is set here, so the removal follows from the missing Zavri alone and not from an
        // error.
        TSoubor Soubor(Jmeno, TOtevreni::Vytvorit);
        CHECK(Soubor.Vytvoren());
    }
    CHECK_FALSE(Existuje(JmenoW));
}

TEST_CASE("a link in the file's place is refused")
{
    const TPracovniAdresar Adresar;
    REQUIRE(ZapisSoubor(L"cil.conf", "123456789012"));
    // Windows without developer mode or the privilege makes none; wine 8
    // reports success and makes none either.
    const bool Vytvoren =
        ::CreateSymbolicLinkW(JmenoW, L"cil.conf", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
    // This call describes the link itself and does not follow it, so the reparse flag proves that
    // a link really stands under the name.
    const DWORD Atributy = ::GetFileAttributesW(JmenoW);
    if (!Vytvoren || Atributy == INVALID_FILE_ATTRIBUTES || (Atributy & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        MESSAGE("no symbolic link can be made here; not checked");
        return;
    }
    for (const TOtevreni Jak : {TOtevreni::Existujici, TOtevreni::Vytvorit})
        CHECK(ZkusOtevrit(Jak));
    // A refusal that came only after writing through the link would show here as a changed target.
    CHECK(ObsahSouboru(L"cil.conf") == "123456789012");
}
