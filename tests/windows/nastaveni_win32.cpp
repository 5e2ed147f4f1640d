// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The settings module of the Windows build under wine: start-up and exit hooks
// against every kind of damy.conf, with the warnings they show recorded
// instead of shown.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "nastaveni.h"
#include "nastaveni_soubor.h"
#include "pomocne_win32.h"

#include <doctest/doctest.h>

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t *Soubor = L"damy.conf";
const QString TextNacteni = QStringLiteral("Nepodařilo se načíst nastavení,\r\npoužiji výchozí");
const QString TextUlozeni = QStringLiteral("Nepodařilo se uložit nastavení,\r\npříště použiji výchozí");

std::vector<std::string> Zpravy;

int Zaznamenej(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka,
               TTlacitko Vychozi)
{
    CHECK(Titulek == QStringLiteral("Upozornění"));
    CHECK(Typ == TTypZpravy::Informace);
    CHECK(Tlacitka == TTlacitka(TTlacitko::OK));
    CHECK(Vychozi == TTlacitko::OK);
    Zpravy.push_back(Text == TextNacteni ? "load" : Text == TextUlozeni ? "save" : Text.toStdString());
    return mrOK;
}

// Values no file in the table holds, so that a load that keeps them shows.
void NastavCiziHodnoty()
{
    PocetDam = 11;
    BarvaDam = 0x00AA00U;
    BarvaCar = 0x0000BBU;
}

} // namespace

TEST_CASE("start-up and exit against damy.conf")
{
    enum class TPriprava { Chybi, Soubor, JenProCteni, DrzenyBezZapisu, Adresar };
    struct TRadek
    {
        const char *Popis;
        TPriprava Priprava;
        std::string Obsah;
        bool VarovaniPriStartu;
        int32_t Pocet;
        TBarva Dam;
        TBarva Car;
        std::string PoUkonceni; // the file's bytes after the exit hook
        bool VarovaniPriUkonceni;
    };
    const std::string Platny = Hex("09000000" "56341200" "efcdab00");
    const std::string Vychozi = Hex("06000000" "ff000000" "00000000");
    const TRadek Tabulka[] = {
        {"missing", TPriprava::Chybi, {}, true, 6, 0xFF, 0, Vychozi, false},
        {"empty", TPriprava::Soubor, {}, true, 6, 0xFF, 0, Vychozi, false},
        // The first two values were readable, yet all three are the defaults.
        {"8 bytes", TPriprava::Soubor, Platny.substr(0, 8), true, 6, 0xFF, 0, Vychozi, false},
        {"12 bytes", TPriprava::Soubor, Platny, false, 9, 0x123456, 0xABCDEF, Platny, false},
        // Bytes a text mode would have translated (CR LF, Ctrl+Z) go through.
        {"12 bytes, CR LF and Ctrl+Z", TPriprava::Soubor, Hex("0d000000" "0d0a1a00" "1a0d0a00"), false, 13,
         0x1A0A0D, 0x0A0D1A, Hex("0d000000" "0d0a1a00" "1a0d0a00"), false},
        {"100 bytes", TPriprava::Soubor, Platny + std::string(88, '\x07'), false, 9, 0x123456, 0xABCDEF, Platny,
         false},
        {"read-only attribute", TPriprava::JenProCteni, Platny, true, 6, 0xFF, 0, Platny, true},
        // Another program holds it for reading and lets no one write meanwhile:
        // neither hook can open it; once that program is done, it is as it was.
        {"held open without write sharing", TPriprava::DrzenyBezZapisu, Platny, true, 6, 0xFF, 0, Platny, true},
        {"a directory in its place", TPriprava::Adresar, {}, true, 6, 0xFF, 0, {}, true},
    };
    NastaveniSoubor::NastavZobrazeniZpravy(&Zaznamenej);
    for (const TRadek &R : Tabulka) {
        const std::string Radek = R.Popis;
        CAPTURE(Radek);
        const TPracovniAdresar Adresar;
        if (R.Priprava != TPriprava::Chybi && R.Priprava != TPriprava::Adresar)
            REQUIRE(ZapisSoubor(Soubor, R.Obsah));
        if (R.Priprava == TPriprava::JenProCteni)
            REQUIRE(NastavJenProCteni(Soubor, true));
        if (R.Priprava == TPriprava::Adresar)
            REQUIRE(::CreateDirectoryW(Soubor, nullptr) != 0);
        {
            std::optional<TCiziHandle> Cizi;
            if (R.Priprava == TPriprava::DrzenyBezZapisu) {
                Cizi.emplace(Soubor, GENERIC_READ, FILE_SHARE_READ);
                REQUIRE(Cizi->Otevren());
            }
            NastavCiziHodnoty();
            Zpravy.clear();
            InicializujNastaveni();
            CHECK(Zpravy == (R.VarovaniPriStartu ? std::vector<std::string>{"load"} : std::vector<std::string>{}));
            CHECK(PocetDam == R.Pocet);
            CHECK(BarvaDam == R.Dam);
            CHECK(BarvaCar == R.Car);

            Zpravy.clear();
            FinalizujNastaveni();
            CHECK(Zpravy == (R.VarovaniPriUkonceni ? std::vector<std::string>{"save"} : std::vector<std::string>{}));
        }
        if (R.Priprava == TPriprava::Adresar) {
            CHECK(JeAdresar(Soubor));
            continue;
        }
        CHECK(ObsahSouboru(Soubor) == R.PoUkonceni);
        if (R.Priprava == TPriprava::JenProCteni)
            CHECK((::GetFileAttributesW(Soubor) & FILE_ATTRIBUTE_READONLY) != 0);
    }
    NastaveniSoubor::NastavZobrazeniZpravy(nullptr);
}

TEST_CASE("values saved by one run are read back by the next")
{
    const TPracovniAdresar Adresar;
    NastaveniSoubor::NastavZobrazeniZpravy(&Zaznamenej);
    Zpravy.clear();
    PocetDam = 15;
    BarvaDam = 0x00FF00;
    BarvaCar = 0x808080;
    FinalizujNastaveni();
    CHECK(Zpravy.empty());
    CHECK(ObsahSouboru(Soubor) == Hex("0f000000" "00ff0000" "80808000"));

    ObnovVychozi();
    InicializujNastaveni();
    CHECK(Zpravy.empty());
    CHECK(PocetDam == 15);
    CHECK(BarvaDam == 0x00FF00U);
    CHECK(BarvaCar == 0x808080U);
    NastaveniSoubor::NastavZobrazeniZpravy(nullptr);
}
