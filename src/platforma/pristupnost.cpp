// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/pristupnost.h"

#include <QAccessibleWidget>
#include <QWidget>

void NastavPristupnouRoli(QWidget &Prvek, QAccessible::Role Role)
{
    // While an assistive technology listens, Qt creates and caches interfaces
    // as widgets are built, so one with Qt's role may exist already. The
    // cache then hands out ours, and deletes it with the widget.
    if (QAccessibleInterface *Stare = QAccessible::queryAccessibleInterface(&Prvek))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Stare));
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(&Prvek, Role));
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the cache owns the interface
