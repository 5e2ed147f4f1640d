// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/aplikace.h"

#include "platforma/zprava.h"

#include <exception>

namespace {

void OhlasChybu(const QString &Popis)
{
    const int Volba = ZobrazZpravu(QStringLiteral("Chyba"),
                                   Popis + QStringLiteral("\r\nPokračovat? Ne ukončí program."),
                                   TTypZpravy::Dotaz, TTlacitko::Ano | TTlacitko::Ne, TTlacitko::Ano);
    if (Volba == mrNo)
        QCoreApplication::exit(1);
}

} // namespace

TAplikace::TAplikace(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TAplikace::notify(QObject *Prijemce, QEvent *Udalost)
{
    // Qt itself is not exception safe: this is the one place where one may
    // be caught before it unwinds through Qt's own frames.
    try {
        return QApplication::notify(Prijemce, Udalost);
    } catch (const std::exception &Vyjimka) {
        OhlasChybu(QString::fromLocal8Bit(Vyjimka.what()));
    } catch (...) {
        OhlasChybu(QStringLiteral("Neznámá chyba"));
    }
    return false;
}
