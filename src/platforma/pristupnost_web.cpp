// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/pristupnost_web.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <algorithm>
#include <array>

namespace {

// The page's side. The elements live in one container inside the canvas;
// each carries the unique id of its interface (data-qt) and is reused for it
// at every update, so that nothing the screen reader holds, the focus above
// all, is replaced while it stays. Only what differs is written: a rewritten
// attribute would be an event for the screen reader.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_JS(void, PripravStrankuJs, (), {
    if (Module['ravelkaPristupnost'])
        return;
    let Platno = (Module['qtContainerElements'] || [])[0] || document.querySelector('canvas');
    if (Platno && Platno.tagName !== 'CANVAS')
        Platno = Platno.querySelector('canvas') || Platno;
    if (!Platno)
        return;
    const MelFokus = document.activeElement === Platno;
    if (!Platno.hasAttribute('tabindex'))
        Platno.tabIndex = 0;
    Platno.removeAttribute('contenteditable');
    Platno.setAttribute('role', 'application');
    if (MelFokus && document.activeElement !== Platno)
        Platno.focus({preventScroll: true});
    const Koren = document.createElement('div');
    Koren.id = 'ravelka-pristupnost';
    // The windows are read as on the desktop, through the focus that the
    // program moves into them, not as content that comes: a box added
    // would be read once as it comes and again as its button takes the
    // focus (Orca reads an added alert whole unless its container is a
    // region that is not live).
    Koren.setAttribute('aria-live', 'off');
    // Beside Qt 6.8's windows the page's style lays it over them: below
    // them it would be off the screen, and Orca leaves a change of what is
    // off the screen (the board's new description) unsaid.
    Platno.appendChild(Koren);
    const Uzly = new Map();
    const Spravovane = new WeakMap();
    let Chci = 0;

    // An element that leaves with the focus inside (a box as it closes) is
    // taken out only once the program's focus has moved on and the browser
    // has told the screen reader so, two frames later: taken out first, the
    // screen reader would move its own focus to what follows it, quietly,
    // and then take the program's focus there for what it already has.
    const Odchazi = new Set();
    let Odchod = 0;
    let Odchodu = 0;
    let Snimky = false;
    const Odeber = (E) => {
        if (Odchazi.has(E))
            return;
        const Aktivni = document.activeElement;
        if (Aktivni && Aktivni !== document.body && E.contains(Aktivni))
            Odchazi.add(E);
        else
            E.remove();
    };

    const Stiskne = new WeakSet();
    const Stisk = (Udalost) => {
        Udalost.stopPropagation();
        Module['ravelkaProvedAkci'](Number(Udalost.currentTarget.dataset.qt));
    };

    const Nastav = (E, U) => {
        const Atributy = Object.assign({}, U.a || {});
        if (U.r)
            Atributy['role'] = U.r;
        if (U.n)
            Atributy['aria-label'] = U.n;
        if (U.d)
            Atributy['aria-description'] = U.d;
        for (const Jmeno of Spravovane.get(E) || [])
            if (!(Jmeno in Atributy))
                E.removeAttribute(Jmeno);
        for (const Jmeno of Object.keys(Atributy))
            if (E.getAttribute(Jmeno) !== Atributy[Jmeno])
                E.setAttribute(Jmeno, Atributy[Jmeno]);
        Spravovane.set(E, Object.keys(Atributy));
        // A click, the default action of a screen reader, runs the action of
        // the control. Only the elements that have one listen: Chromium says
        // every element under one with a click listener (the window of the
        // page too) is clickable, and a screen reader says so of each.
        if (U.k && !Stiskne.has(E)) {
            Stiskne.add(E);
            E.addEventListener('click', Stisk);
        } else if (!U.k && Stiskne.has(E)) {
            Stiskne.delete(E);
            E.removeEventListener('click', Stisk);
        }
        const Text = U.t || "";
        const Stary = E.firstChild && E.firstChild.nodeType === 3 ? E.firstChild : null;
        if (Text && !Stary)
            E.insertBefore(document.createTextNode(Text), E.firstChild);
        else if (Text && Stary.data !== Text)
            Stary.data = Text;
        else if (!Text && Stary)
            Stary.remove();
    };

