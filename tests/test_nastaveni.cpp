// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "nastaveni.h"
#include "nastaveni_soubor.h"
#include "odpovidac.h"
#include "platforma/soubor.h"
#include "platforma/zprava.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString TextNacteni = QStringLiteral("Nepodařilo se načíst nastavení,\r\npoužiji výchozí");
const QString TextUlozeni = QStringLiteral("Nepodařilo se uložit nastavení,\r\npříště použiji výchozí");
const QByteArray VychoziSoubor = QByteArray::fromHex("06000000" "ff000000" "00000000");
// The subprocess of the unwritable-directory test runs the hooks when this is set.
const char *const PromennaPodprocesu = "RAVELKA_TEST_NASTAVENI_PODPROCES";

// What the hooks would have shown, recorded in place of the message box.
struct TZprava {
    QString Titulek;
    QString Text;
    TTypZpravy Typ;
    TTlacitka Tlacitka;
    TTlacitko Vychozi;
};
QList<TZprava> Zpravy;

int Zaznamenej(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka,
               TTlacitko Vychozi)
{
    Zpravy.append({Titulek, Text, Typ, Tlacitka, Vychozi});
    return mrOK;
}

// Values no load would leave behind: every row must overwrite all three.
void NastavCiziHodnoty()
{
    PocetDam = 99;
    BarvaDam = 0xDEADBEEFU;
    BarvaCar = 0x5A5A5A5AU;
}

QString Soubor()
{
    return QString::fromLatin1(NastaveniSoubor::JmenoKonfSouboru);
}

QByteArray ObsahSouboru()
{
    QFile Soubor(::Soubor());
    if (!Soubor.open(QIODevice::ReadOnly))
        return QByteArray("<cannot be read>");
    return Soubor.readAll();
}

// Open descriptors of this process: the hooks must leave none behind.
int OtevrenychSouboru()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

bool ZapisSoubor(const QByteArray &Obsah)
{
    QFile Soubor(::Soubor());
    return Soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) && Soubor.write(Obsah) == Obsah.size();
}

// Another process holding the exclusive lock on damy.conf until it is let go.
class TDrzitelZamku final
{
public:
    TDrzitelZamku() = default;
    ~TDrzitelZamku() { Uvolni(); }
    TDrzitelZamku(const TDrzitelZamku &) = delete;
    TDrzitelZamku &operator=(const TDrzitelZamku &) = delete;
    TDrzitelZamku(TDrzitelZamku &&) = delete;
    TDrzitelZamku &operator=(TDrzitelZamku &&) = delete;

