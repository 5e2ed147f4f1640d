// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Compiled with the include paths and options of a layer that builds without
// Qt (tests/CMakeLists.txt): it compiles only while none of Qt's headers can
// be found from there, by any of the names Qt's include paths give them.
#if __has_include(<QtGlobal>) || __has_include(<QtCore/QtGlobal>) || __has_include(<qglobal.h>)
#error "Qt's headers are found from a layer that builds without Qt"
#endif
