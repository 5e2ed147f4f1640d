// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/aplikace.h"

#include "platforma/zprava.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <exception>

namespace {

void OhlasChybu(const QString &Popis)
{
    const int Volba =
        ZobrazZpravu(QStringLiteral("Chyba"), Popis + QStringLiteral("\r\nPokračovat? Ne ukončí program."),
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

void NactiPrekladQt()
{
    auto *Preklad = new QTranslator(QCoreApplication::instance());
    if (Preklad->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(Preklad);
    else
        delete Preklad;
}

void NastavIkonuProgramu()
{
    QIcon Ikona;
    for (const int Velikost : {48, 32, 16})
        Ikona.addFile(QStringLiteral(":/ikony/ravelka%1.png").arg(Velikost));
    QApplication::setWindowIcon(Ikona);
}

void OdpojQSettings()
{
    // The program keeps its settings in damy.conf alone. Qt's colour picker
    // would otherwise read its custom colours from QtProject.conf of an
    // earlier run of any Qt program and write them back there. /dev/null is
    // no directory: QSettings finds no file below it and cannot create one,
    // whoever runs the program.
    const QString NeexistujiciAdresar = QStringLiteral("/dev/null");
    for (const QSettings::Format Format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope Rozsah : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(Format, Rozsah, NeexistujiciAdresar);
}
