// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platforma/barva.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class TVyberBarvy;

namespace Ui {
class TDialogNastaveni;
}

// The settings dialog: the number of queens and both colours. Created hidden
// at start-up, shown only modally (ZobrazModalne) by the main window, which
// fills it before and reads it after. Its result is mrOK for OK and mrCancel
// for Storno and for closing by the frame; neither button is a default or
// cancel button, though Enter presses the one that has the focus.
// The pending choice lives only in the list and the two swatches.
class TDialogNastaveni final : public QDialog
{
    Q_OBJECT

public:
    explicit TDialogNastaveni(QWidget *Rodic = nullptr);
    ~TDialogNastaveni() override;
    Q_DISABLE_COPY_MOVE(TDialogNastaveni)

    [[nodiscard]] int32_t GetPocetDam() const;
    // A count without a list item selects the nearest one.
    void SetPocetDam(int32_t N);
    [[nodiscard]] TBarva GetBarvaDam() const;
    void SetBarvaDam(TBarva Barva);
    [[nodiscard]] TBarva GetBarvaCar() const;
    void SetBarvaCar(TBarva Barva);

    void tlacitkoZmenBarvuDamClick();
    void TlacitkoZmenBarvuCarClick();

    // Closing without OK, whichever way, is mrCancel.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *Udalost) override;
    void showEvent(QShowEvent *Udalost) override;

private:
    std::unique_ptr<Ui::TDialogNastaveni> ui;
    TVyberBarvy *dialogBarvy;
};

extern TDialogNastaveni *DialogNastaveni;
