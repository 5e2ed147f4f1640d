// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "oknaprogramu.h"

#include "nastaveni.h"
#include "platforma/aplikace.h"
#include "prvky.h"

#include <QAction>
#include <QTest>

// Builds and tears down the window pair for a test, keeping the program's global pointers in step
// with the objects owned here. Opening closes an earlier pair first, so it may be repeated.
TOknaProgramu::~TOknaProgramu()
{
    ZavriOkna();
}

bool TOknaProgramu::OtevriOkna(std::optional<int32_t> Dam)
{
    ZavriOkna();
    OdpojQSettings();
    ObnovVychozi();
    // Set after the defaults, which would overwrite it.
    if (Dam)
        PocetDam = *Dam;
    Okno = std::make_unique<TOknoProgramu>();
    OknoProgramu = Okno.get();
    Dialog = std::make_unique<TDialogNastaveni>(Okno.get());
    DialogNastaveni = Dialog.get();
    Okno->show();
    return QTest::qWaitForWindowExposed(Okno.get());
}

void TOknaProgramu::ZavriOkna()
{
    // Globals are cleared first, so nothing reached through them during destruction is half
    // destroyed.
    DialogNastaveni = nullptr;
    OknoProgramu = nullptr;
    Dialog.reset();
    Okno.reset();
}

QAction *TOknaProgramu::Akce(const QString &Jmeno) const
{
    return ::Akce(*Okno, Jmeno);
}

void TOknaProgramu::OverPovoleni(bool Ocekavano) const
{
    // A failed check returns from this method only; the calling test goes on.
    for (const char *Jmeno : {"menuDalsiReseni", "menuCelkovyPocet", "tlacitkoDalsiReseni", "tlacitkoCekovyPocet"})
        QVERIFY2(Akce(QString::fromLatin1(Jmeno))->isEnabled() == Ocekavano, Jmeno);
    QVERIFY(Akce(QStringLiteral("tlacitkoNovaUloha"))->isEnabled());
    QVERIFY(Akce(QStringLiteral("mebnuNova"))->isEnabled());
}
