// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

class QString;
class QWidget;

// Gives Prvek the role Role for assistive technologies, everything else as Qt
// has it. Qt gives every QFrame the role of a border, which AT-SPI reports as
// "frame", the role of a top-level window.
void NastavPristupnouRoli(QWidget &Prvek, QAccessible::Role Role);

// Says a message box's title and text to screen readers where nothing else
// can: in the browser, where Qt 6.4 draws every window on one canvas that no
// screen reader sees into, they go to the page's live region. Elsewhere the
// accessibility bridge reads the box itself and this does nothing.
void OznamZpravu(const QString &Titulek, const QString &Text);
