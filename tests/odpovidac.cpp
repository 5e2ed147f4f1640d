// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "odpovidac.h"

#include "platforma/oknozpravy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

namespace {

constexpr int MezCekaniMs = 20000;
// Longer than a window may wait for its step before it is closed.
constexpr int MezOdpovediMs = 30000;

} // namespace

TOdpovidac::TOdpovidac(QObject *Rodic)
    : QObject(Rodic)
{
    // A window is looked at as soon as it takes the focus, on showing or on
    // coming back to the top; the timer, which fires in every event loop, a
    // box's own included, catches the rest (a step that waits for a
    // condition). Not an application event filter: that would read the events
    // worker threads post.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this] { QMetaObject::invokeMethod(this, &TOdpovidac::Zkontroluj, Qt::QueuedConnection); });
    FCasovac.setInterval(2);
    connect(&FCasovac, &QTimer::timeout, this, &TOdpovidac::Zkontroluj);
    FCasovac.start();
}

TOdpovidac &TOdpovidac::Krok(TJe Je, TAkce Akce)
{
    FKroky.append({std::move(Je), std::move(Akce), false, {}});
    return *this;
}

TOdpovidac &TOdpovidac::Kazde(TJe Je, TAkce Akce)
{
    FKroky.append({std::move(Je), std::move(Akce), true, {}});
    return *this;
}

bool TOdpovidac::Dokoncen() const
{
    if (FVyprsel || FBezi)
        return false;
    // A Kazde step never runs out.
    return FDalsi == FKroky.size() || (FDalsi + 1 == FKroky.size() && FKroky[FDalsi].Kazde);
}

bool TOdpovidac::PockejNaOdpovedi()
{
    const auto Hotovo = [this] {
        const QWidget *Otevrene = QApplication::activeModalWidget();
        return Dokoncen() && (Otevrene == nullptr || !Otevrene->isVisible());
    };
    return QTest::qWaitFor([&] { return FVyprsel || Hotovo(); }, MezOdpovediMs) && Hotovo();
}

bool TOdpovidac::JeZprava(QWidget *Okno)
{
    return qobject_cast<QMessageBox *>(Okno) != nullptr;
}

TOdpovidac::TAkce TOdpovidac::StiskniKlavesu(int Klavesa)
{
    return [Klavesa](QWidget *Okno) { QTest::keyClick(Okno, Qt::Key(Klavesa)); };
}

TOdpovidac::TAkce TOdpovidac::Zavri()
{
    return [](QWidget *Okno) { Okno->close(); };
}

void TOdpovidac::Zaznamenej(QWidget *Okno)
{
    if (FVidena.contains(Okno))
        return;
    FVidena.append(Okno);
    auto *Zprava = qobject_cast<QMessageBox *>(Okno);
    if (Zprava == nullptr)
        return;
    TZaznamOkna Zaznam;
    Zaznam.Titulek = Zprava->windowTitle();
    const auto *Nase = qobject_cast<TOknoZpravy *>(Zprava);
    Zaznam.Text = Nase != nullptr ? Nase->PuvodniText() : Zprava->text();
    for (QAbstractButton *Tlacitko : Zprava->buttons())
        Zaznam.Tlacitka.append(Tlacitko->text());
    Zaznam.Ikona = Zprava->icon();
    FZaznamy.append(Zaznam);
}

void TOdpovidac::Zkontroluj()
{
    QWidget *Okno = QApplication::activeModalWidget();
    if (Okno == nullptr || !Okno->isVisible()) {
        FCekajici = nullptr;
        return;
    }
    Zaznamenej(Okno);
    if (FBezi)
        return;
    if (FDalsi < FKroky.size()) {
        const qsizetype Index = FDalsi;
        TKrok &Dalsi = FKroky[Index];
        if (!Dalsi.Zodpovezena.contains(Okno) && Dalsi.Je(Okno)) {
            if (Dalsi.Kazde)
                Dalsi.Zodpovezena.append(Okno);
            else
                ++FDalsi;
            FBezi = true;
            FCekajici = nullptr;
            QTimer::singleShot(0, this, [this, Index, Akce = Dalsi.Akce, Cil = QPointer<QWidget>(Okno)] {
                FBezi = false;
                if (!Cil)
                    return;
                // A window opened over it meanwhile (a count's result box
                // over the question) is a user's first: this one waits under
                // it and is taken again once it is back on top. Answering it
                // now would also destroy the new box, its child, with it.
                if (QApplication::activeModalWidget() != Cil) {
                    TKrok &Krok = FKroky[Index];
                    if (Krok.Kazde)
                        Krok.Zodpovezena.removeAll(Cil);
                    else
                        FDalsi = Index;
                    QMetaObject::invokeMethod(this, &TOdpovidac::Zkontroluj, Qt::QueuedConnection);
                    return;
                }
                Akce(Cil);
            });
            return;
        }
    }
    if (FCekajici != Okno) {
        FCekajici = Okno;
        FCekaOd.start();
    } else if (FCekaOd.elapsed() > MezCekaniMs) {
        FVyprsel = true;
        FCekajici = nullptr;
        qWarning("TOdpovidac: no step took the window \"%s\"; closing it", qPrintable(Okno->windowTitle()));
        if (auto *Dialog = qobject_cast<QDialog *>(Okno))
            Dialog->done(-1);
        else
            Okno->close();
    }
}
