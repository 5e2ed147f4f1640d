// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStatusBar>

class QLabel;

// A status bar with one simple text. Unlike QStatusBar::showMessage, the text
// stays when the pointer passes over menu items with status tips.
class TStavovyRadek final : public QStatusBar
{
    Q_OBJECT

public:
    explicit TStavovyRadek(QWidget *Rodic = nullptr);

    [[nodiscard]] QString SimpleText() const;
    void SetSimpleText(const QString &Text);

signals:
    // Every assignment, also of the text already shown.
    void SimpleTextNastaven(const QString &Text);

private:
    QLabel *FText;
};