    // Each change of the page's tree is an event the screen reader reads
    // from: an element at its place is never moved (insertBefore would take
    // it out and put it back), one that left is taken out before the next
    // is placed, and a new element is built whole before it is put in, so
    // that a new window is one addition.
    const Sestav = (Deti, Rodic, Videne) => {
        const Chtene = new Set(Deti.map((U) => String(U.i)));
        let Pred = null;
        for (const U of Deti) {
            let E = Uzly.get(U.i);
            const Novy = !E;
            if (Novy) {
                E = document.createElement('div');
                E.dataset.qt = String(U.i);
                Uzly.set(U.i, E);
            }
            Videne.add(U.i);
            Nastav(E, U);
            if (Novy)
                Sestav(U.c || [], E, Videne);
            let Misto = Pred ? Pred.nextElementSibling : Rodic.firstElementChild;
            while (Misto && Misto !== E && (Odchazi.has(Misto) || !Chtene.has(Misto.dataset.qt))) {
                const Dalsi = Misto.nextElementSibling;
                Odeber(Misto);
                Misto = Dalsi;
            }
            if (E !== Misto)
                Rodic.insertBefore(E, Misto);
            if (!Novy)
                Sestav(U.c || [], E, Videne);
            Pred = E;
        }
        let Zbytek = Pred ? Pred.nextElementSibling : Rodic.firstElementChild;
        while (Zbytek) {
            const Dalsi = Zbytek.nextElementSibling;
            Odeber(Zbytek);
            Zbytek = Dalsi;
        }
    };

    // Qt 6.8 draws its windows inside the container, in a shadow root of
    // their own: the browser's focus there is the program's too.
    const Nase = (E) => !!E && Platno.contains(E);

    // Whether the page's focus was last ours. An element taken out with the
    // focus (a box's button as the box closes) leaves it on the body with
    // no event; the program's focus that follows is still to be taken.
    let Naposledy = false;
    document.addEventListener('focusin', (Udalost) => { Naposledy = Nase(Udalost.target); }, true);
    document.addEventListener('focusout', (Udalost) => {
        if (!Udalost.relatedTarget && Udalost.target.isConnected && document.hasFocus())
            Naposledy = false;
    }, true);
    const Mame = () => {
        const Aktivni = document.activeElement;
        return Nase(Aktivni) || (Naposledy && (!Aktivni || Aktivni === document.body));
    };

    const Zamer = (BylNas) => {
        const Aktivni = document.activeElement;
        if (!BylNas && !Nase(Aktivni))
            return;
        const E = Uzly.get(Chci);
        if (E) {
            if (!E.hasAttribute('tabindex'))
                E.tabIndex = -1;
            if (Aktivni !== E)
                E.focus({preventScroll: true});
        } else if (!Nase(Aktivni)) {
            Platno.focus({preventScroll: true});
        }
    };

