// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "nastaveni_soubor.h"
#include "platforma/soubor.h"
#include "platforma/uloziste.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

int32_t PocetDam = VychoziPocetDam;
TBarva BarvaDam = VychoziBarvaDam;
TBarva BarvaCar = VychoziBarvaCar;

using namespace NastaveniSoubor;

namespace {

TZobrazeniZpravy Zobrazeni = &ZobrazZpravuMimoSmycku;

// From the end of the start-up hook to the start of the exit hook the event
// loop runs: a warning then is shown as every box is, without a loop of its
// own.
bool SmyckaBezi = false;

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

QString Upozorneni()
{
    return QStringLiteral("Upozornění");
}

QString NeulozenoText()
{
    return QStringLiteral("Nepodařilo se uložit nastavení,\r\npříště použiji výchozí");
}

void Upozorni(const QString &Text)
{
    if (SmyckaBezi)
        ZobrazZpravu(Upozorneni(), Text, TTypZpravy::Informace, TTlacitko::OK, TTlacitko::OK, {});
    else
        Zobrazeni(Upozorneni(), Text, TTypZpravy::Informace, TTlacitko::OK, TTlacitko::OK);
}

void Prevezmi(const TNastaveni &Hodnoty)
{
    PocetDam = Hodnoty.PocetDam;
    BarvaDam = Hodnoty.BarvaDam;
    BarvaCar = Hodnoty.BarvaCar;
}

// A save at a change that is not kept is told once a run; the exit tells it
// again, as it tells any failed save.
bool NeulozeniOhlaseno = false;

void OhlasNeulozeni()
{
    if (!std::exchange(NeulozeniOhlaseno, true))
        Upozorni(NeulozenoText());
}

// The save at a change.
void UlozSUpozornenim()
{
    try {
        UlozNastaveni();
    } catch (const ENastaveni &) {
        OhlasNeulozeni();
    }
}

} // namespace

void NastaveniSoubor::NactiNastaveni()
{
    try {
        // A failed read leaves the destructor to close the file at once, so
        // the save at exit can replace a short file with a complete one.
        TSoubor Soubor(JmenoKonfSouboru, TSoubor::TOtevreni::Existujici);
        PocetDam = static_cast<int32_t>(CtiZaznam(Soubor));
        BarvaDam = CtiZaznam(Soubor);
        BarvaCar = CtiZaznam(Soubor);
        Soubor.Zavri();
    } catch (const ESoubor &Chyba) {
        throw ENastaveni(Chyba.what());
    }
    // The program never stores other counts; the drawing would divide by zero
    // and the settings dialog has no item for them. Colours are taken as they
    // are: the drawing uses their low 24 bits.
    if (PocetDam < NejmensiPocetDam || PocetDam > NejvetsiPocetDam)
        throw ENastaveni(std::string(JmenoKonfSouboru) + ": queen count out of range: "
                         + std::to_string(PocetDam));
}

void NastaveniSoubor::UlozNastaveni()
{
    try {
        // The same file, rewritten in place: its owner, mode and links stay.
        // The records go over the start first and a longer file is cut only
        // after them, so whatever fails, a file that held 12 bytes still does,
        // each record old or new. A file this save created and could not
        // complete is removed again by the destructor.
        TSoubor Soubor(JmenoKonfSouboru, TSoubor::TOtevreni::Vytvorit);
        ZapisZaznam(Soubor, static_cast<uint32_t>(PocetDam));
        ZapisZaznam(Soubor, BarvaDam);
        ZapisZaznam(Soubor, BarvaCar);
        Soubor.ZkratNa(VelikostSouboru);
        Soubor.Synchronizuj();
        Soubor.Zavri();
    } catch (const ESoubor &Chyba) {
        throw ENastaveni(Chyba.what());
    }
    ZachovejUloziste();
}

TZobrazeniZpravy NastaveniSoubor::NastavZobrazeniZpravy(TZobrazeniZpravy NoveZobrazeni)
{
    const TZobrazeniZpravy Predchozi = Zobrazeni;
    Zobrazeni = NoveZobrazeni != nullptr ? NoveZobrazeni : &ZobrazZpravuMimoSmycku;
    return Predchozi;
}

void PouzijNastaveni(const TNastaveni &Nove)
{
    Prevezmi(Nove);
    if (UkladatKazdouZmenu())
        UlozSUpozornenim();
}

void ObnovVychozi()
{
    PouzijNastaveni(VychoziNastaveni);
}

void InicializujNastaveni()
{
    SmyckaBezi = false;
    NeulozeniOhlaseno = false;
    // The browser refuses a write later, from a callback of its own: told
    // from the event loop.
    static QPointer<QTimer> Ohlaseni;
    if (Ohlaseni.isNull()) {
        Ohlaseni = new QTimer(QCoreApplication::instance());
        Ohlaseni->setSingleShot(true);
        Ohlaseni->setInterval(0);
        QObject::connect(Ohlaseni, &QTimer::timeout, &OhlasNeulozeni);
    }
    PriOdmitnutiUloziste([] {
        if (!Ohlaseni.isNull())
            Ohlaseni->start();
    });
    try {
        NactiNastaveni();
    } catch (const ENastaveni &) {
        // The defaults are in force from here on, not what the failed load
        // left: a session that ends while the warning is open saves them.
        Prevezmi(VychoziNastaveni);
        Upozorni(QStringLiteral("Nepodařilo se načíst nastavení,\r\npoužiji výchozí"));
        // Put in force as any change is: in the browser the next visit then
        // starts from them without the warning, as the next start does after
        // an exit.
        ObnovVychozi();
    }
    SmyckaBezi = true;
}

void FinalizujNastaveni()
{
    SmyckaBezi = false;
    // This is the last word on saving: no box of a refusal comes after it.
    NeulozeniOhlaseno = true;
    bool Ulozeno = true;
    try {
        UlozNastaveni();
    } catch (const ENastaveni &) {
        Ulozeno = false;
    }
    // In the browser the folder still goes to IndexedDB, which may refuse it.
    if (!DokonciUloziste())
        Ulozeno = false;
    if (!Ulozeno)
        Upozorni(NeulozenoText());
}

bool UlozNastaveniTise()
{
    try {
        UlozNastaveni();
        return true;
    } catch (const ENastaveni &Chyba) {
        std::fprintf(stderr, "Ravelka: nepodařilo se uložit nastavení: %s\n", Chyba.what());
        return false;
    }
}
