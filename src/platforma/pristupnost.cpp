// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/pristupnost.h"

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_JS(void, OznamJs, (const char *Text), {
    const Oblast = document.getElementById('oznameni');
    if (Oblast)
        Oblast.textContent = UTF8ToString(Text);
});

} // namespace
#endif

void NastavPristupnouRoli(QWidget &Prvek, QAccessible::Role Role)
{
    // While an assistive technology listens, Qt creates and caches interfaces
    // as widgets are built, so one with Qt's role may exist already. The
    // cache then hands out ours, and deletes it with the widget.
    if (QAccessibleInterface *Stare = QAccessible::queryAccessibleInterface(&Prvek))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Stare));
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(&Prvek, Role));
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the cache owns the interface

void OznamZpravu(const QString &Titulek, const QString &Text)
{
#ifdef __EMSCRIPTEN__
    OznamJs((Titulek + QStringLiteral(": ") + Text).toUtf8().constData());
#else
    static_cast<void>(Titulek);
    static_cast<void>(Text);
#endif
}