    const Odejdi = () => {
        Odchod = 0;
        Snimky = false;
        const Aktivni = document.activeElement;
        let MelFokus = false;
        for (const E of Odchazi) {
            MelFokus = MelFokus || E.contains(Aktivni);
            E.remove();
        }
        Odchazi.clear();
        if (MelFokus)
            Zamer(true);
    };
    // The program gives the focus on (to the window under a box) in an
    // update of its own, often a later one: the frames are counted from
    // there. Where it gives none, or while the page is hidden and no frame
    // comes, the elements go after a few seconds all the same.
    const NaplanujOdchod = () => {
        if (Odchazi.size === 0)
            return;
        if (Odchod === 0) {
            const Tento = Odchod = ++Odchodu;
            setTimeout(() => { if (Odchod === Tento) Odejdi(); }, 3000);
        }
        const Aktivni = document.activeElement;
        if (Snimky || Array.from(Odchazi).some((E) => E.contains(Aktivni)))
            return;
        Snimky = true;
        const Tento = Odchod;
        requestAnimationFrame(() => requestAnimationFrame(() => { if (Odchod === Tento) Odejdi(); }));
    };
    Platno.addEventListener('focus', () => Zamer(false));
    // Qt 6.8 focuses a window's own canvas as a pointer goes down on it (it
    // activates the window). Taken back at once, in the same task, the
    // screen reader is told of no move: otherwise each click leaves the
    // control for an unnamed canvas and comes back to read it again.
    Platno.addEventListener('focusin', (Udalost) => {
        if (Udalost.target !== Platno && !Koren.contains(Udalost.target) && Uzly.has(Chci))
            Zamer(true);
    });
    // Qt 6.8 takes the keys at its windows' elements (Qt 6.4 at the page's
    // window), which the elements here are not inside: a key pressed on one
    // of them, or on the container itself, is handed on to Qt's windows as
    // it came, and goes no further when Qt has taken it.
    if (Platno.tagName !== 'CANVAS') {
        const Okno = () => {
            const Stin = Platno.querySelector('#qt-shadow-container');
            return Stin && Stin.shadowRoot ? Stin.shadowRoot.querySelector('.qt-window') : null;
        };
        for (const Typ of ['keydown', 'keyup']) {
            Platno.addEventListener(Typ, (Udalost) => {
                const Cil = Okno();
                if (!Cil || !(Udalost.target === Platno || Koren.contains(Udalost.target)))
                    return;
                const Kopie = new KeyboardEvent(Udalost.type, {
                    key: Udalost.key, code: Udalost.code, location: Udalost.location, repeat: Udalost.repeat,
                    ctrlKey: Udalost.ctrlKey, shiftKey: Udalost.shiftKey, altKey: Udalost.altKey,
                    metaKey: Udalost.metaKey, bubbles: true, cancelable: true, composed: true,
                });
                Cil.dispatchEvent(Kopie);
                if (Kopie.defaultPrevented)
                    Udalost.preventDefault();
                Udalost.stopPropagation();
            });
        }
    }

    Module['ravelkaPristupnost'] = {
        strom: function(Json, Fokus) {
            const BylNas = Mame();
            const Data = JSON.parse(Json);
            // Set again, even to the same name, Chromium builds the
            // canvas's content anew, and a box in it is announced again.
            if (Data.n && Platno.getAttribute('aria-label') !== Data.n)
                Platno.setAttribute('aria-label', Data.n);
            const Videne = new Set();
            Sestav(Data.c || [], Koren, Videne);
            for (const Id of Array.from(Uzly.keys()))
                if (!Videne.has(Id))
                    Uzly.delete(Id);
            Chci = Fokus;
            Zamer(BylNas);
            NaplanujOdchod();
        },
    };
});

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_JS(void, StromJs, (const char *Json, unsigned Fokus), {
    if (Module['ravelkaPristupnost'])
        Module['ravelkaPristupnost'].strom(UTF8ToString(Json), Fokus >>> 0);
});

struct TRole {
    QAccessible::Role Qt;
    const char *Aria; // nullptr: a plain element, no role of its own
};

