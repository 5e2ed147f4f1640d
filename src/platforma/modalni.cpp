// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/modalni.h"

#include <QApplication>
#include <QDialog>

#include <utility>

void ZobrazModalne(QDialog &Okno, TPokracovani Pokracovani)
{
    // As exec() does, without its loop: modal to the whole application for
    // this showing, the modality set before restored after it. (open() would
    // make it modal to its parent window only.)
    const Qt::WindowModality Puvodni = Okno.windowModality();
    const bool NastavenaPuvodne = Okno.testAttribute(Qt::WA_SetWindowModality);
    if (Puvodni == Qt::NonModal)
        Okno.setWindowModality(Qt::ApplicationModal);
    QObject::connect(
        &Okno, &QDialog::finished, &Okno,
        [&Okno, Puvodni, NastavenaPuvodne, Pokracovani = std::move(Pokracovani)](int Vysledek) {
            if (Puvodni == Qt::NonModal) {
                Okno.setWindowModality(Puvodni);
                Okno.setAttribute(Qt::WA_SetWindowModality, NastavenaPuvodne);
            }
            // Windows open side by side, not one inside another's loop: the
            // keyboard goes on to the one now on top, as it would after a
            // nested loop had ended, not to a window blocked under it.
            if (QWidget *Navrchu = QApplication::activeModalWidget())
                Navrchu->activateWindow();
            if (Pokracovani)
                Pokracovani(Vysledek);
        },
        Qt::SingleShotConnection);
    Okno.setResult(0);
    Okno.show();
}
