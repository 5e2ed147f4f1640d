// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

// Shared by the drivers linked with the real entry (tests/zavreni,
// tests/signaly), called from their start-up function: a scripted user who
// presses Enter in every message box (Yes in the exit question, OK anywhere
// else), after PriZprave has seen it, and plays Hra once the main window is
// first shown.
void HrajPoStartu(std::function<void(QWidget *Box)> PriZprave, std::function<void()> Hra);