// Qt's roles as WAI-ARIA has them. A role not here is a plain element, whose
// children are still read.
constexpr std::array Role{
    TRole{QAccessible::Application, "application"},
    TRole{QAccessible::Window, "group"},
    TRole{QAccessible::Dialog, "dialog"},
    TRole{QAccessible::ColorChooser, "dialog"},
    TRole{QAccessible::AlertMessage, "alertdialog"},
    TRole{QAccessible::MenuBar, "menubar"},
    TRole{QAccessible::PopupMenu, "menu"},
    TRole{QAccessible::MenuItem, "menuitem"},
    TRole{QAccessible::ToolBar, "toolbar"},
    TRole{QAccessible::StatusBar, "status"},
    TRole{QAccessible::Button, "button"},
    TRole{QAccessible::ButtonMenu, "button"},
    TRole{QAccessible::ButtonDropDown, "button"},
    TRole{QAccessible::ButtonDropGrid, "button"},
    TRole{QAccessible::CheckBox, "checkbox"},
    TRole{QAccessible::RadioButton, "radio"},
    TRole{QAccessible::ComboBox, "combobox"},
    TRole{QAccessible::EditableText, "textbox"},
    TRole{QAccessible::HotkeyField, "textbox"},
    TRole{QAccessible::SpinBox, "spinbutton"},
    TRole{QAccessible::Slider, "slider"},
    TRole{QAccessible::Dial, "slider"},
    TRole{QAccessible::ScrollBar, "scrollbar"},
    TRole{QAccessible::ProgressBar, "progressbar"},
    TRole{QAccessible::List, "listbox"},
    TRole{QAccessible::ListItem, "option"},
    TRole{QAccessible::Tree, "tree"},
    TRole{QAccessible::TreeItem, "treeitem"},
    TRole{QAccessible::Table, "grid"},
    TRole{QAccessible::Row, "row"},
    TRole{QAccessible::Cell, "gridcell"},
    TRole{QAccessible::ColumnHeader, "columnheader"},
    TRole{QAccessible::RowHeader, "rowheader"},
    TRole{QAccessible::PageTabList, "tablist"},
    TRole{QAccessible::PageTab, "tab"},
    TRole{QAccessible::PropertyPage, "tabpanel"},
    TRole{QAccessible::Graphic, "img"},
    TRole{QAccessible::Chart, "img"},
    TRole{QAccessible::Canvas, "img"},
    TRole{QAccessible::Animation, "img"},
    TRole{QAccessible::Grouping, "group"},
    TRole{QAccessible::Pane, "group"},
    TRole{QAccessible::LayeredPane, "group"},
    TRole{QAccessible::Separator, "separator"},
    TRole{QAccessible::Splitter, "separator"},
    TRole{QAccessible::ToolTip, "tooltip"},
    TRole{QAccessible::HelpBalloon, "tooltip"},
    TRole{QAccessible::Link, "link"},
    TRole{QAccessible::Document, "document"},
    TRole{QAccessible::WebDocument, "document"},
    TRole{QAccessible::Paragraph, "paragraph"},
    TRole{QAccessible::Heading, "heading"},
    TRole{QAccessible::Clock, "timer"},
    TRole{QAccessible::Terminal, "log"},
    TRole{QAccessible::Equation, "math"},
    TRole{QAccessible::Note, "note"},
    TRole{QAccessible::Form, "form"},
};

const char *AriaRole(QAccessible::Role R)
{
    const auto *Nalezena = std::find_if(Role.begin(), Role.end(), [R](const TRole &T) { return T.Qt == R; });
    return Nalezena != Role.end() ? Nalezena->Aria : nullptr;
}

QString Pravda(bool Ano)
{
    return Ano ? QStringLiteral("true") : QStringLiteral("false");
}

// The states of I as WAI-ARIA attributes of an element of role Aria.
QJsonObject Atributy(QAccessibleInterface &I, const QString &Aria)
{
    const QAccessible::State S = I.state();
    QJsonObject A;
    if (S.focusable)
        A[QStringLiteral("tabindex")] = QStringLiteral("-1");
    if (S.disabled)
        A[QStringLiteral("aria-disabled")] = QStringLiteral("true");
    static const QSet<QString> Vybiratelne{QStringLiteral("option"), QStringLiteral("tab"),
                                           QStringLiteral("gridcell"), QStringLiteral("row"),
                                           QStringLiteral("treeitem")};
    // Qt 6.4 marks the current tab focused, not selected.
    if (Vybiratelne.contains(Aria))
        A[QStringLiteral("aria-selected")] = Pravda(S.selected || (Aria == QStringLiteral("tab") && S.focused));
    if (S.checkable) {
        const QString Stav = S.checkStateMixed ? QStringLiteral("mixed") : Pravda(S.checked);
        if (Aria == QStringLiteral("button"))
            A[QStringLiteral("aria-pressed")] = Stav;
        else
            A[QStringLiteral("aria-checked")] = Stav;
    }
    if (S.expandable || S.expanded || S.collapsed)
        A[QStringLiteral("aria-expanded")] = Pravda(S.expanded);
    QAccessibleActionInterface *Akce = I.actionInterface();
    if (Akce != nullptr && Akce->actionNames().contains(QAccessibleActionInterface::showMenuAction()))
        A[QStringLiteral("aria-haspopup")] = QStringLiteral("menu");
    else if (S.hasPopup)
        A[QStringLiteral("aria-haspopup")] = QStringLiteral("true");
    if (S.multiSelectable)
        A[QStringLiteral("aria-multiselectable")] = QStringLiteral("true");
    if (S.readOnly && Aria == QStringLiteral("textbox"))
        A[QStringLiteral("aria-readonly")] = QStringLiteral("true");
    // Nothing of the status bar is said by itself: the count's progress
    // would be heard at each percent. It is there to be read.
    if (Aria == QStringLiteral("status"))
        A[QStringLiteral("aria-live")] = QStringLiteral("off");
    if (QAccessibleValueInterface *Hodnota = I.valueInterface()) {
        A[QStringLiteral("aria-valuenow")] = Hodnota->currentValue().toString();
        A[QStringLiteral("aria-valuemin")] = Hodnota->minimumValue().toString();
        A[QStringLiteral("aria-valuemax")] = Hodnota->maximumValue().toString();
    }
    return A;
}

