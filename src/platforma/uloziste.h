// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

// Where the settings file lives between runs. On the desktop that is the
// working directory as the program was started in, and these do nothing. A
// page in the browser has its files in memory, lost with the page: there the
// working directory becomes a folder kept in the browser's IndexedDB
// (emscripten's IDBFS), and the page may be closed at any moment, without
// the program's exit.

// Before the settings are loaded: mounts that folder, makes it the working
// directory and fills it from IndexedDB; returns once it is filled.
void PripravUloziste();

// After a save: hands the folder over to IndexedDB. The writing ends later; a
// save meanwhile is written after it.
void ZachovejUloziste();

// Whether the settings are saved at each change as well as at exit: true
// where the program may end without its exit.
[[nodiscard]] bool UkladatKazdouZmenu();
