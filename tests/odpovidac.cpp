// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "odpovidac.h"

#include "platforma/zprava.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

TOdpovidac::TOdpovidac(TAkce Akce, QObject *Rodic)
    : QObject(Rodic)
    , FAkce(std::move(Akce))
{
    // A timer fires inside nested modal loops too.
    FCasovac.setInterval(5);
    connect(&FCasovac, &QTimer::timeout, this, &TOdpovidac::Zkontroluj);
    FCasovac.start();
}

TOdpovidac::TAkce TOdpovidac::StiskniKlavesu(int Klavesa)
{
    return [Klavesa](QWidget *Okno) {
        QTest::keyClick(Okno, Qt::Key(Klavesa));
        return true;
    };
}

TOdpovidac::TAkce TOdpovidac::Zavri()
{
    return [](QWidget *Okno) {
        Okno->close();
        return true;
    };
}

void TOdpovidac::Zkontroluj()
{
    QWidget *Okno = QApplication::activeModalWidget();
    if (Okno == nullptr || !Okno->isVisible())
        return;
    if (!FVidene.contains(Okno)) {
        FVidene.append(Okno);
        connect(Okno, &QObject::destroyed, this, [this, Okno] {
            FVidene.removeAll(Okno);
            FZodpovezene.removeAll(Okno);
        });
        if (auto *Zprava = qobject_cast<QMessageBox *>(Okno)) {
            TZaznamOkna Zaznam;
            Zaznam.Titulek = Zprava->windowTitle();
            const auto *Nase = qobject_cast<TOknoZpravy *>(Zprava);
            Zaznam.Text = Nase != nullptr ? Nase->PuvodniText() : Zprava->text();
            for (QAbstractButton *Tlacitko : Zprava->buttons())
                Zaznam.Tlacitka.append(Tlacitko->text());
            Zaznam.Ikona = Zprava->icon();
            FZaznamy.append(Zaznam);
            emit Zaznamenano(Zaznam);
        }
    }
    if (!FZodpovezene.contains(Okno) && FAkce(Okno))
        FZodpovezene.append(Okno);
}