constexpr int NejvetsiHloubka = 64;

// I and what it holds, as the page's side takes it: i the unique id, r the
// role, n the name, d the description, t the text inside, a the further
// attributes, k whether it has an action, c the children. What is not shown
// is left out, and so are notification labels: they exist for bridges that
// do not hand the focused control's new description to the screen reader,
// and the browser does.
// NOLINTNEXTLINE(misc-no-recursion): a walk of the tree, at most NejvetsiHloubka deep
QJsonObject Uzel(QAccessibleInterface &I, QSet<QAccessible::Id> &Videne, int Hloubka)
{
    QJsonObject U;
    const QAccessible::Role R = I.role();
    const char *Aria = AriaRole(R);
    U[QStringLiteral("i")] = double(QAccessible::uniqueId(&I));
    if (Aria != nullptr)
        U[QStringLiteral("r")] = QString::fromLatin1(Aria);
    const QString Jmeno = I.text(QAccessible::Name);
    // A text is read as the text it is; all else is named.
    if (R == QAccessible::StaticText)
        U[QStringLiteral("t")] = Jmeno;
    else if (!Jmeno.isEmpty())
        U[QStringLiteral("n")] = Jmeno;
    if (R == QAccessible::ComboBox || R == QAccessible::EditableText)
        U[QStringLiteral("t")] = I.text(QAccessible::Value);
    QString Popis = I.text(QAccessible::Description);
    // A box says its text.
    if (Popis.isEmpty() && R == QAccessible::AlertMessage)
        Popis = I.text(QAccessible::Value);
    if (!Popis.isEmpty())
        U[QStringLiteral("d")] = Popis;
    const QJsonObject A = Atributy(I, Aria != nullptr ? QString::fromLatin1(Aria) : QString());
    if (!A.isEmpty())
        U[QStringLiteral("a")] = A;
    // k: it has an action for a click to run. Taking the focus is none for
    // a control that holds others: everything in an element that listens
    // for clicks is said to be clickable.
    if (QAccessibleActionInterface *Akce = I.actionInterface()) {
        QStringList Jmena = Akce->actionNames();
        if (I.childCount() > 0)
            Jmena.removeAll(QAccessibleActionInterface::setFocusAction());
        if (!Jmena.isEmpty())
            U[QStringLiteral("k")] = 1;
    }

    QJsonArray Deti;
    if (Hloubka < NejvetsiHloubka && R != QAccessible::Graphic) {
        for (int K = 0; K < I.childCount(); ++K) {
            QAccessibleInterface *Dite = I.child(K);
            if (Dite == nullptr || !Dite->isValid() || Dite->state().invisible
                || Dite->role() == QAccessible::Notification)
                continue;
            // An element has one place: an interface reached twice stays
            // where it came first.
            if (Videne.contains(QAccessible::uniqueId(Dite)))
                continue;
            Videne.insert(QAccessible::uniqueId(Dite));
            Deti.append(Uzel(*Dite, Videne, Hloubka + 1));
        }
    }
    if (!Deti.isEmpty())
        U[QStringLiteral("c")] = Deti;
    return U;
}

class TMost
{
public:
    static void Udalost(QAccessibleEvent *Zprava)
    {
        Most().Zpracuj(*Zprava);
    }

    static TMost &Most()
    {
        static TMost Jediny;
        return Jediny;
    }

