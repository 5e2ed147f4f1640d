// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/oknozpravy.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace {

QMessageBox::StandardButton StandardniTlacitko(TTlacitko Tlacitko)
{
    switch (Tlacitko) {
    case TTlacitko::Ano:
        return QMessageBox::Yes;
    case TTlacitko::Ne:
        return QMessageBox::No;
    case TTlacitko::OK:
        return QMessageBox::Ok;
    }
    return QMessageBox::NoButton;
}

int VysledekTlacitka(TTlacitko Tlacitko)
{
    switch (Tlacitko) {
    case TTlacitko::Ano:
        return mrYes;
    case TTlacitko::Ne:
        return mrNo;
    case TTlacitko::OK:
        return mrOK;
    }
    return mrCancel;
}

} // namespace

TOknoZpravy::TOknoZpravy(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka,
                         TTlacitko Vychozi, QWidget *Rodic)
    : QMessageBox(Rodic)
    , FPuvodniText(Text)
{
    setWindowTitle(Titulek);
    setTextFormat(Qt::PlainText);
    setText(QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setIcon(Typ == TTypZpravy::Dotaz ? QMessageBox::Question : QMessageBox::Information);
    for (const TTlacitko Tlacitko : {TTlacitko::Ano, TTlacitko::Ne, TTlacitko::OK}) {
        if (!Tlacitka.testFlag(Tlacitko))
            continue;
        QAbstractButton *Button = addButton(StandardniTlacitko(Tlacitko));
        const int Kod = VysledekTlacitka(Tlacitko);
        // Said before the box closes (QAbstractButton::clicked reaches this
        // object only after it has), so whoever hears of the close reads it.
        connect(this, &QMessageBox::buttonClicked, this, [this, Button, Kod](QAbstractButton *Stisknute) {
            if (Stisknute == Button)
                FVysledek = Kod;
        });
        if (Tlacitko == Vychozi)
            setDefaultButton(StandardniTlacitko(Tlacitko));
    }
}

void TOknoZpravy::showEvent(QShowEvent *Udalost)
{
    QMessageBox::showEvent(Udalost);
    // The default button has the keyboard. A platform that activates a
    // window as soon as it is made, before its buttons are visible (Qt 6.8's
    // for WebAssembly), has Qt pass it over for the next one, so "Ne" had it
    // where "Ano" was the default.
    if (QPushButton *Vychozi = defaultButton(); Vychozi != nullptr && !Vychozi->hasFocus())
        Vychozi->setFocus(Qt::ActiveWindowFocusReason);
}

void TOknoZpravy::keyPressEvent(QKeyEvent *Udalost)
{
    if (Udalost->matches(QKeySequence::Cancel)) {
        FVysledek = mrCancel;
        reject();
        return;
    }
    QMessageBox::keyPressEvent(Udalost);
}

void TOknoZpravy::closeEvent(QCloseEvent *Udalost)
{
    // QMessageBox ignores a close without an escape button; closing here is a
    // dismissal without a choice.
    QDialog::closeEvent(Udalost); // NOLINT(bugprone-parent-virtual-call)
}
