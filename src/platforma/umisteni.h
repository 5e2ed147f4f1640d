// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

class QWidget;

// Moves a top-level window to its designed screen position, or, on a screen
// too small for that, as near to it as it lies wholly on the available area.
void UmistiNaObrazovku(QWidget &Okno, QPoint NavrzenaPoloha);
