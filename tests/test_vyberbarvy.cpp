// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/aplikace.h"
#include "platforma/vyberbarvy.h"
#include "prvky.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The user's home, configuration, data and working directory of this
// process, fresh, the configuration holding only a QtProject.conf as an
// earlier run of any Qt program leaves it; beside them a cache directory.
QString Koren;

// Caches are the machine's: fontconfig writes its own there when the system
// font cache is older than the fonts and cannot be refreshed by this user.
const QString Mezipamet = QStringLiteral("cache");

QString CestaKonfigurace()
{
    return Koren + QStringLiteral("/config/QtProject.conf");
}

// Custom colour 0xFF123456 in every slot.
const QByteArray PuvodniKonfigurace = [] {
    QByteArray Text = "[Qt]\n";
    for (int I = 0; I < 16; ++I)
        Text += "customColors\\" + QByteArray::number(I) + "=4279383126\n";
    return Text;
}();

// Everything below Koren but the cache directory.
QStringList Strom()
{
    QStringList Soubory;
    QDirIterator Prochazeni(Koren, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
    while (Prochazeni.hasNext()) {
        const QString Cesta = QDir(Koren).relativeFilePath(Prochazeni.next());
        if (Cesta != Mezipamet && !Cesta.startsWith(Mezipamet + QLatin1Char('/')))
            Soubory.append(Cesta);
    }
    Soubory.sort();
    return Soubory;
}

} // namespace

// The colour picker layer: Qt's own picker, custom colours that neither come
// from nor go to QtProject.conf, and that a cancelled picking does not keep.
class TestVyberBarvy final : public QObject
{
    Q_OBJECT

private:
    // Opens the picker as the program does, adds Barva to the custom colours
    // and ends the picking with Konec; returns the result the program gets.
    static int VyberSPridanim(TVyberBarvy &Vyber, const QColor &Barva, const std::function<void(TVyberBarvy &)> &Konec)
    {
        constexpr int Nic = -100;
        int Vysledek = Nic;
        Vyber.Zobraz([&Vysledek](int V) { Vysledek = V; });
        // The user acts in the picker once it is the active window.
        if (!QTest::qWaitForWindowActive(&Vyber))
            return Nic;
        Vyber.setCurrentColor(Barva);
        QPushButton *Pridat = TlacitkoPridatVlastni(&Vyber);
        if (Pridat == nullptr)
            return Nic;
        QTest::mouseClick(Pridat, Qt::LeftButton);
        Konec(Vyber);
        return QTest::qWaitFor([&Vysledek] { return Vysledek != Nic; }) ? Vysledek : Nic;
    }

private slots:
    // First: Qt reads the custom colours once, when its storage is first used.
    void nicSeNenacte()
    {
        TVyberBarvy Vyber;
        QVERIFY(Vyber.testOption(QColorDialog::DontUseNativeDialog));
        for (int I = 0; I < TVyberBarvy::PocetVlastnichBarev; ++I)
            QCOMPARE(QColorDialog::customColor(I), QColor(Qt::white)); // Qt's empty slot
    }

    void nicSeNezapise()
    {
        {
            TVyberBarvy Vyber;
            TVyberBarvy::NastavVlastniBarvy({0x000080, 0x00FF00});
            QCOMPARE(VyberSPridanim(Vyber, QColor(1, 2, 3),
                                    [](TVyberBarvy &V) {
                                        QTest::mouseClick(
                                            V.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                                            Qt::LeftButton);
                                    }),
                     int(mrOK));
            QCOMPARE(QColorDialog::customColor(0), QColor(1, 2, 3));
        }
        // Qt writes when a picker is destroyed; a second one for good measure.
        std::make_unique<TVyberBarvy>().reset();
        // Nothing in the home, data or working directory; the configuration as it was.
        QCOMPARE(Strom(), QStringList({QStringLiteral("config"), QStringLiteral("config/QtProject.conf"),
                                       QStringLiteral("data"), QStringLiteral("home"), QStringLiteral("prace")}));
        QFile Konfigurace(CestaKonfigurace());
        QVERIFY(Konfigurace.open(QIODevice::ReadOnly));
        QCOMPARE(Konfigurace.readAll(), PuvodniKonfigurace);
    }

