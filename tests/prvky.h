// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

class QAction;
class QPushButton;
class QString;
class QWidget;

// Controls the tests drive, looked up in one way everywhere.

// The command (menu item or tool button) of that object name in Okno. Never
// null: a name no command has ends the test run, naming it, rather than
// leaving the test to crash on it.
[[nodiscard]] QAction *Akce(const QWidget &Okno, const QString &Jmeno);

// The open colour picker's own "Add to Custom Colors" button, or null. Found
// by Qt's text: the tests that drive the picker load no translator.
[[nodiscard]] QPushButton *TlacitkoPridatVlastni(QWidget *Vyber);
