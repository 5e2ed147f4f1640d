// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

// The page's accessibility (browser only). Qt 6.4 draws every window on one
// canvas, which no screen reader sees into, and has no accessibility bridge
// for the browser. This one mirrors Qt's own accessibility tree (the
// QAccessibleInterface tree AT-SPI reads on the desktop) into elements inside
// the canvas, which the browser exposes as the canvas's content: each
// interface becomes an element with the WAI-ARIA role, name, description and
// states of its own, so that a new control needs no code here.
//
// The canvas is the application "Ravelka"; the browser's focus follows the
// program's, on the element of the control with the keyboard focus, inside
// the canvas, so that keys still reach Qt through it. Activating an element
// (a click, a screen reader's default action) does the interface's own
// action: a button of a box presses it. A message box is an alertdialog
// with its text as description, said once as it appears, and again when it
// is shown again; no live region repeats it.
//
// Updated on Qt's accessibility events only, once per task whatever their
// number. Qt's wasm platform dispatches none of them without the platform
// accessibility of web/qt-pristupnost-wasm-qt6.4.patch.

// Installs the bridge over the canvas of the page. Once, after the
// application object exists, before any window is shown.
void SpustPristupnostStranky();
