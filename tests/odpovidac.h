// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// What a test saw of one modal window.
struct TZaznamOkna {
    QString Titulek;
    QString Text; // as given, CR LF included
    QStringList Tlacitka;
    int Ikona = 0; // QMessageBox::Icon
};

// Watches for modal windows, including ones opened inside other modal loops,
// records each message box once and answers it. Tests use it in place of a user.
class TOdpovidac final : public QObject
{
    Q_OBJECT

public:
    // Gets the modal widget; returns true once it has answered it, false to be
    // asked again later. Each window is answered once.
    using TAkce = std::function<bool(QWidget *Okno)>;

    explicit TOdpovidac(TAkce Akce = StiskniEnter(), QObject *Rodic = nullptr);

    [[nodiscard]] const QList<TZaznamOkna> &Zaznamy() const { return FZaznamy; }

    static TAkce StiskniKlavesu(int Klavesa);
    static TAkce StiskniEnter() { return StiskniKlavesu(Qt::Key_Return); }
    static TAkce Zavri();

signals:
    void Zaznamenano(const TZaznamOkna &Zaznam);

private:
    void Zkontroluj();

    TAkce FAkce;
    QTimer FCasovac;
    QList<TZaznamOkna> FZaznamy;
    QList<QWidget *> FVidene;
    QList<QWidget *> FZodpovezene;
};
