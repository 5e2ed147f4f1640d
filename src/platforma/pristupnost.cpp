// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/pristupnost.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QString>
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

THlasatelPopisu::THlasatelPopisu(QWidget &Prvek)
    : QObject(&Prvek)
    , FPrvek(Prvek)
    , FOznameni(new QLabel(Prvek.window()))
{
    FOznameni->setObjectName(QStringLiteral("oznameniPopisu"));
    FOznameni->setTextFormat(Qt::PlainText);
    // Nothing to see and nothing to tab to: it is there to be heard.
    FOznameni->setGeometry(0, 0, 0, 0);
    FOznameni->hide();
    NastavPristupnouRoli(*FOznameni, QAccessible::Notification);
    FNavratFokusu.setSingleShot(true);
    FNavratFokusu.setInterval(DobaNavratuFokusuMs);
    Prvek.installEventFilter(this);
}

void THlasatelPopisu::NastavPopis(const QString &Popis)
{
    // A repaint without a change is no event for the screen reader.
    if (FPrvek.accessibleDescription() == Popis)
        return;
    if (NovyObjektBezFokusu && !FPrvek.hasFocus()) {
        if (const QAccessibleInterface *Stare = QAccessible::queryAccessibleInterface(&FPrvek))
            NastavPristupnouRoli(FPrvek, Stare->role());
    }
    FPrvek.setAccessibleDescription(Popis);
    if (MostPredavaPopis || !FPrvek.hasFocus() || FNavratFokusu.isActive())
        return;
    FOznameni->hide();
    FOznameni->setText(Popis);
    // The interface of the role above says the accessible name, not the text.
    FOznameni->setAccessibleName(Popis);
    FOznameni->show();
}

bool THlasatelPopisu::eventFilter(QObject *Objekt, QEvent *Udalost)
{
    if (Objekt == &FPrvek && Udalost->type() == QEvent::FocusIn)
        FNavratFokusu.start();
    return QObject::eventFilter(Objekt, Udalost);
}

namespace {

class TStiskEnterem final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override
    {
        if (Udalost->type() != QEvent::KeyPress)
            return QObject::eventFilter(Objekt, Udalost);
        const auto *Klavesa = static_cast<QKeyEvent *>(Udalost);
        const bool Enter = Klavesa->key() == Qt::Key_Return || Klavesa->key() == Qt::Key_Enter;
        if (!Enter || (Klavesa->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(Objekt, Udalost);
        // A held Enter presses once: its repeats would reach whatever window
        // the press opened or uncovered.
        auto *Tlacitko = qobject_cast<QAbstractButton *>(Objekt);
        if (Tlacitko != nullptr && Tlacitko->isEnabled() && !Klavesa->isAutoRepeat())
            Tlacitko->click();
        return true;
    }
};

class TFokusNaPolozku final : public QObject
{
public:
    explicit TFokusNaPolozku(QListView &Seznam)
        : QObject(&Seznam)
        , FSeznam(Seznam)
    {
        FPoFokusuSeznamu.setSingleShot(true);
        FPoFokusuSeznamu.setInterval(0);
        connect(&FPoFokusuSeznamu, &QTimer::timeout, this, &TFokusNaPolozku::OznamPolozku);
    }

protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override
    {
        // Qt tells of the list's focus right after its FocusIn: the item's
        // comes after that.
        if (Objekt == &FSeznam && Udalost->type() == QEvent::FocusIn)
            FPoFokusuSeznamu.start();
        return QObject::eventFilter(Objekt, Udalost);
    }

private:
    void OznamPolozku()
    {
        const QModelIndex Aktualni = FSeznam.currentIndex();
        if (!FSeznam.hasFocus() || !Aktualni.isValid())
            return;
        QAccessibleInterface *Rozhrani = QAccessible::queryAccessibleInterface(&FSeznam);
        QAccessibleTableInterface *Tabulka = Rozhrani != nullptr ? Rozhrani->tableInterface() : nullptr;
        QAccessibleInterface *Polozka = Tabulka != nullptr ? Tabulka->cellAt(Aktualni.row(), Aktualni.column()) : nullptr;
        if (Polozka == nullptr)
            return;
        // As QListView tells of a new current item.
        QAccessibleEvent Fokus(&FSeznam, QAccessible::Focus);
        Fokus.setChild(Rozhrani->indexOfChild(Polozka));
        QAccessible::updateAccessibility(&Fokus);
    }

    QListView &FSeznam;
    QTimer FPoFokusuSeznamu;
};

} // namespace

void StiskEnterem(QAbstractButton &Tlacitko)
{
    Tlacitko.installEventFilter(new TStiskEnterem(&Tlacitko));
}

void FokusNaAktualniPolozku(QListView &Seznam)
{
    Seznam.installEventFilter(new TFokusNaPolozku(Seznam));
}
