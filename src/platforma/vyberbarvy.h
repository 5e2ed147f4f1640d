// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platforma/barva.h"
#include "platforma/modalni.h"

#include <QColorDialog>
#include <QList>

#include <array>

// Qt's own colour picker, never the desktop's native one, with custom colours
// that live in this run only. In the browser it offers no picking from the
// screen.
//
// QColorDialog keeps its sixteen custom colours in process-wide storage, reads
// them from QtProject.conf (QSettings "QtProject") when that storage is first
// used and writes them back whenever a QColorDialog is destroyed after any of
// them was set. They stay in this run because the process has pointed
// QSettings away from disk first (OdpojQSettings, platforma/aplikace.h).
// On Windows that storage is the registry (HKEY_CURRENT_USER\Software\QtProject),
// in the browser its localStorage, which no path redirects: the static Qts of
// those builds read and write none of it (tools/qt-vlastni-barvy.patch).
//
// A colour the user adds in a picking that is then cancelled is forgotten:
// the custom colours are restored to what they were when the picker opened.
class TVyberBarvy final : public QColorDialog
{
    Q_OBJECT

public:
    static constexpr int PocetVlastnichBarev = 16;
    using TVlastniBarvy = std::array<TBarva, PocetVlastnichBarev>;

    explicit TVyberBarvy(QWidget *Rodic = nullptr);
    Q_DISABLE_COPY_MOVE(TVyberBarvy)

    // The custom colour slots of every picker, as 0x00BBGGRR values.
    static void NastavVlastniBarvy(const TVlastniBarvy &Barvy);
    [[nodiscard]] static TVlastniBarvy VlastniBarvy();

    // Shows the picker as every modal window of the program is shown
    // (ZobrazModalne, platforma/modalni.h). Pokracovani gets mrOK once a
    // colour has been confirmed (selectedColor()), mrCancel once the picking
    // has ended any other way.
    void Zobraz(TPokracovani Pokracovani);

    void setVisible(bool Viditelny) override;

protected:
    void done(int Vysledek) override;

private:
    std::array<QRgb, PocetVlastnichBarev> FPredVyberem{};
};
