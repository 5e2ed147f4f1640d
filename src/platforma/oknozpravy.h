// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platforma/zprava.h"

#include <QMessageBox>

// QMessageBox that answers mrCancel whenever it is dismissed without a
// choice (Escape, Alt+F4, its close button), whatever buttons it shows.
// Plain QMessageBox maps those to one of its buttons instead.
class TOknoZpravy final : public QMessageBox
{
    Q_OBJECT

public:
    TOknoZpravy(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka, TTlacitko Vychozi,
                QWidget *Rodic = nullptr);

    [[nodiscard]] int Vysledek() const { return FVysledek; }
    // The text as given, with its CR LF line breaks.
    [[nodiscard]] const QString &PuvodniText() const { return FPuvodniText; }

protected:
    void showEvent(QShowEvent *Udalost) override;
    void keyPressEvent(QKeyEvent *Udalost) override;
    void closeEvent(QCloseEvent *Udalost) override;

private:
    int FVysledek = mrCancel;
    QString FPuvodniText;
};
