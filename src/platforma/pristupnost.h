// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

class QWidget;

// Gives Prvek the role Role for assistive technologies, everything else as Qt
// has it. Qt gives every QFrame the role of a border, which AT-SPI reports as
// "frame", the role of a top-level window.
void NastavPristupnouRoli(QWidget &Prvek, QAccessible::Role Role);
