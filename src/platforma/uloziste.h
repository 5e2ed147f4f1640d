// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Where the settings file lives between runs. On the desktop that is the
// working directory as the program was started in, and these do nothing. A
// page in the browser has its files in memory, lost with the page: there the
// working directory becomes a folder kept in the browser's IndexedDB
// (emscripten's IDBFS), and the page may be closed at any moment, without
// the program's exit.

// Before the settings are loaded: mounts that folder, makes it the working
// directory and fills it from IndexedDB; returns once it is filled. Storage
// the browser refuses (site data blocked) leaves it empty.
void PripravUloziste();

// After a save: hands the folder over to IndexedDB. The writing ends later; a
// save meanwhile is written after it. One the browser refuses (site data
// blocked, the quota full) is not tried again; PriOdmitnuti is told.
void ZachovejUloziste();

// Waits until what ZachovejUloziste was handed is written; false when the
// browser refused the last write. For the exit, which ends the page's
// program right after. True at once on the desktop.
[[nodiscard]] bool DokonciUloziste();

// What follows a refused write: called once for each, from the browser's
// callback, outside the event loop. Never called on the desktop.
void PriOdmitnutiUloziste(const std::function<void()> &PriOdmitnuti);

// Whether the settings are saved at each change as well as at exit: true
// where the program may end without its exit.
[[nodiscard]] bool UkladatKazdouZmenu();