    void Proved(QAccessible::Id Id)
    {
        QCoreApplication *Aplikace = QCoreApplication::instance();
        if (Aplikace == nullptr)
            return;
        // In Qt's loop, not inside the page's event: an action may open a
        // window, or end the program.
        QMetaObject::invokeMethod(
            Aplikace,
            [Id] {
                QAccessibleInterface *I = QAccessible::accessibleInterface(Id);
                QAccessibleActionInterface *Akce = I != nullptr && I->isValid() ? I->actionInterface() : nullptr;
                if (Akce == nullptr)
                    return;
                const QStringList Jmena = Akce->actionNames();
                for (const QString *Jmeno :
                     {&QAccessibleActionInterface::pressAction(), &QAccessibleActionInterface::toggleAction(),
                      &QAccessibleActionInterface::showMenuAction(), &QAccessibleActionInterface::setFocusAction()}) {
                    if (Jmena.contains(*Jmeno)) {
                        Akce->doAction(*Jmeno);
                        return;
                    }
                }
                if (!Jmena.isEmpty())
                    Akce->doAction(Jmena.first());
            },
            Qt::QueuedConnection);
    }

private:
    void Zpracuj(QAccessibleEvent &Udalost)
    {
        switch (Udalost.type()) {
        // Many, and nothing the page shows.
        case QAccessible::LocationChanged:
        case QAccessible::TextCaretMoved:
        case QAccessible::VisibleDataChanged:
        case QAccessible::ScrollingStart:
        case QAccessible::ScrollingEnd:
        case QAccessible::HelpChanged:
        case QAccessible::DefaultActionChanged:
        case QAccessible::AcceleratorChanged:
            return;
        case QAccessible::Focus:
            // The event's interface is its child's already, where it names
            // one (a menu's item, a list's current item).
            if (QAccessibleInterface *I = Udalost.accessibleInterface())
                FFokus = QAccessible::uniqueId(I);
            break;
        default:
            break;
        }
        Naplanuj();
    }

    void Naplanuj()
    {
        QCoreApplication *Aplikace = QCoreApplication::instance();
        if (FNaplanovano || Aplikace == nullptr)
            return;
        FNaplanovano = true;
        QMetaObject::invokeMethod(Aplikace, [this] { Obnov(); }, Qt::QueuedConnection);
    }

    // The whole tree once for all the events of a task: a few hundred
    // elements at most, and the page rewrites only what has changed.
    void Obnov()
    {
        FNaplanovano = false;
        QAccessibleInterface *Koren = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
        if (Koren == nullptr)
            return;
        QSet<QAccessible::Id> Videne;
        const QJsonObject Strom = Uzel(*Koren, Videne, 0);
        StromJs(QJsonDocument(Strom).toJson(QJsonDocument::Compact).constData(), Fokus(Videne));
    }

    // The control with the keyboard focus: as the last focus event said (a
    // menu's item, a list's current item), or, once that is gone, Qt's focus
    // object.
    QAccessible::Id Fokus(const QSet<QAccessible::Id> &Videne)
    {
        if (FFokus != 0 && Videne.contains(FFokus)) {
            QAccessibleInterface *I = QAccessible::accessibleInterface(FFokus);
            if (I != nullptr && I->isValid() && I->state().focused)
                return FFokus;
        }
        if (QObject *Objekt = QGuiApplication::focusObject()) {
            if (QAccessibleInterface *I = QAccessible::queryAccessibleInterface(Objekt)) {
                const QAccessible::Id Id = QAccessible::uniqueId(I);
                if (Videne.contains(Id))
                    return Id;
            }
        }
        return FFokus != 0 && Videne.contains(FFokus) ? FFokus : 0;
    }

    bool FNaplanovano = false;
    QAccessible::Id FFokus = 0;
};

void ProvedAkci(unsigned Id)
{
    TMost::Most().Proved(Id);
}

} // namespace

// NOLINTNEXTLINE(cert-err58-cpp): embind's registration, run once at start
EMSCRIPTEN_BINDINGS(ravelka_pristupnost)
{
    emscripten::function("ravelkaProvedAkci", &ProvedAkci);
}

void SpustPristupnostStranky()
{
    PripravStrankuJs();
    QAccessible::installUpdateHandler(&TMost::Udalost);
    // The windows shown before this, if any.
    QAccessibleEvent Zacatek(QCoreApplication::instance(), QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&Zacatek);
}
