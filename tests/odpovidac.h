// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// What a test saw of one message box.
struct TZaznamOkna
{
    QString Titulek;
    QString Text; // as given, CR LF included
    QStringList Tlacitka;
    int Ikona = 0; // QMessageBox::Icon
};

// Plays the user's part in modal windows, ones opened over other modal windows
// included: an ordered list of steps, each "when a window of this kind is the
// active modal window, do this". Every message box it sees is recorded.
//
// The program's windows run no loops of their own (ZobrazModalne): the command
// that opens one returns with it open, and the answers come from whatever
// event loop runs next, PockejNaOdpovedi's, a QTRY_ macro's, or the loop of a
// box that waits in one (ZobrazZpravuMimoSmycku).
//
// A step acts from the event loop, not from inside the watching, so that a
// modal window its action opens is watched as well. The same window may be
// taken by several steps in a row (a dialog between two pickings of a colour).
// A modal window that no step takes within 20 s is closed, and the answerer
// no longer counts as done: a test fails instead of hanging.
class TOdpovidac final : public QObject
{
    Q_OBJECT

public:
    // Whether a window is one the step is for; may also wait for a condition.
    using TJe = std::function<bool(QWidget *Okno)>;
    using TAkce = std::function<void(QWidget *Okno)>;

    explicit TOdpovidac(QObject *Rodic = nullptr);

    // The next window of the kind Je, once.
    TOdpovidac &Krok(TJe Je, TAkce Akce);
    // Every further window of the kind Je, each once. Ends the list.
    TOdpovidac &Kazde(TJe Je, TAkce Akce);

    // Every step taken, and no window closed for want of one.
    [[nodiscard]] bool Dokoncen() const;
    // Runs the event loop until every step has been taken and no modal window
    // is left open, so that what follows each window has run too; true then.
    // False when a window was closed for want of a step or 30 s have passed.
    [[nodiscard]] bool PockejNaOdpovedi();
    [[nodiscard]] const QList<TZaznamOkna> &Zaznamy() const { return FZaznamy; }

    // Kinds of window.
    static bool JeZprava(QWidget *Okno); // any QMessageBox
    template <typename T>
    static TJe Typu()
    {
        return [](QWidget *Okno) { return qobject_cast<T *>(Okno) != nullptr; };
    }

    // Actions.
    static TAkce StiskniKlavesu(int Klavesa);
    static TAkce StiskniEnter() { return StiskniKlavesu(Qt::Key_Return); }
    static TAkce Zavri();

private:
    struct TKrok
    {
        TJe Je;
        TAkce Akce;
        bool Kazde = false;
        QList<QPointer<QWidget>> Zodpovezena; // the windows a Kazde step has taken
    };

    void Zkontroluj();
    void Zaznamenej(QWidget *Okno);

    QList<TKrok> FKroky;
    QList<TZaznamOkna> FZaznamy;
    qsizetype FDalsi = 0;
    bool FBezi = false; // a step's action is queued and has not run yet
    bool FVyprsel = false;
    QTimer FCasovac;
    QList<QPointer<QWidget>> FVidena;
    QPointer<QWidget> FCekajici; // the active window no step has taken yet
    QElapsedTimer FCekaOd;
};
