// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QFlags>
#include <QMessageBox>
#include <QString>

// Result codes of a modal window, as the rest of the program tests them.
enum TModalniVysledek : int {
    mrNone = 0,
    mrOK = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7,
};

enum class TTypZpravy { Informace, Dotaz };

enum class TTlacitko : unsigned { Ano = 1U, Ne = 2U, OK = 4U };
Q_DECLARE_FLAGS(TTlacitka, TTlacitko)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTlacitka)

// QMessageBox that answers mrCancel whenever it is dismissed without a
// choice (Escape, Alt+F4, its close button), whatever buttons it shows.
// Plain QMessageBox maps those to one of its buttons instead.
class TOknoZpravy final : public QMessageBox
{
    Q_OBJECT

public:
    TOknoZpravy(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka,
                TTlacitko Vychozi, QWidget *Rodic = nullptr);

    [[nodiscard]] int Vysledek() const { return FVysledek; }
    // The text as given, with its CR LF line breaks.
    [[nodiscard]] const QString &PuvodniText() const { return FPuvodniText; }

protected:
    void keyPressEvent(QKeyEvent *Udalost) override;
    void closeEvent(QCloseEvent *Udalost) override;

private:
    int FVysledek = mrCancel;
    QString FPuvodniText;
};

// Shows a modal message box and returns mrYes, mrNo, mrOK or mrCancel.
// Line breaks in Text are CR LF.
int ZobrazZpravu(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka,
                 TTlacitko Vychozi);
