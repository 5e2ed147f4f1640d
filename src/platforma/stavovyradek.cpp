// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/stavovyradek.h"

#include <QLabel>

TStavovyRadek::TStavovyRadek(QWidget *Rodic)
    : QStatusBar(Rodic)
    , FText(new QLabel(this))
{
    // QLabel by default guesses the format, so a text holding tags could be rendered as markup.
    FText->setTextFormat(Qt::PlainText);
    addWidget(FText, 1);
}

QString TStavovyRadek::SimpleText() const
{
    return FText->text();
}

void TStavovyRadek::SetSimpleText(const QString &Text)
{
    FText->setText(Text);
    // Emitted last, so a slot that calls SimpleText already reads the new text.
    emit SimpleTextNastaven(Text);
}
