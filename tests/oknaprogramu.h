// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "dialognastaveniu.h"
#include "okno.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QString;

// The program's two windows for a test, made and destroyed in the order the
// program's entry makes and destroys them: the settings values (the defaults,
// in place of loading damy.conf), the main window, shown, and the settings
// dialog, hidden until "Upravit...", each in the global the program reaches
// it through. A test class derives from it, opens the windows in init() and
// closes them in cleanup():
//
//     class TestX final : public QObject, private TOknaProgramu
//     ...
//     void init() { QVERIFY(OtevriOkna()); }
//     void cleanup() { ZavriOkna(); }
class TOknaProgramu
{
public:
    TOknaProgramu() = default;
    // Closes what a test left open.
    ~TOknaProgramu();
    Q_DISABLE_COPY_MOVE(TOknaProgramu)

    // The defaults (with Dam queens where given, as if damy.conf had held
    // them), then both windows; true once the main window is exposed. The
    // colour pickers' custom colours stay off disk, as in the program.
    [[nodiscard]] bool OtevriOkna(std::optional<int32_t> Dam = std::nullopt);
    // The dialog first, then the main window; nothing where none is open.
    // The settings values stay as the test left them.
    void ZavriOkna();

    // The main window's command of that object name (see ::Akce).
    [[nodiscard]] QAction *Akce(const QString &Jmeno) const;
    // The two task commands in menu and toolbar are enabled as Ocekavano;
    // New task always is.
    void OverPovoleni(bool Ocekavano) const;

    std::unique_ptr<TOknoProgramu> Okno;
    std::unique_ptr<TDialogNastaveni> Dialog;
};