    void nastaveniACteni()
    {
        TVyberBarvy::TVlastniBarvy Barvy{};
        for (int I = 0; I < TVyberBarvy::PocetVlastnichBarev; ++I)
            Barvy[size_t(I)] = TBarva(0x010203U * TBarva(I + 1));
        TVyberBarvy::NastavVlastniBarvy(Barvy);
        QCOMPARE(TVyberBarvy::VlastniBarvy(), Barvy);
        // BBGGRR: the low byte is red.
        TVyberBarvy::NastavVlastniBarvy({0x0000FF, 0xFF0000});
        QCOMPARE(QColorDialog::customColor(0), QColor(255, 0, 0));
        QCOMPARE(QColorDialog::customColor(1), QColor(0, 0, 255));
    }

    void konecVyberu_data()
    {
        QTest::addColumn<int>("Zpusob");
        QTest::addColumn<bool>("Potvrzeno");
        QTest::addRow("OK") << 0 << true;
        QTest::addRow("Enter") << 1 << true;
        QTest::addRow("Cancel") << 2 << false;
        QTest::addRow("Escape") << 3 << false;
        QTest::addRow("zavření rámem") << 4 << false;
    }

    void konecVyberu()
    {
        QFETCH(int, Zpusob);
        QFETCH(bool, Potvrzeno);
        TVyberBarvy::TVlastniBarvy Puvodni{};
        Puvodni.fill(0x808080);
        TVyberBarvy::NastavVlastniBarvy(Puvodni);
        TVyberBarvy Vyber;
        const int Vysledek = VyberSPridanim(Vyber, QColor(10, 20, 30), [Zpusob](TVyberBarvy &V) {
            auto *Tlacitka = V.findChild<QDialogButtonBox *>();
            switch (Zpusob) {
            case 0:
                QTest::mouseClick(Tlacitka->button(QDialogButtonBox::Ok), Qt::LeftButton);
                break;
            case 1: {
                // In the colour's field: a focused push button, "Add to Custom
                // Colors" after its click, would take the Enter itself.
                QLineEdit *Html = nullptr;
                for (QLineEdit *Pole : V.findChildren<QLineEdit *>())
                    if (Pole->text().startsWith(QLatin1Char('#')))
                        Html = Pole;
                QVERIFY(Html != nullptr);
                Html->setFocus();
                QTest::keyClick(Html, Qt::Key_Return);
                break;
            }
            case 2:
                QTest::mouseClick(Tlacitka->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                break;
            case 3:
                QTest::keyClick(&V, Qt::Key_Escape);
                break;
            default:
                V.close();
            }
        });
        QCOMPARE(Vysledek, int(Potvrzeno ? mrOK : mrCancel));
        TVyberBarvy::TVlastniBarvy Ocekavane = Puvodni;
        if (Potvrzeno)
            Ocekavane[0] = 0x1E140A;
        QCOMPARE(TVyberBarvy::VlastniBarvy(), Ocekavane);
    }
};

int main(int argc, char *argv[])
{
    // Before the application object: Qt takes the user's directories from here.
    QTemporaryDir Docasny;
    if (!Docasny.isValid())
        return 1;
    Koren = Docasny.path();
    for (const QString &Adresar : {QStringLiteral("home"), QStringLiteral("config"), QStringLiteral("data"),
                                   QStringLiteral("prace"), Mezipamet})
        if (!QDir(Koren).mkpath(Adresar))
            return 1;
    {
        QFile Konfigurace(CestaKonfigurace());
        if (!Konfigurace.open(QIODevice::WriteOnly) || Konfigurace.write(PuvodniKonfigurace) != PuvodniKonfigurace.size())
            return 1;
    }
    qputenv("HOME", Docasny.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Docasny.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", Docasny.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", Docasny.filePath(Mezipamet).toLocal8Bit());
    if (!QDir::setCurrent(Docasny.filePath(QStringLiteral("prace"))))
        return 1;

    QApplication Aplikace(argc, argv);
    // As the program does at start-up.
    OdpojQSettings();
    TestVyberBarvy Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "test_vyberbarvy.moc"
