// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGlobal>

class QAbstractButton;
class QLabel;
class QListView;
class QWidget;

// Gives Prvek the role Role for assistive technologies, everything else as Qt
// has it. Qt gives every QFrame the role of a border, which AT-SPI reports as
// "frame", the role of a top-level window.
void NastavPristupnouRoli(QWidget &Prvek, QAccessible::Role Role);

// Keeps the accessible description of a control and has a screen reader say
// each change of it once while the control has the focus.
//
// Qt 6.4's AT-SPI bridge sends the object, not the new text, with a
// description change (and with name, value and text changes alike), so Orca
// says nothing of it. What it does say is a label with the role of a
// notification becoming shown: a label of no size beside the control is
// shown anew with each change. A control whose focus has just come back (a
// menu or a modal window closed over it) is read whole by the screen reader
// anyway, new description included, so then nothing is shown; nor while the
// control lacks the focus, since the screen reader reads it when it comes back.
//
// Qt 6.8's bridge sends the new text, and the screen reader says the focused
// control's new description itself (Orca 48 does); the label would have it
// said twice, so there it is never shown.
class THlasatelPopisu final : public QObject
{
    Q_OBJECT

public:
    // Whether the accessibility bridge hands each new description to the
    // screen reader itself, so that the label is never shown.
#if defined(Q_OS_LINUX) && !defined(__EMSCRIPTEN__)
    static constexpr bool MostPredavaPopis = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
#else
    static constexpr bool MostPredavaPopis = false;
#endif

    // Whether a change while the control lacks the focus gives the control a
    // new accessible object (AT-SPI). Orca 48 keeps what it last read of an
    // object's description for up to 2 s; a change made while a message box
    // was open would then be read as the old text when the focus comes back,
    // and the change itself dropped as already known. A new object is read
    // afresh. Once the focus is back, the object stays: the screen reader is
    // reading it.
#if defined(Q_OS_LINUX) && !defined(__EMSCRIPTEN__)
    static constexpr bool NovyObjektBezFokusu = true;
#else
    static constexpr bool NovyObjektBezFokusu = false;
#endif

    // How long after the focus came back to the control a change is taken as
    // the one the screen reader reads with the focus.
    static constexpr int DobaNavratuFokusuMs = 300;

    // The notification label becomes a child of Prvek's window. Prvek's
    // accessible object is a QAccessibleWidget (as NastavPristupnouRoli makes
    // it); a new one keeps its role.
    explicit THlasatelPopisu(QWidget &Prvek);
    Q_DISABLE_COPY_MOVE(THlasatelPopisu)

    // Sets Prvek's description; a change is announced as described above.
    void NastavPopis(const QString &Popis);

    [[nodiscard]] const QLabel &Oznameni() const { return *FOznameni; }
    // Whether the focus has come back to Prvek within the last
    // DobaNavratuFokusuMs, so that a change now is not announced.
    [[nodiscard]] bool FokusPraveVracen() const { return FNavratFokusu.isActive(); }

protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override;

private:
    QWidget &FPrvek;
    QLabel *FOznameni; // owned by Prvek's window
    QTimer FNavratFokusu;
};

// Enter or Return on the focused Tlacitko presses it, as on every button of
// Windows. Qt presses only a default or auto-default button on Enter, and a
// dialog's auto-default button becomes its default one.
void StiskEnterem(QAbstractButton &Tlacitko);

// When Seznam gets the focus, assistive technologies are told that its
// current item has it, so that a screen reader says which one is chosen. Qt
// tells of the item only when the current item changes, and of the list alone
// when it gets the focus.
void FokusNaAktualniPolozku(QListView &Seznam);