    // True once the child holds the lock.
    bool Zamkni()
    {
        int Povel[2];
        int Hlaseni[2];
        if (::pipe(Povel) != 0)
            return false;
        if (::pipe(Hlaseni) != 0)
            return false;
        FPid = ::fork();
        if (FPid == 0) {
            // Only async-signal-safe calls after a fork.
            ::close(Povel[1]);
            ::close(Hlaseni[0]);
            const int Soubor = ::open(NastaveniSoubor::JmenoKonfSouboru, O_RDONLY);
            const char Stav = (Soubor >= 0 && ::flock(Soubor, LOCK_EX) == 0) ? 'z' : 'x';
            if (::write(Hlaseni[1], &Stav, 1) != 1)
                ::_exit(2);
            char Konec = 0;
            while (::read(Povel[0], &Konec, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(Povel[0]);
        ::close(Hlaseni[1]);
        FPovel = Povel[1];
        char Stav = 0;
        const bool Zamceno = FPid > 0 && ::read(Hlaseni[0], &Stav, 1) == 1 && Stav == 'z';
        ::close(Hlaseni[0]);
        return Zamceno;
    }

    void Uvolni()
    {
        if (FPovel >= 0)
            ::close(FPovel);
        FPovel = -1;
        if (FPid > 0)
            ::waitpid(FPid, nullptr, 0);
        FPid = -1;
    }

private:
    pid_t FPid = -1;
    int FPovel = -1;
};

// Why this process cannot run commands as root, or empty when it can: as root
// itself, or through sudo without a password.
QString BezRoota()
{
    if (::geteuid() == 0)
        return {};
    QProcess Sudo;
    Sudo.start(QStringLiteral("sudo"), {QStringLiteral("-n"), QStringLiteral("true")});
    if (!Sudo.waitForStarted())
        return QStringLiteral("needs root or sudo without a password; sudo: ") + Sudo.errorString();
    if (!Sudo.waitForFinished(30000) || Sudo.exitStatus() != QProcess::NormalExit || Sudo.exitCode() != 0)
        return QStringLiteral("needs root or sudo without a password; sudo -n: ")
               + QString::fromLocal8Bit(Sudo.readAllStandardError()).trimmed();
    return {};
}

// The program and arguments that run Prikaz as root (BezRoota() empty).
QStringList JakoRoot(QStringList Prikaz)
{
    if (::geteuid() != 0)
        Prikaz = QStringList{QStringLiteral("sudo"), QStringLiteral("-n")} + Prikaz;
    return Prikaz;
}

// Runs Prikaz as root; empty on success, otherwise what went wrong.
QString SpustJakoRoot(const QStringList &Prikaz)
{
    QStringList Argumenty = JakoRoot(Prikaz);
    const QString Program = Argumenty.takeFirst();
    QProcess Proces;
    Proces.start(Program, Argumenty);
    if (!Proces.waitForStarted())
        return Program + QStringLiteral(": ") + Proces.errorString();
    if (!Proces.waitForFinished(60000) || Proces.exitStatus() != QProcess::NormalExit || Proces.exitCode() != 0)
        return Prikaz.join(QLatin1Char(' ')) + QStringLiteral(": ")
               + QString::fromLocal8Bit(Proces.readAllStandardError()).trimmed();
    return {};
}

// The user a planted link belongs to: nobody.
const QString CiziUzivatel = QStringLiteral("65534:65534");

// Fault injection: the Poradi-th call of step Krok fails with Chyba.
TKrokSouboru PoruchaKrok = TKrokSouboru::Zapis;
int PoruchaPoradi = 0;
int PoruchaVolani = 0;
std::errc PoruchaChyba = std::errc::no_space_on_device;

std::error_code Porucha(TKrokSouboru Krok)
{
    if (Krok == PoruchaKrok && ++PoruchaVolani == PoruchaPoradi)
        return std::make_error_code(PoruchaChyba);
    return {};
}

// The subprocess of the unwritable-directory test: both hooks in the current
// directory, the result on one line for the parent.
int BehPodprocesu()
{
    std::printf("uid=%u\n", static_cast<unsigned>(::geteuid()));
    std::fflush(stdout);
    NastaveniSoubor::NastavZobrazeniZpravy(&Zaznamenej);
    NastavCiziHodnoty();
    const bool Zapisovatelny = ::access(".", W_OK) == 0;
    InicializujNastaveni();
    const bool VarovaniPriStartu = Zpravy.size() == 1 && Zpravy.at(0).Text == TextNacteni;
    const auto PoStartu = Zpravy.size();
    const int32_t Pocet = PocetDam;
    FinalizujNastaveni();
    const bool VarovaniPriUkonceni = Zpravy.size() == PoStartu + 1 && Zpravy.last().Text == TextUlozeni;
    std::printf("zapisovatelny=%d start=%d konec=%d zprav=%d pocet=%d\n", int(Zapisovatelny),
                int(VarovaniPriStartu), int(VarovaniPriUkonceni), int(Zpravy.size()), int(Pocet));
    return 0;
}

} // namespace

enum class TPriprava { Chybi, Soubor, JenProCteni, Adresar };
// What a damy.conf link points at.
enum class TCilOdkazu { Soubor, Chybi, Adresar, DevZero, CiziOdkaz, SamSebe, DvaOdkazy, DevetOdkazu };
Q_DECLARE_METATYPE(TCilOdkazu)

// The rows of the longer tables. Every field has an initializer, so that a
// row names only what it changes.

// A kind of damy.conf, what the start-up hook loads from it and what the exit
// hook leaves behind. Left as they are, the fields describe a file the load
// refuses: a warning, the default values, and the defaults written at exit.
struct TRadekSouboru
{
    TPriprava Priprava = TPriprava::Soubor;
    QByteArray Obsah{};
    bool VarovaniPriStartu = true;
    int32_t Pocet = 6;
    TBarva Dam = 0xFFU;
    TBarva Car = 0U;
    QByteArray PoUkonceni = VychoziSoubor; // the file's bytes after the exit hook
    bool VarovaniPriUkonceni = false;
};
Q_DECLARE_METATYPE(TRadekSouboru)

// A save whose Poradi-th call of step Krok fails with Chyba.
struct TRadekPoruchy
{
    TKrokSouboru Krok = TKrokSouboru::Zapis;
    int Poradi = 1;
    std::errc Chyba = std::errc::io_error;
    QByteArray Puvodni{};   // empty: no file
    QByteArray Ocekavano{}; // empty: no file
};
Q_DECLARE_METATYPE(TRadekPoruchy)

// The hooks in a directory they cannot write. Left as they are, the fields
// describe no file, and a warning at start-up and at exit.
struct TRadekAdresare
{
    QByteArray Obsah{}; // empty: no file
    int Prava = 0;
    bool VarovaniPriStartu = true;
    int32_t Pocet = 6;
    bool VarovaniPriUkonceni = true;
    bool JinyUzivatel = false; // the file must belong to someone else than the hooks' user
};
Q_DECLARE_METATYPE(TRadekAdresare)

// The settings file: what the start-up hook makes of each kind of file, what
// the exit hook leaves behind, and which warnings they show on the way.
class TestNastaveni final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> FAdresar;
    QString FPuvodniAdresar;
    // Outside the working directory: where links point, and a tmpfs.
    std::unique_ptr<QTemporaryDir> FJinde;
    QString FPripojeno; // a tmpfs mounted by the test, to unmount

    // Exactly the one warning expected (or none), with the title, icon and
    // button the message box is to show.
    static void OverZpravy(const QList<QString> &Texty)
    {
        QCOMPARE(Zpravy.size(), Texty.size());
        for (int I = 0; I < Texty.size(); ++I) {
            QCOMPARE(Zpravy.at(I).Titulek, QStringLiteral("Upozornění"));
            QCOMPARE(Zpravy.at(I).Text, Texty.at(I));
            QVERIFY(Zpravy.at(I).Typ == TTypZpravy::Informace);
            QCOMPARE(Zpravy.at(I).Tlacitka, TTlacitka(TTlacitko::OK));
            QVERIFY(Zpravy.at(I).Vychozi == TTlacitko::OK);
        }
    }

    static void OverHodnoty(int32_t Pocet, TBarva Dam, TBarva Car)
    {
        QCOMPARE(PocetDam, Pocet);
        QCOMPARE(BarvaDam, Dam);
        QCOMPARE(BarvaCar, Car);
    }

private slots:
    void init()
    {
        FPuvodniAdresar = QDir::currentPath();
        FAdresar = std::make_unique<QTemporaryDir>();
        QVERIFY(FAdresar->isValid());
        QVERIFY(QDir::setCurrent(FAdresar->path()));
        Zpravy.clear();
        NastaveniSoubor::NastavZobrazeniZpravy(&Zaznamenej);
        NastavCiziHodnoty();
    }

    void cleanup()
    {
        QDir::setCurrent(FPuvodniAdresar);
        // Writable again, so that the directory can be removed.
        QFile::setPermissions(FAdresar->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FAdresar.reset();
        NastaveniSoubor::NastavZobrazeniZpravy(&Zaznamenej);
        NastavPoruchuSouboru(nullptr);
        if (!FPripojeno.isEmpty()) {
            const QString Chyba = SpustJakoRoot({QStringLiteral("umount"), FPripojeno});
            if (!Chyba.isEmpty())
                qWarning("%s", qPrintable(Chyba));
            FPripojeno.clear();
        }
        FJinde.reset();
    }

    void soubory_data()
    {
        QTest::addColumn<TRadekSouboru>("Radek");

        const QByteArray Platny = QByteArray::fromHex("09000000" "56341200" "efcdab00");
        const auto Soubor = [](const char *Hex) { return QByteArray::fromHex(Hex); };

        QTest::addRow("chybí") << TRadekSouboru{.Priprava = TPriprava::Chybi};
        QTest::addRow("prázdný") << TRadekSouboru{};
        // The first two values were readable, yet all three are the defaults.
        QTest::addRow("8 bajtů") << TRadekSouboru{.Obsah = Platny.left(8)};
        QTest::addRow("11 bajtů") << TRadekSouboru{.Obsah = Platny.left(11)};
        QTest::addRow("12 bajtů") << TRadekSouboru{.Obsah = Platny,
                                                   .VarovaniPriStartu = false,
                                                   .Pocet = 9,
                                                   .Dam = 0x123456U,
                                                   .Car = 0xABCDEFU,
                                                   .PoUkonceni = Platny};
        // Colours are taken as they are, high byte included.
        QTest::addRow("12 bajtů, horní bajty barev")
            << TRadekSouboru{.Obsah = Soubor("0c000000" "785634ff" "01020380"),
                             .VarovaniPriStartu = false,
                             .Pocet = 12,
                             .Dam = 0xFF345678U,
                             .Car = 0x80030201U,
                             .PoUkonceni = Soubor("0c000000" "785634ff" "01020380")};
        QTest::addRow("13 bajtů") << TRadekSouboru{.Obsah = Platny + QByteArray(1, '\xAA'),
                                                   .VarovaniPriStartu = false,
                                                   .Pocet = 9,
                                                   .Dam = 0x123456U,
                                                   .Car = 0xABCDEFU,
                                                   .PoUkonceni = Platny};
        QTest::addRow("100 bajtů") << TRadekSouboru{.Obsah = Platny + QByteArray(88, '\x07'),
                                                    .VarovaniPriStartu = false,
                                                    .Pocet = 9,
                                                    .Dam = 0x123456U,
                                                    .Car = 0xABCDEFU,
                                                    .PoUkonceni = Platny};
        QTest::addRow("počet 3") << TRadekSouboru{.Obsah = Soubor("03000000" "56341200" "efcdab00")};
        QTest::addRow("počet 4") << TRadekSouboru{.Obsah = Soubor("04000000" "56341200" "efcdab00"),
                                                  .VarovaniPriStartu = false,
                                                  .Pocet = 4,
                                                  .Dam = 0x123456U,
                                                  .Car = 0xABCDEFU,
                                                  .PoUkonceni = Soubor("04000000" "56341200" "efcdab00")};
        QTest::addRow("počet 15") << TRadekSouboru{.Obsah = Soubor("0f000000" "56341200" "efcdab00"),
                                                   .VarovaniPriStartu = false,
                                                   .Pocet = 15,
                                                   .Dam = 0x123456U,
                                                   .Car = 0xABCDEFU,
                                                   .PoUkonceni = Soubor("0f000000" "56341200" "efcdab00")};
        QTest::addRow("počet 16") << TRadekSouboru{.Obsah = Soubor("10000000" "56341200" "efcdab00")};
        QTest::addRow("počet 0") << TRadekSouboru{.Obsah = Soubor("00000000" "56341200" "efcdab00")};
        QTest::addRow("počet -1") << TRadekSouboru{.Obsah = Soubor("ffffffff" "56341200" "efcdab00")};
        // All four bytes of the count matter, low byte first.
        QTest::addRow("počet 262") << TRadekSouboru{.Obsah = Soubor("06010000" "56341200" "efcdab00")};
        QTest::addRow("počet 6 pozpátku") << TRadekSouboru{.Obsah = Soubor("00000006" "56341200" "efcdab00")};
        QTest::addRow("chráněný proti zápisu") << TRadekSouboru{
            .Priprava = TPriprava::JenProCteni, .Obsah = Platny, .PoUkonceni = Platny, .VarovaniPriUkonceni = true};
        QTest::addRow("adresář místo souboru")
            << TRadekSouboru{.Priprava = TPriprava::Adresar, .PoUkonceni = QByteArray(), .VarovaniPriUkonceni = true};
    }

    void soubory()
    {
        QFETCH(TRadekSouboru, Radek);

        switch (Radek.Priprava) {
        case TPriprava::Chybi:
            break;
        case TPriprava::Soubor:
            QVERIFY(ZapisSoubor(Radek.Obsah));
            break;
        case TPriprava::JenProCteni:
            QVERIFY(ZapisSoubor(Radek.Obsah));
            QVERIFY(QFile::setPermissions(Soubor(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            break;
        case TPriprava::Adresar:
            QVERIFY(QDir().mkdir(Soubor()));
            break;
        }

        const int Otevrenych = OtevrenychSouboru();
        InicializujNastaveni();
        QCOMPARE(OtevrenychSouboru(), Otevrenych);
        if (Radek.VarovaniPriStartu)
            OverZpravy({TextNacteni});
        else
            OverZpravy({});
        OverHodnoty(Radek.Pocet, Radek.Dam, Radek.Car);

        Zpravy.clear();
        FinalizujNastaveni();
        QCOMPARE(OtevrenychSouboru(), Otevrenych);
        if (Radek.VarovaniPriUkonceni)
            OverZpravy({TextUlozeni});
        else
            OverZpravy({});
        OverHodnoty(Radek.Pocet, Radek.Dam, Radek.Car);

        // The session-end hook writes the same file the same way, and shows
        // nothing where the exit hook warns.
        Zpravy.clear();
        QCOMPARE(UlozNastaveniTise(), !Radek.VarovaniPriUkonceni);
        QCOMPARE(OtevrenychSouboru(), Otevrenych);
        OverZpravy({});
        OverHodnoty(Radek.Pocet, Radek.Dam, Radek.Car);

        if (Radek.Priprava == TPriprava::Adresar) {
            QVERIFY(QFileInfo(Soubor()).isDir());
            return;
        }
        QCOMPARE(ObsahSouboru(), Radek.PoUkonceni);
        if (Radek.Priprava == TPriprava::JenProCteni)
            QCOMPARE(QFile::permissions(Soubor()) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
    }

    // damy.conf as a symbolic link: followed only when the link is our own,
    // so that a link planted by another user never leads the save into a file
    // of ours, nor creates one anywhere.
    void odkazy_data()
    {
        QTest::addColumn<TCilOdkazu>("Cil");
        QTest::addColumn<bool>("Cizi"); // damy.conf belongs to nobody
        QTest::addColumn<bool>("Funguje"); // the load (when there is a file) and the save go through

        QTest::addRow("vlastní odkaz na vlastní soubor") << TCilOdkazu::Soubor << false << true;
        QTest::addRow("cizí odkaz na soubor jen pro vlastníka") << TCilOdkazu::Soubor << true << false;
        QTest::addRow("cizí visící odkaz") << TCilOdkazu::Chybi << true << false;
        // The user asked for the file there by making the link.
        QTest::addRow("vlastní visící odkaz") << TCilOdkazu::Chybi << false << true;
        QTest::addRow("vlastní odkaz na adresář") << TCilOdkazu::Adresar << false << false;
        QTest::addRow("vlastní odkaz na /dev/zero") << TCilOdkazu::DevZero << false << false;
        // Each link on the way is checked, not only the first.
        QTest::addRow("vlastní odkaz na cizí odkaz") << TCilOdkazu::CiziOdkaz << false << false;
        QTest::addRow("odkaz sám na sebe") << TCilOdkazu::SamSebe << false << false;
        // A few levels are followed, not any number.
        QTest::addRow("dva vlastní odkazy za sebou") << TCilOdkazu::DvaOdkazy << false << true;
        QTest::addRow("devět vlastních odkazů za sebou") << TCilOdkazu::DevetOdkazu << false << false;
    }

    void odkazy()
    {
        QFETCH(TCilOdkazu, Cil);
        QFETCH(bool, Cizi);
        QFETCH(bool, Funguje);

        if (Cizi || Cil == TCilOdkazu::CiziOdkaz) {
            const QString Duvod = BezRoota();
            if (!Duvod.isEmpty())
                QSKIP(qPrintable(QStringLiteral("a link of another user cannot be made: ") + Duvod));
        }
        FJinde = std::make_unique<QTemporaryDir>();
        QVERIFY(FJinde->isValid());
        const QString CilovySoubor = FJinde->filePath(QStringLiteral("cil"));
        const QByteArray Stary = QByteArray::fromHex("09000000" "56341200" "efcdab00");
        const QByteArray Novy = QByteArray::fromHex("07000000" "33221100" "66554400");
        const auto ZapisCil = [&] {
            QFile Soubor(CilovySoubor);
            QVERIFY(Soubor.open(QIODevice::WriteOnly) && Soubor.write(Stary) == Stary.size());
            Soubor.close();
            QCOMPARE(::chmod(qPrintable(CilovySoubor), 0600), 0);
        };

        QString Odkaz = CilovySoubor;
        switch (Cil) {
        case TCilOdkazu::Soubor:
            ZapisCil();
            break;
        case TCilOdkazu::Chybi:
            break;
        case TCilOdkazu::Adresar:
            QVERIFY(QDir().mkdir(CilovySoubor));
            break;
        case TCilOdkazu::DevZero:
            Odkaz = QStringLiteral("/dev/zero");
            break;
        case TCilOdkazu::CiziOdkaz: {
            ZapisCil();
            Odkaz = FJinde->filePath(QStringLiteral("mezi"));
            QCOMPARE(::symlink(qPrintable(CilovySoubor), qPrintable(Odkaz)), 0);
            const QString Chyba = SpustJakoRoot({QStringLiteral("chown"), QStringLiteral("-h"), CiziUzivatel, Odkaz});
            QVERIFY2(Chyba.isEmpty(), qPrintable(Chyba));
            break;
        }
        case TCilOdkazu::SamSebe:
            Odkaz = Soubor();
            break;
        case TCilOdkazu::DvaOdkazy:
        case TCilOdkazu::DevetOdkazu: {
            ZapisCil();
            // damy.conf -> r1 -> ... -> rN -> cil
            const int Dalsich = Cil == TCilOdkazu::DvaOdkazy ? 1 : 8;
            for (int I = Dalsich; I >= 1; --I) {
                const QString Clanek = FJinde->filePath(QStringLiteral("r%1").arg(I));
                QCOMPARE(::symlink(qPrintable(Odkaz), qPrintable(Clanek)), 0);
                Odkaz = Clanek;
            }
            break;
        }
        }
        QCOMPARE(::symlink(qPrintable(Odkaz), NastaveniSoubor::JmenoKonfSouboru), 0);
        if (Cizi) {
            const QString Chyba = SpustJakoRoot({QStringLiteral("chown"), QStringLiteral("-h"), CiziUzivatel,
                                                 QDir::current().filePath(Soubor())});
            QVERIFY2(Chyba.isEmpty(), qPrintable(Chyba));
        }
        struct stat Pred {};
        const bool CilExistoval = ::stat(qPrintable(CilovySoubor), &Pred) == 0;

        const int Otevrenych = OtevrenychSouboru();
        InicializujNastaveni();
        const bool CilSoubor = Cil == TCilOdkazu::Soubor || Cil == TCilOdkazu::CiziOdkaz
                               || Cil == TCilOdkazu::DvaOdkazy || Cil == TCilOdkazu::DevetOdkazu;
        if (Funguje && CilSoubor) {
            OverZpravy({});
            OverHodnoty(9, 0x123456U, 0xABCDEFU);
        } else {
            OverZpravy({TextNacteni});
            OverHodnoty(VychoziPocetDam, VychoziBarvaDam, VychoziBarvaCar);
        }
        PocetDam = 7;
        BarvaDam = 0x112233U;
        BarvaCar = 0x445566U;
        Zpravy.clear();
        FinalizujNastaveni();
        QCOMPARE(OtevrenychSouboru(), Otevrenych);
        OverZpravy(Funguje ? QList<QString>{} : QList<QString>{TextUlozeni});

        // The link itself stays as it was.
        QVERIFY(QFileInfo(Soubor()).isSymLink());
        QCOMPARE(QFile::symLinkTarget(Soubor()), QFileInfo(Odkaz).absoluteFilePath());
        struct stat Po {};
        const bool CilExistuje = ::stat(qPrintable(CilovySoubor), &Po) == 0;
        if (Funguje) {
            QVERIFY(CilExistuje);
            QFile Soubor(CilovySoubor);
            QVERIFY(Soubor.open(QIODevice::ReadOnly));
            QCOMPARE(Soubor.readAll(), Novy);
            return;
        }
        QCOMPARE(CilExistuje, CilExistoval);
        if (CilSoubor) {
            QFile Soubor(CilovySoubor);
            QVERIFY(Soubor.open(QIODevice::ReadOnly));
            QCOMPARE(Soubor.readAll(), Stary);
            QCOMPARE(Po.st_mode, Pred.st_mode);
            QCOMPARE(Po.st_mtim.tv_sec, Pred.st_mtim.tv_sec);
            QCOMPARE(Po.st_mtim.tv_nsec, Pred.st_mtim.tv_nsec);
        }
        if (Cil == TCilOdkazu::Adresar)
            QVERIFY(QDir(CilovySoubor).isEmpty());
    }

    // A save that fails at any step: the previous file keeps its 12 bytes,
    // each record old or new, and a file the save created is gone.
    void poruchy_data()
    {
        QTest::addColumn<TRadekPoruchy>("Radek");

        const QByteArray Stary = QByteArray::fromHex("09000000" "56341200" "efcdab00");
        const QByteArray Novy = QByteArray::fromHex("07000000" "33221100" "66554400");
        const QByteArray Zbytek("ABCD");
        const std::pair<std::errc, const char *> Chyby[] = {{std::errc::no_space_on_device, "ENOSPC"},
                                                            {std::errc::io_error, "EIO"}};
        for (int Zaznam = 1; Zaznam <= 3; ++Zaznam) {
            const int Novych = (Zaznam - 1) * 4;
            for (const auto &[Chyba, Jmeno] : Chyby) {
                QTest::addRow("soubor, zápis %d, %s", Zaznam, Jmeno)
                    << TRadekPoruchy{.Krok = TKrokSouboru::Zapis,
                                     .Poradi = Zaznam,
                                     .Chyba = Chyba,
                                     .Puvodni = Stary,
                                     .Ocekavano = Novy.left(Novych) + Stary.mid(Novych)};
                QTest::addRow("bez souboru, zápis %d, %s", Zaznam, Jmeno)
                    << TRadekPoruchy{.Krok = TKrokSouboru::Zapis, .Poradi = Zaznam, .Chyba = Chyba};
            }
        }
        // A longer file is cut only after the records: if that fails, they are new.
        QTest::addRow("16 bajtů, zkrácení, EIO")
            << TRadekPoruchy{.Krok = TKrokSouboru::Zkraceni, .Puvodni = Stary + Zbytek, .Ocekavano = Novy + Zbytek};
        QTest::addRow("soubor, fsync, EIO")
            << TRadekPoruchy{.Krok = TKrokSouboru::Synchronizace, .Puvodni = Stary, .Ocekavano = Novy};
        QTest::addRow("soubor, fsync, ENOSPC") << TRadekPoruchy{.Krok = TKrokSouboru::Synchronizace,
                                                                .Chyba = std::errc::no_space_on_device,
                                                                .Puvodni = Stary,
                                                                .Ocekavano = Novy};
        QTest::addRow("bez souboru, fsync, EIO") << TRadekPoruchy{.Krok = TKrokSouboru::Synchronizace};
        QTest::addRow("soubor, zavření, EIO")
            << TRadekPoruchy{.Krok = TKrokSouboru::Zavreni, .Puvodni = Stary, .Ocekavano = Novy};
        QTest::addRow("bez souboru, zavření, EIO") << TRadekPoruchy{.Krok = TKrokSouboru::Zavreni};
    }

    void poruchy()
    {
        QFETCH(TRadekPoruchy, Radek);

        if (!Radek.Puvodni.isEmpty())
            QVERIFY(ZapisSoubor(Radek.Puvodni));
        PocetDam = 7;
        BarvaDam = 0x112233U;
        BarvaCar = 0x445566U;
        PoruchaKrok = Radek.Krok;
        PoruchaPoradi = Radek.Poradi;
        PoruchaVolani = 0;
        PoruchaChyba = Radek.Chyba;
        NastavPoruchuSouboru(&Porucha);

        const int Otevrenych = OtevrenychSouboru();
        FinalizujNastaveni();
        NastavPoruchuSouboru(nullptr);
        // The fault was reached, so the row tests what it says.
        QCOMPARE(PoruchaVolani, Radek.Poradi);
        OverZpravy({TextUlozeni});
        QCOMPARE(OtevrenychSouboru(), Otevrenych);
        if (Radek.Ocekavano.isEmpty())
            QVERIFY(!QFileInfo::exists(Soubor()));
        else
            QCOMPARE(ObsahSouboru(), Radek.Ocekavano);

        // Nothing is left in the way of the next save.
        Zpravy.clear();
        FinalizujNastaveni();
        OverZpravy({});
        QCOMPARE(ObsahSouboru(), QByteArray::fromHex("07000000" "33221100" "66554400"));
    }

    // A real full disk: a 4 KiB tmpfs filled to the last byte.
    void plnyDisk_data()
    {
        QTest::addColumn<bool>("SPlatnymSouborem");
        QTest::addRow("platný soubor") << true;
        QTest::addRow("bez souboru") << false;
    }

    void plnyDisk()
    {
        QFETCH(bool, SPlatnymSouborem);

        const QString Duvod = BezRoota();
        if (!Duvod.isEmpty())
            QSKIP(qPrintable(QStringLiteral("a tmpfs cannot be mounted: ") + Duvod));
        FJinde = std::make_unique<QTemporaryDir>();
        QVERIFY(FJinde->isValid());
        const QString Volby = QStringLiteral("size=4k,mode=0700,uid=%1,gid=%2").arg(::getuid()).arg(::getgid());
        const QString Chyba = SpustJakoRoot({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                             QStringLiteral("-o"), Volby, QStringLiteral("ravelka-test"),
                                             FJinde->path()});
        if (!Chyba.isEmpty())
            QSKIP(qPrintable(QStringLiteral("mounting a tmpfs is refused here: ") + Chyba));
        FPripojeno = FJinde->path();
        QVERIFY(QDir::setCurrent(FPripojeno));

        const QByteArray Stary = QByteArray::fromHex("09000000" "56341200" "efcdab00");
        if (SPlatnymSouborem)
            QVERIFY(ZapisSoubor(Stary));
        {
            QFile Vypln(QStringLiteral("vypln"));
            QVERIFY(Vypln.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray Blok(4096, 'x');
            while (Vypln.write(Blok) == Blok.size()) {
            }
            while (Vypln.write("x", 1) == 1) {
            }
        }
        QStorageInfo Disk(FPripojeno);
        Disk.refresh();
        QCOMPARE(Disk.bytesAvailable(), qint64(0));

        InicializujNastaveni();
        if (SPlatnymSouborem) {
            OverZpravy({});
            OverHodnoty(9, 0x123456U, 0xABCDEFU);
        } else {
            OverZpravy({TextNacteni});
        }
        PocetDam = 7;
        Zpravy.clear();
        FinalizujNastaveni();
        if (!SPlatnymSouborem) {
            OverZpravy({TextUlozeni});
            QVERIFY(!QFileInfo::exists(Soubor()));
        } else if (Zpravy.isEmpty()) {
            QCOMPARE(ObsahSouboru(), QByteArray::fromHex("07000000" "56341200" "efcdab00"));
        } else {
            OverZpravy({TextUlozeni});
            QCOMPARE(ObsahSouboru(), Stary);
        }
    }

    // The session may end while the start-up warning is open: what it saves
    // then are the defaults the run goes on with, not the values a failed
    // load read before it failed.
    void konecRelacePriUpozorneni_data()
    {
        QTest::addColumn<QByteArray>("Obsah");
        QTest::addRow("8 bajtů") << QByteArray::fromHex("09000000" "56341200");
        QTest::addRow("počet 16") << QByteArray::fromHex("10000000" "56341200" "efcdab00");
    }

    void konecRelacePriUpozorneni()
    {
        QFETCH(QByteArray, Obsah);
        QVERIFY(ZapisSoubor(Obsah));
        NastaveniSoubor::NastavZobrazeniZpravy([](const QString &Titulek, const QString &Text, TTypZpravy Typ,
                                                  TTlacitka Tlacitka, TTlacitko Vychozi) {
            const int Vysledek = Zaznamenej(Titulek, Text, Typ, Tlacitka, Vychozi);
            if (!UlozNastaveniTise())
                Zpravy.append({QString(), QStringLiteral("the save failed"), TTypZpravy::Informace, {}, {}});
            return Vysledek;
        });
        InicializujNastaveni();
        OverZpravy({TextNacteni});
        QCOMPARE(ObsahSouboru(), VychoziSoubor);
        OverHodnoty(VychoziPocetDam, VychoziBarvaDam, VychoziBarvaCar);
    }

    // The values as they are at exit are written, and the next start reads
    // them back unchanged.
    void ulozeneHodnotyPrezijiRestart()
    {
        InicializujNastaveni();
        OverZpravy({TextNacteni});
        PocetDam = 15;
        BarvaDam = 0x00FFFFFFU;
        BarvaCar = 0x00804020U;
        Zpravy.clear();
        FinalizujNastaveni();
        OverZpravy({});
        QCOMPARE(ObsahSouboru(), QByteArray::fromHex("0f000000" "ffffff00" "20408000"));

        NastavCiziHodnoty();
        InicializujNastaveni();
        OverZpravy({});
        OverHodnoty(15, 0x00FFFFFFU, 0x00804020U);
    }

    // The dialog's values and the defaults are put in force in one call each;
    // the desktop writes them at exit only, the file untouched until then.
    void zmenaSeUloziPriUkonceni()
    {
        const QByteArray Platny = QByteArray::fromHex("05000000" "00ff0000" "0000ff00");
        QVERIFY(ZapisSoubor(Platny));
        InicializujNastaveni();
        PouzijNastaveni({12, 0x00123456U, 0x00654321U});
        OverHodnoty(12, 0x00123456U, 0x00654321U);
        QCOMPARE(ObsahSouboru(), Platny);
        FinalizujNastaveni();
        const QByteArray Zmeneny = QByteArray::fromHex("0c000000" "56341200" "21436500");
        QCOMPARE(ObsahSouboru(), Zmeneny);

        ObnovVychozi();
        OverHodnoty(VychoziPocetDam, VychoziBarvaDam, VychoziBarvaCar);
        QCOMPARE(ObsahSouboru(), Zmeneny);
        OverZpravy({});
    }

    // Load and save each use the working directory of their own moment.
    void souborVPracovnimAdresari()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("a")));
        QVERIFY(QDir().mkdir(QStringLiteral("b")));
        const QByteArray Platny = QByteArray::fromHex("05000000" "00ff0000" "0000ff00");
        QVERIFY(QDir::setCurrent(QStringLiteral("a")));
        QVERIFY(ZapisSoubor(Platny));
        InicializujNastaveni();
        OverZpravy({});
        OverHodnoty(5, 0x00FF00U, 0xFF0000U);
        PocetDam = 7;

        QVERIFY(QDir::setCurrent(QStringLiteral("../b")));
        FinalizujNastaveni();
        OverZpravy({});
        QCOMPARE(ObsahSouboru(), QByteArray::fromHex("07000000" "00ff0000" "0000ff00"));
        QVERIFY(QDir::setCurrent(QStringLiteral("../a")));
        QCOMPARE(ObsahSouboru(), Platny);
    }

    // While another process holds the lock the file is neither read nor
    // written; once it lets go, the same file loads.
    void zamekJinehoProcesu()
    {
        const QByteArray Platny = QByteArray::fromHex("0a000000" "11223300" "44556600");
        QVERIFY(ZapisSoubor(Platny));
        {
            TDrzitelZamku Drzitel;
            QVERIFY(Drzitel.Zamkni());
            const int Otevrenych = OtevrenychSouboru();
            InicializujNastaveni();
            OverZpravy({TextNacteni});
            OverHodnoty(VychoziPocetDam, VychoziBarvaDam, VychoziBarvaCar);
            Zpravy.clear();
            FinalizujNastaveni();
            OverZpravy({TextUlozeni});
            QCOMPARE(OtevrenychSouboru(), Otevrenych);
            QCOMPARE(ObsahSouboru(), Platny);
        }
        Zpravy.clear();
        NastavCiziHodnoty();
        InicializujNastaveni();
        OverZpravy({});
        OverHodnoty(10, 0x332211U, 0x665544U);
    }

    void nezapisovatelnyAdresar_data()
    {
        QTest::addColumn<TRadekAdresare>("Radek");
        const QByteArray Platny = QByteArray::fromHex("09000000" "56341200" "efcdab00");
        QTest::addRow("bez souboru") << TRadekAdresare{};
        QTest::addRow("soubor jen pro vlastníka")
            << TRadekAdresare{.Obsah = Platny, .Prava = 0644, .JinyUzivatel = true};
        // Rewriting a file in place needs no write access to its directory.
        QTest::addRow("soubor zapisovatelný") << TRadekAdresare{
            .Obsah = Platny, .Prava = 0666, .VarovaniPriStartu = false, .Pocet = 9, .VarovaniPriUkonceni = false};
    }

    // The hooks in a directory this user cannot write. Root can write any, so
    // as root, and for a file that must be another user's, they run in a copy
    // of this program as nobody (through sudo where we are not root).
    void nezapisovatelnyAdresar()
    {
        QFETCH(TRadekAdresare, Radek);

        const bool JakoNikdo = ::geteuid() == 0 || Radek.JinyUzivatel;
        if (JakoNikdo) {
            const QString Duvod = BezRoota();
            if (!Duvod.isEmpty())
                QSKIP(qPrintable(QStringLiteral("the file's owner would be the hooks' user: ") + Duvod));
        }

        if (!Radek.Obsah.isEmpty()) {
            QVERIFY(ZapisSoubor(Radek.Obsah));
            QCOMPARE(::chmod(NastaveniSoubor::JmenoKonfSouboru, static_cast<mode_t>(Radek.Prava)), 0);
        }
        QCOMPARE(::chmod(".", 0555), 0);

        QProcess Proces;
        QProcessEnvironment Prostredi = QProcessEnvironment::systemEnvironment();
        Prostredi.insert(QString::fromLatin1(PromennaPodprocesu), QStringLiteral("1"));
        // The suppressions file may be out of nobody's reach; the subprocess
        // touches no library that needs it.
        Prostredi.remove(QStringLiteral("LSAN_OPTIONS"));
        Proces.setProcessEnvironment(Prostredi);
        Proces.setWorkingDirectory(FAdresar->path());

        QTemporaryDir Kopie;
        if (JakoNikdo) {
            // The build tree may be out of nobody's reach too.
            QVERIFY(Kopie.isValid());
            QVERIFY(QFile::setPermissions(Kopie.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                            | QFile::ReadOther | QFile::ExeOther
                                                            | QFile::ReadGroup | QFile::ExeGroup));
            const QString Program = Kopie.filePath(QStringLiteral("test_nastaveni"));
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), Program));
            // sudo clears the environment: the variable goes in after it.
            QStringList Prikaz = JakoRoot({QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                           QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                                           QStringLiteral("env"),
                                           QString::fromLatin1(PromennaPodprocesu) + QStringLiteral("=1"), Program});
            const QString Spoustec = Prikaz.takeFirst();
            Proces.start(Spoustec, Prikaz);
        } else {
            Proces.start(QCoreApplication::applicationFilePath(), QStringList());
        }
        if (!Proces.waitForStarted())
            QSKIP(qPrintable(QStringLiteral("cannot run as an unprivileged user: ") + Proces.errorString()));
        QVERIFY(Proces.waitForFinished(60000));
        const QString Vystup = QString::fromLocal8Bit(Proces.readAllStandardOutput());
        const QString Chyby = QString::fromLocal8Bit(Proces.readAllStandardError());
        // No first line: setpriv itself failed before the program ran.
        if (!Vystup.startsWith(QStringLiteral("uid=")))
            QSKIP(qPrintable(QStringLiteral("cannot run as an unprivileged user: ") + Chyby));
        QVERIFY2(Proces.exitStatus() == QProcess::NormalExit && Proces.exitCode() == 0, qPrintable(Chyby));
        QVERIFY2(!Vystup.startsWith(QStringLiteral("uid=0\n")), qPrintable(Vystup));
        if (Vystup.contains(QStringLiteral("zapisovatelny=1")))
            QSKIP("this user can write a directory of mode 0555");

        const QString Ocekavano = QStringLiteral("zapisovatelny=0 start=%1 konec=%2 zprav=%3 pocet=%4\n")
                                      .arg(int(Radek.VarovaniPriStartu))
                                      .arg(int(Radek.VarovaniPriUkonceni))
                                      .arg(int(Radek.VarovaniPriStartu) + int(Radek.VarovaniPriUkonceni))
                                      .arg(Radek.Pocet);
        QCOMPARE(Vystup.section(QLatin1Char('\n'), 1), Ocekavano);
        if (Radek.Obsah.isEmpty())
            QVERIFY(!QFileInfo::exists(Soubor()));
        else
            QCOMPARE(ObsahSouboru(), Radek.Obsah);
    }

    // The hooks' warnings go through the real message box: title, text,
    // information icon and one OK button.
    void upozorneniVOknuZpravy()
    {
        NastaveniSoubor::NastavZobrazeniZpravy(nullptr);
        TOdpovidac Odpovidac;
        Odpovidac.Kazde(TOdpovidac::JeZprava, TOdpovidac::StiskniEnter());
        InicializujNastaveni();
        QVERIFY(QDir().mkdir(Soubor()));
        FinalizujNastaveni();

        QCOMPARE(Odpovidac.Zaznamy().size(), 2);
        const QStringList Texty{TextNacteni, TextUlozeni};
        for (int I = 0; I < 2; ++I) {
            const TZaznamOkna &Zaznam = Odpovidac.Zaznamy().at(I);
            QCOMPARE(Zaznam.Titulek, QStringLiteral("Upozornění"));
            QCOMPARE(Zaznam.Text, Texty.at(I));
            QCOMPARE(Zaznam.Ikona, int(QMessageBox::Information));
            QCOMPARE(Zaznam.Tlacitka.size(), 1);
        }
        QVERIFY(Zpravy.isEmpty());
        OverHodnoty(VychoziPocetDam, VychoziBarvaDam, VychoziBarvaCar);
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(PromennaPodprocesu))
        return BehPodprocesu();
    QApplication Aplikace(argc, argv);
    TestNastaveni Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "test_nastaveni.moc"
